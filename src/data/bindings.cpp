// Which handler the window runs for each control event. One row per handler: the event and the
// controls whose event runs it. Several handlers serve more than one control and then read a
// fixed control, not the sender.
#include <initializer_list>
#include <unordered_map>

#include "data/layout.h"
#include "model/model.h"

namespace kw::data {

namespace {

constexpr Event Click = Event::Click;
constexpr Event Change = Event::Change;
constexpr Event Enter = Event::Enter;
constexpr Event Exit = Event::Exit;
constexpr Event MouseDown = Event::MouseDown;
constexpr Event MouseUp = Event::MouseUp;
constexpr Event MouseEnter = Event::MouseEnter;
constexpr Event MouseLeave = Event::MouseLeave;

class Table {
public:
    void bind(const char* handler, Event event, std::initializer_list<const char*> controls) {
        for (const char* control : controls) rows_.push_back({control, event, handler});
    }
    std::vector<Binding> take() { return std::move(rows_); }

private:
    std::vector<Binding> rows_;
};

std::vector<Binding> BuildBindings() {
    Table t;
    // --- the window, the page control and the header bar -------------------------------------
    t.bind("PageControl10Change", Change, {"PageControl10"});
    t.bind("LMDImg_XB360Click", Click, {"LMDImg_XB360"});
    t.bind("LMDImg_XB1Click", Click, {"LMDImg_XB1"});
    t.bind("LMDImg_PS4Click", Click, {"LMDImg_PS4"});
    t.bind("LMDImg_PS3Click", Click, {"LMDImg_PS3"});
    t.bind("LMDLabel38Click", Click, {"LMDLabel38"});
    t.bind("LMDLabel39Click", Click, {"LMDLabel39"});
    t.bind("LMDLabel40Click", Click, {"LMDLabel40", "LMDLabel65"});
    t.bind("LMDLabel58Click", Click, {"LMDLabel58"});
    t.bind("LMDLImage14MouseDown", MouseDown, {"LMDLImage14"});
    t.bind("LMDLImage14MouseUp", MouseUp, {"LMDLImage14"});
    t.bind("imgUpdateMouseDown", MouseDown, {"imgUpdate"});
    t.bind("imgUpdateMouseUp", MouseUp, {"imgUpdate", "LMDLImage15"});
    t.bind("LMDLImage15MouseDown", MouseDown, {"LMDLImage15"});
    t.bind("LMDLImage14Click", Click, {"LMDLImage14"});
    t.bind("LMDLImage15Click", Click, {"LMDLImage15"});
    t.bind("imgUpdateClick", Click, {"imgUpdate"});

    // --- menus --------------------------------------------------------------------------------
    t.bind("Copy1Click", Click, {"Copy1"});
    t.bind("CopyAll1Click", Click, {"CopyAll1"});
    t.bind("Blue1Click", Click, {"Blue1"});
    t.bind("Red1Click", Click, {"Red1"});
    t.bind("Green1Click", Click, {"Green1"});
    t.bind("Pink1Click", Click, {"Pink1"});
    t.bind("SkyBlue1Click", Click, {"SkyBlue1"});
    t.bind("Yellow1Click", Click, {"Yellow1"});
    t.bind("White1Click", Click, {"White1"});

    // --- generate controls --------------------------------------------------------------------
    t.bind("btn2Click", Click, {"btn2"});
    t.bind("cyAdvSpeedButton1Click", Click, {"cyAdvSpeedButton1"});
    t.bind("cySkinButton2Click", Click, {"cySkinButton2"});
    t.bind("btn_RightStickClick", Click, {"btn_RightStick"});
    t.bind("btnOneWayGenerateClick", Click, {"btnOneWayGenerate"});
    t.bind("cySkinButton3Click", Click, {"cySkinButton3"});
    t.bind("cySkinButton4Click", Click, {"cySkinButton4"});
    t.bind("cySkinButton1Click", Click, {"cySkinButton1"});
    t.bind("btnTimedFinishingClick", Click, {"btnTimedFinishing"});
    t.bind("cySkinButton5Click", Click, {"cySkinButton5"});
    t.bind("led_CelebrationsClick", Click, {"led_Celebrations"});
    t.bind("LMDSpBtnZOTA17Click", Click, {"img_Generate"});
    t.bind("LMDSpBtn_Z16_GenerateClick", Click, {"LMDSpBtn_Z16_Generate"});

    // --- tutorial links -----------------------------------------------------------------------
    t.bind("cySkinButton6Click", Click, {"cySkinButton6"});
    t.bind("cySkinButton8Click", Click, {"cySkinButton8"});
    t.bind("cySkinButton9Click", Click, {"cySkinButton9"});
    t.bind("cySkinButton10Click", Click, {"cySkinButton10"});
    t.bind("cySkinButton11Click", Click, {"cySkinButton11"});
    t.bind("cySkinButton12Click", Click, {"cySkinButton12"});
    t.bind("cySkinButton13Click", Click, {"cySkinButton13"});
    t.bind("ButtonLayoutClick", Click, {"ButtonLayout"});

    // --- Elite controller tab -----------------------------------------------------------------
    t.bind("LMD_UseModifiersClick", Click, {"LMD_UseModifiers"});
    t.bind("LMD_OnlyPaddlesClick", Click, {"LMD_OnlyPaddles"});
    t.bind("LMD_StoreBtnsClick", Click, {"LMD_StoreBtns"});
    t.bind("XBOXElite_1Change", Change, {"XBOXElite_1"});
    t.bind("XBOXElite_2Change", Change, {"XBOXElite_2"});
    t.bind("XBOXElite_3Change", Change, {"XBOXElite_3", "XBOXElite_4"});
    t.bind("XBOXElite_1Enter", Enter, {"XBOXElite_1"});
    t.bind("XBOXElite_2Enter", Enter, {"XBOXElite_2"});
    t.bind("XBOXElite_3Enter", Enter, {"XBOXElite_3", "XBOXElite_4"});
    t.bind("XBOXElite_1Exit", Exit, {"XBOXElite_1"});
    t.bind("XBOXElite_2Exit", Exit, {"XBOXElite_2"});
    t.bind("XBOXElite_3Exit", Exit, {"XBOXElite_3", "XBOXElite_4"});
    t.bind("LMD_Img_1Click", Click, {"LMD_Img_1"});
    t.bind("LMD_Img_2Click", Click, {"LMD_Img_2"});
    t.bind("LMD_Img_3Click", Click, {"LMD_Img_3"});
    t.bind("LMDSkills_1Change", Change, {"LMDSkills_1"});
    t.bind("LMDSkills_2Change", Change, {"LMDSkills_2"});
    t.bind("LMDSkills_3Change", Change, {"LMDSkills_3"});
    t.bind("LMDSkills_4Change", Change, {"LMDSkills_4"});
    t.bind("LMDSkills_1Enter", Enter, {"LMDSkills_1"});
    t.bind("LMDSkills_2Enter", Enter, {"LMDSkills_2"});
    t.bind("LMDSkills_3Enter", Enter, {"LMDSkills_3"});
    t.bind("LMDSkills_4Enter", Enter, {"LMDSkills_4"});

    // --- skill highlights, enable rules and additional-skill labels ---------------------------
    t.bind("Z16_Skills2Change", Change,
           {"Z16_Skills1", "Z16_Skills2", "Z16_Skills3", "Z16_Skills4", "Z16_Skills5",
            "Z16_OneDirSkills", "Z16_AdditionalSkills"});
    t.bind("Z17_skill1Change", Change,
           {"Z17_skill1", "Z17_skill2", "Z17_skill3", "Z17_skill4", "Z17_skill5", "CBOneDirSkill",
            "CBAddSkill"});
    t.bind("cbb4Change", Change,
           {"cbbSkills0", "cbbSkills1", "cbbSkills2", "cbbSkills3", "cbbSkills4", "cbbSkills5",
            "cbbSkills6"});
    t.bind("Skill_1_LChange", Change, {"Skill_1_L", "Skill_1_R", "Skill_2", "Skill_3", "Skill_4"});
    t.bind("OW_Skill1Change", Change,
           {"OW_Skill1", "OW_Skill2", "OW_Skill3", "OW_Skill4", "ComboSkill3", "ComboSkill4"});
    t.bind("LMDCheckBoxOneDirChange", Change, {"LMDCheckBoxOneDir"});
    t.bind("LMDCheckBoxAdditionalSkillsChange", Change, {"LMDCheckBoxAdditionalSkills"});
    t.bind("EnOneDirSkillChange", Change, {"EnOneDirSkill"});
    t.bind("EnAdditSkillChange", Change, {"EnAdditSkill"});
    t.bind("led_OneWaySkillsClick", Click, {"led_OneWaySkills"});
    t.bind("led_AddSkillsClick", Click, {"led_AddSkills"});
    // The "Refresh list" buttons of five tabs share one handler, which refreshes the sender's tab.
    t.bind("LMDSpeedButton14Click", Click,
           {"LMDSpeedButton14", "btn1", "LMDSpeedButton1", "LMDSpeedButton2", "LMDSpeedButton3"});

    // --- option switches, indicators and colours ----------------------------------------------
    t.bind("ChBox_AddPowerShotClick", Click, {"ChBox_AddPowerShot"});
    t.bind("LMDLongShotPowerClick", Click, {"LMDLongShotPower"});
    t.bind("led_TimedFinishClick", Click, {"led_TimedFinish", "led_TFInstant"});
    t.bind("led_TimedFinesseClick", Click, {"led_TimedFinesse"});
    t.bind("led_FinessePowRestrClick", Click, {"led_FinessePowRestr"});
    t.bind("TF_PressSensitiveClick", Click, {"TF_PressSensitive"});
    t.bind("TF_InstantClick", Click,
           {"TF_Instant", "cyAdvLed1", "led_TFF", "led_PingTF", "led_AddSkill", "ledUseCustomBtn",
            "led_UseDefault", "ledBridgeSkillSprintBtn", "ledBridgeSkillBtn", "led_AddCel1",
            "led_AddCel2", "led_AddCel3", "led_AddCel4"});
    t.bind("led_DrivenShotClick", Click, {"led_DrivenShot", "cyAdvLed9", "cyAdvLed10"});
    t.bind("led_PenaltyClick", Click, {"led_Penalty"});
    t.bind("ShotColor_1Change", Change, {"ShotColor_1"});
    t.bind("ShotColor_2Change", Change, {"ShotColor_2"});
    t.bind("ShotColor_3Change", Change, {"ShotColor_3"});
    t.bind("ShotColor_4Change", Change, {"ShotColor_4"});
    t.bind("FK_ONChange", Change, {"FK_ON"});
    t.bind("FK_OFFChange", Change, {"FK_OFF"});
    t.bind("Penalty_ONChange", Change, {"Penalty_ON"});
    t.bind("Penalty_OFFChange", Change, {"Penalty_OFF"});
    t.bind("PenaltyON2Change", Change, {"PenaltyON2"});
    t.bind("RS_ONChange", Change, {"RS_ON"});
    t.bind("RS_OFFChange", Change, {"RS_OFF"});
    t.bind("led_FKColorClick", Click, {"led_FKColor"});
    t.bind("led_RSSkillsColorClick", Click, {"led_RSSkillsColor"});
    t.bind("ledTeammateContClick", Click, {"ledTeammateCont"});
    t.bind("lablCOntainClick", Click, {"lablCOntain"});
    t.bind("led_PenaltyColorClick", Click, {"led_PenaltyColor"});
    t.bind("LMDCheckBox5Click", Click, {"LMDCheckBox5"});
    t.bind("LMDCheckBox8Click", Click, {"LMDCheckBox8"});
    t.bind("cbbSkills0MouseDown", MouseDown,
           {"cbbSkills0", "cbbSkills1", "cbbSkills2", "cbbSkills3", "cbbSkills4", "cbbSkills5",
            "cbbSkills6"});
    t.bind("led_Color_Z18Click", Click, {"led_Color_Z18"});
    t.bind("LMDCelebration1Change", Change, {"LMDCelebration1"});
    t.bind("LMDCelebration2Change", Change, {"LMDCelebration2"});
    t.bind("LMDCelebration3Change", Change, {"LMDCelebration3"});
    t.bind("LMDCelebration4Change", Change, {"LMDCelebration4"});
    t.bind("led_AddCelebrationsClick", Click, {"led_AddCelebrations"});
    t.bind("ShotPowerChange", Change, {"ShotPower", "edtFShotOB", "edtShotPowerIB"});
    t.bind("ChipShootChange", Change, {"ChipShoot"});
    t.bind("led_TwoScriptsClick", Click, {"led_TwoScripts"});

    // --- clipboard commands, hover pictures and help toggles ----------------------------------
    t.bind("LMDSpBtn_Z16_CopyClick", Click, {"LMDSpBtn_Z16_Copy"});
    t.bind("LMDSpeedButton104Click", Click, {"LMDSpeedButton104"});
    t.bind("LMDCopyZota17Click", Click, {"img_copy"});
    t.bind("LMDClearZOTA17Click", Click, {"img_clear"});
    t.bind("img_GenerateMouseEnter", MouseEnter, {"img_Generate"});
    t.bind("img_GenerateMouseExit", MouseLeave, {"img_Generate"});
    t.bind("img_copyMouseEnter", MouseEnter, {"img_copy"});
    t.bind("img_copyMouseExit", MouseLeave, {"img_copy"});
    t.bind("img_clearMouseEnter", MouseEnter, {"img_clear"});
    t.bind("img_clearMouseExit", MouseLeave, {"img_clear"});
    t.bind("LMDSpeedButton5Click", Click, {"LMDSpeedButton5"});
    t.bind("LMDSpeedButton6Click", Click, {"LMDSpeedButton6"});
    return t.take();
}

}  // namespace

const std::vector<Binding>& HandlerBindings() {
    static const std::vector<Binding> bindings = BuildBindings();
    return bindings;
}

void BindHandlers(std::vector<Control>& controls) {
    std::unordered_map<std::string, Control*> byName;
    for (Control& c : controls) byName[ToLower(c.name)] = &c;
    for (const Binding& b : HandlerBindings()) {
        auto it = byName.find(ToLower(b.control));
        if (it == byName.end()) throw LayoutError("binding to a missing control " + b.control);
        it->second->on(b.event, b.handler);
    }
}

}  // namespace kw::data
