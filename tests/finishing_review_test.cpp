// The finishing, passing and timed-finishing blocks as whole texts: every line, its tabs and its
// trailing blanks, with edit values that differ from one another so that a swapped splice shows.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "blocks/finishing.h"
#include "blocks/timed_finish.h"
#include "blocks/writer.h"
#include "support/script_checker.h"
#include "support/script_compare.h"
#include "support/tail_script.h"

namespace kw::test {
namespace {

using text::Blanks;
using text::Pad;
using text::Rule;

// The emitted lines against the expected lines, first difference named.
void ExpectLines(const Lines& actual, const Lines& expected) {
    // SameLines takes the expected lines first. Its result goes through EXPECT_TRUE, which does
    // not stop the test, so a test that checks a main block and then a tail block still checks the
    // tail after a mismatch in the main.
    EXPECT_TRUE(SameLines(expected, actual));
}

// Builds a fresh model for each test, so led changes made in one test never reach another. Each
// edit's value shows up in its own place: 81/251, 82/302 and 83/353 are the ground, through and
// lob minimum/maximum; 71 is tff_ping, 92 is ping; 225 and 165 are the finesse hold and pause.
std::unique_ptr<Model> ModelWithEdits() {
    // BlocksModel supplies every control the emitters read. Only the texts of the named edits are
    // overwritten below, so all leds keep their default states until a test sets them.
    auto model = BlocksModel();
    // The pairs are applied in order through model->at(name), so each name must already exist in
    // the model that BlocksModel returns.
    for (const auto& [name, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"edtShotPowerIB", "171"},
                                                                    {"edtFShotOB", "212"},
                                                                    {"CurvyEdit6", "81"},
                                                                    {"CurvyEdit8", "251"},
                                                                    {"CurvyEdit9", "82"},
                                                                    {"CurvyEdit10", "302"},
                                                                    {"CurvyEdit11", "83"},
                                                                    {"CurvyEdit12", "353"},
                                                                    {"TF_Ping", "71"},
                                                                    {"PingEdt", "92"},
                                                                    {"CurvyEdit5", "225"},
                                                                    {"CurvyEdit7", "165"},
                                                                    {"TimedFinishEdt", "230"},
                                                                    {"edtSecShot", "150"}})
        model->at(name).text = text;
    // Ownership passes to the caller. Tests then change leds and texts on this copy only.
    return model;
}

// Shared by the ultimate and the dynamic finishing mains: four blanks of indent, two slashes, then
// a rule of forty '=' characters.
const std::string kFinishingRule = "    //" + Rule('=', 40);

// Checks the ultimate finishing main and then its tail, which are emitted separately, from one
// model.
TEST(FinishingReview, UltimateFinishingMainAndTail) {
    auto model = ModelWithEdits();
    // edtShotPowerIB's 171 is expected in the inside-box shot hold guard (get_ptime(ShotBtn) >
    // 171), and edtFShotOB's 212 in the finesse guard. Because the two values differ, a swap
    // between the two guards would change these lines.
    ExpectLines(
        Emit([&](script::Writer& out) { blocks::EmitUltimateFinishingMain(*model, out); }),
        {
            Blanks(4),
            kFinishingRule,
            "    // *** ULTIMATE FINISHING ***",
            kFinishingRule,
            "    if(event_release(CrossBtn)){",
            "        after_cross_timer = 4000;",
            "    }",
            Blanks(4),
            "    if(after_cross_timer){",
            "        after_cross_timer -=get_rtime();",
            "    }",
            Blanks(18),
            "    if(!get_val(FinesseShot) && !get_val(PaceCtrol) && !get_val(PlayerRun) && !get_val(SprintBtn) ){",
            "      if(after_cross_timer <= 0 ){",
            "        if(Ultimate_Finishing){",
            "          if( event_press(ShotBtn)){",
            Pad("            combo_restart(Inside_Box_Finishing);", 49),
            "          }",
            "        }else{",
            "          if(get_val(ShotBtn) && get_ptime(ShotBtn) > 171){",
            "            set_val(ShotBtn,0);",
            "          }",
            "        }",
            "      }",
            Pad("    }", 8),
            Blanks(4),
            "    if(Ultimate_Finishing){",
            "      if( get_val(FinesseShot) && event_press(ShotBtn) && !get_val(PaceCtrol)){",
            "         set_val(ShotBtn,0);",
            "         combo_run(OutSide_Box_Shoot);",
            "      }",
            "    }else{",
            "        if(get_val(FinesseShot) && !get_val(PaceCtrol)){",
            "            if(get_val(ShotBtn) && get_ptime(ShotBtn) > 212 ){",
            "                set_val(ShotBtn,0);",
            "            }",
            "        }",
            "    }",
        });

    // With this led on, the tail is expected to declare Ultimate_Finishing as 1. The main block
    // emitted above does not depend on it.
    model->setLedValue("led_UF_FullPower", true);
    // In the tail the two edits swap roles: 212 is expected as the first wait of
    // Inside_Box_Finishing, and 171 as the first wait of OutSide_Box_Shoot. These two lines pin
    // down which edit feeds which combo.
    ExpectLines(Emit([&](script::Writer& out) { blocks::EmitUltimateFinishingBlock(*model, out); }),
                {
                    Pad("int after_cross_timer;", 24),
                    "int Ultimate_Finishing = 1;",
                    " combo Inside_Box_Finishing {",
                    "    set_val(ShotBtn, 100);",
                    "    INSIDE_BOX_AIM();",
                    "    wait(212);",
                    "    set_val(SprintBtn,100);",
                    "    set_val(PS4_R3,100);",
                    "    set_val(ShotBtn, 0);",
                    "    INSIDE_BOX_AIM();",
                    "    wait(160);",
                    "    set_val(PS4_R3,100);",
                    "    set_val(SprintBtn,100);",
                    "    INSIDE_BOX_AIM();",
                    "    wait(50);",
                    "    set_val(PS4_R3,100);",
                    "    set_val(ShotBtn,0);",
                    "    set_val(SprintBtn,100);",
                    "    set_val(PS4_L3,100);",
                    "    INSIDE_BOX_AIM() ;",
                    Pad("    wait(600);", 15),
                    Pad("}", 2),
                    "combo OutSide_Box_Shoot {",
                    "    set_val(FinesseShot, 100); // initiate FinesseSHOT",
                    "    INSIDE_BOX_AIM();",
                    "    set_val(PS4_L3,100);",
                    Pad("    set_val(ShotBtn, 100);", 28),
                    "    wait(171);",
                    "    set_val(ShotBtn, 100);",
                    "    set_val(FinesseShot, 100);",
                    "    wait(17);",
                    "    set_val(ShotBtn, 100);",
                    "    set_val(SprintBtn,100);",
                    "    wait(15);",
                    "    INSIDE_BOX_AIM();",
                    "    set_val(ShotBtn, 0);",
                    "    set_val(SprintBtn,100);",
                    "    wait(80)",
                    "    set_val(SprintBtn,100);",
                    "    set_val(PS4_L3,100);",
                    "    INSIDE_BOX_AIM() ;",
                    Pad("    wait(600);", 26),
                    Pad("}", 8),
                    "",
                    Blanks(5),
                });
}

// Checks the dynamic finishing main and then its tail. The tail declares the variables that the
// main block assigns (UltimatePower, DrivenShot, drval) and that Dynamic_Shoot reads in its waits.
TEST(FinishingReview, DynamicFinishingMainAndTail) {
    auto model = ModelWithEdits();
    // The main block starts the sprint timer on the sprint release, counts both timers down with
    // get_rtime, and restarts Dynamic_Shoot along one of two branches chosen by
    // after_sprint_timer. The FakeShot guard stops that combo on a pass or run press.
    ExpectLines(
        Emit([&](script::Writer& out) { blocks::EmitDynamicFinishingMain(*model, out); }),
        {
            kFinishingRule,
            "    // *** DYNAMIC FINISHING ***",
            kFinishingRule,
            "    if(event_release(CrossBtn)){",
            "        after_cross_timer = 4000;",
            "    }",
            Blanks(4),
            "     if(event_release(SprintBtn)){",
            "        after_sprint_timer = 1000;",
            "    }",
            Blanks(4),
            Blanks(1),
            Blanks(4),
            "    if(after_cross_timer){",
            "        after_cross_timer -=get_rtime();",
            "    }",
            Blanks(4),
            "    if(after_sprint_timer){",
            "        after_sprint_timer -=get_rtime();",
            "    }",
            Blanks(18),
            "     if(!get_val(FinesseShot) && !get_val(PaceCtrol) && !get_val(PlayerRun) && !get_val(SprintBtn) ){",
            Blanks(1),
            "         if( event_press(ShotBtn) && after_cross_timer <= 0 ){",
            "            set_val(ShotBtn,0);",
            Pad("            INSIDE_BOX_AIM();", 34),
            "            if( after_sprint_timer > 225  ) {",
            Pad("\t            UltimatePower = 182.7 + ( 0.0323*(after_sprint_timer) ) ; // since the ms the sprint is "
                "released >> 190 up to 215 ms shooting power generated.",
                156),
            "\t            DrivenShot = 0 ;",
            "\t            drval=0;",
            Pad("\t            combo_restart(Dynamic_Shoot);", 43),
            "            }",
            "            if( after_sprint_timer <= 0  ) {",
            "\t            UltimatePower = 230 ;",
            "\t            DrivenShot = 15 ;",
            "                drval=100;",
            Pad("                combo_restart(Dynamic_Shoot);", 46),
            "            }",
            "        }",
            Pad("    }", 6),
            "    /// FakeShot Support avoid Conflictions",
            Pad("    if ( combo_running(Dynamic_Shoot) && (( get_val(PassBtn) || get_val(PlayerRun) ) )  ) {",
                93),
            "        combo_stop(Dynamic_Shoot);",
            "    }",
            Blanks(2),
            "",
        });

    // Ultimate finishing off: this block declares the cross timer itself.
    ASSERT_FALSE(model->ledValue("led_UltimateFinishing"));
    // Expected to open with a banner between two rules of slashes. The cross timer comes first
    // among the declarations only because the ultimate finishing led is off, as asserted above.
    ExpectLines(Emit([&](script::Writer& out) { blocks::EmitDynamicFinishingBlock(*model, out); }),
                {
                    Rule('/', 64),
                    "// COMBO BLOCKS   //////////////////////////////////////////////",
                    Rule('/', 64),
                    Pad("int after_cross_timer;", 24),
                    Pad("int after_sprint_timer;", 24),
                    "int UltimatePower;",
                    "int DrivenShot;",
                    "int drval;",
                    "",
                    "",
                    "combo Dynamic_Shoot {",
                    "    set_val(ShotBtn, 100);",
                    "    INSIDE_BOX_AIM();",
                    "    wait(UltimatePower + 20);",
                    Blanks(4),
                    "    set_val(ShotBtn, 0);",
                    "    set_val(PlayerRun, drval);",
                    "    set_val(FinesseShot, drval);",
                    "    INSIDE_BOX_AIM();",
                    "    wait(DrivenShot + 15);",
                    Blanks(4),
                    "    set_val(ShotBtn, 0);",
                    "    wait(50);",
                    "    set_val(PlayerRun, 0);",
                    "    set_val(FinesseShot, 0);",
                    "    set_val(ShotBtn, 0);",
                    "    set_val(PS4_L3,100);",
                    "    INSIDE_BOX_AIM();",
                    "    wait(50);",
                    Blanks(4),
                    "    set_val(ShotBtn, 0);",
                    "    set_val(PS4_R3,100);",
                    "    set_val(PS4_L3,100);",
                    "    INSIDE_BOX_AIM() ;",
                    "    drval=0;",
                    "    UltimatePower=0;",
                    "    set_val(ShotBtn, 0);",
                    Pad("    wait(600);", 15),
                    "}",
                });
}

// The aim function is emitted from the writer alone, with no model, so no edit or led can change
// its text.
TEST(FinishingReview, AimFunction) {
    // The lambda captures nothing, since EmitInsideBoxAim takes only the writer.
    ExpectLines(
        Emit([](script::Writer& out) { blocks::EmitInsideBoxAim(out); }),
        {
            Pad("function INSIDE_BOX_AIM() {", 28),
            Pad("     if(get_val(PS4_LX) > 15 && get_val(PS4_LY) < -15 ) // TOP Right", 69),
            Pad("     {", 8),
            "         LA (100, -100);",
            "     }",
            Pad("     if(get_val(PS4_LX) > 15 && get_val(PS4_LY) > 15) // Bottom Right", 70),
            Pad("     {", 7),
            "         LA (100, 100);",
            "     }",
            Pad("     if(get_val(PS4_LX) < -15 && get_val(PS4_LY) < -15) // TOP Left", 68),
            Pad("     {", 7),
            "         LA (-100 , -100);",
            "     }",
            Pad("     if(get_val(PS4_LX) < -15 && get_val(PS4_LY) > 15) // Bottom Left", 70),
            "     {",
            "         LA (-100 ,  100);",
            "     }",
            " }",
        });
}

// Turns on all three pass limits and the double tap. It then checks the main block, the
// declarations, and finally the whole minimal script built from the same model.
TEST(FinishingReview, AllThreePassLimits) {
    auto model = ModelWithEdits();
    // The double-tap led is expected to show up as DoubleTapTroughPass = TRUE in the declarations.
    // The main block refers to it in the through-pass and lob-pass branches alike.
    for (const char* led : {"ledGroundPass", "ledTroughPass", "ledLobPass", "led_DoubleTapTrough"})
        model->setLedValue(led, true);
    // Rule for the pass headers: four blanks, two slashes, forty-seven '='. The lob header's
    // opening rule instead starts with a tab, so it is written out in place below.
    const std::string passRule = "    //" + Rule('=', 47);
    // Only the ground-pass limits are wrapped in a PaceCtrol/SprintBtn guard; the through and lob
    // limits are expected unguarded. When a pass is released shorter than its minimum, the
    // remaining difference is held by the matching _MIN_cmb combo.
    ExpectLines(
        Emit([&](script::Writer& out) { blocks::EmitPassLimitsMain(*model, out); }),
        {
            passRule,
            "    //    GRROUND PASSES  MIN / MAX",
            passRule,
            "    if(!get_val(PaceCtrol) && !get_val(SprintBtn)){",
            "\t    if(get_val(PassBtn)){",
            "\t        ground_pass_timer += get_rtime();",
            "\t    }",
            "\t    if(get_val(PassBtn) && get_ptime(PassBtn) > Ground_Pass_MAX){",
            "\t        set_val(PassBtn,0);",
            "\t    }",
            "\t    if(event_release(PassBtn)){",
            "\t        if(ground_pass_timer && (ground_pass_timer < Ground_Pass_MIN)){",
            "\t            GP_difference = Ground_Pass_MIN - ground_pass_timer;",
            "\t" + Blanks(12),
            "\t            combo_run(Ground_Pass_MIN_cmb);",
            "\t        }",
            "\t        ground_pass_timer = 0;",
            "\t    }",
            "    }",
            passRule,
            "    //    TROUGH PASSES  MIN / MAX",
            passRule,
            "\t    if(get_val(ThroughBall)){",
            "\t    \ttrough_pass_timer += get_rtime();",
            "\t    }",
            "\t    if(get_val(ThroughBall) && get_ptime(ThroughBall) > Trough_Pass_MAX){",
            "\t    \tset_val(ThroughBall,0);",
            "\t    \tif(DoubleTapTroughPass && !trough_start) combo_run(DOUBLE_TAP_TROUGH_cmb);",
            "\t    \ttrough_start = TRUE;",
            "\t    }",
            "\t    if(event_release(ThroughBall)){",
            "\t    \tif(!trough_start){",
            "\t\t    \tif(trough_pass_timer && (trough_pass_timer < Trough_Pass_MIN)){",
            "\t\t    \t\tTroughP_difference = Trough_Pass_MIN - trough_pass_timer;",
            "\t\t    \t\t",
            "\t\t    \t\tcombo_run(Trough_Pass_MIN_cmb);",
            "\t\t    \t}else{",
            "\t\t    \t\tif(DoubleTapTroughPass) combo_run(DOUBLE_TAP_TROUGH_cmb);",
            "\t\t    \t}",
            "\t    \t}",
            "\t    \ttrough_pass_timer = 0;",
            "\t    \ttrough_start      = FALSE;",
            "\t    }",
            "",
            "\t//" + Rule('=', 47),
            "    //    LOB PASSES/CROSES  MIN / MAX",
            passRule,
            "\t    if(get_val(CrossBtn)){",
            "\t    \tLob_pass_timer += get_rtime();",
            "\t    }",
            "\t    if(get_val(CrossBtn) && get_ptime(CrossBtn) > Lob_Pass_MAX){",
            "\t    \tset_val(CrossBtn,0);",
            // Kept beside the through-pass limits, which declare what it starts.
            "\t    \tif(DoubleTapTroughPass)combo_run(DOUBLE_TAP_TROUGH_cmb);",
            "\t    }",
            "\t    if(event_release(CrossBtn)){",
            "\t    \tif(Lob_pass_timer && (Lob_pass_timer < Lob_Pass_MIN)){",
            "\t    \t\tLobP_difference = Lob_Pass_MIN - Lob_pass_timer;",
            "\t    \t\t",
            "\t    \t\tcombo_run(Lob_Pass_MIN_cmb);",
            "\t    \t}",
            "\t    \tLob_pass_timer = 0;",
            "\t    }",
            "",
        });

    // Separator between the declaration groups: no indent, two slashes, thirty-three '='. It is
    // expected after each group, the last one included.
    const std::string declarationRule = "//" + Rule('=', 33);
    // Each group's MIN and MAX come from two of the CurvyEdit fields: 81/251 for ground, 82/302
    // for through, 83/353 for lob. So a field wired to the wrong pass type changes a number here.
    ExpectLines(Emit([&](script::Writer& out) { blocks::EmitPassLimitsDeclarations(*model, out); }),
                {
                    Pad("int ground_pass_timer;", 23),
                    "int Ground_Pass_MIN = 81;",
                    "int Ground_Pass_MAX = 251;",
                    "int GP_difference;",
                    "",
                    "combo Ground_Pass_MIN_cmb {",
                    "\tset_val(PassBtn,100);",
                    "\twait(GP_difference);",
                    "}",
                    declarationRule,
                    Pad("int trough_pass_timer;", 23),
                    "int Trough_Pass_MIN = 82;",
                    "int Trough_Pass_MAX = 302;",
                    "int TroughP_difference;",
                    "int DoubleTapTroughPass = TRUE;",
                    "int trough_start;",
                    "",
                    "combo Trough_Pass_MIN_cmb {",
                    "\tset_val(ThroughBall,100);",
                    "\twait(TroughP_difference);",
                    "\tif(DoubleTapTroughPass){",
                    "\t\tset_val(ThroughBall,100);",
                    "\t}",
                    "\twait(60);",
                    "}",
                    "combo DOUBLE_TAP_TROUGH_cmb {",
                    "\tset_val(ThroughBall,  0);",
                    "\twait(30);",
                    "\tset_val(ThroughBall,100);",
                    "\twait(60);",
                    "}",
                    "",
                    declarationRule,
                    Pad("int Lob_pass_timer;", 20),
                    "int Lob_Pass_MIN = 83;",
                    "int Lob_Pass_MAX = 353;",
                    "int LobP_difference;",
                    "",
                    "combo Lob_Pass_MIN_cmb {",
                    "\tset_val(CrossBtn,100);",
                    "\twait(LobP_difference);",
                    "}",
                    declarationRule,
                });
    // Builds the minimal script from this model and runs the script checker on it. Describe must
    // give an empty text, so the pass blocks must fit into a script the checker accepts.
    EXPECT_EQ(Describe(CheckScript(MinimalScript(*model))), "");
}

// The timed finesse finish with its ping on: tff_ping from the timed-finish ping edit, ping from
// the edit beside the switch.
Lines TimedFinesseWithPing() {
    // These corner comments and corner conditions occur in both CORNER and CORNER_FIX_MOVE. They
    // are shared strings so that the two functions are held to identical text.
    const std::string upRight = "    // Moving to the UP - RIGHT -->";
    // Unlike the up-right comment, the down-right comment carries trailing blanks, and both
    // functions are expected to keep them.
    const std::string downRight = Pad("    // Moving to the DOWN - RIGHT -->", 43);
    const std::string topRight =
        "    if(get_val(PS4_LX) > 15 && get_val(PS4_LY) < -15 ) // TOP Right Corner";
    const std::string bottomRight =
        "    if(get_val(PS4_LX) > 15 && get_val(PS4_LY) > 15) // Bottom Right Corner";
    const std::string topLeft =
        "    if(get_val(PS4_LX) < -15 && get_val(PS4_LY) < -15) // TOP Left Corner";
    const std::string bottomLeft =
        "    if(get_val(PS4_LX) < -15 && get_val(PS4_LY) > 15) // Bottom Left Corner";
    // The tff_ping declaration must stay the first line. The no-ping test removes it by position,
    // not by its text.
    return {
        "int tff_ping  = 71; ",
        "combo InstantTimedFinish {",
        "    CORNER()",
        Pad("    set_val(ShotBtn, 100);", 39),
        "    wait(225);",
        "    set_val(ShotBtn, 0);",
        "    CORNER()",
        "    wait(165 + tff_ping)",
        Pad("    set_val(ShotBtn, 100);", 39),
        "    wait(225);" + Blanks(2),
        Pad("}", 2),
        "",
        Pad("function CORNER() {", 20),
        "",
        "     if (combo_running(InstantTimedFinish)){",
        "         FINESSE_OR_NORMAL = 100;",
        "     }else{",
        "         FINESSE_OR_NORMAL =  25;",
        Pad("     }", 9),
        upRight,
        topRight,
        Pad("    {", 7),
        "        right_on = FALSE;",
        "        LA (FINESSE_OR_NORMAL, -90);",
        "    }",
        Blanks(10),
        downRight,
        bottomRight,
        Pad("    {", 6),
        "        right_on = TRUE;",
        "        LA (FINESSE_OR_NORMAL, 90);",
        "    }",
        Blanks(4),
        Blanks(4),
        topLeft,
        Pad("    {", 6),
        "        right_on = TRUE;",
        "        LA (inv(FINESSE_OR_NORMAL), -90);",
        "    }",
        Blanks(4),
        bottomLeft,
        "    {",
        "        right_on = FALSE;",
        "        LA (inv(FINESSE_OR_NORMAL),  90);",
        "    }",
        Blanks(10),
        "}",
        "",
        "function CORNER_FIX_MOVE() {",
        Blanks(8),
        upRight,
        topRight,
        "    {   right_on = FALSE;",
        "        LA (100,-16);",
        "    }",
        downRight,
        bottomRight,
        "    {   right_on = TRUE;",
        "        LA (100, 16);",
        "    }",
        Blanks(4),
        topLeft,
        Pad("    {   right_on = TRUE;", 25),
        Pad("        LA (-100,-16);", 23),
        "    }",
        Blanks(4),
        bottomLeft,
        "    {   right_on = FALSE;",
        "        LA (-100, 16);",
        "    }",
        "}",
        "",
        "int ping = 92;",
        "int FINESSE_OR_NORMAL;",
        "int time_finish_ShotBtn = 225;// how long to hold shot",
        "int timefinish_pause    = 165;// pause before second shot",
        "combo Timed_Finesse_Finish {",
        Pad("    CORNER_FIX_MOVE() // this function will determine right_on ( True or False ) based on where is "
            "the player in Feield ,",
            122),
        "                      //it grants a FAR post target exit because by default the finesse shots always "
        "targeting the far post .",
        Blanks(22),
        "    CORNER ();",
        "    set_val(FinesseShot, 100);",
        Pad("    set_val(ShotBtn, 100);", 39),
        "    wait(time_finish_ShotBtn);",
        Blanks(30),
        "    CORNER ();",
        Pad("    set_val(ShotBtn, 0);", 25),
        "    set_val(FinesseShot, 100);",
        "    wait(timefinish_pause + ping); // Ping is variable set to 0 for offline matches , still need more "
        "testing in online to entre a suitable value to it .",
        Blanks(4),
        "    CORNER();",
        "    set_val(FinesseShot, 100);",
        "    set_val(ShotBtn, 100);",
        Pad("    wait(time_finish_ShotBtn)", 41),
        Blanks(11),
        Pad("}", 2),
    };
}

// Compares the whole timed finesse finish with its ping on and off, the second expectation being
// derived from the first by three edits.
TEST(FinishingReview, TimedFinesseFinish) {
    auto model = ModelWithEdits();
    // led_TFF decides whether the tff_ping declaration and its addend in the InstantTimedFinish
    // pause are emitted.
    model->at("led_TFF").ledValue = true;
    // Kept as a local copy so that the no-ping expectation can be made by editing it rather than
    // written out a second time.
    Lines expected = TimedFinesseWithPing();
    ExpectLines(Emit([&](script::Writer& out) { blocks::EmitTimedFinesseFinish(*model, out); }),
                expected);

    // Without the ping: no tff_ping line, no addend in either pause, ping still declared.
    model->at("led_TFF").ledValue = false;
    // Drops "int tff_ping  = 71; ", which TimedFinesseWithPing always returns first.
    expected.erase(expected.begin());
    // Only two lines change. Every other line, the "int ping = 92;" declaration included, must
    // come out the same without the ping.
    for (std::string& line : expected) {
        // An exact match is enough here, since this wait line has no trailing comment.
        if (line == "    wait(165 + tff_ping)") line = "    wait(165)";
        // rfind with position 0 is a prefix test. It is needed because this wait line goes on with
        // a long comment, and the line without the ping loses that comment as well as the addend.
        if (line.rfind("    wait(timefinish_pause + ping);", 0) == 0)
            line = "    wait(timefinish_pause );";
    }
    // Emitted again from the same model, so only the led_TFF change can account for a difference.
    ExpectLines(Emit([&](script::Writer& out) { blocks::EmitTimedFinesseFinish(*model, out); }),
                expected);
}

// Number fields reach the lines in plain decimal form, whatever form the number was typed in.
TEST(FinishingReview, NumbersAreWrittenInPlainDecimal) {
    // Checks the parsing of edit texts: leading zeros, leading blanks, a plus sign and a minus
    // sign must all leave a plain decimal in the emitted line.
    auto model = ModelWithEdits();
    // Both leds are on, so the timed finish combo declares tf_ping and adds it to the pause.
    model->at("led_TimedFinish").ledValue = true;
    model->at("led_PingTF").ledValue = true;
    // "0150" must lose its leading zero and appear as 150.
    model->at("edtSecShot").text = "0150";
    // Leading blanks and a plus sign are accepted: "  +230" becomes 230.
    model->at("TimedFinishEdt").text = "  +230";
    // A negative ping is accepted and written with its sign: "-7" becomes "int tf_ping  = -7;".
    model->at("TF_Ping").text = "-7";
    const Lines block =
        Emit([&](script::Writer& out) { blocks::EmitTimedFinishCombo(*model, out); });
    // Nine lines are expected, with the tf_ping declaration first. The indexes used below depend
    // on that count.
    ASSERT_EQ(block.size(), 9u);
    // The declaration line has no trailing blank, unlike the wait lines below, which end in two
    // blanks.
    EXPECT_EQ(block[0], "int tf_ping  = -7;");
    // The pause before the second tap comes from edtSecShot and carries the ping addend.
    EXPECT_EQ(block[4], "    wait(150 + tf_ping );  ");
    // The first tap hold comes from TimedFinishEdt and gets no addend.
    EXPECT_EQ(block[6], "    wait(230);  ");

    // Sign and zeros together: "+00225" must become 225.
    model->at("CurvyEdit5").text = "+00225";
    const Lines finesse =
        Emit([&](script::Writer& out) { blocks::EmitTimedFinesseFinish(*model, out); });
    // Index 3 is the first hold wait of InstantTimedFinish, reached when no tff_ping line comes
    // first. So this model's led_TFF default is off: combo, CORNER(), set_val, then wait(225).
    EXPECT_EQ(finesse[3], "    wait(225);");
}

// A text that is no whole number (only code puts one there) never reaches a line: the block
// stops with the error that names the field.
TEST(FinishingReview, ATextThatIsNoNumberStopsTheBlock) {
    // Each case pairs a field, a text that is not a whole number, the label the error must quote,
    // and the emitter that reads the field.
    const struct {
        const char* field;
        const char* text;
        const char* label;
        std::function<void(const Model&, script::Writer&)> emit;
    } cases[] = {
        {"edtSecShot", "", "Pause before the second tap", blocks::EmitTimedFinishCombo},
        {"TimedFinishEdt", " 2x ", "First tap hold time", blocks::EmitTimedFinishCombo},
        {"TF_Ping", "7;}", "Timed finish ping", blocks::EmitTimedFinishCombo},
        {"CurvyEdit5", "--1", "Timed finesse first tap hold time", blocks::EmitTimedFinesseFinish},
        {"edtShotPowerIB", "2147483648", "Shot hold limit inside the box",
         blocks::EmitUltimateFinishingMain},
        {"CurvyEdit12", "1e3", "Lob pass maximum", blocks::EmitPassLimitsDeclarations},
    };
    // Covers an empty text, trailing letters, punctuation, a doubled sign, one past the largest
    // 32-bit signed int, and an exponent form. Each must be rejected rather than cut short or
    // wrapped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh model per case, so a bad text left by an earlier case cannot be what raises the
        // error.
        auto model = ModelWithEdits();
        // These leds make the emitters read the fields under test: the timed finish reads its ping
        // only with led_PingTF on, and the lob maximum belongs to the lob group.
        for (const char* led : {"led_TimedFinish", "led_PingTF", "ledLobPass"})
            model->at(led).ledValue = true;
        // Only the field of this case holds a bad text; every other edit keeps its valid value
        // from ModelWithEdits.
        model->at(c.field).text = c.text;
        // Emit must throw ConversionError. If it returns, ADD_FAILURE records the case and the
        // loop goes on. An exception of any other type is not caught here and leaves the test as a
        // failure.
        try {
            Emit([&](script::Writer& out) { c.emit(*model, out); });
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            // The message is compared in two parts: the text up to the first carriage return, then
            // the label anywhere in the message.
            const std::string what = e.what();
            // If there is no '\r', find gives npos and substr keeps the whole message, so the
            // first line must match exactly.
            EXPECT_EQ(what.substr(0, what.find('\r')),
                      "'" + std::string(c.text) + "' is not a valid integer value");
            // The label must appear between the typographic double quotes U+201C and U+201D, not
            // plain quotes.
            EXPECT_NE(what.find("\u201C" + std::string(c.label) + "\u201D"), std::string::npos)
                << what;
        }
    }
}

}  // namespace
}  // namespace kw::test
