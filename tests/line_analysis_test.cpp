// The editors' line-by-line analysis: lines split as the editors count them, fold levels and
// heads on small scripts, and, after random edits, the same tokens, fold levels and fold heads as
// the whole text analysed afresh and as the ranges of the whole-text analysis give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/analyzer.h"
#include "syntax/line_analysis.h"
#include "syntax/lines.h"

namespace kw::syntax {
namespace {

TEST(SyntaxLines, SplitAtLfCrLfAndLoneCr) {
    const struct {
        std::string text;
        std::vector<std::string> lines;  // with their line ends
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a\n", ""}},
        {"a\r\nb\rc\n\rd", {"a\r\n", "b\r", "c\n", "\r", "d"}},
        {"\n\n", {"\n", "\n", ""}},
        {"x\r", {"x\r", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLines lines(c.text);
        std::vector<std::string> got;
        for (std::size_t i = 0; i < lines.lineCount(); ++i) got.emplace_back(lines.line(i));
        EXPECT_EQ(got, c.lines);
    }
    // Without their line ends, and none for an empty text.
    EXPECT_EQ(SplitLines("a\r\nb\rc\n"), (std::vector<std::string>{"a", "b", "c", ""}));
    EXPECT_TRUE(SplitLines("").empty());
}

// Found with memchr, the lines are those a search for the next CR or LF finds.
TEST(SyntaxLines, SplitAsASearchForEitherLineEndDoes) {
    auto bySearch = [](std::string_view text) {
        std::vector<std::string> lines;
        for (std::size_t from = 0; !text.empty();) {
            const std::size_t end = text.find_first_of("\r\n", from);
            lines.emplace_back(text.substr(from, end == std::string_view::npos ? end : end - from));
            if (end == std::string_view::npos) break;
            from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
        return lines;
    };
    std::mt19937 rng(7);
    const char alphabet[] = {'a', ' ', '\r', '\n'};
    for (int n = 0; n < 2000; ++n) {
        std::string text;
        for (unsigned k = rng() % 12; k > 0; --k) text += alphabet[rng() % 4];
        ASSERT_EQ(SplitLines(text), bySearch(text)) << n;
    }
}

// --- what the whole-text analysis says, line by line ------------------------------------------

struct Lines {
    std::vector<FoldLevel> levels;
    std::vector<FoldHead> heads;
    std::vector<std::vector<Token>> tokens;
    bool operator==(const Lines&) const = default;
};

// The editor's folding over the whole-text analysis: each range opens at its begin and closes
// at its closing token's last character; a line's level is the count open at its start, or at its
// lowest point when it ends higher (a header). A header folds as the first range it begins that
// ends on a later line: "... }" when the range's "{" is on the line, "{ ... }" when below it, an
// `#if` range to its first line.
Lines Reference(std::string_view text) {
    const TextLines lines(text);
    const std::size_t n = lines.lineCount();
    auto lineOf = [&](std::size_t pos) {
        std::size_t lo = 0, hi = n;
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            (lines.start(mid) <= pos ? lo : hi) = mid;
        }
        return lo;
    };
    const Analysis a = Analyze(text);
    std::vector<std::pair<std::size_t, int>> changes;
    for (const Range& r : a.ranges) {
        changes.emplace_back(r.begin, 1);
        if (r.closed) changes.emplace_back(r.end - 1, -1);
    }
    std::sort(changes.begin(), changes.end());
    Lines out;
    std::size_t next = 0;
    int open = 0;
    for (std::size_t line = 0; line < n; ++line) {
        const int start = open;
        int lowest = open;
        while (next < changes.size() && lineOf(changes[next].first) == line) {
            open += changes[next++].second;
            lowest = std::min(lowest, open);
        }
        const bool header = open > lowest;
        out.levels.push_back({static_cast<std::uint32_t>(header ? lowest : start), header});
        FoldHead head = FoldHead::None;
        for (const Range& r : a.ranges) {
            if (lineOf(r.begin) != line || r.end == r.begin || lineOf(r.end - 1) == line) continue;
            head = r.kind == RangeKind::Conditional ? FoldHead::Conditional
                   : lineOf(r.brace) == line        ? FoldHead::BraceHere
                                                    : FoldHead::BraceBelow;
            break;
        }
        out.heads.push_back(head);
        // Each token's piece on the line, from the line's start.
        std::vector<Token> pieces;
        const std::size_t from = lines.start(line), to = from + lines.line(line).size();
        for (const Token& t : a.tokens) {
            const std::size_t b = std::max(t.begin, from), e = std::min(t.end(), to);
            if (b < e) pieces.push_back({b - from, e - b, t.type, t.format});
        }
        out.tokens.push_back(std::move(pieces));
    }
    return out;
}

Lines Read(const LineAnalysis& analysis, const LineSource& text) {
    Lines out;
    for (std::size_t line = 0; line < analysis.lineCount(); ++line) {
        out.levels.push_back(analysis.foldLevel(line));
        out.heads.push_back(analysis.foldHead(line));
        std::vector<Token> tokens;
        analysis.tokens(line, text.line(line), tokens);
        out.tokens.push_back(std::move(tokens));
    }
    return out;
}

Lines Fresh(std::string_view text) {
    const TextLines lines(text);
    LineAnalysis analysis;
    analysis.reset(lines);
    return Read(analysis, lines);
}

using H = FoldHead;

TEST(SyntaxLineAnalysis, FoldLevelsAndHeads) {
    const struct {
        const char* what;
        std::string text;
        std::vector<FoldLevel> levels;
        std::vector<FoldHead> heads;
    } cases[] = {
        {"nested braces: a line that closes a range keeps its start's level",
         "main {\n  if (a) {\n    x = 1;\n  }\n}\n",
         {{0, true}, {1, true}, {2, false}, {2, false}, {1, false}, {0, false}},
         {H::BraceHere, H::BraceHere, H::None, H::None, H::None, H::None}},
        {"a function whose brace is on the next line folds from its name",
         "function f(a)\n{\n  return a;\n}\n",
         {{0, true}, {1, false}, {1, false}, {1, false}, {0, false}},
         {H::BraceBelow, H::None, H::None, H::None, H::None}},
        {"a line that closes one range and opens the next heads the new one",
         "if (a) {\n} else {\n}",
         {{0, true}, {0, true}, {1, false}},
         {H::BraceHere, H::BraceHere, H::None}},
        {"#if ranges count with braces; a stray closer closes nothing",
         "#if A\n{\n#endif\n}\n}",
         {{0, true}, {1, true}, {2, false}, {1, false}, {0, false}},
         {H::Conditional, H::BraceHere, H::None, H::None, H::None}},
        {"an open range heads no fold on the line that holds the text's last byte",
         "{\n{\n",
         {{0, true}, {1, true}, {2, false}},
         {H::BraceHere, H::None, H::None}},
        {"a block comment over lines hides its braces",
         "/* {\n} */ {\n}",
         {{0, false}, {0, true}, {1, false}},
         {H::None, H::BraceHere, H::None}},
        {"a call's name on one line and its '(' on the next: the function begins at the name",
         "f\n(x)\n{\n}",
         {{0, true}, {1, false}, {1, false}, {1, false}},
         {H::BraceBelow, H::None, H::None, H::None}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Lines got = Fresh(c.text);
        EXPECT_EQ(got.levels, c.levels);
        EXPECT_EQ(got.heads, c.heads);
        EXPECT_EQ(got, Reference(c.text));
    }
}

// --- random edits -------------------------------------------------------------------------------

// Texts made of the pieces the rules care about, line ends of every kind among them.
std::string RandomText(std::mt19937& rng, int pieces) {
    static const char* const kPieces[] = {
        "{",    "}",     "(",    ")",        "f",    "if",   "XB360_A", "::",     "a",
        " ",    "\n",    "\n",   "\r\n",     "\r",   "\t",   "#if X",   "#endif", "#define A \\",
        "\\",   "/*",    "*/",   "//",       "\"",   "'",    "12",      ";",      "=",
        "main", "combo", "else", "\xC3\xA9", "\\  ", "g\n(", ")\n{",    "h(",     "\n\n",
    };
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    std::string s;
    for (int i = 0; i < pieces; ++i) s += kPieces[pick(rng)];
    return s;
}

std::vector<std::string> LinesOf(std::string_view text) {
    const TextLines lines(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.lineCount(); ++i) out.emplace_back(lines.line(i));
    return out;
}

// Every other round the edits stop a line or a few after the edit when the state has not
// settled, and the rest is analysed now and then, as an editor does with the lines it does not
// show: once all is analysed, it is again what a fresh analysis gives.
TEST(SyntaxLineAnalysis, EditsGiveWhatAFreshAnalysisGives) {
    const unsigned seed = 20260115;
    std::mt19937 rng(seed);
    for (int round = 0; round < 200; ++round) {
        const bool partly = round % 2 == 1;
        std::string text = RandomText(rng, 20 + round * 3);
        TextLines lines(text);
        LineAnalysis analysis;
        analysis.reset(lines);
        for (int step = 0; step < 60; ++step) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " round " << round << " step " << step << "\n"
                         << text);
            // Replace a stretch of the text with new pieces.
            std::uniform_int_distribution<std::size_t> posOf(0, text.size());
            const std::size_t pos = posOf(rng);
            const std::size_t len = std::min<std::size_t>(text.size() - pos, rng() % 8);
            const std::string piece = RandomText(rng, static_cast<int>(rng() % 4));
            const std::vector<std::string> oldLines = LinesOf(text);
            std::string next = text;
            next.replace(pos, len, piece);
            const std::vector<std::string> newLines = LinesOf(next);
            // The lines that changed, found as the lines both texts begin and end with, and
            // sometimes a line or two more on either side.
            std::size_t first = 0;
            while (first < oldLines.size() && first < newLines.size() &&
                   oldLines[first] == newLines[first])
                ++first;
            std::size_t tail = 0;
            while (tail < oldLines.size() - first && tail < newLines.size() - first &&
                   oldLines[oldLines.size() - 1 - tail] == newLines[newLines.size() - 1 - tail])
                ++tail;
            const std::size_t widen = rng() % 3;
            first -= std::min(first, widen);
            tail -= std::min(tail, widen);
            const std::size_t removed = oldLines.size() - first - tail;
            const std::size_t inserted = newLines.size() - first - tail;

            const Lines before = Read(analysis, lines);
            text = std::move(next);
            lines = TextLines(text);
            const std::size_t limit = partly ? first + rng() % 4 : LineAnalysis::kAll;
            LineChanges changes = analysis.edit(lines, first, removed, inserted, limit);
            // Every line whose level or tokens differ from what the analysis held before lies in
            // the reported spans.
            auto checkReported = [&](const Lines& was, const LineChanges& c, auto oldOf) {
                const Lines now = Read(analysis, lines);
                for (std::size_t l = 0; l < now.levels.size(); ++l) {
                    const std::size_t old = oldOf(l);
                    if (old == LineAnalysis::kAll) continue;
                    if (now.levels[l] != was.levels[old]) {
                        EXPECT_TRUE(l >= c.folds.first && l < c.folds.end) << "fold of " << l;
                    }
                    if (now.tokens[l] != was.tokens[old]) {
                        EXPECT_TRUE(l >= c.tokens.first && l < c.tokens.end) << "tokens of " << l;
                    }
                }
            };
            checkReported(before, changes, [&](std::size_t l) {
                return l < first               ? l
                       : l >= first + inserted ? l - inserted + removed
                                               : LineAnalysis::kAll;
            });
            if (partly && rng() % 2 == 0) {
                // On a little further, or to the end.
                const Lines was = Read(analysis, lines);
                changes = analysis.analyse(
                    lines, rng() % 3 ? analysis.analysedTo() + rng() % 8 : LineAnalysis::kAll);
                checkReported(was, changes, [](std::size_t l) { return l; });
            }
            if (analysis.analysedTo() == lines.lineCount()) {
                ASSERT_EQ(Read(analysis, lines), Fresh(text));
            }
        }
        analysis.analyse(lines);
        ASSERT_EQ(analysis.analysedTo(), lines.lineCount());
        ASSERT_EQ(Read(analysis, lines), Fresh(text)) << "seed " << seed << " round " << round;
        ASSERT_EQ(Fresh(text), Reference(text)) << "seed " << seed << " round " << round << "\n"
                                                << text;
    }
}

// An edit that stops short may not leave a count unchecked: here the "{" on line 15 that the
// edit takes away was the second of two that began ranges at "g" on line 0, and line 16, where
// the pass may stop, makes the next call at once.
TEST(SyntaxLineAnalysis, AnEditThatStopsShortIsCaughtUpWith) {
    std::string before = "g\n(x)\n)\n{\n}\n";
    for (int i = 5; i < 14; ++i) before += ";\n";
    before += ")\n{ } h\n(y)\n{\n}";
    std::string after = before;
    after.replace(after.find("{ } h"), 5, "( h");
    const TextLines was(before), now(after);
    LineAnalysis analysis;
    analysis.reset(was);
    analysis.edit(now, 15, 1, 1, 15);
    analysis.analyse(now);
    EXPECT_EQ(Read(analysis, now), Fresh(after));
    EXPECT_EQ(Fresh(after).levels[1], (FoldLevel{1, false}));  // one range begun at "g" left
}

// Texts of single pieces repeated are where the counts run high: the same as the whole text.
TEST(SyntaxLineAnalysis, FloodsAgreeWithTheWholeText) {
    for (std::string_view unit : {"{", "f(){", "{\n", "f()\n{\n", "}\n", ") {\n", "#if\n"}) {
        SCOPED_TRACE(std::string(unit));
        std::string text;
        for (int i = 0; i < 300; ++i) text += unit;
        EXPECT_EQ(Fresh(text), Reference(text));
    }
}

}  // namespace
}  // namespace kw::syntax
