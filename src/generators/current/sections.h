// The sections that every current-edition skill script shares: the skill marking, the
// declarations (from the DECLARATIONS heading to the opening of the main block) and the sections
// of the main block (from the VM speed line to the COMBO BLOCKS banner). Each section is one call
// that appends its lines to the script buffer under its own condition; where a generator writes a
// section in a form of its own, the difference is a field of the section's options, whose
// defaults are the common form (the form of the right-stick script).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/choices.h"
#include "blocks/frame.h"
#include "blocks/writer.h"
#include "data/controls.h"
#include "model/model.h"

namespace kw::current {

using script::BlankLine;
using script::Ln;

// --- the opening -----------------------------------------------------------------------------
struct OpeningOptions {
    blocks::HeaderRule headerRule = blocks::HeaderRule::Hyphens;  // the right-stick script: none
    // The script's own lines between the notice box and the edition banner, and after the banner.
    std::vector<Ln> afterNotice = {BlankLine(71)};
    std::vector<Ln> afterBanner = {};
};
// The header line with its rule, the notice box and the edition banner, each followed by the
// script's own lines: what every current-edition skill script opens with.
void WriteOpening(Session& session, script::Writer& out, const OpeningOptions& options = {});

// --- declarations ----------------------------------------------------------------------------
struct DeclarationsOptions {
    std::string_view doubleClickEdit =
        controls::button_layout::DoubleClickTime;  // the Elite scripts read LMDEdit28
    bool delayDefines = false;      // the five Delay defines of the switch and only-paddles scripts
    bool doubleClickDefine = true;  // the edition-17 script defines time_to_dblclick later on
};
// The DECLARATIONS heading and the double-click time (the layout and skill-list defines follow it).
void WriteDeclarations(Model& model, script::Writer& out, const DeclarationsOptions& options = {});

// The celebration constants and variables, when led_AddCelebrations is on.
void WriteCelebrationDeclarations(Model& model, script::Writer& out);

struct FixedVariablesOptions {
    int leadingBlankLines = 1;  // the Elite scripts open with two
    // The D-pad script starts ACTIVE at its first skill and defines defaultSkill here.
    std::vector<Ln> active = {{"int ACTIVE;", 48}};
    bool skill = true;                        // the instant and D-pad scripts declare no SKILL
    bool onOffMods = true;                    // the instant script declares no OnOffMods
    Ln holdButton = {"int hold_btn = 200;"};  // the D-pad script's line has a trailing blank
};
// The fixed variables.
void WriteFixedVariables(Model& model, script::Writer& out,
                         const FixedVariablesOptions& options = {});
// The variable right_on of the fixed variables on its own, "int right_on ;" (42): the side that the
// stick functions turn to.
void WriteRightOnVariable(script::Writer& out);

// The Finesse variable, when led_DrivenShot is on.
void WriteFinesseVariable(Model& model, script::Writer& out);

struct ShotPowerVariableOptions {
    // The D-pad script writes "int ShootPower = N ;" for the switchable shot power.
    bool compactSwitchLine = false;
    // The penalties, free-kicks and timed-finishing scripts have no shot-power variable: the slot
    // variable alone.
    bool variable = true;
};
struct TwoScriptsSlotOptions {
    bool leadingBlank = true;
    bool slot = true;  // the edition-17 script has no two-scripts slot: the shot power alone
};
// The shot-power variable and the two-scripts slot variable, in one call because a script
// has one init block and both put a statement into it: the first shot power's LED colour (when
// ChBox_AddPowerShot is checked and LMDLongShotPower is not) and the slot number (when
// led_TwoScripts is on), each under its own condition. With the colour alone, the shot power writes
// its own block ("init {" ... "}") after its variable; with the slot number, the slot writes its
// block
// ("init {//INICIALIZATION" ... "}") after its variable and the colour statement, when there is
// one, stands first in it.
void WriteShotPowerAndTwoScriptsSlot(Model& model, script::Writer& out,
                                     const ShotPowerVariableOptions& shotPower = {},
                                     const TwoScriptsSlotOptions& twoScripts = {});

struct MainOpeningOptions {
    bool leadingBlank = true;
    bool trailingBlank = true;
};
// The opening of the main block.
void WriteMainOpening(Model& model, script::Writer& out, const MainOpeningOptions& options = {});

// --- main block ------------------------------------------------------------------------------
struct VmSpeedOptions {
    // The edition-17 script ends every rate line with a blank, the 6 ms line too.
    bool sixMsTrailingBlank = false;
};
// The VM speed: the script's cycle time, when led_VMSpeed is on (the left-stick sensitivity
// follows it).
void WriteVmSpeed(Model& model, script::Writer& out, const VmSpeedOptions& options = {});
// Shot with full power.
void WriteFullPower(Model& model, script::Writer& out);
// Chip shot.
void WriteChipShot(Model& model, script::Writer& out);

struct CelebrationsOptions {
    // The Elite scripts take each direction's row from CelebrationPicks instead of the combo.
    bool rowsFromPicks = false;
};
// Celebrations.
void WriteCelebrations(Model& model, script::Writer& out, const CelebrationsOptions& options = {});

// The double-tap test of a button, four lines: a first press starts ONE_TAP, which keeps `tap`
// TRUE for time_to_dblclick; a press meanwhile opens the branch of the second tap, whose lines
// and closing "}" the caller writes.
void WriteDoubleTapTest(script::Writer& out, std::string_view button);

struct BridgeOptions {
    Ln doubleClickComment = {"      //   double click : Sprint Button", 40};
    std::size_t secondTapBlank = 58;
    std::string runLine = "                  right_on = 0; combo_run(BRIDGE_DRIBBLE);";
};
// Bridge dribble.
void WriteBridge(Model& model, script::Writer& out, const BridgeOptions& options = {});
// Defence.
void WriteDefense(Model& model, script::Writer& out);
// Sprint faster.
void WriteSprintFaster(Model& model, script::Writer& out);
// Open-up mod.
void WriteOpenUp(Model& model, script::Writer& out);

struct TwoScriptsOptions {
    bool showLabel = true;  // the switch-buttons script leaves the labels as they are
};
// Two scripts: the slot switch, and the label of the script made visible.
void WriteTwoScripts(Model& model, script::Writer& out, const TwoScriptsOptions& options = {});

struct TimedFinishOptions {
    bool instantVariant = true;  // the D-pad script writes only the press-sensitive variant
    bool penaltyGuard = false;   // D-pad and one-way: kept out of the penalty / free-kick modes
    // The free-kicks script and the timed-finishing picture's script: the press-sensitive variant
    // under a rule in place of the blank line, at widths of its own and without the closing
    // blank line.
    bool ruledPressSensitive = false;
};
// Timed finish.
void WriteTimedFinish(Model& model, script::Writer& out, const TimedFinishOptions& options = {});

struct TimedFinesseOptions {
    // The Elite use-modifiers script refuses the default start while PaceCtrol is held.
    Ln defaultStart = {"    if(get_val(FinesseShot)){", 30};
};
// Timed finesse finish.
void WriteTimedFinesse(Model& model, script::Writer& out, const TimedFinesseOptions& options = {});
struct FinessePowerRestrictionOptions {
    // Lines 3, 4 and 7; the shot-power script has its own.
    Ln comment = {"   //  Finesse Power Restriction", 86};
    Ln test = {"\t  if (get_val(FinesseShot) ) {"};
    Ln close = {"   }", 86};
};
// Finesse power restriction.
void WriteFinessePowerRestriction(Model& model, script::Writer& out,
                                  const FinessePowerRestrictionOptions& options = {});

// Whether the lines of a mod stand in a script: by its switch (the skill scripts), always (the
// free-kick mod of the free-kicks script, the penalty mod of the penalties script) or never.
enum class ModIn { BySwitch, Always, Never };

struct LedColourOptions {
    // The right-stick script adds its own colour RS_ON while led_RSSkillsColor is on: its lines
    // stand before the last line of the free-kick and penalty colours, and alone when neither
    // the free-kick nor the penalty colours are in use.
    bool rightStickColour = false;
    ModIn freeKick = ModIn::BySwitch;  // by led_AddFK
    ModIn penalty = ModIn::BySwitch;   // by led_Penalty
};
// LED colour indication: the free-kick colours, the penalty colours or both (with the right-stick
// colour, when the script has one). The free-kick
// colours count while the free-kick mod is in the script and led_FKColor is on, the penalty
// colours while the penalty mod is in the script and led_PenaltyColor is on: only then does the
// script declare onoff_FK or onoff_penalty.
void WriteLedColorIndication(Model& model, script::Writer& out,
                             const LedColourOptions& options = {});

struct PenaltyToggleOptions {
    bool always = false;        // the penalties script: whatever led_Penalty holds
    int leadingBlankLines = 2;  // lines of 50 blanks before the rule
    int closingBlankLines = 1;  // lines of 51 blanks after the call of fPenalties
};
// Penalty toggle, when led_Penalty is on.
void WritePenaltyToggle(Model& model, script::Writer& out,
                        const PenaltyToggleOptions& options = {});

struct FreeKickOptions {
    // Lines 1 to 4 (a rule, two comments, the hold test); generators with their own
    // indentation give their lines here.
    std::vector<Ln> opening = {{"\t//" + text::Rule('-', 41), 46},
                               {"\t// ON / OFF FREE KICK MODE", 46},
                               {"\t// hold L1/LB and press SHARE/VIEW", 46},
                               {"\tif(get_val(PS4_L1)){", 47}};
    Ln toggle = {"    if(onoff_FK){ f_FREE_KICK ();  }", 49};  // line 10
    bool always = false;  // the free-kicks script: whatever led_AddFK holds
};
// Free-kick mode toggle, when led_AddFK is on.
void WriteFreeKickToggle(Model& model, script::Writer& out, const FreeKickOptions& options = {});

struct LowDrivenShotOptions {
    std::size_t pressTrailingBlanks = 1;  // line 3
    int closingBlankLines = 2;
};
// Low driven shot.
void WriteLowDrivenShot(Model& model, script::Writer& out,
                        const LowDrivenShotOptions& options = {});

struct ShotPowerRestrictionOptions {
    bool shortComment = false;  // "// Shot Power" in place of "// Shot Power Restriction"
    std::size_t sprintLineWidth = 55;
    // The shot-power script's form: the sprint line first, then its own rule, closing brace and
    // a blank line of 78.
    bool sprintLineFirst = false;
    Ln rule = {"    " + text::Rule('/', 48), 86};
    Ln close = {"      }", 80};
    std::size_t closingBlankLine = 0;  // 0: none
};
struct ShotPowerSwitchOptions {
    bool always = false;       // the shot-power script: whatever ChBox_AddPowerShot holds
    bool leadingBlank = true;  // line 1
    // The release of the four D-pad buttons: one line with these leading and trailing blanks,
    // or four lines of these widths.
    bool releaseOnFourLines = false;
    std::array<std::size_t, 4> fourLineWidths = {77, 77, 77, 77};
    std::size_t releaseLeading = 20;
    std::size_t releaseTrailing = 2;
    std::size_t blankBeforeLine7 = 0;  // the shot-power script: a line of 41 blanks; 0: none
    bool blankAfterRelease = true;     // line 7
    Ln close = {"      }", 89};        // line 8
    bool blankAfterClose = true;       // line 9
    bool restriction = true;           // lines 10 to 15
    ShotPowerRestrictionOptions restrictionForm = {};
};
// Shot power switch, when ChBox_AddPowerShot is checked.
void WriteShotPowerSwitch(Model& model, script::Writer& out,
                          const ShotPowerSwitchOptions& options = {});
// Lines 10 to 15 of the shot power switch (the restriction) on their own, unconditionally.
void WriteShotPowerRestriction(script::Writer& out,
                               const ShotPowerRestrictionOptions& options = {});

struct ZoneOptions {
    std::size_t indent = 4;       // before the rules, the test and the closing brace
    std::size_t stickIndent = 7;  // after the tab of the LX and LY lines
    std::size_t calcIndent = 5;   // before calc_zone
    // Widths of the nine lines; 0 leaves a line without trailing blanks.
    std::array<std::size_t, 9> widths = {66, 65, 64, 67, 67, 64, 64, 66, 38};
};
// Zone of the left stick.
void WriteZone(Model& model, script::Writer& out, const ZoneOptions& options = {});
// Start sensitivity, when the dribbling skill (46) is used.
void WriteStartSensitivity(Model& model, script::Writer& out);

enum class ExtraButtonsForm {
    Standard,
    Dpad,    // skill 23's line ends "// + L2"
    OneWay,  // blank lines between the lines and the lines of skills 5 and 7
};
// The blank line and the extra-button lines of the used skills.
void WriteExtraButtons(Model& model, script::Writer& out,
                       ExtraButtonsForm form = ExtraButtonsForm::Standard);

struct FinishingMainsOptions {
    bool passLimits = true;  // the Elite use-modifiers and switch-buttons scripts have none
};
// U, Y and P: the ultimate-finishing main part when led_UltimateFinishing is on, the dynamic one
// when led_DynamicFinishing is on, and the pass-limit main part (it tests its own switches).
void WriteFinishingMains(Model& model, script::Writer& out,
                         const FinishingMainsOptions& options = {});

struct MainClosingOptions {
    bool closesSkillsBlock = false;  // the one-way script closes its all-skills block here
};
// End of the main block and the COMBO BLOCKS banner.
void WriteMainClosing(Model& model, script::Writer& out, const MainClosingOptions& options = {});

// --- the all-skills switch (D-pad and one-way scripts) ----------------------------------------
// Holding SHARE and pressing CROSS switches OnOffMods; CROSS does not reach the console meanwhile.
void WriteAllSkillsSwitch(script::Writer& out);
// The opening of the block that runs only while OnOffMods is TRUE, and its blank lines.
void WriteAllSkillsOpening(script::Writer& out, int blankLines);

// --- instant-skill slots (instant-skills script and right-stick script) -----------------------
// The words Instant Skill in block letters, six lines of 73 characters.
void WriteInstantSkillDrawing(script::Writer& out);
// The SKILL_nKS variables of the slots that hold a skill.
void WriteInstantSlotVariables(Model& model, script::Writer& out);
// The slots that hold a skill, each run by its buttons while its flag is TRUE.
void WriteInstantSlots(Model& model, script::Writer& out);

}  // namespace kw::current
