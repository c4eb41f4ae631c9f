// The window's fixed data: list sizes, the lines the program must hold exactly, the run lists,
// the celebration step table and its copy in the celebrations template.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>

#include "data/lists.h"

namespace {

using kw::data::ControlLines;
using kw::data::ItemList;
using kw::data::Lines;
using kw::data::Picker;

// Looks up a control's fixed lines; an unknown name is reported as a test failure and answered
// with a static empty list, so callers always get a reference and their size checks fail instead
// of reading through a null pointer.
const Lines& Control(const char* name) {
    const Lines* lines = ControlLines(name);
    EXPECT_NE(lines, nullptr) << name;
    static const Lines kEmpty;
    return lines ? *lines : kEmpty;
}

const Lines& Items(Picker list) { return ItemList(list); }

// rfind starting at position 0 can only match at the start, so this is a prefix test that never
// scans the rest of the text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Whole-line equality: a line that merely contains the text, or carries extra blanks, does not
// count.
bool Contains(const Lines& lines, const std::string& line) {
    for (const std::string& l : lines) {
        if (l == line) return true;
    }
    return false;
}

const std::string kRule = "//" + std::string(71, '-');

TEST(DataLists, EveryControlHasItsLineCount) {
    const std::pair<const char*, std::size_t> counts[] = {
        {"ListBoxCONS_1", 25},     {"ListBoxCONS_2", 21}, {"ListBoxCONS_3", 30},
        {"ListBoxCONS_4", 25},     {"ListBox2", 7},       {"LBZOTA20", 50},
        {"ListBox_SkillsRun", 50}, {"LBoxZ18combos", 50}, {"lbRStickSkills", 50},
        {"LBOneWay", 50},          {"LBoxCombine", 48},   {"ListBox3", 26},
        {"ListBoxCombos", 37},     {"memoFullPower", 7},  {"memoChipShoot", 9},
        {"lboxStepOverBoost", 12}, {"ZoneFunction", 35},  {"smemoAddCelebration", 63},
        {"smemoCelebrate", 193},   {"lboxPenalty", 112},  {"lboxFreeKick", 157},
        {"SyMemoRead", 19},        {"SyntaxMemo2", 14},
    };
    // Each name goes through Control, so an unknown name fails there as well as on the count.
    for (const auto& [name, count] : counts) EXPECT_EQ(Control(name).size(), count) << name;
}

TEST(DataLists, EveryPickerListHasItsItemCount) {
    const std::pair<Picker, std::size_t> counts[] = {
        {Picker::Buttons21, 21},
        {Picker::Buttons25, 25},
        {Picker::Skills, 50},
        {Picker::DpadSkills, 50},
        {Picker::FirstSkills15, 15},
        {Picker::FirstSkills29, 29},
        {Picker::CombineSkills, 46},
        {Picker::Celebrations, 81},
        {Picker::Edition17Skills, 31},
        {Picker::Edition16Skills, 21},
        {Picker::Edition16OneDirection, 6},
        {Picker::Edition16Additional, 5},
        {Picker::Sides, 2},
        {Picker::Clicks, 2},
        {Picker::VmSpeeds, 6},
        {Picker::Edition17Marks, 31},
        {Picker::Edition16Marks, 26},
    };
    for (const auto& [list, count] : counts)
        EXPECT_EQ(Items(list).size(), count) << static_cast<int>(list);
}

TEST(DataLists, LookupRules) {
    // Lookup ignores letter case and returns the same object, so the pointers compare equal; an
    // empty name and a list filled only by a console pick give nullptr.
    EXPECT_EQ(ControlLines("listbox2"), ControlLines("ListBox2"));
    EXPECT_EQ(ControlLines("SMEMOCELEBRATE"), ControlLines("smemoCelebrate"));
    EXPECT_EQ(ControlLines("LBox_CurrentControler"),
              nullptr);  // filled by a console pick, no fixed lines
    EXPECT_EQ(ControlLines(""), nullptr);
}

TEST(DataLists, ConsoleListsShareTheirFirst21Buttons) {
    const Lines& xbox360 = Control("ListBoxCONS_2");
    // Entry 1 keeps three trailing blanks, which the console tests also expect to survive a
    // refill.
    EXPECT_EQ(xbox360[1], "XB360_BACK   ");
    EXPECT_EQ(xbox360[20], "XB360_X");
    EXPECT_EQ(Control("ListBoxCONS_1")[21], "XB1_PR1");
    EXPECT_EQ(Control("ListBoxCONS_3")[29], "PS4_TOUCHY");
    EXPECT_EQ(Control("ListBoxCONS_4")[24], "PS3_GYRO");
    EXPECT_EQ(Control("ListBoxCONS_4")[1], "PS3_SELECT");
    const Lines& buttons21 = Items(Picker::Buttons21);
    // The first 21 entries of ListBoxCONS_1 are exactly the 21-button picker, and the 25-button
    // picker is the whole list.
    EXPECT_EQ(Lines(Control("ListBoxCONS_1").begin(), Control("ListBoxCONS_1").begin() + 21),
              buttons21);
    EXPECT_EQ(Items(Picker::Buttons25), Control("ListBoxCONS_1"));
    EXPECT_EQ(buttons21.front(), "XB1_XBOX");
    EXPECT_EQ(buttons21.back(), "XB1_X");
}

TEST(DataLists, ColourStatementsKeepTheirTrailingBlanks) {
    const Lines expected{"colorled(2,0,0,0);",  "colorled(0,2,0,0); ", "colorled(0,0,2,0); ",
                         "colorled(0,0,0,2); ", "colorled(2,0,2,0);",  "colorled(0,2,2,0);",
                         "colorled(2,2,2,2);"};
    // Entries 1 to 3 end in a blank and the others do not; the comparison is exact, so trimming
    // any of them fails.
    EXPECT_EQ(Control("ListBox2"), expected);
}

// Items whose exact text the generated scripts and the window depend on.
struct GivenItem {
    Picker list;
    // A position in the list, which need not equal the number in the text: Edition16Skills at 20
    // reads "21. ..." and Edition16Marks at 0 reads "1. ...".
    std::size_t index;
    const char* text;
};

TEST(DataLists, GivenItems) {
    // Spelling, spacing and star marks are compared exactly, including the trailing blank of
    // Skills 4 and DpadSkills 42, whose text differs from Skills 42.
    const GivenItem items[] = {
        {Picker::Skills, 0, "0. None."},
        {Picker::Skills, 4, "4. Rainbow "},
        {Picker::Skills, 27, "27. Feint Left exit Right/ Opposit"},
        {Picker::Skills, 42, "42. Boosted Directional Nutmeg"},
        {Picker::Skills, 49, "49. Scoop Turn Fake"},
        {Picker::DpadSkills, 42, "42. Boosted Dierctional Nutmeg"},
        {Picker::FirstSkills15, 14, "14. Heskel Turn"},
        {Picker::FirstSkills29, 28, "28. Lateral Heel to Heel"},
        {Picker::CombineSkills, 42, "42. Boosted Directional Nutmeg"},
        {Picker::CombineSkills, 45, "45. Ball Roll to Scoop Turn"},
        {Picker::Edition16Skills, 20, "21. Fake Pass (Z 16)"},
        {Picker::Edition17Marks, 0, "0. None."},
        {Picker::Edition17Marks, 1, "1. Body Feint - Best Skill 2*"},
        {Picker::Edition17Marks, 27, "27. V Drag Back"},
        {Picker::Edition17Marks, 28, "28. Body Feint Universal"},
        {Picker::Edition17Marks, 29, "29. Ball Roll"},
        {Picker::Edition17Marks, 30, "30. Ball Roll Speed Boost"},
        {Picker::Edition16Marks, 0, "1. Body Feint - Best Skill 2*"},
        {Picker::Edition16Marks, 15, "16.Fake Shot 3*"},
        {Picker::Edition16Marks, 25, "26.Juggling Ball + Chest Flick (Standing) 5*"},
    };
    for (const GivenItem& item : items)
        EXPECT_EQ(Items(item.list)[item.index], item.text)
            << static_cast<int>(item.list) << " " << item.index;
}

TEST(DataLists, SkillListsShareTheSkillTable) {
    const Lines& names = Items(Picker::Skills);
    const Lines& dpadNames = Items(Picker::DpadSkills);
    const auto& skills = kw::data::CurrentSkills();
    // Skills is built from the skill table: entry id reads "id. name" and the table's ids run 0,
    // 1, 2 in order; DpadSkills matches at every id except 42.
    for (std::size_t id = 0; id < skills.size(); ++id) {
        EXPECT_EQ(skills[id].id, static_cast<int>(id));
        EXPECT_EQ(names[id], std::to_string(id) + ". " + std::string(skills[id].name));
        if (id != 42) { EXPECT_EQ(dpadNames[id], names[id]) << id; }
    }
    // CombineSkills is the first 46 entries of Skills, ids 0 to 45.
    EXPECT_EQ(Items(Picker::CombineSkills), Lines(names.begin(), names.begin() + 46));
    EXPECT_EQ(skills[23].define, "THREE_TOUCH_ROULETTE_SKILL");
    EXPECT_EQ(skills[44].define, "CANCELED_KOLVIK_SPIN_WITH_DIRECTION");
    EXPECT_EQ(skills[47].define, "FOUR_TOUCH_TURN_SKILLS");
    EXPECT_EQ(skills[40].combo, "BOOSTED_STEPOVER");
}

TEST(DataLists, OlderEditionNames) {
    // Single-digit ids are followed by three blanks and two-digit ids by one.
    const Lines edition17{"0.   None",
                          "1.   Body Feint - Best Skill",
                          "2.   Step Over",
                          "3.   Revers Step Over",
                          "4.   Double Touch Exit",
                          "5.   Advanced Elastico",
                          "6.   Elastico",
                          "7.   Turn and Spin",
                          "8.   Hocus Pocus",
                          "9.   Spin New",
                          "10. Feint L or R",
                          "11. Roulette",
                          "12. Ball Roll Flick",
                          "13. OP Skill (sidestep to heel clip)",
                          "14. Ball Roll Rock and Roll",
                          "15. Marunde Flick",
                          "16. Fake Shot",
                          "17. Heel Flick Turn (Z 16)",
                          "18. Heel to Heel",
                          "19. Rainbow",
                          "20. Tavento heel chop",
                          "21. Fake Pass",
                          "22. In-Air Rainbow",
                          "23. In-Air Elastico",
                          "24. Sombrero / Heel to Heel",
                          "25. Juggling Ball 2*",
                          "26. Juggling Ball + Chest Flick (Standing) 5*",
                          "27. V DRag Back",
                          "28. Body Feint Universal",
                          "29. Ball Roll",
                          "30. Ball Roll Speed Boost"};
    EXPECT_EQ(Items(Picker::Edition17Skills), edition17);
    const Lines& edition16 = Items(Picker::Edition16Skills);
    // Edition16Skills starts with edition17 items 1 to 20, so it has no "0." entry; its 21st
    // entry, checked in GivenItems, adds " (Z 16)" to edition17's "21. Fake Pass".
    EXPECT_EQ(Lines(edition16.begin(), edition16.begin() + 20),
              Lines(edition17.begin() + 1, edition17.begin() + 21));
    EXPECT_EQ(Items(Picker::Edition16OneDirection),
              (Lines{"16. Fake Shot", "17. Heel Flick Turn (Z 16)", "18. Heel to Heel",
                     "19. Rainbow", "20. Tavento heel chop", "21. Fake Pass (Z 16)"}));
    // These five have no blank after the number's dot.
    EXPECT_EQ(Items(Picker::Edition16Additional),
              (Lines{"22.In-Air Rainbow", "23.In-Air Elastico", "24.Sombrero / Heel to Heel",
                     "25.Juggling Ball 2*", "26.Juggling Ball + Chest Flick (Standing) 5*"}));
}

TEST(DataLists, SideChoices) {
    EXPECT_EQ(Items(Picker::Sides), (Lines{"LEFT", "RIGHT"}));
    EXPECT_EQ(Items(Picker::Clicks), (Lines{"One Click", "Double Click"}));
    EXPECT_EQ(Items(Picker::VmSpeeds),
              (Lines{"Default.", "8 ms.", "6 ms", "4 ms.", "2 ms.", "1 ms."}));
}

TEST(DataLists, CelebrationItemsArePaddedNames) {
    const Lines& cel = Items(Picker::Celebrations);
    EXPECT_EQ(cel.front(), "1. Thumb Suck      ");
    EXPECT_EQ(cel.back(), "81. Patty Cake              ");
    const auto& names = kw::data::CelebrationNames();
    // Rows run from 1 and the names table from 0, so row r pairs with names[r - 1]; after "r.
    // name" only blanks may follow, which find_first_not_of checks from the end of that prefix.
    for (std::size_t r = 1; r <= cel.size(); ++r) {
        const std::string item = std::to_string(r) + ". " + std::string(names[r - 1]);
        EXPECT_TRUE(StartsWith(cel[r - 1], item)) << cel[r - 1];
        EXPECT_EQ(cel[r - 1].find_first_not_of(' ', item.size()), std::string::npos) << cel[r - 1];
    }
    // names[42] is row 43 and names[71] row 72, rows the step table tests also single out.
    EXPECT_EQ(names[42], "Handstand");
    EXPECT_EQ(names[71], "Big Man");
}

TEST(RunLists, LineZeroIsTheRule) {
    EXPECT_EQ(kRule.size(), 73u);
    EXPECT_EQ(kw::data::RunListRule(), kRule);
    for (const char* name : {"ListBox_SkillsRun", "LBZOTA20", "LBoxZ18combos", "lbRStickSkills",
                             "LBOneWay", "LBoxCombine", "ListBoxCombos"}) {
        EXPECT_EQ(Control(name)[0], kRule) << name;
    }
}

// The fixed part of run line k: the statement, without the comment that follows.
struct RunCase {
    const char* list;
    std::size_t id;
    std::string statement;
    // true compares the whole line; false compares only the prefix, since the line continues with
    // a comment.
    bool whole;
};

TEST(RunLists, StatementsOfTheSampleIds) {
    // Ids 1, 5, 7, 30 and 46 are sampled in each list; the same skill is written differently per
    // list, with or without ACTIVE, an opening brace or a closing brace, so each list is checked
    // on its own.
    const RunCase cases[] = {
        {"ListBox_SkillsRun", 1,
         " ACTIVE = FAKE_SHOT_SKILL; combo_run(FAKE_SHOT); } //1. FAKE_SHOT", true},
        {"ListBox_SkillsRun", 5, " Sombrero = TRUE; combo_run(DRAG_BACK); }", false},
        {"ListBox_SkillsRun", 7, " Sombrero = FALSE; combo_run(DRAG_BACK); }", false},
        {"ListBox_SkillsRun", 30, " combo_run(BODY_FEINT); }  // 30. BODY FEINT", true},
        {"ListBox_SkillsRun", 46,
         " ACTIVE = DRIBBLING_SKILL; start = TRUE; combo_run(DRIBBLING_SKILL_cmb); }", false},
        {"LBZOTA20", 1, "{ combo_run(FAKE_SHOT); } //1. FAKE_SHOT", true},
        {"LBZOTA20", 5, "{ Sombrero = TRUE; combo_run(DRAG_BACK); }", false},
        {"LBZOTA20", 7, "{ Sombrero = FALSE; combo_run(DRAG_BACK); }", false},
        {"LBZOTA20", 30, "{ combo_run(BODY_FEINT); }", false},
        {"LBZOTA20", 46, "{ start = TRUE; combo_run(DRIBBLING_SKILL_cmb); }", false},
        {"LBoxZ18combos", 1, " ACTIVE = FAKE_SHOT_SKILL; combo_run(FAKE_SHOT);  //1. FAKE_SHOT",
         true},
        {"LBoxZ18combos", 5, " Sombrero = TRUE; combo_run(DRAG_BACK); ", false},
        {"LBoxZ18combos", 7, " Sombrero = FALSE; combo_run(DRAG_BACK); ", false},
        {"LBoxZ18combos", 30, " ACTIVE = BODY_FEINT_SKILL; combo_run(BODY_FEINT); ", false},
        {"LBoxZ18combos", 46,
         " ACTIVE = DRIBBLING_SKILL; start = TRUE; combo_run(DRIBBLING_SKILL_cmb); ", false},
        {"lbRStickSkills", 5, " Sombrero = TRUE; combo_run(DRAG_BACK); ", false},
        {"lbRStickSkills", 7, " Sombrero = FALSE; combo_run(DRAG_BACK); ", false},
        {"lbRStickSkills", 30, " ACTIVE = BODY_FEINT_SKILL; combo_run(BODY_FEINT); ", false},
        {"lbRStickSkills", 46,
         " ACTIVE = DRIBBLING_SKILL; start = TRUE; combo_run(DRIBBLING_SKILL_cmb); ", false},
        {"LBOneWay", 5,
         " ACTIVE = DRAG_BACK_SOMBRERO_SKILL; Sombrero = TRUE; combo_run(DRAG_BACK);  // 5 Drag Back Sombrero",
         true},
        {"LBOneWay", 7,
         " ACTIVE = DRAG_BACK_UNIVERSAL_SKILL; Sombrero = FALSE; combo_run(DRAG_BACK); ", false},
        {"LBOneWay", 30, " ACTIVE = BODY_FEINT_SKILL; combo_run(BODY_FEINT); ", false},
        {"LBOneWay", 46,
         " ACTIVE = DRIBBLING_SKILL; start = TRUE; combo_run(DRIBBLING_SKILL_cmb); ", false},
    };
    for (const RunCase& c : cases) {
        const std::string& line = Control(c.list)[c.id];
        if (c.whole) {
            EXPECT_EQ(line, c.statement) << c.list << " " << c.id;
        } else {
            EXPECT_TRUE(StartsWith(line, c.statement)) << c.list << " " << c.id << ": " << line;
        }
    }
}

TEST(RunLists, RightStickListEqualsInstantList) {
    // The right stick list and LBoxZ18combos must hold identical lines, line for line.
    EXPECT_EQ(Control("lbRStickSkills"), Control("LBoxZ18combos"));
}

TEST(RunLists, EveryStatementNamesItsSkillsCombo) {
    const auto& skills = kw::data::CurrentSkills();
    for (const char* list : {"ListBox_SkillsRun", "LBZOTA20", "LBoxZ18combos", "LBOneWay"}) {
        // Id 0 is skipped; every other id's line must call combo_run with that skill's combo name,
        // in each of the four lists.
        for (std::size_t id = 1; id < skills.size(); ++id) {
            const std::string call = "combo_run(" + std::string(skills[id].combo) + ");";
            EXPECT_NE(Control(list)[id].find(call), std::string::npos) << list << " " << id;
        }
    }
}

TEST(CombineMenu, LinesRunOnlyTheirOwnSkill) {
    // LBoxCombine has 48 lines: the rule at 0, one if per skill for ids 1 to 45, and two empty
    // lines at 46 and 47.
    const Lines& menu = Control("LBoxCombine");
    EXPECT_TRUE(
        StartsWith(menu[42],
                   " if(combine == DIRECTIONAL_NUTMEG_SKILL) { ACTIVE = DIRECTIONAL_NUTMEG_SKILL; "
                   "combo_run(NUTMEG_SKILL); "))
        << menu[42];
    EXPECT_TRUE(StartsWith(
        menu[5],
        " if(combine == DRAG_BACK_SOMBRERO_SKILL) { Sombrero = TRUE; combo_run(DRAG_BACK); "));
    EXPECT_TRUE(StartsWith(
        menu[7],
        " if(combine == DRAG_BACK_UNIVERSAL_SKILL) { Sombrero = FALSE; combo_run(DRAG_BACK); "));
    EXPECT_TRUE(StartsWith(menu[45], " if(combine == BALL_ROLL_TO_SCOOP_TURN_SKILL) { "));
    EXPECT_EQ(menu[46], "");
    EXPECT_EQ(menu[47], "");
    const auto& skills = kw::data::CurrentSkills();
    for (std::size_t k = 1; k <= 45; ++k) {
        const std::string& line = menu[k];
        // Each guard names the line's own skill define, taken from the skill table.
        EXPECT_TRUE(StartsWith(line, " if(combine == " + std::string(skills[k].define) + ") { "))
            << k;
        // The code is the text before "//"; with no comment find gives npos and substr keeps the
        // whole line.
        const std::string code = line.substr(0, line.find("//"));
        // Exactly one opening and one closing brace, with the closing one after combo_run, means
        // the if body ends right after its own run and starts no other skill.
        EXPECT_EQ(std::count(code.begin(), code.end(), '{'), 1) << k;
        EXPECT_EQ(std::count(code.begin(), code.end(), '}'), 1) << k;
        EXPECT_GT(code.find('}'), code.find("combo_run(")) << k;
    }
}

TEST(OlderEditionRunLists, StatementsByEditionId) {
    // ListBox3 is indexed from 0, so id k sits at k - 1, while ListBoxCombos keeps the rule at 0
    // and id k at k.
    const Lines& z16 = Control("ListBox3");
    const Lines& z17 = Control("ListBoxCombos");
    EXPECT_TRUE(StartsWith(z16[0], "if( SKill== 1) {combo_run(BestZOTAmove);}"));
    EXPECT_TRUE(StartsWith(
        z16[14], "if( SKill== 15){dob=97;Elastico=FALSE;combo_run(TURNandSPIN_ELASTICO);}"));
    EXPECT_TRUE(StartsWith(z16[15], " {OneDirectSkill=16 ; combo_run(FAKE_SHOT); }"));
    EXPECT_TRUE(StartsWith(z16[25], " combo_run(CHEST_FLICK);"));
    EXPECT_TRUE(StartsWith(z17[27], "{OneDirectSkill=27; combo_run(FAKE_SHOT); }"));
    EXPECT_TRUE(
        StartsWith(z17[32], "{ Tavento_Marunde = TRUE; combo_run(TAVENTO_MARUNDE_TURN); }"));
    EXPECT_TRUE(StartsWith(z17[36], "combo_run(LateralHeeltoHeel);"));
    EXPECT_NE(z17[5].find("//5. Advanced Elastico"), std::string::npos);
    EXPECT_EQ(z17[4].find("//"), std::string::npos);  // ids 1 to 4 carry no comment
    // Ids 1 to 26 have identical lines in both editions, only shifted by one.
    for (std::size_t id = 1; id <= 26; ++id) EXPECT_EQ(z16[id - 1], z17[id]) << id;
    // Ids 1 to 15 use the "if( SKill==" form and ids 16 to 36 do not.
    for (std::size_t id = 1; id <= 36; ++id)
        EXPECT_EQ(StartsWith(z17[id], "if( SKill=="), id <= 15) << id;
}

TEST(Templates, StrengthTemplatesAreExact) {
    // The templates are compared line for line, including the tabs and the trailing blanks in
    // memoChipShoot and lboxStepOverBoost.
    EXPECT_EQ(
        Control("memoFullPower"),
        (Lines{"combo FULL_POWER_cmb {", "    set_val(ShotBtn,100);", "    set_val(PS4_L3 ,100);",
               "    wait(80);", "    set_val(ShotBtn,100);", "    wait(160);", "}"}));
    EXPECT_EQ(
        Control("memoChipShoot"),
        (Lines{"combo CHIP_SHOT {", "    set_val(ShotBtn,100);", "    set_val(PlayerRun,100);",
               "    set_val(PS4_L3,100);", "    wait( 80);", "    set_val(ShotBtn,100);",
               "    set_val(PlayerRun,100);", "    wait(100);    ", "}"}));
    EXPECT_EQ(Control("lboxStepOverBoost"),
              (Lines{"combo BOOSTED_STEPOVER  {", "\tif (right_on) dEnd = zone_p + 1;",
                     "    else dEnd = zone_p - 1;", "\tcalc_relative_xy(dEnd);", "\tRA_UP ();",
                     "\twait(w_rstick);\t", "\tRA_L_R();", "\tLA (move_lx,move_ly);",
                     "\twait(w_rstick);\t", "\tLA (move_lx,move_ly);", "\twait(1000);", "}"}));
}

TEST(Templates, ZoneFunctionGivenLines) {
    const Lines& zone = Control("ZoneFunction");
    EXPECT_EQ(zone[0], std::string(51, '/'));
    EXPECT_EQ(zone[1], "// ZONE FUNCTION");
    EXPECT_EQ(zone[2], "data");
    // The 16 data values are split over two lines and compared with their exact spacing.
    EXPECT_EQ(zone[3], "(  0, 100, 100, 100,   0, 156, 156, 156, ");
    EXPECT_EQ(zone[4], " 156, 156,   0, 100, 100, 100,   0, 156");
    EXPECT_EQ(zone[5], ");");
    EXPECT_EQ(zone[6], "");
    EXPECT_EQ(zone[7], "int move_lx, move_ly, zone_p;");
    EXPECT_EQ(zone[8], "");
    EXPECT_TRUE(Contains(zone, "        //zone_p += d;"));
}

// The main block finds the stick's zone on every cycle the stick is pushed, while the step over
// boost still reads the side zone that calc_relative_xy left in move_lx and move_ly between its
// waits: finding the zone must not overwrite them.
TEST(Templates, FindingTheZoneLeavesTheRelativeMoveAlone) {
    const Lines& zone = Control("ZoneFunction");
    // The function starts at the first line beginning "function calc_zone" and ends at the first
    // later line that is exactly "}".
    const auto head = std::find_if(zone.begin(), zone.end(), [](const std::string& l) {
        return StartsWith(l, "function calc_zone");
    });
    ASSERT_NE(head, zone.end());
    const auto close = std::find(head, zone.end(), "}");
    ASSERT_NE(close, zone.end());
    // \b keeps longer names ending in move_lx from matching, and [^=] lets comparisons such as
    // move_lx == 0 through while catching a plain assignment with or without blanks.
    const std::regex assignment(R"(\bmove_l[xy]\s*=[^=])");
    for (auto line = head; line != close; ++line)
        EXPECT_FALSE(std::regex_search(*line, assignment)) << *line;
    // and calc_relative_xy still sets them
    bool setsX = false;
    // Somewhere in the memo, a line must still assign move_lx from dchar(d).
    for (const std::string& l : zone)
        setsX |= std::regex_search(l, std::regex(R"(move_lx\s*=\s*dchar\(d\))"));
    EXPECT_TRUE(setsX);
}

TEST(Templates, GivenDeclarations) {
    // Declarations may sit anywhere in the memo; only their exact text is checked.
    const Lines& add = Control("smemoAddCelebration");
    const Lines declarations{"int sub_cmd;", "int Btn_ID;", "int btn_val;", "int celebr_index;",
                             "int celebr;"};
    const Lines later{"int CELEBR_BTN;", "int Hold_Btn;", "int cw_on;", "int w_time ;"};
    for (const std::string& d : declarations) EXPECT_TRUE(Contains(add, d)) << d;
    for (const std::string& d : later) EXPECT_TRUE(Contains(add, d)) << d;

    const Lines& penalty = Control("lboxPenalty");
    for (const char* d : {"int onoff_penalty;", "int dir;", "int LeftRight,UpDown;",
                          "int Pen_X,Pen_Y;", "int correct_X,correct_Y;"}) {
        EXPECT_TRUE(Contains(penalty, d)) << d;
    }
    const Lines& freeKick = Control("lboxFreeKick");
    for (const char* d :
         {"define TOP_SPIN       = 1;", "define SIDE_SPIN      = 2;", "define KNUCKLEBALL_FK = 3;",
          "define spin_time      = 80;", "int onoff_FK;", "int shot_power = 355;",
          "int side_dir   = 100;", "int FK_mode = 1;"}) {
        EXPECT_TRUE(Contains(freeKick, d)) << d;
    }
    EXPECT_EQ(Control("SyntaxMemo2")[0], " How it works  ");
}

// A double tap (sub_cmd 5) is performed by sub1 like the other button inputs, so the menu combo
// must start sub1 for it as well.
TEST(Templates, CelebrationMenuStartsTheDoubleTap) {
    // The menu combo runs from its opening line to the first bare "}"; within that range the sub1
    // line must appear in both celebration memos, and its bound of 6 admits sub_cmd 5.
    for (const char* name : {"smemoAddCelebration", "smemoCelebrate"}) {
        const Lines& memo = Control(name);
        const auto menu = std::find(memo.begin(), memo.end(), "combo Celbr_Menu {");
        ASSERT_NE(menu, memo.end()) << name;
        const auto close = std::find(menu, memo.end(), "}");
        EXPECT_NE(std::find(menu, close, "    if(sub_cmd > 0 && sub_cmd < 6) combo_run(sub1);"),
                  close)
            << name;
    }
    const Lines& memo = Control("smemoCelebrate");
    const auto menu = std::find(memo.begin(), memo.end(), "combo Celbr_Menu {");
    ASSERT_NE(menu, memo.end());
    // The menu's first statement must be the loadBTN(celebr) call.
    EXPECT_EQ(*(menu + 1), "    loadBTN(celebr);");
}

TEST(CelebrationSteps, RowsNamedInTheTable) {
    const auto& steps = kw::data::CelebrationStepTable();
    // Rows are numbered from 1, as in the celebration items, and read from the 0-based table.
    auto row = [&](std::size_t r) {
        const auto& s = steps[r - 1];
        return std::vector<int>{s.subCmd, s.btnId, s.btnVal, s.holdBtn};
    };
    EXPECT_EQ(row(1), (std::vector<int>{3, 20, 100, 0}));
    EXPECT_EQ(row(5), (std::vector<int>{3, 10, -100, 0}));
    EXPECT_EQ(row(43), (std::vector<int>{6, 10, 100, 4}));
    EXPECT_EQ(row(72), (std::vector<int>{3, 9, 100, 6}));
    // Row 81 has subCmd 5, the double tap the menu test requires sub1 to start.
    EXPECT_EQ(row(81), (std::vector<int>{5, 9, 100, 6}));
}

// The celebrations template's data segment: "data(DonotUse," then 81 rows, then ");".
TEST(CelebrationSteps, TemplateRowsEqualTheTableExceptTheHandstand) {
    const Lines& memo = Control("smemoCelebrate");
    EXPECT_TRUE(Contains(memo, "define DonotUse=1;"));
    bool namesHoldButton = false;
    for (const std::string& line : memo)
        namesHoldButton |= line.find("the 4th value = hold button") != std::string::npos;
    EXPECT_TRUE(namesHoldButton);

    const auto start = std::find(memo.begin(), memo.end(), "data(DonotUse,");
    ASSERT_NE(start, memo.end());
    // The 81 rows follow the "data(DonotUse," line directly and ");" is 82 lines below it; this
    // assertion keeps start + 82 inside the memo before it is read.
    ASSERT_GE(memo.end() - start, 83);
    EXPECT_EQ(*(start + 82), ");");
    const auto& steps = kw::data::CelebrationStepTable();
    for (std::size_t r = 1; r <= 81; ++r) {
        const std::string& line = *(start + static_cast<std::ptrdiff_t>(r));
        // Each row is read as four integers separated by single characters, after cutting off the
        // "//" comment; a row that is not four numbers sets fail and stops the test.
        std::istringstream values(line.substr(0, line.find("//")));
        int v[4] = {};
        char comma = 0;
        values >> v[0] >> comma >> v[1] >> comma >> v[2] >> comma >> v[3];
        ASSERT_FALSE(values.fail()) << line;
        const auto& s = steps[r - 1];
        // Row 43 is written with -100 in the template while the table holds 100 there; every other
        // row must match the table exactly.
        const int expectedValue = r == 43 ? -100 : s.btnVal;
        EXPECT_EQ((std::vector<int>{v[0], v[1], v[2], v[3]}),
                  (std::vector<int>{s.subCmd, s.btnId, expectedValue, s.holdBtn}))
            << "row " << r;
        // Each row's line must also contain its celebration name.
        EXPECT_NE(line.find(std::string(kw::data::CelebrationNames()[r - 1])), std::string::npos)
            << line;
    }
}

TEST(Pictures, RolesOfTheMeaningfulIndices) {
    // Two roles are fixed by their text; the other listed indices need only have a non-empty role.
    EXPECT_EQ(kw::data::PictureRole(28), "mode-only-paddles");
    EXPECT_EQ(kw::data::PictureRole(36), "device-no-bank");
    for (int index : {0,  5,  11, 13, 14, 20, 23, 26, 27, 29, 30, 31, 32, 35, 36,
                      39, 41, 50, 53, 62, 66, 67, 70, 75, 76, 79, 80, 81, 82}) {
        EXPECT_FALSE(kw::data::PictureRole(index).empty()) << index;
    }
    // -1, 200 and the other indices listed here give an empty role.
    for (int index : {-1, 12, 15, 24, 37, 42, 54, 61, 71, 77, 83, 200}) {
        EXPECT_TRUE(kw::data::PictureRole(index).empty()) << index;
    }
}

}  // namespace
