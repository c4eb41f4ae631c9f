// The Elite controller tab's three modes. A mode is the picture that the mode image shows, and
// the settings file keeps that number; any other picture is no mode.
#pragma once

#include <cstdint>

namespace kw::data {

inline constexpr std::int32_t kEliteUseModifiers = 27;
inline constexpr std::int32_t kEliteOnlyPaddles = 28;
inline constexpr std::int32_t kEliteSwitchButtons = 29;

inline constexpr bool IsEliteMode(std::int32_t picture) {
    return picture == kEliteUseModifiers || picture == kEliteOnlyPaddles ||
           picture == kEliteSwitchButtons;
}

}  // namespace kw::data
