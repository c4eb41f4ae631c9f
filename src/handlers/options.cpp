// Option switches that exclude each other, the indicator strips of the header bar, colour
// swatches and the penalty/free-kick colour coupling, the main skill tab's colour menu, the
// colour pickers of the older-edition tabs, explanatory labels, celebration picks and the two
// strength templates.
#include "handlers/options.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "blocks/choices.h"
#include "data/controls.h"
#include "data/layout.h"
#include "data/lists.h"
#include "program/session.h"

namespace kw {

namespace {

// Used by LMDCheckBox5Click and PageControl10Change whenever AddShotPower is checked.
constexpr const char* kWarningCaption = "Warning";
constexpr const char* kInformationCaption = "Information";
constexpr const char* kColorsIgnored =
    "The colors here will be ignored, because you have added Shot Power Restriction";

// Every warning carries one button, OK by default; led_Color_Z18Click passes Yes instead.
void Warn(Session& session, const char* text, MessageButton button = MessageButton::Ok) {
    session.platform().showMessage(MessageKind::Warning, kWarningCaption, text, {button});
}

void Inform(Session& session, const char* text) {
    session.platform().showMessage(MessageKind::Information, kInformationCaption, text,
                                   {MessageButton::Ok});
}

// --- indicator strips --------------------------------------------------------------------------

void Strip(Model& model, controls::Name panel, bool on) {
    // Lime marks an option as on and red marks it as off; the strip itself is never hidden.
    model.at(panel).color = on ? colors::clLime : colors::clRed;
}

// Most of the exclusive-option handlers below test this checkbox first: while it is checked, the
// timed finish, timed finesse and colour-picker options are cleared or warned about.
bool ShotPowerAdded(Model& model) {
    return model.checked(controls::shot_restriction::AddShotPower);
}

// The instant timed finish replaces the press-sensitive one.
void ApplyInstantTimedFinish(Model& model) {
    // Disabling alone would leave a lit LED behind, so its value is cleared too, and the strip
    // goes red because neither timed finish is now on.
    Control& pressSensitive = model.at(controls::shot_restriction::TimedFinish);
    pressSensitive.enabled = false;
    model.setLedValue(pressSensitive, false);
    model.at(controls::shot_restriction::InstantTimedFinish).enabled = true;
    Strip(model, controls::header::TimedFinishStrip, false);
}

// --- colour swatches ---------------------------------------------------------------------------

// A swatch shows its colour's picture (colour index + 5). A combo with no selection shows its
// first colour, the one the scripts light for it.
constexpr std::int32_t kSwatchBase = 5;

void Swatch(Model& model, controls::Name image, std::int32_t colorIndex) {
    // A negative index (no selection) is clamped to 0 before the offset is added. Example: index
    // -1 shows picture 5, and index 3 shows picture 8.
    model.at(image).listIndex = std::max(colorIndex, 0) + kSwatchBase;
}

// The penalty-on colour is one choice shown on two tabs: the combo changed gives its colour to
// both swatches and to its twin on the other tab (set from code, so the twin's handler stays
// quiet).
void ShowPenaltyOnColor(Model& model, controls::Name changed, controls::Name twin) {
    // The swatches and the twin are filled from the combo that changed, so whichever tab the user
    // edits, both tabs end up showing the same index.
    const std::int32_t color = model.itemIndex(changed);
    Swatch(model, controls::penalties::OnSwatch, color);
    Swatch(model, controls::free_kicks::PenaltyOnSwatch, color);
    model.setItemIndex(twin, color);
}

void SameColorWarning(Session& session, const char* text) {
    // Warns only while Penalty Mod is on and both ON combos hold the same index, for example both
    // at 2. Two empty combos (-1 and -1) also count as the same.
    Model& model = session.model();
    if (model.ledValue(controls::penalties::PenaltyMod) &&
        model.itemIndex(controls::free_kicks::OnColour) ==
            model.itemIndex(controls::penalties::OnColour))
        Warn(session, text);
}

// --- colour menu of the main skill tab ---------------------------------------------------------

// The names menu item i stores in the slot's name table, as the menu has always spelt them; the
// item's colour is data::kLitColors[i].
constexpr std::array<const char*, 7> kMenuColorNames = {"Blue",    "Red",    "Green", "Pinck",
                                                        "SkyBlue", "Yellow", "White"};
constexpr const char* kTargetHandler = "cbbSkills0MouseDown";

// Menu item i: the colour of the skill slot last right-clicked. The menu also opens over other
// skill combos that record no slot; a colour picked there changes nothing.
void PickMenuColor(Session& session, std::size_t i) {
    // popupComponent is the control the menu was opened over. Only combos whose MouseDown handler
    // is cbbSkills0MouseDown, compared case-insensitively, take a colour.
    Control* popup = session.popupComponent();
    if (popup == nullptr || !EqualsNoCase(popup->handler(Event::MouseDown), kTargetHandler)) return;
    Model& model = session.model();
    Tables& tables = session.tables();
    // colorMenuTarget holds the tag that cbbSkills0MouseDown recorded on the last right-click. A
    // tag outside the table's range, including a negative one, leaves the table unchanged.
    const std::int32_t slot = tables.colorMenuTarget;
    if (slot < 0 || slot >= static_cast<std::int32_t>(tables.slotColorCommands.size())) return;
    tables.slotColorCommands[static_cast<std::size_t>(slot)] =
        model.item(controls::lists::ColourStatements, static_cast<std::int32_t>(i));
    // i is only ever 0..6 here, because the seven menu handlers below pass those values, so it
    // fits kMenuColorNames.
    tables.slotColorNames[static_cast<std::size_t>(slot)] = kMenuColorNames[i];
    ShowSlotColors(model);
}

// --- colour pickers of the older-edition tabs ----------------------------------------------------

void ShowColorPickers(Model& model, std::span<const controls::Name> names, bool shown) {
    // Hiding the pickers does not change their selections; only showing them runs
    // SelectFirstColourWhereNone.
    for (controls::Name name : names) model.at(name).visible = shown;
    if (shown) SelectFirstColourWhereNone(model, names);
}

// --- labels --------------------------------------------------------------------------------------

void CaptionFrom(Model& model, controls::Name led, controls::Name label, const char* on,
                 const char* off) {
    // The LED's current value picks the caption, so the label follows the LED whether it changed
    // by a click or from code.
    model.at(label).caption = model.ledValue(led) ? on : off;
}

constexpr const char* kPenaltyColorOn = "add color indication for Penalty Mod";
constexpr const char* kPenaltyColorOff = "do not add color indication for Penalty Mod";

// --- strength templates --------------------------------------------------------------------------

// Line `line` of the template becomes the wait of the strength typed in `edit` less 80 ms. The
// text is converted first, so a text that is not a whole number leaves the template untouched.
void PatchStrengthWait(Model& model, controls::Name edit, controls::Name memo, std::size_t line) {
    // The new line is strength - 80. Example: a strength of 300 writes "    wait(220);".
    const std::int64_t strength = text::StrToInt(model.text(edit));
    LineList& lines = model.at(memo).items;
    // A template with `line` lines or fewer is left as it is.
    if (lines.size() > line) lines[line] = "    wait(" + std::to_string(strength - 80) + ");";
}

void PickCelebration(Session& session, int direction) {
    // celebrationPicks is indexed by the direction itself (1..4), while the Picks combo list is
    // indexed by direction - 1.
    session.tables().celebrationPicks[static_cast<std::size_t>(direction)] =
        session.model().itemIndex(
            controls::celebrations::Picks[static_cast<std::size_t>(direction - 1)]);
}

}  // namespace

// Tints the skill slot combos from the slot colour table. It is called after a menu pick, a skill
// change and a change of the colour LED.
void ShowSlotColors(Model& model) {
    // Only the first kLitSlots combos are checked, and a slot counts as having a skill only when
    // its ItemIndex is above 0.
    bool anySkill = false;
    for (int slot = 0; slot < kLitSlots; ++slot)
        anySkill = anySkill ||
                   model.itemIndex(controls::dpad::SkillSlots[static_cast<std::size_t>(slot)]) > 0;
    // With no skill in any lit slot, or with the colour LED off, every combo stays white.
    const bool chain = anySkill && model.ledValue(controls::dpad::ColourIndication);
    const Tables& tables = model.tables();
    const LineList& statements = model.lines(controls::lists::ColourStatements);
    // Every slot up to kSkillSlots is repainted, so slots at kLitSlots or beyond are reset to
    // white each time.
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        Control* combo = &model.at(controls::dpad::SkillSlots[static_cast<std::size_t>(slot)]);
        std::uint32_t tint = colors::clWhite;
        if (chain && slot < kLitSlots) {
            const std::string& statement = tables.slotColorCommands[static_cast<std::size_t>(slot)];
            // A slot's colour is found by the position of its stored statement in
            // ColourStatements. PickMenuColor stores item i, so the lookup normally returns i and
            // gives kLitColors[i].tint. If lines repeat, the first match wins.
            const auto line = std::find(statements.begin(), statements.end(), statement);
            // An empty statement, or one no longer in the list, leaves the slot white.
            if (!statement.empty() && line != statements.end())
                tint = data::kLitColors[static_cast<std::size_t>(line - statements.begin())].tint;
        }
        combo->color = tint;
    }
}

// --- exclusive options and indicator strips ------------------------------------------------------

KW_HANDLER(ChBox_AddPowerShotClick) {
    Model& model = session.model();
    // Unchecking only turns the strip red; the options cleared when it was checked stay off.
    if (!ShotPowerAdded(model)) return Strip(model, controls::header::ShotPowerStrip, false);
    // Adding shot power excludes fixed shot power, timed finish and timed finesse, so all three
    // are cleared and their strips turn red.
    model.setChecked(controls::button_layout::FixedShotPower, false);
    Strip(model, controls::header::ShotPowerStrip, true);
    model.setLedValue(controls::shot_restriction::TimedFinish, false);
    model.setLedValue(controls::shot_restriction::TimedFinesse, false);
    Strip(model, controls::header::TimedFinishStrip, false);
    Strip(model, controls::header::TimedFinesseStrip, false);
}

KW_HANDLER(LMDLongShotPowerClick) {
    // This is the other half of the exclusion with AddShotPower. Only that checkbox is cleared
    // here; the shot-power strip is not touched.
    Model& model = session.model();
    if (model.checked(controls::button_layout::FixedShotPower))
        model.setChecked(controls::shot_restriction::AddShotPower, false);
}

KW_HANDLER(led_TimedFinishClick) {
    Model& model = session.model();
    // The strip stays lit while either the press-sensitive or the instant timed finish LED is on.
    if (!model.ledValue(controls::shot_restriction::TimedFinish) &&
        !model.ledValue(controls::shot_restriction::InstantTimedFinish))
        return Strip(model, controls::header::TimedFinishStrip, false);
    // Timed finish excludes shot power, so the checkbox and its strip are both turned off.
    Strip(model, controls::header::TimedFinishStrip, true);
    model.setChecked(controls::shot_restriction::AddShotPower, false);
    Strip(model, controls::header::ShotPowerStrip, false);
}

KW_HANDLER(led_TimedFinesseClick) {
    Model& model = session.model();
    if (!model.ledValue(controls::shot_restriction::TimedFinesse))
        return Strip(model, controls::header::TimedFinesseStrip, false);
    Strip(model, controls::header::TimedFinesseStrip, true);
    model.setChecked(controls::shot_restriction::AddShotPower, false);
    Strip(model, controls::header::ShotPowerStrip, false);
    // Timed finesse and the finesse power restriction exclude each other; led_FinessePowRestrClick
    // clears them the other way round.
    model.setLedValue(controls::shot_restriction::FinessePowerRestriction, false);
}

KW_HANDLER(led_FinessePowRestrClick) {
    Model& model = session.model();
    if (model.ledValue(controls::shot_restriction::FinessePowerRestriction))
        model.setLedValue(controls::shot_restriction::TimedFinesse, false);
}

KW_HANDLER(TF_PressSensitiveClick) {
    Model& model = session.model();
    // Nothing happens while the press-sensitive choice is not available. Otherwise this undoes
    // ApplyInstantTimedFinish, enabling TimedFinish without turning it on.
    if (!model.ledValue(controls::shot_restriction::PressSensitiveAvailable)) return;
    model.at(controls::shot_restriction::TimedFinish).enabled = true;
    Control& instant = model.at(controls::shot_restriction::InstantTimedFinish);
    instant.enabled = false;
    model.setLedValue(instant, false);
    Strip(model, controls::header::TimedFinishStrip, false);
}

// Also the click handler of twelve other switches; whichever was clicked, it looks at TF_Instant.
KW_HANDLER(TF_InstantClick) {
    // The sender is not read; only the InstantAvailable LED decides.
    if (session.model().ledValue(controls::shot_restriction::InstantAvailable))
        ApplyInstantTimedFinish(session.model());
}

KW_HANDLER(led_DrivenShotClick) {
    Strip(session.model(), controls::header::LowDrivenStrip,
          session.model().ledValue(controls::button_layout::LowDrivenShot));
}

KW_HANDLER(led_PenaltyClick) {
    Model& model = session.model();
    const bool on = model.ledValue(controls::penalties::PenaltyMod);
    Strip(model, controls::header::PenaltyStrip, on);
    // The free-kick tab's penalty-ON panel needs both Penalty Mod and its colour indication.
    // led_PenaltyColorClick applies the same rule, so the panel ends the same whichever LED
    // changed last.
    model.at(controls::free_kicks::PenaltyOnPanel).visible =
        on && model.ledValue(controls::penalties::ColourIndication);
}

// --- colour swatches and the penalty / free-kick coupling ----------------------------------------

KW_HANDLER(ShotColor_1Change) {
    Swatch(session.model(), controls::shot_restriction::UpSwatch,
           session.model().itemIndex(controls::shot_restriction::UpColour));
}
KW_HANDLER(ShotColor_2Change) {
    Swatch(session.model(), controls::shot_restriction::RightSwatch,
           session.model().itemIndex(controls::shot_restriction::RightColour));
}
KW_HANDLER(ShotColor_3Change) {
    Swatch(session.model(), controls::shot_restriction::DownSwatch,
           session.model().itemIndex(controls::shot_restriction::DownColour));
}
KW_HANDLER(ShotColor_4Change) {
    Swatch(session.model(), controls::shot_restriction::LeftSwatch,
           session.model().itemIndex(controls::shot_restriction::LeftColour));
}
KW_HANDLER(RS_ONChange) {
    Swatch(session.model(), controls::right_stick::OnSwatch,
           session.model().itemIndex(controls::right_stick::OnColour));
}
KW_HANDLER(RS_OFFChange) {
    Swatch(session.model(), controls::right_stick::OffSwatch,
           session.model().itemIndex(controls::right_stick::OffColour));
}
KW_HANDLER(Penalty_OFFChange) {
    Swatch(session.model(), controls::penalties::OffSwatch,
           session.model().itemIndex(controls::penalties::OffColour));
}

KW_HANDLER(FK_ONChange) {
    Swatch(session.model(), controls::free_kicks::OnSwatch,
           session.model().itemIndex(controls::free_kicks::OnColour));
    // FK_ONChange and Penalty_ONChange run the same check from opposite sides. Each names the
    // other mode in its text.
    SameColorWarning(session, "Warning ! You have selected the same color with Penalty MOD ON");
}

KW_HANDLER(Penalty_ONChange) {
    ShowPenaltyOnColor(session.model(), controls::penalties::OnColour,
                       controls::free_kicks::PenaltyOnColour);
    SameColorWarning(session, "Warning ! You have selected the same color with FREE KICK MOD ON");
}

KW_HANDLER(PenaltyON2Change) {
    ShowPenaltyOnColor(session.model(), controls::free_kicks::PenaltyOnColour,
                       controls::penalties::OnColour);
}

KW_HANDLER(FK_OFFChange) {
    Model& model = session.model();
    const std::int32_t color = model.itemIndex(controls::free_kicks::OffColour);
    // While Penalty Mod is on, the free-kick OFF colour is copied into the penalty OFF combo and
    // its swatch. With Penalty Mod off, only the free-kick swatch changes.
    if (model.ledValue(controls::penalties::PenaltyMod)) {
        model.setItemIndex(controls::penalties::OffColour, color);
        Swatch(model, controls::penalties::OffSwatch, color);
    }
    Swatch(model, controls::free_kicks::OffSwatch, color);
}

// --- colour indication labels --------------------------------------------------------------------

KW_HANDLER(led_FKColorClick) {
    CaptionFrom(session.model(), controls::free_kicks::ColourIndication,
                controls::free_kicks::ColourLabel, "add color indication for FREE KICK MOD",
                "do not add color indication for FREE KICK MOD");
}

KW_HANDLER(led_RSSkillsColorClick) {
    CaptionFrom(session.model(), controls::right_stick::ColourIndication,
                controls::right_stick::ColourLabel, "Add Color Indication for RS Skills",
                "do not add color indication for RS Skills");
}

KW_HANDLER(ledTeammateContClick) {
    CaptionFrom(session.model(), controls::defence::TeammateContain,
                controls::defence::TeammateContainLabel, "Teammate Contain ON",
                "Teammate Contain OFF");
}

KW_HANDLER(lablCOntainClick) {
    Model& model = session.model();
    // The label acts as part of the LED: a click flips the value and then runs the LED's own
    // handler, with the LED as sender, so the caption follows.
    Control& led = model.at(controls::defence::TeammateContain);
    model.setLedValue(led, !led.ledValue);
    session.run("ledTeammateContClick", &led);
}

KW_HANDLER(led_PenaltyColorClick) {
    Model& model = session.model();
    const bool colorOn = model.ledValue(controls::penalties::ColourIndication);
    model.at(controls::penalties::ColourLabel).caption =
        colorOn ? kPenaltyColorOn : kPenaltyColorOff;
    const bool panelShown = colorOn && model.ledValue(controls::penalties::PenaltyMod);
    model.at(controls::free_kicks::PenaltyOnPanel).visible = panelShown;
    // The copy is made only while the panel is visible, so the hidden combo keeps its old index.
    if (panelShown)
        model.setItemIndex(controls::free_kicks::PenaltyOnColour,
                           model.itemIndex(controls::penalties::OnColour));
}

// --- colour pickers of the edition-16 and edition-17 tabs ----------------------------------------

KW_HANDLER(LMDCheckBox5Click) {
    Model& model = session.model();
    if (ShotPowerAdded(model)) {
        // With shot power added, the colour indication is forced off. ShowColorPickers then reads
        // the cleared box and hides the pickers.
        model.setChecked(controls::edition17::ColourIndication, false);
        Inform(session, kColorsIgnored);
    }
    ShowColorPickers(model, controls::edition17::Colours,
                     model.checked(controls::edition17::ColourIndication));
}

KW_HANDLER(LMDCheckBox8Click) {
    Model& model = session.model();
    // Unlike LMDCheckBox5Click, no shot-power check is made on the edition-16 tab.
    ShowColorPickers(model, controls::edition16::Colours,
                     model.checked(controls::edition16::ColourIndication));
}

// --- colour menu and colour indication of the main skill tab -------------------------------------

KW_HANDLER(cbbSkills0MouseDown) {
    // Only a right-click records the slot, so a left-click never retargets the colour menu.
    if (sender != nullptr && session.mouseButton() == MouseButton::Right)
        session.tables().colorMenuTarget = sender->tag;
}

// Each item passes its position in kMenuColorNames and in ColourStatements.
KW_HANDLER(Blue1Click) { PickMenuColor(session, 0); }
KW_HANDLER(Red1Click) { PickMenuColor(session, 1); }
KW_HANDLER(Green1Click) { PickMenuColor(session, 2); }
KW_HANDLER(Pink1Click) { PickMenuColor(session, 3); }
KW_HANDLER(SkyBlue1Click) { PickMenuColor(session, 4); }
KW_HANDLER(Yellow1Click) { PickMenuColor(session, 5); }
KW_HANDLER(White1Click) { PickMenuColor(session, 6); }

KW_HANDLER(led_Color_Z18Click) {
    Model& model = session.model();
    // The warning does not stop the change: the slots are repainted whatever button is pressed.
    if (ShotPowerAdded(model) && model.ledValue(controls::dpad::ColourIndication))
        Warn(session, "Warning. You already use color indication for Shot Power Restriction!",
             MessageButton::Yes);
    ShowSlotColors(model);
}

KW_HANDLER(PageControl10Change) {
    Model& model = session.model();
    // Page 1 of the page control is the only page that warns, and only while shot power is added.
    if (model.at(data::kPageControl).itemIndex == 1 && ShotPowerAdded(model))
        Inform(session, kColorsIgnored);
}

// --- celebrations --------------------------------------------------------------------------------

KW_HANDLER(LMDCelebration1Change) { PickCelebration(session, 1); }
KW_HANDLER(LMDCelebration2Change) { PickCelebration(session, 2); }
KW_HANDLER(LMDCelebration3Change) { PickCelebration(session, 3); }
KW_HANDLER(LMDCelebration4Change) { PickCelebration(session, 4); }

KW_HANDLER(led_AddCelebrationsClick) {
    Model& model = session.model();
    // The master LED sets all four direction LEDs to its value. When it is on, each direction's
    // current combo choice is copied into celebrationPicks.
    const bool on = model.ledValue(controls::celebrations::AddCelebrations);
    for (int d = 1; d <= 4; ++d) {
        model.setLedValue(controls::celebrations::Enabled[static_cast<std::size_t>(d - 1)], on);
        if (on) PickCelebration(session, d);
    }
}

// --- strength templates and two-scripts labels ---------------------------------------------------

// Bound to ShotPower and to the two ultimate-finishing edits, but always reads ShotPower.
KW_HANDLER(ShotPowerChange) {
    PatchStrengthWait(session.model(), controls::mods::FullPowerStrength,
                      controls::mods::FullPowerCombo, 5);
}
KW_HANDLER(ChipShootChange) {
    PatchStrengthWait(session.model(), controls::mods::ChipShotStrength,
                      controls::mods::ChipShotCombo, 7);
}

KW_HANDLER(led_TwoScriptsClick) {
    Model& model = session.model();
    // Both labels are hidden on every click, whatever the LED's value.
    model.at(controls::button_layout::FirstScriptLabel).visible = false;
    model.at(controls::button_layout::SecondScriptLabel).visible = false;
}

}  // namespace kw
