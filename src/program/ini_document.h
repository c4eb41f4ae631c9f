// The settings file's INI text as a save rewrites it: its sections and keys as the reader takes
// them, every comment line kept before the line it stood before, written back in one settled
// form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kw::ini {

// The lines of an INI text as the settings reader takes them, after the UTF-8 byte-order marks
// at its start (a run of them is the text's one mark): a line is broken at CR LF, CR or LF;
// blanks and tabs at its start do not count. A line whose first character is ";" or "#" is a
// comment; one that starts with "[" and holds a "]" names a section (the name between them, its
// blanks and tabs trimmed; an empty name is the keys before the first section); one that holds a
// "=" after its first character is a key (the name before the first "=", the value after it, each
// trimmed); any other line (a "[" without its "]", a text without "=", a "=" first) is read as
// nothing. Section and key names are compared without regard to ASCII letter case; a repeated
// section adds its keys to the first one, a repeated key keeps its first place and takes its last
// value.
//
// Each comment line goes with the next line that is written back: a section's header (a
// repeated header counts as the first one, which is written) or a key (a repeated key counts as
// the one written, in its first place); a line read as nothing, and the header of the keys before
// the first section, are not written, so their comments go on to the next line that is. Where
// several comments go before one line, they keep the order they had in the text; blank lines
// between comments that go to one line stay. Comments after the last line that is written stay at
// the end. The comments that open the text and are set apart from the first line by a blank line
// are the text's own: they stay at its top.
//
// `text()` writes the sections in the order they first appeared (the keys before the first
// section first, without a header), two blank lines between sections, a blank line before a
// key's comments, and the text's own comments at the top, set apart by a blank line; tight, it
// leaves out the blank lines between sections and before a key's comments. Either text reads
// back as the same document, so that writing it once more gives the same bytes.
class Document {
public:
    explicit Document(std::string_view text);

    // Replaces the value of a key (in place) or adds the key at the end of its section, and the
    // section at the end of the text when there is none of that name.
    void set(std::string_view section, std::string_view key, std::string_view value);

    enum class Spacing { Spaced, Tight };
    std::string text(Spacing spacing = Spacing::Spaced) const;

    struct Key {
        std::string name;
        std::string value;
        std::vector<std::string> comment;  // the lines before it, "" for a blank line
    };
    struct Section {
        std::string name;  // "" for the keys before the first section
        std::vector<std::string> comment;
        std::vector<Key> keys;
        std::unordered_map<std::string, std::size_t> index;  // lower-case name to place in keys
    };
    const std::vector<Section>& sections() const { return sections_; }
    // The text's own comments at its top, and the comments after its last line.
    const std::vector<std::string>& head() const { return head_; }
    const std::vector<std::string>& tail() const { return tail_; }

private:
    // A line that is written: a section's header or one of its keys.
    static constexpr std::size_t kHeader = static_cast<std::size_t>(-1);
    struct Place {
        std::size_t section;
        std::size_t key;  // kHeader: the section's header
        bool operator==(const Place&) const = default;
    };

    // The section of that name, added at the end when there is none yet.
    std::size_t find(std::string_view name);
    // Sets the value of a key of `section`, added at its end when it has none of that name.
    static std::size_t put(Section& section, std::string_view name, std::string_view value);
    std::vector<std::string>& comment(Place place);
    // The line written first: the first key before the first section, else the first section.
    Place writtenFirst() const;

    std::vector<std::string> head_;
    std::vector<Section> sections_;  // in the order they first appeared
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::string> tail_;
};

}  // namespace kw::ini
