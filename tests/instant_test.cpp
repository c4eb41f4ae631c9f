// The instant-skills tab's generate command (cySkinButton2), driven like a user.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/generator_fixture.h"
#include "support/script_compare.h"

namespace kw::test {
namespace {

using text::Blanks;
using text::Rule;

class InstantTest : public GeneratorTest {
protected:
    InstantTest() {
        for (const char* skill : {"Skill_1_L", "Skill_1_R", "Skill_2", "Skill_3", "Skill_4"})
            pick(skill, 0);
    }
    Lines generate() { return GeneratorTest::generate("cySkinButton2"); }
    std::string statement(int id) { return Blanks(24) + model.item("LBoxZ18combos", id); }
    std::string start(const char* combo) {
        return "                if(event_press(" + button(combo) + ")){";
    }
    std::string release(const char* combo) {
        return "                set_val(" + button(combo) + ",0); ";
    }

    // The instant-skill block from its opening to its closing "    } ".
    static Lines InstantBlock(const Lines& script) {
        return Between(script, "    if(get_val(MODIFIER)){//" + Rule('-', 40), "    } ");
    }
    static Lines InstantBlockAround(const Lines& inner) {
        return Join({{"    if(get_val(MODIFIER)){//" + Rule('-', 40), Blanks(69)},
                     inner,
                     {Blanks(48)},  // the blank line of the extra buttons
                     {"    } "}});
    }
};

// No skill on the tab: the title, the fixed variables without SKILL and OnOffMods, no slot
// variable, and an instant-skill block of its opening, the extra buttons' blank line and "    } ".
TEST_F(InstantTest, NoSkillChosen) {
    const Lines script = generate();
    const Lines title = {
        Blanks(73),
        "//" + Rule('-', 71),
        Blanks(73),
        "/* ",
        Blanks(73),
        Blanks(73),
        W("    _____          _              _     _____ _    _ _ _", 73),
    };
    EXPECT_TRUE(SameLines(title, From(script, "/* ", title.size(), 3)));
    EXPECT_EQ("*/", From(script, "/* ", 1, 4)[0]);  // the edition banner's end comes first
    EXPECT_TRUE(SameLines({Blanks(73), Blanks(73), " */", W("//" + Rule('-', 62), 65)},
                          From(script, " */", 4, 2)));

    EXPECT_TRUE(SameLines(
        {Blanks(47), W("int ACTIVE;", 48), W("int LX, LY;          // Direction of Left Stick", 56),
         W("int right_on ;", 42), W("int w_rstick  = 50;", 43), W("int Sombrero;", 18),
         "int hold_btn = 200;", Blanks(47)},
        From(script, W("int ACTIVE;", 48), 8, 1)));
    EXPECT_FALSE(HasLineStartingWith(script, "int SKILL_"));
    EXPECT_TRUE(SameLines(Join({{Blanks(57), Blanks(40)}, InstantBlockAround({})}),
                          From(script, "    if(get_val(MODIFIER)){//" + Rule('-', 40), 6, 2)));
}

// Only the left skill of slot 1: its flag and the whole slot, whose right button runs line 0 of
// the statement list (a comment) and so only sets right_on.
TEST_F(InstantTest, OnlyTheLeftSkillOfSlotOne) {
    pick("Skill_1_L", 15);
    const Lines script = generate();
    EXPECT_TRUE(Has(script, W("int SKILL_1KS = TRUE;", 22)));
    EXPECT_EQ("//" + Rule('-', 71), model.item("LBoxZ18combos", 0));
    EXPECT_TRUE(SameLines(
        InstantBlockAround(
            {W("         if(SKILL_1KS){", 73), W("                // Left btn", 63),
             start("Z17_CtrInput16"), W("                        right_on = FALSE;", 55),
             statement(15), W("                }", 68), W("                //  Right Btn", 58),
             start("Z17_CtrInput17"), W("                        right_on = TRUE;", 49),
             statement(0), W("                }", 26), release("Z17_CtrInput16"),
             release("Z17_CtrInput17"), W("         }", 25), Blanks(25), Blanks(25)}),
        InstantBlock(script)));
}

// A skill combo without a selection counts as no skill: a slot of such combos is left out, and
// the other side of slot 1 runs line 0 like a side without a skill.
TEST_F(InstantTest, SkillWithoutSelectionCountsAsNone) {
    model.at("Skill_2").itemIndex = -1;
    model.at("Skill_1_R").itemIndex = -1;
    pick("Skill_1_L", 15);
    const Lines script = generate();
    EXPECT_FALSE(HasLineStartingWith(script, "int SKILL_2KS"));
    const Lines block = InstantBlock(script);
    EXPECT_TRUE(Has(block, statement(15)));
    EXPECT_TRUE(Has(block, statement(0)));
    EXPECT_FALSE(HasLineStartingWith(block, "         if(SKILL_2KS)"));
}

// Slots 2 and 3 run one skill to both sides; slot 4 runs a skill without a side.
TEST_F(InstantTest, SlotsTwoThreeAndFour) {
    pick("Skill_2", 2);
    pick("Skill_3", 8);
    pick("Skill_4", 14);
    const Lines script = generate();
    for (const char* flag :
         {"int SKILL_2KS = TRUE;", "int SKILL_3KS = TRUE;", "int SKILL_4KS = TRUE;"})
        EXPECT_TRUE(Has(script, W(flag, 22))) << flag;
    EXPECT_FALSE(HasLineStartingWith(script, "int SKILL_1KS"));
    EXPECT_TRUE(SameLines(InstantBlockAround({
                              W("         if(SKILL_2KS){", 73),
                              start("Z17_CtrInput18"),
                              W("                        right_on = FALSE;", 58),
                              statement(2),
                              W("                }", 51),
                              start("Z17_CtrInput19"),
                              W("                        right_on = TRUE;", 49),
                              statement(2),
                              W("                }", 26),
                              release("Z17_CtrInput18"),
                              release("Z17_CtrInput19"),
                              W("         }", 25),
                              Blanks(25),
                              Blanks(25),
                              //
                              W("         if(SKILL_3KS){", 73),
                              start("Z17_CtrInput20"),
                              W("                        right_on = FALSE;", 54),
                              statement(8),
                              W("                }", 73),
                              start("Z17_CtrInput21"),
                              W("                        right_on = TRUE;", 56),
                              statement(8),
                              W("                }", 26),
                              release("Z17_CtrInput20"),
                              release("Z17_CtrInput21"),
                              W("         }", 25),
                              Blanks(25),
                              Blanks(25),
                              //
                              W("         if(SKILL_4KS){", 73),
                              start("Z17_CtrInput22"),
                              W("                        right_on = FALSE;", 53),
                              statement(14),
                              W("                }", 25),
                              release("Z17_CtrInput22"),
                              W("         }", 25),
                              Blanks(25),
                          }),
                          InstantBlock(script)));
}

// The dribbling skill's start sensitivity and a skill's extra button stand inside the block,
// after the slots; a skill chosen twice has its combo once.
TEST_F(InstantTest, StartSensitivityAndExtraButtonsInsideTheBlock) {
    pick("Skill_2", 46);
    pick("Skill_4", 16);
    pick("Skill_1_R", 16);
    const Lines block = InstantBlock(generate());
    const Lines tail = {W("      if(start){", 41),
                        W("      \t\tsensitivity(PS4_LX,NOT_USE,90);", 40),
                        W("      \t\tsensitivity(PS4_LY,NOT_USE,90);", 40),
                        W("      }", 41),
                        Blanks(48),
                        "      if(ACTIVE == TAVENTO_CHOP_SKILL && combo_running(FAKE_SHOT)) "
                        "set_val(PaceCtrol,100);// + L2",
                        "    } "};
    ASSERT_GE(block.size(), tail.size());
    EXPECT_TRUE(SameLines(
        tail, Lines(block.end() - static_cast<std::ptrdiff_t>(tail.size()), block.end())));
    const Lines script = SplitCrLf(platform.clipboard());
    EXPECT_EQ(1, std::count(script.begin(), script.end(), "combo FAKE_SHOT {"));
}

// The sections in this script's form: the bridge's second tap over a blank line of 39, the
// shot-power switch's releases on four lines with the long restriction comment, the free-kick
// toggle's own spacing, the free-kick toggle after the zone.
TEST_F(InstantTest, SectionsInTheInstantForm) {
    on("ledBridge");
    on("ledBridgeSkillSprintBtn");
    on("led_AddFK");
    model.at("ChBox_AddPowerShot").checked = true;
    const Lines script = generate();
    EXPECT_TRUE(
        SameLines({W("       }else if (event_press(SprintBtn) && tap ){", 50), Blanks(39),
                   "                  right_on = 0; combo_run(BRIDGE_DRIBBLE);"},
                  From(script, W("       }else if (event_press(SprintBtn) && tap ){", 50), 3)));
    const std::string release = W("          set_val(13,0);", 77);
    EXPECT_TRUE(SameLines(
        {release, W("          set_val(14,0);", 77), W("          set_val(15,0);", 77),
         W("          set_val(16,0);", 77), Blanks(63), W("      }", 89), Blanks(89),
         W("    " + Rule('/', 48), 86), W("    //", 85),
         W("    if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) "
           "{  // Shot Power Restriction",
           121)},
        From(script, release, 10)));
    // The zone, then the free-kick toggle.
    const std::string zoneEnd = W("    //" + Rule('-', 59), 66);
    EXPECT_TRUE(
        SameLines({zoneEnd, Blanks(38), W("\t//" + Rule('-', 41), 46)}, From(script, zoneEnd, 3)));
    EXPECT_TRUE(Has(script, W("    if(onoff_FK) { f_FREE_KICK (); }", 51)));
}

// Generating on the D-pad tab first leaves no trace of its skills in the instant script.
TEST_F(InstantTest, AnotherTabsGenerationLeavesNoSkills) {
    pick("cbbSkills1", 4);
    EXPECT_TRUE(HasCombo(GeneratorTest::generate("btn2"), "RAINBOW"));
    pick("Skill_3", 17);
    const Lines script = generate();
    EXPECT_TRUE(HasCombo(script, "ROULETTE"));
    EXPECT_FALSE(HasCombo(script, "RAINBOW"));
    EXPECT_EQ(Tables{}.usedSkills, model.tables().usedSkills);
}

// A slot button without a selection stops the command with the list-index error, whose
// second line names the box by its label and tab.
TEST_F(InstantTest, ButtonWithoutSelectionStopsTheCommand) {
    pick("Skill_4", 3);
    model.at("Z17_CtrInput22").itemIndex = -1;
    expectButtonError("cySkinButton2",
                      "Pick a button for “One-way skill (skill 4)” on the ZOTA 22 "
                      "Instant Skills tab.");
}

}  // namespace
}  // namespace kw::test
