// What the edition-16 and edition-17 scripts share: both give the player five skill slots (a
// default skill and one per D-pad direction), switched with a held button and the D-pad and run
// to the left or the right by two buttons, and both are written from the same skeleton. Only the
// text the two scripts have in common stands here; each edition's generator adds its own lines
// around these calls (edition16.cpp, edition17.cpp and their combo units).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "blocks/writer.h"
#include "model/model.h"
#include "program/session.h"

namespace kw::editions {

// --- the editor tabs ---------------------------------------------------------------------------

// What each tab's clear command does: the edition-16 view emptied and its copy command disabled;
// the edition-17 view emptied.
void ClearEdition16View(Model& model);
void ClearEdition17View(Model& model);

// The edition-16 copy command is enabled exactly while the edition-16 view holds text: the clear
// command and the user's edits of the view end with this, and a generation, which always leaves
// lines, enables the command. Before the view's first change the command stays disabled, as the
// layout has it, over the view's starting line of one blank.
void FollowEdition16View(Model& model);

// Runs a generator that writes its script into a tab's view. When it stops with an error (a
// choice without a selection), the view is left as the tab's clear command leaves it, so that
// the copy command hands out no part of a script; the error then goes on to the error box.
template <typename Write>
void WriteIntoView(Model& model, void (*clear)(Model&), Write&& write) {
    try {
        write();
    } catch (...) {
        clear(model);
        throw;
    }
}

// --- opening ----------------------------------------------------------------------------------

// The frame the script opens with: the header line and its rule, the notice box, the edition
// banner that `banner` draws, and the SKILLS title.
void WriteOpeningFrame(Session& session, script::Writer& out, void (*banner)(script::Writer&));

// The SKILLS title: 19 slashes, "  SKILLS  ", 45 backslashes; "//" and 71 hyphens; 73 blanks.
void WriteSkillsTitle(script::Writer& out);

// The skill summary: the four D-pad skills, the default skill, and the one-direction and
// additional skills when they are on.
struct SkillSummary {
    std::array<std::string, 4> dpad;  // up, right, down, left
    std::string defaultSkill;
    std::optional<std::string> oneDirection;
    std::optional<std::string> additional;
};
void WriteSkillSummary(script::Writer& out, const SkillSummary& summary);

// The description block: one piece holding CR LF line breaks, 22 lines.
struct Description {
    std::string holdButton;                 // the button held to switch skills
    std::array<std::string, 4> dpadSkills;  // what lines 7 to 10 name: up, right, down, left
    std::string defaultSkill;
    std::string leftButton, rightButton;
    std::string oneDirectionButton;
    bool oneDirectionDoubleTap = false;
    std::string oneDirectionSkill;
};
void WriteDescription(script::Writer& out, const Description& description);

// The additional skills that have a note of their own.
enum class AdditionalNote { None, FakePass, InAirRainbow, InAirElastico, Sombrero };

// The three heading lines of an additional-skill block: a rule, "// Additional Skill", the rule.
void WriteAdditionalHeading(script::Writer& out);
// The title of an additional skill's block: its buttons; the press button first, the second
// button for the elastico and the sombrero. Empty for None.
std::string AdditionalTitle(AdditionalNote note, std::string_view first, std::string_view second);
// The notes of the additional skill at the head of the script: the heading, then the title and
// a closing rule for a skill with a note. The buttons are read from the two button combos only
// where the note names them.
void WriteAdditionalNotes(const Model& model, script::Writer& out, AdditionalNote note,
                          std::string_view firstCombo, std::string_view secondCombo);

// "define timelimit     = N; // Time to Double click     ".
std::string TimeLimitDefine(std::string_view milliseconds);

// The button layout: 66 slashes, its title, the seven layout defines, the four stick defines and
// the six defines of the tab's own buttons.
struct TabButtons {
    std::string_view hold, left, right, oneDirection, additional;  // the button combos
    std::string_view leftComment, rightComment;  // behind the Lbtn and Rbtn defines
};
void WriteButtonLayout(const Model& model, script::Writer& out, const TabButtons& buttons);

// "define defaultSkill  = ID;// NAME" and a line of 65 blanks.
void WriteDefaultSkillDefine(script::Writer& out, int id, std::string_view name);

// The 27 skill-id defines with a line of 86 blanks after the 16th; with `padded` each line has
// the width the edition-16 script gives it.
void WriteSkillDefines(script::Writer& out, bool padded);

// The data segment: the zone table in three copies and the offsets of the turn combos.
void WriteDataSegment(script::Writer& out);

// The four D-pad skill variables; a slot without a skill gets its "none" line.
struct DpadSkill {
    int id;
    std::string name;
};
void WriteDpadVariables(script::Writer& out, const std::array<std::optional<DpadSkill>, 4>& slots);

// The variables of the zone table walk, IndL to OnOff.
void WriteZoneVariables(script::Writer& out);

// --- main block -------------------------------------------------------------------------------

// The skill switching: zone tracking of the left stick, the on/off switch of all skills and the
// change of the active skill by holding holdBtnA and pressing a D-pad direction or button 1,
// then the opening of the all-skills block.
struct SkillSwitching {
    // What each change line names after its "//": a skill's name, nothing for none.
    std::array<std::optional<std::string>, 4> dpad = {};  // up, right, down, left
    std::optional<std::string> defaultSkill = {};
    std::string_view defaultNone;  // behind the default change line when it has no skill
    bool releaseThroughFunction;   // Null_Directional_btns () or four set_val lines
    int blankLinesAfter;           // lines of 48 blanks after the all-skills opening
};
void WriteSkillSwitching(script::Writer& out, const SkillSwitching& switching);

// The run buttons: the left and the right heading, each with its single-press line or, for a
// double tap, the lines the edition writes; then a line of 48 blanks.
struct RunButtons {
    bool leftDoubleTap, rightDoubleTap;
    std::function<void(script::Writer&)> leftDouble, rightDouble;
};
void WriteRunButtons(script::Writer& out, const RunButtons& run);

// The four heading lines of the one-direction block (after a line of 48 blanks).
void WriteOneDirectionHeading(script::Writer& out, std::string_view button);
// The single-press start of the one-direction skill: on release after a hold of 100 ms.
inline constexpr std::string_view kOneDirectionOnRelease =
    "      if(event_release(OneDirectBtn) && get_ptime(OneDirectBtn)>100)";

// The start of an additional skill by holding one button and pressing another: the elastico's
// lines (5) and those of the others (4).
void WriteInAirElasticoStart(script::Writer& out, std::string_view hold, std::string_view press);
void WriteHoldAndPress(script::Writer& out, std::string_view hold, std::string_view press,
                       std::string_view combo);

// Juggling while PaceCtrol is held, 17 lines.
void WriteJuggling(script::Writer& out);
// The chest flick during juggling, 4 lines.
void WriteChestFlick(script::Writer& out);
// The shot-power limit: the shot button is let go once held ShootPower ms (3 lines).
void WriteShotPowerLimit(script::Writer& out);

// --- combo blocks -----------------------------------------------------------------------------

// The COMBO BLOCKS banner, three lines of 64 characters.
void WriteComboBanner(script::Writer& out);

// The direction combo: it turns the left stick's direction by a right angle and starts the
// active skill through the slots' run lines (up, right, down, left, then the default).
struct DirectionCombo {
    std::array<std::optional<std::string>, 4> dpadRuns = {};
    std::optional<std::string> defaultRun = {};
    bool blockSprint = false;  // the edition-17 form blocks SprintBtn for 500 ms first
};
void WriteDirectionCombo(script::Writer& out, const DirectionCombo& combo);

}  // namespace kw::editions
