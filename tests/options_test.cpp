// Option switches, indicator strips, colour swatches and colour choices, labels, celebrations
// and the strength templates, driven through user actions; message boxes are read from the
// recording platform's transcript.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "handlers/options.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/recorded_session.h"

namespace kw {
namespace {

// Colour the tests expect on an indicator strip while its option is on; kRed below is the colour
// while it is off.
constexpr std::uint32_t kLime = colors::clLime;
constexpr std::uint32_t kRed = colors::clRed;

// Each action helper looks a control up by name with at() and passes it to the recorded session,
// so tests read as user actions. The reader helpers return the raw fields, and tests also assign
// those fields directly to plant state without running any handler.
class OptionsTest : public ::testing::Test, protected test::RecordedSession {
protected:
    void click(const char* name) { session_.click(at(name)); }
    void select(const char* name, int index) { session_.select(at(name), index); }
    void check(const char* name, bool on) { session_.check(at(name), on); }
    void type(const char* name, const std::string& text) { session_.type(at(name), text); }
    bool led(const char* name) { return at(name).ledValue; }
    std::uint32_t color(const char* name) { return at(name).color; }
    // A swatch's listIndex is its picture number. The tests expect colour item i of a combo to
    // show picture i + 5, so item 2 shows picture 7.
    int picture(const char* name) { return at(name).listIndex; }
};

// Builds the exact text transcript() yields for one message box: a header with kind and caption,
// the message, then the end marker. Tests compare whole transcripts and expect an empty one after
// an action that shows no box, so a read empties it.
std::string Box(const char* kind, const char* caption, const std::string& text) {
    return std::string("@@ message ") + kind + " " + caption + "\n" + text + "\n@@ end\n";
}

// The shot-power restriction (ChBox_AddPowerShot), LMDLongShotPower and the two timed finishes
// exclude each other; each switch that turns on clears the others and recolours their strips.
TEST_F(OptionsTest, ShotPowerRestrictionExcludesTheTimedFinishes) {
    check("LMDLongShotPower", true);
    click("led_TimedFinish");
    click("led_TimedFinesse");
    EXPECT_EQ(color("pan_TimedFinish"), kLime);
    EXPECT_EQ(color("panTimedFinesse"), kLime);

    // Checking the restriction unchecks LMDLongShotPower, lights pan_Shot, turns both timed
    // finishes off and reddens their strips.
    check("ChBox_AddPowerShot", true);
    EXPECT_FALSE(at("LMDLongShotPower").checked);
    EXPECT_EQ(color("pan_Shot"), kLime);
    EXPECT_FALSE(led("led_TimedFinish"));
    EXPECT_FALSE(led("led_TimedFinesse"));
    EXPECT_EQ(color("pan_TimedFinish"), kRed);
    EXPECT_EQ(color("panTimedFinesse"), kRed);

    // The reverse also holds: LMDLongShotPower unchecks the restriction and reddens pan_Shot.
    check("LMDLongShotPower", true);
    EXPECT_FALSE(at("ChBox_AddPowerShot").checked);
    EXPECT_EQ(color("pan_Shot"), kRed);

    // Each pass re-checks the restriction first, which turns both timed finishes off, so the click
    // turns the named one on and that clears the restriction again.
    for (const char* timed : {"led_TimedFinish", "led_TimedFinesse"}) {
        SCOPED_TRACE(timed);
        check("ChBox_AddPowerShot", true);
        click(timed);
        EXPECT_FALSE(at("ChBox_AddPowerShot").checked);
        EXPECT_EQ(color("pan_Shot"), kRed);
    }
    // The last pass left led_TimedFinesse lit, so this click turns it off and its strip goes red.
    click("led_TimedFinesse");  // off
    EXPECT_EQ(color("panTimedFinesse"), kRed);
}

// led_TimedFinesse and led_FinessePowRestr clear each other. TF_Instant disables led_TimedFinish
// in favour of led_TFInstant, which then alone toggles the pan_TimedFinish strip.
TEST_F(OptionsTest, TimedFinishSwitches) {
    click("led_TimedFinesse");
    click("led_FinessePowRestr");
    EXPECT_FALSE(led("led_TimedFinesse"));
    click("led_TimedFinesse");
    EXPECT_FALSE(led("led_FinessePowRestr"));

    click("led_TimedFinish");
    click("TF_Instant");
    EXPECT_FALSE(led("led_TimedFinish"));
    EXPECT_FALSE(at("led_TimedFinish").enabled);
    EXPECT_TRUE(at("led_TFInstant").enabled);
    EXPECT_EQ(color("pan_TimedFinish"), kRed);

    click("led_TFInstant");
    EXPECT_EQ(color("pan_TimedFinish"), kLime);
    click("led_TFInstant");
    EXPECT_EQ(color("pan_TimedFinish"), kRed);

    // Any of the twelve other switches bound to the instant rule re-applies it while TF_Instant
    // is lit.
    session_.model().setLedValue("led_TimedFinish", true);
    // Planted without handlers, so only the led_PingTF click below can undo it, by re-applying the
    // instant rule.
    at("led_TimedFinish").enabled = true;
    at("pan_TimedFinish").color = kLime;
    click("led_PingTF");
    EXPECT_FALSE(led("led_TimedFinish"));
    EXPECT_FALSE(at("led_TimedFinish").enabled);
    EXPECT_EQ(color("pan_TimedFinish"), kRed);

    // This turns led_TFInstant on again after the two toggles above; TF_PressSensitive then clears
    // and disables it and re-enables led_TimedFinish.
    click("led_TFInstant");
    click("TF_PressSensitive");
    EXPECT_TRUE(at("led_TimedFinish").enabled);
    EXPECT_FALSE(at("led_TFInstant").enabled);
    EXPECT_FALSE(led("led_TFInstant"));
    EXPECT_EQ(color("pan_TimedFinish"), kRed);
    at("pan_TimedFinish").color = kLime;
    click("led_AddCel2");  // TF_Instant is out: nothing
    EXPECT_EQ(color("pan_TimedFinish"), kLime);
}

// The low-driven strip follows led_DrivenShot only: cyAdvLed9 leaves it lime. pnlPenaltyON shows
// only while both led_Penalty and led_PenaltyColor are lit, and it returns when the penalty is
// turned on again.
TEST_F(OptionsTest, LowDrivenAndPenaltyStrips) {
    click("led_DrivenShot");
    EXPECT_EQ(color("pan_LowDriven"), kLime);
    click("cyAdvLed9");
    EXPECT_EQ(color("pan_LowDriven"), kLime);
    click("led_DrivenShot");
    click("cyAdvLed10");
    EXPECT_EQ(color("pan_LowDriven"), kRed);

    click("led_Penalty");
    EXPECT_EQ(color("pan_Penalty"), kLime);
    EXPECT_FALSE(at("pnlPenaltyON").visible);
    click("led_PenaltyColor");
    EXPECT_TRUE(at("pnlPenaltyON").visible);
    click("led_Penalty");
    EXPECT_EQ(color("pan_Penalty"), kRed);
    EXPECT_FALSE(at("pnlPenaltyON").visible);
    click("led_Penalty");
    EXPECT_TRUE(at("pnlPenaltyON").visible);
}

// A free-kick colour equal to the penalty colour warns only while led_Penalty is lit. Penalty_ON
// and its copy PenaltyON2 mirror each other, and only Penalty_ON's own change warns. FK_OFF copies
// into Penalty_OFF and its swatch only while the penalty is on.
TEST_F(OptionsTest, PenaltyAndFreeKickColours) {
    select("Penalty_ON", 2);
    select("FK_ON", 2);  // penalty mod off: no warning
    EXPECT_EQ(picture("Brixom5"), 7);
    EXPECT_EQ(transcript(), "");

    click("led_Penalty");
    select("FK_ON", 2);
    EXPECT_EQ(transcript(), Box("warning", "Warning",
                                "Warning ! You have selected the same color with Penalty MOD ON"));
    // A different colour shows no box. Brixom5 moves to picture 8, which is 3 + 5.
    select("FK_ON", 3);
    EXPECT_EQ(picture("Brixom5"), 8);
    EXPECT_EQ(transcript(), "");

    // The warning also works the other way: a penalty colour equal to FK_ON's 3 names FREE KICK
    // MOD.
    select("Penalty_ON", 3);
    EXPECT_EQ(picture("Brixom6"), 8);
    EXPECT_EQ(picture("Brixom9"), 8);
    EXPECT_EQ(at("PenaltyON2").itemIndex, 3);
    EXPECT_EQ(transcript(),
              Box("warning", "Warning",
                  "Warning ! You have selected the same color with FREE KICK MOD ON"));

    select("PenaltyON2", 6);  // the copy on the free-kick tab: no warning
    EXPECT_EQ(at("Penalty_ON").itemIndex, 6);
    EXPECT_EQ(picture("Brixom6"), 11);
    EXPECT_EQ(picture("Brixom9"), 11);
    EXPECT_EQ(transcript(), "");

    select("FK_OFF", 4);
    EXPECT_EQ(at("Penalty_OFF").itemIndex, 4);
    EXPECT_EQ(picture("Brixom7"), 9);
    EXPECT_EQ(picture("Brixom8"), 9);
    // This second click turns the penalty off, so the FK_OFF pick below changes only its own
    // swatch Brixom8, to picture 1 + 5. Penalty_OFF keeps 4.
    click("led_Penalty");
    select("FK_OFF", 1);
    EXPECT_EQ(at("Penalty_OFF").itemIndex, 4);
    EXPECT_EQ(picture("Brixom7"), 9);
    EXPECT_EQ(picture("Brixom8"), 6);
    // An index of -1 shows the same picture 5 as item 0.
    select("Penalty_OFF", -1);
    EXPECT_EQ(picture("Brixom7"), 5) << "no selection shows the first colour, which scripts light";
}

// Six combos each drive their own swatch. The colour index cycles through 0..6, so RS_OFF, the
// sixth pair, gets colour 5 and picture 10.
TEST_F(OptionsTest, SwatchesFollowTheirCombos) {
    const struct {
        const char* combo;
        const char* swatch;
    } pairs[] = {{"ShotColor_1", "Brixom1"}, {"ShotColor_2", "Brixom2"}, {"ShotColor_3", "Brixom3"},
                 {"ShotColor_4", "Brixom4"}, {"RS_ON", "Brixom10"},      {"RS_OFF", "Brixom11"}};
    int colour = 0;
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.combo);
        select(p.combo, colour);
        EXPECT_EQ(picture(p.swatch), colour + 5);
        colour = (colour + 1) % 7;
    }
}

// The LMDLabel48 caption follows led_PenaltyColor alone, but the panel also needs led_Penalty.
TEST_F(OptionsTest, PenaltyColourLabel) {
    click("led_PenaltyColor");  // penalty mod off
    EXPECT_EQ(at("LMDLabel48").caption, "add color indication for Penalty Mod");
    EXPECT_FALSE(at("pnlPenaltyON").visible);

    click("led_Penalty");
    select("Penalty_ON", 5);
    // Planted without a change. Lighting led_PenaltyColor again copies Penalty_ON's 5 back into
    // PenaltyON2.
    at("PenaltyON2").itemIndex = 0;
    click("led_PenaltyColor");  // off
    EXPECT_EQ(at("LMDLabel48").caption, "do not add color indication for Penalty Mod");
    EXPECT_FALSE(at("pnlPenaltyON").visible);
    click("led_PenaltyColor");  // on
    EXPECT_TRUE(at("pnlPenaltyON").visible);
    EXPECT_EQ(at("PenaltyON2").itemIndex, 5);
}

// Each LED toggles its label between the on and off captions. lablCOntain is also clickable and
// toggles ledTeammateCont itself, starting from off after the loop's two clicks.
TEST_F(OptionsTest, IndicationLabels) {
    const struct {
        const char* led;
        const char* label;
        const char* on;
        const char* off;
    } cases[] = {
        {"led_FKColor", "LMDLabel47", "add color indication for FREE KICK MOD",
         "do not add color indication for FREE KICK MOD"},
        {"led_RSSkillsColor", "LMDLabel127", "Add Color Indication for RS Skills",
         "do not add color indication for RS Skills"},
        {"ledTeammateCont", "lablCOntain", "Teammate Contain ON", "Teammate Contain OFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.led);
        click(c.led);
        EXPECT_EQ(at(c.label).caption, c.on);
        click(c.led);
        EXPECT_EQ(at(c.label).caption, c.off);
    }
    click("lablCOntain");
    EXPECT_TRUE(led("ledTeammateCont"));
    EXPECT_EQ(at("lablCOntain").caption, "Teammate Contain ON");
    click("lablCOntain");
    EXPECT_FALSE(led("ledTeammateCont"));
    EXPECT_EQ(at("lablCOntain").caption, "Teammate Contain OFF");
}

// A right-click stores the slot number as the colour menu's target, and a menu item writes that
// slot's colour name and the ListBox2 line that matches the colour. A combo shows a tint only
// while led_Color_Z18 is lit, and of the 21 slots only the targeted one changes.
TEST_F(OptionsTest, ColourMenuColoursTheRightClickedSlot) {
    session_.rightClick(at("cbbSkills3"));
    EXPECT_EQ(session_.tables().colorMenuTarget, 3);
    session_.menu(at("Pink1"));
    EXPECT_EQ(session_.tables().slotColorNames[3], "Pinck");
    EXPECT_EQ(session_.tables().slotColorCommands[3], session_.model().item("ListBox2", 3));
    EXPECT_EQ(color("cbbSkills3"), colors::clWhite) << "no colour lines without the indication";
    click("led_Color_Z18");
    EXPECT_EQ(color("cbbSkills3"), 0xFF00FFu);
    for (std::size_t slot = 0; slot < 21; ++slot) {
        if (slot != 3) { EXPECT_EQ(session_.tables().slotColorNames[slot], "") << slot; }
    }

    // Only a right-click retargets, so a left mouse-down on another slot keeps target 3.
    session_.mouse(at("cbbSkills5"), Event::MouseDown);  // left button: no new target
    EXPECT_EQ(session_.tables().colorMenuTarget, 3);

    const struct {
        const char* item;
        const char* name;
        std::uint32_t tint;
    } items[] = {{"Blue1", "Blue", 0xFF9A00},     {"Red1", "Red", 0x0000FF},
                 {"Green1", "Green", 0x00FF00},   {"SkyBlue1", "SkyBlue", 0xFFFF00},
                 {"Yellow1", "Yellow", 0x00FFFF}, {"White1", "White", 0xFFFFFF}};
    const int lines[] = {0, 1, 2, 4, 5, 6};
    session_.rightClick(at("cbbSkills6"));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(items[i].item);
        session_.menu(at(items[i].item));
        EXPECT_EQ(session_.tables().slotColorNames[6], items[i].name);
        EXPECT_EQ(session_.tables().slotColorCommands[6],
                  session_.model().item("ListBox2", lines[i]));
        EXPECT_EQ(color("cbbSkills6"), colors::clWhite) << "the script lights no colour for it";
        // led_Color_Z18 is still lit, so slot 1 shows the tint slot 6 never shows; the right-click
        // on slot 6 then restores the target for the next item.
        session_.rightClick(at("cbbSkills1"));
        session_.menu(at(items[i].item));
        EXPECT_EQ(color("cbbSkills1"), items[i].tint);
        session_.rightClick(at("cbbSkills6"));
    }
}

// The right-click on Skill_2 replaces the slot-2 target, so the menu item writes nothing for slot
// 2.
TEST_F(OptionsTest, ColourMenuOverAnotherSkillComboChangesNothing) {
    session_.rightClick(at("cbbSkills2"));
    session_.rightClick(at("Skill_2"));
    session_.menu(at("Red1"));
    EXPECT_EQ(session_.tables().slotColorNames[2], "");
    EXPECT_EQ(session_.tables().slotColorCommands[2], "");
    EXPECT_EQ(color("cbbSkills2"), colors::clWhite);
}

// The slots show the colours the D-pad script lights: none before a colour is picked, none while
// the indication is off, and none while no slot has a skill.
TEST_F(OptionsTest, ColourIndicationOfTheMainSkillTab) {
    // Reads the colour of slot combo cbbSkills<slot>.
    auto slotColor = [&](int slot) { return color(("cbbSkills" + std::to_string(slot)).c_str()); };
    click("led_Color_Z18");
    for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(slotColor(slot), colors::clWhite) << slot;
    EXPECT_EQ(transcript(), "");
    session_.rightClick(at("cbbSkills2"));
    session_.menu(at("Yellow1"));
    EXPECT_EQ(slotColor(2), 0x00FFFFu);
    EXPECT_EQ(slotColor(1), colors::clWhite);

    click("led_Color_Z18");
    EXPECT_EQ(slotColor(2), colors::clWhite);
    EXPECT_EQ(session_.tables().slotColorNames[2], "Yellow") << "the colour tables are kept";
    click("led_Color_Z18");
    EXPECT_EQ(slotColor(2), 0x00FFFFu);
    // Every slot now holds item 0, so slot 2 loses its tint. A skill in any slot, here slot 4,
    // brings slot 2's colour back, which shows the check spans all slots.
    for (int slot = 0; slot < 5; ++slot) select(("cbbSkills" + std::to_string(slot)).c_str(), 0);
    EXPECT_EQ(slotColor(2), colors::clWhite) << "no slot has a skill: no colour lines";
    select("cbbSkills4", 12);
    EXPECT_EQ(slotColor(2), 0x00FFFFu);

    // With the shot-power restriction checked, only turning the indication on warns; turning it
    // off shows nothing.
    check("ChBox_AddPowerShot", true);
    click("led_Color_Z18");  // off: no warning
    EXPECT_EQ(transcript(), "");
    click("led_Color_Z18");
    EXPECT_EQ(transcript(),
              Box("warning", "Warning",
                  "Warning. You already use color indication for Shot Power Restriction!"));
}

// LMDCheckBox5 shows the five edition-17 pickers and keeps their picks. With the shot-power
// restriction checked it refuses: the box stays unchecked, an information box explains, and the
// pickers stay hidden.
TEST_F(OptionsTest, EditionSeventeenAndSixteenColourPickers) {
    const char* const z17[] = {"Color_1", "Color_2", "Color_3", "Color_4", "Color_5"};
    select("Color_3", 4);
    check("LMDCheckBox5", true);
    for (const char* c : z17) {
        EXPECT_TRUE(at(c).visible) << c;
        EXPECT_EQ(at(c).itemIndex, std::string(c) == "Color_3" ? 4 : 0) << c;
    }
    check("LMDCheckBox5", false);
    for (const char* c : z17) EXPECT_FALSE(at(c).visible) << c;

    check("ChBox_AddPowerShot", true);
    // Read only to empty the transcript before the refused check.
    transcript();
    check("LMDCheckBox5", true);
    EXPECT_FALSE(at("LMDCheckBox5").checked);
    EXPECT_EQ(
        transcript(),
        Box("information", "Information",
            "The colors here will be ignored, because you have added Shot Power Restriction"));
    for (const char* c : z17) EXPECT_FALSE(at(c).visible) << c;

    // The edition-16 pickers do not look at the shot power restriction.
    check("LMDCheckBox8", true);
    for (const char* c :
         {"DefultColor", "DefultColor1", "DefultColor2", "DefultColor3", "DefultColor4"}) {
        EXPECT_TRUE(at(c).visible) << c;
        EXPECT_EQ(at(c).itemIndex, 0) << c;
    }
    EXPECT_EQ(transcript(), "");
    check("LMDCheckBox8", false);
    EXPECT_FALSE(at("DefultColor2").visible);
}

// Opening page 1 shows the information box only once the restriction is checked; page 2 shows
// none.
TEST_F(OptionsTest, OpeningTheEliteTabWithShotPowerRestriction) {
    session_.page(1);
    EXPECT_EQ(transcript(), "");
    check("ChBox_AddPowerShot", true);
    session_.page(2);
    EXPECT_EQ(transcript(), "");
    session_.page(1);
    EXPECT_EQ(
        transcript(),
        Box("information", "Information",
            "The colors here will be ignored, because you have added Shot Power Restriction"));
}

// celebrationPicks is indexed by the combo's number, so LMDCelebration2 at 40 lands in picks[2].
// Setting an index through the model runs the change handler. Lighting led_AddCelebrations lights
// all four LEDs and reads a planted index, and turning it off keeps the picks.
TEST_F(OptionsTest, Celebrations) {
    select("LMDCelebration2", 40);
    select("LMDCelebration4", 80);
    const auto& picks = session_.tables().celebrationPicks;
    EXPECT_EQ(picks[2], 40);
    EXPECT_EQ(picks[4], 80);
    EXPECT_EQ(picks[1], 0);

    session_.model().setItemIndex("LMDCelebration1", 9);  // code: its change handler runs too
    EXPECT_EQ(picks[1], 9);
    at("LMDCelebration3").itemIndex = 7;  // planted without a change
    click("led_AddCelebrations");
    for (const char* l : {"led_AddCel1", "led_AddCel2", "led_AddCel3", "led_AddCel4"})
        EXPECT_TRUE(led(l)) << l;
    EXPECT_EQ(picks[3], 7);
    click("led_AddCelebrations");
    for (const char* l : {"led_AddCel1", "led_AddCel2", "led_AddCel3", "led_AddCel4"})
        EXPECT_FALSE(led(l)) << l;
    EXPECT_EQ(picks[3], 7);
}

// Each strength edit rewrites one wait line in its memo as the edit's value minus 80: 300 gives
// wait(220) and 80 gives wait(0). Text that is not an integer, the empty string included, shows an
// error, puts the last number back and leaves the memo as it was.
TEST_F(OptionsTest, StrengthEditsRewriteTheirWaitLine) {
    const std::string chipBefore = session_.model().item("memoChipShoot", 7);
    EXPECT_EQ(session_.model().item("memoFullPower", 5), "    wait(160);");
    type("ShotPower", "300");
    EXPECT_EQ(session_.model().item("memoFullPower", 5), "    wait(220);");
    type("ShotPower", "80");
    EXPECT_EQ(session_.model().item("memoFullPower", 5), "    wait(0);");
    // A text that is no number: the field shows the number it had again, and the box says so.
    type("ShotPower", "3OO");
    EXPECT_EQ(transcript(),
              Box("error", "Kickwright",
                  "Full-power strength: '3OO' is not a valid integer value. Kept 80."));
    EXPECT_EQ(at("ShotPower").text, "80");
    EXPECT_EQ(session_.model().item("memoFullPower", 5), "    wait(0);");
    type("ShotPower", "");
    EXPECT_EQ(transcript(), Box("error", "Kickwright",
                                "Full-power strength: '' is not a valid integer value. Kept 80."));

    // The two ultimate-finishing edits run the same handler, which reads ShotPower.
    type("ShotPower", "100");
    // The handler computes from ShotPower's 100, not the 999 typed here, so the line reads
    // wait(20).
    type("edtShotPowerIB", "999");
    EXPECT_EQ(session_.model().item("memoFullPower", 5), "    wait(20);");
    // Planted without a handler; the next edit reads it, so 40 − 80 gives wait(-40).
    at("ShotPower").text = "40";
    type("edtFShotOB", "x");
    EXPECT_EQ(session_.model().item("memoFullPower", 5), "    wait(-40);");
    // The edit's own text is a number field's, judged by the same rule.
    EXPECT_EQ(transcript(), Box("error", "Kickwright",
                                "Finesse shot hold limit outside the box: 'x' is not a valid "
                                "integer value. Kept 210."));
    EXPECT_EQ(at("edtFShotOB").text, "210");

    EXPECT_EQ(chipBefore, "    wait(100);    ");
    // The chip wait line loses its trailing blanks: 200 − 80 gives wait(120), and the memo still
    // holds nine lines, so the line is replaced, not inserted.
    type("ChipShoot", "200");
    EXPECT_EQ(session_.model().item("memoChipShoot", 7), "    wait(120);");
    type("ChipShoot", "1.5");
    EXPECT_EQ(transcript(),
              Box("error", "Kickwright",
                  "Chip-shot strength: '1.5' is not a valid integer value. Kept 200."));
    EXPECT_EQ(at("ChipShoot").text, "200");
    EXPECT_EQ(session_.model().item("memoChipShoot", 7), "    wait(120);");
    EXPECT_EQ(session_.model().lines("memoChipShoot").size(), 9u);
}

// Clicking led_TwoScripts hides both labels. The second click, which turns it off, still hides the
// second label.
TEST_F(OptionsTest, TwoScriptsSwitchHidesBothLabels) {
    at("lblFirstScript").visible = true;
    at("lblSecondScript").visible = true;
    click("led_TwoScripts");
    EXPECT_FALSE(at("lblFirstScript").visible);
    EXPECT_FALSE(at("lblSecondScript").visible);
    at("lblSecondScript").visible = true;
    click("led_TwoScripts");
    EXPECT_FALSE(at("lblSecondScript").visible);
}

}  // namespace
}  // namespace kw
