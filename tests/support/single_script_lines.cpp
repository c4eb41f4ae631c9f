/*
 * Builds the expected lines that the single-purpose script tests share: one function per section,
 * each returning Lines as the generator writes them, trailing blanks and irregular spacing kept.
 * Widths go through W, and Rule, RuleN and Blanks make rules and blank lines. Values the user
 * chooses come from the Model through selectedText or text, so a test whose model has its choices
 * set gets matching lines. The sections do not depend on each other; tests put them together with
 * Join in script order.
 */
#include "support/single_script_lines.h"

#include "text/text.h"

namespace kw::test {

using text::Blanks;
using text::Rule;

// The two slashes count toward n, so n must be at least 2; RuleN(64) is "//" and 62 hyphens.
std::string RuleN(std::size_t n) { return "//" + Rule('-', n - 2); }

Lines TitleBlock(const std::string& open, std::size_t openWidth, const std::string& title,
                 std::size_t titleWidth, const std::string& game, const std::string& close,
                 std::size_t closeWidth) {
    // The game name follows the colon with no blank; all twelve lines have fixed widths except the
    // opening, title and closing lines.
    return {W(open, openWidth),
            W(title, titleWidth),
            Blanks(39),
            Blanks(38),
            W("    game   :" + game, 38),
            Blanks(38),
            W("    author :Kickwright", 38),
            Blanks(38),
            Blanks(38),
            W(close, closeWidth),
            Blanks(38),
            Blanks(38)};
}

Lines SevenLayoutDefines(const Model& model) {
    // The script's order does not follow the control numbering: PaceCtrol reads cb_BL_2 and
    // PlayerRun reads cb_BL_1. These lines are not padded; their trailing blanks come from the
    // literal comments, as in "// Player Run  ".
    auto b = [&](const char* combo) { return model.selectedText(combo); };
    return {Rule('/', 66),
            "// YOUR BUTTON LAYOUT ",
            "define PaceCtrol     = " + b("cb_BL_2") + "; // Pace Control",
            "define FinesseShot   = " + b("cb_BL_3") + "; // Finesse Shot",
            "define PlayerRun     = " + b("cb_BL_1") + "; // Player Run  ",
            "define ShotBtn       = " + b("cb_BL_4") + "; // Shot Btn  ",
            "define SprintBtn     = " + b("cb_BL_5") + "; // Sprint Btn ",
            "define CrossBtn      = " + b("cb_BL_7") + "; // Cross Btn ",
            "define ThroughBall   = " + b("cb_BL_8") + "; // Through Ball Btn "};
}

Lines StickDefines(bool normal) {
    // The switched form swaps left and right stick axes and adds its heading, so it has five lines
    // against the normal four.
    if (normal)
        return {W("define MOVE_X        = PS4_LX;", 38), W("define MOVE_Y        = PS4_LY;", 38),
                W("define SKILL_STICK_X = PS4_RX;", 38), W("define SKILL_STICK_Y = PS4_RY;", 38)};
    return {W("// STICKS WAS SWITCHED", 37), W("define MOVE_X        = PS4_RX;", 38),
            W("define MOVE_Y        = PS4_RY;", 38), W("define SKILL_STICK_X = PS4_LX;", 38),
            W("define SKILL_STICK_Y = PS4_LY;", 38)};
}

Lines TwoScriptsSlot() {
    // init sets CurrentSlot once from get_slot(); the load_slot calls built by TwoScriptsLines use
    // it.
    return {W("int CurrentSlot;", 28), W("init {//INICIALIZATION", 28),
            W("   CurrentSlot = get_slot();", 28), W("}", 28), Blanks(28)};
}

Lines TwoScriptsLines(const Model& model, bool first) {
    // The button combination is two held inputs (17 and 18) plus a press of input 19. The first
    // script loads CurrentSlot + 1 and the second CurrentSlot - 1, so each loads the other. The
    // first two lines keep two trailing blanks and are not padded.
    return {"    if(get_val(" + model.selectedText("cb_ControllerInput17") + ") && get_val(" +
                model.selectedText("cb_ControllerInput18") + ")){  ",
            "        if(event_press(" + model.selectedText("cb_ControllerInput19") +
                ")) load_slot(CurrentSlot " + (first ? "+" : "-") + " 1);  ",
            W("    }", 12)};
}

Lines PenaltySwitch() {
    // event_press makes one press of OPTIONS flip onoff_penalty once, and OPTIONS is set to 0
    // while L1 is held. fPenalties is called on every pass of main while the switch is on.
    return {Blanks(50),
            W("    " + RuleN(64), 68),
            W("    //  turn ON Penalty  hold  L1 and press OPTIONS", 52),
            W("    if(get_val(PS4_L1)){", 46),
            W("        if(event_press(PS4_OPTIONS)){", 50),
            W("            onoff_penalty = !onoff_penalty;", 46),
            W("        }", 50),
            W("       set_val(PS4_OPTIONS,0);", 50),
            W("    }", 51),
            W("    if(onoff_penalty){ fPenalties ();  }", 42),
            Blanks(51),
            Blanks(51)};
}

Lines LedIndicationFunction() {
    // colorled passes its four parameters, in order, to LED_1 through LED_4.
    return {RuleN(64),
            W("//LED INDICATION", 57),
            RuleN(64),
            W("function colorled(a,b,c,d) {", 29),
            W("set_led(LED_1,a);", 29),
            W("set_led(LED_2,b);", 29),
            W("set_led(LED_3,c);", 29),
            W("set_led(LED_4,d);", 29),
            W("}// func end", 41)};
}

Lines TimedFinishPress(const Model& model, bool ruled) {
    // With TimedFinishEdt holding "400", the test reads "... get_ptime(ShotBtn)> 400 ){". The
    // ruled form adds two trailing blanks to it and the plain form adds none; the widths of the
    // two forms differ line by line.
    const std::string test =
        "    \tif(get_val(ShotBtn) && get_ptime(ShotBtn)> " + model.text("TimedFinishEdt") + " ){";
    if (ruled)
        return {W("\t//" + Rule('-', 77), 83),
                W("    // Timed Finish", 84),
                W("    if(!get_val(FinesseShot) ){", 64),
                test + "  ",
                W("    \t\tset_val(ShotBtn,0);", 30),
                W("    \t\tcombo_run(TimedFinish);", 30),
                W("    \t}", 8),
                W("    }", 6)};
    return {Blanks(53),
            W("    // Timed Finish", 53),
            W("    if(!get_val(FinesseShot) ){", 53),
            test,
            W("    \t\tset_val(ShotBtn,0);", 52),
            W("    \t\tcombo_run(TimedFinish);", 52),
            W("    \t}", 52),
            W("    }", 11),
            Blanks(9)};
}

Lines TimedFinishInstant() {
    // Unlike TimedFinishPress, no press time is tested: holding ShotBtn without FinesseShot starts
    // TimedFinishFullPOwer at once.
    return {Blanks(53),
            W("    // Timed Finish", 53),
            W("    if(!get_val(FinesseShot) ){", 53),
            W("    \tif(get_val(ShotBtn)  ){", 28),
            W("    \t\tset_val(ShotBtn,0);", 52),
            W("    \t\tcombo_run(TimedFinishFullPOwer);", 61),
            W("    \t}", 52),
            W("    }", 11),
            Blanks(9)};
}

namespace {
// Both finesse forms open with this: 64 blanks, then "    //" and 57 '=' (63 characters padded to
// 64) around the title.
Lines TimedFinesseHeading() {
    return {Blanks(64), W("    //" + Rule('=', 57), 64), W("    //  Timed Finesse Finish", 64),
            W("    //" + Rule('=', 57), 64)};
}
}  // namespace

Lines TimedFinesseCustom(const Model& model) {
    // The same button both starts the combo on its press and is set to 0 after the if, on every
    // pass.
    const std::string& button = model.selectedText("Z17_CtrInput34");
    return Join({TimedFinesseHeading(),
                 {"\t  if(event_press(" + button + ") ){ ",
                  W("\t\t  combo_run(Timed_Finesse_Finish );", 63), W("\t  }", 64),
                  "      set_val(" + button + ",0); "}});
}

Lines TimedFinesseDefault() {
    // Holding FinesseShot and pressing ShotBtn starts the combo; ShotBtn is set to 0 only while
    // FinesseShot is held.
    return Join(
        {TimedFinesseHeading(),
         {W("    if(get_val(FinesseShot)){", 30), W("\t      if(event_press(ShotBtn) ){", 34),
          W("\t\t        combo_run(Timed_Finesse_Finish );", 44), W("\t      }", 9),
          W("         set_val(ShotBtn,0);", 28), W("    }", 6)}});
}

Lines LedColourHeading() {
    return {W("   " + Rule('/', 32), 37), W("   // LED color indication", 37)};
}

Lines MainEndAndComboBanner() {
    // The 53-character rule is padded to 54, like the three banner lines after it.
    return {W("}// end of main block", 53), W(RuleN(53), 54), W(Rule('/', 53), 54),
            W("//////  COMBO BLOCKS  " + Rule('/', 31), 54), W(Rule('/', 53), 54)};
}

Lines SingleDrivenShot(bool finesse, const std::string& time) {
    if (finesse) {
        // These two lines recur through the combo, so each is built once and reused at each place
        // the script repeats it.
        const std::string test = W("   if( Finesse ) set_val(FinesseShot,100);", 43);
        const std::string shot = W("   set_val(ShotBtn,100);", 25);
        return {W("combo DRIVEN_SHOT  {", 25),
                test,
                shot,
                W("   wait(100);", 13),
                shot,
                W("   if( Finesse ){ set_val(PlayerRun,100); set_val(FinesseShot,100); }", 69),
                W("   wait(40);", 12),
                shot,
                test,
                "   wait(" + time + "- 140);" + Blanks(12),
                test,
                W("   set_val(ShotBtn,  0);", 25),
                W("   wait(60);", 25),
                test,
                shot,
                W("   wait(100);", 25),
                W("   }", 25)};
    }
    // The plain form holds all three buttons for the whole time in one wait; its wait line is not
    // padded and its closing brace is one character narrower than the others.
    return {W("combo DRIVEN_SHOT  {", 29),
            W("   set_val(FinesseShot,100);", 29),
            W("   set_val(PlayerRun,100);", 29),
            W("   set_val(ShotBtn,100);", 29),
            "   wait(" + time + ");",
            W("}", 28)};
}

}  // namespace kw::test
