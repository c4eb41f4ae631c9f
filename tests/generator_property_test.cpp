// Random choices for every generate command: each generation gives a script that the script
// checker accepts (one declaration per name, one main block and at most one init block,
// declarations ended, every combo and function named defined: support/script_checker.h) and
// raises no error box. One row per generate command: its control, where its script lands, the
// controls it reads (each randomised by its kind) and whatever else it reads.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/script_checker.h"
#include "text/text.h"

namespace kw::test {
namespace {

using Names = std::vector<std::string>;
using Random = std::mt19937;

struct GeneratorCase {
    std::string name;       // the test's name
    std::string control;    // the generate control that is clicked
    std::string view = {};  // the script view the script is written into; "" the clipboard
    // The controls the script reads, each set to a random value of its kind: a switch on or off
    // (a grouped one lit through its group), a check box, an edit's whole number in any form the
    // field takes (a sign, blanks and zeros before it, negative, the 32-bit limits), a colour combo
    // from "no selection" to its last colour, any item of a combo, list or radio group.
    Names reads = {};
    // Skill combos: no skill (item 0) now and then, else any skill.
    Names skills = {};
    // Whatever else the command reads (unit-level tables, picture indexes), set per round.
    std::function<void(Session&, Random&, int round)> shuffle = {};
    // What the command leaves behind besides its script.
    std::function<void(Session&)> afterwards = {};
    // Runs of lines, each line given by its beginning, that the rounds must reach: pieces that
    // once gave scripts the adapter refused.
    std::vector<Names> reaches = {};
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

// The Elite command copies its script but keeps it in its buffer, and empties UsedSkills.
void BufferKeptAndUsedSkillsEmptied(Session& session) {
    ASSERT_FALSE(session.model().at("SyntaxMemo1").items.empty());
    ASSERT_EQ(session.tables().usedSkills, Tables{}.usedSkills);
}

// The Elite tab's choices that all three of its scripts read.
Names EliteChoices() {
    return Join(
        SharedChoices(),
        {"XBOXElite_1", "XBOXElite_2", "XBOXElite_3", "XBOXElite_4", "XBOXElite_5", "XBOXElite_6",
         "led_TapBtn", "led_AditionalBtns", "led_BlockMapedBtns", "cb_ControllerInput13",
         "cb_ControllerInput14", "cb_ControllerInput15", "cb_ControllerInput16", "LMDEdit28"});
}

// The right-stick tab's choices that the only-paddles script reads when ChkBoxCombine is ticked.
Names CombinedRightStickChoices() {
    return {"ChkBoxCombine",      "ledModifier",      "ledOnOff",        "ledAlwaysON",
            "ledDisableModifier", "ledDisableRStick", "led_DoubleTapRS", "led_OneTapRS",
            "led_DisableRSBtn",   "led_DoubleTapLS",  "ledOneTapLS",     "ledDisableSkillBtn",
            "Z17_CtrInput24",     "Z17_CtrInput25",   "Z17_CtrInput30",  "Z17_CtrInput31",
            "Z17_CtrInput36"};
}

// The Elite mode picture of the row, and random paddle skills in every row of PaddleSkills; the
// only-paddles mode shows row 0 in the paddle combos, as the mode switch leaves them.
std::function<void(Session&, Random&, int)> EliteShuffle(std::int32_t mode) {
    return [mode](Session& session, Random& random, int round) {
        ShuffleCombineIndexes(session, random);
        Model& model = session.model();
        model.at("LMDImg_Modifiers").listIndex = mode;
        std::bernoulli_distribution none(0.3);
        std::uniform_int_distribution<int> skill(1, 49);
        for (auto& row : session.tables().paddleSkills)
            for (std::size_t column = 1; column < row.size(); ++column)
                row[column] = none(random) ? 0 : skill(random);
        if (mode == 28)
            for (int column = 1; column <= 4; ++column)
                model.at("LMDSkills_" + std::to_string(column)).itemIndex =
                    session.tables().paddleSkills[0][static_cast<std::size_t>(column)];
        // The combined right-stick block without any mode, which the generator allows for.
        if (round % 7 == 0)
            for (const char* stickMode : {"ledModifier", "ledOnOff", "ledAlwaysON"})
                model.at(stickMode).ledValue = false;
    };
}

// The seven button-layout combos of the single-purpose scripts (no PassBtn, no MODIFIER).
Names SingleScriptLayout() {
    return {"cb_BL_1", "cb_BL_2", "cb_BL_3", "cb_BL_4", "cb_BL_5", "cb_BL_7", "cb_BL_8"};
}

// The two-scripts switches and buttons.
Names TwoScripts() {
    return {"led_TwoScripts", "led_FirstScript", "cb_ControllerInput17", "cb_ControllerInput18",
            "cb_ControllerInput19"};
}

// The timed-finish and timed-finesse switches with the edits of their combos.
Names TimedFinishing() {
    return {"led_TimedFinish", "led_TFInstant",  "TimedFinishEdt", "led_TimedFinesse",
            "ledUseCustomBtn", "led_UseDefault", "Z17_CtrInput34", "led_PingTF",
            "TF_Ping",         "edtSecShot",     "led_TFF",        "PingEdt",
            "CurvyEdit5",      "CurvyEdit7"};
}

// The low driven shot: its switch, its two variants, its button and its hold time.
Names LowDrivenShot() {
    return {"led_DrivenShot", "cyAdvLed9", "cyAdvLed10", "cb_ControllerInput12",
            "CurvyEditLowDriven"};
}

// A single-purpose command copies its script and empties its buffer.
void BufferEmptied(Session& session) {
    ASSERT_TRUE(session.model().at("SyntaxMemo1").items.empty());
}

// The colours picked from the colour menu for the D-pad tab's five slots: none now and then.
void ShuffleSlotColours(Session& session, Random& random) {
    std::uniform_int_distribution<int> colour(-1, 6);
    static const char* const kNames[] = {"Blue",    "Red",    "Green", "Pinck",
                                         "SkyBlue", "Yellow", "White"};
    for (int slot = 0; slot <= 6; ++slot) {
        const int c = colour(random);
        session.tables().slotColorCommands[slot] = c < 0 ? "" : session.model().item("ListBox2", c);
        session.tables().slotColorNames[slot] = c < 0 ? "" : kNames[c];
    }
}

// Runs of lines of the skill scripts that once made scripts the adapter refused: skills 34 and
// 35 (their defines had their combos' names), the ping of the timed finish (its declaration had
// no semicolon) and the shot-power colour in the two-scripts slot's init block (two init blocks).
std::vector<Names> OnceRefusedPieces() {
    return {{"combo TURN_BACK {"},
            {"combo ADVANCED_CROQUETA {"},
            {"int tf_ping  = "},
            {"init {//INICIALIZATION", "    colorled("}};
}

// The pieces of the free-kicks and timed-finishing scripts that the adapter would refuse without
// their declarations: the ping of the timed finish, right_on and LA of the timed finesse finish.
std::vector<Names> TimedFinishingPieces() {
    return {{"int tf_ping  = "}, {"int right_on ;"}, {"function LA (x,y){"}};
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
         .afterwards = BufferAndUsedSkillsEmptied,
         .reaches = OnceRefusedPieces()},
        {.name = "EliteModifiers",
         .control = "cyAdvSpeedButton1",
         .reads = EliteChoices(),
         .skills = {"AditionalSkillLeft", "AditionalSkillRight"},
         .shuffle = EliteShuffle(27),
         .afterwards = BufferKeptAndUsedSkillsEmptied,
         .reaches = OnceRefusedPieces()},
        {.name = "EliteSwitchButtons",
         .control = "cyAdvSpeedButton1",
         .reads = EliteChoices(),
         .skills = {"AditionalSkillLeft", "AditionalSkillRight"},
         .shuffle = EliteShuffle(29),
         .afterwards = BufferKeptAndUsedSkillsEmptied,
         .reaches = OnceRefusedPieces()},
        {.name = "EliteOnlyPaddles",
         .control = "cyAdvSpeedButton1",
         .reads = Join(EliteChoices(), CombinedRightStickChoices()),
         .skills = {"AditionalSkillLeft", "AditionalSkillRight", "RS_Skill1", "RS_Skill2",
                    "RS_Skill3", "RS_Skill4", "RS_Skill5", "RS_Skill6"},
         .shuffle = EliteShuffle(28),
         .afterwards = BufferKeptAndUsedSkillsEmptied,
         .reaches = OnceRefusedPieces()},
        {.name = "ShotPower",
         .control = "cySkinButton1",
         .reads = Join(Join(SingleScriptLayout(), LowDrivenShot()),
                       {"ShotPower_1", "ShotPower_2", "ShotPower_3", "ShotPower_4", "ShotColor_1",
                        "ShotColor_2", "ShotColor_3", "ShotColor_4", "Z17_CtrInput7",
                        "led_FinessePowRestr", "LMDFinesseShotPower"}),
         .afterwards =
             [](Session& session) {
                 // The script stays in the buffer, and every shot colour has a selection.
                 const Model& model = session.model();
                 ASSERT_EQ(text::JoinCrLf(model.at("SyntaxMemo1").items),
                           static_cast<RecordingPlatform&>(session.platform()).clipboard());
                 for (const char* colour :
                      {"ShotColor_1", "ShotColor_2", "ShotColor_3", "ShotColor_4"})
                     ASSERT_GE(model.itemIndex(colour), 0) << colour;
             },
         .minimumLines = 50},
        {
            .name = "PenaltiesOnly",
            .control = "cySkinButton3",
            .reads = Join(Join(SingleScriptLayout(), TwoScripts()),
                          {"led_SkillsStick", "led_PenaltyColor", "Penalty_ON", "Penalty_OFF"}),
            .afterwards = BufferEmptied,
        },
        {.name = "FreeKicksOnly",
         .control = "cySkinButton4",
         .reads = Join(Join(Join(SingleScriptLayout(), TwoScripts()),
                            Join(TimedFinishing(), LowDrivenShot())),
                       {"led_SkillsStick", "led_Penalty", "led_FKColor", "led_PenaltyColor",
                        "FK_ON", "FK_OFF", "Penalty_ON", "Penalty_OFF"}),
         .afterwards = BufferEmptied,
         .reaches = TimedFinishingPieces()},
        {.name = "TimedFinishingPicture",
         .control = "btnTimedFinishing",
         .reads = Join(Join(SingleScriptLayout(), TwoScripts()), TimedFinishing()),
         .afterwards = BufferEmptied,
         .reaches = TimedFinishingPieces(),
         .minimumLines = 30},
        {.name = "TimedFinishingButton",
         .control = "cySkinButton5",
         .reads = Join(Join(SingleScriptLayout(), TwoScripts()), TimedFinishing()),
         .afterwards = BufferEmptied,
         .reaches = TimedFinishingPieces(),
         .minimumLines = 25},
        {.name = "Edition17",
         .control = "img_Generate",
         .view = "SyntaxMemo17",
         .reads = {"EnOneDirSkill",
                   "EnAdditSkill",
                   "RadGrLeft",
                   "RadGrOneDir",
                   "LMDCheckBox5",
                   "Color_1",
                   "Color_2",
                   "Color_3",
                   "Color_4",
                   "Color_5",
                   "Z17_CtrInput1",
                   "Z17_CtrInput2",
                   "Z17_CtrInput3",
                   "Z17_CtrInput4",
                   "Z17_CtrInput5",
                   "Z17_CtrInput6",
                   "Z17_CtrInput7",
                   "Z17_CtrInput8",
                   "Z17_CtrInput23",
                   "cb_BL_1",
                   "cb_BL_2",
                   "cb_BL_3",
                   "cb_BL_4",
                   "cb_BL_5",
                   "cb_BL_7",
                   "cb_BL_8",
                   "cb_ControllerInput12",
                   "LMDEdit1",
                   "LMDEditShotPower",
                   "ShotPower_1",
                   "ShotPower_2",
                   "ShotPower_3",
                   "ShotPower_4",
                   "CurvyEditLowDriven",
                   "LMDLongShotPower",
                   "ChBox_AddPowerShot",
                   "ShotColor_1",
                   "ShotColor_2",
                   "ShotColor_3",
                   "ShotColor_4",
                   "led_VMSpeed",
                   "RGrVMSpeed",
                   "led_DrivenShot",
                   "cyAdvLed9",
                   "cyAdvLed10",
                   "led_AddCelebrations",
                   "led_AddCel1",
                   "led_AddCel2",
                   "led_AddCel3",
                   "led_AddCel4",
                   "LMDCelebration1",
                   "LMDCelebration2",
                   "LMDCelebration3",
                   "LMDCelebration4",
                   "ledBridge",
                   "ledBridgeSkillSprintBtn",
                   "ledBridgeSkillBtn",
                   "led_Penalty",
                   "led_PenaltyColor",
                   "led_AddFK",
                   "led_FKColor"},
         .skills = {"Z17_skill1", "Z17_skill2", "Z17_skill3", "Z17_skill4", "Z17_skill5",
                    "CBOneDirSkill", "CBAddSkill"},
         .shuffle =
             [](Session& session, Random& random, int) {
                 // The additional skill 28 reads whether its second button is shown.
                 session.model().at("Z17_CtrInput6").visible = random() % 2 == 0;
             }},
        {.name = "Edition16",
         .control = "LMDSpBtn_Z16_Generate",
         .view = "SyntaxMemo13",
         .reads = {"Z16_Skills1",
                   "Z16_Skills2",
                   "Z16_Skills3",
                   "Z16_Skills4",
                   "Z16_Skills5",
                   "Z16_OneDirSkills",
                   "Z16_AdditionalSkills",
                   "LMDCheckBoxOneDir",
                   "RadGroup_OneDirectionZ16",
                   "LMDCheckBoxAdditionalSkills",
                   "cb_ControllerInput1",
                   "cb_ControllerInput2",
                   "cb_ControllerInput3",
                   "LMDRadioGroupLEFT",
                   "LMDRadioGroupRight",
                   "cb_ControllerInput4",
                   "cb_ControllerInput5",
                   "cb_ControllerInput6",
                   "LMDEdit28",
                   "cb_BL_1",
                   "cb_BL_2",
                   "cb_BL_3",
                   "cb_BL_4",
                   "cb_BL_5",
                   "cb_BL_7",
                   "cb_BL_8",
                   "LMDCheckBox8",
                   "DefultColor",
                   "DefultColor1",
                   "DefultColor2",
                   "DefultColor3",
                   "DefultColor4",
                   "LMDLongShotPower",
                   "LMDEditShotPower",
                   "ChBox_AddPowerShot",
                   "ShotPower_1",
                   "ShotColor_1"},
         .shuffle =
             [](Session& session, Random& random, int) {
                 // The tab's skill combos start without a selection: no skill.
                 for (const char* combo :
                      {"Z16_Skills1", "Z16_Skills2", "Z16_Skills3", "Z16_Skills4", "Z16_Skills5",
                       "Z16_OneDirSkills", "Z16_AdditionalSkills"})
                     if (random() % 4 == 0) session.model().at(combo).itemIndex = -1;
             },
         .afterwards =
             [](Session& session) {
                 ASSERT_TRUE(session.model().at("LMDSpBtn_Z16_Copy").enabled);
             }},
        {.name = "Dpad",
         .control = "btn2",
         .reads = Join(SharedChoices(),
                       {"led_OneWaySkills", "led_AddSkills", "led_OneTap", "led_DoubleTap",
                        "OW_Skill_OneTap", "OW_Skill_DblTap", "ledLeftBtn", "ledRightBtn",
                        "led_Color_Z18", "LMDEdit1", "Z17_CtrInput9", "Z17_CtrInput10",
                        "Z17_CtrInput11", "Z17_CtrInput12", "Z17_CtrInput13", "Z17_CtrInput14"}),
         .skills = {"cbbSkills0", "cbbSkills1", "cbbSkills2", "cbbSkills3", "cbbSkills4",
                    "cbbSkills5", "cbbSkills6"},
         .shuffle =
             [](Session& session, Random& random, int round) {
                 ShuffleCombineIndexes(session, random);
                 ShuffleSlotColours(session, random);
                 // Every slot empty: ACTIVE is still declared for the lines that test it.
                 if (round % 5 == 0)
                     for (int k = 0; k <= 4; ++k)
                         session.model().at("cbbSkills" + std::to_string(k)).itemIndex = 0;
             },
         .afterwards = BufferAndUsedSkillsEmptied,
         .reaches = OnceRefusedPieces()},
        {.name = "Instant",
         .control = "cySkinButton2",
         .reads = Join(SharedChoices(), {"LMDEdit1"}),
         .skills = {"Skill_1_L", "Skill_1_R", "Skill_2", "Skill_3", "Skill_4"},
         .shuffle = [](Session& session, Random& random,
                       int) { ShuffleCombineIndexes(session, random); },
         .afterwards = BufferAndUsedSkillsEmptied,
         .reaches = OnceRefusedPieces()},
        {.name = "OneWay",
         .control = "btnOneWayGenerate",
         .reads = Join(SharedChoices(), {"OneTap1",
                                         "OneTap2",
                                         "OneTap3",
                                         "OneTap4",
                                         "DoublTap1",
                                         "DoublTap2",
                                         "DoublTap3",
                                         "DoublTap4",
                                         "Z17_CtrInput26",
                                         "Z17_CtrInput27",
                                         "Z17_CtrInput28",
                                         "Z17_CtrInput29",
                                         "cb_ExitSkill1",
                                         "cb_ExitSkill2",
                                         "cmboxExitLeft",
                                         "cmboxExitRight",
                                         "ledBtnDisableSkill1",
                                         "ledBtnDisableSkill2",
                                         "ledBtnDisableSkill3",
                                         "ledBtnDisable"}),
         .skills = {"OW_Skill1", "OW_Skill2", "OW_Skill3", "OW_Skill4", "ComboSkill3",
                    "ComboSkill4"},
         .shuffle = [](Session& session, Random& random,
                       int) { ShuffleCombineIndexes(session, random); },
         .afterwards = BufferAndUsedSkillsEmptied,
         .reaches = OnceRefusedPieces()},
        {.name = "Celebrations",
         .control = "led_Celebrations",
         .reads = {"LMDCelebration1", "LMDCelebration2", "LMDCelebration3", "LMDCelebration4",
                   "Z17_CtrInput8"},
         .rounds = 300},
    };
}

// --- randomising by kind ------------------------------------------------------------------------

// A whole number as a user may type it: mostly 0 to 999, now and then negative or one of the
// 32-bit limits, with a plus sign, blanks or zeros before it now and then.
std::string AnyWholeNumber(Random& random) {
    std::bernoulli_distribution now(0.15);
    auto any = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    static const char* const kLimits[] = {"2147483647", "-2147483648", "-0"};
    if (now(random)) return kLimits[any(3)];
    const int n = any(1000);
    const bool negative = now(random);
    return std::string(now(random) ? "  " : "") +
           (negative      ? "-"
            : now(random) ? "+"
                          : "") +
           (now(random) ? "00" : "") + std::to_string(n);
}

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
            case Kind::Edit: c.text = AnyWholeNumber(random); break;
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

// The script holds the run of lines, each beginning with its text.
bool HasRun(const std::vector<std::string>& script, const Names& run) {
    auto begins = [](const std::string& line, const std::string& text) {
        return line.compare(0, text.size(), text) == 0;
    };
    for (std::size_t at = 0; at + run.size() <= script.size(); ++at) {
        std::size_t k = 0;
        while (k < run.size() && begins(script[at + k], run[k])) ++k;
        if (k == run.size()) return true;
    }
    return false;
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
    std::vector<int> reached(row.reaches.size());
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
        for (std::size_t k = 0; k < row.reaches.size(); ++k)
            reached[k] += HasRun(script, row.reaches[k]);
    }
    for (std::size_t k = 0; k < row.reaches.size(); ++k)
        EXPECT_GT(reached[k], 0) << "never reached: " << row.reaches[k].front();
}

INSTANTIATE_TEST_SUITE_P(Commands, GeneratorProperty, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GeneratorCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace kw::test
