// libFuzzer target: any bytes as a script text. The tokens stand in text order without overlap,
// inside the text; every range lies inside the text; the driver's listing has a line per token.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "syntax/analyzer.h"
#include "syntax/listing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kw::syntax::Analysis a = kw::syntax::Analyze(text);
    std::size_t at = 0;
    for (const kw::syntax::Token& t : a.tokens) {
        if (t.length == 0 || t.begin < at || t.end() > size) std::abort();
        at = t.end();
    }
    for (const kw::syntax::Range& r : a.ranges)
        if (r.begin > r.end || r.end > size || (r.closed && r.end == r.begin)) std::abort();
    if (kw::syntax::TokenListing(text).size() != a.tokens.size()) std::abort();
    return 0;
}
