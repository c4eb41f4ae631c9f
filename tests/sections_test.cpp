// The shared sections of the current-edition scripts, each written alone into a scratch buffer
// from the window's layout values.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/writer.h"
#include "data/lists.h"
#include "generators/current/sections.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/script_compare.h"

namespace kw::current {
namespace {

using test::Join;
using test::Lines;
using test::SameLines;
using test::W;
using text::Blanks;
using text::Pad;
using text::Rule;

// A fixture that gives each test a session whose platform records into a transcript, the session's
// model, and a script::Writer that appends each written line to the items of a bare Control.
// Members are built in declaration order, so transcript must come before platform, platform before
// session, session before the model reference, and buffer before out; reordering them would bind a
// reference to an object not yet built.
class SectionsTest : public ::testing::Test {
protected:
    // The fill runs in the body, after every member exists, so model already refers to the
    // session's model. The celebration test reads its step rows from these tables, so they must be
    // filled before any Write call.
    SectionsTest() {
        data::FillCelebrationSteps(model.tables());  // as start-up fills it
    }

    // Switching on goes through the model's setter, while off writes ledValue directly. Any extra
    // work setLedValue does happens only when a test switches on.
    void on(std::string_view led) { model.setLedValue(led, true); }
    void off(std::string_view led) { model.at(led).ledValue = false; }
    void check(std::string_view box) { model.at(box).checked = true; }
    // The index is stored as given, with no range check. The error test relies on this to store
    // -1, which is no selection.
    void pick(std::string_view combo, int index) { model.at(combo).itemIndex = index; }
    // Returns a reference into the model, so the tests copy the text into a std::string when they
    // keep it past later picks.
    const std::string& button(std::string_view combo) { return model.selectedText(combo); }
    // Copying and then clearing the buffer gives each check only the lines written since the
    // previous call. A test that skips a call between two sections would compare both sections'
    // lines as one sequence.
    Lines written() {
        Lines lines = buffer.items;
        buffer.items.clear();
        return lines;
    }

    std::ostringstream transcript;
    RecordingPlatform platform{transcript};
    Session session{platform};
    Model& model = session.model();
    Control buffer;
    script::Writer out{buffer};
};

// The zone section's expected lines. The all-off test shows it is written with no switch on.
const Lines kZone = {
    W("    " + Rule('/', 61), 66),
    W("    //", 65),
    W("    if(abs(get_val(MOVE_X))> 60 || abs(get_val(MOVE_Y))> 60){", 64),
    W("\t       LX = get_val(MOVE_X);", 67),
    W("\t       LY = get_val(MOVE_Y);", 67),
    W("     calc_zone ();", 64),
    W("    }", 64),
    W("    //" + Rule('-', 59), 66),
    Blanks(38),
};

// With every option switch off the right-stick order of sections writes the declarations, the
// fixed variables, the blank line of the two-scripts slot, the main block's opening, the zone,
// the blank line of the extra buttons and the end of the main block, and nothing else.
TEST_F(SectionsTest, AllSwitchesOffWritesOnlyTheUnconditionalSections) {
    // The writer only appends, so the order of these calls is the order of the lines in the
    // buffer. Moving a call moves its group within the expected list.
    WriteDeclarations(model, out);
    WriteCelebrationDeclarations(model, out);
    WriteFixedVariables(model, out);
    WriteFinesseVariable(model, out);
    WriteShotPowerAndTwoScriptsSlot(model, out);
    WriteMainOpening(model, out);
    WriteVmSpeed(model, out);
    WriteFullPower(model, out);
    WriteChipShot(model, out);
    WriteCelebrations(model, out);
    WriteBridge(model, out);
    WriteDefense(model, out);
    WriteSprintFaster(model, out);
    WriteOpenUp(model, out);
    WriteTwoScripts(model, out);
    WriteTimedFinish(model, out);
    WriteTimedFinesse(model, out);
    WriteFinessePowerRestriction(model, out);
    WriteLedColorIndication(model, out);
    WritePenaltyToggle(model, out);
    WriteFreeKickToggle(model, out);
    WriteLowDrivenShot(model, out);
    WriteShotPowerSwitch(model, out);
    WriteZone(model, out);
    WriteStartSensitivity(model, out);
    WriteExtraButtons(model, out);
    WriteMainClosing(model, out);

    // Each brace group is the output of one call that writes something, in call order. The calls
    // that write nothing with their switch off add no group.
    const Lines expected = Join({
        {W("//" + Rule('-', 62), 65), W("// DECLARATIONS", 65), W("//" + Rule('-', 62), 65),
         "define time_to_dblclick     = 300; // Time to Double click     "},
        {Blanks(47), W("int ACTIVE;", 48), W("int SKILL ;", 13),
         W("int LX, LY;          // Direction of Left Stick", 56), W("int right_on ;", 42),
         W("int w_rstick  = 50;", 43), W("int OnOffMods = TRUE;", 49), W("int Sombrero;", 18),
         "int hold_btn = 200;"},
        {Blanks(47)},
        {Blanks(47), "//" + Rule('-', 62), W("// MAIN BLOCK", 64), "//" + Rule('-', 62),
         W("main {", 47), Blanks(48)},
        kZone,
        {Blanks(48)},
        {"   //" + Rule('-', 62), W("} // end of main block", 48), Blanks(48), Rule('/', 64),
         "// COMBO BLOCKS   " + Rule('/', 46), Rule('/', 64)},
    });
    // One comparison covers every call, because nothing reads the buffer until written() here.
    EXPECT_TRUE(SameLines(expected, written()));
}

// The declarations define all four directions; the main block loads only the directions whose
// switch is on, each from the row of its celebration number (ItemIndex + 1): the first and the
// last celebration.
TEST_F(SectionsTest, CelebrationsUseRowItemIndexPlusOneAndSkipSwitchedOffDirections) {
    // The master switch with directions 1 and 3 only, so directions 2 and 4 must drop out of the
    // main block but not out of the declarations.
    on("led_AddCelebrations");
    on("led_AddCel1");
    on("led_AddCel3");
    // The picks differ from one another, so a direction that reads the wrong combo shows up. Index
    // 80 in the third combo must become row 81.
    pick("LMDCelebration1", 0);
    pick("LMDCelebration2", 1);
    pick("LMDCelebration3", 80);
    pick("LMDCelebration4", 3);

    // Each define is the item index plus one, followed by the item's text: 0→1, 1→2, 80→81 and
    // 3→4. All four are written even with directions 2 and 4 off.
    WriteCelebrationDeclarations(model, out);
    EXPECT_TRUE(
        SameLines({W("//" + Rule('-', 62), 67), W("// CONSTANT and VARIABLES for Celebrations", 67),
                   "define D_UP      = 1;      // Celebration1 for D-UP     " +
                       model.item("LMDCelebration1", 0),
                   "define D_R       = 2;      // Celebration2 for D-RIGHT  " +
                       model.item("LMDCelebration2", 1),
                   "define D_D       = 81;      // Celebration3 for D-DOWN   " +
                       model.item("LMDCelebration3", 80),
                   "define D_L       = 4;      // Celebration4 for D-LEFT   " +
                       model.item("LMDCelebration4", 3),
                   "int btn_press;", "int CelebrBTN   = " + button("Z17_CtrInput8") + ";"},
                  written()));

    // Only the D-UP block (get_val(13)) and the D-DOWN block (get_val(14)) may appear. Their four
    // numbers are the rows' step values from the tables filled in the constructor.
    WriteCelebrations(model, out);
    // Builds the seven lines of one direction's block: the button test, four assignments each
    // padded with trailing blanks, the flag, and the closing brace.
    auto step = [](std::string_view test, std::size_t width, int sub, int id, int val, int hold) {
        return Lines{W(test, width),
                     "\t            sub_cmd =   " + std::to_string(sub) + ";" + Blanks(15),
                     "\t            Btn_ID  =   " + std::to_string(id) + ";" + Blanks(14),
                     "\t            btn_val =   " + std::to_string(val) + ";" + Blanks(14),
                     "\t            Hold_Btn=   " + std::to_string(hold) + ";" + Blanks(13),
                     W("             btn_press = TRUE;", 68),
                     W("         }", 67)};
    };
    // The six header lines come first, then one step block per switched-on direction in direction
    // order, then the dispatch on sub_cmd and the footer.
    const Lines expected = Join({
        {Blanks(48), Blanks(48), Blanks(60), W("    if(get_val(CelebrBTN))", 61),
         "    {//" + Rule('-', 57), W("     if(Hold_Btn > 0)   set_val(Hold_Btn,100);", 72)},
        step("         if(get_val(13))  {", 30, 3, 20, 100, 0),  // row 1, Thumb Suck
        step("         if(get_val(14))  {", 32, 5, 9, 100, 6),   // row 81, Patty Cake
        {W("         if(btn_press) {", 68),
         W("             if( sub_cmd > 0 && sub_cmd < 6 ) combo_run( sub1  );", 87),
         W("             else {", 68),
         "                if(sub_cmd == 6 ) { cw_on = FALSE; combo_run( Spin_RA);}",
         "                if(sub_cmd == 7 ) { cw_on = TRUE ; combo_run( Spin_RA);}",
         W("             }", 68), W("         }", 67),
         W("           Null_Directional_btns ();", 42), W("    set_val(CelebrBTN,0);", 61),
         "    }//" + Rule('-', 57), W("    if(event_release(CelebrBTN)){Hold_Btn=0;}", 47),
         Blanks(48), Blanks(48)},
    });
    EXPECT_TRUE(SameLines(expected, written()));

    // The Elite scripts take the row from CelebrationPicks.
    off("led_AddCel3");
    // Only D-UP stays on. Its combo still holds index 0, so a sub_cmd of 5 can only come from
    // celebrationPicks[1]. Row 81 gave 5 above, while row 1 gave 3.
    model.tables().celebrationPicks[1] = 80;
    WriteCelebrations(model, out, {.rowsFromPicks = true});
    const Lines elite = written();
    // Indices 0 to 5 are the six header lines and 6 is the D-UP test line, so 7 is its sub_cmd
    // line. The assertion keeps the index in range.
    ASSERT_GT(elite.size(), 7u);
    EXPECT_EQ("\t            sub_cmd =   5;" + Blanks(15), elite[7]);
}

TEST_F(SectionsTest, TimedFinishWritesThePressSensitiveVariantWhenBothSwitchesAreOn) {
    // This variant embeds the TimedFinishEdt text as the press-time threshold, so it follows
    // whatever that field holds.
    const Lines pressSensitive = {
        Blanks(53),
        W("    // Timed Finish", 53),
        W("    if(!get_val(FinesseShot) ){", 53),
        "    \tif(get_val(ShotBtn) && get_ptime(ShotBtn)> " + model.text("TimedFinishEdt") + " ){",
        W("    \t\tset_val(ShotBtn,0);", 52),
        W("    \t\tcombo_run(TimedFinish);", 52),
        W("    \t}", 52),
        W("    }", 11),
        Blanks(9)};
    // This variant has no threshold and runs the full-power combo as soon as the shot button is
    // down.
    const Lines instant = {Blanks(53),
                           W("    // Timed Finish", 53),
                           W("    if(!get_val(FinesseShot) ){", 53),
                           "    \tif(get_val(ShotBtn)  ){",
                           W("    \t\tset_val(ShotBtn,0);", 52),
                           W("    \t\tcombo_run(TimedFinishFullPOwer);", 61),
                           W("    \t}", 52),
                           W("    }", 11),
                           Blanks(9)};

    // Both switches on gives the press-sensitive variant.
    on("led_TimedFinish");
    on("led_TFInstant");
    WriteTimedFinish(model, out);
    EXPECT_TRUE(SameLines(pressSensitive, written()));

    // With led_TimedFinish off and led_TFInstant still on, the section switches to the instant
    // variant and does not fall silent.
    off("led_TimedFinish");
    WriteTimedFinish(model, out);
    EXPECT_TRUE(SameLines(instant, written()));

    // The D-pad form knows only the press-sensitive variant.
    WriteTimedFinish(model, out, {.instantVariant = false});
    EXPECT_TRUE(written().empty());

    // The guarded form stays out of the penalty and free-kick modes.
    on("led_Penalty");
    on("led_AddFK");
    WriteTimedFinish(model, out, {.penaltyGuard = true});
    EXPECT_TRUE(SameLines(
        Join({{W("    if( !onoff_penalty && !onoff_FK ) {", 49)}, instant, {W("    }", 11)}}),
        written()));
}

// LMDLongShotPower wins in the shot-power variable (no init block), and the shot power switch is
// written all the same.
TEST_F(SectionsTest, ShotPowerDeclarationAndSwitch) {
    check("ChBox_AddPowerShot");
    // The first options argument is left at its defaults. leadingBlank false drops the blank line
    // that would otherwise open the two-scripts slot, which writes nothing here because
    // led_TwoScripts is off.
    WriteShotPowerAndTwoScriptsSlot(model, out, {}, {.leadingBlank = false});
    // ShotColor_1 has no selection: it reads as its first colour, blue.
    EXPECT_TRUE(
        SameLines({"int ShootPower    = " + model.text("ShotPower_1") + "; // Shot Power   ",
                   W("init {", 8), "    colorled(2,0,0,0);   //  clBlue", "}"},
                  written()));

    // Checking LMDLongShotPower on top of ChBox_AddPowerShot switches the value to
    // LMDEditShotPower and removes the init block. ShotColor_1 is still unpicked, so only the init
    // block's presence changes.
    check("LMDLongShotPower");
    WriteShotPowerAndTwoScriptsSlot(model, out, {}, {.leadingBlank = false});
    EXPECT_TRUE(
        SameLines({"int ShootPower    = " + model.text("LMDEditShotPower") + "; // Shot Power   "},
                  written()));

    // Only the second direction gets a picked colour, index 1, which must show as red on the RIGHT
    // line. The other three stay at the first colour.
    pick("ShotColor_2", 1);
    WriteShotPowerSwitch(model, out);
    // Builds one direction's line: the fixed prefix, that direction's ShotPower_n text, two spaces
    // and the expected colour statement.
    auto power = [&](std::string_view prefix, int n, std::string_view colour) {
        return std::string(prefix) + model.text("ShotPower_" + std::to_string(n)) + ";  " +
               std::string(colour);
    };
    // The switch block is followed by the shot-power restriction and the sprint release. Both come
    // from this one call.
    const Lines expected = {
        Blanks(90),
        "    " + Rule('/', 69),
        W("    //   Shot Power Switch", 86),
        "    if ( get_val(" + button("Z17_CtrInput7") + ")) {" + Blanks(63),
        power("          if(event_press(XB1_UP))    {ShootPower = ", 1,
              "colorled(2,0,0,0);}   //  clBlue"),
        power("          if(event_press(XB1_RIGHT)) {ShootPower = ", 2,
              "colorled(0,2,0,0); }   //  clRed"),
        power("          if(event_press(XB1_DOWN))  {ShootPower = ", 3,
              "colorled(2,0,0,0);}   //  clBlue"),
        power("          if(event_press(XB1_LEFT))  {ShootPower = ", 4,
              "colorled(2,0,0,0);}   //  clBlue"),
        Blanks(20) + "set_val(13,0); set_val(14,0); set_val(15,0);set_val(16,0);  ",
        Blanks(63),
        W("      }", 89),
        Blanks(89),
        W("    " + Rule('/', 48), 86),
        W("    //", 85),
        W("    if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) {  // Shot Power "
          "Restriction",
          121),
        W("              set_val(ShotBtn,  0);", 82),
        W("      }", 80),
        W("    if(get_val(ShotBtn)) set_val(SprintBtn,0);", 55),
    };
    EXPECT_TRUE(SameLines(expected, written()));
}

// The first matching row of the LED colour section; the colours have no selection in the
// layout, so each reads as blue.
TEST_F(SectionsTest, LedColourRows) {
    // No colour combo is picked, so every row ends in the blue statement.
    const std::string blue = "colorled(2,0,0,0);";
    const Lines heading = {W("   " + Rule('/', 32), 37), W("   // LED color indication", 37)};
    struct Case {
        bool addFk, fkColor, penalty, penaltyColor;
        Lines rows;
    };
    // Each case gives the free-kick mod, free-kick colour, penalty mod and penalty colour
    // switches, in the order of the struct.
    const Case cases[] = {
        {false, false, false, false, {}},
        {true, false, true, false, {}},  // neither colour set in use
        {true,
         true,
         false,
         false,  // the free-kick colours
         {"   if(onoff_FK) " + blue, "   else         " + blue}},
        {false,
         false,
         true,
         true,
         {"   if(onoff_penalty)   " + blue, "   else        " + blue}},  // the penalty colours
        {true,
         true,
         true,
         true,  // both
         {"   if(onoff_FK)        " + blue, "   else if(onoff_penalty)   " + blue,
          "   else        " + blue}},
        // The penalty colour without the penalty mod: the script has no onoff_penalty, so the
        // free-kick colours apply, not both.
        {true, true, false, true, {"   if(onoff_FK) " + blue, "   else         " + blue}},
        // The free-kick colour switch without the free-kick mod: the penalty colours stay.
        {false,
         true,
         true,
         true,
         {"   if(onoff_penalty)   " + blue, "   else        " + blue}},
    };
    // Every case sets all four switches, so no case inherits a switch from the one before.
    for (const Case& c : cases) {
        model.at("led_AddFK").ledValue = c.addFk;
        model.at("led_FKColor").ledValue = c.fkColor;
        model.at("led_Penalty").ledValue = c.penalty;
        model.at("led_PenaltyColor").ledValue = c.penaltyColor;
        WriteLedColorIndication(model, out);
        const Lines expected = c.rows.empty() ? Lines{} : Join({heading, c.rows});
        // The four flags are streamed into the failure message to name the failing case.
        EXPECT_TRUE(SameLines(expected, written()))
            << c.addFk << c.fkColor << c.penalty << c.penaltyColor;
    }
}

// The extra-button lines follow the table's order, not the id order: 36 between 23 and 24.
TEST_F(SectionsTest, ExtraButtonLinesInTableOrder) {
    // Four ids are marked, but three lines are expected, so at least one of them has no
    // extra-button line in the table.
    for (int id : {24, 36, 23, 46}) model.tables().markUsed(id);
    // Slot 3 is cleared, so id 3 does not count as used even if something had marked it.
    model.tables().usedSkills[3] = 0;
    model.tables().usedSkills[6] = 5;  // a slot not holding its own id is not used

    // The start-sensitivity block is written whatever the marks; the extra-button lines follow it
    // in the same buffer.
    WriteStartSensitivity(model, out);
    WriteExtraButtons(model, out);
    const Lines expected = {
        W("      if(start){", 41),
        W("      \t\tsensitivity(PS4_LX,NOT_USE,90);", 40),
        W("      \t\tsensitivity(PS4_LY,NOT_USE,90);", 40),
        W("      }", 41),
        Blanks(48),
        "      if(ACTIVE == THREE_TOUCH_ROULETTE_SKILL && combo_running(TORNADO_SPIN)) set_val(PaceCtrol,100);// + L1",
        "      if(ACTIVE == CANCELED_THREE_TOUCH_ROULETTE_SKILL  && combo_running(CANCELED_THREE_TOUCH_ROULETTE)) "
        "set_val(PaceCtrol,100);// + L1",
        "      if(ACTIVE == ALTERNATIVE_ELASTICO_CHOP_SKILL  && combo_running(TORNADO_SPIN)) "
        "set_val(FinesseShot,100);// + R1",
    };
    EXPECT_TRUE(SameLines(expected, written()));

    // The one-way form: blank lines between, and the drag-back lines of 5 and 7.
    model.tables().resetUsedSkills();
    for (int id : {3, 7, 16}) model.tables().markUsed(id);
    WriteExtraButtons(model, out, ExtraButtonsForm::OneWay);
    EXPECT_TRUE(SameLines(
        {Blanks(48),
         "      if(ACTIVE == HEEL_FLICK_TURN_SKILL && combo_running(HEELtoHEEL)) set_val(FinesseShot,100);// + R1",
         Blanks(48), Blanks(48),
         "      if(ACTIVE == DRAG_BACK_UNIVERSAL_SKILL && combo_running(DRAG_BACK)){ set_val(FinesseShot,100); "
         "set_val(PlayerRun,100);}// L1 + R1",
         "      if(ACTIVE == TAVENTO_CHOP_SKILL && combo_running(FAKE_SHOT)) set_val(PaceCtrol,100);// + L2"},
        written()));
}

// Each item of RGrVMSpeed writes the line of the rate it names.
TEST_F(SectionsTest, VmSpeedLinePerItem) {
    // Indexed by item, so lines[item] is the line for the item picked in the loop.
    const Lines lines = {
        W(" vm_tctrl(0); // Run the VM every 10 ms - Default", 50),
        W(" vm_tctrl(-2); // Run the VM every 8 ms - VBOX ONE", 51),
        " vm_tctrl(-4); // Run the VM every 6 ms",
        W(" vm_tctrl(-6); // Run the VM every 4 ms - PS4/PS5", 50),
        W(" vm_tctrl(-8); // Run the VM every 2 ms - XBOX X/S", 51),
        W(" vm_tctrl(-9); // Run the VM every 1 ms - PC", 45),
    };
    // With led_VMSpeed off nothing is written, whatever RGrVMSpeed holds.
    WriteVmSpeed(model, out);
    EXPECT_TRUE(written().empty());
    on("led_VMSpeed");
    // The loop below assumes exactly six items, one per expected line.
    ASSERT_EQ(6, model.at("RGrVMSpeed").count());
    for (int item = 0; item < 6; ++item) {
        pick("RGrVMSpeed", item);
        WriteVmSpeed(model, out);
        // The item's text is streamed so a failure names the rate picked.
        EXPECT_TRUE(SameLines({lines[item]}, written())) << model.item("RGrVMSpeed", item);
    }
}

// A script has one init block: with the shot-power switch and two scripts, the shot power's colour
// statement and the slot number share the slot's block, the colour first, and every line keeps
// its text.
TEST_F(SectionsTest, ShotPowerColourAndTwoScriptsShareOneInitBlock) {
    check("ChBox_AddPowerShot");
    // Colour index 2 must give colorled(0,0,2,0), followed by that item's text.
    pick("ShotColor_1", 2);
    on("led_TwoScripts");
    // Both options are at their defaults, so the slot variable keeps its leading blank line.
    WriteShotPowerAndTwoScriptsSlot(model, out);
    EXPECT_TRUE(
        SameLines({"int ShootPower    = " + model.text("ShotPower_1") + "; // Shot Power   ",
                   Blanks(47), W("int CurrentSlot;", 28), W("init {//INICIALIZATION", 28),
                   "    colorled(0,0,2,0);    //  " + model.item("ShotColor_1", 2),
                   "   CurrentSlot = get_slot();", W("}", 28), Blanks(28)},
                  written()));

    // The D-pad form of the shot-power line, without the slot variable's leading blank line.
    WriteShotPowerAndTwoScriptsSlot(model, out, {.compactSwitchLine = true},
                                    {.leadingBlank = false});
    // The eight lines above lose the slot's leading blank: 8 − 1 = 7. The compact option changes
    // only the first line.
    const Lines lines = written();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "int ShootPower = " + model.text("ShotPower_1") + " ;");
    EXPECT_EQ(lines[1], W("int CurrentSlot;", 28));

    // The long shot power takes no colour: the block holds the slot number alone.
    check("LMDLongShotPower");
    WriteShotPowerAndTwoScriptsSlot(model, out);
    EXPECT_TRUE(
        SameLines({"int ShootPower    = " + model.text("LMDEditShotPower") + "; // Shot Power   ",
                   Blanks(47), W("int CurrentSlot;", 28), W("init {//INICIALIZATION", 28),
                   "   CurrentSlot = get_slot();", W("}", 28), Blanks(28)},
                  written()));
}

// The label is set as a side effect of writing. The checks read visibility from the model after
// each call.
TEST_F(SectionsTest, TwoScriptsShowsTheLabelOfTheScript) {
    on("led_TwoScripts");
    WriteShotPowerAndTwoScriptsSlot(model, out);
    EXPECT_TRUE(SameLines({Blanks(47), W("int CurrentSlot;", 28), W("init {//INICIALIZATION", 28),
                           "   CurrentSlot = get_slot();", W("}", 28), Blanks(28)},
                          written()));

    // The hold condition takes two combos' buttons and the press line takes a third. They are read
    // after start-up defaults, since the test picks none.
    const std::string hold = "    if(get_val(" + button("cb_ControllerInput17") + ") && get_val(" +
                             button("cb_ControllerInput18") + ")){  ";
    const std::string press =
        "        if(event_press(" + button("cb_ControllerInput19") + ")) load_slot(CurrentSlot ";
    WriteTwoScripts(model, out);
    // With led_SecondScript off the press line loads the next slot (+ 1), and lblFirstScript is
    // shown.
    EXPECT_TRUE(SameLines({hold, press + "+ 1);  ", W("    }", 12)}, written()));
    EXPECT_TRUE(model.at("lblFirstScript").visible);
    EXPECT_FALSE(model.at("lblSecondScript").visible);

    // With the second-script switch on the press line loads the previous slot (- 1).
    on("led_SecondScript");
    // showLabel false writes the same lines but leaves lblSecondScript hidden. The default call
    // that follows shows it.
    WriteTwoScripts(model, out, {.showLabel = false});
    EXPECT_TRUE(SameLines({hold, press + "- 1);  ", W("    }", 12)}, written()));
    EXPECT_FALSE(model.at("lblSecondScript").visible);
    WriteTwoScripts(model, out);
    EXPECT_TRUE(model.at("lblSecondScript").visible);
}

// A button combo without a selection stops the section with the list-index error, whose
// second line names the box by its label and tab.
TEST_F(SectionsTest, ButtonWithoutSelectionIsAListIndexError) {
    on("ledFullPower");
    // -1 is no selection in the full-power button combo.
    pick("Z17_CtrInput32", -1);
    // FAIL runs only when WriteFullPower returns normally. A throw of another type escapes and
    // fails the test too.
    try {
        WriteFullPower(model, out);
        FAIL() << "no error";
    } catch (const ListIndexError& e) {
        // what() carries two lines joined by CRLF: the index first, then the box's label in curly
        // quotes and its tab.
        EXPECT_STREQ(
            "List index out of bounds (-1)\r\nPick a button for \u201CFull-power shot button\u201D on "
            "the SPECIAL MODS tab.",
            e.what());
    }
}

// Each switch-driven section around a chosen button or a typed value: its lines with its switch
// on (radio-grouped switches each on its own), nothing with it off.
TEST_F(SectionsTest, EachSectionWritesItsLinesOnlyWithItsSwitchOn) {
    // A different button in each combo, so that a section reading the wrong combo shows.
    pick("Z17_CtrInput32", 1);
    pick("Z17_CtrInput33", 2);
    pick("Z17_CtrInput23", 3);
    pick("Z17_CtrInput34", 4);
    pick("cb_ControllerInput12", 6);
    // The typed value must reach the finesse restriction's threshold line verbatim, as 315.
    model.at("LMDFinesseShotPower").text = "315";

    // Copied after the picks, so each name holds the button the section should print.
    const std::string full = button("Z17_CtrInput32");
    const std::string chip = button("Z17_CtrInput33");
    const std::string bridge = button("Z17_CtrInput23");
    const std::string finesse = button("Z17_CtrInput34");
    const std::string driven = button("cb_ControllerInput12");
    // Guards the premise that the picks give different texts. Equal texts would hide a section
    // reading the wrong combo.
    ASSERT_NE(full, chip);

    // The timed-finesse case writes this heading twice, once before the own-button block and once
    // before the default block.
    const Lines timedFinesseHeading = {Blanks(64), W("    //" + Rule('=', 57), 64),
                                       W("    //  Timed Finesse Finish", 64),
                                       W("    //" + Rule('=', 57), 64)};

    // One case is the switches it turns on, the call that writes its section, and the lines
    // expected with those switches on.
    struct Case {
        const char* name;
        std::vector<std::string_view> switches;
        std::function<void()> write;
        Lines lines;
    };
    // The bridge and timed-finesse cases come in pairs. With the main switch alone, or with a
    // start switch but no main switch, they write nothing.
    const Case cases[] = {
        {"Finesse variable TRUE",
         {"led_DrivenShot", "cyAdvLed9"},
         [&] { WriteFinesseVariable(model, out); },
         {"int Finesse  = TRUE;"}},
        {"Finesse variable FALSE",
         {"led_DrivenShot"},
         [&] { WriteFinesseVariable(model, out); },
         {"int Finesse  = FALSE;"}},
        {"full power",
         {"ledFullPower"},
         [&] { WriteFullPower(model, out); },
         {W("    //" + Rule('-', 41), 56), W("    // SHOT WITH FULL POWER", 56),
          "    if(event_press(" + full + ")) combo_run(FULL_POWER_cmb);", Blanks(54),
          "    set_val(" + full + ",0);" + Blanks(28), W("\t//" + Rule('-', 41), 51)}},
        {"chip shot",
         {"ledChipShoot"},
         [&] { WriteChipShot(model, out); },
         {W("\t" + Rule('/', 37), 39), W("\t// CHIP SHOT", 30), "\tif(event_press(" + chip + ")){ ",
          W("\t\tcombo_run(CHIP_SHOT);", 26), W("\t}", 25), "\tset_val(" + chip + ",0); ",
          Blanks(23)}},
        {"bridge, both starts",
         {"ledBridge", "ledBridgeSkillSprintBtn", "ledBridgeSkillBtn"},
         [&] { WriteBridge(model, out); },
         {Blanks(6) + Rule('/', 57), W("      //   double click : Sprint Button", 40),
          W("       if (event_press(SprintBtn) && !tap) {", 50),
          W("                   combo_run(ONE_TAP);", 56), W("       // Second tap", 56),
          W("       }else if (event_press(SprintBtn) && tap ){", 50), Blanks(58),
          "                  right_on = 0; combo_run(BRIDGE_DRIBBLE);", W("       }", 55),
          W("      //" + Rule('-', 62), 71),
          "       if (event_press(" + bridge + "))combo_run(BRIDGE_DRIBBLE);",
          "       set_val(" + bridge + ",0); "}},
        {"bridge, neither start", {"ledBridge"}, [&] { WriteBridge(model, out); }, {}},
        {"defence",
         {"ledDefense"},
         [&] { WriteDefense(model, out); },
         {W("   //--- DEFENSE", 47), W("   if(defence_on) f_defence();", 47), Blanks(48)}},
        {"sprint faster",
         {"ledSprintFaster"},
         [&] { WriteSprintFaster(model, out); },
         {W("    //" + Rule('=', 42), 49), W("    // SPRINT FASTER", 49),
          W("    if(event_press(SprintBtn) && !tap ) combo_run(ONE_TAP);", 60), Blanks(49),
          W("    if(event_press(SprintBtn) &&  tap ){", 45), W("    \tcombo_run(SPRINT_cmb);", 34),
          W("    }", 23), Blanks(9)}},
        {"open up",
         {"ledOpenUpMOD"},
         [&] { WriteOpenUp(model, out); },
         {W("    //--- Use Open Up MOD", 82),
          W("    if(event_press(ShotBtn) || event_press(PassBtn) || event_press(FinesseShot)){",
            83),
          W("        combo_run(OPEN_UP_cmb);", 82), W("    }", 81), Blanks(81)}},
        {"timed finesse, both starts",
         {"led_TimedFinesse", "ledUseCustomBtn", "led_UseDefault"},
         [&] { WriteTimedFinesse(model, out); },
         Join({timedFinesseHeading,
               {"\t  if(event_press(" + finesse + ") ){ ",
                W("\t\t  combo_run(Timed_Finesse_Finish );", 63), W("\t  }", 64),
                "      set_val(" + finesse + ",0); "},
               timedFinesseHeading,
               {W("    if(get_val(FinesseShot)){", 30), W("\t      if(event_press(ShotBtn) ){", 34),
                W("\t\t        combo_run(Timed_Finesse_Finish );", 44), W("\t      }", 9),
                "         set_val(ShotBtn,0);", W("    }", 6)}})},
        {"timed finesse, own button without the mod",
         {"ledUseCustomBtn"},
         [&] { WriteTimedFinesse(model, out); },
         {}},
        {"finesse power restriction",
         {"led_FinessePowRestr"},
         [&] { WriteFinessePowerRestriction(model, out); },
         {Blanks(53), W("   //" + Rule('-', 77), 83), W("   //  Finesse Power Restriction", 86),
          "\t  if (get_val(FinesseShot) ) {",
          "    \t  if(get_val(ShotBtn) && get_ptime(ShotBtn) > 315 )",
          W("    \t\tset_val(ShotBtn,0);", 52), W("   }", 86)}},
        {"penalty toggle",
         {"led_Penalty"},
         [&] { WritePenaltyToggle(model, out); },
         {Blanks(50), Blanks(50), "    //" + Rule('-', 62),
          W("    //  turn ON Penalty  hold  L1 and press OPTIONS", 52),
          W("    if(get_val(PS4_L1)){", 46), W("        if(event_press(PS4_OPTIONS)){", 50),
          W("            onoff_penalty = !onoff_penalty;", 46), W("        }", 50),
          W("       set_val(PS4_OPTIONS,0);", 50), W("    }", 51),
          W("    if(onoff_penalty){ fPenalties ();  }", 42), Blanks(51)}},
        {"free-kick toggle",
         {"led_AddFK"},
         [&] { WriteFreeKickToggle(model, out); },
         {W("\t//" + Rule('-', 41), 46), W("\t// ON / OFF FREE KICK MODE", 46),
          W("\t// hold L1/LB and press SHARE/VIEW", 46), W("\tif(get_val(PS4_L1)){", 47),
          W("        if(event_press(PS4_SHARE)){", 48), W("            onoff_FK = !onoff_FK;", 48),
          W("        }", 48), W("       set_val(PS4_SHARE,0);", 48), W("    }", 48),
          W("    if(onoff_FK){ f_FREE_KICK ();  }", 49), W("    //" + Rule('-', 41), 48)}},
        {"low driven shot",
         {"led_DrivenShot"},
         [&] { WriteLowDrivenShot(model, out); },
         {"    " + Rule('/', 69), W("    //   Low Driven Shot", 72),
          "    if(event_press(" + driven + ")) combo_run(DRIVEN_SHOT); ",
          "    set_val(" + driven + ",0);  ", Blanks(71), Blanks(71)}},
    };

    // Holds every switch any case turns on. A new case with a new switch must add it here, or that
    // switch stays on into later cases.
    const std::vector<std::string_view> allSwitches = {
        "led_DrivenShot",    "cyAdvLed9",           "ledFullPower",
        "ledChipShoot",      "ledBridge",           "ledBridgeSkillSprintBtn",
        "ledBridgeSkillBtn", "ledDefense",          "ledSprintFaster",
        "ledOpenUpMOD",      "led_TimedFinesse",    "ledUseCustomBtn",
        "led_UseDefault",    "led_FinessePowRestr", "led_Penalty",
        "led_AddFK"};
    // Each case first checks that its section is silent with everything off, then switches its own
    // set on and checks the lines.
    for (const Case& c : cases) {
        for (std::string_view led : allSwitches) model.at(led).ledValue = false;
        c.write();
        EXPECT_TRUE(written().empty()) << c.name << " with every switch off";
        for (std::string_view led : c.switches) model.at(led).ledValue = true;
        c.write();
        EXPECT_TRUE(SameLines(c.lines, written())) << c.name;
    }
}

TEST_F(SectionsTest, InstantSlotsWriteOnlySlotsThatHoldASkill) {
    // Slot 1 has 0 on the left but 3 on the right, slots 2 and 3 hold 0, and slot 4 holds 5.
    pick("Skill_1_L", 0);
    pick("Skill_1_R", 3);
    pick("Skill_2", 0);
    pick("Skill_3", 0);
    pick("Skill_4", 5);
    // Variables are written only for slots 1 and 4, so slot 1 counts through its right pick alone.
    WriteInstantSlotVariables(model, out);
    EXPECT_TRUE(
        SameLines({W("int SKILL_1KS = TRUE;", 22), W("int SKILL_4KS = TRUE;", 22)}, written()));

    WriteInstantSlots(model, out);
    // The buttons are read after the picks: slot 1's left and right buttons and slot 4's single
    // button.
    const std::string l = button("Z17_CtrInput16"), r = button("Z17_CtrInput17"),
                      o = button("Z17_CtrInput22");
    // The indent placed before each combo text taken from LBoxZ18combos.
    const std::string s = Blanks(24);
    // Slot 1 still writes its left-button block, with item 0, next to the right one with item 3.
    // Slot 4 has a single button block with item 5.
    const Lines expected = {
        W("         if(SKILL_1KS){", 73),
        W("                // Left btn", 63),
        "                if(event_press(" + l + ")){",
        W("                        right_on = FALSE;", 55),
        s + model.item("LBoxZ18combos", 0),
        W("                }", 68),
        W("                //  Right Btn", 58),
        "                if(event_press(" + r + ")){",
        W("                        right_on = TRUE;", 49),
        s + model.item("LBoxZ18combos", 3),
        W("                }", 26),
        "                set_val(" + l + ",0); ",
        "                set_val(" + r + ",0); ",
        W("         }", 25),
        Blanks(25),
        Blanks(25),
        W("         if(SKILL_4KS){", 73),
        "                if(event_press(" + o + ")){",
        W("                        right_on = FALSE;", 53),
        s + model.item("LBoxZ18combos", 5),
        W("                }", 25),
        "                set_val(" + o + ",0); ",
        W("         }", 25),
        Blanks(25),
    };
    // Slots 2 and 3 write no lines at all, not even the blank lines that close the other slots.
    EXPECT_TRUE(SameLines(expected, written()));
}

}  // namespace
}  // namespace kw::current
