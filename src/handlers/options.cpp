// Option switches that exclude each other, the indicator strips of the header bar, colour
// swatches and the penalty/free-kick colour coupling, the main skill tab's colour menu, the
// colour pickers of the older-edition tabs, explanatory labels, celebration picks and the two
// strength templates.
#include "handlers/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <string>

#include "data/layout.h"
#include "data/lists.h"
#include "program/session.h"

namespace kw {

std::int32_t StrToInt(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    std::int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    // from_chars takes a sign of its own; the sign was taken above, so a second one fails here.
    const bool digitsOnly = !s.empty() && s.front() >= '0' && s.front() <= '9';
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (!digitsOnly || ec != std::errc() || end != s.data() + s.size() ||
        value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw ConversionError(std::string(text));
    return static_cast<std::int32_t>(value);
}

namespace {

constexpr const char* kWarningCaption = "Warning";
constexpr const char* kInformationCaption = "Information";
constexpr const char* kColorsIgnored =
    "The colors here will be ignored, because you have added Shot Power Restriction";

void Warn(Session& session, const char* text, MessageButton button = MessageButton::Ok) {
    session.platform().showMessage(MessageKind::Warning, kWarningCaption, text, {button});
}

void Inform(Session& session, const char* text) {
    session.platform().showMessage(MessageKind::Information, kInformationCaption, text,
                                   {MessageButton::Ok});
}

// --- indicator strips --------------------------------------------------------------------------

void Strip(Model& model, const char* panel, bool on) {
    model.at(panel).color = on ? colors::clLime : colors::clRed;
}

bool ShotPowerAdded(Model& model) { return model.checked("ChBox_AddPowerShot"); }

// The instant timed finish replaces the press-sensitive one.
void ApplyInstantTimedFinish(Model& model) {
    Control& pressSensitive = model.at("led_TimedFinish");
    pressSensitive.enabled = false;
    model.setLedValue(pressSensitive, false);
    model.at("led_TFInstant").enabled = true;
    Strip(model, "pan_TimedFinish", false);
}

// --- colour swatches ---------------------------------------------------------------------------

// A swatch shows its colour's picture (colour index + 5). A combo with no selection shows its
// first colour, the one the scripts light for it.
constexpr std::int32_t kSwatchBase = 5;

void Swatch(Model& model, const char* image, std::int32_t colorIndex) {
    model.at(image).listIndex = std::max(colorIndex, 0) + kSwatchBase;
}

// The penalty-on colour is one choice shown on two tabs: the combo changed gives its colour to
// both swatches and to its twin on the other tab (set from code, so the twin's handler stays
// quiet).
void ShowPenaltyOnColor(Model& model, const char* changed, const char* twin) {
    const std::int32_t color = model.itemIndex(changed);
    Swatch(model, "Brixom6", color);
    Swatch(model, "Brixom9", color);
    model.setItemIndex(twin, color);
}

void SameColorWarning(Session& session, const char* text) {
    Model& model = session.model();
    if (model.ledValue("led_Penalty") && model.itemIndex("FK_ON") == model.itemIndex("Penalty_ON"))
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
    Control* popup = session.popupComponent();
    if (popup == nullptr || !EqualsNoCase(popup->handler(Event::MouseDown), kTargetHandler)) return;
    Model& model = session.model();
    Tables& tables = session.tables();
    const std::int32_t slot = tables.colorMenuTarget;
    if (slot < 0 || slot >= static_cast<std::int32_t>(tables.slotColorCommands.size())) return;
    tables.slotColorCommands[static_cast<std::size_t>(slot)] =
        model.item("ListBox2", static_cast<std::int32_t>(i));
    tables.slotColorNames[static_cast<std::size_t>(slot)] = kMenuColorNames[i];
    ShowSlotColors(model);
}

// --- colour pickers of the older-edition tabs ----------------------------------------------------

void ShowColorPickers(Model& model, std::initializer_list<const char*> names, bool shown) {
    for (const char* name : names) {
        Control& combo = model.at(name);
        combo.visible = shown;
        if (shown && combo.itemIndex < 0) model.setItemIndex(combo, 0);
    }
}

// --- labels --------------------------------------------------------------------------------------

void CaptionFrom(Model& model, const char* led, const char* label, const char* on,
                 const char* off) {
    model.at(label).caption = model.ledValue(led) ? on : off;
}

constexpr const char* kPenaltyColorOn = "add color indication for Penalty Mod";
constexpr const char* kPenaltyColorOff = "do not add color indication for Penalty Mod";

// --- strength templates --------------------------------------------------------------------------

// Line `line` of the template becomes the wait of the strength typed in `edit` less 80 ms. The
// text is converted first, so a text that is not a whole number leaves the template untouched.
void PatchStrengthWait(Model& model, const char* edit, const char* memo, std::size_t line) {
    const std::int64_t strength = StrToInt(model.text(edit));
    LineList& lines = model.at(memo).items;
    if (lines.size() > line) lines[line] = "    wait(" + std::to_string(strength - 80) + ");";
}

void PickCelebration(Session& session, int direction) {
    session.tables().celebrationPicks[static_cast<std::size_t>(direction)] =
        session.model().itemIndex("LMDCelebration" + std::to_string(direction));
}

}  // namespace

void ShowSlotColors(Model& model) {
    bool anySkill = false;
    for (int slot = 0; slot < kLitSlots; ++slot)
        anySkill = anySkill || model.itemIndex("cbbSkills" + std::to_string(slot)) > 0;
    const bool chain = anySkill && model.ledValue("led_Color_Z18");
    const Tables& tables = model.tables();
    const LineList& statements = model.lines("ListBox2");
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        Control* combo = model.find("cbbSkills", slot);
        if (!combo) continue;
        std::uint32_t tint = colors::clWhite;
        if (chain && slot < kLitSlots) {
            const std::string& statement = tables.slotColorCommands[static_cast<std::size_t>(slot)];
            const auto line = std::find(statements.begin(), statements.end(), statement);
            if (!statement.empty() && line != statements.end())
                tint = data::kLitColors[static_cast<std::size_t>(line - statements.begin())].tint;
        }
        combo->color = tint;
    }
}

// --- exclusive options and indicator strips ------------------------------------------------------

KW_HANDLER(ChBox_AddPowerShotClick) {
    Model& model = session.model();
    if (!ShotPowerAdded(model)) return Strip(model, "pan_Shot", false);
    model.setChecked("LMDLongShotPower", false);
    Strip(model, "pan_Shot", true);
    model.setLedValue("led_TimedFinish", false);
    model.setLedValue("led_TimedFinesse", false);
    Strip(model, "pan_TimedFinish", false);
    Strip(model, "panTimedFinesse", false);
}

KW_HANDLER(LMDLongShotPowerClick) {
    Model& model = session.model();
    if (model.checked("LMDLongShotPower")) model.setChecked("ChBox_AddPowerShot", false);
}

KW_HANDLER(led_TimedFinishClick) {
    Model& model = session.model();
    if (!model.ledValue("led_TimedFinish") && !model.ledValue("led_TFInstant"))
        return Strip(model, "pan_TimedFinish", false);
    Strip(model, "pan_TimedFinish", true);
    model.setChecked("ChBox_AddPowerShot", false);
    Strip(model, "pan_Shot", false);
}

KW_HANDLER(led_TimedFinesseClick) {
    Model& model = session.model();
    if (!model.ledValue("led_TimedFinesse")) return Strip(model, "panTimedFinesse", false);
    Strip(model, "panTimedFinesse", true);
    model.setChecked("ChBox_AddPowerShot", false);
    Strip(model, "pan_Shot", false);
    model.setLedValue("led_FinessePowRestr", false);
}

KW_HANDLER(led_FinessePowRestrClick) {
    Model& model = session.model();
    if (model.ledValue("led_FinessePowRestr")) model.setLedValue("led_TimedFinesse", false);
}

KW_HANDLER(TF_PressSensitiveClick) {
    Model& model = session.model();
    if (!model.ledValue("TF_PressSensitive")) return;
    model.at("led_TimedFinish").enabled = true;
    Control& instant = model.at("led_TFInstant");
    instant.enabled = false;
    model.setLedValue(instant, false);
    Strip(model, "pan_TimedFinish", false);
}

// Also the click handler of twelve other switches; whichever was clicked, it looks at TF_Instant.
KW_HANDLER(TF_InstantClick) {
    if (session.model().ledValue("TF_Instant")) ApplyInstantTimedFinish(session.model());
}

KW_HANDLER(led_DrivenShotClick) {
    Strip(session.model(), "pan_LowDriven", session.model().ledValue("led_DrivenShot"));
}

KW_HANDLER(led_PenaltyClick) {
    Model& model = session.model();
    const bool on = model.ledValue("led_Penalty");
    Strip(model, "pan_Penalty", on);
    model.at("pnlPenaltyON").visible = on && model.ledValue("led_PenaltyColor");
}

// --- colour swatches and the penalty / free-kick coupling ----------------------------------------

KW_HANDLER(ShotColor_1Change) {
    Swatch(session.model(), "Brixom1", session.model().itemIndex("ShotColor_1"));
}
KW_HANDLER(ShotColor_2Change) {
    Swatch(session.model(), "Brixom2", session.model().itemIndex("ShotColor_2"));
}
KW_HANDLER(ShotColor_3Change) {
    Swatch(session.model(), "Brixom3", session.model().itemIndex("ShotColor_3"));
}
KW_HANDLER(ShotColor_4Change) {
    Swatch(session.model(), "Brixom4", session.model().itemIndex("ShotColor_4"));
}
KW_HANDLER(RS_ONChange) { Swatch(session.model(), "Brixom10", session.model().itemIndex("RS_ON")); }
KW_HANDLER(RS_OFFChange) {
    Swatch(session.model(), "Brixom11", session.model().itemIndex("RS_OFF"));
}
KW_HANDLER(Penalty_OFFChange) {
    Swatch(session.model(), "Brixom7", session.model().itemIndex("Penalty_OFF"));
}

KW_HANDLER(FK_ONChange) {
    Swatch(session.model(), "Brixom5", session.model().itemIndex("FK_ON"));
    SameColorWarning(session, "Warning ! You have selected the same color with Penalty MOD ON");
}

KW_HANDLER(Penalty_ONChange) {
    ShowPenaltyOnColor(session.model(), "Penalty_ON", "PenaltyON2");
    SameColorWarning(session, "Warning ! You have selected the same color with FREE KICK MOD ON");
}

KW_HANDLER(PenaltyON2Change) { ShowPenaltyOnColor(session.model(), "PenaltyON2", "Penalty_ON"); }

KW_HANDLER(FK_OFFChange) {
    Model& model = session.model();
    const std::int32_t color = model.itemIndex("FK_OFF");
    if (model.ledValue("led_Penalty")) {
        model.setItemIndex("Penalty_OFF", color);
        Swatch(model, "Brixom7", color);
    }
    Swatch(model, "Brixom8", color);
}

// --- colour indication labels --------------------------------------------------------------------

KW_HANDLER(led_FKColorClick) {
    CaptionFrom(session.model(), "led_FKColor", "LMDLabel47",
                "add color indication for FREE KICK MOD",
                "do not add color indication for FREE KICK MOD");
}

KW_HANDLER(led_RSSkillsColorClick) {
    CaptionFrom(session.model(), "led_RSSkillsColor", "LMDLabel127",
                "Add Color Indication for RS Skills", "do not add color indication for RS Skills");
}

KW_HANDLER(ledTeammateContClick) {
    CaptionFrom(session.model(), "ledTeammateCont", "lablCOntain", "Teammate Contain ON",
                "Teammate Contain OFF");
}

KW_HANDLER(lablCOntainClick) {
    Model& model = session.model();
    Control& led = model.at("ledTeammateCont");
    model.setLedValue(led, !led.ledValue);
    session.run("ledTeammateContClick", &led);
}

KW_HANDLER(led_PenaltyColorClick) {
    Model& model = session.model();
    const bool colorOn = model.ledValue("led_PenaltyColor");
    model.at("LMDLabel48").caption = colorOn ? kPenaltyColorOn : kPenaltyColorOff;
    const bool panelShown = colorOn && model.ledValue("led_Penalty");
    model.at("pnlPenaltyON").visible = panelShown;
    if (panelShown) model.setItemIndex("PenaltyON2", model.itemIndex("Penalty_ON"));
}

// --- colour pickers of the edition-16 and edition-17 tabs ----------------------------------------

KW_HANDLER(LMDCheckBox5Click) {
    Model& model = session.model();
    if (ShotPowerAdded(model)) {
        model.setChecked("LMDCheckBox5", false);
        Inform(session, kColorsIgnored);
    }
    ShowColorPickers(model, {"Color_1", "Color_2", "Color_3", "Color_4", "Color_5"},
                     model.checked("LMDCheckBox5"));
}

KW_HANDLER(LMDCheckBox8Click) {
    Model& model = session.model();
    ShowColorPickers(
        model, {"DefultColor", "DefultColor1", "DefultColor2", "DefultColor3", "DefultColor4"},
        model.checked("LMDCheckBox8"));
}

// --- colour menu and colour indication of the main skill tab -------------------------------------

KW_HANDLER(cbbSkills0MouseDown) {
    if (sender != nullptr && session.mouseButton() == MouseButton::Right)
        session.tables().colorMenuTarget = sender->tag;
}

KW_HANDLER(Blue1Click) { PickMenuColor(session, 0); }
KW_HANDLER(Red1Click) { PickMenuColor(session, 1); }
KW_HANDLER(Green1Click) { PickMenuColor(session, 2); }
KW_HANDLER(Pink1Click) { PickMenuColor(session, 3); }
KW_HANDLER(SkyBlue1Click) { PickMenuColor(session, 4); }
KW_HANDLER(Yellow1Click) { PickMenuColor(session, 5); }
KW_HANDLER(White1Click) { PickMenuColor(session, 6); }

KW_HANDLER(led_Color_Z18Click) {
    Model& model = session.model();
    if (ShotPowerAdded(model) && model.ledValue("led_Color_Z18"))
        Warn(session, "Warning. You already use color indication for Shot Power Restriction!",
             MessageButton::Yes);
    ShowSlotColors(model);
}

KW_HANDLER(PageControl10Change) {
    Model& model = session.model();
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
    const bool on = model.ledValue("led_AddCelebrations");
    for (int d = 1; d <= 4; ++d) {
        model.setLedValue("led_AddCel" + std::to_string(d), on);
        if (on) PickCelebration(session, d);
    }
}

// --- strength templates and two-scripts labels ---------------------------------------------------

// Bound to ShotPower and to the two ultimate-finishing edits, but always reads ShotPower.
KW_HANDLER(ShotPowerChange) { PatchStrengthWait(session.model(), "ShotPower", "memoFullPower", 5); }
KW_HANDLER(ChipShootChange) { PatchStrengthWait(session.model(), "ChipShoot", "memoChipShoot", 7); }

KW_HANDLER(led_TwoScriptsClick) {
    Model& model = session.model();
    model.at("lblFirstScript").visible = false;
    model.at("lblSecondScript").visible = false;
}

}  // namespace kw
