/*
 * Writes the finishing and pass-limit mods as script text: each function turns the user's switches
 * and number fields into fixed script lines and hands them to the writer in the order given. The
 * main-block emitters use variables and combos (after_cross_timer, Ultimate_Finishing,
 * Inside_Box_Finishing, Dynamic_Shoot, the pass timers and MIN combos) that the block emitters
 * further down declare, so a script that holds one section needs the matching block under the same
 * switch. Number fields go through Number, so a field holding no whole number throws a
 * NumberFieldError before its text is spliced into a line. The functions keep no state; output
 * order is call order.
 */
#include "blocks/finishing.h"

#include "blocks/choices.h"
#include "blocks/writer.h"
#include "data/controls.h"

namespace kw::blocks {

using script::BlankLine;
using script::Put;
using text::Blanks;
using text::Rule;

namespace {

// "//" and N equals signs behind four blanks: the banner rules of the main-block sections.
std::string SectionRule(std::size_t equals) { return "    //" + Rule('=', equals); }

// Counts of equals signs for the section banners and the declaration rules, and nothing else:
// kFinishingRule 40 makes SectionRule write four blanks, "//" and 40 equals signs, a 46-character
// line.
constexpr std::size_t kFinishingRule = 40;
constexpr std::size_t kPassRule = 47;
constexpr std::size_t kPassDeclarationRule = 33;

}  // namespace

// Both limit fields are read before anything is written, so a bad number throws before a partial
// section reaches out. The emitted code counts after_cross_timer down by the frame time and acts
// on the shot only once 4000 ms have passed since cross was released. With Ultimate_Finishing set,
// a shot press restarts Inside_Box_Finishing; otherwise the shot is zeroed once held past the
// inside-box limit, so a field of 300 cuts a shot at 300 ms. The finesse branch does the same with
// OutSide_Box_Shoot and the outside-box limit.
void EmitUltimateFinishingMain(const Model& model, script::Writer& out) {
    const std::string insideBox = Number(model, controls::mods::ShotLimitInsideBox);
    const std::string finesseOutside = Number(model, controls::mods::FinesseLimitOutsideBox);
    Put(out,
        {
            BlankLine(4),
            SectionRule(kFinishingRule),
            "    // *** ULTIMATE FINISHING ***",
            SectionRule(kFinishingRule),
            // The cross timer keeps the finishing out of headers and volleys.
            "    if(event_release(CrossBtn)){",
            "        after_cross_timer = 4000;",
            "    }",
            BlankLine(4),
            "    if(after_cross_timer){",
            "        after_cross_timer -=get_rtime();",
            "    }",
            BlankLine(18),
            // The normal shot.
            "    if(!get_val(FinesseShot) && !get_val(PaceCtrol) && !get_val(PlayerRun) && !get_val(SprintBtn) ){",
            "      if(after_cross_timer <= 0 ){",
            "        if(Ultimate_Finishing){",
            "          if( event_press(ShotBtn)){",
            {"            combo_restart(Inside_Box_Finishing);", 49},
            "          }",
            "        }else{",
            "          if(get_val(ShotBtn) && get_ptime(ShotBtn) > " + insideBox + "){",
            "            set_val(ShotBtn,0);",
            "          }",
            "        }",
            "      }",
            {"    }", 8},
            BlankLine(4),
            // The finesse shot.
            "    if(Ultimate_Finishing){",
            "      if( get_val(FinesseShot) && event_press(ShotBtn) && !get_val(PaceCtrol)){",
            "         set_val(ShotBtn,0);",
            "         combo_run(OutSide_Box_Shoot);",
            "      }",
            "    }else{",
            "        if(get_val(FinesseShot) && !get_val(PaceCtrol)){",
            "            if(get_val(ShotBtn) && get_ptime(ShotBtn) > " + finesseOutside + " ){",
            "                set_val(ShotBtn,0);",
            "            }",
            "        }",
            "    }",
        });
}

// Writes fixed text and reads no switch, which is why the model parameter has no name. Cross
// release starts a 4000 ms countdown and sprint release a 1000 ms one. On a shot press with no
// modifier held and the cross countdown spent, more than 225 ms left on the sprint countdown gives
// UltimatePower = 182.7 + 0.0323 × remaining, so 1000 gives 215 and 226 gives about 190; at zero
// or below it gives 230 with a driven shot; between 1 and 225 no combo starts. Pass or player run
// stops a running Dynamic_Shoot.
void EmitDynamicFinishingMain(const Model&, script::Writer& out) {
    Put(out,
        {
            SectionRule(kFinishingRule),
            "    // *** DYNAMIC FINISHING ***",
            SectionRule(kFinishingRule),
            // The timers.
            "    if(event_release(CrossBtn)){",
            "        after_cross_timer = 4000;",
            "    }",
            BlankLine(4),
            "     if(event_release(SprintBtn)){",
            "        after_sprint_timer = 1000;",
            "    }",
            BlankLine(4),
            BlankLine(1),
            BlankLine(4),
            "    if(after_cross_timer){",
            "        after_cross_timer -=get_rtime();",
            "    }",
            BlankLine(4),
            "    if(after_sprint_timer){",
            "        after_sprint_timer -=get_rtime();",
            "    }",
            BlankLine(18),
            // The shot: its power follows the time since sprint was released.
            "     if(!get_val(FinesseShot) && !get_val(PaceCtrol) && !get_val(PlayerRun) && !get_val(SprintBtn) ){",
            BlankLine(1),
            "         if( event_press(ShotBtn) && after_cross_timer <= 0 ){",
            "            set_val(ShotBtn,0);",
            {"            INSIDE_BOX_AIM();", 34},
            "            if( after_sprint_timer > 225  ) {",
            {"\t            UltimatePower = 182.7 + ( 0.0323*(after_sprint_timer) ) ; // since the ms the sprint is released >> 190 up to 215 ms shooting power generated.",
             156},
            "\t            DrivenShot = 0 ;",
            "\t            drval=0;",
            {"\t            combo_restart(Dynamic_Shoot);", 43},
            "            }",
            "            if( after_sprint_timer <= 0  ) {",
            "\t            UltimatePower = 230 ;",
            "\t            DrivenShot = 15 ;",
            "                drval=100;",
            {"                combo_restart(Dynamic_Shoot);", 46},
            "            }",
            "        }",
            {"    }", 6},
            "    /// FakeShot Support avoid Conflictions",
            {"    if ( combo_running(Dynamic_Shoot) && (( get_val(PassBtn) || get_val(PlayerRun) ) )  ) {",
             93},
            "        combo_stop(Dynamic_Shoot);",
            "    }",
            BlankLine(2),
            "",
        });
}

// Each pass kind writes its section only when its own switch is on; the through switch is read
// once first because the lob section also needs it. Every section adds the frame time while its
// button is held, zeroes the button once it has been held longer than MAX, and on release, if the
// held time was under MIN, stores the shortfall and runs the MIN combo to hold the button that
// much longer: MIN 200 and a 120 ms tap store 80. Ground passes are limited only while pace
// control and sprint are up.
void EmitPassLimitsMain(const Model& model, script::Writer& out) {
    const bool through = On(model, controls::mods::ThroughPassLimits);
    if (On(model, controls::mods::GroundPassLimits)) {
        Put(out, {
                     SectionRule(kPassRule),
                     "    //    GRROUND PASSES  MIN / MAX",
                     SectionRule(kPassRule),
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
                 });
    }
    // trough_start marks a press cut at its maximum: that cut runs the double tap once, and the
    // following release then skips both the minimum top-up and a second double tap before clearing
    // the flag and the timer.
    if (through) {
        Put(out,
            {
                SectionRule(kPassRule),
                "    //    TROUGH PASSES  MIN / MAX",
                SectionRule(kPassRule),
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
            });
    }
    // The first rule of the lob section starts with a tab, not the four blanks of SectionRule, so
    // it is built here. The section is split over two Put calls so that the optional double-tap
    // line falls inside the MAX branch, before its closing brace.
    if (On(model, controls::mods::LobPassLimits)) {
        Put(out, {
                     "\t//" + Rule('=', kPassRule),
                     "    //    LOB PASSES/CROSES  MIN / MAX",
                     SectionRule(kPassRule),
                     "\t    if(get_val(CrossBtn)){",
                     "\t    \tLob_pass_timer += get_rtime();",
                     "\t    }",
                     "\t    if(get_val(CrossBtn) && get_ptime(CrossBtn) > Lob_Pass_MAX){",
                     "\t    \tset_val(CrossBtn,0);",
                 });
        // A lob cut at its maximum also starts the through-pass double tap. Its flag and combo
        // are declared by the through-pass limits only, so the line stands only beside them.
        if (through) out.line("\t    \tif(DoubleTapTroughPass)combo_run(DOUBLE_TAP_TROUGH_cmb);");
        // Closes the MAX branch, then writes the release handling that tops up a short lob through
        // Lob_Pass_MIN_cmb and clears Lob_pass_timer.
        Put(out, {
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
    }
}

// Ultimate_Finishing is written as 0 when the tap-or-hold switch is on and 1 when it is off; the
// main section uses 1 to run the combos on a press and 0 to cut held shots at the limits instead.
void EmitUltimateFinishingBlock(const Model& model, script::Writer& out) {
    // The full-power normal shot holds for the finesse limit and the full-power finesse shot
    // for the normal limit: the reverse of the main section's limits.
    const std::string insideBox = Number(model, controls::mods::ShotLimitInsideBox);
    const std::string finesseOutside = Number(model, controls::mods::FinesseLimitOutsideBox);
    // The field texts are spliced straight into the waits, so a field of 300 writes wait(300);
    // Number has already turned forms such as "+300" into plain digits, which keeps these lines
    // valid script.
    Put(out, {
                 {"int after_cross_timer;", 24},
                 On(model, controls::mods::UltimateTapOrHold) ? "int Ultimate_Finishing = 0;"
                                                              : "int Ultimate_Finishing = 1;",
                 " combo Inside_Box_Finishing {",
                 "    set_val(ShotBtn, 100);",
                 "    INSIDE_BOX_AIM();",
                 "    wait(" + finesseOutside + ");",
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
                 {"    wait(600);", 15},
                 {"}", 2},
                 "combo OutSide_Box_Shoot {",
                 "    set_val(FinesseShot, 100); // initiate FinesseSHOT",
                 "    INSIDE_BOX_AIM();",
                 "    set_val(PS4_L3,100);",
                 {"    set_val(ShotBtn, 100);", 28},
                 "    wait(" + insideBox + ");",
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
                 {"    wait(600);", 26},
                 {"}", 8},
                 "",
                 BlankLine(5),
             });
}

// Writes the combo-block banner of 64 slashes before the dynamic-finishing declarations, then the
// variables that the dynamic main section sets and Dynamic_Shoot reads.
void EmitDynamicFinishingBlock(const Model& model, script::Writer& out) {
    Put(out, {
                 Rule('/', 64),
                 "// COMBO BLOCKS   " + Rule('/', 46),
                 Rule('/', 64),
             });
    // Tests the same switch under which the ultimate block declares after_cross_timer; if the two
    // tests differed, a script would declare the name twice or not at all.
    if (!On(model, controls::mods::UltimateFinishing)) out.line("int after_cross_timer;", 24);
    // Dynamic_Shoot holds the shot for UltimatePower + 20 ms, then presses PlayerRun and
    // FinesseShot at drval for DrivenShot + 15 ms: the full-power case gives 250 and 30 ms with
    // drval 100, a timed case about 210 to 235 and 15 ms with drval 0. It clears drval and
    // UltimatePower at its end.
    Put(out, {
                 {"int after_sprint_timer;", 24},
                 "int UltimatePower;",
                 "int DrivenShot;",
                 "int drval;",
                 "",
                 "",
                 "combo Dynamic_Shoot {",
                 "    set_val(ShotBtn, 100);",
                 "    INSIDE_BOX_AIM();",
                 "    wait(UltimatePower + 20);",
                 BlankLine(4),
                 "    set_val(ShotBtn, 0);",
                 "    set_val(PlayerRun, drval);",
                 "    set_val(FinesseShot, drval);",
                 "    INSIDE_BOX_AIM();",
                 "    wait(DrivenShot + 15);",
                 BlankLine(4),
                 "    set_val(ShotBtn, 0);",
                 "    wait(50);",
                 "    set_val(PlayerRun, 0);",
                 "    set_val(FinesseShot, 0);",
                 "    set_val(ShotBtn, 0);",
                 "    set_val(PS4_L3,100);",
                 "    INSIDE_BOX_AIM();",
                 "    wait(50);",
                 BlankLine(4),
                 "    set_val(ShotBtn, 0);",
                 "    set_val(PS4_R3,100);",
                 "    set_val(PS4_L3,100);",
                 "    INSIDE_BOX_AIM() ;",
                 "    drval=0;",
                 "    UltimatePower=0;",
                 "    set_val(ShotBtn, 0);",
                 {"    wait(600);", 15},
                 "}",
             });
}

// Writes the script function that the finishing combos call between their waits. When the left
// stick is past 15 on both axes it calls LA with that quadrant's full diagonal: X 40 and Y -60
// give LA(100, -100). It takes no model, so every script gets the same text.
void EmitInsideBoxAim(script::Writer& out) {
    // A stick within 15 of the centre on either axis matches no corner and sets nothing.
    Put(out, {
                 {"function INSIDE_BOX_AIM() {", 28},
                 {"     if(get_val(PS4_LX) > 15 && get_val(PS4_LY) < -15 ) // TOP Right", 69},
                 {"     {", 8},
                 "         LA (100, -100);",
                 "     }",
                 {"     if(get_val(PS4_LX) > 15 && get_val(PS4_LY) > 15) // Bottom Right", 70},
                 {"     {", 7},
                 "         LA (100, 100);",
                 "     }",
                 {"     if(get_val(PS4_LX) < -15 && get_val(PS4_LY) < -15) // TOP Left", 68},
                 {"     {", 7},
                 "         LA (-100 , -100);",
                 "     }",
                 {"     if(get_val(PS4_LX) < -15 && get_val(PS4_LY) > 15) // Bottom Left", 70},
                 "     {",
                 "         LA (-100 ,  100);",
                 "     }",
                 " }",
             });
}

// Tests the same three switches as EmitPassLimitsMain, so each main section finds its timer, its
// MIN and MAX values and its MIN combo declared. MIN and MAX come from the number fields; each MIN
// combo presses its button for the stored shortfall.
void EmitPassLimitsDeclarations(const Model& model, script::Writer& out) {
    if (On(model, controls::mods::GroundPassLimits)) {
        Put(out,
            {
                {"int ground_pass_timer;", 23},
                "int Ground_Pass_MIN = " + Number(model, controls::mods::GroundPassMinimum) + ";",
                "int Ground_Pass_MAX = " + Number(model, controls::mods::GroundPassMaximum) + ";",
                "int GP_difference;",
                "",
                "combo Ground_Pass_MIN_cmb {",
                "\tset_val(PassBtn,100);",
                "\twait(GP_difference);",
                "}",
            });
    }
    // DoubleTapTroughPass and DOUBLE_TAP_TROUGH_cmb are declared only under this switch, which is
    // why the lob section writes its double-tap line only beside the through limits. The double
    // tap releases the button for 30 ms and presses it again for 60 ms.
    if (On(model, controls::mods::ThroughPassLimits)) {
        Put(out,
            {
                "//" + Rule('=', kPassDeclarationRule),
                {"int trough_pass_timer;", 23},
                "int Trough_Pass_MIN = " + Number(model, controls::mods::ThroughPassMinimum) + ";",
                "int Trough_Pass_MAX = " + Number(model, controls::mods::ThroughPassMaximum) + ";",
                "int TroughP_difference;",
                On(model, controls::mods::ThroughPassDoubleTap)
                    ? "int DoubleTapTroughPass = TRUE;"
                    : "int DoubleTapTroughPass = FALSE;",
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
            });
    }
    // The lob declarations carry a rule line before and after them, where the through declarations
    // have one only before.
    if (On(model, controls::mods::LobPassLimits)) {
        Put(out, {
                     "//" + Rule('=', kPassDeclarationRule),
                     {"int Lob_pass_timer;", 20},
                     "int Lob_Pass_MIN = " + Number(model, controls::mods::LobPassMinimum) + ";",
                     "int Lob_Pass_MAX = " + Number(model, controls::mods::LobPassMaximum) + ";",
                     "int LobP_difference;",
                     "",
                     "combo Lob_Pass_MIN_cmb {",
                     "\tset_val(CrossBtn,100);",
                     "\twait(LobP_difference);",
                     "}",
                     "//" + Rule('=', kPassDeclarationRule),
                 });
    }
}

}  // namespace kw::blocks
