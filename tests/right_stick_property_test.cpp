// Random combinations of every control the right-stick script reads: each generation copies a
// script that the script checker accepts (brackets pair up, every name used is declared once,
// every combo and function named is defined), and leaves the buffer and UsedSkills empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/script_checker.h"
#include "support/script_compare.h"

namespace kw::test {
namespace {

// Every switch the script reads: the shared sections', the right-stick tab's and the blocks'.
constexpr const char* kSwitches[] = {
    "led_AddCelebrations",
    "led_AddCel1",
    "led_AddCel2",
    "led_AddCel3",
    "led_AddCel4",
    "led_DrivenShot",
    "cyAdvLed9",
    "cyAdvLed10",
    "led_TwoScripts",
    "led_FirstScript",
    "led_VMSpeed",
    "ledFullPower",
    "ledChipShoot",
    "ledBridge",
    "ledBridgeSkillSprintBtn",
    "ledBridgeSkillBtn",
    "ledDefense",
    "ledTeammateCont",
    "ledSprintFaster",
    "ledOpenUpMOD",
    "led_TimedFinish",
    "led_TFInstant",
    "led_PingTF",
    "led_TimedFinesse",
    "led_TFF",
    "ledUseCustomBtn",
    "led_UseDefault",
    "led_FinessePowRestr",
    "led_AddFK",
    "led_FKColor",
    "led_Penalty",
    "led_PenaltyColor",
    "led_UltimateFinishing",
    "led_UF_Default",
    "led_DynamicFinishing",
    "ledGroundPass",
    "ledTroughPass",
    "ledLobPass",
    "led_DoubleTapTrough",
    "led_LeftStickSens",
    "ledCombine3",
    "ledCombine4",
    "ledModifier",
    "ledOnOff",
    "ledAlwaysON",
    "ledDisableModifier",
    "ledDisableRStick",
    "led_DoubleTapRS",
    "led_OneTapRS",
    "led_DisableRSBtn",
    "led_DoubleTapLS",
    "ledOneTapLS",
    "ledDisableSkillBtn",
    "led_RSSkillsColor",
};

// Each of these check boxes gets a fair coin every round.
constexpr const char* kChecks[] = {"LMDLongShotPower", "ChBox_AddPowerShot",
                                   "ChckBoxAddInstantSkills"};

// Colour indices are drawn from -1 to 6, so some rounds leave a colour combo without a selection.
constexpr const char* kColours[] = {"ShotColor_1", "ShotColor_2", "ShotColor_3",
                                    "ShotColor_4", "FK_ON",       "FK_OFF",
                                    "Penalty_ON",  "Penalty_OFF", "RS_ON"};

// Button indices are drawn within each combo's own item count at the loop below and are never -1,
// so no round meets the missing-button error.
constexpr const char* kButtons[] = {
    "Z17_CtrInput7",
    "Z17_CtrInput8",
    "Z17_CtrInput15",
    "Z17_CtrInput16",
    "Z17_CtrInput17",
    "Z17_CtrInput18",
    "Z17_CtrInput19",
    "Z17_CtrInput20",
    "Z17_CtrInput21",
    "Z17_CtrInput22",
    "Z17_CtrInput23",
    "Z17_CtrInput24",
    "Z17_CtrInput25",
    "Z17_CtrInput30",
    "Z17_CtrInput31",
    "Z17_CtrInput32",
    "Z17_CtrInput33",
    "Z17_CtrInput34",
    "Z17_CtrInput36",
    "cb_ControllerInput12",
    "cb_ControllerInput17",
    "cb_ControllerInput18",
    "cb_ControllerInput19",
    "cb_BL_1",
    "cb_BL_2",
    "cb_BL_3",
    "cb_BL_4",
    "cb_BL_5",
    "cb_BL_6",
    "cb_BL_7",
    "cb_BL_8",
};

// Each skill combo is 0 with probability 0.3 and otherwise a skill from 1 to 49.
constexpr const char* kSkills[] = {"RS_Skill1", "RS_Skill2", "RS_Skill3", "RS_Skill4",
                                   "RS_Skill5", "RS_Skill6", "Skill_1_L", "Skill_1_R",
                                   "Skill_2",   "Skill_3",   "Skill_4"};

constexpr const char* kCelebrations[] = {"LMDCelebration1", "LMDCelebration2", "LMDCelebration3",
                                         "LMDCelebration4"};

// Each edit gets the decimal text of a number from 0 to 999.
constexpr const char* kEdits[] = {
    "LMDEdit1",    "LMDEditShotPower", "ShotPower_1",        "ShotPower_2",
    "ShotPower_3", "ShotPower_4",      "TimedFinishEdt",     "LMDFinesseShotPower",
    "edtLS_Sens",  "edtShotPowerIB",   "edtFShotOB",         "CurvyEdit6",
    "CurvyEdit8",  "CurvyEdit9",       "CurvyEdit10",        "CurvyEdit11",
    "CurvyEdit12", "TF_Ping",          "edtSecShot",         "PingEdt",
    "CurvyEdit5",  "CurvyEdit7",       "CurvyEditLowDriven",
};

// A console is picked by clicking one of these images, which happens every 100 rounds.
constexpr const char* kConsoles[] = {"LMDImg_XB360", "LMDImg_XB1", "LMDImg_PS4", "LMDImg_PS3"};

TEST(RightStickProperty, EveryCombinationGivesACompleteScript) {
    std::ostringstream transcript;
    RecordingPlatform platform(transcript);
    Session session(platform);
    // startUp runs before the model is read, so every control named below exists.
    session.startUp();
    Model& model = session.model();

    // The fixed seed makes the rounds repeat exactly, so a failing round number reproduces.
    std::mt19937 random(20260103);
    std::bernoulli_distribution coin(0.5);
    std::bernoulli_distribution noSkill(0.3);
    std::uniform_int_distribution<int> skill(1, 49);
    std::uniform_int_distribution<int> colour(-1, 6);
    std::uniform_int_distribution<int> celebration(0, 80);
    std::uniform_int_distribution<int> rate(0, 5);
    std::uniform_int_distribution<int> millis(0, 999);
    // This range is shared by both combine menu indices.
    std::uniform_int_distribution<int> menu(0, 45);
    std::uniform_int_distribution<int> console(0, 3);

    // Pieces that once gave scripts the adapter refused, counted as the rounds reach them: skills
    // 34 and 35, the ping of the timed finish, the shot-power switch with two scripts.
    const std::string pieces[] = {"combo TURN_BACK {", "combo ADVANCED_CROQUETA {",
                                  "int tf_ping  = "};
    // The array holds one counter per piece plus a last one for the shot-power switch with two
    // scripts. All start at zero.
    int reached[std::size(pieces) + 1] = {};

    // 3000 rounds with a console click at rounds 0, 100, … give 30 console changes.
    for (int round = 0; round < 3000; ++round) {
        if (round % 100 == 0) session.click(model.at(kConsoles[console(random)]));
        // A switch of a radio group is lit through the group rules, which keep one member lit.
        for (const char* name : kSwitches) {
            Control& led = model.at(name);
            // Only ungrouped switches are set both ways directly. A grouped one is never unlit
            // here; lighting a member through setLedValue is what changes the group.
            if (led.groupIndex == 0)
                led.ledValue = coin(random);
            else if (coin(random))
                model.setLedValue(led, true);
        }
        // The right-stick block without any mode, which the generator allows for.
        if (round % 7 == 0)
            for (const char* mode : {"ledModifier", "ledOnOff", "ledAlwaysON"})
                model.at(mode).ledValue = false;
        for (const char* name : kChecks) model.at(name).checked = coin(random);
        for (const char* name : kColours) model.at(name).itemIndex = colour(random);
        for (const char* name : kButtons) {
            Control& c = model.at(name);
            // Each button combo's range is [0, count-1].
            c.itemIndex = std::uniform_int_distribution<int>(0, c.count() - 1)(random);
        }
        for (const char* name : kSkills)
            model.at(name).itemIndex = noSkill(random) ? 0 : skill(random);
        for (const char* name : kCelebrations) model.at(name).itemIndex = celebration(random);
        for (const char* name : kEdits) model.at(name).text = std::to_string(millis(random));
        model.at("RGrVMSpeed").itemIndex = rate(random);
        model.tables().combineIdx3 = menu(random);
        model.tables().combineIdx4 = menu(random);

        // The bool adds 1 in each round that has the power shot without the long shot while two
        // scripts are lit.
        reached[std::size(pieces)] += model.at("ChBox_AddPowerShot").checked &&
                                      !model.at("LMDLongShotPower").checked &&
                                      model.ledValue("led_TwoScripts");

        // The transcript is cleared, so the error search sees only this click's records.
        transcript.str("");
        session.click(model.at("btn_RightStick"));
        // ASSERT ends the whole test at the first bad round, and the round number is reported.
        ASSERT_EQ(std::string::npos, transcript.str().find("@@ message error"))
            << "round " << round;
        const std::vector<std::string> script = kw::SplitCrLf(platform.clipboard());
        ASSERT_GT(script.size(), 200u) << "round " << round;
        const auto problems = CheckScript(script);
        ASSERT_TRUE(problems.empty()) << "round " << round << "\n" << Describe(problems);
        ASSERT_TRUE(model.at("SyntaxMemo1").items.empty());
        // usedSkills must be back to a default-constructed Tables' value after each generation.
        ASSERT_EQ(model.tables().usedSkills, Tables{}.usedSkills);
        // rfind with position 0 is a prefix test. any_of adds at most 1 per piece per round.
        for (std::size_t k = 0; k < std::size(pieces); ++k)
            reached[k] += std::any_of(script.begin(), script.end(), [&](const std::string& line) {
                return line.rfind(pieces[k], 0) == 0;
            });
    }
    // Every counter must be non-zero, so each piece, and the power-shot case, occurs in at least
    // one round.
    for (int count : reached) EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace kw::test
