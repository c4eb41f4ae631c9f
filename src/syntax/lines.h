// A text's lines as the script editors count them: a line ends at LF, at CR LF or at a CR alone,
// and the text after the last line end is one more line (empty when the text ends in a line
// end). Line ends are found with memchr, never byte by byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kw::syntax {

// One line found from `from`: its text ends at `end` and the next line starts at `next` (equal
// to `end` plus the line end's length; the text's size for the last line).
struct LineBounds {
    std::size_t end;
    std::size_t next;
};
LineBounds NextLine(std::string_view text, std::size_t from);

// The lines of a text without their line ends; an empty text has none.
std::vector<std::string> SplitLines(std::string_view text);

// Where a text's lines are, with or without their line ends. An empty text has one empty line.
class LineSource {
public:
    virtual ~LineSource() = default;
    virtual std::size_t lineCount() const = 0;
    // Line `i` with its line end; the last line has none.
    virtual std::string_view line(std::size_t i) const = 0;
};

// The lines of a text held elsewhere, found once.
class TextLines : public LineSource {
public:
    explicit TextLines(std::string_view text);
    std::size_t lineCount() const override { return starts_.size(); }
    std::string_view line(std::size_t i) const override {
        const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : text_.size();
        return text_.substr(starts_[i], end - starts_[i]);
    }
    // Where line `i` starts in the text.
    std::size_t start(std::size_t i) const { return starts_[i]; }

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
};

}  // namespace kw::syntax
