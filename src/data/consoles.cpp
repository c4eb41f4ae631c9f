/*
 * Maps a console value to its picture from the header's console picks, and keeps the ordered list
 * of button choice controls that are refilled. Saved console values are clamped before lookup. The
 * refilled list can be read in order through RefilledButtonChoices or searched by name through
 * IsRefilledButtonChoice.
 */
#include "data/consoles.h"

#include "data/controls.h"
#include "model/model.h"

namespace kw::data {

namespace {

// In the refill order: the button layout, the ZOTA 16 tab's buttons, the low driven shot, the
// paddle mapping and the slot switch, the Elite banks and switch button, then the buttons of the
// other tabs.
constexpr std::string_view kRefilled[] = {
    controls::button_layout::PlayerRun,
    controls::button_layout::PaceControl,
    controls::button_layout::FinesseShot,
    controls::button_layout::Shot,
    controls::button_layout::Sprint,
    controls::button_layout::Pass,
    controls::button_layout::Cross,
    controls::button_layout::ThroughBall,
    controls::edition16::HoldButton,
    controls::edition16::LeftButton,
    controls::edition16::RightButton,
    controls::edition16::OneDirectionButton,
    controls::edition16::AdditionalFirstButton,
    controls::edition16::AdditionalSecondButton,
    controls::button_layout::LowDrivenButton,
    controls::button_layout::PR1Button,
    controls::button_layout::PR2Button,
    controls::button_layout::PL1Button,
    controls::button_layout::PL2Button,
    controls::button_layout::SlotHoldButton1,
    controls::button_layout::SlotHoldButton2,
    controls::button_layout::SlotPressButton,
    controls::elite::Bank1,
    controls::elite::Bank2,
    controls::elite::Bank3,
    controls::elite::SwitchButton,
    controls::edition17::HoldButton,
    controls::edition17::LeftButton,
    controls::edition17::RightButton,
    controls::edition17::OneDirectionButton,
    controls::edition17::AdditionalFirstButton,
    controls::edition17::AdditionalSecondButton,
    controls::shot_restriction::PowerModifierButton,
    controls::celebrations::HoldButton,
    controls::dpad::RightStartButton,
    controls::dpad::ModifierButton,
    controls::dpad::OneWayButton,
    controls::dpad::AdditionalFirstButton,
    controls::dpad::AdditionalSecondButton,
    controls::dpad::LeftStartButton,
    controls::instant::ModifierButton,
    controls::instant::Skill1LeftButton,
    controls::instant::Skill1RightButton,
    controls::instant::Skill2LeftButton,
    controls::instant::Skill2RightButton,
    controls::instant::Skill3LeftButton,
    controls::instant::Skill3RightButton,
    controls::instant::Skill4Button,
    controls::defence::BridgeButton,
    controls::right_stick::LeftSkillButton,
    controls::right_stick::OnOffButton,
    controls::one_way::Skill1Button,
    controls::one_way::Skill2Button,
    controls::one_way::Skill3Button,
    controls::one_way::Skill4Button,
    controls::right_stick::DisableButton,
    controls::right_stick::ModifierButton,
    controls::mods::FullPowerButton,
    controls::mods::ChipShotButton,
    controls::shot_restriction::FinesseButton,
    controls::mods::UnusedButton,
    controls::right_stick::RightSkillButton,
};

}  // namespace

std::string_view ConsolePicture(Console console) {
    // Console values are 1-based: value 1 reads the first entry of ConsolePicks. No bounds check
    // is made, so the caller must pass a value that has a picture.
    return controls::header::ConsolePicks[static_cast<std::size_t>(console) - 1];
}

// Zero or a negative saved value means no console, and returns an empty view. Values above 4 fall
// back to console 1, so a saved 7 shows the first picture, while 1 to 4 pass through unchanged.
std::string_view PickPictureFor(std::int32_t savedConsole) {
    if (savedConsole <= 0) return {};
    if (savedConsole > 4) savedConsole = 1;
    return ConsolePicture(static_cast<Console>(savedConsole));
}

// The span views the static array, so it stays valid for the whole run and keeps the refill order
// listed above the array.
std::span<const std::string_view> RefilledButtonChoices() { return kRefilled; }

// Scans the list in order with EqualsNoCase and returns true at the first match. Returns false
// only after every choice has failed to match.
bool IsRefilledButtonChoice(std::string_view name) {
    for (std::string_view choice : kRefilled)
        if (EqualsNoCase(choice, name)) return true;
    return false;
}

}  // namespace kw::data
