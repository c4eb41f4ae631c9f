/*
 * Holds the fixed layout tables of the window's sheets and overlays, and reads one row of a sheet
 * plan. SheetPlans gives, for each sheet name, groups that each carry a small index, a title and
 * row strings. FindSheetPlan picks one of those plans by name. ParseRow splits a row string into a
 * label, a control and its companions. OverlayPlans lists controls set over a host control, each
 * with two numbers. Both tables are built on their first call and live until the program ends, so
 * the references and pointers handed out from them never dangle.
 */
#include "app/sheet_layout.h"

#include "model/model.h"

namespace kw::gui {

// The function-local static is initialised once, on the first call, even when several threads call
// at once, and every call returns that same const vector. A caller may therefore keep the
// reference for as long as it likes.
const std::vector<SheetPlan>& SheetPlans() {
    // Each row string is read by ParseRow. "lb_hold>Z17_CtrInput12" names a label and a control,
    // "RS_ON+Brixom10" names a control with a companion, and a bare name is a control alone. Each
    // group's first number is 0, 1 or 2, and within every sheet of this table it never goes down
    // from one group to the next. A name can be both a row of one sheet and a sheet of its own:
    // pnlPenaltyON is a row of TabSheet9 and also has a plan here.
    static const std::vector<SheetPlan> plans = {
        {"ts1",
         {
             {0,
              "Skills on the SHARE/VIEW button and the D-pad",
              {"cbbSkills0", "cbbSkills1", "cbbSkills2", "cbbSkills3", "cbbSkills4"}},
             {0,
              "One-way and additional skill",
              {"led_OneWaySkills", "cbbSkills5", "Z17_CtrInput11", "led_AddSkills", "cbbSkills6",
               "lb_hold>Z17_CtrInput12", "lb_press>Z17_CtrInput13"}},
             {1,
              "Start buttons",
              {"Z17_CtrInput10", "Z17_CtrInput14", "Z17_CtrInput9", "ledLeftBtn", "ledRightBtn"}},
             {1,
              "How a skill starts",
              {"led_OneTap", "led_DoubleTap", "OW_Skill_OneTap", "OW_Skill_DblTap"}},
             {1, "LED colours (right-click a skill to pick its colour)", {"led_Color_Z18"}},
             {1, "Script", {"btn2"}},
             {2, "Skills in use", {"lst1", "btn1"}},
         }},
        {"TabSheet1",
         {
             {0, "Elite mode", {"LMDImg_Modifiers"}},
             {0,
              "Modifier banks",
              {"LMDImg_Panel_Modifers", "XBOXElite_1+LMD_Img_1", "XBOXElite_2+LMD_Img_2",
               "XBOXElite_3+LMD_Img_3", "XBOXElite_4+LMDImg_ModifBtn"}},
             {0,
              "Additional double-click buttons",
              {"led_AditionalBtns", "XBOXElite_5", "AditionalSkillLeft", "XBOXElite_6",
               "AditionalSkillRight"}},
             {1,
              "Paddle skills",
              {"LMD_BX_Device", "LMDSkills_1+LMDImg_1", "LMDSkills_2+LMDImg_2",
               "LMDSkills_3+LMDImg_3", "LMDSkills_4+LMDImg_4", "led_TapBtn"}},
             {1, "Script", {"cyAdvSpeedButton1"}},
             {2, "Skills on the paddles", {"LMDTextListBox3"}},
         }},
        {"TabSheet6",
         {
             {0, "Instant skills", {"Skill_1_L", "Skill_1_R", "Skill_2", "Skill_3", "Skill_4"}},
             {0, "Script", {"cySkinButton2", "cySkinButton6"}},
             {1,
              "Buttons",
              {"Z17_CtrInput15", "Z17_CtrInput16", "Z17_CtrInput17", "Z17_CtrInput18",
               "Z17_CtrInput19", "Z17_CtrInput20", "Z17_CtrInput21", "Z17_CtrInput22"}},
             {2, "Skills in use", {"SkillsList_ZOTA18", "LMDSpeedButton2"}},
         }},
        {"TabSheet8",
         {
             {0, "Right-stick skills", {"RS_Skill1", "RS_Skill2", "RS_Skill3", "RS_Skill4"}},
             {0,
              "Additional buttons",
              {"RS_Skill5", "Z17_CtrInput24", "ledOneTapLS", "led_DoubleTapLS", "RS_Skill6",
               "Z17_CtrInput36", "led_OneTapRS", "led_DoubleTapRS", "ledDisableSkillBtn"}},
             {1,
              "When the right-stick skills are active",
              {"ledModifier", "ledOnOff", "ledAlwaysON", "Z17_CtrInput31", "ledDisableModifier",
               "Z17_CtrInput25", "led_DisableRSBtn", "ledDisableRStick", "Z17_CtrInput30"}},
             {1,
              "LED colours",
              {"led_RSSkillsColor", "LMDLabel127", "RS_ON+Brixom10", "RS_OFF+Brixom11"}},
             {1, "Combine", {"ChkBoxCombine", "ChckBoxAddInstantSkills"}},
             {2, "Controller", {"LMDLImage19"}},
             {2, "Script", {"btn_RightStick", "cySkinButton8"}},
         }},
        {"TabSheet10",
         {
             {0,
              "Skill 1",
              {"OW_Skill1", "Z17_CtrInput26", "cb_ExitSkill1", "OneTap1", "DoublTap1",
               "ledBtnDisableSkill1"}},
             {0,
              "Skill 2",
              {"OW_Skill2", "Z17_CtrInput27", "cb_ExitSkill2", "OneTap2", "DoublTap3",
               "ledBtnDisableSkill2"}},
             {1,
              "Skill 3",
              {"OW_Skill3", "Z17_CtrInput28", "cmboxExitLeft", "OneTap3", "DoublTap2",
               "ledBtnDisableSkill3", "ledCombine3", "ComboSkill3"}},
             {1,
              "Skill 4",
              {"OW_Skill4", "Z17_CtrInput29", "cmboxExitRight", "OneTap4", "DoublTap4",
               "ledBtnDisable", "ledCombine4", "ComboSkill4"}},
             {2, "Skills in use", {"LBOneWaySkills", "LMDSpeedButton3"}},
             {2, "Script", {"btnOneWayGenerate", "cySkinButton9"}},
         }},
        {"TabSheet11", {{0, "", {"LMDPageControl1"}}}},
        {"LMDSheet1",
         {
             {0, "Shot with full power", {"ledFullPower", "Z17_CtrInput32", "ShotPower"}},
             {0, "Chip shot", {"ledChipShoot", "Z17_CtrInput33", "ChipShoot"}},
             {1, "Left-stick sensitivity", {"led_LeftStickSens", "edtLS_Sens", "ledSprintFaster"}},
         }},
        {"LMDSheet2",
         {
             {0,
              "Ultimate finishing",
              {"led_UltimateFinishing", "led_UF_Default", "led_UF_FullPower", "edtShotPowerIB",
               "edtFShotOB", "Z17_CtrInput35", "LMDSpeedButton5"}},
             // Shown only while its button has it on.
             {1, "How it works", {"SyMemoRead"}},
         }},
        {"LMDSheet3",
         {
             {0,
              "Pass limits",
              {"ledGroundPass", "CurvyEdit6", "CurvyEdit8", "ledTroughPass", "CurvyEdit9",
               "CurvyEdit10", "ledLobPass", "CurvyEdit11", "CurvyEdit12"}},
             {1, "Through pass", {"led_DoubleTapTrough"}},
         }},
        {"LMDSheet4",
         {
             {0, "Dynamic finishing", {"led_DynamicFinishing", "LMDSpeedButton6"}},
             {1, "How it works", {"SyntaxMemo2"}},
         }},
        {"TabSheet7",
         {
             {0, "Penalty mod", {"led_Penalty"}},
             {0,
              "LED colours",
              {"led_PenaltyColor", "LMDLabel48", "Penalty_ON+Brixom6", "Penalty_OFF+Brixom7"}},
             {0, "Script", {"cySkinButton3", "cySkinButton10"}},
             {1, "Controller", {"img_Penalty"}},
         }},
        {"TabSheet9",
         {
             {0, "Free-kick mod", {"led_AddFK"}},
             {0,
              "LED colours",
              {"led_FKColor", "LMDLabel47", "FK_ON+Brixom5", "FK_OFF+Brixom8", "pnlPenaltyON"}},
             {0, "Script", {"cySkinButton4", "cySkinButton11"}},
             {1, "Shot power on the D-pad", {"FK_Img"}},
         }},
        {"pnlPenaltyON", {{0, "", {"PenaltyON2+Brixom9"}}}},
        {"TabSheet2",
         {
             {0,
              "Button layout",
              {"cb_BL_1", "cb_BL_2", "cb_BL_3", "cb_BL_4", "cb_BL_5", "cb_BL_6", "cb_BL_7",
               "cb_BL_8"}},
             {0,
              "Buttons mapped to the paddles",
              {"cb_ControllerInput13", "cb_ControllerInput14", "cb_ControllerInput15",
               "cb_ControllerInput16", "led_BlockMapedBtns"}},
             {1,
              "Low driven shot",
              {"led_DrivenShot", "cyAdvLed10", "cyAdvLed9", "cb_ControllerInput12",
               "CurvyEditLowDriven"}},
             {1,
              "Shot power and double click",
              {"LMDLongShotPower", "LMDEditShotPower", "LMDEdit1", "led_SkillsStick"}},
             {1,
              "Two scripts",
              {"led_TwoScripts", "led_FirstScript", "led_SecondScript", "cb_ControllerInput17",
               "cb_ControllerInput18", "cb_ControllerInput19", "lblFirstScript",
               "lblSecondScript"}},
             {2, "Controller", {"imgButtonLayout"}},
             {2, "Tutorial", {"ButtonLayout"}},
         }},
        {"TabSheet4",
         {
             {0,
              "Shot power on the D-pad",
              {"ShotPower_1+ShotColor_1+Brixom1", "ShotPower_2+ShotColor_2+Brixom2",
               "ShotPower_3+ShotColor_3+Brixom3", "ShotPower_4+ShotColor_4+Brixom4",
               "Z17_CtrInput7", "ChBox_AddPowerShot"}},
             {0, "Finesse shot power", {"led_FinessePowRestr", "LMDFinesseShotPower"}},
             {0, "Script cycle time", {"led_VMSpeed", "RGrVMSpeed"}},
             {1,
              "Timed finish",
              {"TF_PressSensitive", "TF_Instant", "led_TimedFinish", "led_TFInstant",
               "TimedFinishEdt", "edtSecShot", "led_PingTF", "TF_Ping", "led_AddSkill"}},
             {2,
              "Timed finesse",
              {"led_TimedFinesse", "CurvyEdit5", "CurvyEdit7", "led_TFF", "PingEdt",
               "led_UseDefault", "ledUseCustomBtn", "Z17_CtrInput34"}},
             {2, "Scripts", {"cySkinButton1", "btnTimedFinishing", "cySkinButton5"}},
         }},
        {"TabSheet12",
         {
             {0, "Defence", {"ledDefense", "ledTeammateCont", "lablCOntain"}},
             {0, "Open up", {"ledOpenUpMOD"}},
             {1,
              "Bridge skill",
              {"ledBridge", "ledBridgeSkillSprintBtn", "ledBridgeSkillBtn", "Z17_CtrInput23"}},
             {1, "Tutorial", {"cySkinButton12"}},
         }},
        {"TabSheet5",
         {
             {0,
              "Celebrations on the D-pad",
              {"Z17_CtrInput8", "LMDCelebration1", "LMDCelebration2", "LMDCelebration3",
               "LMDCelebration4"}},
             {0,
              "Celebrations in the skill scripts",
              {"led_AddCelebrations", "led_AddCel1", "led_AddCel2", "led_AddCel3", "led_AddCel4"}},
             {1, "Script", {"led_Celebrations", "cySkinButton13"}},
             {2, "All celebrations", {"LMDTextListBox1"}},
         }},
        {"TabSheet3",
         {
             {0,
              "Skills",
              {"Z17_skill1+Color_1", "Z17_skill2+Color_2", "Z17_skill3+Color_3",
               "Z17_skill4+Color_4", "Z17_skill5+Color_5", "LMDCheckBox5"}},
             {0, "Buttons", {"Z17_CtrInput1", "Z17_CtrInput2", "Z17_CtrInput3", "RadGrLeft"}},
             {1,
              "One-direction skill",
              {"EnOneDirSkill", "CBOneDirSkill", "Z17_CtrInput4", "RadGrOneDir"}},
             {1,
              "Additional skill",
              {"EnAdditSkill", "CBAddSkill", "LMDLabel11>Z17_CtrInput5",
               "LMDLabel13>Z17_CtrInput6"}},
             {1, "Skills in use", {"LMDTextListBox4", "LMDSpeedButton1"}},
             {2, "Script", {"img_btn", "SyntaxMemo17"}},
         }},
        {"TabSheet38",
         {
             {0,
              "Skills",
              {"Z16_Skills1+DefultColor", "Z16_Skills2+DefultColor1", "Z16_Skills3+DefultColor2",
               "Z16_Skills4+DefultColor3", "Z16_Skills5+DefultColor4", "LMDCheckBox8"}},
             {0,
              "Buttons",
              {"cb_ControllerInput1", "cb_ControllerInput2", "cb_ControllerInput3",
               "LMDRadioGroupLEFT", "LMDRadioGroupRight", "LMDEdit28"}},
             {1,
              "One-direction skill",
              {"LMDCheckBoxOneDir", "Z16_OneDirSkills", "cb_ControllerInput4",
               "RadGroup_OneDirectionZ16"}},
             {1,
              "Additional skill",
              {"LMDCheckBoxAdditionalSkills", "Z16_AdditionalSkills",
               "LMDLabel17>cb_ControllerInput5", "LMDLabel26>cb_ControllerInput6"}},
             {1, "Skills in use", {"LMDTextListBox2", "LMDSpeedButton14"}},
             {2,
              "Script",
              {"LMDSpBtn_Z16_Generate", "LMDSpBtn_Z16_Copy", "LMDSpeedButton104", "SyntaxMemo13"}},
         }},
    };
    // The vector is const after its initialisation, so its elements, and any pointer into them,
    // stay where they are.
    return plans;
}

// Returns the plan whose sheet name EqualsNoCase matches, or nullptr when none does, so callers
// must check the result. The pointer addresses an element of the static table and stays valid for
// the rest of the program.
const SheetPlan* FindSheetPlan(std::string_view sheet) {
    // A linear scan in table order: the first match wins, and with the 19 plans above a lookup
    // makes at most 19 comparisons.
    for (const SheetPlan& plan : SheetPlans())
        if (EqualsNoCase(plan.sheet, sheet)) return &plan;
    return nullptr;
}

// Each entry names an overlay control and the host control it lies over, then two numbers. Where
// the second number is non-zero, it equals the number of entries with that host, and the first
// number counts from 0 up to it in table order. For example, img2 has four entries, so LMDImg_PS3
// is number 3 of 4. The four entries over FK_Img all carry 0 and 0.
const std::vector<OverlayPlan>& OverlayPlans() {
    // Built once on the first call, like the sheet plans, so the returned reference stays valid.
    static const std::vector<OverlayPlan> overlays = {
        // The console picks over the console banner, in the banner's order.
        {"LMDImg_XB360", "img2", 0, 4},
        {"LMDImg_XB1", "img2", 1, 4},
        {"LMDImg_PS4", "img2", 2, 4},
        {"LMDImg_PS3", "img2", 3, 4},
        // The forum, update and donation pictures over the help banner.
        {"LMDLImage14", "imgOsnova", 0, 3},
        {"imgUpdate", "imgOsnova", 1, 3},
        {"LMDLImage15", "imgOsnova", 2, 3},
        // The Elite mode picks over the mode picture.
        {"LMD_UseModifiers", "LMDImg_Modifiers", 0, 3},
        {"LMD_OnlyPaddles", "LMDImg_Modifiers", 1, 3},
        {"LMD_StoreBtns", "LMDImg_Modifiers", 2, 3},
        // The edition-17 generate, copy and clear pictures over their button strip.
        {"img_Generate", "img_btn", 0, 3},
        {"img_copy", "img_btn", 1, 3},
        {"img_clear", "img_btn", 2, 3},
        // The free-kick shot powers around the D-pad of the controller picture.
        {"CurvyEdit1", "FK_Img", 0, 0},
        {"CurvyEdit2", "FK_Img", 0, 0},
        {"CurvyEdit3", "FK_Img", 0, 0},
        {"CurvyEdit4", "FK_Img", 0, 0},
    };
    return overlays;
}

// Splits "label>control+companion+…" into its parts without copying. For
// "LMDLabel17>cb_ControllerInput5", the label is "LMDLabel17", the control is
// "cb_ControllerInput5", and there are no companions. For "ShotPower_1+ShotColor_1+Brixom1", the
// control is "ShotPower_1" and the companions are "ShotColor_1" then "Brixom1". An empty row gives
// an empty control and no companions.
RowPlan ParseRow(std::string_view row) {
    RowPlan out;
    // Only the first '>' anywhere in the row splits it, so the label is everything before that
    // character, a '+' included. A row with no '>' leaves the label as RowPlan's default.
    if (const auto gt = row.find('>'); gt != std::string_view::npos) {
        out.label = row.substr(0, gt);
        // Dropping the label and its '>' makes the '+' search below start at the control's first
        // character.
        row.remove_prefix(gt + 1);
    }
    // With no '+', plus is npos and substr(0, npos) takes the whole rest, so the row is a control
    // alone and the loop never runs.
    auto plus = row.find('+');
    out.control = row.substr(0, plus);
    // Trace for "A+B+C": the control is "A". In the first pass the prefix drop leaves "B+C", plus
    // is 1, and "B" is pushed. In the second pass the drop leaves "C", plus is npos, "C" is
    // pushed, and the loop ends.
    while (plus != std::string_view::npos) {
        row.remove_prefix(plus + 1);
        plus = row.find('+');
        // Each companion runs to the next '+' or to the end of the row. A trailing '+' therefore
        // pushes an empty companion, and "a++b" gives the companions "" and "b".
        out.companions.push_back(row.substr(0, plus));
    }
    // Every view points into the caller's buffer, so the result is valid only as long as that
    // buffer is. Rows taken from SheetPlans are string literals with static storage, so their
    // views never dangle.
    return out;
}

}  // namespace kw::gui
