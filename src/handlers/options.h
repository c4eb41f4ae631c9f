// Option switches, the header bar's indicator strips, colour swatches and colour choices, the
// celebration picks and the strength templates. The event handlers are registered by name;
// start-up runs ShotColor_1Change to ShotColor_4Change through the session.
#pragma once

#include <cstdint>
#include <string_view>

namespace kw {

// The platform's text-to-integer conversion: optional leading blanks, an optional sign, then
// decimal digits whose value fits 32 bits. Anything else (an empty text included) throws
// ConversionError with the text.
std::int32_t StrToInt(std::string_view text);

}  // namespace kw
