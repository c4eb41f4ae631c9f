// The main window's layout as one table: every control with its kind, place and starting values.
// Rows are written page by page in the order the window shows them; the event bindings live in
// bindings.cpp.
#include "data/layout.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

#include "data/lists.h"

namespace kw::data {

namespace {

using colors::clRed;
using colors::clSilver;
using colors::clWhite;

using Texts = std::pair<const char*, const char*>;
using Numbered = std::pair<int, const char*>;

std::string Num(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// One row of the table: chained setters over the control just added.
class Row {
public:
    explicit Row(Control& c) : c_(c) {}

    // Items of a picker from its item-list label (XB21, S50, CEL81 and the like).
    Row& items(std::string_view label) {
        const Lines* list = ItemList(label);
        if (!list) throw LayoutError("no item list " + std::string(label) + " for " + c_.name);
        c_.items.assign(list->begin(), list->end());
        return *this;
    }
    // Lines of a hidden list or memo from the fixed data of the window.
    Row& fixedLines() {
        const Lines* list = ControlLines(c_.name);
        if (!list) throw LayoutError("no fixed lines for " + c_.name);
        c_.items.assign(list->begin(), list->end());
        return *this;
    }
    Row& lines(LineList lines) {
        c_.items = std::move(lines);
        return *this;
    }
    Row& blankRows(int n) {
        c_.items.insert(c_.items.end(), static_cast<std::size_t>(n), "");
        return *this;
    }
    Row& index(int i) {
        c_.itemIndex = i;
        return *this;
    }
    Row& on() {
        c_.ledValue = true;
        return *this;
    }
    Row& group(int g) {
        c_.groupIndex = g;
        return *this;
    }
    Row& tag(int t) {
        c_.tag = t;
        return *this;
    }
    Row& color(std::uint32_t col) {
        c_.color = col;
        return *this;
    }
    Row& hint(std::string h) {
        c_.hint = std::move(h);
        return *this;
    }
    Row& hidden() {
        c_.visible = false;
        return *this;
    }
    Row& disabled() {
        c_.enabled = false;
        return *this;
    }
    Row& caption(std::string s) {
        c_.caption = std::move(s);
        return *this;
    }
    Row& text(std::string s) {
        c_.text = std::move(s);
        return *this;
    }
    Row& picture(int i) {
        c_.listIndex = i;
        return *this;
    }
    Row& popup(std::string menu) {
        c_.popupMenu = std::move(menu);
        return *this;
    }
    Row& at(int left, int top) {
        c_.left = left;
        c_.top = top;
        return *this;
    }
    Row& role(std::string r) {
        c_.role = std::move(r);
        return *this;
    }

private:
    Control& c_;
};

// Adds controls to the page and parent set last; a deque keeps earlier rows in place.
class Builder {
public:
    // Following rows sit on page `page` of PageControl10 (-1: the window or the header bar)
    // with the given parent.
    void place(int page, std::string_view parent) {
        page_ = page;
        parent_ = parent;
    }

    Row add(std::string name, Kind kind) {
        Control c;
        c.name = std::move(name);
        c.kind = kind;
        c.page = page_;
        c.parent = parent_;
        controls_.push_back(std::move(c));
        return Row(controls_.back());
    }

    Row listCombo(std::string name) { return add(std::move(name), Kind::ListCombo); }
    // A button choice: its console's identifiers (XB21 or XB25) and the layout's index.
    Row buttons(std::string name, std::string_view list, int index) {
        return listCombo(std::move(name)).items(list).index(index);
    }
    Row combo(std::string name, std::string_view list) {
        return add(std::move(name), Kind::Combo).items(list);
    }
    Row colorCombo(std::string name, int tag) {
        return add(std::move(name), Kind::ColorCombo)
            .lines(LineList(kColorComboNames.begin(), kColorComboNames.end()))
            .tag(tag);
    }
    Row led(std::string name) { return add(std::move(name), Kind::Led); }
    Row edit(std::string name, std::string text) {
        return add(std::move(name), Kind::Edit).text(std::move(text));
    }
    Row image(std::string name, int picture) {
        return add(std::move(name), Kind::Image).picture(picture);
    }
    Row label(std::string name, std::string caption) {
        return add(std::move(name), Kind::Label).caption(std::move(caption));
    }
    Row check(std::string name, std::string caption) {
        return add(std::move(name), Kind::CheckBox).caption(std::move(caption));
    }
    Row lmdCheck(std::string name, std::string caption) {
        return add(std::move(name), Kind::LmdCheckBox).caption(std::move(caption));
    }
    Row radio(std::string name, std::string_view list, int index) {
        return add(std::move(name), Kind::RadioGroup).items(list).index(index);
    }
    // A multi-select highlight list; the focus starts on item 0 and nothing is selected.
    Row textList(std::string name, std::string_view list) {
        return add(std::move(name), Kind::TextList).items(list).index(0);
    }
    Row hiddenList(std::string name) {
        return add(std::move(name), Kind::HiddenList).fixedLines().hidden();
    }
    Row memo(std::string name) { return add(std::move(name), Kind::Memo).fixedLines().hidden(); }
    // A script buffer or script view: one line holding a single blank.
    Row scriptMemo(std::string name) { return add(std::move(name), Kind::Memo).lines({" "}); }
    Row skinButton(std::string name) { return add(std::move(name), Kind::SkinButton); }
    Row speedButton(std::string name, std::string caption) {
        return add(std::move(name), Kind::SpeedButton).caption(std::move(caption));
    }
    Row panel(std::string name) { return add(std::move(name), Kind::Panel); }
    Row tutorial(std::string name) {
        return skinButton(std::move(name))
            .hint("Open default Browser and watch Tutorial")
            .role("video tutorial of this tab");
    }
    // The "Refresh list" buttons that lie under their tab's highlight list.
    Row coveredRefresh(std::string name) {
        return speedButton(std::move(name), "Refresh list")
            .role("refreshes the highlight list of its tab");
    }

    std::vector<Control> take() {
        return std::vector<Control>(std::make_move_iterator(controls_.begin()),
                                    std::make_move_iterator(controls_.end()));
    }

private:
    std::deque<Control> controls_;
    int page_ = -1;
    std::string parent_;
};

struct Tab {
    const char* name;
    const char* caption;
};
constexpr Tab kTabs[] = {
    {"ts1", "ZOTA 22"},
    {"TabSheet1", "ZOTA 22 - XB1 ELITE Controler"},
    {"TabSheet6", "ZOTA 22 Instant Skills"},
    {"TabSheet8", "ZOTA 22 RIGHT STICK"},
    {"TabSheet10", "One Way Skills "},
    {"TabSheet11", "SPECIAL MODS"},
    {"TabSheet7", "ZOTA  22 - PENALTYS"},
    {"TabSheet9", "ZOTA 22 FREE KICKS"},
    {"TabSheet2", "Button Layout / Settings / Low Driven Shot"},
    {"TabSheet4", "Shot Restriction, Timed Finish, Speed Boost "},
    {"TabSheet12", "DEFENSE / OPEN UP / BRIDGE SKILL"},
    {"TabSheet5", "All Celebrations ZOTA 21"},
    {"TabSheet3", "ZOTA 17"},
    {"TabSheet38", " ZOTA 16 "},
};

constexpr const char* kModsPageCaptions[] = {"SHOT WITH FULL POWER /  LS SENS / CHIP SHOOT",
                                             "ULTIMATE FINISHING", "ULTIMATE PASSING ",
                                             "DYNAMIC FINISHING"};

constexpr const char* kDirections[] = {"up", "right", "down", "left"};

void Window(Builder& b) {
    b.place(-1, "");
    b.add(std::string(kForm), Kind::Form).role("the main window");
    b.place(-1, kForm);
    b.add(std::string(kPageControl), Kind::PageControl).index(0).role("the tabs");
    b.panel(std::string(kHeaderBar)).role("header bar");
    b.add("StatusBar1", Kind::StatusBar).role("hint of the control under the mouse");
    int page = 0;
    for (const Tab& tab : kTabs) {
        b.place(page++, kPageControl);
        b.add(tab.name, Kind::Page).caption(tab.caption);
    }

    // Non-visual components.
    b.place(-1, kForm);
    b.add("PopupMenu1", Kind::PopupMenu).role("list copy menu");
    b.add("pmColors", Kind::PopupMenu).role("colour menu of the skill slots");
    b.add("AComplete_ConsEntry", Kind::HiddenList)
        .hidden()
        .role("auto-completion list of the script views (Ctrl+E)");
    b.place(-1, "PopupMenu1");
    b.add("Copy1", Kind::MenuItem).caption("Copy");
    b.add("CopyAll1", Kind::MenuItem).caption("Copy All");
    b.place(-1, "pmColors");
    for (auto [name, caption] : std::initializer_list<Texts>{{"Blue1", "Blue"},
                                                             {"Red1", "Red"},
                                                             {"Green1", "Green"},
                                                             {"Pink1", "Pink"},
                                                             {"SkyBlue1", "SkyBlue"},
                                                             {"Yellow1", "Yellow"},
                                                             {"White1", "White"}})
        b.add(name, Kind::MenuItem).caption(caption);

    // Covered by the page control; a child of the window itself.
    b.place(-1, kForm);
    b.led("cyAdvLed1").role("instant timed-finish refresh");
}

void HeaderBar(Builder& b) {
    b.place(-1, kHeaderBar);
    b.image("img2", 63).role("console banner");
    b.image("LMDImg_XB360", -1).role("console pick: Xbox 360");
    b.image("LMDImg_XB1", -1).role("console pick: Xbox One");
    b.image("LMDImg_PS4", -1).role("console pick: PS4");
    b.image("LMDImg_PS3", -1).role("console pick: PS3");
    b.image("imgOsnova", 67).role("help banner");
    b.image("LMDLImage14", -1)
        .hint("Open the Kickwright forum thread in your browser")
        .role("forum link");
    b.image("imgUpdate", -1)
        .hint("Look for a newer version of Kickwright and download it")
        .role("update");
    b.image("LMDLImage15", -1).hint("Open the donation page in your browser").role("donation link");
    b.label("LMDLabel38", "PENALTY").role("opens the penalties tab");
    b.label("LMDLabel39", "SHOT POWER").role("opens the shot restriction tab");
    b.label("LMDLabel40", "TIMED FINISH").role("opens the shot restriction tab");
    b.label("LMDLabel65", "TIMED FINESSE").role("opens the shot restriction tab");
    b.label("LMDLabel58", "LOW DRIVEN").role("opens the button layout tab");
    for (const char* strip :
         {"pan_Penalty", "pan_Shot", "pan_TimedFinish", "panTimedFinesse", "pan_LowDriven"})
        b.panel(strip).color(clRed).role("indicator strip: lime on, red off");
}

// Page 0: D-pad skills of the current edition.
void DpadSkills(Builder& b) {
    b.place(0, "ts1");
    b.listCombo("cbbSkills0")
        .items("S50D")
        .index(7)
        .tag(0)
        .popup("pmColors")
        .hint("Select Skill that will link to the SHARE/VIEW button.")
        .role("skill on the SHARE/VIEW button");
    for (int n = 1; n <= 4; ++n)
        b.listCombo(Num("cbbSkills", n))
            .items("S50D")
            .index(7)
            .tag(n)
            .popup("pmColors")
            .role(std::string("skill on D-pad ") + kDirections[n - 1]);
    b.listCombo("cbbSkills5")
        .items("S15")
        .index(7)
        .tag(5)
        .disabled()
        .popup("pmColors")
        .role("one-way skill");
    b.listCombo("cbbSkills6")
        .items("S29")
        .index(7)
        .tag(6)
        .disabled()
        .popup("pmColors")
        .caption("Aditional Skill")
        .role("additional skill");
    b.led("led_OneWaySkills").role("adds the one-way skill");
    b.led("led_AddSkills").role("adds the additional skill");
    b.led("led_OneTap").on().group(55).role("start the active skill by one tap");
    b.led("led_DoubleTap").group(55).role("start the active skill by double tap");
    b.led("OW_Skill_OneTap").on().group(67).role("start the one-way skill by one tap");
    b.led("OW_Skill_DblTap").group(67).role("start the one-way skill by double tap");
    b.led("ledLeftBtn").role("stop the left start button's output");
    b.led("ledRightBtn").role("stop the right start button's output");
    b.led("led_Color_Z18").caption("add color indication").role("LED colour of the skill slots");
    b.buttons("Z17_CtrInput9", "XB25", 3).role("start skill to the right");
    b.buttons("Z17_CtrInput14", "XB25", 6).role("start skill to the left");
    b.buttons("Z17_CtrInput10", "XB21", 6).role("modifier held with the D-pad");
    b.buttons("Z17_CtrInput11", "XB21", 5).role("one-way skill button");
    b.buttons("Z17_CtrInput12", "XB21", 7).role("additional skill: button held");
    b.buttons("Z17_CtrInput13", "XB21", 8).role("additional skill: button pressed");
    b.label("lb_hold", "hold").role("additional skill trigger");
    b.label("lb_press", "press").role("additional skill trigger");
    b.textList("lst1", "S50D").popup("PopupMenu1").role("skills in use");
    b.hiddenList("LBZOTA20").role("skill id to run statement");
    b.skinButton("btn2").role("generate the D-pad skills script");
    b.coveredRefresh("btn1");
}

// Page 1: the Xbox Elite controller.
void Elite(Builder& b) {
    b.place(1, "TabSheet1");
    b.image("LMDImg_Modifiers", 27).role("Elite mode: 27 modifiers, 28 only paddles, 29 switch");
    b.image("LMD_UseModifiers", -1).role("mode pick: use modifiers");
    b.image("LMD_OnlyPaddles", -1).role("mode pick: only paddles");
    b.image("LMD_StoreBtns", -1).role("mode pick: switch buttons");
    for (int n = 1; n <= 3; ++n)
        b.buttons(Num("XBOXElite_", n), "XB25", 6)
            .color(clWhite)
            .hint("Modifier Button")
            .role(Num("modifier or bank button ", n));
    b.buttons("XBOXElite_4", "XB25", 6).color(clSilver).hidden().role("switch button");
    b.buttons("XBOXElite_5", "XB25", 6).color(clSilver).role("left additional double-click button");
    b.buttons("XBOXElite_6", "XB25", 6)
        .color(clSilver)
        .role("right additional double-click button");
    b.listCombo("AditionalSkillLeft")
        .items("S15")
        .index(6)
        .color(clSilver)
        .role("left additional skill");
    b.listCombo("AditionalSkillRight")
        .items("S15")
        .index(6)
        .color(clSilver)
        .role("right additional skill");
    b.led("led_AditionalBtns")
        .caption("Additional double click buttons")
        .role("adds the additional double-click buttons");
    b.led("led_TapBtn").on().role("paddles start by one press (off: double tap)");
    for (auto [n, paddle] :
         std::initializer_list<Numbered>{{1, "PR1"}, {2, "PR2"}, {3, "PL1"}, {4, "PL2"}})
        b.add(Num("LMDSkills_", n), Kind::PaddleCombo)
            .items("S50D")
            .role(std::string("skill of paddle ") + paddle);
    b.textList("LMDTextListBox3", "S50D").role("skills assigned to paddles");
    for (int n = 1; n <= 3; ++n)
        b.image(Num("LMD_Img_", n), 20).hidden().role(Num("lamp of bank ", n));
    b.image("LMDImg_Panel_Modifers", 26).role("mode panel");
    b.image("LMDImg_ModifBtn", 31).hidden().role("switch button picture");
    b.image("LMD_BX_Device", 35).role("device picture");
    for (int n = 1; n <= 4; ++n)
        b.image(Num("LMDImg_", n), 39).role(Num("direction of paddle ", n));
    b.hiddenList("ListBox_SkillsRun").role("skill id to paddle run text");
    b.skinButton("cyAdvSpeedButton1")
        .hint("Generate and Copy Script to the Clipboard.")
        .role("generate the Elite script");
}

// Page 2: instant skills.
void InstantSkills(Builder& b) {
    b.place(2, "TabSheet6");
    auto skill = [&](const char* name, int tag) {
        return b.listCombo(name).items("S50").index(0).tag(tag).popup("pmColors");
    };
    skill("Skill_1_L", 5).role("instant skill 1, left");
    skill("Skill_1_R", 5).role("instant skill 1, right");
    skill("Skill_2", 5).role("instant skill 2");
    skill("Skill_3", 5).role("instant skill 3");
    skill("Skill_4", 6).role("instant skill 4 (one way)");
    b.buttons("Z17_CtrInput15", "XB21", 6).role("modifier held with the other buttons");
    b.buttons("Z17_CtrInput16", "XB21", 7).role("first skill to the left");
    b.buttons("Z17_CtrInput17", "XB21", 7).role("first skill to the right");
    b.buttons("Z17_CtrInput18", "XB21", 7).role("second skill to the left");
    b.buttons("Z17_CtrInput19", "XB21", 5).role("second skill to the right");
    b.buttons("Z17_CtrInput20", "XB25", 6).role("third skill to the left");
    b.buttons("Z17_CtrInput21", "XB25", 3).role("third skill to the right");
    b.buttons("Z17_CtrInput22", "XB21", 8).role("one-way skill (skill 4)");
    b.textList("SkillsList_ZOTA18", "S50")
        .blankRows(4)
        .popup("PopupMenu1")
        .role("instant skills in use");
    b.hiddenList("LBoxZ18combos").role("skill id to instant run statement");
    b.skinButton("cySkinButton2").role("generate the instant skills script");
    b.tutorial("cySkinButton6");
    b.coveredRefresh("LMDSpeedButton2");
}

// Page 3: right stick.
void RightStick(Builder& b) {
    b.place(3, "TabSheet8");
    for (int n = 1; n <= 4; ++n)
        b.listCombo(Num("RS_Skill", n))
            .items("S50")
            .index(0)
            .tag(n)
            .popup("pmColors")
            .role(std::string("skill on right-stick ") + kDirections[n - 1]);
    for (int n = 5; n <= 6; ++n)
        b.listCombo(Num("RS_Skill", n))
            .items("S50")
            .index(0)
            .tag(1)
            .popup("pmColors")
            .role(std::string("one-way skill of the ") + (n == 5 ? "left" : "right") + " button");
    b.buttons("Z17_CtrInput24", "XB21", 5)
        .hint("Adidtional Skills start button")
        .role("left additional skill start button");
    b.buttons("Z17_CtrInput36", "XB21", 5)
        .hint("Adidtional Skills start button")
        .role("right additional skill start button");
    b.buttons("Z17_CtrInput31", "XB21", 8).role("modifier held (modifier mode)");
    b.buttons("Z17_CtrInput25", "XB21", 5).role("switch on and off (on/off mode)");
    b.buttons("Z17_CtrInput30", "XB21", 7).role("held to disable the right-stick skills");
    b.led("ledModifier").on().group(113).role("active while the modifier is held");
    b.led("ledOnOff").group(113).role("switched by double tap");
    b.led("ledAlwaysON").group(113).role("always active");
    b.led("ledOneTapLS").on().group(81).role("left additional button: one tap");
    b.led("led_DoubleTapLS").group(81).role("left additional button: double tap");
    b.led("led_OneTapRS").on().group(82).role("right additional button: one tap");
    b.led("led_DoubleTapRS").group(82).role("right additional button: double tap");
    b.led("ledDisableRStick").role("temporary disabling by a held button");
    b.led("ledDisableModifier").role("stop the modifier's output");
    b.led("led_DisableRSBtn").role("stop the switch button's output");
    b.led("ledDisableSkillBtn").role("stop the additional buttons' output");
    b.led("led_RSSkillsColor").role("LED colour of the right-stick skills");
    b.label("LMDLabel127", "do not add color indication for RS Skills").role("colour indication");
    b.colorCombo("RS_ON", 5).role("LED colour while the skills are on");
    b.colorCombo("RS_OFF", 5).role("LED colour while the skills are off");
    b.image("Brixom10", 5).role("swatch of RS_ON");
    b.image("Brixom11", 5).role("swatch of RS_OFF");
    b.check("ChkBoxCombine", "Combine RS Skills with XB1 Elite - Only Paddles")
        .role("adds the right-stick block to the only-paddles script");
    b.check("ChckBoxAddInstantSkills", "Combine RS Skills with Instant Skills")
        .role("adds the instant skills to the right-stick script");
    b.image("LMDLImage19", 79).role("controller picture");
    b.hiddenList("lbRStickSkills").role("skill id to right-stick run text");
    b.skinButton("btn_RightStick").role("generate the right-stick script");
    b.tutorial("cySkinButton8");
}

// Page 4: one-way skills.
void OneWaySkills(Builder& b) {
    b.place(4, "TabSheet10");
    constexpr int kTags[] = {5, 5, 5, 6};
    for (int n = 1; n <= 4; ++n)
        b.listCombo(Num("OW_Skill", n))
            .items("S50")
            .index(0)
            .tag(kTags[n - 1])
            .popup("pmColors")
            .role(Num("one-way skill ", n));
    b.buttons("Z17_CtrInput26", "XB21", 6).role("start button of skill 1");
    b.buttons("Z17_CtrInput27", "XB21", 3).role("start button of skill 2");
    b.buttons("Z17_CtrInput28", "XB25", 8).role("start button of skill 3");
    b.buttons("Z17_CtrInput29", "XB21", 5).role("start button of skill 4");
    // Groups 72 and 73 pair their double-tap LEDs crosswise.
    for (auto [n, partner] : std::initializer_list<Numbered>{
             {1, "DoublTap1"}, {2, "DoublTap3"}, {3, "DoublTap2"}, {4, "DoublTap4"}}) {
        b.led(Num("OneTap", n)).on().group(70 + n).role(Num("start skill by one tap ", n));
        b.led(partner).group(70 + n).role(Num("start skill by double tap ", n));
    }
    b.led("ledBtnDisableSkill1").on().role("stop start button 1's output");
    b.led("ledBtnDisableSkill2").on().role("stop start button 2's output");
    b.led("ledBtnDisableSkill3").on().role("stop start button 3's output");
    b.led("ledBtnDisable").on().role("stop start button 4's output");
    b.listCombo("cmboxExitLeft").items("LR").index(0).role("exit side of skill 3");
    b.listCombo("cmboxExitRight").items("LR").index(1).role("exit side of skill 4");
    b.listCombo("cb_ExitSkill1").items("LR").index(0).role("exit side of skill 1");
    b.listCombo("cb_ExitSkill2").items("LR").index(1).role("exit side of skill 2");
    b.led("ledCombine3").role("combine skill 3 with a second skill");
    b.led("ledCombine4").role("combine skill 4 with a second skill");
    b.listCombo("ComboSkill3")
        .items("C46")
        .index(0)
        .popup("pmColors")
        .role("skill combined with skill 3");
    b.listCombo("ComboSkill4")
        .items("C46")
        .index(0)
        .popup("pmColors")
        .role("skill combined with skill 4");
    b.textList("LBOneWaySkills", "S50")
        .blankRows(2)
        .popup("PopupMenu1")
        .role("one-way skills in use");
    b.hiddenList("LBOneWay").role("skill id to one-way statement");
    b.hiddenList("LBoxCombine").role("combine-menu lines");
    b.skinButton("btnOneWayGenerate").role("generate the one-way skills script");
    b.tutorial("cySkinButton9");
    b.coveredRefresh("LMDSpeedButton3");
}

// Page 5: special mods, on the four pages of a page control of their own.
void SpecialMods(Builder& b) {
    b.place(5, "TabSheet11");
    b.add(std::string(kModsPageControl), Kind::PageControl).index(0).role("special mods pages");
    b.place(5, kModsPageControl);
    for (int i = 0; i < 4; ++i)
        b.add(std::string(kModsPages[i]), Kind::Page).caption(kModsPageCaptions[i]);

    b.place(5, kModsPages[0]);
    b.led("ledFullPower").role("shot with full power");
    b.buttons("Z17_CtrInput32", "XB21", 5).role("full-power shot button");
    b.edit("ShotPower", "240").role("full-power strength");
    b.memo("memoFullPower").role("full-power combo template");
    b.led("ledChipShoot").role("chip shot");
    b.buttons("Z17_CtrInput33", "XB21", 5).role("chip shot button");
    b.edit("ChipShoot", "180").role("chip-shot strength");
    b.memo("memoChipShoot").role("chip-shot combo template");
    b.led("led_LeftStickSens").role("left-stick sensitivity while dribbling");
    b.edit("edtLS_Sens", "88").role("left-stick sensitivity");
    b.led("ledSprintFaster").hidden().role("sprint faster");

    b.place(5, kModsPages[1]);
    b.led("led_UltimateFinishing").role("ultimate finishing");
    b.led("led_UF_Default")
        .on()
        .group(97)
        .caption("Tap to shoot / Hold for Full Power")
        .role("ultimate finishing without over-powering");
    b.led("led_UF_FullPower")
        .group(97)
        .caption("Shoot with Full Power")
        .role("ultimate finishing with full power");
    b.edit("edtShotPowerIB", "170").role("shot hold limit inside the box");
    b.edit("edtFShotOB", "210").role("finesse shot hold limit outside the box");
    b.buttons("Z17_CtrInput35", "XB21", 5).hidden().role("no role in any script");
    b.memo("SyMemoRead").role("help text of ultimate finishing");
    b.speedButton("LMDSpeedButton5", "HOW IT WORKS").role("shows the ultimate finishing help");

    b.place(5, kModsPages[2]);
    b.led("ledGroundPass").role("ground pass limits");
    b.led("ledTroughPass").role("through pass limits");
    b.led("ledLobPass").role("lob pass limits");
    b.edit("CurvyEdit6", "80").role("ground pass minimum");
    b.edit("CurvyEdit8", "250").role("ground pass maximum");
    b.edit("CurvyEdit9", "80").role("through pass minimum");
    b.edit("CurvyEdit10", "300").role("through pass maximum");
    b.edit("CurvyEdit11", "80").role("lob pass minimum");
    b.edit("CurvyEdit12", "350").role("lob pass maximum");
    b.led("led_DoubleTapTrough")
        .group(97)
        .caption("Will double tap Trough Pass")
        .role("through pass by double tap");

    b.place(5, kModsPages[3]);
    b.led("led_DynamicFinishing").role("dynamic finishing");
    b.memo("SyntaxMemo2").role("help text of dynamic finishing");
    b.speedButton("LMDSpeedButton6", "HOW IT WORKS").role("shows the dynamic finishing help");
}

// Page 6: penalties.
void Penalties(Builder& b) {
    b.place(6, "TabSheet7");
    b.led("led_Penalty").role("adds the penalty mod");
    b.led("led_PenaltyColor").role("LED colour of the penalty mod");
    b.label("LMDLabel48", "do not add color indication for Penalty Mod").role("colour indication");
    b.colorCombo("Penalty_ON", 5).role("LED colour while the penalty mod is on");
    b.colorCombo("Penalty_OFF", 5).role("LED colour while the penalty mod is off");
    b.image("Brixom6", 5).role("swatch of Penalty_ON");
    b.image("Brixom7", 5).role("swatch of Penalty_OFF");
    b.image("img_Penalty", 75).role("controller picture");
    b.hiddenList("lboxPenalty").role("penalty mod template");
    b.skinButton("cySkinButton3")
        .hidden()
        .hint("Will Generate Only Penalties MOD.")
        .role("generate the penalties script");
    b.tutorial("cySkinButton10");
}

// Page 7: free kicks.
void FreeKicks(Builder& b) {
    b.place(7, "TabSheet9");
    b.led("led_AddFK").role("adds the free-kick mod");
    b.led("led_FKColor").role("LED colour of the free-kick mod");
    b.label("LMDLabel47", "do not add color indication for FREE KICK MOD")
        .role("colour indication");
    b.colorCombo("FK_ON", 5).role("LED colour while the free-kick mod is on");
    b.colorCombo("FK_OFF", 5).role("LED colour while the free-kick mod is off");
    b.image("Brixom5", 5).role("swatch of FK_ON");
    b.image("Brixom8", 5).role("swatch of FK_OFF");
    b.panel("pnlPenaltyON").hidden().color(clWhite).caption("Penalty ON").role("penalty-on colour");
    b.place(7, "pnlPenaltyON");
    // The same choice as Penalty_ON of the penalties tab, shown here too.
    b.colorCombo("PenaltyON2", 5).role("LED colour while the penalty mod is on");
    b.image("Brixom9", 5).role("swatch of the penalty-on colour");
    b.place(7, "TabSheet9");
    // Placed over the Xbox picture; the console picks move them.
    b.edit("CurvyEdit1", "330").at(416, 141).role("free-kick shot power, D-pad up");
    b.edit("CurvyEdit2", "370").at(472, 179).role("free-kick shot power, D-pad right");
    b.edit("CurvyEdit3", "390").at(416, 221).role("free-kick shot power, D-pad down");
    b.edit("CurvyEdit4", "410").at(368, 179).role("free-kick shot power, D-pad left");
    b.image("FK_Img", 82).role("controller picture");
    b.memo("lboxFreeKick").role("free-kick mod template");
    b.skinButton("cySkinButton4")
        .hidden()
        .hint("Will generate Only Free Kick MOD")
        .role("generate the free-kicks script");
    b.tutorial("cySkinButton11");
}

// Page 8: button layout, settings and the low driven shot.
void ButtonLayout(Builder& b) {
    b.place(8, "TabSheet2");
    b.buttons("cb_BL_1", "XB21", 6).role("player run / modifier (PlayerRun)");
    b.buttons("cb_BL_2", "XB21", 7).role("pace control (PaceCtrol)");
    b.buttons("cb_BL_3", "XB21", 3).role("finesse shot modifier (FinesseShot)");
    b.buttons("cb_BL_4", "XB21", 18).role("shot, volley, header (ShotBtn)");
    b.buttons("cb_BL_5", "XB21", 4).role("sprint (SprintBtn)");
    b.buttons("cb_BL_6", "XB21", 19).role("pass (PassBtn)");
    b.buttons("cb_BL_7", "XB21", 20).role("cross (CrossBtn)");
    b.buttons("cb_BL_8", "XB21", 17).role("through ball (ThroughBall)");
    b.buttons("cb_ControllerInput12", "XB21", 5).role("low driven shot button");
    for (auto [n, paddle] :
         std::initializer_list<Numbered>{{13, "PR1"}, {14, "PR2"}, {15, "PL1"}, {16, "PL2"}})
        b.buttons(Num("cb_ControllerInput", n), "XB21", 5)
            .role(std::string("button mapped to paddle ") + paddle);
    b.led("led_BlockMapedBtns").caption("Block maped buttons ").role("blocks the mapped buttons");
    b.led("led_DrivenShot").role("adds the low driven shot");
    b.led("cyAdvLed10").on().group(83).caption("LOW DRIVEN SHOT").role("low driven shot plain");
    b.led("cyAdvLed9")
        .group(83)
        .caption("LOW DRIVEN FINESSE SHOT")
        .role("low driven shot as finesse shot");
    b.edit("CurvyEditLowDriven", "390").role("low driven shot power");
    b.check("LMDLongShotPower", "max shot power").role("fixed shot power");
    b.edit("LMDEditShotPower", "205").role("fixed shot power value");
    b.edit("LMDEdit1", "300").role("time for double click");
    b.led("led_TwoScripts").role("two scripts for two consecutive slots");
    b.led("led_FirstScript").on().group(63).role("this is the first script");
    b.led("led_SecondScript").group(63).role("this is the second script");
    b.buttons("cb_ControllerInput17", "XB21", 5).role("slot switch: hold button 1");
    b.buttons("cb_ControllerInput18", "XB21", 5).role("slot switch: hold button 2");
    b.buttons("cb_ControllerInput19", "XB21", 5).role("slot switch: press button");
    b.label("lblFirstScript", "FIRST SCRIPT was generated").hidden().role("two scripts status");
    b.label("lblSecondScript", "SECOND SCRIPT was generated").hidden().role("two scripts status");
    b.led("led_SkillsStick").on().hidden().role("skills on the right stick (off: sticks swapped)");
    b.image("imgButtonLayout", 13).role("button layout picture");
    b.tutorial("ButtonLayout");
}

// Page 9: shot restriction, timed finish, speed boost.
void ShotRestriction(Builder& b) {
    b.place(9, "TabSheet4");
    constexpr const char* kPowers[] = {"205", "220", "390", "420"};
    for (int n = 1; n <= 4; ++n)
        b.edit(Num("ShotPower_", n), kPowers[n - 1])
            .role(std::string("shot power on D-pad ") + kDirections[n - 1]);
    for (int n = 1; n <= 4; ++n)
        b.colorCombo(Num("ShotColor_", n), 5).role(Num("LED colour of shot power ", n));
    for (int n = 1; n <= 4; ++n) b.image(Num("Brixom", n), 5).role(Num("swatch of ShotColor_", n));
    b.buttons("Z17_CtrInput7", "XB21", 7).role("modifier held with the D-pad for the shot power");
    b.check("ChBox_AddPowerShot", "add this script to the Skills")
        .role("adds the shot power restriction");
    b.led("led_FinessePowRestr").role("finesse shot power restriction");
    b.edit("LMDFinesseShotPower", "220").role("finesse shot power limit");
    b.led("led_TimedFinish").role("press-sensitive timed finish");
    b.led("led_TFInstant").disabled().role("instant timed finish");
    b.led("TF_PressSensitive").on().group(18).role("press-sensitive timed finish available");
    b.led("TF_Instant").group(18).role("instant timed finish available");
    b.edit("TimedFinishEdt", "220").role("first tap hold time");
    b.edit("edtSecShot", "160").role("pause before the second tap");
    b.led("led_PingTF").role("add the ping to the timed finish");
    b.edit("TF_Ping", "70").role("timed finish ping");
    b.led("led_TimedFinesse").role("timed finesse finish");
    b.edit("CurvyEdit5", "220").role("timed finesse first tap hold time");
    b.edit("CurvyEdit7", "160").role("timed finesse pause");
    b.led("led_TFF").role("add the ping to the timed finesse finish");
    b.edit("PingEdt", "70").role("timed finesse ping");
    b.led("led_UseDefault").on().group(84).role("timed finesse by finesse + shot");
    b.led("ledUseCustomBtn").group(84).role("timed finesse by its own button");
    b.buttons("Z17_CtrInput34", "XB21", 5)
        .hint("Button to start Timed Finesse Finishing")
        .role("custom timed finesse button");
    b.led("led_VMSpeed").role("script cycle time line");
    b.radio("RGrVMSpeed", "VM6", 0).role("script cycle time");
    b.scriptMemo("SyntaxMemo1").hidden().role("the main script buffer");
    b.skinButton("cySkinButton1")
        .hint("Generate only Shot Power Restriction script and copy it to Clipboard")
        .role("generate the shot power script");
    b.image("btnTimedFinishing", 77).role("generate the timed finishing script");
    b.skinButton("cySkinButton5")
        .hidden()
        .hint("Generate only TIMED FINISHING and/or TIMED FINESSE FINISHING")
        .role("generate the timed finishing script");
    b.led("led_AddSkill").role("instant timed-finish refresh");
}

// Page 10: defence, open up, bridge skill.
void Defence(Builder& b) {
    b.place(10, "TabSheet12");
    b.led("ledDefense").role("defence mod");
    b.led("ledTeammateCont").role("teammate contain");
    b.label("lablCOntain", "Teammate contain OFF").role("teammate contain state");
    b.led("ledOpenUpMOD").role("open-up mod");
    b.led("ledBridge").role("bridge skill move");
    b.led("ledBridgeSkillSprintBtn").on().group(167).role("bridge skill by double tap of sprint");
    b.led("ledBridgeSkillBtn").group(167).role("bridge skill by its own button");
    b.buttons("Z17_CtrInput23", "XB21", 0).role("bridge skill button");
    b.memo("ZoneFunction").role("zone function template");
    b.hiddenList("lboxStepOverBoost").role("step-over boost template");
    b.tutorial("cySkinButton12");
}

// Page 11: celebrations.
void Celebrations(Builder& b) {
    b.place(11, "TabSheet5");
    b.buttons("Z17_CtrInput8", "XB21", 5).role("button held while the D-pad starts a celebration");
    for (int n = 1; n <= 4; ++n)
        b.listCombo(Num("LMDCelebration", n))
            .items("CEL81")
            .index(n - 1)
            .role(std::string("celebration on D-pad ") + kDirections[n - 1]);
    b.led("led_AddCelebrations").role("adds celebrations to the skill scripts");
    for (int n = 1; n <= 4; ++n)
        b.led(Num("led_AddCel", n))
            .role(std::string("celebration on D-pad ") + kDirections[n - 1] + " enabled");
    b.memo("smemoCelebrate").role("celebrations script template");
    b.memo("smemoAddCelebration").role("celebration template of the skill scripts");
    b.textList("LMDTextListBox1", "CEL81").popup("PopupMenu1").role("the 81 celebrations");
    b.skinButton("led_Celebrations").role("generate the celebrations script");
    b.tutorial("cySkinButton13");
}

// Page 12: the edition-17 script.
void Edition17(Builder& b) {
    b.place(12, "TabSheet3");
    b.combo("Z17_skill1", "S31").role("skill on SHARE/VIEW");
    for (int n = 2; n <= 5; ++n)
        b.combo(Num("Z17_skill", n), "S31")
            .role(std::string("skill on D-pad ") + kDirections[n - 2]);
    b.combo("CBOneDirSkill", "S31").disabled().role("one-direction skill");
    b.lmdCheck("EnOneDirSkill", "Enable Skills with one direction.")
        .role("enables the one-direction skill");
    b.combo("CBAddSkill", "S31").disabled().role("additional skill");
    b.lmdCheck("EnAdditSkill", "Enable - Additional Skills. ").role("enables the additional skill");
    b.buttons("Z17_CtrInput1", "XB21", 7).role("button held with the D-pad");
    b.buttons("Z17_CtrInput2", "XB25", 6).role("execute skill to the left");
    b.buttons("Z17_CtrInput3", "XB25", 3).role("execute skill to the right");
    b.radio("RadGrLeft", "CLK", 1).role("left/right start by one or double click");
    b.buttons("Z17_CtrInput4", "XB21", 5).role("one-direction skill button");
    b.radio("RadGrOneDir", "CLK", 0).role("one-direction click mode");
    b.buttons("Z17_CtrInput5", "XB21", 7).role("additional skill: press button");
    b.buttons("Z17_CtrInput6", "XB21", 8).role("additional skill: hold button");
    b.label("LMDLabel11", "Hold button").role("additional skill trigger");
    b.label("LMDLabel13", "Press button").role("additional skill trigger");
    b.lmdCheck("LMDCheckBox5", "Add Color Indication").role("colour indication of the skills");
    constexpr int kTags[] = {5, 1, 2, 3, 4};
    for (int n = 1; n <= 5; ++n)
        b.colorCombo(Num("Color_", n), kTags[n - 1])
            .hidden()
            .role(n == 1 ? std::string("colour of the default skill")
                         : std::string("colour of D-pad ") + kDirections[n - 2]);
    b.textList("LMDTextListBox4", "Z17MARK").popup("PopupMenu1").role("skills in use");
    b.image("img_btn", 50).role("generate, copy and clear buttons");
    b.image("img_Generate", -1).role("generate the edition-17 script");
    b.image("img_copy", -1).role("copy the edition-17 script");
    b.image("img_clear", -1).role("clear the edition-17 script");
    b.scriptMemo("SyntaxMemo17").role("the edition-17 script view");
    b.hiddenList("ListBoxCombos").role("skill id to run statement");
    b.coveredRefresh("LMDSpeedButton1");
}

// Page 13: the edition-16 script, and the data lists the window keeps there.
void Edition16(Builder& b) {
    b.place(13, "TabSheet38");
    b.combo("Z16_Skills1", "S21").role("default skill");
    for (int n = 2; n <= 5; ++n)
        b.combo(Num("Z16_Skills", n), "S21")
            .role(std::string("skill on D-pad ") + kDirections[n - 2]);
    b.combo("Z16_OneDirSkills", "D6").disabled().role("one-direction skill");
    b.lmdCheck("LMDCheckBoxOneDir", "Enable Skills with one direction.")
        .role("enables the one-direction skill");
    b.radio("RadGroup_OneDirectionZ16", "CLK", 0)
        .caption("How to work")
        .role("one-direction skill by one or double click");
    b.combo("Z16_AdditionalSkills", "A5").disabled().role("additional skill");
    b.lmdCheck("LMDCheckBoxAdditionalSkills", "Enable - Additional Skills. ")
        .role("enables the additional skill");
    b.buttons("cb_ControllerInput1", "XB21", 7).role("button held with the D-pad");
    b.buttons("cb_ControllerInput2", "XB25", 6).role("execute skill to the left");
    b.buttons("cb_ControllerInput3", "XB25", 3).role("execute skill to the right");
    b.radio("LMDRadioGroupLEFT", "CLK", 1).role("left start by one or double click");
    b.radio("LMDRadioGroupRight", "CLK", 1).role("right start by one or double click");
    b.buttons("cb_ControllerInput4", "XB21", 5).role("one-direction skill button");
    b.buttons("cb_ControllerInput5", "XB21", 7).role("additional skill: press button");
    b.buttons("cb_ControllerInput6", "XB21", 8).role("additional skill: hold button");
    b.label("LMDLabel17", "Hold button").role("additional skill trigger");
    b.label("LMDLabel26", "Press button").role("additional skill trigger");
    b.edit("LMDEdit28", "300").caption("Time for double click :").role("time for double click");
    b.lmdCheck("LMDCheckBox8", "Add Color Indication to Script").role("colour indication");
    b.colorCombo("DefultColor", 5).hidden().role("colour of the default skill");
    for (int n = 1; n <= 4; ++n)
        b.colorCombo(Num("DefultColor", n), n)
            .hidden()
            .role(std::string("colour of D-pad ") + kDirections[n - 1]);
    b.textList("LMDTextListBox2", "Z16MARK").blankRows(1).role("skills in use");
    b.speedButton("LMDSpBtn_Z16_Copy", "Copy Script").disabled().role("copy the edition-16 script");
    b.speedButton("LMDSpBtn_Z16_Generate", "").role("generate the edition-16 script");
    b.speedButton("LMDSpeedButton104", "Clear Script").role("clear the edition-16 script");
    b.speedButton("LMDSpeedButton14", "Refresh list").role("refresh the highlight list");
    b.scriptMemo("SyntaxMemo13").role("the edition-16 script view");
    b.hiddenList("ListBox3").role("skill id to run statement");
    b.hiddenList("ListBox2").role("the colour statements");
    b.hiddenList("ListBoxCONS_1").role("Xbox One button list");
    b.hiddenList("ListBoxCONS_2").role("Xbox 360 button list");
    b.hiddenList("ListBoxCONS_3").role("PS4 button list");
    b.hiddenList("ListBoxCONS_4").role("PS3 button list");
    b.add("LBox_CurrentControler", Kind::HiddenList)
        .hidden()
        .role("the picked console's identifiers");
}

}  // namespace

std::vector<Control> LayoutControls() {
    Builder b;
    Window(b);
    HeaderBar(b);
    DpadSkills(b);
    Elite(b);
    InstantSkills(b);
    RightStick(b);
    OneWaySkills(b);
    SpecialMods(b);
    Penalties(b);
    FreeKicks(b);
    ButtonLayout(b);
    ShotRestriction(b);
    Defence(b);
    Celebrations(b);
    Edition17(b);
    Edition16(b);
    std::vector<Control> controls = b.take();
    BindHandlers(controls);
    return controls;
}

}  // namespace kw::data
