// The finishing, passing, timed-finish and mods-and-skill-combo blocks: the cases where a
// switch, an edit or the used-skill table changes what is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/choices.h"
#include "blocks/finishing.h"
#include "blocks/mods_combos.h"
#include "blocks/timed_finish.h"
#include "blocks/writer.h"
#include "data/elite_modes.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/script_checker.h"
#include "support/script_compare.h"
#include "support/tail_script.h"

namespace kw::test {
namespace {

using text::Blanks;
using text::Pad;
using text::Rule;

// Counts exact whole-line matches, trailing blanks included, so a padded declaration differs from
// an unpadded one.
std::ptrdiff_t Count(const Lines& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

// Everything that follows `line` up to the next closing brace in the first column.
Lines BodyAfter(const Lines& lines, const std::string& line) {
    Lines body;
    // A line that is not found gives a negative index, and the body is left empty.
    std::ptrdiff_t i = IndexOf(lines, line);
    if (i < 0) return body;
    // Only a brace in the very first column ends the body. A closing brace indented by even one
    // blank is a nested block and stays in the body; without any such brace the body runs to the
    // end of the lines.
    for (++i; i < static_cast<std::ptrdiff_t>(lines.size()) &&
              lines[static_cast<std::size_t>(i)].rfind('}', 0) != 0;
         ++i)
        body.push_back(lines[static_cast<std::size_t>(i)]);
    return body;
}

// Blanks and tabs are trimmed at both ends; a line of only blanks gives "".
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    const auto last = s.find_last_not_of(" \t");
    return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

Lines Trimmed(const Lines& lines) {
    Lines out;
    for (const std::string& s : lines) out.push_back(Trim(s));
    return out;
}

// The names of the combos in the order written.
Lines ComboNames(const Lines& lines) {
    Lines names;
    for (const std::string& s : lines) {
        const std::string t = Trim(s);
        // Only lines that start with "combo " count, so "combo_run(" and "combo_stop(" statements
        // are not taken for definitions.
        if (t.rfind("combo ", 0) != 0) continue;
        const std::string rest = t.substr(6);
        // The name ends at the first blank or brace: "combo DRIVEN_SHOT  {" gives "DRIVEN_SHOT". A
        // line with neither keeps the whole rest.
        names.push_back(rest.substr(0, rest.find_first_of(" {")));
    }
    return names;
}

void Use(Model& model, std::initializer_list<int> ids) {
    for (int id : ids) model.tables().markUsed(id);
}

// --- finishing ------------------------------------------------------------------------------

TEST(FinishingBlocks, UltimateFinishingModeSetsTheStartValue) {
    auto model = BlocksModel();
    Lines tail =
        Emit([&](script::Writer& out) { blocks::EmitUltimateFinishingBlock(*model, out); });
    // "int after_cross_timer;" is 22 characters, so the expected line ends with two blanks.
    EXPECT_EQ(tail[0], Pad("int after_cross_timer;", 24));
    EXPECT_EQ(tail[1], "int Ultimate_Finishing = 0;");

    model->setLedValue("led_UF_FullPower", true);  // puts out its partner led_UF_Default
    ASSERT_FALSE(model->ledValue("led_UF_Default"));
    tail = Emit([&](script::Writer& out) { blocks::EmitUltimateFinishingBlock(*model, out); });
    // The start value follows the mode switches: with the full-power mode on and its partner off,
    // the declaration reads 1.
    EXPECT_EQ(tail[1], "int Ultimate_Finishing = 1;");
}

TEST(FinishingBlocks, FullPowerCombosHoldForTheOtherLimit) {
    auto model = BlocksModel();
    // The two edits differ, so each expected wait shows which limit a line took.
    model->at("edtShotPowerIB").text = "170";
    model->at("edtFShotOB").text = "210";
    const Lines main =
        Emit([&](script::Writer& out) { blocks::EmitUltimateFinishingMain(*model, out); });
    // ASSERT stops the test here, so the indexes up to 33 below never read past the end.
    ASSERT_EQ(main.size(), 38u);
    EXPECT_EQ(main[0], Blanks(4));
    EXPECT_EQ(main[1], "    //" + Rule('=', 40));
    EXPECT_EQ(main[16], Pad("            combo_restart(Inside_Box_Finishing);", 49));
    // Tap mode cuts a normal shot at the inside-box limit and a finesse shot at the finesse one.
    EXPECT_EQ(main[19], "          if(get_val(ShotBtn) && get_ptime(ShotBtn) > 170){");
    EXPECT_EQ(main[33], "            if(get_val(ShotBtn) && get_ptime(ShotBtn) > 210 ){");

    const Lines tail =
        Emit([&](script::Writer& out) { blocks::EmitUltimateFinishingBlock(*model, out); });
    // The full-power combos take the reverse: the normal shot waits 210, the finesse shot 170.
    const Lines inside = BodyAfter(tail, " combo Inside_Box_Finishing {");
    ASSERT_GE(inside.size(), 3u);
    EXPECT_EQ(inside[2], "    wait(210);");
    const Lines outside = BodyAfter(tail, "combo OutSide_Box_Shoot {");
    ASSERT_GE(outside.size(), 5u);
    EXPECT_EQ(outside[3], Pad("    set_val(ShotBtn, 100);", 28));
    EXPECT_EQ(outside[4], "    wait(170);");
    EXPECT_EQ(IndexOf(outside, "    wait(80)"), 14);  // written without its semicolon
    // The tail ends with a brace padded to 8, an empty line and five blanks, all matched exactly.
    EXPECT_EQ(tail[tail.size() - 3], Pad("}", 8));
    EXPECT_EQ(tail[tail.size() - 2], "");
    EXPECT_EQ(tail.back(), Blanks(5));
}

TEST(FinishingBlocks, DynamicFinishingMain) {
    auto model = BlocksModel();
    const Lines main =
        Emit([&](script::Writer& out) { blocks::EmitDynamicFinishingMain(*model, out); });
    // The blank lines at 10 to 12 differ only in their count of blanks, and each count is checked.
    ASSERT_EQ(main.size(), 46u);
    EXPECT_EQ(main[7], "     if(event_release(SprintBtn)){");
    EXPECT_EQ(main[10], Blanks(4));
    EXPECT_EQ(main[11], Blanks(1));
    EXPECT_EQ(main[12], Blanks(4));
    const std::string power =
        "\t            UltimatePower = 182.7 + ( 0.0323*(after_sprint_timer) ) ; // since the ms the sprint is "
        "released >> 190 up to 215 ms shooting power generated.";
    // Pad adds blanks only when the line is shorter than 156, so the match includes whatever
    // trailing blanks the block writes.
    EXPECT_EQ(IndexOf(main, Pad(power, 156)), 27);
    EXPECT_EQ(main[44], Blanks(2));
    EXPECT_EQ(main[45], "");
}

TEST(FinishingBlocks, TheCrossTimerIsDeclaredOnceWhicheverFinishingIsOn) {
    const std::string declaration = Pad("int after_cross_timer;", 24);
    // The case with both switches off is not tried; each of the three pairs turns on at least one
    // finishing mode.
    for (const auto& [ultimate, dynamic] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        auto model = BlocksModel();
        model->at("led_UltimateFinishing").ledValue = ultimate;
        model->at("led_DynamicFinishing").ledValue = dynamic;
        const Lines tail = Tail(*model);
        // However many finishing blocks are on, the cross timer is declared exactly once.
        EXPECT_EQ(Count(tail, declaration), 1) << ultimate << dynamic;
        // The combo-block banner follows the dynamic switch alone, whatever the ultimate switch
        // is.
        EXPECT_EQ(IndexOf(tail, "// COMBO BLOCKS   " + Rule('/', 46)) >= 0, dynamic);
        // Describe of an empty problem list gives "", so this asks that the whole minimal script
        // check clean.
        EXPECT_EQ(Describe(CheckScript(MinimalScript(*model))), "");
    }
}

TEST(FinishingBlocks, AimFunctionSetsNothingNearTheCentre) {
    // The aim function takes no model, so its 18 lines are the same in every script.
    const Lines aim = Emit([](script::Writer& out) { blocks::EmitInsideBoxAim(out); });
    ASSERT_EQ(aim.size(), 18u);
    EXPECT_EQ(aim[0], Pad("function INSIDE_BOX_AIM() {", 28));
    EXPECT_EQ(aim[1],
              Pad("     if(get_val(PS4_LX) > 15 && get_val(PS4_LY) < -15 ) // TOP Right", 69));
    EXPECT_EQ(aim[2], Pad("     {", 8));
    EXPECT_EQ(aim[14], "     {");
    EXPECT_EQ(aim[15], "         LA (-100 ,  100);");
    EXPECT_EQ(aim[17], " }");
}

// --- pass limits ----------------------------------------------------------------------------

TEST(PassLimits, AllSwitchesOffWriteNothing) {
    auto model = BlocksModel();
    // With every pass switch off, neither the main part nor the declarations write a single line,
    // not even a banner.
    EXPECT_TRUE(
        Emit([&](script::Writer& out) { blocks::EmitPassLimitsMain(*model, out); }).empty());
    EXPECT_TRUE(Emit([&](script::Writer& out) {
                    blocks::EmitPassLimitsDeclarations(*model, out);
                }).empty());
}

TEST(PassLimits, OnlyTheThroughPass) {
    auto model = BlocksModel();
    // setLedValue applies the switch rules, as with the partner switch above, unlike setting
    // ledValue directly.
    model->setLedValue("ledTroughPass", true);
    const Lines main = Emit([&](script::Writer& out) { blocks::EmitPassLimitsMain(*model, out); });
    ASSERT_EQ(main.size(), 25u);
    // The banner rule is 47 equals signs, and the line under the title repeats it.
    EXPECT_EQ(main[0], "    //" + Rule('=', 47));
    EXPECT_EQ(main[1], "    //    TROUGH PASSES  MIN / MAX");
    EXPECT_EQ(main[2], main[0]);
    // Indentation mixing tabs and blanks is matched as written.
    EXPECT_EQ(main[4], "\t    \ttrough_pass_timer += get_rtime();");
    EXPECT_EQ(main[15], "\t\t    \t\t");
    EXPECT_EQ(main.back(), "");

    const Lines tail =
        Emit([&](script::Writer& out) { blocks::EmitPassLimitsDeclarations(*model, out); });
    // The declarations run 23 lines and end with an empty one. They hold the timer, the two
    // limits, the double-tap flag and the two combos.
    ASSERT_EQ(tail.size(), 23u);
    EXPECT_EQ(tail[0], "//" + Rule('=', 33));
    EXPECT_EQ(tail[1], Pad("int trough_pass_timer;", 23));
    EXPECT_EQ(tail[2], "int Trough_Pass_MIN = 80;");
    EXPECT_EQ(tail[3], "int Trough_Pass_MAX = 300;");
    EXPECT_EQ(tail[5], "int DoubleTapTroughPass = FALSE;");
    EXPECT_EQ(ComboNames(tail), (Lines{"Trough_Pass_MIN_cmb", "DOUBLE_TAP_TROUGH_cmb"}));
    EXPECT_EQ(tail.back(), "");
}

TEST(PassLimits, DoubleTapTroughSetsTheStartValueOnly) {
    auto model = BlocksModel();
    model->setLedValue("ledTroughPass", true);
    // The main part is taken before the double-tap switch goes on so that the two can be compared.
    const Lines mainBefore =
        Emit([&](script::Writer& out) { blocks::EmitPassLimitsMain(*model, out); });
    model->setLedValue("led_DoubleTapTrough", true);
    const Lines tail =
        Emit([&](script::Writer& out) { blocks::EmitPassLimitsDeclarations(*model, out); });
    EXPECT_EQ(tail[5], "int DoubleTapTroughPass = TRUE;");
    // The double-tap switch changes only the flag's start value; the main part is line for line
    // the same.
    EXPECT_EQ(Emit([&](script::Writer& out) { blocks::EmitPassLimitsMain(*model, out); }),
              mainBefore);
}

TEST(PassLimits, GroundAndLobSections) {
    auto model = BlocksModel();
    model->setLedValue("ledGroundPass", true);
    model->setLedValue("ledLobPass", true);
    const Lines main = Emit([&](script::Writer& out) { blocks::EmitPassLimitsMain(*model, out); });
    // Banner titles are matched letter for letter as the block writes them.
    EXPECT_EQ(main[1], "    //    GRROUND PASSES  MIN / MAX");
    EXPECT_EQ(main[13], "\t" + Blanks(12));
    EXPECT_EQ(main[18], "    }");
    EXPECT_EQ(main[19], "\t//" + Rule('=', 47));  // the lob banner opens with a tab
    EXPECT_EQ(main[20], "    //    LOB PASSES/CROSES  MIN / MAX");

    const Lines tail =
        Emit([&](script::Writer& out) { blocks::EmitPassLimitsDeclarations(*model, out); });
    EXPECT_EQ(tail[0], Pad("int ground_pass_timer;", 23));
    EXPECT_EQ(tail[1], "int Ground_Pass_MIN = 80;");
    EXPECT_EQ(tail[2], "int Ground_Pass_MAX = 250;");
    EXPECT_EQ(tail[9], "//" + Rule('=', 33));
    // The lob timer is padded to 20 where the ground timer is padded to 23; each declaration keeps
    // its own width.
    EXPECT_EQ(tail[10], Pad("int Lob_pass_timer;", 20));
    EXPECT_EQ(tail[12], "int Lob_Pass_MAX = 350;");
    // Unlike the through-pass declarations, the lob section ends with its rule line, not an empty
    // one.
    EXPECT_EQ(tail.back(), "//" + Rule('=', 33));
}

// A lob cut at its maximum starts the through-pass double tap only where the through-pass
// limits declare its flag and combo.
TEST(PassLimits, LobDoubleTapLineOnlyBesideTheThroughLimits) {
    const std::string cut = "\t    \tset_val(CrossBtn,0);";
    const std::string doubleTap =
        "\t    \tif(DoubleTapTroughPass)combo_run(DOUBLE_TAP_TROUGH_cmb);";
    for (bool through : {false, true}) {
        auto model = BlocksModel();
        model->setLedValue("ledLobPass", true);
        // Set directly, so the through switch goes off or on without the switch rules touching the
        // lob switch.
        model->at("ledTroughPass").ledValue = through;
        const Lines main =
            Emit([&](script::Writer& out) { blocks::EmitPassLimitsMain(*model, out); });
        const auto at = IndexOf(main, cut);
        ASSERT_GE(at, 0);
        // The cut is followed by the double-tap start only when the through limits are written;
        // otherwise the lob block closes right away.
        EXPECT_EQ(main[static_cast<std::size_t>(at + 1)], through ? doubleTap : "\t    }")
            << through;
        // Both cases must still give a complete script, so the double-tap line never names a combo
        // or flag that goes undeclared.
        EXPECT_EQ(Describe(CheckScript(MinimalScript(*model))), "") << through;
    }
}

// --- timed finishing ------------------------------------------------------------------------

TEST(TimedFinish, BothSwitchesOnWriteOnlyTimedFinish) {
    auto model = BlocksModel();
    model->at("led_TimedFinish").ledValue = true;
    model->at("led_TFInstant").ledValue = true;
    // With both switches on, only the plain TimedFinish combo is written; the instant variant and
    // its declarations do not appear.
    const Lines block =
        Emit([&](script::Writer& out) { blocks::EmitTimedFinishCombo(*model, out); });
    // Each line has its own padding width, so trailing blanks are part of the expected text: the
    // waits end with two blanks.
    const Lines expected{
        Pad("//" + Rule('-', 37), 40),         Pad("combo TimedFinish {", 40),
        Pad("    set_val(ShotBtn, 0);", 37),   "    wait(160 );" + Blanks(2),
        Pad("    set_val(ShotBtn, 100);", 39), "    wait(220);" + Blanks(2),
        Pad("    set_val(ShotBtn, 0);", 36),   Pad("}", 40),
    };
    EXPECT_EQ(block, expected);
}

TEST(TimedFinish, InstantVariantWithPing) {
    auto model = BlocksModel();
    model->at("led_TFInstant").ledValue = true;
    model->at("led_PingTF").ledValue = true;
    // The instant variant with ping writes the ping declaration first, then a combo that holds,
    // releases, waits 160 plus the ping and presses again.
    const Lines block =
        Emit([&](script::Writer& out) { blocks::EmitTimedFinishCombo(*model, out); });
    const std::string hold = "    wait(220);" + Blanks(2);
    const Lines expected{
        "int tf_ping  = 70;",  // the declaration ends with its semicolon
        Pad("//" + Rule('-', 37), 40),
        Pad("combo TimedFinishFullPOwer {", 49),
        Pad("    set_val(ShotBtn, 100);", 39),
        hold,
        Pad("    set_val(ShotBtn, 0);", 37),
        "    wait(160 + tf_ping );" + Blanks(2),
        Pad("    set_val(ShotBtn, 100);", 39),
        hold,
        Pad("    set_val(ShotBtn, 0);", 36),
        Pad("}", 40),
    };
    EXPECT_EQ(block, expected);
}

TEST(TimedFinish, NothingWhenBothSwitchesAreOffEvenWithPing) {
    auto model = BlocksModel();
    model->at("led_PingTF").ledValue = true;
    EXPECT_TRUE(
        Emit([&](script::Writer& out) { blocks::EmitTimedFinishCombo(*model, out); }).empty());
}

TEST(TimedFinesse, PingsComeFromTwoEdits) {
    auto model = BlocksModel();
    model->at("TF_Ping").text = "70";
    model->at("PingEdt").text = "90";
    model->at("led_TFF").ledValue = true;
    // TF_Ping feeds tff_ping and PingEdt feeds ping, so the two edits are given different values
    // to tell them apart.
    Lines block = Emit([&](script::Writer& out) { blocks::EmitTimedFinesseFinish(*model, out); });
    EXPECT_EQ(block[0], "int tff_ping  = 70; ");
    EXPECT_EQ(block[1], "combo InstantTimedFinish {");
    // The wait is written without a semicolon, and the line is matched that way.
    EXPECT_EQ(block[7], "    wait(160 + tff_ping)");
    EXPECT_EQ(block[9], "    wait(220);  ");
    EXPECT_GE(IndexOf(block, "int ping = 90;"), 0);
    EXPECT_GE(IndexOf(block, "int time_finish_ShotBtn = 220;// how long to hold shot"), 0);
    EXPECT_GE(IndexOf(block, "int timefinish_pause    = 160;// pause before second shot"), 0);
    EXPECT_GE(
        IndexOf(
            block,
            "    wait(timefinish_pause + ping); // Ping is variable set to 0 for offline matches , still "
            "need more testing in online to entre a suitable value to it ."),
        0);
    // The block ends with a blank-only line of 11 and a brace padded to 2.
    EXPECT_EQ(block.back(), Pad("}", 2));
    EXPECT_EQ(block[block.size() - 2], Blanks(11));
    EXPECT_EQ(block[block.size() - 3], Pad("    wait(time_finish_ShotBtn)", 41));

    // With the finesse-timed switch off, the tff_ping declaration goes, so every line moves up by
    // one and the first line is the combo itself.
    model->at("led_TFF").ledValue = false;
    block = Emit([&](script::Writer& out) { blocks::EmitTimedFinesseFinish(*model, out); });
    EXPECT_EQ(block[0], "combo InstantTimedFinish {");
    // Without the switch, the first wait has no ping added.
    EXPECT_EQ(block[6], "    wait(160)");
    EXPECT_GE(IndexOf(block, "int ping = 90;"), 0);  // declared all the same
    // The pause wait keeps a blank where the ping was added.
    EXPECT_GE(IndexOf(block, "    wait(timefinish_pause );"), 0);
    EXPECT_EQ(IndexOf(block, "int tff_ping  = 70; "), -1);
}

TEST(TimedFinesse, CornerFunctions) {
    auto model = BlocksModel();
    const Lines block =
        Emit([&](script::Writer& out) { blocks::EmitTimedFinesseFinish(*model, out); });
    // The CORNER body runs to the first brace in the first column, so the indented braces of its
    // inner blocks are counted among the 33 lines.
    const Lines corner = BodyAfter(block, Pad("function CORNER() {", 20));
    ASSERT_EQ(corner.size(), 33u);
    EXPECT_EQ(corner[5], Pad("     }", 9));
    EXPECT_EQ(corner[6], "    // Moving to the UP - RIGHT -->");
    EXPECT_EQ(corner[8], Pad("    {", 7));
    EXPECT_EQ(corner[12], Blanks(10));
    EXPECT_EQ(corner[13], Pad("    // Moving to the DOWN - RIGHT -->", 43));
    EXPECT_EQ(corner[24], "        LA (inv(FINESSE_OR_NORMAL), -90);");
    EXPECT_EQ(corner.back(), Blanks(10));
    // CORNER_FIX_MOVE's body starts with a blank-only line of eight.
    const Lines fix = BodyAfter(block, "function CORNER_FIX_MOVE() {");
    ASSERT_EQ(fix.size(), 21u);
    EXPECT_EQ(fix[0], Blanks(8));
    EXPECT_EQ(fix[3], "    {   right_on = FALSE;");
    EXPECT_EQ(fix[11], Blanks(4));
    EXPECT_EQ(fix[13], Pad("    {   right_on = TRUE;", 25));
    EXPECT_EQ(fix[14], Pad("        LA (-100,-16);", 23));
}

// --- the tail -------------------------------------------------------------------------------

TEST(ModsAndSkillCombos, NothingOnAndNoSkill) {
    auto model = BlocksModel();
    const Lines tail = Tail(*model);
    const Lines aim = Emit([](script::Writer& out) { blocks::EmitInsideBoxAim(out); });
    const Lines& zone = model->lines("ZoneFunction");
    // This guard makes every offset used below, up to the analog banner, fall inside the tail.
    ASSERT_GT(tail.size(), aim.size() + 6 + zone.size());
    // With nothing on and no skill used, the tail opens with the aim function unchanged.
    EXPECT_TRUE(std::equal(aim.begin(), aim.end(), tail.begin()));
    const Lines oneTap{
        "int tap;",
        Pad("combo ONE_TAP {", 51),
        Pad("    tap = TRUE;", 51),
        Pad("    wait(time_to_dblclick); // wait for second tap", 51),
        Pad("    tap = FALSE;", 50),
        Pad("}", 47),
    };
    // The one-tap declaration and its five-line combo come right after the aim function; they are
    // the 6 lines counted in the offsets.
    EXPECT_TRUE(std::equal(oneTap.begin(), oneTap.end(),
                           tail.begin() + static_cast<std::ptrdiff_t>(aim.size())));
    // The zone function is copied as the model's list holds it, right after the one-tap combo.
    EXPECT_TRUE(std::equal(zone.begin(), zone.end(),
                           tail.begin() + static_cast<std::ptrdiff_t>(aim.size() + 6)));
    const std::size_t analog = aim.size() + 6 + zone.size();
    EXPECT_EQ(tail[analog], "//" + Rule('-', 62));
    EXPECT_EQ(tail[analog + 1], Pad("//      Analog Functions", 64));
    // ONE_TAP is the only combo written when nothing is on.
    EXPECT_EQ(ComboNames(tail), Lines{"ONE_TAP"});
    EXPECT_EQ(tail[tail.size() - 6], Pad("function colorled(a,b,c,d) {", 29));
    EXPECT_EQ(tail.back(), Pad("}// func end", 41));
}

TEST(ModsAndSkillCombos, UsedIdsAgainstCombosWritten) {
    // Each case lists the ids marked, the bridge switch, and the combos expected after ONE_TAP.
    struct Case {
        std::vector<int> ids;
        bool bridge;
        Lines combos;  // after ONE_TAP
    };
    // Several ids share one combo ({1, 16} and {6} both give FAKE_SHOT), and the names follow the
    // tail's own order, not the order the ids were marked in.
    const Case cases[] = {
        {{1, 16}, false, {"FAKE_SHOT"}},
        {{6}, false, {"FAKE_SHOT"}},
        {{3, 2}, false, {"HEELtoHEEL"}},
        {{44, 43}, false, {"CANCELED_TURN_AND_SPIN"}},
        {{20, 21, 32, 22, 23, 24, 31}, false, {"TURN_AND_SPIN", "TORNADO_SPIN"}},
        {{42, 41}, true, {"CANCEL_SHOOT", "BRIDGE_DRIBBLE", "NUTMEG_SKILL"}},
        {{}, true, {"BRIDGE_DRIBBLE"}},
        {{45, 49}, false, {"SCOOP_TURN_FAKE", "BALL_ROLL_SCOOP_TURN"}},
        {{49, 48, 47}, false, {"FOUR_TOUCH_TURN_cmb", "SKILLED_BRIDGE_cmb", "SCOOP_TURN_FAKE"}},
        {{40}, false, {"BOOSTED_STEPOVER"}},
    };
    for (const Case& c : cases) {
        auto model = BlocksModel();
        // markUsed is called in the listed order, and the order must not change what is written.
        for (int id : c.ids) model->tables().markUsed(id);
        model->at("ledBridge").ledValue = c.bridge;
        Lines expected{"ONE_TAP"};
        expected.insert(expected.end(), c.combos.begin(), c.combos.end());
        // The ids are printed with a failure so that the failing case can be found.
        EXPECT_EQ(ComboNames(Tail(*model)), expected) << ::testing::PrintToString(c.ids);
    }
}

TEST(ModsAndSkillCombos, EverySkillInItsPlace) {
    auto model = BlocksModel();
    // Every id from 1 to 49 is marked, so the expected list is the tail's full order of skill
    // combos.
    for (int id = 1; id <= 49; ++id) model->tables().markUsed(id);
    // DRIBBLING_SKILL_cmb is written before ONE_TAP; every other skill combo comes after it.
    const Lines expected{
        "DRIBBLING_SKILL_cmb",
        "ONE_TAP",
        "BOOSTED_STEPOVER",
        "FOUR_TOUCH_TURN_cmb",
        "SKILLED_BRIDGE_cmb",
        "SCOOP_TURN_FAKE",
        "FAKE_SHOT",
        "HEELtoHEEL",
        "RAINBOW",
        "DRAG_BACK",
        "STEP_OVER_FEINT",
        "DRAG_TO_DRAG",
        "HOCUS_POCUS",
        "TRIPLE_ELASTICO",
        "ELASTICO",
        "REVERSE_ELASTICO",
        "HESKEL_TURN",
        "LA_CROQUETA",
        "ROULETTE",
        "BALL_ROLL",
        "TURN_AND_SPIN",
        "TORNADO_SPIN",
        "BALL_ROLL_CHOP",
        "FEINT_EXIT",
        "LATERAL_HEELtoHEEL",
        "WAKA_WAKA",
        "BODY_FEINT",
        "FEINT_FORWARD",
        "TURN_BACK",
        "ADVANCED_CROQUETA",
        "CANCELED_THREE_TOUCH_ROULETTE",
        "REVERSE_STEP_OVER",
        "FAKE_DRAG_BACK",
        "RAINBOW_TO_SCORPION",
        "CANCEL_SHOOT",
        "NUTMEG_SKILL",
        "CANCELED_TURN_AND_SPIN",
        "BALL_ROLL_SCOOP_TURN",
    };
    const Lines tail = Tail(*model);
    EXPECT_EQ(ComboNames(tail), expected);
    // Skill 46's variable stands right before its combo.
    const auto dribbling = IndexOf(tail, "combo DRIBBLING_SKILL_cmb {");
    // Greater than 0, so dribbling - 1 is a valid index below.
    ASSERT_GT(dribbling, 0);
    EXPECT_EQ(tail[static_cast<std::size_t>(dribbling - 1)], "int start;");
}

// Every run statement of a skill, in each run list and in the combine menu, starts a combo that
// the tail writes when that skill alone is used.
TEST(ModsAndSkillCombos, RunStatementsStartCombosTheTailWrites) {
    // Each id is tried on a fresh model with only that skill used, so a run statement cannot lean
    // on a combo that another skill brought in.
    for (int id = 1; id <= 49; ++id) {
        auto model = BlocksModel();
        Use(*model, {id});
        const Lines names = ComboNames(Tail(*model));
        for (const char* list : {"ListBox_SkillsRun", "LBZOTA20", "LBoxZ18combos", "lbRStickSkills",
                                 "LBOneWay", "LBoxCombine"}) {
            // The combine list is read only for ids up to 45.
            if (std::string_view(list) == "LBoxCombine" && id > 45) continue;
            const std::string& statement = model->item(list, id);
            std::size_t runs = 0;
            // Each occurrence is found by searching again from one past the last hit, so a
            // statement that runs two combos is checked twice.
            for (auto at = statement.find("combo_run("); at != std::string::npos;
                 at = statement.find("combo_run(", at + 1)) {
                const auto open = at + std::string("combo_run(").size();
                // The name is everything up to the next closing parenthesis, trimmed: "combo_run(
                // DRAG_BACK )" gives "DRAG_BACK".
                const std::string combo =
                    Trim(statement.substr(open, statement.find(')', open) - open));
                EXPECT_GE(IndexOf(names, combo), 0) << list << " " << id << ": " << combo;
                ++runs;
            }
            // A statement without any combo_run would pass the loop trivially, so each must hold
            // at least one.
            EXPECT_GE(runs, 1u) << list << " " << id;
        }
    }
}

TEST(ModsAndSkillCombos, OnlyASlotHoldingItsOwnIdCounts) {
    auto model = BlocksModel();
    // Slot 4 holds 5 and slot 17 holds 0; neither marks its own id, and slot 4 does not mark id 5
    // either.
    model->tables().usedSkills[4] = 5;
    model->tables().usedSkills[17] = 0;
    model->tables().usedSkills[19] = 19;
    // Only slot 19, which holds 19, gives a combo.
    EXPECT_EQ(ComboNames(Tail(*model)), (Lines{"ONE_TAP", "BALL_ROLL"}));
}

TEST(ModsAndSkillCombos, BallRollScoopTurnIsTheScoopTurnFakeUpToItsSecondWait60) {
    auto model = BlocksModel();
    // Both skills are used, so both combos are written and can be compared.
    Use(*model, {45, 49});
    const Lines tail = Tail(*model);
    const Lines fake{
        "RA_L_R () ;",
        "wait(280);",
        "LA_L_R()",
        "set_val(ShotBtn,100);",
        "set_val(PaceCtrol,100);",
        "wait(40);",
        "LA_L_R()",
        "set_val(PaceCtrol,100);",
        "set_val(ShotBtn,100);",
        "set_val(PassBtn,100);",
        "wait(60);",
        "LA_L_R()",
        "set_val(PaceCtrol,100);",
        "set_val(ShotBtn,0);",
        "set_val(PassBtn,100);",
        "wait(60);",
        "wait(250);",
        "LA_L_R()",
        "wait(300);",
    };
    EXPECT_EQ(Trimmed(BodyAfter(tail, "combo SCOOP_TURN_FAKE {")), fake);
    // The ball-roll variant is the fake's first 16 lines, without the last wait(250), LA_L_R() and
    // wait(300). Trimmed, so indentation does not count.
    EXPECT_EQ(Trimmed(BodyAfter(tail, "combo BALL_ROLL_SCOOP_TURN {")),
              Lines(fake.begin(), fake.end() - 3));
}

TEST(ModsAndSkillCombos, BannersBeforeTheirCombos) {
    auto model = BlocksModel();
    // Skills 1, 9, 20 and 28 are used so that four banners of different shapes can be checked.
    Use(*model, {1, 9, 20, 28});
    const Lines tail = Tail(*model);
    // Gives the n lines directly above a combo's opening line.
    auto before = [&](const std::string& combo, std::size_t n) {
        const auto at = IndexOf(tail, "combo " + combo + " {");
        // An EXPECT, not an ASSERT, inside the lambda; the empty return keeps the range from
        // starting before the tail's first line and makes the comparison below fail instead.
        EXPECT_GE(at, static_cast<std::ptrdiff_t>(n)) << combo;
        if (at < static_cast<std::ptrdiff_t>(n)) return Lines{};
        return Lines(tail.begin() + at - static_cast<std::ptrdiff_t>(n), tail.begin() + at);
    };
    EXPECT_EQ(before("FAKE_SHOT", 4),
              (Lines{Blanks(64), Rule('/', 67),
                     "// 1. Fake Shot           ////////////////////////////////////////",
                     Rule('/', 67)}));
    // The drag banner is two lines: a 31-slash rule padded to 32 and the title padded to 22.
    EXPECT_EQ(before("DRAG_TO_DRAG", 2),
              (Lines{Pad(Rule('/', 31), 32), Pad("// Drag to Drag", 22)}));
    EXPECT_EQ(
        before("TURN_AND_SPIN", 2),
        (Lines{
            Pad(Rule('/', 54), 57),
            "// 20. Kolvik / Dunrow Spin  / 21. Marunde Flick + R1 / 32 Ball Roll Fake Turn L2 + Kolvik Spin "}));
    EXPECT_EQ(before("LATERAL_HEELtoHEEL", 4),
              (Lines{Pad(Rule('/', 62), 63),
                     Pad("//28. LATERAL HEEL to HEEL ///////////////////////////////////", 63),
                     Pad(Rule('/', 62), 63), Pad("// + L1   PlayerRun", 37)}));
}

TEST(ModsAndSkillCombos, StepOverBoostStandsAmongTheMods) {
    auto model = BlocksModel();
    Use(*model, {40, 1});
    model->at("ledOpenUpMOD").ledValue = true;
    model->at("led_AddFK").ledValue = true;
    const Lines tail = Tail(*model);
    // The open-up combo is found by its padded line, which ends with blanks up to 25.
    const auto openUp = IndexOf(tail, Pad("combo OPEN_UP_cmb {", 25));
    const auto boost = IndexOf(tail, model->lines("lboxStepOverBoost").front());
    const auto freeKick = IndexOf(tail, model->lines("lboxFreeKick").front());
    const auto fakeShot = IndexOf(tail, "combo FAKE_SHOT {");
    // Each position must be found and ascending. A missing line gives -1, which fails the LT
    // against the line found before it.
    EXPECT_GE(openUp, 0);
    EXPECT_LT(openUp, boost);
    EXPECT_LT(boost, freeKick);
    EXPECT_LT(freeKick, fakeShot);
}

TEST(ModsAndSkillCombos, BridgeDribbleJustBeforeTheZoneFunction) {
    auto model = BlocksModel();
    model->at("ledBridge").ledValue = true;
    const Lines tail = Tail(*model);
    const auto zone = IndexOf(tail, model->lines("ZoneFunction").front());
    ASSERT_GT(zone, 0);
    const Lines body = BodyAfter(tail, "combo BRIDGE_DRIBBLE {");
    EXPECT_EQ(Trimmed(body),
              (Lines{"set_val(FinesseShot,100);", "wait(40);", "set_val(FinesseShot,   0);",
                     "wait(40);", "set_val(FinesseShot,100);", "wait(40);"}));
    // The header line plus the body lines reaches the line before the closing brace; + 3 puts the
    // zone function two lines past that brace's line, with one line between them.
    EXPECT_EQ(
        IndexOf(tail, "combo BRIDGE_DRIBBLE {") + static_cast<std::ptrdiff_t>(body.size()) + 3,
        zone);
}

// The combine line ends every table combo but the scoop turn exactly while a combine switch is on.
TEST(ModsAndSkillCombos, CombineLineExactlyWhileACombineSwitchIsOn) {
    // The run-menu line is padded to 23 and matched with its blanks.
    const std::string runMenu = Pad("     RUN_MENU = TRUE;", 23);
    for (const auto& [three, four] : {std::pair{false, false}, std::pair{true, false},
                                      std::pair{false, true}, std::pair{true, true}}) {
        auto model = BlocksModel();
        // Skill 2 (HEELtoHEEL), skill 45 and the bridge give table combos; the run-menu line must
        // end only the first two, as the scoop turn never takes it.
        Use(*model, {2, 45, 46, 47});
        model->at("ledBridge").ledValue = true;
        model->at("ledCombine3").ledValue = three;
        model->at("ledCombine4").ledValue = four;
        const Lines tail = Tail(*model);
        const bool combine = three || four;
        // Two lines, one in HEELtoHEEL and one in BRIDGE_DRIBBLE, whenever either combine switch
        // is on, and none when both are off.
        EXPECT_EQ(Count(tail, runMenu), combine ? 2 : 0) << three << four;
        const Lines heel = BodyAfter(tail, "combo HEELtoHEEL {");
        ASSERT_FALSE(heel.empty());
        EXPECT_EQ(heel.back() == runMenu, combine);
        EXPECT_EQ(BodyAfter(tail, "combo BRIDGE_DRIBBLE {").back() == runMenu, combine);
        // The combine combo's opening line ends with one blank, and it is written exactly while a
        // combine switch is on.
        EXPECT_EQ(IndexOf(tail, "combo MENU_COMBINE {" + Blanks(1)) >= 0, combine);
    }
}

TEST(ModsAndSkillCombos, CombineBlock) {
    auto model = BlocksModel();
    model->at("ledCombine3").ledValue = true;
    // Item 0 of the combine list, whatever text it holds, is what an unset index reads.
    const std::string& rule = model->item("LBoxCombine", 0);
    const Lines expected{
        Pad(Rule('/', 68), 69),
        Pad("int RUN_MENU;", 66),
        "int combine;",
        Rule('/', 68),
        Pad("combo MENU_COMBINE {", 21),
        Pad("\tRUN_MENU = FALSE;", 21),
        Blanks(21),
        Pad("\twait(500);", 21),
        " " + rule,  // CombineIdx3 never stored: item 0, the rule line
        Pad("\tcombine  = -1;", 34),
        Pad("}", 34),
    };
    Lines tail = Tail(*model);
    // The block is found by its first line, a 68-slash rule padded to 69, then compared line for
    // line from there.
    auto start = IndexOf(tail, expected[0]);
    ASSERT_GE(start, 0);
    EXPECT_EQ(Lines(tail.begin() + start,
                    tail.begin() + start + static_cast<std::ptrdiff_t>(expected.size())),
              expected);

    // Both switches: the line of CombineIdx3 comes first.
    model->at("ledCombine4").ledValue = true;
    // Different indexes, so the order of the two run lines shows which switch's index each came
    // from.
    model->tables().combineIdx3 = 5;
    model->tables().combineIdx4 = 2;
    tail = Tail(*model);
    // The wait line comes just before the run lines, so the lines after it are those of index 3
    // and then index 4.
    start = IndexOf(tail, Pad("\twait(500);", 21));
    ASSERT_GE(start, 0);
    EXPECT_EQ(tail[static_cast<std::size_t>(start + 1)], " " + model->item("LBoxCombine", 5));
    EXPECT_EQ(tail[static_cast<std::size_t>(start + 2)], " " + model->item("LBoxCombine", 2));
}

// The combo that MENU_COMBINE names is written even where the script's own skills do not use it,
// so a script of any generator with a combine switch on stays complete.
TEST(ModsAndSkillCombos, TheCombinedSkillsComboIsAlwaysWritten) {
    auto model = BlocksModel();
    model->at("ledCombine3").ledValue = true;
    model->at("ledCombine4").ledValue = true;
    // No skill is marked, yet the combos named by indexes 5 and 42 are written after MENU_COMBINE.
    model->tables().combineIdx3 = 5;
    model->tables().combineIdx4 = 42;
    EXPECT_EQ(ComboNames(Tail(*model)),
              (Lines{"ONE_TAP", "MENU_COMBINE", "DRAG_BACK", "NUTMEG_SKILL"}));
    EXPECT_EQ(Describe(CheckScript(MinimalScript(*model))), "");

    model->at("ledCombine4").ledValue = false;  // an index whose switch is off names nothing
    EXPECT_EQ(ComboNames(Tail(*model)), (Lines{"ONE_TAP", "MENU_COMBINE", "DRAG_BACK"}));
}

TEST(ModsAndSkillCombos, DefenceBlock) {
    // Both values of the teammate-contain switch are tried; it changes only the flag's start
    // value.
    for (bool contain : {false, true}) {
        auto model = BlocksModel();
        model->at("ledDefense").ledValue = true;
        model->at("ledTeammateCont").ledValue = contain;
        const Lines tail = Tail(*model);
        const auto start = IndexOf(tail, "//--- Defense V 3.0");
        ASSERT_GE(start, 0);
        // Only the start of the credit line is checked; it must be a comment.
        const std::string credit = tail[static_cast<std::size_t>(start + 1)];
        EXPECT_EQ(credit.rfind("//", 0), 0u);
        EXPECT_EQ(tail[static_cast<std::size_t>(start + 2)], "//" + Rule('=', 39));
        EXPECT_EQ(tail[static_cast<std::size_t>(start + 3)], Pad("combo JoCKEY {", 15));
        // The contain flag sits 14 lines past the defence banner, right before the always-true
        // defence flag.
        EXPECT_EQ(tail[static_cast<std::size_t>(start + 14)],
                  contain ? "int Teammate_Contain_on = TRUE;" : "int Teammate_Contain_on = FALSE;");
        EXPECT_EQ(tail[static_cast<std::size_t>(start + 15)], "int defence_on = TRUE;");
        const Lines function = BodyAfter(tail, "function f_defence (){");
        // The function body runs to its first brace in the first column: 33 lines.
        ASSERT_EQ(function.size(), 33u);
        EXPECT_EQ(function[3],
                  "\tif( get_val(SprintBtn) && (get_val(PassBtn) || get_val(PaceCtrol) ) ){\t");
        EXPECT_EQ(
            function[18],
            Pad("\tif(event_release(PassBtn) || event_release(PaceCtrol)){vm_tctrl(-0); combo_stop(JoCKEY) }",
                91));
    }
}

TEST(ModsAndSkillCombos, DrivenShotVariants) {
    auto model = BlocksModel();
    model->at("led_DrivenShot").ledValue = true;
    model->at("cyAdvLed9").ledValue = false;
    model->at("cyAdvLed10").ledValue = false;
    // The driven-shot switch alone writes no combo; one of the two variant switches must be on as
    // well.
    EXPECT_EQ(IndexOf(ComboNames(Tail(*model)), "DRIVEN_SHOT"), -1);

    model->at("cyAdvLed10").ledValue = true;
    Lines tail = Tail(*model);
    // The two variants' opening lines differ only in trailing blanks (29 here, 25 below), so
    // finding the exact padded line also shows which variant was written.
    auto start = IndexOf(tail, Pad("combo DRIVEN_SHOT  {", 29));
    ASSERT_GE(start, 0);
    EXPECT_EQ(tail[static_cast<std::size_t>(start + 4)], "   wait(390);");
    EXPECT_EQ(tail[static_cast<std::size_t>(start + 5)], Pad("}", 28));

    // With both variant switches on, the finesse variant's header is found and its wait takes 140
    // off 390.
    model->at("cyAdvLed9").ledValue = true;  // the finesse variant wins
    tail = Tail(*model);
    start = IndexOf(tail, Pad("combo DRIVEN_SHOT  {", 25));
    ASSERT_GE(start, 0);
    EXPECT_EQ(tail[static_cast<std::size_t>(start + 10)], "   wait(390- 140);" + Blanks(12));
    EXPECT_EQ(tail[static_cast<std::size_t>(start + 17)], Pad("   }", 25));
    // Whichever variant is written, the script must check clean.
    EXPECT_EQ(Describe(CheckScript(MinimalScript(*model))), "");
}

TEST(ModsAndSkillCombos, TemplatesAreCopiedAsTheWindowHoldsThem) {
    auto model = BlocksModel();
    model->at("ledFullPower").ledValue = true;
    // Item 5 of the window's list is replaced, and the tail must show the replaced line, not a
    // fixed copy.
    model->at("memoFullPower").items[5] = "    wait(220);";  // as a strength edit rewrites it
    const Lines tail = Tail(*model);
    const auto start = IndexOf(tail, "combo FULL_POWER_cmb {");
    ASSERT_GE(start, 0);
    EXPECT_EQ(tail[static_cast<std::size_t>(start + 5)], "    wait(220);");
}

TEST(ModsAndSkillCombos, ModCombosInTheirOrder) {
    auto model = BlocksModel();
    for (const char* led :
         {"ledFullPower", "ledChipShoot", "ledSprintFaster", "led_AddCelebrations", "ledOpenUpMOD",
          "ledDefense", "led_DrivenShot", "led_TimedFinish", "led_TimedFinesse", "ledCombine3"}) {
        model->at(led).ledValue = true;
    }
    const Lines names = ComboNames(Tail(*model));
    const Lines order{"ONE_TAP",
                      "FULL_POWER_cmb",
                      "CHIP_SHOT",
                      "SPRINT_cmb",
                      "OPEN_UP_cmb",
                      "JoCKEY",
                      "DRIVEN_SHOT",
                      "TimedFinish",
                      "InstantTimedFinish",
                      "Timed_Finesse_Finish",
                      "MENU_COMBINE"};
    // Starting from -1, so a name that is missing (-1) fails the first comparison it takes part
    // in.
    std::ptrdiff_t last = -1;
    for (const std::string& name : order) {
        const auto at = IndexOf(names, name);
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_EQ(Describe(CheckScript(MinimalScript(*model))), "");
}

// The functions every tail ends with, line by line: the analog functions and colorled.
TEST(ModsAndSkillCombos, AnalogAndColourFunctions) {
    // No switch is needed: these 63 lines close every tail.
    auto model = BlocksModel();
    const Lines tail = Tail(*model);
    const std::string hyphens = "//" + Rule('-', 62);
    const Lines expected{
        hyphens,
        Pad("//      Analog Functions", 64),
        hyphens,
        Pad("function RA (xx,yy){", 21),
        "\tset_val(SKILL_STICK_X,xx);",
        "\tset_val(SKILL_STICK_Y,yy);",
        Pad("}", 19),
        Pad("function LA (x,y){", 19),
        "\tset_val(MOVE_X,x);",
        "\tset_val(MOVE_Y,y);",
        Pad("}", 19),
        Pad("function LA_L_R() {", 29),
        Pad("\tif(right_on) {// right", 29),
        Pad("\t\tset_val(MOVE_X,inv(LY));", 28),
        Pad("\t\tset_val(MOVE_Y,LX);", 28),
        Pad("\t}", 29),
        Pad("\telse {       //  left", 29),
        Pad("\t    set_val(MOVE_X,LY );", 29),
        Pad("\t    set_val(MOVE_Y,inv(LX));", 30),
        Pad("    }", 30),
        Pad("}", 31),
        Pad("function RA_L_R() {", 32),
        Pad("\tif(right_on) {// right", 33),
        "\t\tset_val(SKILL_STICK_X,inv(LY));",
        Pad("\t\tset_val(SKILL_STICK_Y,LX);", 34),
        Pad("\t}", 36),
        Pad("\telse {       //  left", 37),
        Pad("\t    set_val(SKILL_STICK_X,LY );", 37),
        Pad("\t    set_val(SKILL_STICK_Y,inv(LX));", 37),
        Pad("    }", 37),
        Pad("}", 37),
        Pad("function RA_OPP() {", 37),
        Pad("\tif(!right_on) {// right", 37),
        Pad("\t\tset_val(SKILL_STICK_X,inv(LY));", 36),
        Pad("\t\tset_val(SKILL_STICK_Y,LX);", 36),
        Pad("\t}", 37),
        Pad("\telse {       //  left", 37),
        Pad("\t    set_val(SKILL_STICK_X,LY );", 37),
        Pad("\t    set_val(SKILL_STICK_Y,inv(LX));", 37),
        Pad("    }", 37),
        Pad("}", 37),
        Pad("function RA_UP () {", 37),
        Pad("\tset_val(SKILL_STICK_X,LX );", 36),
        Pad("\tset_val(SKILL_STICK_Y,LY );", 36),
        Pad("}", 36),
        Pad("function RA_DOWN () {", 36),
        Pad("\tset_val(SKILL_STICK_X,inv(LX) );", 36),
        Pad("\tset_val(SKILL_STICK_Y,inv(LY) );", 36),
        Pad("}", 35),
        Pad("function RA_ZERO () {", 34),
        Pad("\tset_val(SKILL_STICK_X,0 );", 33),
        Pad("\tset_val(SKILL_STICK_Y,0 );", 32),
        Pad("}", 30),
        hyphens,
        Pad("//SKILLS LED INDICATION", 64),
        hyphens,
        Pad("function colorled(a,b,c,d) {", 29),
        Pad("set_led(LED_1,a);", 29),
        Pad("set_led(LED_2,b);", 29),
        Pad("set_led(LED_3,c);", 29),
        Pad("set_led(LED_4,d);", 29),
        Pad("}// func end", 41),
    };
    // The guard keeps the range below from starting before the tail's first line.
    ASSERT_GE(tail.size(), expected.size());
    EXPECT_EQ(Lines(tail.end() - static_cast<std::ptrdiff_t>(expected.size()), tail.end()),
              expected);
}

TEST(ModsAndSkillCombos, EmptiedUsedSkillsLeaveOnlyTheTapCombo) {
    auto model = BlocksModel();
    // Every slot is marked first so that the reset has something to clear.
    for (int id = 1; id <= Tables::kUsedSkillSlots; ++id) model->tables().markUsed(id);
    model->tables().resetUsedSkills();
    // After the reset, every slot holds 0, which marks no id.
    for (int id = 1; id <= Tables::kUsedSkillSlots; ++id)
        EXPECT_EQ(model->tables().usedSkills[static_cast<std::size_t>(id)], 0);
    EXPECT_EQ(ComboNames(Tail(*model)), Lines{"ONE_TAP"});
}

// --- choice reads ---------------------------------------------------------------------------

// The program after start-up, its generate commands clicked as a user clicks them.
struct Started {
    // Collects everything the recording platform writes, error boxes included.
    std::ostringstream out;
    // Members are built in declaration order, so out exists before the platform that writes to it,
    // and the platform before the session that uses it.
    RecordingPlatform platform{out};
    Session session{platform};

    Started() { session.startUp(); }
    Control& at(std::string_view name) { return session.model().at(name); }
    // The text of the error box that a click on the generate command brings up; "" for none.
    std::string errorOf(std::string_view generate) {
        // Emptied first, so the search below sees only what this one click wrote.
        out.str("");
        session.click(at(generate));
        const std::string shown = out.str();
        const std::string box = "@@ message error Kickwright\n";
        const auto start = shown.find(box);
        if (start == std::string::npos) return "";
        // The message is the text between the error box's header line and the next "@@ end"; with
        // no end marker, substr keeps the rest of the output.
        return shown.substr(start + box.size(), shown.find("@@ end", start) - start - box.size());
    }
};

// A box of each kind that a script reads, left without a choice: the error box keeps its first
// line and names the box by its label and tab, in the words of what the box offers.
TEST(ChoiceReads, AnEmptyBoxIsNamedInTheWordsOfWhatItOffers) {
    // Each case names the box to empty, an optional step that makes the box matter, the generate
    // command, and the expected pick line.
    const struct {
        const char* box;
        std::function<void(Started&)> setUp;
        const char* generate;
        const char* pickLine;
    } cases[] = {
        {"cbbSkills3", {}, "btn2", "Pick a skill for “Skill on D-pad down” on the ZOTA 22 tab."},
        {"Z17_skill2",
         {},
         "img_Generate",
         "Pick a skill for “Skill on D-pad up” on the ZOTA 17 tab."},
        {"AditionalSkillLeft",
         [](Started& p) { p.at("LMDImg_Modifiers").listIndex = data::kEliteUseModifiers; },
         "cyAdvSpeedButton1",
         "Pick a skill for “Left additional skill” on the ZOTA 22 - XB1 ELITE Controler tab."},
        {"ComboSkill3", [](Started& p) { p.session.click(p.at("ledCombine3")); },
         "btnOneWayGenerate",
         "Pick a skill for “Skill combined with skill 3” on the One Way Skills tab."},
        {"LMDCelebration2", [](Started& p) { p.session.click(p.at("led_AddCelebrations")); },
         "btn2",
         "Pick a celebration for “Celebration on D-pad right” on the All Celebrations ZOTA 21 "
         "tab."},
        {"Z17_CtrInput10",
         {},
         "btn2",
         "Pick a button for “Modifier held with the D-pad” on the ZOTA 22 tab."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Started p;
        // An empty std::function means the box is read in the window's first state.
        if (c.setUp) c.setUp(p);
        // An index of -1 is a box without a choice.
        p.at(c.box).itemIndex = -1;
        // The first line is the platform's own list error with the index; the second names the
        // box.
        EXPECT_EQ(p.errorOf(c.generate),
                  "List index out of bounds (-1)\n" + std::string(c.pickLine) + "\n");
    }
}

// Every choice box that a generate command reads through a list is named when it is empty:
// each box is emptied in turn and every generate command clicked, in the window's first state,
// with every switch and check box on, and in the two Elite modes with bank buttons, with their
// bank buttons in use. An error box must name the emptied box by a label of its own and its tab.
TEST(ChoiceReads, EveryEmptyBoxAScriptReadsIsNamedByItsLabelAndTab) {
    static constexpr std::string_view kGenerates[] = {
        "cyAdvSpeedButton1",    "btn2",          "cySkinButton2",    "btn_RightStick",
        "btnOneWayGenerate",    "cySkinButton1", "cySkinButton3",    "cySkinButton4",
        "btnTimedFinishing",    "cySkinButton5", "led_Celebrations", "img_Generate",
        "LMDSpBtn_Z16_Generate"};
    // Builds a state in which the given Elite mode is chosen and the three bank boxes hold item 1.
    auto banksInUse = [](std::int32_t mode) {
        return [mode](Started& p) {
            p.at("LMDImg_Modifiers").listIndex = mode;
            for (const char* bank : {"XBOXElite_1", "XBOXElite_2", "XBOXElite_3"})
                p.at(bank).itemIndex = 1;
        };
    };
    // Four states are tried: the window as it starts, every switch and check box on, and each of
    // the two Elite modes with its banks in use.
    const std::vector<std::function<void(Started&)>> states = {
        [](Started&) {},
        [](Started& p) {
            Model& model = p.session.model();
            for (const auto& c : model.controls()) {
                // Controls with a negative page are skipped and keep their state.
                if (c->page < 0) continue;
                if (c->kind == Kind::Led) model.setLedValue(*c, true);
                if (c->kind == Kind::CheckBox || c->kind == Kind::LmdCheckBox)
                    model.setChecked(*c, true);
            }
        },
        banksInUse(data::kEliteUseModifiers),
        banksInUse(data::kEliteSwitchButtons),
    };
    std::set<std::string> named;
    for (std::size_t state = 0; state < states.size(); ++state) {
        SCOPED_TRACE("state " + std::to_string(state));
        Started p;
        states[state](p);
        // Every generate must succeed in the state before any box is emptied; an error after
        // emptying is then due to the box.
        for (std::string_view generate : kGenerates) ASSERT_EQ(p.errorOf(generate), "") << generate;
        for (const auto& box : p.session.model().controls()) {
            // Only boxes that hold a choice by index are emptied.
            if (box->kind != Kind::ListCombo && box->kind != Kind::Combo &&
                box->kind != Kind::PaddleCombo && box->kind != Kind::RadioGroup)
                continue;
            // A failed generate may leave tables written from the empty box (the one-way script
            // stores its combined skills for the other scripts); they go back with the box.
            const std::int32_t index = box->itemIndex;
            // A copy of the session's tables, put back after the box below.
            const Tables tables = p.session.tables();
            box->itemIndex = -1;
            for (std::string_view generate : kGenerates) {
                const std::string error = p.errorOf(generate);
                if (error.empty()) continue;
                bool namesTheBox = false;
                // The error may name the box as a button, skill or celebration pick; it must match
                // one of the three exactly.
                for (Pick what : {Pick::Button, Pick::Skill, Pick::Celebration})
                    namesTheBox =
                        namesTheBox || error == "List index out of bounds (-1)\n" +
                                                    PickLine(p.session.model(), *box, what) + "\n";
                EXPECT_TRUE(namesTheBox) << box->name << " emptied, " << generate << ":\n" << error;
                // The box's internal name must never appear in quotes; the label stands in its
                // place.
                EXPECT_EQ(error.find("“" + box->name + "”"), std::string::npos) << error;
                EXPECT_NE(error.find(" tab.\n"), std::string::npos) << error;
                // Collects every box that some generate named, for the coverage check at the end.
                named.insert(box->name);
            }
            // Restoring both the choice and the tables keeps each box's trial from changing the
            // next one's starting state.
            box->itemIndex = index;
            p.session.tables() = tables;
        }
    }
    // The walk reaches boxes of every kind: buttons, skills, paddles, celebrations.
    for (const char* box :
         {"cb_BL_1", "XBOXElite_4", "cbbSkills0", "cbbSkills6", "Z17_skill1", "CBOneDirSkill",
          "LMDSkills_1", "AditionalSkillRight", "ComboSkill4", "LMDCelebration4"})
        EXPECT_TRUE(named.count(box)) << box;
}

}  // namespace
}  // namespace kw::test
