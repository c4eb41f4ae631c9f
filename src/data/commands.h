// The generate commands. Each generator is a function of the name below, registered under the
// handler name that the window's bindings, the scenario files and the tests use for it (see
// KW_COMMAND); the bindings table (bindings.cpp) binds it to its control's event. So a grep for
// GeneratePenaltiesScript finds the control that runs it and the code that writes the script.
#pragma once

#include <string_view>

namespace kw::commands {

// The D-pad skills tab's script (generators/current/dpad.cpp).
inline constexpr std::string_view GenerateDpadSkillsScript = "btn2Click";
// The Elite tab's script of its mode (generators/current/elite_command.cpp).
inline constexpr std::string_view GenerateEliteScript = "cyAdvSpeedButton1Click";
// The instant skills script (generators/current/instant.cpp).
inline constexpr std::string_view GenerateInstantSkillsScript = "cySkinButton2Click";
// The right-stick script (generators/current/right_stick.cpp).
inline constexpr std::string_view GenerateRightStickScript = "btn_RightStickClick";
// The one-way skills script (generators/current/one_way.cpp).
inline constexpr std::string_view GenerateOneWaySkillsScript = "btnOneWayGenerateClick";
// The penalties-only script (generators/other/penalties.cpp).
inline constexpr std::string_view GeneratePenaltiesScript = "cySkinButton3Click";
// The free-kicks-only script (generators/other/free_kicks.cpp).
inline constexpr std::string_view GenerateFreeKicksScript = "cySkinButton4Click";
// The shot-power script (generators/other/shot_power.cpp).
inline constexpr std::string_view GenerateShotPowerScript = "cySkinButton1Click";
// The timed-finishing script, by a click on the tab's picture and by its hidden button
// (generators/other/timed_finishing.cpp).
inline constexpr std::string_view GenerateTimedFinishingScriptFromPicture =
    "btnTimedFinishingClick";
inline constexpr std::string_view GenerateTimedFinishingScript = "cySkinButton5Click";
// The celebrations script (generators/other/celebrations.cpp).
inline constexpr std::string_view GenerateCelebrationsScript = "led_CelebrationsClick";
// The ZOTA 17 script into its view (generators/other/edition17.cpp).
inline constexpr std::string_view GenerateEdition17Script = "LMDSpBtnZOTA17Click";
// The ZOTA 16 script into its view (generators/other/edition16.cpp).
inline constexpr std::string_view GenerateEdition16Script = "LMDSpBtn_Z16_GenerateClick";

}  // namespace kw::commands
