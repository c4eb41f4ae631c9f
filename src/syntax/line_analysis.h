// The script editors' analysis kept line by line, so that an edit costs what it changes and not
// what the script holds. For each line it keeps the fold level and fold head the editor shows,
// and every few lines the analyser's state at the line's start. After an edit of a range of
// lines it analyses again from the first changed line until the analyser's state at a line start
// is back to what it was, and reports which lines' tokens and fold levels changed; the editor
// restyles and refolds those lines only. A line's tokens are read again from its text when the
// editor styles it: nothing is kept per token or per range.
//
// Fold levels are those of the editor's folding: a line's level is the number of ranges open at
// its start, or, when more ranges are open after it than at its lowest point (a fold header), the
// number open at that lowest point. A range is open from its begin (the `#if`, the "{", or a
// function's name) to the last character of its closing token; one left open stays open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "syntax/analyzer.h"
#include "syntax/lines.h"

namespace kw::syntax {

struct FoldLevel {
    std::uint32_t level = 0;  // ranges open (the editor adds its base level)
    bool header = false;      // the line heads a fold
    bool operator==(const FoldLevel&) const = default;
};

// How a fold header folds: the outermost range it heads decides. Brace and function ranges fold
// to "... }" when their "{" stands on the line and to "{ ... }" when it stands below it (a
// function whose name is on the line); `#if` ranges fold to their first line.
enum class FoldHead : std::uint8_t { None, BraceHere, Conditional, BraceBelow };

// A range of lines [first, end).
struct LineSpan {
    std::size_t first = 0;
    std::size_t end = 0;
    bool empty() const { return end <= first; }
    bool operator==(const LineSpan&) const = default;
};

// What an analysis changed: the lines whose tokens (hence styles) may differ, and the lines whose
// fold level or header flag differs. Lines count in the text as it is after the change.
struct LineChanges {
    LineSpan tokens;
    LineSpan folds;
};

class LineAnalysis {
public:
    LineAnalysis();
    ~LineAnalysis();
    LineAnalysis(LineAnalysis&&) noexcept;
    LineAnalysis& operator=(LineAnalysis&&) noexcept;

    static constexpr std::size_t kAll = static_cast<std::size_t>(-1);

    // Analyses a whole text; every line changed.
    LineChanges reset(const LineSource& text);
    // Lines [first, first + removed) of the text as it was became lines [first, first + inserted)
    // of `text`; the lines before them and after them kept their texts. An edit inside one line
    // is (line, 1, 1); typing a line end in it (line, 1, 2); joining it with the next
    // (line, 2, 1). An edit that does not fit the lines held analyses the whole text again.
    //
    // The analysis goes on until the state settles, which may be the end of the text (a "{"
    // typed in the middle of a script raises the level of every line after it). With
    // `analyseTo`, it may stop a few lines after that line instead: the lines from analysedTo()
    // on then keep their tokens and levels of before until analyse() reaches them, as an editor
    // styles the lines it shows first and the rest when idle.
    LineChanges edit(const LineSource& text, std::size_t first, std::size_t removed,
                     std::size_t inserted, std::size_t analyseTo = kAll);
    // Goes on with the analysis an edit left, to line `to` at least (when it has not settled).
    LineChanges analyse(const LineSource& text, std::size_t to = kAll);
    // The first line not analysed yet since the last edit: lineCount() when all are.
    std::size_t analysedTo() const;

    std::size_t lineCount() const;
    FoldLevel foldLevel(std::size_t line) const;
    FoldHead foldHead(std::size_t line) const;
    // The tokens of a line (`text` is the line with its line end), positions counted from the
    // line's start; a token over several lines comes as its piece on this line.
    void tokens(std::size_t line, std::string_view text, std::vector<Token>& out) const;

    // The bytes the analysis holds (its buffers' capacities).
    std::size_t memoryBytes() const;

private:
    struct Store;
    class Run;
    LineChanges pass(const LineSource& text, std::size_t first, std::size_t removed,
                     std::size_t inserted, std::size_t limit);
    std::unique_ptr<Store> store_;
};

}  // namespace kw::syntax
