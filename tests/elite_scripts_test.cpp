// The Elite controller tab's three scripts and its generate command, driven like a user: choices
// made on the model and the paddle table, a click on cyAdvSpeedButton1, the script read back from
// the clipboard. Expected lines are written out line by line for each script; the shared
// blocks (notice box, banner, layout defines, combo tail) come from their own emitters, which
// their own tests cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/choices.h"
#include "blocks/frame.h"
#include "blocks/writer.h"
#include "support/copy_sequence.h"
#include "support/generator_fixture.h"
#include "support/right_stick_lines.h"
#include "support/script_compare.h"
#include "support/tail_script.h"

namespace kw {
namespace {

using test::Count;
using test::Has;
using test::HasCombo;
using test::Join;
using test::Lines;
using test::SameLines;
using test::W;
using text::Blanks;
using text::Rule;

constexpr int kModifiers = 27;
constexpr int kOnlyPaddles = 28;
constexpr int kSwitch = 29;

// The block stands in the script as consecutive lines. The first line of the block that is not
// all blanks anchors it; on a mismatch the lines at its first occurrence are compared, so that
// the report shows the first differing line.
::testing::AssertionResult HasBlock(const Lines& script, const Lines& block) {
    const auto anchor = std::find_if(block.begin(), block.end(), [](const std::string& l) {
        return l.find_first_not_of(' ') != std::string::npos;
    });
    if (anchor == block.end()) return ::testing::AssertionFailure() << "block of blank lines";
    const std::size_t before = static_cast<std::size_t>(anchor - block.begin());
    std::ptrdiff_t first = -1;
    for (std::size_t i = before; i < script.size(); ++i) {
        if (script[i] != *anchor) continue;
        if (first < 0) first = static_cast<std::ptrdiff_t>(i - before);
        if (i - before + block.size() <= script.size() &&
            std::equal(block.begin(), block.end(), script.begin() + (i - before)))
            return ::testing::AssertionSuccess();
    }
    if (first < 0)
        return ::testing::AssertionFailure() << "not in the script: " << test::Visible(*anchor);
    const auto from = script.begin() + first;
    const auto to = script.end() - from < static_cast<std::ptrdiff_t>(block.size())
                        ? script.end()
                        : from + static_cast<std::ptrdiff_t>(block.size());
    return SameLines(block, Lines(from, to));
}

std::string PaddleRule() { return Blanks(6) + "//" + Rule('-', 62); }

// The parts of the declarations and main block that the three scripts write in the same form.
Lines Declarations(bool delayDefines, std::string_view doubleClick) {
    Lines lines = {W("//" + Rule('-', 62), 65), W("// DECLARATIONS", 65),
                   W("//" + Rule('-', 62), 65)};
    if (delayDefines)
        lines.insert(lines.end(), {"define DOnotUSE      =   1;", "define DelayNormal   =  80;",
                                   "define DelayRnbwHOLD = 160;", "define DelayRest     = 200;",
                                   "define DelayLeft_move= 500;"});
    lines.push_back("define time_to_dblclick     = " + std::string(doubleClick) +
                    "; // Time to Double click     ");
    return lines;
}

Lines FixedVariables() {
    return {Blanks(47),
            Blanks(47),
            W("int ACTIVE;", 48),
            W("int SKILL ;", 13),
            W("int LX, LY;          // Direction of Left Stick", 56),
            W("int right_on ;", 42),
            W("int w_rstick  = 50;", 43),
            W("int OnOffMods = TRUE;", 49),
            W("int Sombrero;", 18),
            "int hold_btn = 200;"};
}

Lines MainOpening() {
    return {"//" + Rule('-', 62), W("// MAIN BLOCK", 64), "//" + Rule('-', 62), W("main {", 47)};
}

Lines MainClosing() {
    return {"   //" + Rule('-', 62), W("} // end of main block", 48),      Blanks(48),
            Rule('/', 64),           "// COMBO BLOCKS   " + Rule('/', 46), Rule('/', 64)};
}

Lines AllModsOpening() { return {"     if(OnOffMods) { // All mods " + Rule('-', 45), Blanks(48)}; }

Lines Unmapping() {
    return {W("//" + Rule('-', 62), 65),    W("// UNMAPING", 60),
            W("//" + Rule('-', 62), 65),    "unmap 24;  // Paddle Right 1",
            "unmap 25;  // Paddle Right 2", "unmap 26;  // Paddle Left  1",
            "unmap 27;  // Paddle Left  2"};
}

Lines PaddleZeroing() {
    return {Blanks(69),
            W("        set_val(XB1_PR1,0);", 48),
            W("        set_val(XB1_PR2,0);", 48),
            W("        set_val(XB1_PL1,0);", 48),
            W("        set_val(XB1_PL2,0);", 48),
            Blanks(69),
            Blanks(48)};
}

// The paddle headings of the bank sections, with the rule under each.
Lines BankPaddle(int paddle) {
    static const std::array<std::string, 4> headings = {
        W("      // Paddle Right 1", 46), W("      // Paddle Right 2", 39),
        W("      // Paddle Left 1", 38), W("      // Paddle Left 2", 38)};
    return {headings[static_cast<std::size_t>(paddle - 1)], PaddleRule()};
}

// A bank's colour between the blank lines that follow the bank's opening.
Lines BankColour(int bank) {
    static const std::array<std::string, 3> colours = {
        W("           colorled(0,0,2,0);   //  Green", 42),
        W("           colorled(2,0,2,0);   //  Aqua", 41),
        W("           colorled(0,0,0,2);   //  Pink", 41)};
    return {Blanks(66), colours[static_cast<std::size_t>(bank - 1)], Blanks(66), Blanks(66)};
}

// The opening of a bank section of the switch-buttons script.
Lines SwitchBankOpening(int bank) {
    const std::string n = std::to_string(bank);
    return Join({{Rule('/', 83), W("    if( switch_skills == " + n + " ) {  //  SWITCH " + n +
                                       " -----------------------------",
                                   75)},
                 BankColour(bank)});
}

class EliteScripts : public test::GeneratorTest {
protected:
    void mode(int picture) { model.at("LMDImg_Modifiers").listIndex = picture; }
    void check(std::string_view box) { model.at(box).checked = true; }
    // Row 0 (only paddles) or bank 1 to 3 of the paddle table: paddles right 1, right 2, left 1,
    // left 2.
    void paddles(int row, std::array<int, 4> ids) {
        for (std::size_t c = 0; c < ids.size(); ++c)
            model.tables().paddleSkills[static_cast<std::size_t>(row)][c + 1] = ids[c];
    }
    // The bank buttons' items (0 is a bank's off entry, as after start-up).
    void banks(int b1, int b2, int b3) {
        pick("XBOXElite_1", b1);
        pick("XBOXElite_2", b2);
        pick("XBOXElite_3", b3);
    }
    const std::string& run(int id) { return model.item("ListBox_SkillsRun", id); }
    const std::string& stick(int id) { return model.item("lbRStickSkills", id); }
    const std::string& name(int id) { return model.item("LMDSkills_1", id); }

    Lines generate() { return GeneratorTest::generate("cyAdvSpeedButton1"); }
    // The combo tail as it stands with these skills marked (and UsedSkills left empty again).
    Lines TailWith(std::initializer_list<int> ids) {
        for (int id : ids) model.tables().markUsed(id);
        Lines tail = test::Tail(model);
        model.tables().resetUsedSkills();
        return tail;
    }
    // The comment lines of a bank: its button and the skill of each paddle.
    Lines BankComments(int bank, std::array<int, 4> ids) {
        Lines lines = {"// Modifier  " + std::to_string(bank) + "  : " +
                       button("XBOXElite_" + std::to_string(bank))};
        const std::array<std::string_view, 4> pieces = {
            R"(///\ Paddle Right 1 : )", R"(///\ Paddle Right 2 : )", R"(///\ Paddle Left  1 : )",
            R"(///\ Paddle Left  2 : )"};
        for (std::size_t i = 0; i < 4; ++i)
            lines.push_back(std::string(pieces[i]) + name(ids[i]) + R"(//\)");
        return lines;
    }
    // The generated script is the header line followed by the expected lines.
    void ExpectWholeScript(const Lines& expected) {
        const Lines script = generate();
        ASSERT_FALSE(script.empty());
        EXPECT_EQ(0u, script.front().rfind("// Script was generated with < Kickwright > ver. ", 0));
        EXPECT_TRUE(SameLines(expected, Lines(script.begin() + 1, script.end())));
    }
    // The bank selection of the switch-buttons script with these banks in use.
    Lines BankSelection(std::initializer_list<int> banks) {
        Lines lines = {"      if ( get_val(" + button("XBOXElite_4") + ")) {"};
        for (int bank : banks)
            lines.push_back("          if(event_press(" +
                            button("XBOXElite_" + std::to_string(bank)) +
                            ")) switch_skills = " + std::to_string(bank) + "; ");
        for (int bank : banks)
            lines.push_back("          set_val(" + button("XBOXElite_" + std::to_string(bank)) +
                            ",  0) ; ");
        lines.insert(lines.end(), {W("      }", 47), Blanks(48)});
        return lines;
    }
};

Lines NoticeAndBanner(std::initializer_list<std::size_t> between,
                      std::initializer_list<std::size_t> after) {
    Lines lines = test::Emit([](script::Writer& w) { blocks::EmitNoticeBox(w); });
    for (std::size_t n : between) lines.push_back(Blanks(n));
    const Lines banner = test::Emit([](script::Writer& w) { blocks::EmitEditionBanner(w); });
    lines.insert(lines.end(), banner.begin(), banner.end());
    for (std::size_t n : after) lines.push_back(Blanks(n));
    return lines;
}

// --- whole scripts -------------------------------------------------------------------------------

// The use-modifiers script with the start-up choices (one press per paddle, no option on), bank 2
// off and skills on banks 1 and 3.
TEST_F(EliteScripts, UseModifiersScriptInItsOrder) {
    mode(kModifiers);
    banks(4, 0, 7);
    paddles(1, {1, 0, 4, 0});
    paddles(2, {8, 0, 0, 0});  // bank 2 is off, yet its skill is named and marked
    paddles(3, {0, 12, 0, 0});
    const std::string& b1 = button("XBOXElite_1");
    const std::string& b3 = button("XBOXElite_3");
    const Lines tail = TailWith({1, 4, 8, 12});
    const Lines expected = Join({
        {"//" + Rule('-', 72)},
        NoticeAndBanner({71, 71, 71}, {71, 73}),
        {R"(//==============   XBOX ONE Elite Controller ==================\\)",
         "//" + Rule('-', 71), Blanks(73),
         R"(//==\\//==\\//==        USE MODIFIERS      ==//==\\//==\\//==)", "//" + Rule('-', 71),
         Blanks(73)},
        BankComments(1, {1, 0, 4, 0}),
        {Blanks(73)},
        BankComments(2, {8, 0, 0, 0}),
        {Blanks(73)},
        BankComments(3, {0, 12, 0, 0}),
        {W(R"(///\)", 62), W(R"(///\ Aditional Skills)", 62), W(R"(///\)", 62),
         R"(///\ )" + button("AditionalSkillLeft"), W(R"(///\)", 62),
         R"(///\ )" + button("AditionalSkillRight")},
        Declarations(false, model.text("LMDEdit28")),
        test::Emit([&](script::Writer& w) { blocks::EmitButtonLayoutAndSkillList(model, w); }),
        FixedVariables(),
        MainOpening(),
        {Blanks(48)},
        {Blanks(48), Blanks(48), Blanks(48)},
        {Blanks(64), Blanks(61),
         W("      // ON / OFF All Skills   hold XB Start and press A / CROSS", 92),
         W("      if(get_val(1)){", 55), W("         if(event_press(19))OnOffMods=!OnOffMods;", 50),
         W("         set_val(19,0);", 47), W("      }", 47), Blanks(48)},
        AllModsOpening(),
        {Blanks(66), W("           colorled(2,0,0,0);   //  Blue", 41), Blanks(66), Blanks(66)},
        {W("    " + Rule('/', 61), 66), W("    //", 65),
         W("    if(abs(get_val(MOVE_X))> 60 || abs(get_val(MOVE_Y))> 60){", 64),
         W("\t    LX = get_val(MOVE_X);", 64), W("\t    LY = get_val(MOVE_Y);", 64),
         W("     calc_zone ();", 64), W("    }", 64), W("    //" + Rule('-', 59), 66), Blanks(38)},
        {Rule('/', 83), W("      //  Modifier 1 -----------------------------", 51),
         "     if(get_val(" + b1 + ")) { "},
        BankColour(1),
        BankPaddle(1),
        {"      if (event_press(XB1_PR1)){  right_on = 1;" + run(1), Blanks(48)},
        BankPaddle(2),
        {Blanks(48)},
        BankPaddle(3),
        {"      if (event_press(XB1_PL1)){  right_on = 0; " + run(4), Blanks(48)},
        BankPaddle(4),
        {W("     }//  end Modifier 1  ----------------------------------------------------", 79),
         Rule('/', 82)},
        {Blanks(48), Rule('/', 83), W("    //  SWITCH 3 -----------------------------", 47),
         "    if(get_val(" + b3 + ")) { "},
        BankColour(3),
        BankPaddle(1),
        {Blanks(48)},
        BankPaddle(2),
        {"      if (event_press(XB1_PR2)){  right_on = 1;" + run(12), Blanks(48)},
        BankPaddle(3),
        {Blanks(48)},
        BankPaddle(4),
        {W("     }//  end Modifier 3  ----------------------------------------------------", 79),
         Rule('/', 82)},
        PaddleZeroing(),
        {Blanks(48)},
        {Blanks(46), W("     }// ON / OFF All Mods", 52), Blanks(5) + "//" + Rule('-', 62)},
        MainClosing(),
        {W("//" + Rule('=', 59), 62)},
        tail,
    });
    ExpectWholeScript(expected);
}

// The switch-buttons script with the start-up choices, bank 2 off, skill 2 on bank 1 (which
// declares Repeat) and skill 12 on bank 3's right paddle 2 (whose one-tap piece has a trailing
// blank in this script).
TEST_F(EliteScripts, SwitchButtonsScriptInItsOrder) {
    mode(kSwitch);
    banks(4, 0, 7);
    paddles(1, {2, 0, 0, 0});
    paddles(3, {0, 12, 0, 0});
    const Lines tail = TailWith({2, 12});
    const Lines expected = Join({
        {"//" + Rule('-', 72)},
        NoticeAndBanner({73, 71, 71}, {71, 73, 73}),
        {R"(//==============   XBOX ONE Elite Controller  ==================\\)",
         "//" + Rule('-', 71),
         R"(//==\\//==\\//==        SWITCH BUTTONS        ==//==\\//==\\//==)",
         "//" + Rule('-', 71), Blanks(73)},
        BankComments(1, {2, 0, 0, 0}),
        {Blanks(73)},
        BankComments(2, {0, 0, 0, 0}),
        {Blanks(73)},
        BankComments(3, {0, 12, 0, 0}),
        Unmapping(),
        Declarations(true, model.text("LMDEdit28")),
        test::Emit([&](script::Writer& w) { blocks::EmitButtonLayoutAndSkillList(model, w); }),
        FixedVariables(),
        {W("int Repeat;", 50), W("int switch_skills = 1;", 61)},
        MainOpening(),
        {Blanks(48)},
        {Blanks(48)},
        {Blanks(48), Blanks(71), Blanks(72), Blanks(72),
         W("      // ON / OFF All Skills   hold XB Start and press A / CROSS", 72),
         W("      if(get_val(1)){", 71), W("         if(event_press(19))OnOffMods=!OnOffMods;", 71),
         W("         set_val(19,0);", 47), W("      }", 47), Blanks(48)},
        AllModsOpening(),
        {W(Blanks(10) + Rule('/', 61), 72), W("          //", 71),
         W("          if(abs(get_val(MOVE_X))> 60 || abs(get_val(MOVE_Y))> 60){", 70),
         W("\t              LX = get_val(MOVE_X);", 74),
         W("\t              LY = get_val(MOVE_Y);", 74), W("               calc_zone ();", 74),
         W("          }", 70), W(Blanks(10) + "//" + Rule('-', 59), 72), Blanks(38)},
        BankSelection({1, 3}),
        SwitchBankOpening(1),
        BankPaddle(1),
        {"      if (event_press(XB1_PR1)){  right_on = 1;" + run(2), Blanks(48)},
        BankPaddle(2),
        {Blanks(48)},
        BankPaddle(3),
        {Blanks(48)},
        BankPaddle(4),
        {W("     }//  end SWITCH 1  ----------------------------------------------------", 77),
         Rule('/', 82)},
        {Blanks(48)},
        SwitchBankOpening(3),
        BankPaddle(1),
        {Blanks(48)},
        BankPaddle(2),
        {"      if (event_press(XB1_PR2)){  right_on = 1; " + run(12), Blanks(48)},
        BankPaddle(3),
        {Blanks(48)},
        BankPaddle(4),
        {W("     }//  end SWITCH 3  ----------------------------------------------------", 77),
         Rule('/', 82)},
        {Blanks(48)},
        PaddleZeroing(),
        {Blanks(46), W("     }// ON / OFF mods", 48), Blanks(5) + "//" + Rule('-', 62), Blanks(69)},
        MainClosing(),
        {Blanks(64)},
        tail,
    });
    ExpectWholeScript(expected);
}

// The only-paddles script with the start-up choices and skills on paddles right 1 and left 2,
// given through the paddle combos as a user does.
TEST_F(EliteScripts, OnlyPaddlesScriptInItsOrder) {
    mode(kOnlyPaddles);
    for (auto [combo, skill] : {std::pair{"LMDSkills_1", 19}, std::pair{"LMDSkills_4", 33}}) {
        session.focus(model.at(combo));
        session.select(model.at(combo), skill);
    }
    ASSERT_EQ(19, model.tables().paddleSkills[0][1]);
    ASSERT_EQ(33, model.tables().paddleSkills[0][4]);
    const Lines tail = TailWith({19, 33});
    const Lines expected = Join({
        {"//" + Rule('-', 72)},
        NoticeAndBanner({71, 71}, {73, 73}),
        {"//" + Rule('=', 13) + "  XBOX ONE Elite Controller   " + Rule('=', 15) + R"(\\)",
         R"(//==\\//==\\//==        ONLY PADDLES      ==//==\\//==\\//==)", "//" + Rule('-', 71),
         Blanks(73)},
        {R"(///\ Paddle Right 1 : )" + name(19) + R"(//\)",
         R"(///\ Paddle Right 2 : )" + name(0) + R"(//\)",
         R"(///\ Paddle Left  1 : )" + name(0) + R"(//\)",
         R"(///\ Paddle Left  2 : )" + name(33) + R"(//\)"},
        Unmapping(),
        Declarations(true, model.text("LMDEdit28")),
        test::Emit([&](script::Writer& w) { blocks::EmitButtonLayoutAndSkillList(model, w); }),
        FixedVariables(),
        {Blanks(47), Blanks(47)},
        MainOpening(),
        {Blanks(48), Blanks(64), Blanks(61),
         W("      // ON / OFF All Skills   hold VIEW/SHARE and press A/CROSS", 92),
         W("      if(get_val(XB1_VIEW)){", 62),
         "         if(event_press(XB1_A))OnOffMods=!OnOffMods; ",
         W("         set_val(XB1_A,0);", 50), W("      }", 47), Blanks(48)},
        AllModsOpening(),
        {W(Blanks(8) + Rule('/', 61), 70), W("        //", 69),
         W("        if(abs(get_val(MOVE_X))> 60 || abs(get_val(MOVE_Y))> 60){", 68),
         W("\t            LX = get_val(MOVE_X);", 72), W("\t            LY = get_val(MOVE_Y);", 72),
         W("             calc_zone ();", 72), W("        }", 68),
         W(Blanks(8) + "//" + Rule('-', 59), 70), Blanks(38)},
        {Rule('/', 73), W("      // Paddle Right 1", 39), PaddleRule(),
         "      if (event_press(XB1_PR1)){  right_on = 1;" + run(19), Blanks(48),
         W("      // Paddle Right 2", 39), PaddleRule(), Blanks(48),
         W("      // Paddle Left 1", 38), PaddleRule(), Blanks(48), W("      // Paddle Left 2", 38),
         PaddleRule(), "      if (event_press(XB1_PL2)){  right_on = 0;" + run(33)},
        {Blanks(42), W(PaddleRule(), 71), Blanks(42)},
        {Blanks(48), Blanks(48), Blanks(48)},
        PaddleZeroing(),
        {Blanks(46), W("     }// ON / OFF mods", 48), Blanks(5) + "//" + Rule('-', 62), Blanks(69)},
        MainClosing(),
        {Blanks(64)},
        tail,
    });
    ExpectWholeScript(expected);
}

// --- the shared sections in each script's own form --------------------------------------------

struct SectionCase {
    std::string name;
    int mode;
    std::function<void(Model&)> choose;
    std::function<Lines(const Model&)> expected;  // consecutive lines of the script
};

constexpr std::string_view kDpadRelease =
    "set_val(13,0); set_val(14,0); set_val(15,0);set_val(16,0);";

Lines Bridge(std::string_view comment, std::size_t commentWidth, std::size_t blank,
             std::string runLine) {
    return {Blanks(6) + Rule('/', 57),
            W(comment, commentWidth),
            W("       if (event_press(SprintBtn) && !tap) {", 50),
            W("                   combo_run(ONE_TAP);", 56),
            W("       // Second tap", 56),
            W("       }else if (event_press(SprintBtn) && tap ){", 50),
            Blanks(blank),
            std::move(runLine),
            W("       }", 55),
            W(PaddleRule(), 71)};
}

Lines TimedFinesseDefault(std::string_view start, std::size_t width) {
    const std::string rule = W(Blanks(4) + "//" + Rule('=', 57), 64);
    return {Blanks(64),
            rule,
            W("    //  Timed Finesse Finish", 64),
            rule,
            W(start, width),
            W("\t      if(event_press(ShotBtn) ){", 34),
            W("\t\t        combo_run(Timed_Finesse_Finish );", 44),
            W("\t      }", 9),
            "         set_val(ShotBtn,0);",
            W("    }", 6)};
}

Lines FreeKick(Lines opening, std::string_view toggle, std::size_t width) {
    return Join(
        {std::move(opening),
         {W("        if(event_press(PS4_SHARE)){", 48), W("            onoff_FK = !onoff_FK;", 48),
          W("        }", 48), W("       set_val(PS4_SHARE,0);", 48), W("    }", 48),
          W(toggle, width), W(Blanks(4) + "//" + Rule('-', 41), 48)}});
}

// The low driven shot section, and the line after it (the next section is off).
Lines LowDriven(const Model& m, std::size_t pressTrailing, int blankLines) {
    const std::string& b = Button(m, "cb_ControllerInput12");
    Lines lines = {Blanks(4) + Rule('/', 69), W("    //   Low Driven Shot", 72),
                   "    if(event_press(" + b + ")) combo_run(DRIVEN_SHOT);" + Blanks(pressTrailing),
                   "    set_val(" + b + ",0);  "};
    for (int i = 0; i < blankLines; ++i) lines.push_back(Blanks(71));
    lines.push_back(Blanks(48));
    return lines;
}

Lines ShotPowerSwitch(const Model& m, std::string release, std::size_t sprintWidth) {
    Lines lines = {Blanks(90), Blanks(4) + Rule('/', 69), W("    //   Shot Power Switch", 86),
                   "    if ( get_val(" + Button(m, "Z17_CtrInput7") + ")) {" + Blanks(63)};
    const std::array<std::string, 4> prefixes = {
        "          if(event_press(XB1_UP))    {ShootPower = ",
        "          if(event_press(XB1_RIGHT)) {ShootPower = ",
        "          if(event_press(XB1_DOWN))  {ShootPower = ",
        "          if(event_press(XB1_LEFT))  {ShootPower = "};
    for (int n = 1; n <= 4; ++n) {
        const std::string colour = "ShotColor_" + std::to_string(n);
        lines.push_back(prefixes[static_cast<std::size_t>(n - 1)] +
                        m.text("ShotPower_" + std::to_string(n)) + ";  " +
                        ColourStatement(m, colour) + "}   //  " + ColourName(m, colour));
    }
    return Join(
        {lines,
         {std::move(release), W("      }", 89), Blanks(89), W(Blanks(4) + Rule('/', 48), 86),
          W("    //", 85),
          W("    if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) {  // Shot Power",
            109),
          W("              set_val(ShotBtn,  0);", 82), W("      }", 80),
          W("    if(get_val(ShotBtn)) set_val(SprintBtn,0);", sprintWidth)}});
}

std::function<void(Model&)> Leds(std::initializer_list<std::string_view> leds) {
    std::vector<std::string_view> all(leds);
    return [all](Model& m) {
        for (std::string_view led : all) m.setLedValue(led, true);
    };
}

std::vector<SectionCase> SectionCases() {
    const auto bridge = Leds({"ledBridge", "ledBridgeSkillSprintBtn"});
    const auto finesse = Leds({"led_TimedFinesse", "led_UseDefault"});
    const auto freeKick = Leds({"led_AddFK"});
    const auto driven = Leds({"led_DrivenShot"});
    const auto shotPower = [](Model& m) { m.at("ChBox_AddPowerShot").checked = true; };
    const Lines commonFreeKickOpening = {
        W("\t//" + Rule('-', 41), 46), W("\t// ON / OFF FREE KICK MODE", 46),
        W("\t// hold L1/LB and press SHARE/VIEW", 46), W("\tif(get_val(PS4_L1)){", 47)};
    return {
        {"BridgeModifiers", kModifiers, bridge,
         [](const Model&) {
             return Bridge("      //   double click : Sprint Button );", 47, 43,
                           "                  right_on = 0; combo_run(BRIDGE_DRIBBLE);");
         }},
        {"BridgeSwitch", kSwitch, bridge,
         [](const Model&) {
             return Bridge("      //   double click : Sprint Button", 40, 41,
                           "                  right_on = 0; combo_run(BRIDGE_DRIBBLE);");
         }},
        {"BridgeOnlyPaddles", kOnlyPaddles, bridge,
         [](const Model&) {
             return Bridge("      //   double click : Sprint Button", 40, 39,
                           "                  right_on = 0;combo_run(BRIDGE_DRIBBLE);");
         }},
        {"TimedFinesseModifiers", kModifiers, finesse,
         [](const Model&) {
             return TimedFinesseDefault("    if(get_val(FinesseShot) && !get_val(PaceCtrol) ){",
                                        54);
         }},
        {"TimedFinesseSwitch", kSwitch, finesse,
         [](const Model&) { return TimedFinesseDefault("    if(get_val(FinesseShot)){", 30); }},
        {"TimedFinesseOnlyPaddles", kOnlyPaddles, finesse,
         [](const Model&) { return TimedFinesseDefault("    if(get_val(FinesseShot)){", 30); }},
        {"FreeKickModifiers", kModifiers, freeKick,
         [=](const Model&) {
             return FreeKick(commonFreeKickOpening, "    if(onoff_FK) { f_FREE_KICK (); }", 51);
         }},
        {"FreeKickSwitch", kSwitch, freeKick,
         [](const Model&) {
             return FreeKick({W("\t   //" + Rule('-', 41), 49),
                              W("\t   // hold L1/LB and press SHARE/VIEW", 49),
                              W("\t   if(get_val(PS4_L1)){", 50)},
                             "    if(onoff_FK) { f_FREE_KICK (); }", 51);
         }},
        {"FreeKickOnlyPaddles", kOnlyPaddles, freeKick,
         [](const Model&) {
             return FreeKick({W("\t    //" + Rule('-', 41), 50),
                              W(" \t  // hold L1/LB and press SHARE/VIEW", 49),
                              W("\t    if(get_val(PS4_L1)){", 51)},
                             "    if(onoff_FK) { f_FREE_KICK ();  }", 50);
         }},
        {"LowDrivenShotModifiers", kModifiers, driven,
         [](const Model& m) { return LowDriven(m, 1, 1); }},
        {"LowDrivenShotSwitch", kSwitch, driven,
         [](const Model& m) { return LowDriven(m, 21, 1); }},
        {"LowDrivenShotOnlyPaddles", kOnlyPaddles, driven,
         [](const Model& m) { return LowDriven(m, 1, 2); }},
        {"ShotPowerSwitchModifiers", kModifiers, shotPower,
         [](const Model& m) {
             return ShotPowerSwitch(m, Blanks(20) + std::string(kDpadRelease), 50);
         }},
        {"ShotPowerSwitchSwitch", kSwitch, shotPower,
         [](const Model& m) {
             return ShotPowerSwitch(m, Blanks(10) + std::string(kDpadRelease) + Blanks(4), 48);
         }},
        {"ShotPowerSwitchOnlyPaddles", kOnlyPaddles, shotPower,
         [](const Model& m) {
             return ShotPowerSwitch(m, Blanks(10) + std::string(kDpadRelease), 55);
         }},
    };
}

class EliteSectionForms : public EliteScripts, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(EliteSectionForms, WrittenInTheScriptsOwnForm) {
    const SectionCase& row = GetParam();
    mode(row.mode);
    row.choose(model);
    EXPECT_TRUE(HasBlock(generate(), row.expected(model)));
}

INSTANTIATE_TEST_SUITE_P(Sections, EliteSectionForms, ::testing::ValuesIn(SectionCases()),
                         [](const ::testing::TestParamInfo<SectionCase>& info) {
                             return info.param.name;
                         });

// Every Elite script takes a direction's celebration steps from CelebrationPicks (the number of
// the chosen celebration), while the declarations define the number of the combo's own
// selection.
TEST_F(EliteScripts, CelebrationRowsComeFromThePicks) {
    on("led_AddCelebrations");
    on("led_AddCel1");
    model.at("LMDCelebration1").itemIndex = 4;  // set by code: the picks keep their entry
    model.tables().celebrationPicks[1] = 0;     // the first celebration of the list
    const auto& row1 = model.tables().celebrationSteps[1];
    const Lines up = {W("         if(get_val(13))  {", 30),
                      "\t            sub_cmd =   " + std::to_string(row1[0]) + ";" + Blanks(15),
                      "\t            Btn_ID  =   " + std::to_string(row1[1]) + ";" + Blanks(14),
                      "\t            btn_val =   " + std::to_string(row1[2]) + ";" + Blanks(14),
                      "\t            Hold_Btn=   " + std::to_string(row1[3]) + ";" + Blanks(13),
                      W("             btn_press = TRUE;", 68),
                      W("         }", 67)};
    for (int m : {kModifiers, kSwitch, kOnlyPaddles}) {
        SCOPED_TRACE(m);
        mode(m);
        const Lines script = generate();
        EXPECT_TRUE(HasBlock(script, up));
        EXPECT_TRUE(std::any_of(script.begin(), script.end(), [](const std::string& l) {
            return l.rfind("define D_UP      = 5;", 0) == 0;
        }));
    }
}

// --- banks ---------------------------------------------------------------------------------------

// A modifier bank in the double-tap form; the banks that are off have no section, yet their
// comments name their off entry.
TEST_F(EliteScripts, ModifierBankInTheDoubleTapForm) {
    mode(kModifiers);
    off("led_TapBtn");
    banks(5, 0, 0);
    paddles(1, {3, 0, 0, 26});
    const Lines bank = Join({
        {Rule('/', 83), W("      //  Modifier 1 -----------------------------", 51),
         "     if(get_val(" + button("XBOXElite_1") + ")) { "},
        BankColour(1),
        BankPaddle(1),
        {"     if (event_press(XB1_PR1) && !tap) {      ",
         W("                  combo_run(ONE_TAP);", 54), W("     // Second tap", 54),
         "     }else if (event_press(XB1_PR1) && tap ){  right_on = 1;  " + run(3), Blanks(42),
         Blanks(52), Blanks(48)},
        BankPaddle(2),
        {Blanks(48)},
        BankPaddle(3),
        {Blanks(48)},
        BankPaddle(4),
        {"     if (event_press(XB1_PL2) && !tap) {      ",
         W("                  combo_run(ONE_TAP);", 54), W("     // Second tap", 54),
         "     }else if (event_press(XB1_PL2) && tap ){ right_on = 0;  " + run(26), Blanks(42),
         Blanks(52)},
        {W("     }//  end Modifier 1  ----------------------------------------------------", 79),
         Rule('/', 82)},
    });
    const Lines script = generate();
    EXPECT_TRUE(HasBlock(script, bank));
    EXPECT_EQ(1, Count(script, Rule('/', 83)));
    EXPECT_TRUE(Has(script, "// Modifier  2  : " + button("XBOXElite_2")));
    EXPECT_TRUE(Has(script, "// Modifier  3  : " + button("XBOXElite_3")));
}

// The one-tap trigger lines of every paddle of the three banks: which of them carry a trailing
// blank differs between the banks and between the two scripts.
TEST_F(EliteScripts, OneTapPiecesOfTheBanks) {
    banks(4, 5, 6);
    paddles(1, {1, 2, 4, 8});
    paddles(2, {9, 10, 11, 12});
    paddles(3, {13, 14, 15, 17});
    auto triggers = [](const Lines& script) {
        Lines found;
        for (const std::string& l : script)
            if (l.rfind("      if (event_press(XB1_P", 0) == 0) found.push_back(l);
        return found;
    };
    auto bank = [&](std::array<int, 4> ids, std::array<int, 4> trailing) {
        const std::array<std::string, 4> pieces = {
            "      if (event_press(XB1_PR1)){  right_on = 1;",
            "      if (event_press(XB1_PR2)){  right_on = 1;",
            "      if (event_press(XB1_PL1)){  right_on = 0;",
            "      if (event_press(XB1_PL2)){  right_on = 0;"};
        Lines lines;
        for (std::size_t i = 0; i < 4; ++i)
            lines.push_back(pieces[i] + Blanks(static_cast<std::size_t>(trailing[i])) +
                            run(ids[i]));
        return lines;
    };
    mode(kModifiers);
    EXPECT_TRUE(
        SameLines(Join({bank({1, 2, 4, 8}, {0, 1, 1, 0}), bank({9, 10, 11, 12}, {0, 0, 0, 0}),
                        bank({13, 14, 15, 17}, {0, 0, 0, 0})}),
                  triggers(generate())));
    mode(kSwitch);
    EXPECT_TRUE(
        SameLines(Join({bank({1, 2, 4, 8}, {0, 0, 0, 0}), bank({9, 10, 11, 12}, {0, 0, 0, 0}),
                        bank({13, 14, 15, 17}, {0, 1, 0, 0})}),
                  triggers(generate())));
}

// Switch banks in the double-tap form: bank 1's right paddle 1 opens with its own comment, every
// paddle but left 2 ends with a rule, and each bank ends with one more rule.
TEST_F(EliteScripts, SwitchBanksInTheDoubleTapForm) {
    mode(kSwitch);
    off("led_TapBtn");
    banks(4, 5, 0);
    paddles(1, {5, 0, 0, 7});
    paddles(2, {0, 9, 0, 0});
    auto doubleTap = [&](std::string_view paddle, int side, int id) {
        return Lines{"       if (event_press(" + std::string(paddle) + ") && !tap) {      ",
                     W("                   combo_run(ONE_TAP);", 56), W("       // Second tap", 56),
                     "       }else if (event_press(" + std::string(paddle) +
                         ") && tap ){right_on = " + std::to_string(side) + ";" + run(id),
                     Blanks(42)};
    };
    const Lines banks = Join({
        BankSelection({1, 2}),
        SwitchBankOpening(1),
        BankPaddle(1),
        {Blanks(6) + Rule('/', 57), W("      //   double click XB1_PR1", 32)},
        doubleTap("XB1_PR1", 1, 5),
        {W(PaddleRule(), 71), Blanks(48)},
        BankPaddle(2),
        {Blanks(48)},
        BankPaddle(3),
        {Blanks(48)},
        BankPaddle(4),
        doubleTap("XB1_PL2", 0, 7),
        {W(PaddleRule(), 71),
         W("     }//  end SWITCH 1  ----------------------------------------------------", 77),
         Rule('/', 82)},
        SwitchBankOpening(2),
        BankPaddle(1),
        {Blanks(48)},
        BankPaddle(2),
        doubleTap("XB1_PR2", 1, 9),
        {W(PaddleRule(), 71), Blanks(48)},
        BankPaddle(3),
        {Blanks(48)},
        BankPaddle(4),
        {W(PaddleRule(), 71),
         W("     }//  end SWITCH 2  ----------------------------------------------------", 77),
         Rule('/', 82)},
    });
    EXPECT_TRUE(HasBlock(generate(), banks));
}

// With no bank in use the bank selection holds only its first and last line and no bank section
// is written; with only bank 2 in use the selection and the sections hold bank 2 alone, and the
// bank buttons at their off entry stand in no line.
TEST_F(EliteScripts, BankSelectionHoldsTheBanksInUse) {
    mode(kSwitch);
    banks(0, 0, 0);
    const std::string select = "      if ( get_val(" + button("XBOXElite_4") + ")) {";
    Lines script = generate();
    EXPECT_TRUE(HasBlock(script, {select, W("      }", 47), Blanks(48), Blanks(48)}));
    EXPECT_FALSE(Has(script, Rule('/', 83)));
    EXPECT_TRUE(HasBlock(script, Unmapping()));
    EXPECT_TRUE(HasBlock(script, PaddleZeroing()));

    pick("XBOXElite_2", 3);
    const std::string& b2 = button("XBOXElite_2");
    script = generate();
    EXPECT_TRUE(HasBlock(
        script,
        {select, "          if(event_press(" + b2 + ")) switch_skills = 2; ",
         "          set_val(" + b2 + ",  0) ; ", W("      }", 47), Blanks(48), Rule('/', 83),
         W("    if( switch_skills == 2 ) {  //  SWITCH 2 -----------------------------", 75)}));
    EXPECT_EQ(1, Count(script, Rule('/', 83)));
    EXPECT_TRUE(Has(script, W("int switch_skills = 1;", 61)));
    for (std::string_view off : {"XBOXElite_1", "XBOXElite_3"})
        EXPECT_FALSE(Has(script, "          set_val(" + button(off) + ",  0) ; "));
}

// "int Repeat;" stands between hold_btn and switch_skills exactly while skill 2, 3 or 26 is
// used, on a paddle or as an additional skill.
TEST_F(EliteScripts, RepeatWhileItsSkillsAreUsed) {
    struct Case {
        int paddleSkill;
        int additional;  // AditionalSkillLeft, counted while led_AditionalBtns is on
        bool additionalOn;
        bool repeat;
    };
    mode(kSwitch);
    for (const Case& c :
         {Case{2, 0, false, true}, Case{3, 0, false, true}, Case{26, 0, false, true},
          Case{1, 3, true, true}, Case{1, 3, false, false}, Case{1, 0, false, false}}) {
        SCOPED_TRACE(c.paddleSkill * 100 + c.additional);
        paddles(2, {0, 0, c.paddleSkill, 0});
        pick("AditionalSkillLeft", c.additional);
        model.at("led_AditionalBtns").ledValue = c.additionalOn;
        Lines expected = {"int hold_btn = 200;", W("int switch_skills = 1;", 61)};
        if (c.repeat) expected.insert(expected.begin() + 1, W("int Repeat;", 50));
        EXPECT_TRUE(HasBlock(generate(), expected));
    }
}

// --- additional buttons, paddles of the only-paddles script ------------------------------------

// The additional double-tap buttons: each button's lines only when its skill is above 0, the
// closing blank lines always; with the switch off no lines, no marks, but the comments name both.
TEST_F(EliteScripts, AdditionalButtons) {
    struct Case {
        int left, right;
    };
    mode(kModifiers);
    on("led_AditionalBtns");
    const std::string& left = button("XBOXElite_5");
    const std::string& right = button("XBOXElite_6");
    for (const Case& c : {Case{7, 5}, Case{0, 5}, Case{7, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.left * 100 + c.right);
        pick("AditionalSkillLeft", c.left);
        pick("AditionalSkillRight", c.right);
        Lines expected = AllModsOpening();
        if (c.left > 0)
            expected =
                Join({expected,
                      {W("    // ADITIONAL SKILL", 30),
                       "     if (event_press(" + left + ") && !tap) {      ",
                       W("                  combo_run(ONE_TAP);", 54), W("     // Second tap", 54),
                       "     }else if (event_press(" + left + ") && tap ){ right_on = 0;  " +
                           run(c.left),
                       Blanks(42)}});
        if (c.right > 0)
            expected =
                Join({expected,
                      {Blanks(52), "     if (event_press(" + right + ") && !tap) {      ",
                       W("                  combo_run(ONE_TAP);", 54), W("     // Second tap", 54),
                       "     }else if (event_press(" + right + ") && tap ){  right_on = 1;  " +
                           run(c.right),
                       Blanks(42), Blanks(30), Blanks(30)}});
        expected = Join({expected, {Blanks(31), Blanks(48), Blanks(66)}});
        EXPECT_TRUE(HasBlock(generate(), expected));
    }

    pick("AditionalSkillLeft", 4);    // RAINBOW
    pick("AditionalSkillRight", 12);  // ELASTICO
    const Lines withButtons = generate();
    EXPECT_TRUE(HasCombo(withButtons, "RAINBOW"));
    EXPECT_TRUE(HasCombo(withButtons, "ELASTICO"));
    off("led_AditionalBtns");
    const Lines without = generate();
    EXPECT_TRUE(HasBlock(without, Join({AllModsOpening(), {Blanks(66)}})));
    EXPECT_TRUE(Has(without, R"(///\ )" + button("AditionalSkillLeft")));
    EXPECT_TRUE(Has(without, R"(///\ )" + button("AditionalSkillRight")));
    EXPECT_FALSE(HasCombo(without, "RAINBOW"));
    EXPECT_FALSE(HasCombo(without, "ELASTICO"));

    // The only-paddles script writes the same lines after its zone section.
    on("led_AditionalBtns");
    mode(kOnlyPaddles);
    EXPECT_TRUE(HasBlock(generate(), {Blanks(38), W("    // ADITIONAL SKILL", 30)}));
}

// The program opens on the Elite tab in the only-paddles mode: a console pick leaves the paddle
// boxes showing that mode's skills, and the generate command writes them with no error box.
TEST_F(EliteScripts, OnlyPaddlesRightAfterAConsolePick) {
    ASSERT_EQ(model.at("LMDImg_Modifiers").listIndex, kOnlyPaddles);
    session.focus(model.at("LMDSkills_2"));
    pick("LMDSkills_2", 9);
    for (const char* console : {"LMDImg_XB1", "LMDImg_PS4", "LMDImg_XB360"}) {
        SCOPED_TRACE(console);
        session.click(model.at(console));
        transcript();
        const Lines script = generate();
        EXPECT_EQ(std::string::npos, transcript().find("@@ message error"));
        EXPECT_TRUE(Has(script, R"(///\ Paddle Right 1 : )" + name(0) + R"(//\)"));
        EXPECT_TRUE(Has(script, R"(///\ Paddle Right 2 : )" + name(9) + R"(//\)"));
    }
}

// The only-paddles paddles: one press with the paddles' own pieces, or the double tap with a
// blank line of 43 (42 for left 2), one more for right 1 and a closing rule; a paddle without a
// skill keeps its heading and rule.
TEST_F(EliteScripts, OnlyPaddlesTriggers) {
    mode(kOnlyPaddles);
    auto row0 = [&](std::array<int, 4> ids) {
        paddles(0, ids);
        for (int c = 1; c <= 4; ++c)
            pick("LMDSkills_" + std::to_string(c), ids[static_cast<std::size_t>(c - 1)]);
    };
    row0({0, 8, 9, 0});
    const std::string rule70 = PaddleRule();
    const std::string rule71 = W(PaddleRule(), 71);
    EXPECT_TRUE(HasBlock(
        generate(), {Rule('/', 73), W("      // Paddle Right 1", 39), rule70, Blanks(48),
                     W("      // Paddle Right 2", 39), rule70,
                     "      if (event_press(XB1_PR2)){ right_on = 1;" + run(8), Blanks(48),
                     W("      // Paddle Left 1", 38), rule70,
                     "      if (event_press(XB1_PL1)){ right_on = 0;" + run(9), Blanks(48),
                     W("      // Paddle Left 2", 38), rule70, Blanks(42), rule71, Blanks(42)}));

    off("led_TapBtn");
    row0({1, 2, 0, 4});
    auto doubleTap = [&](std::string_view paddle, int side, int id) {
        return Lines{"       if (event_press(" + std::string(paddle) + ") && !tap) {      ",
                     W("                   combo_run(ONE_TAP);", 56), W("       // Second tap", 56),
                     "       }else if (event_press(" + std::string(paddle) +
                         ") && tap ){right_on = " + std::to_string(side) + ";" + run(id)};
    };
    EXPECT_TRUE(
        HasBlock(generate(), Join({{Rule('/', 73), W("      // Paddle Right 1", 39), rule70},
                                   doubleTap("XB1_PR1", 1, 1),
                                   {Blanks(43), Blanks(54), rule71, Blanks(48),
                                    W("      // Paddle Right 2", 39), rule70},
                                   doubleTap("XB1_PR2", 1, 2),
                                   {Blanks(43), rule71, Blanks(48), W("      // Paddle Left 1", 38),
                                    rule70, Blanks(48), W("      // Paddle Left 2", 38), rule70},
                                   doubleTap("XB1_PL2", 0, 4),
                                   {Blanks(42), rule71, Blanks(42), rule71, Blanks(42)}})));
}

// --- the right-stick skills of the only-paddles script -------------------------------------------

// The right-stick block and its skills join the script only while ChkBoxCombine is visible and
// ticked: the flick variables, the block with its closing comment, and the marks of RS_Skill1 to
// RS_Skill6.
TEST_F(EliteScripts, RightStickSkillsOnlyWithTheCombineBox) {
    mode(kOnlyPaddles);
    pick("RS_Skill1", 4);   // RAINBOW
    pick("RS_Skill5", 17);  // ROULETTE
    const std::string end = W("     //--- END OF RIGHT STICK SKILLS", 40);
    const Lines flickVariables = {"int dTemp, dStart, dMid, dEnd;",
                                  W("int flick_up;", 14),
                                  W("int flick_d;", 14),
                                  W("int flick_l;", 14),
                                  W("int flick_r;", 13),
                                  Blanks(47)};
    Lines script = generate();
    EXPECT_FALSE(Has(script, W("int flick_up;", 14)));
    EXPECT_FALSE(Has(script, end));
    EXPECT_FALSE(HasCombo(script, "RAINBOW"));
    EXPECT_FALSE(HasCombo(script, "ROULETTE"));

    check("ChkBoxCombine");
    script = generate();
    EXPECT_TRUE(HasBlock(script, flickVariables));
    EXPECT_TRUE(Has(script, end));
    EXPECT_TRUE(HasCombo(script, "RAINBOW"));
    EXPECT_TRUE(HasCombo(script, "ROULETTE"));

    model.at("ChkBoxCombine").visible = false;
    script = generate();
    EXPECT_FALSE(Has(script, end));
    EXPECT_FALSE(HasCombo(script, "RAINBOW"));
}

// With none of the three mode switches on only the extra buttons and the closing comment are
// written; the first extra button's double tap takes the second button's form.
TEST_F(EliteScripts, RightStickCopyWithoutAMode) {
    mode(kOnlyPaddles);
    check("ChkBoxCombine");
    for (std::string_view led : {"ledModifier", "ledOnOff", "ledAlwaysON"}) off(led);
    pick("RS_Skill1", 4);  // no mode: no flick
    pick("RS_Skill5", 17);
    pick("RS_Skill6", 12);
    on("led_DoubleTapRS");
    on("ledOneTapLS");
    on("ledDisableSkillBtn");
    const std::string& first = button("Z17_CtrInput24");
    const std::string& second = button("Z17_CtrInput36");
    EXPECT_TRUE(HasBlock(
        generate(),
        {Blanks(42), W(PaddleRule(), 71), Blanks(42),
         "    if(event_press(" + first + ") && !tap){  ", W("        combo_run(ONE_TAP);", 41),
         W("\t", 21), "    }else if( event_press(" + first + ") &&  tap){ ", W("    \t", 38),
         "        right_on = TRUE;" + stick(17), W("    }", 32),
         "      if(event_press(" + second + ")){    ", W("\t      \t\tright_on = TRUE;", 31),
         "\t      \t\t" + stick(12), W("      }", 28), "      set_val(" + second + ",0); ",
         W("     //--- END OF RIGHT STICK SKILLS", 40)}));
}

// The four flicks in this script's own text, in the modifier mode and in the other two modes; the
// always-on mode closes like the others.
TEST_F(EliteScripts, RightStickCopyFlicksInEachMode) {
    mode(kOnlyPaddles);
    check("ChkBoxCombine");
    pick("RS_Skill1", 1);  // up
    pick("RS_Skill2", 2);  // right
    pick("RS_Skill3", 4);  // down
    pick("RS_Skill4", 8);  // left
    auto flicks = [&](bool modifier) {
        return Lines{
            W("\t      //  Right Stick -->  UP", 56),
            W("\t      if( get_val(PS4_RY) < -70  && !flick_up ) {", 53),
            W("\t      \t\t flick_up = TRUE;", 52),
            W("            right_on = FALSE;", modifier ? 38 : 39),
            (modifier ? "\t      \t   " : "\t      \t ") + stick(1),
            W("\t      }", 54),
            W("\t      //  Right Stick -->  DOWN", 63),
            W("\t      if( get_val(PS4_RY) >  70  && !flick_d ) {", 54),
            W("\t      \t\tflick_d = TRUE;", 52),
            W("\t      \t\tright_on = TRUE;", modifier ? 31 : 39),
            "\t      \t " + stick(4),
            W("\t      }", 55),
            Blanks(56),
            W("\t      //  Right Stick --> LEFT", 63),
            W("\t      if( get_val(PS4_RX) < -70  && !flick_l ) {", 54),
            modifier ? W("           flick_l = TRUE;", 55) : W("\t      \t\tflick_l = TRUE;", 53),
            modifier ? W("           right_on = FALSE;", 40)
                     : W("\t      \t\tright_on = FALSE;", 41),
            "\t      \t\t" + stick(8),
            W("\t      }", 55),
            Blanks(56),
            W("\t      // Right Stick --> RIGHT", 66),
            W("\t      if( get_val(PS4_RX) >  70  && !flick_r ) {", 55),
            modifier ? W("           flick_r = TRUE;", 55) : W("\t      \t\tflick_r = TRUE;", 53),
            modifier ? W("           right_on = TRUE;", 39) : W("\t      \t\tright_on = TRUE;", 37),
            "\t      \t\t" + stick(2),
            W("\t      }", 56),
            Blanks(57),
        };
    };
    const std::string closing = W("    }// end of modifier button", 32);
    const std::string end = W("     //--- END OF RIGHT STICK SKILLS", 40);

    on("ledModifier");
    on("ledDisableModifier");
    const std::string& modifier = button("Z17_CtrInput31");
    EXPECT_TRUE(HasBlock(
        generate(),
        Join({{"   if(get_val(" + modifier + ")) { // all Skills mode" + Blanks(16), Blanks(53)},
              flicks(true),
              test::FlickClearing(),
              {Blanks(27), "        set_val(" + modifier + ",0);" + Blanks(19), closing, end}})));

    // The on/off mode's double tap stands before the switch of all skills, outside the all-mods
    // block that it switches off, so that it switches the skills back on too.
    on("ledOnOff");
    const std::string& toggle = button("Z17_CtrInput25");
    const Lines script = generate();
    EXPECT_TRUE(HasBlock(
        script,
        {"      if(event_press(" + toggle + ") && !tap){" + Blanks(3),
         W("\t          combo_run(ONE_TAP);", 62), W("\t", 46),
         "      }else if( event_press(" + toggle + ") && tap){" + Blanks(16),
         W(" \t        OnOffMods = !OnOffMods;", 34), W("      }", 62), Blanks(48), Blanks(64),
         Blanks(61), W("      // ON / OFF All Skills   hold VIEW/SHARE and press A/CROSS", 92)}));
    EXPECT_EQ(1, Count(script, W(" \t        OnOffMods = !OnOffMods;", 34)));
    EXPECT_TRUE(HasBlock(
        script,
        Join(
            {{W("   if(OnOffMods && !get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)){ // all Skills mode",
                119)},
             flicks(false),
             test::FlickClearing(),
             {closing, end}})));

    on("ledAlwaysON");
    on("ledDisableRStick");
    EXPECT_TRUE(HasBlock(
        generate(),
        Join(
            {{"   if( !get_val(" + button("Z17_CtrInput30") +
                  ")&& !get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)) { // all Skills mode ",
              Blanks(53)},
             flicks(false),
             test::FlickClearing(),
             {closing, end}})));
}

// --- the end of the all-mods block ---------------------------------------------------------------

// With the switchable shot power the restriction stands twice (in the shot power switch and at the
// end of the all-mods block) and no bank or default colour is written; with the long-shot power
// alone it stands once.
TEST_F(EliteScripts, SecondShotPowerRestriction) {
    const Lines second = {
        W("      if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) {  // Shot Power",
          106),
        W("              set_val(ShotBtn,  0);", 39), W("      }", 13),
        "      if(get_val(ShotBtn)) set_val(SprintBtn,0);", Blanks(69)};
    auto restrictions = [](const Lines& script) {
        return std::count_if(script.begin(), script.end(), [](const std::string& l) {
            return l.find("get_ptime(ShotBtn)>= ShootPower) {") != std::string::npos;
        });
    };
    for (int m : {kModifiers, kSwitch, kOnlyPaddles}) {
        SCOPED_TRACE(m);
        mode(m);
        model.at("ChBox_AddPowerShot").checked = true;
        model.at("LMDLongShotPower").checked = false;
        Lines script = generate();
        EXPECT_TRUE(HasBlock(script, second));
        EXPECT_EQ(2, restrictions(script));
        EXPECT_FALSE(std::any_of(script.begin(), script.end(), [](const std::string& l) {
            return l.rfind("           colorled(", 0) == 0;
        }));

        model.at("ChBox_AddPowerShot").checked = false;
        model.at("LMDLongShotPower").checked = true;
        script = generate();
        EXPECT_TRUE(HasBlock(script, second));
        EXPECT_EQ(1, restrictions(script));
    }
}

// The buttons that the controller maps onto the paddles are zeroed while their paddle is held.
TEST_F(EliteScripts, MappedButtonBlock) {
    on("led_BlockMapedBtns");
    auto mapped = [&](std::string_view paddle, std::string_view combo) {
        return "       if(get_val(" + std::string(paddle) + ")) set_val(" + button(combo) +
               ", 0);  ";
    };
    const Lines block =
        Join({{W(Blanks(7) + Rule('/', 47), 106), W("       // Block paddles maped buttons", 106),
               mapped("XB1_PR1", "cb_ControllerInput13"), Blanks(106),
               mapped("XB1_PR2", "cb_ControllerInput14"), Blanks(106),
               mapped("XB1_PL1", "cb_ControllerInput15"), Blanks(106),
               mapped("XB1_PL2", "cb_ControllerInput16"), Blanks(106), Blanks(105)},
              PaddleZeroing()});
    for (int m : {kModifiers, kSwitch, kOnlyPaddles}) {
        SCOPED_TRACE(m);
        mode(m);
        EXPECT_TRUE(HasBlock(generate(), block));
    }
}

// Skill 46 on a paddle writes the start sensitivity in the only-paddles script alone.
TEST_F(EliteScripts, StartSensitivityOnlyInTheOnlyPaddlesScript) {
    paddles(0, {46, 0, 0, 0});
    paddles(1, {46, 0, 0, 0});
    const std::string start = W("      if(start){", 41);
    mode(kModifiers);
    EXPECT_FALSE(Has(generate(), start));
    mode(kSwitch);
    EXPECT_FALSE(Has(generate(), start));
    mode(kOnlyPaddles);
    pick("LMDSkills_1", 46);
    EXPECT_TRUE(HasBlock(generate(), {start, W("      \t\tsensitivity(PS4_LX,NOT_USE,90);", 40),
                                      W("      \t\tsensitivity(PS4_LY,NOT_USE,90);", 40),
                                      W("      }", 41), Blanks(48), Blanks(48), Blanks(48)}));
}

// The switch-buttons script writes the open-up section before the celebrations, outside the
// all-mods block, and leaves OPEN_UP_cmb and the celebration template to the combo tail: each
// stands exactly once.
TEST_F(EliteScripts, SwitchScriptOpenUpAndCelebrationsOnce) {
    mode(kSwitch);
    on("ledOpenUpMOD");
    on("led_AddCelebrations");
    const Lines script = generate();
    const auto openUp = std::find(script.begin(), script.end(), W("    //--- Use Open Up MOD", 82));
    const auto celebrations =
        std::find(script.begin(), script.end(), W("    if(get_val(CelebrBTN))", 61));
    const auto allMods = std::find(script.begin(), script.end(), AllModsOpening()[0]);
    ASSERT_NE(script.end(), openUp);
    EXPECT_LT(openUp, celebrations);
    EXPECT_LT(celebrations, allMods);
    EXPECT_EQ(1, Count(script, W("combo OPEN_UP_cmb {", 25)));
    EXPECT_EQ(1, Count(script, "int sub_cmd;"));
}

// The two-scripts section shows its label in the modifier and only-paddles scripts, not in the
// switch-buttons script.
TEST_F(EliteScripts, TwoScriptsLabels) {
    on("led_TwoScripts");
    on("led_FirstScript");
    mode(kSwitch);
    generate();
    EXPECT_FALSE(model.visible("lblFirstScript"));
    EXPECT_FALSE(model.visible("lblSecondScript"));
    mode(kModifiers);
    generate();
    EXPECT_TRUE(model.visible("lblFirstScript"));
}

// --- marking -------------------------------------------------------------------------------------

// The bank scripts mark rows 1 to 3 whether or not a bank is in use, each skill once; row 0 is
// not theirs. The only-paddles script marks row 0 alone.
TEST_F(EliteScripts, MarkingOfThePaddleTable) {
    pick("XBOXElite_1", 0);
    paddles(0, {4, 0, 0, 0});   // RAINBOW
    paddles(1, {17, 1, 0, 0});  // ROULETTE on a bank that is off, FAKE_SHOT
    paddles(2, {1, 16, 0, 1});  // FAKE_SHOT again through ids 1 and 16
    for (int m : {kModifiers, kSwitch}) {
        SCOPED_TRACE(m);
        mode(m);
        const Lines script = generate();
        EXPECT_TRUE(HasCombo(script, "ROULETTE"));
        EXPECT_EQ(1, std::count_if(script.begin(), script.end(), [](const std::string& l) {
                      return l.rfind("combo FAKE_SHOT ", 0) == 0;
                  }));
        EXPECT_FALSE(HasCombo(script, "RAINBOW"));
    }
    // Back to the only-paddles mode the way a user goes: the paddle combos show row 0 again.
    session.click(model.at("LMD_OnlyPaddles"));
    const Lines script = generate();
    EXPECT_TRUE(HasCombo(script, "RAINBOW"));
    EXPECT_FALSE(HasCombo(script, "ROULETTE"));
    EXPECT_FALSE(HasCombo(script, "FAKE_SHOT"));
}

// --- the generate command ------------------------------------------------------------------------

// A mode picture other than 27, 28 or 29: nothing at all happens.
TEST_F(EliteScripts, OtherModePictureDoesNothing) {
    model.at("SyntaxMemo1").items = {"an earlier script"};
    model.tables().markUsed(7);
    const auto marks = model.tables().usedSkills;
    for (int picture : {-1, 0, 26, 30, 35}) {
        SCOPED_TRACE(picture);
        mode(picture);
        transcript();
        session.click(model.at("cyAdvSpeedButton1"));
        EXPECT_EQ("", transcript());
        EXPECT_EQ("", platform.clipboard());
        EXPECT_EQ(0, platform.minimiseCount());
        EXPECT_EQ(Lines{"an earlier script"}, model.at("SyntaxMemo1").items);
        EXPECT_EQ(marks, model.tables().usedSkills);
    }
}

// In every mode: the script goes to the clipboard and stays in the buffer, the box has the short
// second line, UsedSkills is empty afterwards and the window is minimised, in that order.
TEST_F(EliteScripts, CopyKeepsTheBufferAndEmptiesUsedSkills) {
    paddles(0, {5, 0, 0, 0});
    paddles(1, {5, 0, 0, 0});
    for (int m : {kModifiers, kSwitch, kOnlyPaddles}) {
        SCOPED_TRACE(m);
        mode(m);
        transcript();
        const Lines script = generate();
        ASSERT_GT(script.size(), 300u);
        EXPECT_EQ(model.at("SyntaxMemo1").items, script);
        EXPECT_EQ(Tables{}.usedSkills, model.tables().usedSkills);
        EXPECT_TRUE(test::CopySequenceInOrder(
            transcript(), "Open Tellario and press Ctr+N, then Ctr+V to Paste Script."));
    }
}

// Two clicks in a row with the same choices copy the same script but for the header's date and
// time: the buffer is cleared first and the table was emptied after the first copy.
TEST_F(EliteScripts, TwoClicksInARow) {
    paddles(0, {3, 0, 26, 0});
    paddles(1, {3, 0, 26, 0});
    on("led_AditionalBtns");
    for (int m : {kModifiers, kSwitch, kOnlyPaddles}) {
        SCOPED_TRACE(m);
        mode(m);
        platform.setClock(MakeClock(2026, 1, 2, 3, 4, 5));
        const Lines first = generate();
        platform.setClock(MakeClock(2027, 11, 12, 13, 14, 15));
        const Lines second = generate();
        ASSERT_EQ(first.size(), second.size());
        EXPECT_NE(first.front(), second.front());
        EXPECT_TRUE(SameLines(Lines(first.begin() + 1, first.end()),
                              Lines(second.begin() + 1, second.end())));
    }
}

// A list-index error stops the command: the error box (whose second line names the box to fix
// by its label and tab), nothing copied, no confirmation, the marks kept, no minimising, and the
// lines written so far left in the buffer.
TEST_F(EliteScripts, ListIndexErrorStopsTheCommand) {
    struct Case {
        std::string name;
        int mode;
        std::function<void()> spoil;
        std::string message;
        std::string lastLine;  // the last line written before the failing read
    };
    const std::vector<Case> cases = {
        {"bank button without a selection", kModifiers, [this] { pick("XBOXElite_2", -1); },
         "List index out of bounds (-1)\nPick a button for “Modifier or bank button 2” on the "
         "ZOTA 22 - XB1 ELITE Controler tab.",
         Blanks(73)},
        {"paddle skill outside its list", kModifiers,
         [this] {
             paddles(2, {0, 0, 50, 0});
         },
         "List index out of bounds (50)\nPick a skill for “Skill of paddle PL1” on the ZOTA 22 - "
         "XB1 ELITE Controler tab.",
         R"(///\ Paddle Right 2 : )" + model.item("LMDSkills_1", 0) + R"(//\)"},
        {"switch button without a selection", kSwitch, [this] { pick("XBOXElite_4", -1); },
         "List index out of bounds (-1)\nPick a button for “Switch button” on the ZOTA 22 - "
         "XB1 ELITE Controler tab.",
         Blanks(38)},
        {"paddle combo without a selection", kOnlyPaddles, [this] { pick("LMDSkills_2", -1); },
         "List index out of bounds (-1)\nPick a skill for “Skill of paddle PR2” on the ZOTA 22 - "
         "XB1 ELITE Controler tab.",
         R"(///\ Paddle Right 1 : )" + model.item("LMDSkills_1", 0) + R"(//\)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.startUp();
        mode(c.mode);
        paddles(0, {9, 0, 0, 0});
        paddles(1, {9, 0, 0, 0});
        c.spoil();
        model.tables().resetUsedSkills();
        platform.setClock(MakeClock(2026, 1, 2, 3, 4, 5));
        transcript();
        const int minimised = platform.minimiseCount();
        const std::string clipboard = platform.clipboard();
        session.click(model.at("cyAdvSpeedButton1"));
        EXPECT_EQ("@@ message error Kickwright\n" + c.message + "\n@@ end\n", transcript());
        EXPECT_EQ(clipboard, platform.clipboard());
        EXPECT_EQ(minimised, platform.minimiseCount());
        EXPECT_TRUE(model.tables().isUsed(9));
        const Lines& buffer = model.at("SyntaxMemo1").items;
        ASSERT_FALSE(buffer.empty());
        EXPECT_EQ(0u, buffer.front().rfind("// Script was generated with", 0));
        EXPECT_EQ(c.lastLine, buffer.back());
    }
}

}  // namespace
}  // namespace kw
