// Random choices for every generate command: each generation gives a script that the script
// checker accepts (brackets pair up, every name used is declared once, every combo and function
// named is defined) and raises no error box. One row per generate command: its control, where its
// script lands, the controls it reads (each randomised by its kind) and whatever else it reads.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/script_checker.h"

namespace kw::test {
namespace {

using Names = std::vector<std::string>;
using Random = std::mt19937;

struct GeneratorCase {
    std::string name;       // the test's name
    std::string control;    // the generate control that is clicked
    std::string view = {};  // the script view the script is written into; "" the clipboard
    // The controls the script reads, each set to a random value of its kind: a switch on or off
    // (a grouped one lit through its group), a check box, an edit's number, a colour combo from
    // "no selection" to its last colour, any item of a combo, list or radio group.
    Names reads = {};
    // Skill combos: no skill (item 0) now and then, else any skill.
    Names skills = {};
    // Whatever else the command reads (unit-level tables, picture indexes), set per round.
    std::function<void(Session&, Random&, int round)> shuffle = {};
    // What the command leaves behind besides its script.
    std::function<void(Session&)> afterwards = {};
    int rounds = 3000;
    std::size_t minimumLines = 100;
};

// --- the controls each command reads --------------------------------------------------------

// The switches, edits and colours of the shared sections, the finishing blocks and the combo
// tail, which every current-edition skill script reads.
Names SharedChoices() {
    return {// switches
            "led_AddCelebrations", "led_AddCel1", "led_AddCel2", "led_AddCel3", "led_AddCel4",
            "led_DrivenShot", "cyAdvLed9", "cyAdvLed10", "led_TwoScripts", "led_FirstScript",
            "led_VMSpeed", "ledFullPower", "ledChipShoot", "ledBridge", "ledBridgeSkillSprintBtn",
            "ledBridgeSkillBtn", "ledDefense", "ledTeammateCont", "ledSprintFaster", "ledOpenUpMOD",
            "led_TimedFinish", "led_TFInstant", "led_PingTF", "led_TimedFinesse", "led_TFF",
            "ledUseCustomBtn", "led_UseDefault", "led_FinessePowRestr", "led_AddFK", "led_FKColor",
            "led_Penalty", "led_PenaltyColor", "led_UltimateFinishing", "led_UF_Default",
            "led_DynamicFinishing", "ledGroundPass", "ledTroughPass", "ledLobPass",
            "led_DoubleTapTrough", "led_LeftStickSens", "ledCombine3", "ledCombine4",
            // check boxes
            "LMDLongShotPower", "ChBox_AddPowerShot",
            // colours
            "ShotColor_1", "ShotColor_2", "ShotColor_3", "ShotColor_4", "FK_ON", "FK_OFF",
            "Penalty_ON", "Penalty_OFF",
            // buttons
            "Z17_CtrInput7", "Z17_CtrInput8", "Z17_CtrInput15", "Z17_CtrInput16", "Z17_CtrInput17",
            "Z17_CtrInput18", "Z17_CtrInput19", "Z17_CtrInput20", "Z17_CtrInput21",
            "Z17_CtrInput22", "Z17_CtrInput23", "Z17_CtrInput32", "Z17_CtrInput33",
            "Z17_CtrInput34", "cb_ControllerInput12", "cb_ControllerInput17",
            "cb_ControllerInput18", "cb_ControllerInput19", "cb_BL_1", "cb_BL_2", "cb_BL_3",
            "cb_BL_4", "cb_BL_5", "cb_BL_6", "cb_BL_7", "cb_BL_8",
            // celebrations, the VM rate
            "LMDCelebration1", "LMDCelebration2", "LMDCelebration3", "LMDCelebration4",
            "RGrVMSpeed",
            // edits
            "LMDEditShotPower", "ShotPower_1", "ShotPower_2", "ShotPower_3", "ShotPower_4",
            "TimedFinishEdt", "LMDFinesseShotPower", "edtLS_Sens", "edtShotPowerIB", "edtFShotOB",
            "CurvyEdit6", "CurvyEdit8", "CurvyEdit9", "CurvyEdit10", "CurvyEdit11", "CurvyEdit12",
            "TF_Ping", "edtSecShot", "PingEdt", "CurvyEdit5", "CurvyEdit7", "CurvyEditLowDriven"};
}

Names Join(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The combine menu indexes that the combo tail reads.
void ShuffleCombineIndexes(Session& session, Random& random) {
    std::uniform_int_distribution<int> menu(0, 45);
    session.tables().combineIdx3 = menu(random);
    session.tables().combineIdx4 = menu(random);
}

// A skill command copies its script, empties its buffer and empties UsedSkills.
void BufferAndUsedSkillsEmptied(Session& session) {
    ASSERT_TRUE(session.model().at("SyntaxMemo1").items.empty());
    ASSERT_EQ(session.tables().usedSkills, Tables{}.usedSkills);
}

// --- the table --------------------------------------------------------------------------------

std::vector<GeneratorCase> Cases() {
    return {
        {.name = "RightStick",
         .control = "btn_RightStick",
         .reads = Join(SharedChoices(), {"ledModifier",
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
                                         "ChckBoxAddInstantSkills",
                                         "RS_ON",
                                         "LMDEdit1",
                                         "Z17_CtrInput24",
                                         "Z17_CtrInput25",
                                         "Z17_CtrInput30",
                                         "Z17_CtrInput31",
                                         "Z17_CtrInput36"}),
         .skills = {"RS_Skill1", "RS_Skill2", "RS_Skill3", "RS_Skill4", "RS_Skill5", "RS_Skill6",
                    "Skill_1_L", "Skill_1_R", "Skill_2", "Skill_3", "Skill_4"},
         .shuffle =
             [](Session& session, Random& random, int round) {
                 ShuffleCombineIndexes(session, random);
                 // The block without any mode, which the generator allows for.
                 if (round % 7 == 0)
                     for (const char* mode : {"ledModifier", "ledOnOff", "ledAlwaysON"})
                         session.model().at(mode).ledValue = false;
             },
         .afterwards = BufferAndUsedSkillsEmptied},
        {.name = "Celebrations",
         .control = "led_Celebrations",
         .reads = {"LMDCelebration1", "LMDCelebration2", "LMDCelebration3", "LMDCelebration4",
                   "Z17_CtrInput8"},
         .rounds = 300},
    };
}

// --- randomising by kind ------------------------------------------------------------------------

void Randomise(Model& model, const GeneratorCase& row, Random& random) {
    std::bernoulli_distribution coin(0.5);
    auto any = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    for (const std::string& name : row.reads) {
        Control& c = model.at(name);
        switch (c.kind) {
            case Kind::Led:
                if (c.groupIndex == 0)
                    c.ledValue = coin(random);
                else if (coin(random))
                    model.setLedValue(c, true);  // the group rules keep one member lit
                break;
            case Kind::CheckBox:
            case Kind::LmdCheckBox: c.checked = coin(random); break;
            case Kind::Edit: c.text = std::to_string(any(1000)); break;
            case Kind::ColorCombo: c.itemIndex = any(8) - 1; break;
            default:
                ASSERT_GT(c.count(), 0) << name << " has no items to choose from";
                c.itemIndex = any(c.count());
                if (c.kind == Kind::ListCombo) c.shownText = c.items[c.itemIndex];
        }
    }
    std::bernoulli_distribution none(0.3);
    for (const std::string& name : row.skills) {
        Control& c = model.at(name);
        c.itemIndex = none(random) ? 0 : 1 + any(c.count() - 1);
    }
}

class GeneratorProperty : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratorProperty, EveryCombinationGivesACompleteScript) {
    const GeneratorCase& row = GetParam();
    std::ostringstream transcript;
    RecordingPlatform platform(transcript);
    Session session(platform);
    session.startUp();
    Model& model = session.model();
    const char* consoles[] = {"LMDImg_XB360", "LMDImg_XB1", "LMDImg_PS4", "LMDImg_PS3"};

    Random random(20260103);
    for (int round = 0; round < row.rounds; ++round) {
        if (round % 100 == 0) session.click(model.at(consoles[(round / 100) % 4]));
        Randomise(model, row, random);
        if (row.shuffle) row.shuffle(session, random, round);

        transcript.str("");
        session.click(model.at(row.control));
        ASSERT_EQ(std::string::npos, transcript.str().find("@@ message error"))
            << "round " << round << "\n"
            << transcript.str();
        const std::vector<std::string> script =
            row.view.empty() ? SplitCrLf(platform.clipboard()) : model.at(row.view).items;
        ASSERT_GE(script.size(), row.minimumLines) << "round " << round;
        const auto problems = CheckScript(script);
        ASSERT_TRUE(problems.empty()) << "round " << round << "\n" << Describe(problems);
        if (row.afterwards) {
            row.afterwards(session);
            ASSERT_FALSE(HasFatalFailure()) << "round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, GeneratorProperty, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GeneratorCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace kw::test
