// The D-pad skills tab's generate command (btn2), driven like a user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/generator_fixture.h"
#include "support/script_compare.h"

namespace kw::test {
namespace {

using text::Blanks;
using text::Rule;

// Fixture for the btn2 command: generate runs the command, and the helpers read from the model the
// strings the expected lines are built from, so expectations follow whatever the model holds
// rather than fixed button or skill text.
class DpadTest : public GeneratorTest {
protected:
    // Every test goes through this wrapper, so all of them exercise the same btn2 command of the
    // base fixture.
    Lines generate() { return GeneratorTest::generate("btn2"); }
    // Returns the entry at index id of the LBZOTA20 list, the line that starts skill id; for
    // example run(7) is the DRAG_BACK line pinned in DirectionComboRunsEverySlotsSkill.
    const std::string& run(int id) { return model.item("LBZOTA20", id); }
    // The button of Z17_CtrInput10, the modifier held while a D-pad direction picks a skill; it is
    // the box ButtonWithoutSelectionStopsTheCommand empties.
    const std::string& hold() { return button("Z17_CtrInput10"); }
    // The start button for a skill run to the left; its lines set right_on to 0.
    const std::string& left() { return button("Z17_CtrInput14"); }
    // The start button for a skill run to the right; its lines set right_on to 1.
    const std::string& right() { return button("Z17_CtrInput9"); }

    // The direction combo with the given lines between its opening and its closing brace.
    static Lines DirectionCombo(const Lines& inner) {
        // The fixed head blocks the sprint and both movement axes before the inner lines;
        // EverySlotEmpty passes an empty list, so head and tail then meet directly.
        return Join(
            {{W("// DIRECTION OF LEFT ANALOG", 64), "//" + Rule('-', 62),
              W("combo DIRECTION_OF_L_ANALOG {", 64), Blanks(64), W("   block(SprintBtn,500);", 64),
              W("   block(MOVE_X,1000);block(MOVE_Y,1000);", 43)},
             inner,
             {W("}", 9), "//" + Rule('-', 62), W("// end of DIRECTIONS", 64), "//" + Rule('-', 62),
              Blanks(64)}});
    }
};

// The six declarations that follow the D-pad block unchanged; EverySlotEmpty appends them so its
// 15-line slice is 2 heading lines, 4 slot lines, a blank, ACTIVE, defaultSkill and these 6.
const Lines kFixedVariables = {W("int LX, LY;          // Direction of Left Stick", 56),
                               W("int right_on ;", 42),
                               W("int w_rstick  = 50;", 43),
                               W("int OnOffMods = TRUE;", 49),
                               W("int Sombrero;", 18),
                               W("int hold_btn = 200; ", 20)};

// Every slot empty: the NONE declarations, ACTIVE declared without a value (the lines of the
// one-way and additional skills and the tail's combos still test it), defaultSkill 0, and no
// colour chain, skill switching or ACTIVE test in the direction combo.
TEST_F(DpadTest, EverySlotEmpty) {
    // Boxes cbbSkills0 to cbbSkills4 are the default, up, right, down and left slots, and index 0
    // is the empty choice.
    for (int k = 0; k <= 4; ++k) pick("cbbSkills" + std::to_string(k), 0);
    // The colour switch and a slot colour are both set, so the missing COLOR INDICATION below
    // comes from the empty slots and not from colour being off.
    on("led_Color_Z18");
    model.tables().slotColorCommands[1] = model.item("ListBox2", 1);
    const Lines script = generate();

    // The four slot lines keep their trailing spaces and NONE text exactly as generated; the
    // comparison is line by line, so widths matter.
    EXPECT_TRUE(SameLines(Join({{W("// VARIABLES", 67), W("//" + Rule('-', 62), 67),
                                 "int DpadUP  = 0;// Skill for D pad-UP NONE ",
                                 "int DpadR   = 0;// Skill for D pad-RIGHT NONE",
                                 "int DpadD   = 0;// Skill for D pad-DOWN  NONE",
                                 "int DpadL   = 0;// Skill for D pad-LEFT NONE ", Blanks(47),
                                 W("int ACTIVE;", 48), "define defaultSkill = 0; "},
                                kFixedVariables}),
                          From(script, W("// VARIABLES", 67), 15)));
    // ACTIVE is declared but never given a start value when no slot holds a skill.
    EXPECT_FALSE(HasLineStartingWith(script, "int ACTIVE = "));
    EXPECT_FALSE(HasLineStartingWith(script, "       //  COLOR INDICATION"));
    // With nothing to switch to, the hold-and-press switching block is left out entirely.
    EXPECT_FALSE(Has(script, W("       // CHANGE SKILLS  Bank 1", 48)));
    // An empty inner list: no ACTIVE > 0 guard and no per-slot run lines.
    const Lines combo = DirectionCombo({});
    EXPECT_TRUE(SameLines(combo, From(script, combo[0], combo.size())));
}

// Only RIGHT holds a skill (12), with the one-way and the additional skill switched on: the
// title, the instructions, the declarations, the switching block and the direction combo.
TEST_F(DpadTest, OnlyTheRightSlotHoldsASkill) {
    // Only k == 2, the RIGHT slot, gets skill 12; the other four slots stay empty.
    for (int k = 0; k <= 4; ++k) pick("cbbSkills" + std::to_string(k), k == 2 ? 12 : 0);
    // click toggles the switch, so one click turns the one-way skill on;
    // AdditionalSkillStartsWithTheTriggerItsLabelsShow clicks twice to turn its switch off again.
    session.click(model.at("led_OneWaySkills"));
    session.click(model.at("led_AddSkills"));
    // The one-way skill is item 3 and the additional skill item 5; the title names them as 3 Heel
    // Flick Turn and 5 Drag Back Sombrero.
    pick("cbbSkills5", 3);
    pick("cbbSkills6", 5);
    // The start buttons use the double-tap form while the one-way skill uses a single press, so
    // the title shows both wordings.
    on("led_DoubleTap");
    on("OW_Skill_OneTap");
    const Lines script = generate();

    // The slot line lists up, right, down and left in that order, so skill 12 sits second; the
    // default is named on its own line below it.
    const Lines title = {
        "///////////////////  ZOTA 22 SKILLS  " + Rule('\\', 37),
        "//" + Rule('-', 71),
        Blanks(73),
        "///\\ 0. None.//\\12. Elastico//\\0. None.//\\0. None.//\\",
        "///\\ default Skill : 0. None.",
        "///\\ One Way Direction Skill : 3. Heel Flick Turn",
        "///\\ Additional Skill : 5. Drag Back Sombrero",
        Blanks(32),
        W("//       DESCRIPTIONS - INSTRUCTION", 57),
        W("//  Switch Skills", 57),
        W("//", 57),
        "// hold button : " + hold() + "   and then press : ",
        W("//  button :         will switch to Skill :", 79),
        "//  D-pad UP    => " + Blanks(15) + "0. None.",
        "//  D-pad RIGHT => " + Blanks(15) + "12. Elastico",
        "//  D-pad DOWN  => " + Blanks(15) + "0. None.",
        "//  D-pad LEFT  => " + Blanks(15) + "0. None.",
        W("//                   will switch to default Skill :", 68),
        "// hold button :" + hold() + " + (PS4 SHARE / XB1 VIEW) => 0. None." + Blanks(6),
        W("//", 74),
        W("//   ACTIVATE SKILLS", 74),
        W("//  Skills with Left and Right exit ( direction )", 74),
        "//  Double tap : " + left() + " Modifier Button to start skill to the Left ",
        "//  Double tap : " + right() + " Modifier Button to start skill to the Right",
        W("//", 73),
        W("//   Skills with one direction ( no exit )", 73),
        W("//", 73),
        "//  Press : " + button("Z17_CtrInput11") + "  = 3. Heel Flick Turn",
        "//" + Rule('-', 71),
        W("//" + Rule('-', 62), 65),  // the DECLARATIONS heading follows
    };
    // The title is anchored on its first line, so every later line must follow in order with the
    // exact widths.
    EXPECT_TRUE(SameLines(title, From(script, title[0], title.size())));
    // The slice starts one line before the title, so this checks the title is preceded by the same
    // 73-wide blank line it carries as its third line.
    EXPECT_EQ(Blanks(73), From(script, title[0], 2, 1)[0]);

    // ACTIVE starts at 12: the default is 0, up is 0, and right is the first slot with a skill in
    // the order default, up, right, down, left.
    EXPECT_TRUE(SameLines({"int DpadUP  = 0;// Skill for D pad-UP NONE ",
                           "int DpadR   = 12;// Skill for D pad-RIGHT 12. Elastico",
                           "int DpadD   = 0;// Skill for D pad-DOWN  NONE",
                           "int DpadL   = 0;// Skill for D pad-LEFT NONE ", Blanks(47),
                           "int ACTIVE = 12; ", "define defaultSkill = 0; "},
                          From(script, "int DpadUP  = 0;// Skill for D pad-UP NONE ", 7)));

    // D-pad values 13, 16, 14 and 15 stand for up, right, down and left in the comments of the
    // generated lines, and 1 returns to the default; each is zeroed after the check.
    const Lines switching = {
        Blanks(47),
        W("       // CHANGE SKILLS  Bank 1", 48),
        "       if(get_val(" + hold() + ")) // hold button : " + hold(),
        W("         {//" + Rule('-', 59), 71),
        "               if(get_val(13))  { ACTIVE = DpadUP;}// NONE",
        "               if(get_val(16))  { ACTIVE = DpadR ;}//12. Elastico",
        "               if(get_val(14))  { ACTIVE = DpadD ;}// NONE",
        "               if(get_val(15))  { ACTIVE = DpadL ;}// NONE",
        "               if(get_val( 1))  { ACTIVE = defaultSkill ;} // set Skill to default1 Skill "
        "=>  NONE",
        W("               set_val(13,0);", 53),
        W("               set_val(14,0);", 53),
        W("               set_val(15,0);", 53),
        W("               set_val(16,0);", 53),
        W("               set_val( 1,0);", 52),
        W("         }//" + Rule('-', 59), 71),
        Blanks(48),
        // the opening of the all-skills block follows
        W("   if(OnOffMods) { // all Skills mode", 48),
        Blanks(48),
        Blanks(48),
    };
    // The slice begins one line before the CHANGE SKILLS heading, so the blank line ahead of it is
    // checked too.
    EXPECT_TRUE(SameLines(switching, From(script, switching[1], switching.size(), 1)));

    // Only the right slot yields a run line; the default is 0, so nothing follows the Default
    // Skill comment.
    const Lines combo =
        DirectionCombo({W("   if(ACTIVE > 0)", 19), W("   {//" + Rule('-', 48), 65), Blanks(15),
                        "      if( ACTIVE ==12)  " + run(12), W("     // Default Skill", 22),
                        W("    }//" + Rule('-', 48), 58), Blanks(15)});
    EXPECT_TRUE(SameLines(combo, From(script, combo[0], combo.size())));
    // The skill, the one-way skill and the additional skill have their combos.
    EXPECT_TRUE(HasCombo(script, "ELASTICO"));
    EXPECT_TRUE(HasCombo(script, "HEELtoHEEL"));
    EXPECT_TRUE(HasCombo(script, "DRAG_BACK"));
}

// ACTIVE starts at the first skill in the order default, up, right, down, left; the direction
// combo runs each D-pad slot's skill, then the default's, and two slots with one skill give two
// equal lines.
TEST_F(DpadTest, DirectionComboRunsEverySlotsSkill) {
    // Right and left share skill 7 while up and down are empty, so the combo gets two equal lines
    // for 7 and none for the empty slots.
    const int ids[] = {9, 0, 7, 0, 7};  // default, up, right, down, left
    for (int k = 0; k <= 4; ++k) pick("cbbSkills" + std::to_string(k), ids[k]);
    const Lines script = generate();
    // The default slot comes first in the search order, so ACTIVE starts at 9 even though right
    // and left hold 7.
    EXPECT_TRUE(Has(script, "int ACTIVE = 9; "));
    EXPECT_TRUE(Has(script, "define defaultSkill = 9; "));
    // Pinning run(7) makes sure the expected combo lines below use this exact text.
    EXPECT_EQ("{ Sombrero = FALSE; combo_run(DRAG_BACK); } //7. DRAG_BACK_UNIVERSAL", run(7));
    // Slot lines come first, in slot order, then the Default Skill comment and the default's line
    // for 9.
    const Lines combo =
        DirectionCombo({W("   if(ACTIVE > 0)", 19), W("   {//" + Rule('-', 48), 65), Blanks(15),
                        "      if( ACTIVE ==7)  " + run(7), "      if( ACTIVE ==7)  " + run(7),
                        W("     // Default Skill", 22), "      if( ACTIVE ==9)  " + run(9),
                        W("    }//" + Rule('-', 48), 58), Blanks(15)});
    EXPECT_TRUE(SameLines(combo, From(script, combo[0], combo.size())));
}

// The colour chain: a slot's colour from the colour menu, or the slot's empty form.
TEST_F(DpadTest, ColourChain) {
    // Skills 1 to 5 fill every slot, so the chain has a branch for each slot and for the default.
    for (int k = 0; k <= 4; ++k) pick("cbbSkills" + std::to_string(k), k + 1);
    on("led_Color_Z18");
    const std::string heading = "       //  COLOR INDICATION  " + Rule('-', 37);
    const Lines closing = {W("       //" + Rule('-', 56), 68), W("     //" + Rule('-', 62), 69)};

    // With no colour picked yet, every branch holds the empty braces; 8 lines are the heading,
    // five branches and the two closing rules.
    EXPECT_TRUE(SameLines(Join({{heading, "         if(     ACTIVE == DpadUP)       { }",
                                 "         else if(ACTIVE == DpadR )       { }",
                                 "         else if(ACTIVE == DpadD )      { }",
                                 "         else if(ACTIVE == DpadL )      { }",
                                 "         else if(ACTIVE == defaultSkill) { }"},
                                closing}),
                          From(generate(), heading, 8)));

    // A colour is chosen like a user would: right-click the slot's box, then pick the menu item.
    auto colour = [&](const char* combo, const char* item) {
        session.rightClick(model.at(combo));
        session.menu(model.at(item));
    };
    // cbbSkills1 is the up slot, cbbSkills3 the down slot and cbbSkills0 the default, so right and
    // left keep their empty braces.
    colour("cbbSkills1", "Red1");
    colour("cbbSkills3", "Pink1");
    colour("cbbSkills0", "White1");
    // A coloured branch differs in spacing from an empty one, so the expected lines are written
    // out in full rather than built from the empty form.
    EXPECT_TRUE(SameLines(
        Join({{heading, "         if(     ACTIVE == DpadUP)      colorled(0,2,0,0);  // Red",
               "         else if(ACTIVE == DpadR )       { }",
               "         else if(ACTIVE == DpadD )      colorled(0,0,0,2);  // Pinck",
               "         else if(ACTIVE == DpadL )      { }",
               "         else if(ACTIVE == defaultSkill)colorled(2,2,2,2); // White"},
              closing}),
        From(generate(), heading, 8)));

    // With the colour switch off the whole chain, heading included, disappears even though colours
    // were picked.
    off("led_Color_Z18");
    EXPECT_FALSE(Has(generate(), heading));
}

// The start buttons in one-tap and double-tap form, in the instructions and in the main block.
TEST_F(DpadTest, StartLinesInBothTapForms) {
    // One slot must hold a skill; with every slot empty the start lines would have nothing to
    // start.
    pick("cbbSkills1", 4);
    // In the one-tap form each start button triggers the direction combo on a single event_press.
    on("led_OneTap");
    Lines script = generate();
    // The left line reads "One tap" and the right line "one tap"; both wordings are checked as
    // generated.
    EXPECT_TRUE(
        Has(script, "//  One tap : " + left() + " Modifier Button to start skill to the Left "));
    EXPECT_TRUE(
        Has(script, "//  one tap : " + right() + " Modifier Button to start skill to the Right"));
    // The slice starts one line before this anchor, taking in the blank line ahead of the left
    // block.
    const std::string leftComment = W("      // Bank 1 run to the LEFT", 48);
    EXPECT_TRUE(SameLines(
        {Blanks(48), leftComment, "      //" + Rule('-', 62),
         "      if (event_press(" + left() + ")){right_on = 0; combo_run(DIRECTION_OF_L_ANALOG);}",
         W("      // Bank 1 run to the RIGHT", 48), "      //" + Rule('-', 62),
         "      if (event_press(" + right() + ")){right_on = 1;combo_run(DIRECTION_OF_L_ANALOG);} ",
         Blanks(48)},
        From(script, leftComment, 8, 1)));

    // Switching to double tap replaces each single press with a pair: the first press runs
    // ONE_TAP, and a press while tap is set clears it and starts the direction combo.
    on("led_DoubleTap");
    script = generate();
    // Left and right blocks differ in rule width and spacing around "double click", so each line
    // is listed separately.
    const Lines doubleTap = {
        Blanks(48),
        leftComment,
        "      //" + Rule('-', 62),
        "      " + Rule('/', 57),
        "      //   double click : " + left(),
        "       if (event_press(" + left() + ") && !tap) {      ",
        W("                   combo_run(ONE_TAP);", 56),
        W("       // Second tap", 56),
        "       }else if (event_press(" + left() + ") && tap ){ ",
        W("                  tap=FALSE;", 53),
        W("                  right_on = 0; combo_run(DIRECTION_OF_L_ANALOG);", 65),
        W("       }", 55),
        W("      //" + Rule('-', 62), 71),
        W("      // Bank 1 run to the RIGHT", 48),
        "      //" + Rule('-', 62),
        W("      " + Rule('/', 58), 65),
        "      //  double click :" + right(),
        "       if (event_press(" + right() + ") && !tap) {      ",
        W("                   combo_run(ONE_TAP);", 56),
        W("       // Second tap", 56),
        "       }else if (event_press(" + right() + ") && tap ){ ",
        W("                  tap=FALSE;", 53),
        W("                  right_on = 1;combo_run(DIRECTION_OF_L_ANALOG);", 64),
        W("       }", 55),
        Blanks(48),
        Blanks(48),  // the blank line of the extra buttons
    };
    // The second trailing blank belongs to the extra buttons, which keeps the slice length fixed
    // at the block's end.
    EXPECT_TRUE(SameLines(doubleTap, From(script, leftComment, doubleTap.size(), 1)));
    EXPECT_TRUE(
        Has(script, "//  Double tap : " + left() + " Modifier Button to start skill to the Left "));
}

// The one-way skill on its button: one press or a double tap; nothing in the main block while
// its switch is off, though the instructions still name the one-way choice.
TEST_F(DpadTest, OneWaySkill) {
    // Skill 14 is the one-way skill; the up slot holds 4 so the script has skill content to
    // generate.
    pick("cbbSkills1", 4);
    pick("cbbSkills5", 14);
    // The one-way skill's start button, used in the instruction line and in each trigger line.
    const std::string& w = button("Z17_CtrInput11");
    const std::string comment = "   // Skills with one direction  press : " + w + Blanks(16);
    const Lines head = {Blanks(48), W("   //" + Rule('-', 62), 67), comment,
                        W("   //" + Rule('-', 62), 67)};

    // Double tap is chosen while the one-way switch is still off, which leaves the main block
    // empty but still fills the instruction line.
    on("OW_Skill_DblTap");
    Lines script = generate();
    EXPECT_FALSE(Has(script, comment));
    EXPECT_TRUE(Has(script, "//  Double tap : " + w + "  = 14. Heskel Turn"));
    // With the switch off even the one-way skill's combo is left out of the script.
    EXPECT_FALSE(HasCombo(script, "HESKEL_TURN"));

    // This click turns the one-way switch on; the following generate reuses the double-tap choice
    // made above.
    session.click(model.at("led_OneWaySkills"));
    script = generate();
    // 14 lines are the 4-line head and 10 trigger lines, and the slice starts 2 lines before the
    // comment, at the blank line.
    EXPECT_TRUE(SameLines(
        Join({head,
              {W("      " + Rule('/', 51), 58), "      // double click :" + w,
               "       if (event_press(" + w + ") && !tap) {      ",
               W("                   combo_run(ONE_TAP);", 56), W("       // Second tap", 56),
               "       }else if (event_press(" + w + ") && tap ){ ", Blanks(44),
               Blanks(18) + run(14), W("       }", 55), W("   //" + Rule('-', 62), 67)}}),
        From(script, comment, 14, 2)));
    EXPECT_TRUE(HasCombo(script, "HESKEL_TURN"));

    // With one tap the trigger shrinks to a single event_press line and the run line, 6 lines with
    // the head.
    on("OW_Skill_OneTap");
    script = generate();
    EXPECT_TRUE(SameLines(Join({head, {"      if(event_press(" + w + "))", Blanks(18) + run(14)}}),
                          From(script, comment, 6, 2)));
    EXPECT_TRUE(Has(script, "//  Press : " + w + "  = 14. Heskel Turn"));
}

// The additional skill starts with the trigger its buttons' labels show: a press, a double tap,
// or holding the first button and pressing the second.
TEST_F(DpadTest, AdditionalSkillStartsWithTheTriggerItsLabelsShow) {
    // The additional-skill switch is turned on once for every case in the loop below.
    session.click(model.at("led_AddSkills"));
    // One expected outcome per picked skill: the lb_hold caption, the heading comment used as
    // anchor and the start lines.
    struct Case {
        int skill;
        const char* label;  // lb_hold's caption
        std::string comment;
        Lines start;
    };
    // The skill is picked before the buttons are read, so a and b reflect the state after the
    // pick.
    auto cases = [&](int skill) -> Case {
        pick("cbbSkills6", skill);
        const std::string& a = button("Z17_CtrInput12");
        const std::string& b = button("Z17_CtrInput13");
        const std::string r = Blanks(18) + run(skill);
        switch (skill) {
            // Skills 21 and 28 start on a single press of the first button.
            case 21:
            case 28:
                return {skill,
                        "press",
                        "   // Additional Skill  press : " + a + Blanks(16),
                        {"      if(event_press(" + a + "))", r}};
            // Skill 22 uses the same ONE_TAP pair as the one-way double tap, on the first button.
            case 22:
                return {
                    skill,
                    "double tap :",
                    "   // Additional Skill  double tap : " + a + Blanks(16),
                    {W("      " + Rule('/', 51), 58), "      // double click :" + a,
                     "       if (event_press(" + a + ") && !tap) {      ",
                     W("                   combo_run(ONE_TAP);", 56), W("       // Second tap", 56),
                     "       }else if (event_press(" + a + ") && tap ){ ", Blanks(44), r,
                     W("       }", 55), W("   //" + Rule('-', 62), 67)}};
            // Any other skill in the list, here 23, 24 and 5, starts by holding the first button
            // and pressing the second.
            default:
                return {skill,
                        "hold",
                        "   // Additional Skill  hold : " + a + "  and press : " + b + Blanks(16),
                        {"      if(get_val(" + a + ") && event_press(" + b + "))", r}};
        }
    };
    // The caption is read right after the pick and before generate, so it is the label the pick
    // itself shows.
    for (int skill : {21, 22, 23, 24, 28, 5}) {
        const Case c = cases(skill);
        SCOPED_TRACE(skill);
        EXPECT_EQ(c.label, model.at("lb_hold").caption);
        const Lines script = generate();
        // The slice starts 2 lines before the comment and covers the 4 heading lines plus the
        // start lines.
        EXPECT_TRUE(SameLines(Join({{Blanks(48), W("   //" + Rule('-', 62), 67), c.comment,
                                     W("   //" + Rule('-', 62), 67)},
                                    c.start}),
                              From(script, c.comment, 4 + c.start.size(), 2)));
    }
    // Item 24 holds the first button and presses the right-stick button (item 5).
    pick("cbbSkills6", 24);
    // After picking 24 the second button box holds index 5.
    EXPECT_EQ(5, model.itemIndex("Z17_CtrInput13"));

    // The second click turns the switch off, and then no additional-skill section is written at
    // all.
    session.click(model.at("led_AddSkills"));  // off
    EXPECT_FALSE(HasLineStartingWith(generate(), "   // Additional Skill"));
}

// Timed finish: only its press-sensitive variant, inside a guard while the penalty or the
// free-kick mode may be active.
TEST_F(DpadTest, TimedFinishGuard) {
    // The edit's text is copied verbatim into the get_ptime threshold of the shot line.
    const std::string& edit = model.text("TimedFinishEdt");
    const Lines timedFinish = {Blanks(53),
                               W("    // Timed Finish", 53),
                               W("    if(!get_val(FinesseShot) ){", 53),
                               "    \tif(get_val(ShotBtn) && get_ptime(ShotBtn)> " + edit + " ){",
                               W("    \t\tset_val(ShotBtn,0);", 52),
                               W("    \t\tcombo_run(TimedFinish);", 52),
                               W("    \t}", 52),
                               W("    }", 11),
                               Blanks(9)};
    // Each case sets the two mode switches and gives the guard line expected around the timed
    // finish, empty when neither is on.
    struct Case {
        bool penalty, freeKick;
        std::string guard;
    };
    // The guard tests each active mode and joins two with &&; with neither mode on there is no
    // guard.
    const Case cases[] = {
        {false, false, ""},
        {true, false, W("    if( !onoff_penalty ) {", 36)},
        {false, true, W("    if( !onoff_FK ) {", 31)},
        {true, true, W("    if( !onoff_penalty && !onoff_FK ) {", 49)},
    };
    on("led_TimedFinish");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guard);
        // The switches are set directly on the model, not clicked, so each case starts from
        // exactly these two values.
        model.at("led_Penalty").ledValue = c.penalty;
        model.at("led_AddFK").ledValue = c.freeKick;
        // The guarded form adds the guard line before and a closing brace after, two lines more
        // than the bare block.
        const Lines expected =
            c.guard.empty() ? timedFinish : Join({{c.guard}, timedFinish, {W("    }", 11)}});
        // The anchor is the Timed Finish comment, one line in without a guard and two with one.
        EXPECT_TRUE(SameLines(
            expected, From(generate(), timedFinish[1], expected.size(), c.guard.empty() ? 1 : 2)));
    }
    // With the timed finish off and the instant variant on, no timed finish section appears, so
    // only the press-sensitive variant is generated.
    off("led_TimedFinish");
    model.at("led_TFInstant").ledValue = true;
    EXPECT_FALSE(Has(generate(), W("    // Timed Finish", 53)));
}

// The free-kick toggle and the shot-power lines in this script's form.
TEST_F(DpadTest, FreeKickAndShotPowerForms) {
    // Free kick on, with the switchable shot power and a first power of 220 read from ShotPower_1.
    on("led_AddFK");
    model.at("ChBox_AddPowerShot").checked = true;
    model.at("ShotPower_1").text = "220";
    Lines script = generate();
    // The toggle flips onoff_FK while L1 is held and SHARE pressed, then calls f_FREE_KICK while
    // onoff_FK is set; 12 lines in all.
    EXPECT_TRUE(SameLines(
        {W("\t   //" + Rule('-', 41), 49), W("\t   // ON / OFF FREE KICK MODE", 49),
         W("\t   // hold L1/LB and press SHARE/VIEW", 49), W("\t   if(get_val(PS4_L1)){", 50),
         W("        if(event_press(PS4_SHARE)){", 48), W("            onoff_FK = !onoff_FK;", 48),
         W("        }", 48), W("       set_val(PS4_SHARE,0);", 48), W("    }", 48),
         W("    if(onoff_FK) { f_FREE_KICK (); }", 50), W("    //" + Rule('-', 41), 48),
         Blanks(48)},
        From(script, W("\t   //" + Rule('-', 41), 49), 12)));

    // The shot-power limit lines, expected both after the switch and on their own in the
    // maximum-power form.
    const Lines limit = {
        W("    " + Rule('/', 48), 86),
        W("    //", 85),
        W("    if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) "
          "{  // Shot Power",
          109),
        W("              set_val(ShotBtn,  0);", 82),
        W("      }", 80),
        W("    if(get_val(ShotBtn)) set_val(SprintBtn,0);", 55),
    };
    // The switchable shot power: "int ShootPower = N ;", and the shot power switch with the four
    // D-pad releases on lines of their own, followed by the limit.
    EXPECT_TRUE(Has(script, "int ShootPower = 220 ;"));
    // The 13-line slice is the four D-pad releases, a blank, the closing brace, another blank and
    // the 6 limit lines.
    const std::string release = W("          set_val(13,0);", 77);
    EXPECT_TRUE(SameLines(
        Join({{release, W("          set_val(14,0);", 77), W("          set_val(15,0);", 77),
               W("          set_val(16,0);", 77), Blanks(63), W("      }", 89), Blanks(89)},
              limit}),
        From(script, release, 13)));

    // The one maximum power: no switch, the limit alone.
    model.at("ChBox_AddPowerShot").checked = false;
    // The maximum-power form declares ShootPower with different spacing and drops the switch and
    // its releases.
    model.at("LMDLongShotPower").checked = true;
    script = generate();
    EXPECT_FALSE(Has(script, release));
    EXPECT_TRUE(SameLines(limit, From(script, limit[0], limit.size())));
    EXPECT_TRUE(HasLineStartingWith(script, "int ShootPower    = "));

    // With neither shot power form chosen, the limit block is not written.
    model.at("LMDLongShotPower").checked = false;
    EXPECT_FALSE(Has(generate(), limit[0]));
}

// A shot colour without a selection is set to its first colour before the script reads it.
TEST_F(DpadTest, ShotColourWithoutSelectionIsRepaired) {
    // -1 means no colour is selected in the third shot colour box.
    model.at("ShotColor_3").itemIndex = -1;
    model.at("ChBox_AddPowerShot").checked = true;
    const Lines script = generate();
    // Generating resets the selection to 0 in the model itself, not only in the script.
    EXPECT_EQ(0, model.itemIndex("ShotColor_3"));
    // The XB1_DOWN line takes its power from ShotPower_3 and its colour command from ListBox2 item
    // 0, the colour at the restored index.
    EXPECT_TRUE(HasLineStartingWith(
        script, "          if(event_press(XB1_DOWN))  {ShootPower = " + model.text("ShotPower_3") +
                    ";  " + model.item("ListBox2", 0) + "}   //  "));
}

// The blocked start buttons, then the closing of the all-skills block and of the main block.
TEST_F(DpadTest, BlockedStartButtonsAndClosing) {
    // Both start buttons blocked, so each gets a set_val line to 0 ahead of the closing lines.
    on("ledLeftBtn");
    on("ledRightBtn");
    const std::string first = "          set_val(" + left() + ",0); ";
    const Lines expected = {first,
                            "          set_val(" + right() + ",0); ",
                            Blanks(48),
                            Blanks(48),
                            Blanks(48),
                            Blanks(48),
                            Blanks(48),
                            Blanks(46),
                            W("     }// ON / OFF mods", 48),
                            W("     //" + Rule('-', 62), 69),
                            Blanks(69),
                            "   //" + Rule('-', 62),
                            W("} // end of main block", 48)};
    // Anchored on the left button's set_val line, the slice runs through to the main block's
    // closing brace.
    EXPECT_TRUE(SameLines(expected, From(generate(), first, expected.size())));
}

// A second generation after a skill change carries only the combos of its own skills.
TEST_F(DpadTest, SecondGenerationHasOnlyItsOwnSkills) {
    // Skill 4 brings the RAINBOW combo into the first script.
    pick("cbbSkills1", 4);
    EXPECT_TRUE(HasCombo(generate(), "RAINBOW"));
    // Skill 17 replaces it, and the second script must carry ROULETTE but no RAINBOW left over
    // from the first run.
    pick("cbbSkills1", 17);
    const Lines second = generate();
    EXPECT_TRUE(HasCombo(second, "ROULETTE"));
    EXPECT_FALSE(HasCombo(second, "RAINBOW"));
    // After generating, usedSkills equals that of a default Tables and the SyntaxMemo1 list is
    // empty, so no state carries into the next run.
    EXPECT_EQ(Tables{}.usedSkills, model.tables().usedSkills);
    EXPECT_TRUE(model.at("SyntaxMemo1").items.empty());
}

// A button combo without a selection stops the command with the list-index error, whose
// second line names the box by its label and tab.
TEST_F(DpadTest, ButtonWithoutSelectionStopsTheCommand) {
    // Z17_CtrInput10 is the hold() box; -1 leaves it with no selection.
    model.at("Z17_CtrInput10").itemIndex = -1;
    // The expected message names the box by its label and tab rather than by its control name.
    expectButtonError("btn2",
                      "Pick a button for “Modifier held with the D-pad” on the ZOTA 22 tab.");
}

}  // namespace
}  // namespace kw::test
