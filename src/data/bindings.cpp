// Which handler the window runs for each control event. One row per handler: the event and the
// controls whose event runs it. Several handlers serve more than one control and then read a
// fixed control, not the sender.
#include <initializer_list>
#include <unordered_map>

#include "data/commands.h"
#include "data/controls.h"
#include "data/layout.h"
#include "model/model.h"

namespace kw::data {

namespace {

using namespace controls;

// Short names for the events, so each row below reads as handler, event, controls.
constexpr Event Click = Event::Click;
constexpr Event Change = Event::Change;
constexpr Event Enter = Event::Enter;
constexpr Event Exit = Event::Exit;
constexpr Event MouseDown = Event::MouseDown;
constexpr Event MouseUp = Event::MouseUp;
constexpr Event MouseEnter = Event::MouseEnter;
constexpr Event MouseLeave = Event::MouseLeave;

// Collects the rows, one Binding per control: a handler bound to three controls gives three rows
// with the same event and handler name.
class Table {
public:
    // Rows keep call order and duplicates are not checked. The names are copied into strings, so
    // the views only need to live for the call.
    void bind(std::string_view handler, Event event, std::initializer_list<Name> controls) {
        for (Name control : controls)
            rows_.push_back({std::string(control), event, std::string(handler)});
    }
    // Moves the rows out. It is called once, at the end of building, after which the table's own
    // vector is left moved-from.
    std::vector<Binding> take() { return std::move(rows_); }

private:
    std::vector<Binding> rows_;
};

// Every row is fixed text and does not depend on which controls exist; BindHandlers checks the
// control names later.
std::vector<Binding> BuildBindings() {
    Table t;
    // --- the window, the page control and the header bar -------------------------------------
    t.bind("PageControl10Change", Change, {window::Tabs});
    t.bind("LMDImg_XB360Click", Click, {header::PickXbox360});
    t.bind("LMDImg_XB1Click", Click, {header::PickXboxOne});
    t.bind("LMDImg_PS4Click", Click, {header::PickPs4});
    t.bind("LMDImg_PS3Click", Click, {header::PickPs3});
    t.bind("LMDLabel38Click", Click, {header::PenaltyLabel});
    t.bind("LMDLabel39Click", Click, {header::ShotPowerLabel});
    // Both labels' clicks run this one handler.
    t.bind("LMDLabel40Click", Click, {header::TimedFinishLabel, header::TimedFinesseLabel});
    t.bind("LMDLabel58Click", Click, {header::LowDrivenLabel});
    // The forum link has three rows, MouseDown, MouseUp and Click, each with its own handler.
    t.bind("LMDLImage14MouseDown", MouseDown, {header::ForumLink});
    t.bind("LMDLImage14MouseUp", MouseUp, {header::ForumLink});
    t.bind("imgUpdateMouseDown", MouseDown, {header::UpdateButton});
    // The update button and the donation link share this MouseUp handler, while each keeps its own
    // MouseDown and Click handlers.
    t.bind("imgUpdateMouseUp", MouseUp, {header::UpdateButton, header::DonationLink});
    t.bind("LMDLImage15MouseDown", MouseDown, {header::DonationLink});
    t.bind("LMDLImage14Click", Click, {header::ForumLink});
    t.bind("LMDLImage15Click", Click, {header::DonationLink});
    t.bind("imgUpdateClick", Click, {header::UpdateButton});

    // --- menus --------------------------------------------------------------------------------
    t.bind("Copy1Click", Click, {window::CopyItem});
    t.bind("CopyAll1Click", Click, {window::CopyAllItem});
    t.bind("Blue1Click", Click, {window::BlueItem});
    t.bind("Red1Click", Click, {window::RedItem});
    t.bind("Green1Click", Click, {window::GreenItem});
    t.bind("Pink1Click", Click, {window::PinkItem});
    t.bind("SkyBlue1Click", Click, {window::SkyBlueItem});
    t.bind("Yellow1Click", Click, {window::YellowItem});
    t.bind("White1Click", Click, {window::WhiteItem});

    // --- generate controls --------------------------------------------------------------------
    t.bind(commands::GenerateDpadSkillsScript, Click, {dpad::Generate});
    t.bind(commands::GenerateEliteScript, Click, {elite::Generate});
    t.bind(commands::GenerateInstantSkillsScript, Click, {instant::Generate});
    t.bind(commands::GenerateRightStickScript, Click, {right_stick::Generate});
    t.bind(commands::GenerateOneWaySkillsScript, Click, {one_way::Generate});
    t.bind(commands::GeneratePenaltiesScript, Click, {penalties::Generate});
    t.bind(commands::GenerateFreeKicksScript, Click, {free_kicks::Generate});
    t.bind(commands::GenerateShotPowerScript, Click, {shot_restriction::Generate});
    // The timed-finishing picture and the timed-finishing button each get their own command.
    t.bind(commands::GenerateTimedFinishingScriptFromPicture, Click,
           {shot_restriction::TimedFinishingPicture});
    t.bind(commands::GenerateTimedFinishingScript, Click,
           {shot_restriction::GenerateTimedFinishing});
    t.bind(commands::GenerateCelebrationsScript, Click, {celebrations::Generate});
    t.bind(commands::GenerateEdition17Script, Click, {edition17::Generate});
    t.bind(commands::GenerateEdition16Script, Click, {edition16::Generate});

    // --- tutorial links -----------------------------------------------------------------------
    t.bind("cySkinButton6Click", Click, {instant::Tutorial});
    t.bind("cySkinButton8Click", Click, {right_stick::Tutorial});
    t.bind("cySkinButton9Click", Click, {one_way::Tutorial});
    t.bind("cySkinButton10Click", Click, {penalties::Tutorial});
    t.bind("cySkinButton11Click", Click, {free_kicks::Tutorial});
    t.bind("cySkinButton12Click", Click, {defence::Tutorial});
    t.bind("cySkinButton13Click", Click, {celebrations::Tutorial});
    t.bind("ButtonLayoutClick", Click, {button_layout::Tutorial});

    // --- Elite controller tab -----------------------------------------------------------------
    t.bind("LMD_UseModifiersClick", Click, {elite::PickUseModifiers});
    t.bind("LMD_OnlyPaddlesClick", Click, {elite::PickOnlyPaddles});
    t.bind("LMD_StoreBtnsClick", Click, {elite::PickSwitchButtons});
    t.bind("XBOXElite_1Change", Change, {elite::Bank1});
    t.bind("XBOXElite_2Change", Change, {elite::Bank2});
    // Bank 3 and the switch button share the bank-3 handlers, so both controls appear in the
    // Change, Enter and Exit rows.
    t.bind("XBOXElite_3Change", Change, {elite::Bank3, elite::SwitchButton});
    t.bind("XBOXElite_1Enter", Enter, {elite::Bank1});
    t.bind("XBOXElite_2Enter", Enter, {elite::Bank2});
    t.bind("XBOXElite_3Enter", Enter, {elite::Bank3, elite::SwitchButton});
    t.bind("XBOXElite_1Exit", Exit, {elite::Bank1});
    t.bind("XBOXElite_2Exit", Exit, {elite::Bank2});
    t.bind("XBOXElite_3Exit", Exit, {elite::Bank3, elite::SwitchButton});
    t.bind("LMD_Img_1Click", Click, {elite::Bank1Lamp});
    t.bind("LMD_Img_2Click", Click, {elite::Bank2Lamp});
    t.bind("LMD_Img_3Click", Click, {elite::Bank3Lamp});
    // The four paddle choices get Change and Enter rows but, unlike the banks, no Exit rows.
    t.bind("LMDSkills_1Change", Change, {elite::PaddlePR1});
    t.bind("LMDSkills_2Change", Change, {elite::PaddlePR2});
    t.bind("LMDSkills_3Change", Change, {elite::PaddlePL1});
    t.bind("LMDSkills_4Change", Change, {elite::PaddlePL2});
    t.bind("LMDSkills_1Enter", Enter, {elite::PaddlePR1});
    t.bind("LMDSkills_2Enter", Enter, {elite::PaddlePR2});
    t.bind("LMDSkills_3Enter", Enter, {elite::PaddlePL1});
    t.bind("LMDSkills_4Enter", Enter, {elite::PaddlePL2});

    // --- skill highlights, enable rules and additional-skill labels ---------------------------
    t.bind(
        "Z16_Skills2Change", Change,
        {edition16::DefaultSkill, edition16::UpSkill, edition16::RightSkill, edition16::DownSkill,
         edition16::LeftSkill, edition16::OneDirectionSkill, edition16::AdditionalSkill});
    t.bind("Z17_skill1Change", Change,
           {edition17::ShareSkill, edition17::UpSkill, edition17::RightSkill, edition17::DownSkill,
            edition17::LeftSkill, edition17::OneDirectionSkill, edition17::AdditionalSkill});
    // The same seven D-pad choices are bound again under cbbSkills0MouseDown below, so each has
    // both a Change and a MouseDown row.
    t.bind("cbb4Change", Change,
           {dpad::ShareSkill, dpad::UpSkill, dpad::RightSkill, dpad::DownSkill, dpad::LeftSkill,
            dpad::OneWaySkill, dpad::AdditionalSkill});
    t.bind("Skill_1_LChange", Change,
           {instant::Skill1Left, instant::Skill1Right, instant::Skill2, instant::Skill3,
            instant::Skill4});
    // The one-way tab's six choices, including the two follow-up ones, share one handler.
    t.bind("OW_Skill1Change", Change,
           {one_way::Skill1, one_way::Skill2, one_way::Skill3, one_way::Skill4,
            one_way::Skill3Follow, one_way::Skill4Follow});
    // Each tab's enable switches have a Change handler of their own, unlike the shared handlers of
    // the skill lists.
    t.bind("LMDCheckBoxOneDirChange", Change, {edition16::EnableOneDirection});
    t.bind("LMDCheckBoxAdditionalSkillsChange", Change, {edition16::EnableAdditional});
    t.bind("EnOneDirSkillChange", Change, {edition17::EnableOneDirection});
    t.bind("EnAdditSkillChange", Change, {edition17::EnableAdditional});
    t.bind("led_OneWaySkillsClick", Click, {dpad::AddOneWaySkill});
    t.bind("led_AddSkillsClick", Click, {dpad::AddAdditionalSkill});
    // The "Refresh list" buttons of five tabs share one handler, which refreshes the sender's tab.
    t.bind("LMDSpeedButton14Click", Click,
           {edition16::RefreshList, dpad::RefreshList, edition17::RefreshList, instant::RefreshList,
            one_way::RefreshList});

    // --- option switches, indicators and colours ----------------------------------------------
    t.bind("ChBox_AddPowerShotClick", Click, {shot_restriction::AddShotPower});
    t.bind("LMDLongShotPowerClick", Click, {button_layout::FixedShotPower});
    // Both timed-finish switches, the two that EmitTimedFinishCombo chooses between, run one Click
    // handler.
    t.bind("led_TimedFinishClick", Click,
           {shot_restriction::TimedFinish, shot_restriction::InstantTimedFinish});
    t.bind("led_TimedFinesseClick", Click, {shot_restriction::TimedFinesse});
    t.bind("led_FinessePowRestrClick", Click, {shot_restriction::FinessePowerRestriction});
    t.bind("TF_PressSensitiveClick", Click, {shot_restriction::PressSensitiveAvailable});
    // Thirteen controls from the shot-restriction, window, defence and celebrations groups all run
    // this one handler.
    t.bind("TF_InstantClick", Click,
           {shot_restriction::InstantAvailable, window::CoveredTimedFinishSwitch,
            shot_restriction::TimedFinessePing, shot_restriction::TimedFinishPing,
            shot_restriction::TimedFinishRefreshSwitch, shot_restriction::FinesseByOwnButton,
            shot_restriction::FinesseByFinesseAndShot, defence::BridgeBySprintDoubleTap,
            defence::BridgeByOwnButton, celebrations::UpEnabled, celebrations::RightEnabled,
            celebrations::DownEnabled, celebrations::LeftEnabled});
    // The three low-driven choices share one handler.
    t.bind("led_DrivenShotClick", Click,
           {button_layout::LowDrivenShot, button_layout::LowDrivenFinesse,
            button_layout::LowDrivenPlain});
    t.bind("led_PenaltyClick", Click, {penalties::PenaltyMod});
    // Each colour choice has a handler of its own, one row per direction or on/off state.
    t.bind("ShotColor_1Change", Change, {shot_restriction::UpColour});
    t.bind("ShotColor_2Change", Change, {shot_restriction::RightColour});
    t.bind("ShotColor_3Change", Change, {shot_restriction::DownColour});
    t.bind("ShotColor_4Change", Change, {shot_restriction::LeftColour});
    t.bind("FK_ONChange", Change, {free_kicks::OnColour});
    t.bind("FK_OFFChange", Change, {free_kicks::OffColour});
    t.bind("Penalty_ONChange", Change, {penalties::OnColour});
    t.bind("Penalty_OFFChange", Change, {penalties::OffColour});
    t.bind("PenaltyON2Change", Change, {free_kicks::PenaltyOnColour});
    t.bind("RS_ONChange", Change, {right_stick::OnColour});
    t.bind("RS_OFFChange", Change, {right_stick::OffColour});
    t.bind("led_FKColorClick", Click, {free_kicks::ColourIndication});
    t.bind("led_RSSkillsColorClick", Click, {right_stick::ColourIndication});
    t.bind("ledTeammateContClick", Click, {defence::TeammateContain});
    t.bind("lablCOntainClick", Click, {defence::TeammateContainLabel});
    t.bind("led_PenaltyColorClick", Click, {penalties::ColourIndication});
    t.bind("LMDCheckBox5Click", Click, {edition17::ColourIndication});
    t.bind("LMDCheckBox8Click", Click, {edition16::ColourIndication});
    // MouseDown on any D-pad skill choice runs this handler, in addition to the Change handler
    // bound above.
    t.bind("cbbSkills0MouseDown", MouseDown,
           {dpad::ShareSkill, dpad::UpSkill, dpad::RightSkill, dpad::DownSkill, dpad::LeftSkill,
            dpad::OneWaySkill, dpad::AdditionalSkill});
    t.bind("led_Color_Z18Click", Click, {dpad::ColourIndication});
    t.bind("LMDCelebration1Change", Change, {celebrations::UpCelebration});
    t.bind("LMDCelebration2Change", Change, {celebrations::RightCelebration});
    t.bind("LMDCelebration3Change", Change, {celebrations::DownCelebration});
    t.bind("LMDCelebration4Change", Change, {celebrations::LeftCelebration});
    t.bind("led_AddCelebrationsClick", Click, {celebrations::AddCelebrations});
    // The three strength controls of the mods group share one Change handler; the chip-shot
    // strength has its own.
    t.bind("ShotPowerChange", Change,
           {mods::FullPowerStrength, mods::FinesseLimitOutsideBox, mods::ShotLimitInsideBox});
    t.bind("ChipShootChange", Change, {mods::ChipShotStrength});
    t.bind("led_TwoScriptsClick", Click, {button_layout::TwoScripts});

    // --- clipboard commands, hover pictures and help toggles ----------------------------------
    t.bind("LMDSpBtn_Z16_CopyClick", Click, {edition16::Copy});
    // Copy and Clear of the two edition tabs are bound with one handler per button.
    t.bind("LMDSpeedButton104Click", Click, {edition16::Clear});
    t.bind("LMDCopyZota17Click", Click, {edition17::Copy});
    t.bind("LMDClearZOTA17Click", Click, {edition17::Clear});
    // The three edition-17 buttons each get a MouseEnter and a MouseLeave row. The handlers whose
    // names end in Exit are bound to MouseLeave, not to the Exit event.
    t.bind("img_GenerateMouseEnter", MouseEnter, {edition17::Generate});
    t.bind("img_GenerateMouseExit", MouseLeave, {edition17::Generate});
    t.bind("img_copyMouseEnter", MouseEnter, {edition17::Copy});
    t.bind("img_copyMouseExit", MouseLeave, {edition17::Copy});
    t.bind("img_clearMouseEnter", MouseEnter, {edition17::Clear});
    t.bind("img_clearMouseExit", MouseLeave, {edition17::Clear});
    t.bind("LMDSpeedButton5Click", Click, {mods::UltimateFinishingHelpButton});
    t.bind("LMDSpeedButton6Click", Click, {mods::DynamicFinishingHelpButton});
    // Hands the built rows to the caller; the table is not used again.
    return t.take();
}

}  // namespace

// Built on the first call into a function-local static and returned by reference afterwards, so
// the rows are built once per process.
const std::vector<Binding>& HandlerBindings() {
    static const std::vector<Binding> bindings = BuildBindings();
    return bindings;
}

// Attaches every binding row to its control by name, matching case-insensitively by passing both
// names through ToLower.
void BindHandlers(std::vector<Control>& controls) {
    std::unordered_map<std::string, Control*> byName;
    // Pointers into the caller's vector stay valid because nothing here adds to it. If two
    // controls' lowered names match, only the later one is kept in the map.
    for (Control& c : controls) byName[ToLower(c.name)] = &c;
    for (const Binding& b : HandlerBindings()) {
        auto it = byName.find(ToLower(b.control));
        // The first missing control throws LayoutError with its name. Rows before it have already
        // been attached and stay attached.
        if (it == byName.end()) throw LayoutError("binding to a missing control " + b.control);
        // Passes the event and the handler name to the control; a control bound in several rows
        // gets one call per row.
        it->second->on(b.event, b.handler);
    }
}

}  // namespace kw::data
