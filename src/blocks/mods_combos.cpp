/*
 * Writes the tail of a current-edition skill script in one fixed order. EmitModsAndSkillCombos
 * first asks SkillsInTail which skill ids the tail needs. It then appends, switch by switch, the
 * finishing blocks, the mod combos, the templates copied from the model and the skill combos of
 * skill_combos.cpp, and ends with the analog functions and colorled. One bool array decides both
 * the named combos of ids 40 and 46 to 49 and the table-driven combos. Whether either combine
 * switch is on decides both MENU_COMBINE and the RUN_MENU line at the end of the table's combos.
 * Every emitter only appends to the writer and leaves the model unchanged.
 */
#include "blocks/mods_combos.h"

#include "blocks/choices.h"
#include "blocks/finishing.h"
#include "blocks/skill_combos.h"
#include "blocks/timed_finish.h"
#include "blocks/writer.h"
#include "data/controls.h"

#include <vector>

namespace kw::blocks {

using script::BlankLine;
using script::Put;
using text::Blanks;
using text::Rule;

namespace {

// Skill ids that index the array returned by SkillsInTail. None of these five has a row in the
// skill table, so the tail writes each through its own emitter or template; for example, a set
// slot 47 calls EmitFourTouchTurnCombo.
constexpr int kStepOverBoost = 40;
constexpr int kDribbling = 46;
constexpr int kFourTouchTurn = 47;
constexpr int kSkilledBridge = 48;
constexpr int kScoopTurnFake = 49;

// SPRINT_cmb, written while the SprintFaster switch is on. It presses RA_UP twice, each press
// followed by two 40 ms waits. Each row is padded to the width beside it: 19 for the opening line
// and 12 for the rest.
void EmitSprintFaster(script::Writer& out) {
    Put(out, {
                 {"combo SPRINT_cmb {", 19},
                 {"\tRA_UP();", 12},
                 {"\twait(40);", 12},
                 {"\twait(40);", 12},
                 {"\tRA_UP();", 12},
                 {"\twait(40);", 12},
                 {"\twait(40);", 12},
                 {"}", 12},
             });
}

// OPEN_UP_cmb, written while the OpenUp switch is on, holds PS4_L3 at 100 for 100 ms.
void EmitOpenUp(script::Writer& out) {
    Put(out, {
                 {"combo OPEN_UP_cmb {", 25},
                 {"    set_val(PS4_L3,100);", 25},
                 {"    wait(100);", 25},
                 {"}", 24},
             });
}

// The defence mod: the jockey combo and f_defence, which the main block calls while
// defence_on is TRUE.
void EmitDefence(const Model& model, script::Writer& out) {
    // Every line is fixed except the Teammate_Contain_on declaration, which follows the
    // TeammateContain switch (on gives TRUE, off gives FALSE). defence_on is always declared TRUE,
    // because the block is only written while the defence switch is on.
    Put(out,
        {
            "//--- Defense V 3.0",
            "//    defence logic written for Kickwright by its developers",
            "//" + Rule('=', 39),
            {"combo JoCKEY {", 15},
            "  set_val(PaceCtrol,100);",
            {"  wait(150);", 13},
            "  set_val(PaceCtrol,100);",
            "  set_val(PS4_L3,100);",
            "  wait(150);",
            "  set_val(PS4_L3,0);",
            "  set_val(PaceCtrol,0);",
            "  wait(30);",
            "}",
            "",
            On(model, controls::defence::TeammateContain) ? "int Teammate_Contain_on = TRUE;"
                                                          : "int Teammate_Contain_on = FALSE;",
            "int defence_on = TRUE;",
            "",
            "function f_defence (){",
            BlankLine(4),
            "   //============ COPY THis TO MAIN SECTION ============//",
            BlankLine(4),
            "\tif( get_val(SprintBtn) && (get_val(PassBtn) || get_val(PaceCtrol) ) ){\t",
            "\t   vm_tctrl(-6);",
            "\t\t",
            "\t\tif( abs(get_val(PS4_LX))>20  || abs(get_val(PS4_LY))>20  ) {",
            "\t\t\tset_val(PassBtn,0);",
            "\t\t\tset_val(PaceCtrol,100);",
            "\t\t\tif(Teammate_Contain_on) set_val(FinesseShot,100);// auto team mate contain",
            "\t\t\tcombo_run(JoCKEY);",
            {"\t\t}else{", 10},
            "\t\t\tset_val(PassBtn,100);",
            "\t\t\t",
            "\t\t}",
            "\t",
            "\t}",
            "\t",
            {"\tif(event_release(PassBtn) || event_release(PaceCtrol)){vm_tctrl(-0); combo_stop(JoCKEY) }",
             91},
            BlankLine(2),
            "  //==============NEW SENSitivity MODE ==============//",
            "  //This will gives you good left stick dribbling and better control on ball ,, also faster jockey reactions while defending",
            "  //with new defence mode",
            "    if (!get_val(SprintBtn) && !get_val(PassBtn) && !get_val(PS4_TRIANGLE) && !get_val(ShotBtn) && !combo_running(JoCKEY) ){",
            "\t\tsensitivity(PS4_LX, NOT_USE, 88);",
            "\t\tsensitivity(PS4_LY, NOT_USE, 88);",
            "\t}else if ( get_val(SprintBtn) && !combo_running(JoCKEY) ) {",
            "\t\tsensitivity(PS4_LX, NOT_USE, 110);",
            "\t\tsensitivity(PS4_LY, NOT_USE, 110);",
            {"\t} else if ( get_val(SprintBtn) && combo_running(JoCKEY) ) {", 61},
            "\t\tsensitivity(PS4_LX, NOT_USE, 108);",
            "\t\tsensitivity(PS4_LY, NOT_USE, 108);",
            "\t}",
            "}",
        });
}

// MENU_COMBINE waits half a second and runs the combined skill whose id the one-way script
// stored in `combine`, through the combine-menu lines of skills 3 and 4.
void EmitCombine(const Model& model, script::Writer& out) {
    // The combine lines below read their indexes from the model's tables, the same CombineIdx
    // values that SkillsInTail marks as used. As a result, the combo each line starts is also
    // written in the tail.
    const Tables& tables = model.tables();
    Put(out, {
                 {Rule('/', 68), 69},
                 {"int RUN_MENU;", 66},
                 "int combine;",
                 Rule('/', 68),
                 {"combo MENU_COMBINE {", 21},
                 {"\tRUN_MENU = FALSE;", 21},
                 BlankLine(21),
                 {"\twait(500);", 21},
             });
    // Writes one line per combine switch that is on: a blank followed by the text ItemChosen
    // returns for the CombineMenu list at that index. With both switches on, the skill-3 line
    // comes before the skill-4 line. With neither switch on, this function is not called at all.
    if (On(model, controls::one_way::CombineSkill3))
        out.line(" " + ItemChosen(model, controls::one_way::CombineMenu, tables.combineIdx3,
                                  controls::one_way::Skill3Follow, Pick::Skill));
    if (On(model, controls::one_way::CombineSkill4))
        out.line(" " + ItemChosen(model, controls::one_way::CombineMenu, tables.combineIdx4,
                                  controls::one_way::Skill4Follow, Pick::Skill));
    Put(out, {
                 {"\tcombine  = -1;", 34},
                 {"}", 34},
             });
}

// RA, LA and the stick helpers of the skill combos. LX and LY hold the left stick's direction;
// right_on chooses the side.
void EmitAnalogFunctions(script::Writer& out) {
    // The helpers come in this order: RA, then LA, then the side-dependent helpers. LA_L_R and
    // RA_L_R swap the left stick's axes and pass one of them through inv, picking the variant by
    // right_on. RA_OPP has the same bodies under the opposite test, so for a given right_on it
    // goes the other way. RA_UP copies LX and LY, RA_DOWN passes both through inv, and RA_ZERO
    // centres the skill stick.
    Put(out, {
                 "//" + Rule('-', 62),
                 {"//      Analog Functions", 64},
                 "//" + Rule('-', 62),
                 {"function RA (xx,yy){", 21},
                 "\tset_val(SKILL_STICK_X,xx);",
                 "\tset_val(SKILL_STICK_Y,yy);",
                 {"}", 19},
             });
    // LA comes from the public EmitLeftStickFunction, so the tail and every other caller write the
    // same four lines.
    EmitLeftStickFunction(out);
    Put(out, {
                 {"function LA_L_R() {", 29},
                 {"\tif(right_on) {// right", 29},
                 {"\t\tset_val(MOVE_X,inv(LY));", 28},
                 {"\t\tset_val(MOVE_Y,LX);", 28},
                 {"\t}", 29},
                 {"\telse {       //  left", 29},
                 {"\t    set_val(MOVE_X,LY );", 29},
                 {"\t    set_val(MOVE_Y,inv(LX));", 30},
                 {"    }", 30},
                 {"}", 31},
                 {"function RA_L_R() {", 32},
                 {"\tif(right_on) {// right", 33},
                 "\t\tset_val(SKILL_STICK_X,inv(LY));",
                 {"\t\tset_val(SKILL_STICK_Y,LX);", 34},
                 {"\t}", 36},
                 {"\telse {       //  left", 37},
                 {"\t    set_val(SKILL_STICK_X,LY );", 37},
                 {"\t    set_val(SKILL_STICK_Y,inv(LX));", 37},
                 {"    }", 37},
                 {"}", 37},
                 {"function RA_OPP() {", 37},
                 {"\tif(!right_on) {// right", 37},
                 {"\t\tset_val(SKILL_STICK_X,inv(LY));", 36},
                 {"\t\tset_val(SKILL_STICK_Y,LX);", 36},
                 {"\t}", 37},
                 {"\telse {       //  left", 37},
                 {"\t    set_val(SKILL_STICK_X,LY );", 37},
                 {"\t    set_val(SKILL_STICK_Y,inv(LX));", 37},
                 {"    }", 37},
                 {"}", 37},
                 {"function RA_UP () {", 37},
                 {"\tset_val(SKILL_STICK_X,LX );", 36},
                 {"\tset_val(SKILL_STICK_Y,LY );", 36},
                 {"}", 36},
                 {"function RA_DOWN () {", 36},
                 {"\tset_val(SKILL_STICK_X,inv(LX) );", 36},
                 {"\tset_val(SKILL_STICK_Y,inv(LY) );", 36},
                 {"}", 35},
                 {"function RA_ZERO () {", 34},
                 {"\tset_val(SKILL_STICK_X,0 );", 33},
                 {"\tset_val(SKILL_STICK_Y,0 );", 32},
                 {"}", 30},
             });
}

}  // namespace

void EmitLeftStickFunction(script::Writer& out) {
    Put(out, {
                 {"function LA (x,y){", 19},
                 "\tset_val(MOVE_X,x);",
                 "\tset_val(MOVE_Y,y);",
                 {"}", 19},
             });
}

// With Padding::None every width passed is 0, and each line is written as it stands. With Widths,
// the first five lines take options.width and the closing line takes options.closeWidth. The
// indent is joined to the text before padding, so it counts toward the width. Example with the
// defaults: "set_led(LED_1,a);" has 17 characters and gets 12 trailing blanks to reach 29.
void EmitColorFunction(script::Writer& out, const ColorFunctionOptions& options) {
    const bool padded = options.padding == Padding::Widths;
    // The title is padded to its own width only when padding is on. Without a heading, only the
    // six function lines are written.
    if (options.heading)
        Put(out, {"//" + Rule('-', 62),
                  {options.title.text, padded ? options.title.width : 0},
                  "//" + Rule('-', 62)});
    const std::string indent(options.indent);
    for (const char* line : {"function colorled(a,b,c,d) {", "set_led(LED_1,a);",
                             "set_led(LED_2,b);", "set_led(LED_3,c);", "set_led(LED_4,d);"})
        out.line(indent + line, padded ? options.width : 0);
    out.line(indent + "}// func end", padded ? options.closeWidth : 0);
}

void EmitDrivenShotCombo(const Model& model, script::Writer& out,
                         const DrivenShotOptions& options) {
    // The finesse variant wins when both sub-switches are on. With neither on, nothing is written,
    // even though the caller has already checked the LowDrivenShot switch.
    if (On(model, controls::button_layout::LowDrivenFinesse)) {
        // The typed power goes straight into the text, and the script itself does the subtraction.
        // With 300 typed, the wait line reads "   wait(300- 140);" followed by 12 blanks.
        const std::string power = Number(model, controls::button_layout::LowDrivenPower);
        // Reused rows: finesse presses FinesseShot only while the script's Finesse is true. It
        // appears four times when finesseTests is set (once replacing the opening presses) and
        // three times otherwise.
        const script::Ln finesse{"   if( Finesse ) set_val(FinesseShot,100);", 43};
        const script::Ln shot{"   set_val(ShotBtn,100);", 25};
        out.line("combo DRIVEN_SHOT  {", 25);
        // The two forms differ only in the opening presses and in the player-run line after the
        // first wait(100). Everything from the wait(40) onward is shared, and it ends with an
        // indented "   }" padded to 25.
        if (options.finesseTests)
            out.line(finesse);
        else
            Put(out, {{"   set_val(FinesseShot,100);", 29}, "   set_val(PlayerRun,100);"});
        Put(out, {shot, "   wait(100);", shot});
        out.line(options.finesseTests
                     ? "   if( Finesse ){ set_val(PlayerRun,100); set_val(FinesseShot,100); }"
                     : "   set_val(PlayerRun,100);");
        Put(out, {
                     "   wait(40);",
                     shot,
                     finesse,
                     "   wait(" + power + "- 140);" + Blanks(12),
                     finesse,
                     {"   set_val(ShotBtn,  0);", 25},
                     {"   wait(60);", 25},
                     finesse,
                     shot,
                     {"   wait(100);", 25},
                     {"   }", 25},
                 });
    } else if (On(model, controls::button_layout::LowDrivenPlain)) {
        EmitPlainDrivenShot(model, out);
    }
}

void EmitOneTap(script::Writer& out) {
    Put(out, {
                 "int tap;",
                 {"combo ONE_TAP {", 51},
                 {"    tap = TRUE;", 51},
                 {"    wait(time_to_dblclick); // wait for second tap", 51},
                 {"    tap = FALSE;", 50},
                 {"}", 47},
             });
}

// Unlike the finesse variant, the wait holds the typed time with no 140 subtracted, and that line
// has no padding. For example, 300 typed gives "   wait(300);".
void EmitPlainDrivenShot(const Model& model, script::Writer& out) {
    Put(out, {
                 {"combo DRIVEN_SHOT  {", 29},
                 {"   set_val(FinesseShot,100);", 29},
                 {"   set_val(PlayerRun,100);", 29},
                 {"   set_val(ShotBtn,100);", 29},
                 "   wait(" + Number(model, controls::button_layout::LowDrivenPower) + ");",
                 {"}", 28},
             });
}

void EmitBridgeDribbleCombo(script::Writer& out) {
    // With an empty SkillSet and bridge on, only the table row that has no ids qualifies, so
    // BRIDGE_DRIBBLE is the only combo written. combineLine is false, so it never ends with the
    // RUN_MENU line.
    detail::EmitSkillTable(detail::SkillSet{}, /*bridge=*/true, /*combineLine=*/false, out);
}

// Slot 0 stays false because the loop starts at id 1. Each id from 1 to 49 is tested once with
// Used.
std::array<bool, 50> SkillsInTail(const Model& model) {
    const Tables& tables = model.tables();
    std::array<bool, 50> used{};
    for (int id = 1; id < static_cast<int>(used.size()); ++id) {
        used[static_cast<std::size_t>(id)] = Used(model, id);
    }
    // A combine index outside 1..49 marks nothing. With the skill-3 switch on and CombineIdx3 at 0
    // or 50, the array is unchanged. With CombineIdx3 at 12, slot 12 is set even if UsedSkills
    // never holds 12, so ELASTICO is written for MENU_COMBINE to start. An index whose switch is
    // off is ignored.
    auto addCombined = [&](controls::Name led, std::int32_t index) {
        if (On(model, led) && index >= 1 && index < static_cast<std::int32_t>(used.size())) {
            used[static_cast<std::size_t>(index)] = true;
        }
    };
    addCombined(controls::one_way::CombineSkill3, tables.combineIdx3);
    addCombined(controls::one_way::CombineSkill4, tables.combineIdx4);
    return used;
}

void EmitModsAndSkillCombos(const Model& model, script::Writer& out) {
    const std::array<bool, 50> used = SkillsInTail(model);
    // copy appends the lines the model stores for a template control unchanged. It serves the mods
    // whose script text is kept in the window, not in this file.
    auto copy = [&](controls::Name templ) { out.lines(model.lines(templ)); };
    // combine is computed once and used twice: for MENU_COMBINE and for the RUN_MENU line at the
    // end of the table combos that accept it. This keeps the two in step.
    const bool combine =
        On(model, controls::one_way::CombineSkill4) || On(model, controls::one_way::CombineSkill3);

    // The calls run in script order, so moving a call moves its block in the generated script.
    // Blocks tested here by a switch are skipped entirely when that switch is off.
    if (On(model, controls::mods::UltimateFinishing)) EmitUltimateFinishingBlock(model, out);
    if (On(model, controls::mods::DynamicFinishing)) EmitDynamicFinishingBlock(model, out);
    // Inside-box aim, the pass-limit declarations, ONE_TAP and the timed-finish combo are called
    // on every run; any switch they depend on is tested inside them.
    EmitInsideBoxAim(out);
    EmitPassLimitsDeclarations(model, out);
    if (used[kDribbling]) detail::EmitDribblingSkill(out);
    EmitOneTap(out);
    if (On(model, controls::mods::FullPower)) copy(controls::mods::FullPowerCombo);
    if (On(model, controls::mods::ChipShot)) copy(controls::mods::ChipShotCombo);
    if (On(model, controls::mods::SprintFaster)) EmitSprintFaster(out);
    if (On(model, controls::celebrations::AddCelebrations))
        copy(controls::celebrations::SkillScriptTemplate);
    if (On(model, controls::defence::OpenUp)) EmitOpenUp(out);
    // Skill id 40 adds the StepOverBoost template, which is copied from the model and is not a
    // combo built here.
    if (used[kStepOverBoost]) copy(controls::defence::StepOverBoost);
    if (On(model, controls::free_kicks::FreeKickMod)) copy(controls::free_kicks::ModTemplate);
    if (On(model, controls::defence::Defence)) EmitDefence(model, out);
    if (On(model, controls::button_layout::LowDrivenShot)) EmitDrivenShotCombo(model, out);
    EmitTimedFinishCombo(model, out);
    if (On(model, controls::shot_restriction::TimedFinesse)) EmitTimedFinesseFinish(model, out);
    if (combine) EmitCombine(model, out);
    if (used[kFourTouchTurn]) EmitFourTouchTurnCombo(out);
    if (used[kSkilledBridge]) EmitSkilledBridgeCombo(out);
    if (used[kScoopTurnFake]) detail::EmitScoopTurnFake(out);
    // The table gets the same used array, so each row is written when any of its ids is marked.
    // The Bridge switch adds BRIDGE_DRIBBLE.
    detail::EmitSkillTable(used, On(model, controls::defence::Bridge), combine, out);
    // After the skill combos, the zone-function template, the analog functions and colorled are
    // written on every run, and the penalty template only with its mod. colorled uses the default
    // options.
    copy(controls::defence::ZoneFunction);
    if (On(model, controls::penalties::PenaltyMod)) copy(controls::penalties::ModTemplate);
    EmitAnalogFunctions(out);
    EmitColorFunction(out);
}

}  // namespace kw::blocks
