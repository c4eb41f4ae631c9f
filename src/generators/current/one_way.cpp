// The one-way skills tab's script: four skill moves, each on a start button of its own, started
// by one tap or a double tap and exiting to the side chosen for it; skills 3 and 4 can be
// followed by a second skill through the combine menu of the combo tail.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "data/controls.h"
#include "generators/current/sections.h"
#include "program/session.h"

namespace kw::current {

namespace {

using script::Writer;
using text::Blanks;
using text::Cat;
using text::Rule;

// One skill of the tab with its controls and the widths in which its block differs.
struct OneWaySkill {
    int number;
    std::string_view skill, startButton, exitSide, oneTap, disable;
    std::string_view combine;      // the combine switch of skills 3 and 4, "" for skills 1 and 2
    std::size_t doubleSideBlanks;  // behind the side in double-tap mode
    bool oneTapOpensWithBlank;     // ")) {" and 6 blanks, or ")){" and 7
    std::size_t oneTapCombineIndent;
    bool oneTapSideOnItsOwnLine;   // skills 1 and 2; skills 3 and 4 put the run on the same line
    std::size_t oneTapSideBlanks;  // behind the side on its own line
    bool disableWithBlanks;        // " , 0); " (skills 1 and 2), or ",0);" and 7 blanks
};

// The exit sides follow the skills' order here: cb_ExitSkill1 and cb_ExitSkill2 belong to skills
// 1 and 2, cmboxExitLeft and cmboxExitRight to skills 3 and 4.
constexpr std::array<OneWaySkill, 4> kSkills = {{
    {1, controls::one_way::Skill1, controls::one_way::Skill1Button, controls::one_way::Skill1Exit,
     controls::one_way::Skill1OneTap, controls::one_way::BlockSkill1Button, "", 24, true, 0, true,
     24, true},
    {2, controls::one_way::Skill2, controls::one_way::Skill2Button, controls::one_way::Skill2Exit,
     controls::one_way::Skill2OneTap, controls::one_way::BlockSkill2Button, "", 0, false, 0, true,
     0, true},
    {3, controls::one_way::Skill3, controls::one_way::Skill3Button, controls::one_way::Skill3Exit,
     controls::one_way::Skill3OneTap, controls::one_way::BlockSkill3Button,
     controls::one_way::CombineSkill3, 24, true, 12, false, 0, false},
    {4, controls::one_way::Skill4, controls::one_way::Skill4Button, controls::one_way::Skill4Exit,
     controls::one_way::Skill4OneTap, controls::one_way::BlockSkill4Button,
     controls::one_way::CombineSkill4, 25, false, 13, false, 0, false},
}};

const std::string& Name(const Model& model, const OneWaySkill& s) {
    return SkillLine(model, controls::one_way::SkillsInUse, s.skill);
}

std::string Side(const Model& model, const OneWaySkill& s) {
    return model.itemIndex(s.exitSide) == 1 ? "right_on = TRUE;" : "right_on = FALSE;";
}

// The combine value of skill 3 or 4 while its switch is on: the second skill's id.
bool Combines(const Model& model, const OneWaySkill& s) {
    return !s.combine.empty() && On(model, s.combine);
}
std::int32_t CombineIndex(const Model& model, const OneWaySkill& s) {
    return s.number == 3 ? model.tables().combineIdx3 : model.tables().combineIdx4;
}

// "// Skill N  : name => double tap : button" or "... => one tap : ...".
std::string Description(const Model& model, const OneWaySkill& s) {
    return Cat(
        "// Skill ", s.number, "  : ", Name(model, s),
        On(model, s.oneTap) ? " => one tap : " : " => double tap : ", Button(model, s.startButton));
}

void StoreCombineIndexes(Model& model) {
    if (On(model, controls::one_way::CombineSkill3))
        model.tables().combineIdx3 = model.itemIndex(controls::one_way::Skill3Follow);
    if (On(model, controls::one_way::CombineSkill4))
        model.tables().combineIdx4 = model.itemIndex(controls::one_way::Skill4Follow);
}

void MarkOneWaySkills(Model& model) {
    MarkSkills(model, controls::one_way::Skills);
    if (On(model, controls::one_way::CombineSkill3))
        MarkSkills(model, {controls::one_way::Skill3Follow});
    if (On(model, controls::one_way::CombineSkill4))
        MarkSkills(model, {controls::one_way::Skill4Follow});
}

void WriteTitle(const Model& model, Writer& out) {
    out.blanks(73);
    out.line("///////////////       ONE WAY SKILLS       " + Rule('\\', 32));
    out.line("//" + Rule('-', 71));
    out.blanks(73);
    std::string names = "///\\ ";
    for (const OneWaySkill& s : kSkills) names += Name(model, s) + "//\\";
    out.line(names);
    out.line(Rule('/', 58));
    out.line("//       DESCRIPTIONS - INSTRUCTION", 57);
    out.line("//", 57);
    for (const OneWaySkill& s : kSkills) {
        if (SkillId(model, s.skill) > 0) out.line(Description(model, s));
        out.line("//", 58);
    }
    for (int i = 0; i < 4; ++i) out.line("//", 13);
}

// Only with LMDLongShotPower: a shot held as long as ShootPower is released, and sprint is
// released while the shot button is held.
void WriteMaxShotPowerRestriction(const Model& model, Writer& out) {
    if (!Checked(model, controls::button_layout::FixedShotPower)) return;
    out.line("      //////////////// MAX SHOT POWER RESTRICTION /////////////////////////////", 80);
    out.line("      if(get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) {  // Shot Power", 81);
    out.line("              set_val(ShotBtn,  0);", 39);
    out.line("      }", 13);
    out.line("      if(get_val(ShotBtn)) set_val(SprintBtn,0);", 58);
    out.blanks(11);
}

void WriteSkillBlock(const Model& model, const OneWaySkill& s, Writer& out) {
    if (SkillId(model, s.skill) > 0) {
        const std::string& button = Button(model, s.startButton);
        const std::string& run = SkillLine(model, controls::one_way::RunStatements, s.skill);
        const std::string side = Side(model, s);
        out.line(Description(model, s));
        if (!On(model, s.oneTap)) {
            // A first press starts ONE_TAP; a second press within its time runs the skill.
            WriteDoubleTapTest(out, button);
            out.line(Blanks(18) + side + Blanks(s.doubleSideBlanks));
            if (Combines(model, s))
                out.line(Cat(Blanks(18), "combine  = ", CombineIndex(model, s), "; "));
            out.line(Blanks(18) + run);
            out.line("       }", 55);
            out.line("   //" + Rule('-', 62));
        } else {
            if (s.oneTapOpensWithBlank)
                out.line("      if (event_press(" + button + ")) {" + Blanks(6));
            else
                out.line("      if (event_press(" + button + ")){" + Blanks(7));
            if (Combines(model, s))
                out.line(Cat(Blanks(s.oneTapCombineIndent), "combine  = ", CombineIndex(model, s),
                             "; "));
            if (s.oneTapSideOnItsOwnLine) {
                out.line(Blanks(13) + side + Blanks(s.oneTapSideBlanks));
                out.line(Blanks(12) + run);
            } else {
                out.line(Blanks(12) + side + run);
            }
            out.line("      }");
        }
        if (On(model, s.disable)) {
            if (s.disableWithBlanks)
                out.line("      set_val(" + button + " , 0); ");
            else
                out.line("      set_val(" + button + ",0);" + Blanks(7));
        }
    }
    out.line("//", 58);
}

}  // namespace

KW_COMMAND(GenerateOneWaySkillsScript) {
    Model& model = session.model();
    StoreCombineIndexes(model);
    MarkOneWaySkills(model);

    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);
    out.clear();
    WriteOpening(session, out, {.afterNotice = {BlankLine(71), BlankLine(71)}});
    WriteTitle(model, out);

    blocks::EmitButtonLayoutAndSkillList(model, out);
    WriteCelebrationDeclarations(model, out);
    WriteFixedVariables(model, out);
    // The double-click time as a variable of its own: the tail's ONE_TAP waits on it.
    out.line("int time_to_dblclick = 300;");
    WriteFinesseVariable(model, out);
    WriteShotPowerAndTwoScriptsSlot(model, out);
    WriteMainOpening(model, out);

    WriteVmSpeed(model, out);
    blocks::EmitLeftStickSensitivity(model, out);
    WriteFullPower(model, out);
    WriteChipShot(model, out);
    WriteSprintFaster(model, out);
    WriteCelebrations(model, out);
    WriteBridge(model, out, {.secondTapBlank = 36});
    WriteDefense(model, out);
    WriteTwoScripts(model, out);
    WriteTimedFinish(model, out, {.penaltyGuard = true});
    WriteTimedFinesse(model, out);
    WriteFinessePowerRestriction(model, out);
    WritePenaltyToggle(model, out);
    WriteLowDrivenShot(model, out, {.pressTrailingBlanks = 0});
    WriteShotPowerSwitch(model, out,
                         {.releaseOnFourLines = true,
                          .close = {"    }", 87},
                          .restrictionForm = {.shortComment = true}});
    WriteMaxShotPowerRestriction(model, out);
    WriteLedColorIndication(model, out);
    WriteFreeKickToggle(model, out,
                        {.opening = {{"    //" + Rule('-', 41), 49},
                                     {"    // ON / OFF FREE KICK MODE", 49},
                                     {"    // hold L1/LB and press SHARE/VIEW", 49},
                                     {"    if(get_val(PS4_L1)){", 50}},
                         .toggle = {"    if(onoff_FK){ f_FREE_KICK ();}", 49}});
    WriteOpenUp(model, out);
    WriteAllSkillsSwitch(out);
    WriteZone(model, out, {.stickIndent = 4, .widths = {66, 65, 65, 64, 64, 64, 64, 0, 38}});

    // Everything up to the end of the main block runs only while OnOffMods is TRUE; the closing
    // of the main block closes this block too.
    WriteAllSkillsOpening(out, 3);
    for (const OneWaySkill& s : kSkills) WriteSkillBlock(model, s, out);
    if (On(model, controls::one_way::CombineSkill4) || On(model, controls::one_way::CombineSkill3))
        out.line("      if(RUN_MENU) combo_run(MENU_COMBINE);", 44);
    WriteStartSensitivity(model, out);
    WriteExtraButtons(model, out, ExtraButtonsForm::OneWay);
    WriteFinishingMains(model, out);
    WriteMainClosing(model, out, {.closesSkillsBlock = true});

    blocks::EmitModsAndSkillCombos(model, out);
    blocks::CopyScript(session, buffer, blocks::kCopySkillGenerate);
}

}  // namespace kw::current
