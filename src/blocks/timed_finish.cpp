/*
 * Writes the script text of the timed-finish and timed-finesse shot combos, taking its switches
 * and numbers from the model. EmitTimedFinishCombo writes at most one double-tap combo.
 * EmitTimedFinesseFinish writes, in order, InstantTimedFinish, the CORNER and CORNER_FIX_MOVE
 * functions, and then the variables and Timed_Finesse_Finish. Every line goes through the Writer,
 * many as Ln rows whose width pads them with trailing blanks. The four stick-quadrant tests sit in
 * one table, so both corner functions write identical tests in the same order.
 */
#include "blocks/timed_finish.h"

#include "blocks/choices.h"
#include "blocks/writer.h"
#include "data/controls.h"

namespace kw::blocks {

using script::BlankLine;
using script::Put;
using text::Blanks;
using text::Rule;

void EmitTimedFinishCombo(const Model& model, script::Writer& out) {
    const bool timedFinish = On(model, controls::shot_restriction::TimedFinish);
    // With neither switch on, nothing at all is written, not even the rule line or tf_ping. With
    // both on, only TimedFinish is written.
    if (!timedFinish && !On(model, controls::shot_restriction::InstantTimedFinish)) return;
    // The ping switch changes two places: the tf_ping declaration below and the pause text. With
    // SecondTapPause giving 80, the pause then reads "    wait(80 + tf_ping );" followed by two
    // blanks.
    const bool ping = On(model, controls::shot_restriction::TimedFinishPing);
    // The pause between the two taps and the hold of one tap.
    const std::string pause = "    wait(" +
                              Number(model, controls::shot_restriction::SecondTapPause) +
                              (ping ? " + tf_ping );" : " );") + Blanks(2);
    // Used once in TimedFinish and twice in TimedFinishFullPOwer. With FirstTapHold giving 120 it
    // reads "    wait(120);" plus two blanks.
    const std::string hold =
        "    wait(" + Number(model, controls::shot_restriction::FirstTapHold) + ");" + Blanks(2);

    // Declared ahead of the rule and the combo, so the name that the pause line adds is already
    // declared where the combo uses it.
    if (ping)
        out.line("int tf_ping  = " +
                 Number(model, controls::shot_restriction::TimedFinishPingTime) + ";");
    // A script comment of dashes, padded to 40 columns, that heads whichever combo follows.
    out.line("//" + Rule('-', 37), 40);
    if (timedFinish) {
        // Started while the shot is held past the tap: let go, wait, tap once more.
        Put(out, {
                     {"combo TimedFinish {", 40},
                     {"    set_val(ShotBtn, 0);", 37},
                     pause,
                     {"    set_val(ShotBtn, 100);", 39},
                     hold,
                     {"    set_val(ShotBtn, 0);", 36},
                 });
    } else {
        // The whole double tap from one press.
        Put(out, {
                     {"combo TimedFinishFullPOwer {", 49},
                     {"    set_val(ShotBtn, 100);", 39},
                     hold,
                     {"    set_val(ShotBtn, 0);", 37},
                     pause,
                     {"    set_val(ShotBtn, 100);", 39},
                     hold,
                     {"    set_val(ShotBtn, 0);", 36},
                 });
    }
    // Shared closing brace: each branch above leaves its combo's body open for it.
    out.line("}", 40);
}

namespace {

// One quadrant of CORNER: the test line, and the width its following "    {" line is padded to. A
// width of 0 writes that line unpadded.
struct Corner {
    const char* test;
    std::size_t braceWidth;
};

// The four aimed corners, tested in this order by CORNER and CORNER_FIX_MOVE.
constexpr Corner kTopRight{
    "    if(get_val(PS4_LX) > 15 && get_val(PS4_LY) < -15 ) // TOP Right Corner", 7};
constexpr Corner kBottomRight{
    "    if(get_val(PS4_LX) > 15 && get_val(PS4_LY) > 15) // Bottom Right Corner", 6};
constexpr Corner kTopLeft{
    "    if(get_val(PS4_LX) < -15 && get_val(PS4_LY) < -15) // TOP Left Corner", 6};
constexpr Corner kBottomLeft{
    "    if(get_val(PS4_LX) < -15 && get_val(PS4_LY) > 15) // Bottom Left Corner", 0};

// Left unpadded as a plain string, while the down-right comment is an Ln padded to 43. Both
// functions share these two, so they write the same comment lines.
const char* const kUpRightComment = "    // Moving to the UP - RIGHT -->";
const script::Ln kDownRightComment{"    // Moving to the DOWN - RIGHT -->", 43};

// CORNER: a test, its brace line, the side and the stick line, then the closing brace.
void CornerCase(script::Writer& out, const Corner& corner, const char* side, const char* stick) {
    // Only the brace line is padded, by the corner's width; the side, stick and closing-brace
    // lines are written as they stand.
    Put(out, {corner.test, {"    {", corner.braceWidth}, side, stick, "    }"});
}

// CORNER sets FINESSE_OR_NORMAL to 100 while InstantTimedFinish runs and to 25 otherwise. Then,
// per quadrant, it sets right_on and calls LA with that value (inverted for the left quadrants)
// and -90 for the top or 90 for the bottom. Example: top left writes right_on = TRUE and LA
// (inv(FINESSE_OR_NORMAL), -90).
void EmitCorner(script::Writer& out) {
    // The shot's side and the left stick steered into the aimed corner; a stick within 15 of
    // the centre on either axis leaves both as they were.
    Put(out, {
                 {"function CORNER() {", 20},
                 "",
                 "     if (combo_running(InstantTimedFinish)){",
                 "         FINESSE_OR_NORMAL = 100;",
                 "     }else{",
                 "         FINESSE_OR_NORMAL =  25;",
                 {"     }", 9},
                 kUpRightComment,
             });
    CornerCase(out, kTopRight, "        right_on = FALSE;", "        LA (FINESSE_OR_NORMAL, -90);");
    Put(out, {BlankLine(10), kDownRightComment});
    CornerCase(out, kBottomRight, "        right_on = TRUE;",
               "        LA (FINESSE_OR_NORMAL, 90);");
    // Two lines of four blanks separate the right pair from the left pair; between the two left
    // quadrants there is only one.
    Put(out, {BlankLine(4), BlankLine(4)});
    CornerCase(out, kTopLeft, "        right_on = TRUE;",
               "        LA (inv(FINESSE_OR_NORMAL), -90);");
    out.line(Blanks(4));
    CornerCase(out, kBottomLeft, "        right_on = FALSE;",
               "        LA (inv(FINESSE_OR_NORMAL),  90);");
    Put(out, {BlankLine(10), "}", ""});
}

// Same four tests as CORNER with the same right_on per quadrant. LA gets a fixed 100 or -100
// across and 16 or -16 vertically, and each brace shares its line with the right_on assignment.
void EmitCornerFixMove(script::Writer& out) {
    // Only fixes the side, for a shot at the far post.
    Put(out, {
                 "function CORNER_FIX_MOVE() {",
                 BlankLine(8),
                 kUpRightComment,
                 kTopRight.test,
                 "    {   right_on = FALSE;",
                 "        LA (100,-16);",
                 "    }",
                 kDownRightComment,
                 kBottomRight.test,
                 "    {   right_on = TRUE;",
                 "        LA (100, 16);",
                 "    }",
                 BlankLine(4),
                 kTopLeft.test,
                 {"    {   right_on = TRUE;", 25},
                 {"        LA (-100,-16);", 23},
                 "    }",
                 BlankLine(4),
                 kBottomLeft.test,
                 "    {   right_on = FALSE;",
                 "        LA (-100, 16);",
                 "    }",
                 "}",
                 "",
             });
}

}  // namespace

// The hold and pause numbers are read once. They feed both InstantTimedFinish's waits and the
// initial values of time_finish_ShotBtn and timefinish_pause, so both combos use the same timings.
void EmitTimedFinesseFinish(const Model& model, script::Writer& out) {
    const bool ping = On(model, controls::shot_restriction::TimedFinessePing);
    const std::string hold = Number(model, controls::shot_restriction::FinesseFirstTapHold);
    const std::string pause = Number(model, controls::shot_restriction::FinesseSecondTapPause);

    // The ping of InstantTimedFinish is the timed-finish section's edit TF_Ping.
    if (ping)
        out.line("int tff_ping  = " +
                 Number(model, controls::shot_restriction::TimedFinishPingTime) + ";" + Blanks(1));
    // Press, hold, release, pause (plus tff_ping when on), then press and hold again, with a
    // CORNER() line at the start and after the release.
    Put(out, {
                 "combo InstantTimedFinish {",
                 "    CORNER()",
                 {"    set_val(ShotBtn, 100);", 39},
                 "    wait(" + hold + ");",
                 "    set_val(ShotBtn, 0);",
                 "    CORNER()",
                 ping ? "    wait(" + pause + " + tff_ping)" : "    wait(" + pause + ")",
                 {"    set_val(ShotBtn, 100);", 39},
                 "    wait(" + hold + ");" + Blanks(2),
                 {"}", 2},
                 "",
             });
    // Written after InstantTimedFinish and before Timed_Finesse_Finish; the text of these two
    // functions does not depend on the model.
    EmitCorner(out);
    EmitCornerFixMove(out);
    // The ping of Timed_Finesse_Finish is PingEdt, declared whether or not it is added.
    Put(out,
        {
            "int ping = " + Number(model, controls::shot_restriction::TimedFinessePingTime) + ";",
            "int FINESSE_OR_NORMAL;",
            "int time_finish_ShotBtn = " + hold + ";// how long to hold shot",
            "int timefinish_pause    = " + pause + ";// pause before second shot",
            "combo Timed_Finesse_Finish {",
            {"    CORNER_FIX_MOVE() // this function will determine right_on ( True or False ) based on where is the player in Feield ,",
             122},
            "                      //it grants a FAR post target exit because by default the finesse shots always targeting the far post .",
            BlankLine(22),
            "    CORNER ();",
            "    set_val(FinesseShot, 100);",
            {"    set_val(ShotBtn, 100);", 39},
            "    wait(time_finish_ShotBtn);",
            BlankLine(30),
            "    CORNER ();",
            {"    set_val(ShotBtn, 0);", 25},
            "    set_val(FinesseShot, 100);",
            ping
                ? "    wait(timefinish_pause + ping); // Ping is variable set to 0 for offline matches , still need more testing in online to entre a suitable value to it ."
                : "    wait(timefinish_pause );",
            BlankLine(4),
            "    CORNER();",
            "    set_val(FinesseShot, 100);",
            "    set_val(ShotBtn, 100);",
            {"    wait(time_finish_ShotBtn)", 41},
            BlankLine(11),
            {"}", 2},
        });
}

}  // namespace kw::blocks
