// libFuzzer target: any bytes as a script text. The tokens stand in text order without overlap,
// inside the text; every range lies inside the text; the driver's listing has a line per token.
// Read line by line, the text gives the same tokens; and the text made from it by cutting out a
// stretch, analysed as an edit of it (to the end, or stopped short and caught up with later),
// gives the fold levels and heads of a fresh analysis.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "syntax/analyzer.h"
#include "syntax/line_analysis.h"
#include "syntax/lines.h"
#include "syntax/listing.h"

namespace {

using namespace kw::syntax;

void Check(bool ok) {
    if (!ok) std::abort();
}

// The line analysis' pieces on every line are the whole-text tokens cut at the line ends.
void CheckPieces(std::string_view text, const Analysis& whole) {
    const TextLines lines(text);
    LineAnalysis analysis;
    analysis.reset(lines);
    std::vector<Token> pieces;
    std::size_t next = 0;  // the whole-text token the next piece belongs to
    for (std::size_t line = 0; line < lines.lineCount(); ++line) {
        const std::size_t from = lines.start(line);
        analysis.tokens(line, lines.line(line), pieces);
        for (const Token& p : pieces) {
            while (next < whole.tokens.size() && whole.tokens[next].end() <= from + p.begin) ++next;
            Check(next < whole.tokens.size());
            const Token& t = whole.tokens[next];
            Check(t.type == p.type && t.format == p.format);
            Check(from + p.begin == std::max(t.begin, from));
            Check(from + p.end() == std::min(t.end(), from + lines.line(line).size()));
        }
    }
}

bool SameFolds(const LineAnalysis& a, const LineAnalysis& b) {
    if (a.lineCount() != b.lineCount()) return false;
    for (std::size_t line = 0; line < a.lineCount(); ++line)
        if (!(a.foldLevel(line) == b.foldLevel(line)) || a.foldHead(line) != b.foldHead(line))
            return false;
    return true;
}

// The text with data[cut, cut + length) taken out, told to the analysis as an edit of lines.
void CheckEdit(std::string_view text) {
    if (text.size() < 2) return;
    const std::size_t cut = static_cast<unsigned char>(text[0]) % text.size();
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(text[1]) % 16, text.size() - cut);
    const std::string after =
        std::string(text.substr(0, cut)) + std::string(text.substr(cut + length));
    const TextLines before(text), now(after);
    std::size_t first = 0, tail = 0;
    while (first < before.lineCount() && first < now.lineCount() &&
           before.line(first) == now.line(first))
        ++first;
    while (tail < before.lineCount() - first && tail < now.lineCount() - first &&
           before.line(before.lineCount() - 1 - tail) == now.line(now.lineCount() - 1 - tail))
        ++tail;
    LineAnalysis edited, stopped, fresh;
    edited.reset(before);
    edited.edit(now, first, before.lineCount() - first - tail, now.lineCount() - first - tail);
    fresh.reset(now);
    Check(SameFolds(edited, fresh));
    // Stopped right after the edit, then caught up with.
    stopped.reset(before);
    stopped.edit(now, first, before.lineCount() - first - tail, now.lineCount() - first - tail,
                 first);
    stopped.analyse(now);
    Check(SameFolds(stopped, fresh));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Analysis a = Analyze(text);
    std::size_t at = 0;
    for (const Token& t : a.tokens) {
        Check(t.length != 0 && t.begin >= at && t.end() <= size);
        at = t.end();
    }
    for (const Range& r : a.ranges)
        Check(r.begin <= r.end && r.end <= size && !(r.closed && r.end == r.begin));
    Check(TokenListing(text).size() == a.tokens.size());
    CheckPieces(text, a);
    CheckEdit(text);
    return 0;
}
