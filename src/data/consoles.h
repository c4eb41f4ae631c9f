// The four consoles as the window offers them: the header-bar picture that picks each, the number
// the settings file keeps, and the button choices that a console pick refills with the console's
// button identifiers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kw::data {

// The console numbers (ConsoleKind and the settings file); 0 means no console picked yet.
enum class Console : std::int32_t { Xbox360 = 1, XboxOne = 2, Ps4 = 3, Ps3 = 4 };

// The header-bar picture whose click picks the console.
std::string_view ConsolePicture(Console console);

// The picture whose click applies a saved console number: above 4 counts as 1 (Xbox 360); 0 or
// less gives "" (no pick).
std::string_view PickPictureFor(std::int32_t savedConsole);

// The button choices that a console pick refills, in the order it refills them. The Elite tab's
// additional double-click buttons are none of them: they keep the Xbox One's identifiers.
std::span<const std::string_view> RefilledButtonChoices();

// The control (named without regard to letter case) is one of RefilledButtonChoices().
bool IsRefilledButtonChoice(std::string_view name);

}  // namespace kw::data
