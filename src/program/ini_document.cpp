#include "program/ini_document.h"

#include <algorithm>
#include <optional>

#include "model/model.h"
#include "text/text.h"
#include "text/utf8.h"

namespace kw::ini {

namespace {

constexpr std::string_view kBlanks = " \t";

// One line of the text, as the reader takes it.
struct Line {
    enum class Kind { Blank, Comment, Section, Key, Nothing } kind = Kind::Nothing;
    std::string_view name;   // Section, Key
    std::string_view value;  // Key
};

Line Classify(std::string_view line) {
    const std::string_view t = line.substr(std::min(line.size(), line.find_first_not_of(kBlanks)));
    if (t.empty()) return {Line::Kind::Blank, {}, {}};
    if (t.front() == ';' || t.front() == '#') return {Line::Kind::Comment, {}, {}};
    if (t.front() == '[') {
        const std::size_t close = t.find(']');
        if (close == std::string_view::npos) return {};
        return {Line::Kind::Section, text::TrimBlanks(t.substr(1, close - 1)), {}};
    }
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos || eq == 0) return {};
    return {Line::Kind::Key, text::TrimBlanks(t.substr(0, eq)), text::TrimBlanks(t.substr(eq + 1))};
}

void DropTrailingBlanks(std::vector<std::string>& lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

// Moves `lines` to the end of `to`.
void Append(std::vector<std::string>& to, std::vector<std::string>& lines) {
    to.insert(to.end(), std::make_move_iterator(lines.begin()),
              std::make_move_iterator(lines.end()));
    lines.clear();
}

}  // namespace

Document::Document(std::string_view text) {
    text = utf8::WithoutByteOrderMarks(text);
    // The comment lines read since the last line that is written, with the blank lines after the
    // first of them.
    std::vector<std::string> pending;
    // The section keys go to; none: the keys before the first section.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t current = kNone;
    // The first line that is written. Its comment keeps the blank lines that set it apart from
    // the comments before them, until it is known which of them are the text's own.
    std::optional<Place> first;
    auto attach = [&](Place place) {
        if (first)
            DropTrailingBlanks(pending);
        else
            first = place;
        Append(comment(place), pending);
    };
    text::ForEachLine(text, [&](std::string_view raw, std::string_view) {
        const Line line = Classify(raw);
        switch (line.kind) {
            case Line::Kind::Blank:
                if (!pending.empty()) pending.emplace_back();
                return;
            case Line::Kind::Comment: pending.emplace_back(raw); return;
            case Line::Kind::Nothing: return;
            case Line::Kind::Section:
                if (line.name.empty()) {
                    current = kNone;
                    return;
                }
                current = find(line.name);
                attach({current, kHeader});
                return;
            case Line::Kind::Key: {
                const std::size_t s = current != kNone ? current : find("");
                attach({s, put(sections_[s], line.name, line.value)});
                return;
            }
        }
    });
    DropTrailingBlanks(pending);
    if (!first) {
        head_ = std::move(pending);
        return;
    }
    tail_ = std::move(pending);

    // The comments before the line written first that a blank line sets apart from it are the
    // text's own: written there, they could not be told from its comment otherwise.
    const Place top = writtenFirst();
    if (*first != top) DropTrailingBlanks(comment(*first));
    std::vector<std::string>& lines = comment(top);
    const auto blank = std::find(lines.rbegin(), lines.rend(), std::string());
    if (blank == lines.rend()) return;
    auto own = blank;
    while (own != lines.rend() && own->empty()) ++own;
    head_.assign(lines.begin(), own.base());
    lines.erase(lines.begin(), blank.base());
}

std::size_t Document::find(std::string_view name) {
    auto [at, added] = index_.emplace(text::AsciiLower(name), sections_.size());
    if (added) sections_.push_back({std::string(name), {}, {}, {}});
    return at->second;
}

std::size_t Document::put(Section& section, std::string_view name, std::string_view value) {
    auto [at, added] = section.index.emplace(text::AsciiLower(name), section.keys.size());
    if (added) section.keys.push_back({std::string(name), {}, {}});
    section.keys[at->second].value = value;
    return at->second;
}

std::vector<std::string>& Document::comment(Place place) {
    Section& s = sections_[place.section];
    return place.key == kHeader ? s.comment : s.keys[place.key].comment;
}

Document::Place Document::writtenFirst() const {
    if (const auto keys = index_.find(""); keys != index_.end()) return {keys->second, 0};
    return {0, kHeader};
}

void Document::set(std::string_view section, std::string_view key, std::string_view value) {
    // The reader takes a value up to the end of its line, without the blanks around it.
    const std::string oneLine = WithoutLineBreaks(value);
    put(sections_[find(section)], key, text::TrimBlanks(oneLine));
}

std::string Document::text(Spacing spacing) const {
    const bool spaced = spacing == Spacing::Spaced;
    std::string out;
    auto write = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) out.append(line).push_back('\n');
    };
    write(head_);
    // What goes before the next section: after the text's own comments the blank line that sets
    // them apart (two when spaced), and two blank lines between sections when spaced.
    std::string_view apart = head_.empty() ? "" : spaced ? "\n\n" : "\n";
    auto writeSection = [&](const Section& s) {
        out += apart;
        write(s.comment);
        if (!s.name.empty()) out.append("[").append(s.name).append("]\n");
        for (const Key& k : s.keys) {
            if (spaced && !k.comment.empty()) out.push_back('\n');
            write(k.comment);
            out.append(k.name).append("=").append(k.value).push_back('\n');
        }
        apart = spaced ? "\n\n" : "";
    };
    // The keys before the first section come first, as the reader takes them.
    if (const auto keys = index_.find(""); keys != index_.end())
        writeSection(sections_[keys->second]);
    for (const Section& s : sections_)
        if (!s.name.empty()) writeSection(s);
    out.erase(0, out.find_first_not_of('\n'));
    write(tail_);
    return out;
}

}  // namespace kw::ini
