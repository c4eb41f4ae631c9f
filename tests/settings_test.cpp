/*
 * Tests how the program's settings file is read, written and located, and how the program survives
 * damaged or hand-edited files. The key table and the integer parser are checked directly. Most
 * tests build a Program from the file text, which starts a Session over a RecordingPlatform, and
 * then inspect the Model of controls and the Tables that the load filled. saved() returns the text
 * that the closing save writes, which lets each result be compared with fixture files or loaded
 * again. DefaultSettingsPath is tested under controlled HOME and XDG_CONFIG_HOME values, and a
 * fixture restores them afterwards.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "program/settings.h"
#include "support/program.h"
#include "support/temp_files.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

// KW_TEST_DIR is a macro supplied at build time. The folder holds the first_save and merge
// fixtures and the hostile corpus used below.
const fs::path kFixtures = fs::path(KW_TEST_DIR) / "fixtures" / "settings";

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

using test::Program;

// --- the keys and the number rule ----------------------------------------------------------------

TEST(SettingsKeysTest, LoadOrderFollowsTheSectionOrderOfTheLoad) {
    // Sections are walked in load order, and within each section the keys are walked in table
    // order, so loaded[i] is the key read at position i + 1. A key whose section is missing from
    // the load order never enters the list.
    std::vector<std::string> loaded;
    for (std::string_view section : SettingSectionLoadOrder())
        for (const SettingKey& k : SettingKeys())
            if (k.section == section) loaded.push_back(k.section + "/" + k.key);
    // The two sizes must agree. A section listed twice would add keys, and a section left out
    // would drop them.
    ASSERT_EQ(loaded.size(), 117u);
    ASSERT_EQ(SettingKeys().size(), 117u);
    // Read positions (1-based) of the first and last key of every section.
    const struct {
        int position;
        const char* key;
    } positions[] = {
        {1, "ControllerEntry/ConsoleType"},
        {2, "Modifiers/Select1"},
        {6, "SKILLS/Modifier_0_1"},
        {21, "SKILLS/Modifier_3_4"},
        {22, "MENU/ON_OFF"},
        {23, "Z17Buttons/btn1"},
        {46, "Z17Buttons/btn24"},
        {47, "Z17Skills/cb1"},
        {63, "Z17Skills/cb17"},
        {64, "ZOTA_18/control_1"},
        {76, "ZOTA_18_Skills/skill_7"},
        {77, "Bollean_val/val_1"},
        {84, "ZOTA_18_Instant/ctr1"},
        {99, "ZOTA_18_Instant/ctr16"},
        {100, "ShotPowerText/edt1"},
        {104, "ShotPowerText/edt5"},
        {105, "Celebrations/item1"},
        {109, "COLORS/cb_1"},
        {114, "PowerSHot/cb_1"},
        {117, "PowerSHot/cb_4"},
    };
    // Positions are 1-based. For example, {22, "MENU/ON_OFF"} checks loaded[21], which is the only
    // key of its section, between the last SKILLS key at 21 and the first Z17Buttons key at 23.
    for (const auto& p : positions) EXPECT_EQ(loaded[p.position - 1], p.key);
}

TEST(SettingsKeysTest, OnlyWholeNumbersInTheThirtyTwoBitRangeAreRead) {
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
    // int, so -2147483648 would be the negation of a wider type. Values one past either end, or
    // longer, must be rejected rather than wrapped.
    const struct {
        const char* text;
        bool ok;
        std::int32_t value;
    } cases[] = {
        {"0", true, 0},
        {"27", true, 27},
        {"-3", true, -3},
        {"+7", true, 7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"$10", false, 0},
        {"12abc", false, 0},
        {"abc", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The -99 start shows that an accepted case really wrote the value. Rejected cases do not
        // look at it.
        std::int32_t value = -99;
        EXPECT_EQ(ParseSettingInt(c.text, value), c.ok);
        if (c.ok) { EXPECT_EQ(value, c.value); }
    }
}

// --- load ---------------------------------------------------------------------------------------

TEST(SettingsLoadTest, FirstRunWithNoFileTakesTheDefaults) {
    // nullopt means there is no settings file, which is the first-run path where every key takes
    // its default.
    Program p(std::nullopt);
    Model& m = p.model();
    EXPECT_EQ(p.tables().consoleKind, 1);  // Xbox 360 applied
    // With console 1 applied, the bank combos take their items from ListBoxCONS_2, the same
    // mapping that is checked for kind 1 further down.
    EXPECT_EQ(m.item("cb_BL_1", 0), m.item("ListBoxCONS_2", 0));
    // 28 is the default Elite mode, the only-paddles picture of the Elite test below.
    EXPECT_EQ(m.at("LMDImg_Modifiers").listIndex, 28);
    // Each celebration combo starts at its own number: LMDCelebration1 at 1 through
    // LMDCelebration4 at 4.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(m.itemIndex("LMDCelebration" + std::to_string(n)), n);
    EXPECT_TRUE(m.ledValue("led_DoubleTap"));
    EXPECT_FALSE(m.ledValue("led_OneTap"));
    EXPECT_TRUE(m.ledValue("led_SkillsStick"));
    EXPECT_EQ(m.text("ShotPower_1"), "220");
    EXPECT_EQ(m.text("ShotPower_2"), "270");
    EXPECT_EQ(m.text("ShotPower_3"), "300");
    EXPECT_EQ(m.text("ShotPower_4"), "350");
    EXPECT_EQ(m.text("LMDFinesseShotPower"), "350");
    // The ZOTA_18 defaults win over Z17Skills; Z17_CtrInput12 and 13 are then set by the
    // additional-skill rule that loading cbbSkills6 runs.
    EXPECT_EQ(m.itemIndex("Z17_CtrInput9"), 3);
    EXPECT_EQ(m.itemIndex("Z17_CtrInput10"), 6);
    EXPECT_EQ(m.itemIndex("Z17_CtrInput11"), 5);
    EXPECT_EQ(m.itemIndex("Z17_CtrInput14"), 6);
    EXPECT_EQ(m.itemIndex("cb_BL_4"), 18);
    EXPECT_EQ(m.itemIndex("ShotColor_1"), 2);
}

// Values above 4 fold to 1, and 0 or negative values apply no console. Text the parser rejects,
// including numbers past the 32-bit range, falls back to the default of 1 instead of 0.
TEST(SettingsLoadTest, TheSavedConsoleNumberPicksTheConsole) {
    const struct {
        const char* value;
        std::int32_t kind;
    } cases[] = {
        {"1", 1},   {"2", 2},           {"3", 3},
        {"4", 4},   {"7", 1},            // above 4 counts as the Xbox 360
        {"0", 0},   {"-3", 0},           // none applied
        {"abc", 1}, {"99999999999", 1},  // unreadable: the default, 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Program p(std::string("[ControllerEntry]\nConsoleType=") + c.value + "\n");
        EXPECT_EQ(p.tables().consoleKind, c.kind);
        Model& m = p.model();
        if (c.kind == 0) {
            // The button combos keep the layout's Xbox One items, without off entries.
            EXPECT_EQ(m.item("cb_BL_1", 0), "XB1_XBOX");
            EXPECT_EQ(m.item("XBOXElite_1", 0), "XB1_XBOX");
            EXPECT_TRUE(m.lines("LBox_CurrentControler").empty());
        } else {
            // Kinds map to lists as 1 to ListBoxCONS_2 and 2 to ListBoxCONS_1, while 3 and 4 keep
            // their own numbers. So kind 3 compares with ListBoxCONS_3.
            const std::string list = "ListBoxCONS_" + std::to_string(c.kind == 1   ? 2
                                                                     : c.kind == 2 ? 1
                                                                                   : c.kind);
            EXPECT_EQ(m.lines("LBox_CurrentControler"), m.lines(list));
            // Once a console is applied, index 0 of a bank combo is its off entry, so XBOXElite_1
            // shows Modifier_1_OFF.
            EXPECT_EQ(m.item("XBOXElite_1", 0), "Modifier_1_OFF");
        }
    }
}

// A button choice saved under its console comes back at start-up: the saved console is applied
// before the choices are restored, so the paddle, motion and touch entries count, as does the off
// entry of the Elite bank buttons. A number out of range even for that console selects nothing;
// with no console applied the choices keep the layout's items. A choice that a handler run by
// the load sets (the main tab's additional skill sets its trigger buttons) comes back as saved.
TEST(SettingsLoadTest, ButtonChoicesComeBackForTheSavedConsole) {
    // An index of -1 with empty text means nothing is selected. btn12=30 is past console 3's
    // items. With no console, the same index 22 falls inside Z17_CtrInput2's layout items but not
    // inside Z17_CtrInput1's. In the last two cases, skill_7=23 triggers the handler that sets
    // Z17_CtrInput12 and 13, yet the saved 2 and 9 still come back, so the saved values are
    // applied after that handler runs.
    const struct {
        const char* file;
        const char* combo;
        std::int32_t index;
        const char* shown;
    } cases[] = {
        {"[ControllerEntry]\nConsoleType=3\n[Z17Buttons]\nbtn12=27\n", "cb_BL_4", 27, "PS4_TOUCH"},
        {"[ControllerEntry]\nConsoleType=2\n[Z17Buttons]\nbtn9=22\n", "cb_BL_1", 22, "XB1_PR2"},
        {"[ControllerEntry]\nConsoleType=2\n[Z17Buttons]\nbtn1=22\n", "Z17_CtrInput1", 22,
         "XB1_PR2"},
        {"[ControllerEntry]\nConsoleType=2\n[Modifiers]\nSelect1=22\n", "XBOXElite_1", 22,
         "XB1_PR1"},
        {"[ControllerEntry]\nConsoleType=2\n[Modifiers]\nSelect2=0\n", "XBOXElite_2", 0,
         "Modifier_2_OFF"},
        {"[ControllerEntry]\nConsoleType=2\n[Modifiers]\nSelect4=24\n", "XBOXElite_4", 24,
         "XB1_PL2"},
        {"[ControllerEntry]\nConsoleType=4\n[ZOTA_18_Instant]\nctr4=24\n", "Z17_CtrInput18", 24,
         "PS3_GYRO"},
        {"[ControllerEntry]\nConsoleType=3\n[Z17Buttons]\nbtn12=30\n", "cb_BL_4", -1, ""},
        {"[ControllerEntry]\nConsoleType=1\n[Z17Buttons]\nbtn9=21\n", "cb_BL_1", -1, ""},
        {"[ControllerEntry]\nConsoleType=0\n[Z17Buttons]\nbtn2=22\n", "Z17_CtrInput2", 22,
         "XB1_PR2"},
        {"[ControllerEntry]\nConsoleType=0\n[Z17Buttons]\nbtn1=22\n", "Z17_CtrInput1", -1, ""},
        {"[ZOTA_18_Skills]\nskill_7=23\n[ZOTA_18]\ncontrol_4=2\ncontrol_5=9\n", "Z17_CtrInput12", 2,
         "XB360_START"},
        {"[ZOTA_18_Skills]\nskill_7=23\n[ZOTA_18]\ncontrol_4=2\ncontrol_5=9\n", "Z17_CtrInput13", 9,
         "XB360_RX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Program p(c.file);
        const Control& combo = p.model().at(c.combo);
        // itemIndex and shownText are checked together, so a selection must both land on the index
        // and show the item for the applied console.
        EXPECT_EQ(combo.itemIndex, c.index);
        EXPECT_EQ(combo.shownText, c.shown);
    }
}

TEST(SettingsLoadTest, GroupedLedsFollowTheirGroupRule) {
    // Both members saved on: the later key wins.
    Program both("[Bollean_val]\nval_1=1\nval_5=1\n");
    EXPECT_TRUE(both.model().ledValue("led_DoubleTap"));
    EXPECT_FALSE(both.model().ledValue("led_OneTap"));
    // Both saved off: the lit member cannot be put out by a load.
    Program none("[Bollean_val]\nval_1=0\nval_5=0\nval_2=0\nval_6=0\n");
    EXPECT_TRUE(none.model().ledValue("led_OneTap"));
    EXPECT_FALSE(none.model().ledValue("led_DoubleTap"));
    EXPECT_TRUE(none.model().ledValue("OW_Skill_OneTap"));
    // A boolean is an integer: any number but 0 is on.
    Program numbers("[Bollean_val]\nval_3=-5\nval_4=2\nval_7=0\n");
    EXPECT_TRUE(numbers.model().ledValue("led_OneWaySkills"));
    EXPECT_TRUE(numbers.model().ledValue("led_AddSkills"));
    EXPECT_FALSE(numbers.model().ledValue("led_SkillsStick"));
}

TEST(SettingsLoadTest, ACelebrationLoadedAtItsLayoutIndexRunsNoHandler) {
    // LMDCelebration2 starts at 1 and LMDCelebration4 at 3 in the layout.
    Program p("[Celebrations]\nitem1=10\nitem2=1\nitem3=20\nitem4=3\n");
    const Tables& t = p.tables();
    // celebrationPicks is indexed by celebration number 1 to 4. item2=1 and item4=3 equal their
    // layout start, so no handler runs and the pick stays 0. Both 10 and 20 change the combo and
    // are recorded.
    EXPECT_EQ(t.celebrationPicks[1], 10);
    EXPECT_EQ(t.celebrationPicks[2], 0);
    EXPECT_EQ(t.celebrationPicks[3], 20);
    EXPECT_EQ(t.celebrationPicks[4], 0);
    EXPECT_EQ(p.model().itemIndex("LMDCelebration2"), 1);
}

// Each value here is rejected by ParseSettingInt and so reads as a missing key. btn9 to btn11
// ("six", "1.0" and an overflow) leave cb_BL_1 to 3 at their defaults of 6, 7 and 3. The empty
// ON_OFF keeps mode 28. Modifier_1_1=0x20 stays 0 while its neighbour 44 is read, and val_7=yes
// leaves the default on.
TEST(SettingsLoadTest, UnreadableValuesTakeTheDefaults) {
    Program p(
        "[Z17Buttons]\nbtn9=six\nbtn10=1.0\nbtn11=99999999999\n"
        "[MENU]\nON_OFF=\n"
        "[SKILLS]\nModifier_1_1=0x20\nModifier_1_2=44\n"
        "[Bollean_val]\nval_7=yes\n"
        "[ShotPowerText]\nedt1=\nedt2=  abc  \nedt3= +0300 \nedt4=7;}\nedt5=99999999999\n");
    Model& m = p.model();
    EXPECT_EQ(m.itemIndex("cb_BL_1"), 6);
    EXPECT_EQ(m.itemIndex("cb_BL_2"), 7);
    EXPECT_EQ(m.itemIndex("cb_BL_3"), 3);
    EXPECT_EQ(m.at("LMDImg_Modifiers").listIndex, 28);
    EXPECT_EQ(p.tables().paddleSkills[1][1], 0);
    EXPECT_EQ(p.tables().paddleSkills[1][2], 44);
    EXPECT_TRUE(m.ledValue("led_SkillsStick"));
    // The shot powers are whole numbers: another text reads as a missing key; a number keeps
    // the text it is written in, without the blanks round it.
    EXPECT_EQ(m.text("ShotPower_1"), "220");
    EXPECT_EQ(m.text("ShotPower_2"), "270");
    // " +0300 " parses as 300 and is shown trimmed but otherwise as written, with its sign and
    // leading zero. "7;}" and the overflowing edt5 fall back to 350.
    EXPECT_EQ(m.text("ShotPower_3"), "+0300");
    EXPECT_EQ(m.text("ShotPower_4"), "350");
    EXPECT_EQ(m.text("LMDFinesseShotPower"), "350");
}

// A shot power that is no whole number is written back as the number it read as.
TEST(SettingsLoadTest, ShotPowersThatAreNoNumbersAreWrittenBackAsTheirDefaults) {
    // Each expected line is searched with a newline on both sides so it matches a whole line. abc,
    // --1, a lone blank and an empty value are written as the defaults 220, 270, 350 and 350,
    // while +300 parses and is written as it stood.
    Program p("[ShotPowerText]\nedt1=abc\nedt2=--1\nedt3=+300\nedt4= \nedt5=\n");
    const std::string saved = p.saved();
    for (const char* line :
         {"\nedt1=220\n", "\nedt2=270\n", "\nedt3=+300\n", "\nedt4=350\n", "\nedt5=350\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << " in\n" << saved;
}

// Numbers that parse are applied without clamping. paddleSkills keeps 77. An index outside a
// combo's items, whether too large or negative, leaves that combo selecting nothing (-1) instead
// of taking its default.
TEST(SettingsLoadTest, OutOfRangeNumbersAreAppliedUnchanged) {
    Program p(
        "[SKILLS]\nModifier_0_1=77\n[Z17Skills]\ncb12=40\n"
        "[ZOTA_18]\ncontrol_1=-7\n[PowerSHot]\ncb_1=9\n");
    Model& m = p.model();
    EXPECT_EQ(p.tables().paddleSkills[0][1], 77);
    EXPECT_EQ(m.itemIndex("Z17_CtrInput9"), -1);
    EXPECT_EQ(m.itemIndex("ShotColor_1"), -1);
}

// The Elite mode is one of three pictures. Any other number reads as a missing key: the
// only-paddles mode of a first run, whose script the tab's GENERATE writes and which the close
// saves; the keys beside it load as they stand.
TEST(SettingsLoadTest, AnEliteModeThatIsNoneOfTheThreeReadsAsOnlyPaddles) {
    // The Select2 and Modifier_0_3 keys check that the keys beside ON_OFF load the same whatever
    // mode is saved.
    auto file = [](const std::string& mode) {
        return "[MENU]\nON_OFF=" + mode + "\n[Modifiers]\nSelect2=2\n[SKILLS]\nModifier_0_3=7\n";
    };
    // Clicking cyAdvSpeedButton1 runs the tab's GENERATE, which leaves the script on the recording
    // platform's clipboard.
    auto eliteScript = [](Program& p) {
        p.session.click(p.model().at("cyAdvSpeedButton1"));
        return p.platform.clipboard();
    };
    // A file saving mode 28 gives the only-paddles script that every other case is compared with.
    Program reference(file("28"));
    const std::string onlyPaddles = eliteScript(reference);
    ASSERT_NE(onlyPaddles.find("ONLY PADDLES"), std::string::npos);
    const struct {
        const char* saved;
        std::int32_t mode;
    } cases[] = {{"27", 27},  {"29", 29},  {"0", 28},   {"30", 28},        {"26", 28},
                 {"999", 28}, {"-28", 28}, {"abc", 28}, {"2147483647", 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Program p(file(c.saved));
        EXPECT_EQ(p.model().at("LMDImg_Modifiers").listIndex, c.mode);
        EXPECT_EQ(p.model().itemIndex("XBOXElite_2"), 2);
        EXPECT_EQ(p.tables().paddleSkills[0][3], 7);
        // Only a mode read as 28 gives the reference script, while 27 and 29 give other pictures.
        // The save writes the mode as read, so "abc" or "999" are saved as ON_OFF=28.
        EXPECT_EQ(eliteScript(p) == onlyPaddles, c.mode == 28);
        EXPECT_NE(p.saved().find("[MENU]\nON_OFF=" + std::to_string(c.mode) + "\n"),
                  std::string::npos);
    }
}

TEST(SettingsLoadTest, SectionAndKeyNamesIgnoreLetterCase) {
    // Section and key names are given in mixed or lower case here, and must still find
    // ControllerEntry/ConsoleType and Bollean_val/val_4.
    Program p("[controllerentry]\nconsoletype=4\n[bollean_VAL]\nVAL_4=1\n");
    EXPECT_EQ(p.tables().consoleKind, 4);
    EXPECT_TRUE(p.model().ledValue("led_AddSkills"));
}

// --- save ---------------------------------------------------------------------------------------

TEST(SettingsSaveTest, AFirstSaveWritesEverySectionInTableOrder) {
    // The fixture fixes the whole first save byte for byte, including section order and every
    // default.
    Program p(std::nullopt);
    EXPECT_EQ(p.saved(), ReadFile(kFixtures / "first_save.ini"));
}

TEST(SettingsSaveTest, ARunWithNoConsolePickSavesConsoleTypeZero) {
    // Console 0 is a value the load accepts, so it must survive the save and not be replaced by
    // the default of 1.
    Program p("[ControllerEntry]\nConsoleType=0\n");
    EXPECT_NE(p.saved().find("[ControllerEntry]\nConsoleType=0\n"), std::string::npos);
}

// Button choices included: the Xbox One paddles, a bank button's paddle past its off entry, and a
// trigger button that the main tab's additional skill sets when it loads.
TEST(SettingsSaveTest, TheSavedValuesComeBackOnTheNextRun) {
    Program first(std::nullopt);
    Model& m = first.model();
    // The changes go through the session as clicks, selections and typing, except paddleSkills and
    // the Elite mode, which are set directly on the tables and the model.
    first.session.click(m.at("LMDImg_XB1"));
    for (const char* paddle : {"cb_BL_1", "Z17_CtrInput1", "XBOXElite_1"})
        first.session.select(m.at(paddle), 22);
    first.session.click(m.at("led_AddSkills"));
    // cbbSkills6 is chosen before Z17_CtrInput12 because the additional skill's handler sets the
    // trigger buttons. Selecting 2 afterwards is what the next run must reproduce.
    first.session.select(m.at("cbbSkills6"), 23);
    first.session.select(m.at("Z17_CtrInput12"), 2);
    first.session.select(m.at("cb_BL_4"), 12);
    first.session.type(m.at("ShotPower_2"), "275");
    first.tables().paddleSkills[2][3] = 20;
    m.at("LMDImg_Modifiers").listIndex = 29;
    first.session.close();

    // The second Program is made with false, given the first run's path and then started by hand,
    // so its load reads exactly what the first close wrote.
    Program second(std::nullopt, false);
    second.session.settingsPath = first.session.settingsPath;
    second.session.startUp();
    Model& n = second.model();
    EXPECT_EQ(n.selectedText("cb_BL_1"), "XB1_PR2");
    EXPECT_EQ(n.selectedText("Z17_CtrInput1"), "XB1_PR2");
    EXPECT_EQ(n.selectedText("XBOXElite_1"), "XB1_PR1");
    EXPECT_EQ(n.itemIndex("cbbSkills6"), 23);
    EXPECT_EQ(n.itemIndex("Z17_CtrInput12"), 2);
    EXPECT_EQ(n.itemIndex("cb_BL_4"), 12);
    EXPECT_EQ(n.text("ShotPower_2"), "275");
    EXPECT_TRUE(n.ledValue("led_AddSkills"));
    EXPECT_EQ(second.tables().paddleSkills[2][3], 20);
    EXPECT_EQ(n.at("LMDImg_Modifiers").listIndex, 29);
}

TEST(SettingsSaveTest, AnExistingFileKeepsItsOtherContent) {
    // The merge fixtures fix how the save rewrites the program's keys while leaving other
    // sections, keys and comments in the file.
    Program p(ReadFile(kFixtures / "merge_before.ini"));
    EXPECT_EQ(p.saved(), ReadFile(kFixtures / "merge_after.ini"));
}

TEST(SettingsSaveTest, ASuccessfulSaveLeavesNoTemporaryFileBehind) {
    Program p(std::nullopt);
    p.saved();
    // Only the settings file may remain in the folder, so any temporary file the save writes must
    // be removed.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(p.dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Kickwright.ini"});
}

TEST(SettingsSaveTest, NoSettingsPathMeansNoFile) {
    // A Session with no settingsPath still loads the defaults (console 1). The close writes no
    // file and produces no platform output, so no error box either.
    std::ostringstream out;
    RecordingPlatform platform(out);
    Session session(platform);
    session.startUp();
    EXPECT_EQ(session.tables().consoleKind, 1);
    session.close();
    EXPECT_EQ(out.str(), "");
}

// A save that cannot write: the folder and the file are read-only. Root may write anyway, so
// the close runs in a child process that gives up root first.
TEST(SettingsSaveTest, AFailedSaveKeepsTheOldFileAndTheCloseGoesOn) {
    TempDir dir;
    const fs::path file = dir / "Kickwright.ini";
    // The old text uses CR LF line ends and has no final newline, so the byte-for-byte check after
    // the close shows that nothing rewrote it.
    const std::string old = "; kept\r\n[ControllerEntry]\r\nConsoleType=4\r\n[Other]\r\nx=1";
    WriteFile(file, old);
    ::chmod(file.c_str(), 0444);
    ::chmod(dir.path().c_str(), 0555);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // setgid comes before setuid because a process that has given up root can no longer change
        // its group. If either call fails, the child exits with 3 rather than testing as root.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::ostringstream out;
        RecordingPlatform platform(out);
        Session session(platform);
        session.settingsPath = file;
        session.startUp();
        session.close();
        // This is the RecordingPlatform's transcript of a single error box that names the path and
        // the reason. Any other output fails the child.
        const std::string expected = "@@ message error Kickwright\nUnable to write to " +
                                     file.string() +
                                     "\n\nThe file is read-only for you (permission "
                                     "denied).\n@@ end\n";
        ::_exit(session.tables().consoleKind == 4 && out.str() == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the error box or the load was not as expected";
    // Besides the child's result, the parent checks that the old bytes are intact and that no
    // stray file was left in the read-only folder.
    EXPECT_EQ(ReadFile(file), old);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{file});
}

TEST(SettingsSaveTest, TheSaveCreatesTheConfigurationFolder) {
    TempDir dir;
    std::ostringstream out;
    RecordingPlatform platform(out);
    Session session(platform);
    // Neither config nor config/kickwright exists, so the save has to create both levels before it
    // writes a first save identical to the fixture.
    session.settingsPath = dir / "config" / "kickwright" / "Kickwright.ini";
    session.startUp();
    session.close();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(ReadFile(*session.settingsPath), ReadFile(kFixtures / "first_save.ini"));
}

// --- where the file lives -----------------------------------------------------------------------

class DefaultPathTest : public ::testing::Test {
protected:
    // The tests below set or unset these variables for the whole process. Each original value, or
    // nullopt when unset, is kept so TearDown can restore or unset it and later tests see the
    // environment as it was.
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DefaultPathTest, BesideTheProgramWhenItsFolderCanBeWritten) {
    TempDir dir;
    // In a writable folder the file sits beside the program, named after its stem with ".ini". An
    // ".exe" extension is dropped and the letter case is kept.
    EXPECT_EQ(DefaultSettingsPath(dir / "kickwright"), dir / "kickwright.ini");
    EXPECT_EQ(DefaultSettingsPath(dir / "Kickwright.exe"), dir / "Kickwright.ini");
    // The probe file is gone again.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// The program's folder does not exist, so it cannot be written and the user's configuration folder
// is used. An absolute XDG_CONFIG_HOME is used as given, while a relative or unset one falls back
// to HOME/.config.
TEST_F(DefaultPathTest, ElseInTheUsersConfigurationFolder) {
    const fs::path missing = "/nonexistent-kickwright-folder/bin/kickwright";
    ::setenv("XDG_CONFIG_HOME", "/cfg/home", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DefaultSettingsPath(missing), fs::path("/cfg/home/kickwright/kickwright.ini"));
    ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(DefaultSettingsPath(missing),
              fs::path("/home/player/.config/kickwright/kickwright.ini"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DefaultSettingsPath(missing),
              fs::path("/home/player/.config/kickwright/kickwright.ini"));
}

TEST_F(DefaultPathTest, WithoutHomeTheHomeFolderComesFromThePasswordDatabase) {
    const fs::path missing = "/nonexistent-kickwright-folder/bin/kickwright";
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    // With both variables unset, the expected home folder is read the same way from the password
    // database entry of the real user id.
    const struct passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(DefaultSettingsPath(missing),
              fs::path(entry->pw_dir) / ".config" / "kickwright" / "kickwright.ini");
}

// --- hostile files ------------------------------------------------------------------------------

// Every hostile file starts the program, saves, and the saved file starts it again.
TEST(SettingsHostileTest, HostileFilesNeverStopTheProgram) {
    // The corpus is every file in the hostile fixture folder, followed by generated cases that
    // would be awkward to keep as files.
    std::vector<std::pair<std::string, std::string>> corpus;
    for (const auto& entry : fs::directory_iterator(kFixtures / "hostile"))
        corpus.emplace_back(entry.path().filename().string(), ReadFile(entry.path()));
    ASSERT_GE(corpus.size(), 5u);
    std::string binary;
    // The 4096 bytes come from a fixed formula over i, so each run feeds the same data.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + i / 7) & 0xff);
    corpus.emplace_back("binary (generated)", binary);
    // 1 << 20 is 1048576 characters, used as a value, a section name and a line made only of '='.
    corpus.emplace_back("1 MB value", "[ShotPowerText]\nedt1=" + std::string(1 << 20, '7') + "\n");
    corpus.emplace_back("1 MB section name", "[" + std::string(1 << 20, 'S') + "]\nx=1\n");
    corpus.emplace_back("1 MB line", std::string(1 << 20, '=') + "\n[MENU]\nON_OFF=29\n");
    // The three bytes before "[Con" are the UTF-8 byte-order mark, placed before a header that
    // lacks its closing bracket.
    corpus.emplace_back("a byte-order mark before a line without its bracket",
                        "\xEF\xBB\xBF[Con\nt=10\n[ControllerEntry]\nConsoleType=4\n");
    for (const auto& [name, text] : corpus) {
        SCOPED_TRACE(name);
        Program p(text);
        const std::string saved = p.saved();
        // PowerSHot is the last section in load order, so finding it shows the save wrote through
        // to the end. The second program must then save the same text again.
        EXPECT_NE(saved.find("[PowerSHot]"), std::string::npos);
        Program again(saved);
        EXPECT_EQ(again.saved(), saved);
    }
}

// Hand-edited files: a save keeps every comment line, in its order, and the file it writes is
// final: opened and closed once more, it is written again byte for byte.
TEST(SettingsHostileTest, EveryCommentIsKeptAndOneSaveSettles) {
    // Each case puts a comment where the parser might drop or reorder it: before repeated sections
    // or keys, after a line with no '=', before an empty header, or around blank and CR LF lines.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a comment before a repeated section",
         "[Links]\nForum=https://a.example/\n; my own forum link\n[Links]\n"
         "Forum=https://x.example/forum\n"},
        {"a comment before a repeated key", "[A]\n; first\nk=1\n; second\nk=2\n"},
        {"a comment before a repeated program key",
         "[ControllerEntry]\n; was\nConsoleType=2\n; now\nConsoleType=4\n"},
        {"a line that is no key", "g\n; c\nk=1\n"},
        {"an empty section header", "; f\n\n; c\n[]\nz=1\n"},
        {"a blank line before the first comment", "\n; note\n[A]\nk=1\n"},
        {"a blank line before the first comment, CR LF", "\r\n; note\r\n[A]\r\nk=1\r\n"},
        {"comments at the end, CR LF", "[A]\r\nk=1\r\n; one\r\n\r\n# two\r\n"},
        {"the file's own comment", ReadFile(kFixtures / "merge_before.ini")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saved = Program(c.text).saved();
        // test::CommentLines collects the comment lines in order, so a comment that is lost,
        // duplicated or moved fails the check. The reload check shows that one save reaches a
        // fixed point.
        EXPECT_EQ(test::CommentLines(saved), test::CommentLines(c.text)) << saved;
        EXPECT_EQ(Program(saved).saved(), saved);
    }
    // Comments between repeated ConsoleType keys do not change the rule that the last value, 4,
    // wins.
    EXPECT_EQ(Program("[ControllerEntry]\n; was\nConsoleType=2\n; now\nConsoleType=4\n")
                  .tables()
                  .consoleKind,
              4);
}

TEST(SettingsHostileTest, RepeatedSectionsAndKeysMergeAndTheLastValueWins) {
    // The duplicates fixture repeats sections and keys, and the later values 4, 2 and 9 must be
    // the ones applied.
    Program p(ReadFile(kFixtures / "hostile" / "duplicates.ini"));
    EXPECT_EQ(p.tables().consoleKind, 4);
    EXPECT_EQ(p.model().itemIndex("cb_BL_1"), 2);
    EXPECT_EQ(p.model().itemIndex("cb_BL_2"), 9);
}

TEST(SettingsHostileTest, ALineWithoutItsClosingBracketOpensNoSection) {
    Program p(ReadFile(kFixtures / "hostile" / "missing_brackets.ini"));
    Model& m = p.model();
    EXPECT_EQ(p.tables().consoleKind, 1);  // ConsoleType=3 stood under no section
    EXPECT_EQ(m.at("LMDImg_Modifiers").listIndex, 28);
    EXPECT_EQ(m.itemIndex("Z17_CtrInput1"), 7);  // its section is "[Z17Buttons"
    EXPECT_EQ(m.itemIndex("Z17_CtrInput2"), 9);  // "[Z17Buttons]]" opens Z17Buttons
}

}  // namespace
}  // namespace kw
