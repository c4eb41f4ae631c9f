// The main window's layout as one table: every control with its kind, place and starting values.
// Rows are written page by page in the order the window shows them; the event bindings live in
// bindings.cpp.
#include "data/layout.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

#include "data/controls.h"
#include "data/elite_modes.h"
#include "data/lists.h"

namespace kw::data {

namespace {

using namespace controls;

using colors::clRed;
using colors::clSilver;
using colors::clWhite;

using Texts = std::pair<Name, const char*>;

// Joins the prefix and the decimal form of n with no separator. For example, Num("lamp of bank ",
// 2) gives "lamp of bank 2", so any space has to be in the prefix.
std::string Num(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// One row of the table: chained setters over the control just added.
class Row {
public:
    // A Row only holds a reference to a Control that Builder keeps in its deque. It is valid only
    // while that Builder lives and until take() moves the controls out. Every setter returns
    // *this, so one statement can chain any number of them over the same control.
    explicit Row(Control& c) : c_(c) {}

    // Items of a picker from its item list.
    Row& items(Picker list) {
        // Copies the picker's shared item list into the control. This replaces whatever items it
        // had, so items() has to come before blankRows() in a chain, or the blank rows are lost.
        const Lines& lines = ItemList(list);
        c_.items.assign(lines.begin(), lines.end());
        return *this;
    }
    // Lines of a hidden list or memo from the fixed data of the window.
    Row& fixedLines() {
        // The lines are looked up by the control's own name. A null result throws LayoutError
        // naming the control, and that aborts the whole LayoutControls() build rather than leaving
        // an empty list.
        const Lines* list = ControlLines(c_.name);
        if (!list) throw LayoutError("no fixed lines for " + c_.name);
        c_.items.assign(list->begin(), list->end());
        return *this;
    }
    // Takes the given lines by value and moves them in, replacing any earlier items.
    Row& lines(LineList lines) {
        c_.items = std::move(lines);
        return *this;
    }
    // Appends n empty strings after the current items. For example, a 10-item list with
    // blankRows(4) ends with 14 items, the last four blank.
    Row& blankRows(int n) {
        c_.items.insert(c_.items.end(), static_cast<std::size_t>(n), "");
        return *this;
    }
    // Stores the starting item index. This is the selection for lists, combos and radio groups,
    // and the shown page for page controls. Builders that never call it leave itemIndex at
    // Control's own initial value.
    Row& index(int i) {
        c_.itemIndex = i;
        return *this;
    }
    // Marks an LED as lit at start. LEDs without on() keep Control's initial ledValue.
    Row& on() {
        c_.ledValue = true;
        return *this;
    }
    // In this table, every group number shared by several LEDs has exactly one of them marked
    // on(), so each group starts with one choice lit.
    Row& group(int g) {
        c_.groupIndex = g;
        return *this;
    }
    // The tag is stored as given and read elsewhere. Here it numbers skill slots (0 to 6 on the
    // D-pad tab) and gives colour combos 5, or 1 to 4 per D-pad direction.
    Row& tag(int t) {
        c_.tag = t;
        return *this;
    }
    // Stores a packed colour value such as colors::clRed, used below for the header strips and the
    // Elite button choices.
    Row& color(std::uint32_t col) {
        c_.color = col;
        return *this;
    }
    Row& hint(std::string h) {
        c_.hint = std::move(h);
        return *this;
    }
    // Clears visible. hiddenList() and memo() call this for every control they make.
    Row& hidden() {
        c_.visible = false;
        return *this;
    }
    // Clears enabled. Here it is used for skill pickers whose use depends on another switch, such
    // as the one-way and additional skill pickers.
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
    // Flags the edit as holding a whole number. numberEdit() is the only builder that sets it.
    Row& numberField() {
        c_.numberField = true;
        return *this;
    }
    // The picture number is stored in listIndex. Images given -1 carry no picture of their own at
    // start. The Elite mode image uses the kElite* numbers here, so its starting mode is what
    // IsEliteMode checks.
    Row& picture(int i) {
        c_.listIndex = i;
        return *this;
    }
    // Stores the menu's name as text. The link to the actual PopupMenu row is by that name, so it
    // must match a name added in Window().
    Row& popup(Name menu) {
        c_.popupMenu = std::string(menu);
        return *this;
    }
    // Sets the position in the parent. Only the four free-kick power edits are given one in this
    // table.
    Row& at(int left, int top) {
        c_.left = left;
        c_.top = top;
        return *this;
    }
    // A short purpose text kept with the control. Several controls share the same role string,
    // such as the two "additional skill trigger" labels.
    Row& role(std::string r) {
        c_.role = std::move(r);
        return *this;
    }
    // Marks a highlight list whose selected rows stand for the skills in use. Only skillsInUse()
    // sets it.
    Row& marksInUse() {
        c_.marksInUse = true;
        return *this;
    }

private:
    // This is a reference, not a copy: every setter writes straight into the Control stored in
    // Builder::controls_.
    Control& c_;
};

// Adds controls to the page and parent set last; a deque keeps earlier rows in place.
class Builder {
public:
    // Following rows sit on page `page` of PageControl10 (-1: the window or the header bar)
    // with the given parent.
    void place(int page, Name parent) {
        // Every later add() copies these two values. Each page function therefore calls place()
        // before its first row, and again whenever the parent changes, or rows would land on the
        // previous page or parent.
        page_ = page;
        parent_ = parent;
    }

    // The new control takes its page and parent from the last place() call. It is appended at the
    // end, and the Row returned points at that last element.
    Row add(Name name, Kind kind) {
        Control c;
        c.name = std::string(name);
        c.kind = kind;
        c.page = page_;
        c.parent = parent_;
        controls_.push_back(std::move(c));
        return Row(controls_.back());
    }

    // The basic list combo. Most of the builders below start from it or from add().
    Row listCombo(Name name) { return add(name, Kind::ListCombo); }
    // A button choice: its console's identifiers (Picker::Buttons21 or Buttons25) and the layout's
    // index.
    Row buttons(Name name, Picker list, int index) {
        // Fills the combo with the console's button identifiers and selects one. For example,
        // buttons(dpad::ModifierButton, Picker::Buttons21, 6) starts on item 6 of the Buttons21
        // list.
        return listCombo(name).items(list).index(index);
    }
    // Unlike listCombo-based builders, no index is set here, so the selection is whatever Control
    // starts with.
    Row combo(Name name, Picker list) { return add(name, Kind::Combo).items(list); }
    // Every colour combo gets the same fixed colour names, copied from kColorComboNames, plus the
    // caller's tag.
    Row colorCombo(Name name, int tag) {
        return add(name, Kind::ColorCombo)
            .lines(LineList(kColorComboNames.begin(), kColorComboNames.end()))
            .tag(tag);
    }
    Row led(Name name) { return add(name, Kind::Led); }
    // An edit that holds a whole number, as every edit of the window does.
    Row numberEdit(Name name, std::string text) {
        // The starting number is passed as text, for example "240", and stored in text, not
        // parsed.
        return add(name, Kind::Edit).text(std::move(text)).numberField();
    }
    // The picture goes to listIndex through Row::picture.
    Row image(Name name, int picture) { return add(name, Kind::Image).picture(picture); }
    Row label(Name name, std::string caption) {
        return add(name, Kind::Label).caption(std::move(caption));
    }
    Row check(Name name, std::string caption) {
        return add(name, Kind::CheckBox).caption(std::move(caption));
    }
    Row lmdCheck(Name name, std::string caption) {
        return add(name, Kind::LmdCheckBox).caption(std::move(caption));
    }
    // A radio group filled from a picker list, with its checked item given by index.
    Row radio(Name name, Picker list, int index) {
        return add(name, Kind::RadioGroup).items(list).index(index);
    }
    // A multi-select highlight list; the focus starts on item 0 and nothing is selected.
    Row textList(Name name, Picker list) { return add(name, Kind::TextList).items(list).index(0); }
    // A highlight list of a skill tab: its selected rows mark the skills in use.
    Row skillsInUse(Name name, Picker list) { return textList(name, list).marksInUse(); }
    // Hidden lists get their lines from ControlLines by name, so the name must have fixed data or
    // the build throws. Rows added as Kind::HiddenList through add() skip this lookup and start
    // empty.
    Row hiddenList(Name name) { return add(name, Kind::HiddenList).fixedLines().hidden(); }
    // Memos built here are also hidden and filled from fixed data. scriptMemo() is the visible,
    // single-blank-line variant.
    Row memo(Name name) { return add(name, Kind::Memo).fixedLines().hidden(); }
    // A script buffer or script view: one line holding a single blank.
    Row scriptMemo(Name name) { return add(name, Kind::Memo).lines({" "}); }
    Row skinButton(Name name) { return add(name, Kind::SkinButton); }
    Row speedButton(Name name, std::string caption) {
        return add(name, Kind::SpeedButton).caption(std::move(caption));
    }
    Row panel(Name name) { return add(name, Kind::Panel); }
    // Every tutorial button gets the same hint and role, so tabs differ only by the name passed
    // in.
    Row tutorial(Name name) {
        return skinButton(name)
            .hint("Open default Browser and watch Tutorial")
            .role("video tutorial of this tab");
    }
    // The "Refresh list" buttons that lie under their tab's highlight list.
    Row coveredRefresh(Name name) {
        return speedButton(name, "Refresh list").role("refreshes the highlight list of its tab");
    }

    // Moves every control out in the order they were added, which is the order of the page
    // functions in LayoutControls(). Afterwards the deque holds moved-from controls, so take() is
    // meant to be called once, after the last row, and no Row should be used after it.
    std::vector<Control> take() {
        return std::vector<Control>(std::make_move_iterator(controls_.begin()),
                                    std::make_move_iterator(controls_.end()));
    }

private:
    std::deque<Control> controls_;
    // A page of -1 marks rows that are not on a page of the main page control, such as the window,
    // the header bar, menus and their items.
    int page_ = -1;
    // Starts empty, which is the parent the form itself gets before Window() places anything under
    // kForm.
    std::string parent_;
};

// A main tab: its control name and the caption shown on it.
struct Tab {
    Name name;
    const char* caption;
};
// The position in this array becomes the page number in Window(), counting from 0. The page
// functions below hard-code the same numbers, for example Elite() uses place(1, window::EliteTab),
// so reordering this table also means changing those place() calls.
constexpr Tab kTabs[] = {
    {window::DpadSkillsTab, "ZOTA 22"},
    {window::EliteTab, "ZOTA 22 - XB1 ELITE Controler"},
    {window::InstantSkillsTab, "ZOTA 22 Instant Skills"},
    {window::RightStickTab, "ZOTA 22 RIGHT STICK"},
    {window::OneWaySkillsTab, "One Way Skills "},
    {window::SpecialModsTab, "SPECIAL MODS"},
    {window::PenaltiesTab, "ZOTA  22 - PENALTYS"},
    {window::FreeKicksTab, "ZOTA 22 FREE KICKS"},
    {window::ButtonLayoutTab, "Button Layout / Settings / Low Driven Shot"},
    {window::ShotRestrictionTab, "Shot Restriction, Timed Finish, Speed Boost "},
    {window::DefenceTab, "DEFENSE / OPEN UP / BRIDGE SKILL"},
    {window::CelebrationsTab, "All Celebrations ZOTA 21"},
    {window::Edition17Tab, "ZOTA 17"},
    {window::Edition16Tab, " ZOTA 16 "},
};

// The four captions of the special-mods sub-pages, matched by index to kModsPages[0..3] in
// SpecialMods().
constexpr const char* kModsPageCaptions[] = {"SHOT WITH FULL POWER /  LS SENS / CHIP SHOOT",
                                             "ULTIMATE FINISHING", "ULTIMATE PASSING ",
                                             "DYNAMIC FINISHING"};

// The fixed order of directions. Loops over slots 1 to 4 read kDirections[n - 1], so slot 1 is up
// and slot 4 is left. The edition-17 and edition-16 loops, which run n from 2 to 5, read
// kDirections[n - 2] for the same mapping.
constexpr const char* kDirections[] = {"up", "right", "down", "left"};
// Paddle names in the order of elite::Paddles and button_layout::PaddleButtons; both loops index
// it from 0.
constexpr const char* kPaddles[] = {"PR1", "PR2", "PL1", "PL2"};

// Adds the form first with no parent, then everything that hangs directly on it. This includes one
// Page row per kTabs entry, the popup menus and their items.
void Window(Builder& b) {
    b.place(-1, "");
    b.add(std::string(kForm), Kind::Form).role("the main window");
    b.place(-1, kForm);
    // Index 0 makes the first kTabs entry the tab shown at start.
    b.add(std::string(kPageControl), Kind::PageControl).index(0).role("the tabs");
    b.panel(std::string(kHeaderBar)).role("header bar");
    b.add(window::StatusBar, Kind::StatusBar).role("hint of the control under the mouse");
    // Counts pages from 0 in kTabs order. For example, the sixth entry, SpecialModsTab, becomes
    // page 5, matching SpecialMods().
    int page = 0;
    // Each tab row sits on its own page number, with the page control as its parent.
    for (const Tab& tab : kTabs) {
        b.place(page++, kPageControl);
        b.add(tab.name, Kind::Page).caption(tab.caption);
    }

    // Non-visual components.
    b.place(-1, kForm);
    b.add(window::ListCopyMenu, Kind::PopupMenu).role("list copy menu");
    b.add(window::ColourMenu, Kind::PopupMenu).role("colour menu of the skill slots");
    // Added through add() instead of hiddenList(), so no fixed lines are looked up and the
    // completion list starts with no items.
    b.add(window::ButtonNameCompletion, Kind::HiddenList)
        .hidden()
        .role("auto-completion list of the script views (Ctrl+E)");
    // The menu items name their menu as parent, and they stay at page -1.
    b.place(-1, window::ListCopyMenu);
    b.add(window::CopyItem, Kind::MenuItem).caption("Copy");
    b.add(window::CopyAllItem, Kind::MenuItem).caption("Copy All");
    b.place(-1, window::ColourMenu);
    // Seven colour items, each added with its caption under ColourMenu. The skill pickers reach
    // this menu through popup(window::ColourMenu).
    for (auto [name, caption] : std::initializer_list<Texts>{{window::BlueItem, "Blue"},
                                                             {window::RedItem, "Red"},
                                                             {window::GreenItem, "Green"},
                                                             {window::PinkItem, "Pink"},
                                                             {window::SkyBlueItem, "SkyBlue"},
                                                             {window::YellowItem, "Yellow"},
                                                             {window::WhiteItem, "White"}})
        b.add(name, Kind::MenuItem).caption(caption);

    // Covered by the page control; a child of the window itself.
    b.place(-1, kForm);
    // It is placed on the form rather than on the shot restriction page, which has its own
    // TimedFinishRefreshSwitch with the same role.
    b.led(window::CoveredTimedFinishSwitch).role("instant timed-finish refresh");
}

void HeaderBar(Builder& b) {
    b.place(-1, kHeaderBar);
    // Only the two banners get picture numbers (63 and 67). The clickable pick and link images
    // start at -1.
    b.image(header::ConsoleBanner, 63).role("console banner");
    b.image(header::PickXbox360, -1).role("console pick: Xbox 360");
    b.image(header::PickXboxOne, -1).role("console pick: Xbox One");
    b.image(header::PickPs4, -1).role("console pick: PS4");
    b.image(header::PickPs3, -1).role("console pick: PS3");
    b.image(header::HelpBanner, 67).role("help banner");
    b.image(header::ForumLink, -1)
        .hint("Open the Kickwright forum thread in your browser")
        .role("forum link");
    b.image(header::UpdateButton, -1)
        .hint("Look for a newer version of Kickwright and download it")
        .role("update");
    b.image(header::DonationLink, -1)
        .hint("Open the donation page in your browser")
        .role("donation link");
    b.label(header::PenaltyLabel, "PENALTY").role("opens the penalties tab");
    b.label(header::ShotPowerLabel, "SHOT POWER").role("opens the shot restriction tab");
    b.label(header::TimedFinishLabel, "TIMED FINISH").role("opens the shot restriction tab");
    b.label(header::TimedFinesseLabel, "TIMED FINESSE").role("opens the shot restriction tab");
    b.label(header::LowDrivenLabel, "LOW DRIVEN").role("opens the button layout tab");
    // All five strips start red, which by their role means off at start.
    for (Name strip : {header::PenaltyStrip, header::ShotPowerStrip, header::TimedFinishStrip,
                       header::TimedFinesseStrip, header::LowDrivenStrip})
        b.panel(strip).color(clRed).role("indicator strip: lime on, red off");
}

// Page 0: D-pad skills of the current edition.
void DpadSkills(Builder& b) {
    // Tags 0 to 6 number the seven skill pickers of this tab: SHARE/VIEW is 0, the four D-pad
    // slots are 1 to 4, the one-way skill is 5, and the additional skill is 6. Each picker starts
    // on item 7 of its list.
    b.place(0, window::DpadSkillsTab);
    b.listCombo(dpad::ShareSkill)
        .items(Picker::DpadSkills)
        .index(7)
        .tag(0)
        .popup(window::ColourMenu)
        .hint("Select Skill that will link to the SHARE/VIEW button.")
        .role("skill on the SHARE/VIEW button");
    // This loop uses elements 1 to 4 of dpad::SkillSlots, not 0 to 3, with the direction taken
    // from kDirections[n - 1]. For example, n = 1 is SkillSlots[1] on "up" with tag 1.
    for (int n = 1; n <= 4; ++n)
        b.listCombo(dpad::SkillSlots[n])
            .items(Picker::DpadSkills)
            .index(7)
            .tag(n)
            .popup(window::ColourMenu)
            .role(std::string("skill on D-pad ") + kDirections[n - 1]);
    // Starts disabled and is drawn from FirstSkills15, unlike the D-pad slots.
    b.listCombo(dpad::OneWaySkill)
        .items(Picker::FirstSkills15)
        .index(7)
        .tag(5)
        .disabled()
        .popup(window::ColourMenu)
        .role("one-way skill");
    b.listCombo(dpad::AdditionalSkill)
        .items(Picker::FirstSkills29)
        .index(7)
        .tag(6)
        .disabled()
        .popup(window::ColourMenu)
        .caption("Aditional Skill")
        .role("additional skill");
    b.led(dpad::AddOneWaySkill).role("adds the one-way skill");
    b.led(dpad::AddAdditionalSkill).role("adds the additional skill");
    // Group 55 pairs the active-skill tap modes with one tap lit, and group 67 does the same for
    // the one-way skill.
    b.led(dpad::ActiveSkillOneTap).on().group(55).role("start the active skill by one tap");
    b.led(dpad::ActiveSkillDoubleTap).group(55).role("start the active skill by double tap");
    b.led(dpad::OneWayOneTap).on().group(67).role("start the one-way skill by one tap");
    b.led(dpad::OneWayDoubleTap).group(67).role("start the one-way skill by double tap");
    b.led(dpad::BlockLeftStartButton).role("stop the left start button's output");
    b.led(dpad::BlockRightStartButton).role("stop the right start button's output");
    b.led(dpad::ColourIndication)
        .caption("add color indication")
        .role("LED colour of the skill slots");
    // The two start buttons use the larger Buttons25 list, while the other buttons on this tab use
    // Buttons21.
    b.buttons(dpad::RightStartButton, Picker::Buttons25, 3).role("start skill to the right");
    b.buttons(dpad::LeftStartButton, Picker::Buttons25, 6).role("start skill to the left");
    b.buttons(dpad::ModifierButton, Picker::Buttons21, 6).role("modifier held with the D-pad");
    b.buttons(dpad::OneWayButton, Picker::Buttons21, 5).role("one-way skill button");
    b.buttons(dpad::AdditionalFirstButton, Picker::Buttons21, 7)
        .role("additional skill: button held");
    b.buttons(dpad::AdditionalSecondButton, Picker::Buttons21, 8)
        .role("additional skill: button pressed");
    b.label(dpad::AdditionalFirstLabel, "hold").role("additional skill trigger");
    b.label(dpad::AdditionalSecondLabel, "press").role("additional skill trigger");
    // The highlight list is filled from the same DpadSkills list as the slots, so each of its rows
    // lines up with a skill item.
    b.skillsInUse(dpad::SkillsInUse, Picker::DpadSkills)
        .popup(window::ListCopyMenu)
        .role("skills in use");
    b.hiddenList(dpad::RunStatements).role("skill id to run statement");
    b.skinButton(dpad::Generate).role("generate the D-pad skills script");
    b.coveredRefresh(dpad::RefreshList);
}

// Page 1: the Xbox Elite controller.
void Elite(Builder& b) {
    b.place(1, window::EliteTab);
    // The mode image starts at kEliteUseModifiers (27). The three mode numbers are the only
    // pictures IsEliteMode accepts as a mode.
    b.image(elite::Mode, kEliteUseModifiers)
        .role("Elite mode: 27 modifiers, 28 only paddles, 29 switch");
    b.image(elite::PickUseModifiers, -1).role("mode pick: use modifiers");
    b.image(elite::PickOnlyPaddles, -1).role("mode pick: only paddles");
    b.image(elite::PickSwitchButtons, -1).role("mode pick: switch buttons");
    // The three bank choices start on item 6 of Buttons25, with white colour and a shared hint.
    // Num makes their roles "modifier or bank button 1" to "… 3".
    for (int n = 1; n <= 3; ++n)
        b.buttons(elite::Banks[n - 1], Picker::Buttons25, 6)
            .color(clWhite)
            .hint("Modifier Button")
            .role(Num("modifier or bank button ", n));
    // Starts hidden. The other two additional buttons below stay visible with the same silver
    // colour.
    b.buttons(elite::SwitchButton, Picker::Buttons25, 6)
        .color(clSilver)
        .hidden()
        .role("switch button");
    b.buttons(elite::LeftAdditionalButton, Picker::Buttons25, 6)
        .color(clSilver)
        .role("left additional double-click button");
    b.buttons(elite::RightAdditionalButton, Picker::Buttons25, 6)
        .color(clSilver)
        .role("right additional double-click button");
    b.listCombo(elite::LeftAdditionalSkill)
        .items(Picker::FirstSkills15)
        .index(6)
        .color(clSilver)
        .role("left additional skill");
    b.listCombo(elite::RightAdditionalSkill)
        .items(Picker::FirstSkills15)
        .index(6)
        .color(clSilver)
        .role("right additional skill");
    b.led(elite::AddAdditionalButtons)
        .caption("Additional double click buttons")
        .role("adds the additional double-click buttons");
    // Lit at start, so paddles begin in the one-press mode. Per its role, unlit means double tap.
    b.led(elite::PaddlesOnOnePress).on().role("paddles start by one press (off: double tap)");
    // Paddle combos are a separate kind filled from DpadSkills, and no index is set for them.
    for (int n = 0; n < 4; ++n)
        b.add(elite::Paddles[n], Kind::PaddleCombo)
            .items(Picker::DpadSkills)
            .role(std::string("skill of paddle ") + kPaddles[n]);
    b.skillsInUse(elite::SkillsInUse, Picker::DpadSkills).role("skills assigned to paddles");
    // Three bank lamps share picture 20 and start hidden.
    for (int n = 1; n <= 3; ++n)
        b.image(elite::BankLamps[n - 1], 20).hidden().role(Num("lamp of bank ", n));
    b.image(elite::ModePanel, 26).role("mode panel");
    b.image(elite::SwitchButtonPicture, 31).hidden().role("switch button picture");
    b.image(elite::DevicePicture, 35).role("device picture");
    for (int n = 1; n <= 4; ++n)
        b.image(elite::PaddleDirections[n - 1], 39).role(Num("direction of paddle ", n));
    b.hiddenList(elite::RunTexts).role("skill id to paddle run text");
    b.skinButton(elite::Generate)
        .hint("Generate and Copy Script to the Clipboard.")
        .role("generate the Elite script");
}

// Page 2: instant skills.
void InstantSkills(Builder& b) {
    b.place(2, window::InstantSkillsTab);
    // The lambda captures the builder by reference and returns the Row, so each call can still
    // chain role(). All five skills start on item 0 with the colour menu and differ only by tag.
    auto skill = [&](Name name, int tag) {
        return b.listCombo(name).items(Picker::Skills).index(0).tag(tag).popup(window::ColourMenu);
    };
    skill(instant::Skill1Left, 5).role("instant skill 1, left");
    skill(instant::Skill1Right, 5).role("instant skill 1, right");
    skill(instant::Skill2, 5).role("instant skill 2");
    skill(instant::Skill3, 5).role("instant skill 3");
    // Skill 4 gets tag 6, and skills 1 to 3 get tag 5.
    skill(instant::Skill4, 6).role("instant skill 4 (one way)");
    b.buttons(instant::ModifierButton, Picker::Buttons21, 6)
        .role("modifier held with the other buttons");
    b.buttons(instant::Skill1LeftButton, Picker::Buttons21, 7).role("first skill to the left");
    b.buttons(instant::Skill1RightButton, Picker::Buttons21, 7).role("first skill to the right");
    b.buttons(instant::Skill2LeftButton, Picker::Buttons21, 7).role("second skill to the left");
    b.buttons(instant::Skill2RightButton, Picker::Buttons21, 5).role("second skill to the right");
    b.buttons(instant::Skill3LeftButton, Picker::Buttons25, 6).role("third skill to the left");
    b.buttons(instant::Skill3RightButton, Picker::Buttons25, 3).role("third skill to the right");
    b.buttons(instant::Skill4Button, Picker::Buttons21, 8).role("one-way skill (skill 4)");
    // The highlight list holds the Skills items followed by four blank rows.
    b.skillsInUse(instant::SkillsInUse, Picker::Skills)
        .blankRows(4)
        .popup(window::ListCopyMenu)
        .role("instant skills in use");
    b.hiddenList(instant::RunStatements).role("skill id to instant run statement");
    b.skinButton(instant::Generate).role("generate the instant skills script");
    b.tutorial(instant::Tutorial);
    b.coveredRefresh(instant::RefreshList);
}

// Page 3: right stick.
void RightStick(Builder& b) {
    b.place(3, window::RightStickTab);
    // The four stick directions use Skills[0..3] with tags 1 to 4.
    for (int n = 1; n <= 4; ++n)
        b.listCombo(right_stick::Skills[n - 1])
            .items(Picker::Skills)
            .index(0)
            .tag(n)
            .popup(window::ColourMenu)
            .role(std::string("skill on right-stick ") + kDirections[n - 1]);
    // Skills[4] and Skills[5] are the two one-way skills. Both get tag 1, and n == 5 picks the
    // left button.
    for (int n = 5; n <= 6; ++n)
        b.listCombo(right_stick::Skills[n - 1])
            .items(Picker::Skills)
            .index(0)
            .tag(1)
            .popup(window::ColourMenu)
            .role(std::string("one-way skill of the ") + (n == 5 ? "left" : "right") + " button");
    b.buttons(right_stick::LeftSkillButton, Picker::Buttons21, 5)
        .hint("Adidtional Skills start button")
        .role("left additional skill start button");
    b.buttons(right_stick::RightSkillButton, Picker::Buttons21, 5)
        .hint("Adidtional Skills start button")
        .role("right additional skill start button");
    b.buttons(right_stick::ModifierButton, Picker::Buttons21, 8)
        .role("modifier held (modifier mode)");
    b.buttons(right_stick::OnOffButton, Picker::Buttons21, 5)
        .role("switch on and off (on/off mode)");
    b.buttons(right_stick::DisableButton, Picker::Buttons21, 7)
        .role("held to disable the right-stick skills");
    // Group 113 holds three mode LEDs, with the modifier mode lit at start.
    b.led(right_stick::ModifierMode).on().group(113).role("active while the modifier is held");
    b.led(right_stick::OnOffMode).group(113).role("switched by double tap");
    b.led(right_stick::AlwaysOnMode).group(113).role("always active");
    // Groups 81 and 82 are the tap choices of the left and right additional buttons, each starting
    // on one tap.
    b.led(right_stick::LeftButtonOneTap).on().group(81).role("left additional button: one tap");
    b.led(right_stick::LeftButtonDoubleTap).group(81).role("left additional button: double tap");
    b.led(right_stick::RightButtonOneTap).on().group(82).role("right additional button: one tap");
    b.led(right_stick::RightButtonDoubleTap).group(82).role("right additional button: double tap");
    b.led(right_stick::DisableWhileHeld).role("temporary disabling by a held button");
    b.led(right_stick::BlockModifierButton).role("stop the modifier's output");
    b.led(right_stick::BlockOnOffButton).role("stop the switch button's output");
    b.led(right_stick::BlockSkillButtons).role("stop the additional buttons' output");
    b.led(right_stick::ColourIndication).role("LED colour of the right-stick skills");
    b.label(right_stick::ColourLabel, "do not add color indication for RS Skills")
        .role("colour indication");
    // The on and off colour choices both use tag 5, as do the matching swatch images with picture
    // 5.
    b.colorCombo(right_stick::OnColour, 5).role("LED colour while the skills are on");
    b.colorCombo(right_stick::OffColour, 5).role("LED colour while the skills are off");
    b.image(right_stick::OnSwatch, 5).role("swatch of RS_ON");
    b.image(right_stick::OffSwatch, 5).role("swatch of RS_OFF");
    b.check(right_stick::CombineWithPaddles, "Combine RS Skills with XB1 Elite - Only Paddles")
        .role("adds the right-stick block to the only-paddles script");
    b.check(right_stick::CombineWithInstantSkills, "Combine RS Skills with Instant Skills")
        .role("adds the instant skills to the right-stick script");
    b.image(right_stick::ControllerPicture, 79).role("controller picture");
    b.hiddenList(right_stick::RunTexts).role("skill id to right-stick run text");
    b.skinButton(right_stick::Generate).role("generate the right-stick script");
    b.tutorial(right_stick::Tutorial);
}

// Page 4: one-way skills.
void OneWaySkills(Builder& b) {
    b.place(4, window::OneWaySkillsTab);
    // Per-skill tags: skills 1 to 3 get 5 and skill 4 gets 6, the same split as on the instant
    // skills tab.
    constexpr int kTags[] = {5, 5, 5, 6};
    for (int n = 1; n <= 4; ++n)
        b.listCombo(one_way::Skills[n - 1])
            .items(Picker::Skills)
            .index(0)
            .tag(kTags[n - 1])
            .popup(window::ColourMenu)
            .role(Num("one-way skill ", n));
    b.buttons(one_way::Skill1Button, Picker::Buttons21, 6).role("start button of skill 1");
    b.buttons(one_way::Skill2Button, Picker::Buttons21, 3).role("start button of skill 2");
    b.buttons(one_way::Skill3Button, Picker::Buttons25, 8).role("start button of skill 3");
    b.buttons(one_way::Skill4Button, Picker::Buttons21, 5).role("start button of skill 4");
    // Groups 72 and 73 pair their double-tap LEDs crosswise.
    const std::pair<Name, Name> kTaps[] = {{one_way::Skill1OneTap, one_way::Skill1DoubleTap},
                                           {one_way::Skill2OneTap, one_way::Skill2DoubleTap},
                                           {one_way::Skill3OneTap, one_way::Skill3DoubleTap},
                                           {one_way::Skill4OneTap, one_way::Skill4DoubleTap}};
    // Each skill's LED pair gets group 70 + n. For example, skill 1 uses group 71 and skill 4 uses
    // group 74, with one tap lit.
    for (int n = 1; n <= 4; ++n) {
        const auto [oneTap, doubleTap] = kTaps[n - 1];
        b.led(oneTap).on().group(70 + n).role(Num("start skill by one tap ", n));
        b.led(doubleTap).group(70 + n).role(Num("start skill by double tap ", n));
    }
    // All four block LEDs start lit here, unlike the block LEDs of the D-pad and right-stick tabs.
    b.led(one_way::BlockSkill1Button).on().role("stop start button 1's output");
    b.led(one_way::BlockSkill2Button).on().role("stop start button 2's output");
    b.led(one_way::BlockSkill3Button).on().role("stop start button 3's output");
    b.led(one_way::BlockSkill4Button).on().role("stop start button 4's output");
    // The exit sides are added for skills 3, 4, 1 and 2 in that order. Skills 1 and 3 start on
    // side item 0, and skills 2 and 4 start on item 1.
    b.listCombo(one_way::Skill3Exit).items(Picker::Sides).index(0).role("exit side of skill 3");
    b.listCombo(one_way::Skill4Exit).items(Picker::Sides).index(1).role("exit side of skill 4");
    b.listCombo(one_way::Skill1Exit).items(Picker::Sides).index(0).role("exit side of skill 1");
    b.listCombo(one_way::Skill2Exit).items(Picker::Sides).index(1).role("exit side of skill 2");
    b.led(one_way::CombineSkill3).role("combine skill 3 with a second skill");
    b.led(one_way::CombineSkill4).role("combine skill 4 with a second skill");
    b.listCombo(one_way::Skill3Follow)
        .items(Picker::CombineSkills)
        .index(0)
        .popup(window::ColourMenu)
        .role("skill combined with skill 3");
    b.listCombo(one_way::Skill4Follow)
        .items(Picker::CombineSkills)
        .index(0)
        .popup(window::ColourMenu)
        .role("skill combined with skill 4");
    // The highlight list holds the Skills items followed by two blank rows.
    b.skillsInUse(one_way::SkillsInUse, Picker::Skills)
        .blankRows(2)
        .popup(window::ListCopyMenu)
        .role("one-way skills in use");
    b.hiddenList(one_way::RunStatements).role("skill id to one-way statement");
    b.hiddenList(one_way::CombineMenu).role("combine-menu lines");
    b.skinButton(one_way::Generate).role("generate the one-way skills script");
    b.tutorial(one_way::Tutorial);
    b.coveredRefresh(one_way::RefreshList);
}

// Page 5: special mods, on the four pages of a page control of their own.
void SpecialMods(Builder& b) {
    // A second page control sits on page 5 of the main one. Its four pages and their rows keep
    // page 5, because page always refers to the main page control.
    b.place(5, window::SpecialModsTab);
    b.add(std::string(kModsPageControl), Kind::PageControl).index(0).role("special mods pages");
    b.place(5, kModsPageControl);
    // Pairs kModsPages[i] with kModsPageCaptions[i]. Both arrays must hold at least four entries.
    for (int i = 0; i < 4; ++i)
        b.add(std::string(kModsPages[i]), Kind::Page).caption(kModsPageCaptions[i]);

    // Each sub-page becomes the parent before its rows are added.
    b.place(5, kModsPages[0]);
    b.led(mods::FullPower).role("shot with full power");
    b.buttons(mods::FullPowerButton, Picker::Buttons21, 5).role("full-power shot button");
    // Starting strengths are given as text: 240 for full power and 180 for the chip shot.
    b.numberEdit(mods::FullPowerStrength, "240").role("full-power strength");
    b.memo(mods::FullPowerCombo).role("full-power combo template");
    b.led(mods::ChipShot).role("chip shot");
    b.buttons(mods::ChipShotButton, Picker::Buttons21, 5).role("chip shot button");
    b.numberEdit(mods::ChipShotStrength, "180").role("chip-shot strength");
    b.memo(mods::ChipShotCombo).role("chip-shot combo template");
    b.led(mods::LeftStickSensitivity).role("left-stick sensitivity while dribbling");
    b.numberEdit(mods::LeftStickSensitivityValue, "88").role("left-stick sensitivity");
    b.led(mods::SprintFaster).hidden().role("sprint faster");

    b.place(5, kModsPages[1]);
    b.led(mods::UltimateFinishing).role("ultimate finishing");
    // Group 97 starts with the tap-or-hold choice lit.
    b.led(mods::UltimateTapOrHold)
        .on()
        .group(97)
        .caption("Tap to shoot / Hold for Full Power")
        .role("ultimate finishing without over-powering");
    b.led(mods::UltimateFullPower)
        .group(97)
        .caption("Shoot with Full Power")
        .role("ultimate finishing with full power");
    b.numberEdit(mods::ShotLimitInsideBox, "170").role("shot hold limit inside the box");
    b.numberEdit(mods::FinesseLimitOutsideBox, "210")
        .role("finesse shot hold limit outside the box");
    // Hidden, and by its role not read by any script.
    b.buttons(mods::UnusedButton, Picker::Buttons21, 5).hidden().role("no role in any script");
    b.memo(mods::UltimateFinishingHelp).role("help text of ultimate finishing");
    b.speedButton(mods::UltimateFinishingHelpButton, "HOW IT WORKS")
        .role("shows the ultimate finishing help");

    b.place(5, kModsPages[2]);
    b.led(mods::GroundPassLimits).role("ground pass limits");
    b.led(mods::ThroughPassLimits).role("through pass limits");
    b.led(mods::LobPassLimits).role("lob pass limits");
    b.numberEdit(mods::GroundPassMinimum, "80").role("ground pass minimum");
    b.numberEdit(mods::GroundPassMaximum, "250").role("ground pass maximum");
    b.numberEdit(mods::ThroughPassMinimum, "80").role("through pass minimum");
    b.numberEdit(mods::ThroughPassMaximum, "300").role("through pass maximum");
    b.numberEdit(mods::LobPassMinimum, "80").role("lob pass minimum");
    b.numberEdit(mods::LobPassMaximum, "350").role("lob pass maximum");
    // This LED also uses group 97, but it sits on the passing sub-page, not unlit beside the two
    // finishing LEDs. So group 97 spans two sub-pages and still has only one lit member.
    b.led(mods::ThroughPassDoubleTap)
        .group(97)
        .caption("Will double tap Trough Pass")
        .role("through pass by double tap");

    b.place(5, kModsPages[3]);
    b.led(mods::DynamicFinishing).role("dynamic finishing");
    b.memo(mods::DynamicFinishingHelp).role("help text of dynamic finishing");
    b.speedButton(mods::DynamicFinishingHelpButton, "HOW IT WORKS")
        .role("shows the dynamic finishing help");
}

// Page 6: penalties.
void Penalties(Builder& b) {
    b.place(6, window::PenaltiesTab);
    b.led(penalties::PenaltyMod).role("adds the penalty mod");
    b.led(penalties::ColourIndication).role("LED colour of the penalty mod");
    b.label(penalties::ColourLabel, "do not add color indication for Penalty Mod")
        .role("colour indication");
    b.colorCombo(penalties::OnColour, 5).role("LED colour while the penalty mod is on");
    b.colorCombo(penalties::OffColour, 5).role("LED colour while the penalty mod is off");
    b.image(penalties::OnSwatch, 5).role("swatch of Penalty_ON");
    b.image(penalties::OffSwatch, 5).role("swatch of Penalty_OFF");
    b.image(penalties::ControllerPicture, 75).role("controller picture");
    b.hiddenList(penalties::ModTemplate).role("penalty mod template");
    // The generate button of this tab starts hidden. The tutorial button stays visible.
    b.skinButton(penalties::Generate)
        .hidden()
        .hint("Will Generate Only Penalties MOD.")
        .role("generate the penalties script");
    b.tutorial(penalties::Tutorial);
}

// Page 7: free kicks.
void FreeKicks(Builder& b) {
    b.place(7, window::FreeKicksTab);
    b.led(free_kicks::FreeKickMod).role("adds the free-kick mod");
    b.led(free_kicks::ColourIndication).role("LED colour of the free-kick mod");
    b.label(free_kicks::ColourLabel, "do not add color indication for FREE KICK MOD")
        .role("colour indication");
    b.colorCombo(free_kicks::OnColour, 5).role("LED colour while the free-kick mod is on");
    b.colorCombo(free_kicks::OffColour, 5).role("LED colour while the free-kick mod is off");
    b.image(free_kicks::OnSwatch, 5).role("swatch of FK_ON");
    b.image(free_kicks::OffSwatch, 5).role("swatch of FK_OFF");
    // A hidden white panel that holds a copy of the penalty-on colour choice.
    b.panel(free_kicks::PenaltyOnPanel)
        .hidden()
        .color(clWhite)
        .caption("Penalty ON")
        .role("penalty-on colour");
    // The next two rows become children of the panel.
    b.place(7, free_kicks::PenaltyOnPanel);
    // The same choice as Penalty_ON of the penalties tab, shown here too.
    b.colorCombo(free_kicks::PenaltyOnColour, 5).role("LED colour while the penalty mod is on");
    b.image(free_kicks::PenaltyOnSwatch, 5).role("swatch of the penalty-on colour");
    // The parent returns to the tab before the power edits. Without this, the edits would land
    // inside the hidden panel.
    b.place(7, window::FreeKicksTab);
    // Placed over the Xbox picture; the console picks move them.
    b.numberEdit(free_kicks::UpPower, "330").at(416, 141).role("free-kick shot power, D-pad up");
    // The four edits form a cross. Up and down share x 416, and left and right share y 179. For
    // example, right is at (472, 179) and left is at (368, 179).
    b.numberEdit(free_kicks::RightPower, "370")
        .at(472, 179)
        .role("free-kick shot power, D-pad right");
    b.numberEdit(free_kicks::DownPower, "390")
        .at(416, 221)
        .role("free-kick shot power, D-pad down");
    b.numberEdit(free_kicks::LeftPower, "410")
        .at(368, 179)
        .role("free-kick shot power, D-pad left");
    b.image(free_kicks::ControllerPicture, 82).role("controller picture");
    b.memo(free_kicks::ModTemplate).role("free-kick mod template");
    b.skinButton(free_kicks::Generate)
        .hidden()
        .hint("Will generate Only Free Kick MOD")
        .role("generate the free-kicks script");
    b.tutorial(free_kicks::Tutorial);
}

// Page 8: button layout, settings and the low driven shot.
void ButtonLayout(Builder& b) {
    b.place(8, window::ButtonLayoutTab);
    // Each basic action starts on its own Buttons21 item, such as 18 for shot, 19 for pass and 20
    // for cross.
    b.buttons(button_layout::PlayerRun, Picker::Buttons21, 6)
        .role("player run / modifier (PlayerRun)");
    b.buttons(button_layout::PaceControl, Picker::Buttons21, 7).role("pace control (PaceCtrol)");
    b.buttons(button_layout::FinesseShot, Picker::Buttons21, 3)
        .role("finesse shot modifier (FinesseShot)");
    b.buttons(button_layout::Shot, Picker::Buttons21, 18).role("shot, volley, header (ShotBtn)");
    b.buttons(button_layout::Sprint, Picker::Buttons21, 4).role("sprint (SprintBtn)");
    b.buttons(button_layout::Pass, Picker::Buttons21, 19).role("pass (PassBtn)");
    b.buttons(button_layout::Cross, Picker::Buttons21, 20).role("cross (CrossBtn)");
    b.buttons(button_layout::ThroughBall, Picker::Buttons21, 17).role("through ball (ThroughBall)");
    b.buttons(button_layout::LowDrivenButton, Picker::Buttons21, 5).role("low driven shot button");
    // The four paddle mappings use PaddleButtons[0..3] in kPaddles order, all starting on item 5.
    for (int n = 0; n < 4; ++n)
        b.buttons(button_layout::PaddleButtons[n], Picker::Buttons21, 5)
            .role(std::string("button mapped to paddle ") + kPaddles[n]);
    b.led(button_layout::BlockMappedButtons)
        .caption("Block maped buttons ")
        .role("blocks the mapped buttons");
    b.led(button_layout::LowDrivenShot).role("adds the low driven shot");
    // Group 83 chooses plain or finesse low driven shot, with plain lit.
    b.led(button_layout::LowDrivenPlain)
        .on()
        .group(83)
        .caption("LOW DRIVEN SHOT")
        .role("low driven shot plain");
    b.led(button_layout::LowDrivenFinesse)
        .group(83)
        .caption("LOW DRIVEN FINESSE SHOT")
        .role("low driven shot as finesse shot");
    b.numberEdit(button_layout::LowDrivenPower, "390").role("low driven shot power");
    b.check(button_layout::FixedShotPower, "max shot power").role("fixed shot power");
    b.numberEdit(button_layout::FixedShotPowerValue, "205").role("fixed shot power value");
    b.numberEdit(button_layout::DoubleClickTime, "300").role("time for double click");
    b.led(button_layout::TwoScripts).role("two scripts for two consecutive slots");
    // Group 63 marks which of the two scripts this one is, with the first lit.
    b.led(button_layout::FirstScript).on().group(63).role("this is the first script");
    b.led(button_layout::SecondScript).group(63).role("this is the second script");
    b.buttons(button_layout::SlotHoldButton1, Picker::Buttons21, 5)
        .role("slot switch: hold button 1");
    b.buttons(button_layout::SlotHoldButton2, Picker::Buttons21, 5)
        .role("slot switch: hold button 2");
    b.buttons(button_layout::SlotPressButton, Picker::Buttons21, 5)
        .role("slot switch: press button");
    b.label(button_layout::FirstScriptLabel, "FIRST SCRIPT was generated")
        .hidden()
        .role("two scripts status");
    b.label(button_layout::SecondScriptLabel, "SECOND SCRIPT was generated")
        .hidden()
        .role("two scripts status");
    // Lit and hidden at start. By its role, unlit would mean the sticks are swapped.
    b.led(button_layout::SkillsOnRightStick)
        .on()
        .hidden()
        .role("skills on the right stick (off: sticks swapped)");
    b.image(button_layout::LayoutPicture, 13).role("button layout picture");
    b.tutorial(button_layout::Tutorial);
}

// Page 9: shot restriction, timed finish, speed boost.
void ShotRestriction(Builder& b) {
    b.place(9, window::ShotRestrictionTab);
    // Starting powers by direction: up 205, right 220, down 390, left 420.
    constexpr const char* kPowers[] = {"205", "220", "390", "420"};
    for (int n = 1; n <= 4; ++n)
        b.numberEdit(shot_restriction::Powers[n - 1], kPowers[n - 1])
            .role(std::string("shot power on D-pad ") + kDirections[n - 1]);
    // All four colour choices use tag 5, and their swatch images use picture 5.
    for (int n = 1; n <= 4; ++n)
        b.colorCombo(shot_restriction::Colours[n - 1], 5).role(Num("LED colour of shot power ", n));
    for (int n = 1; n <= 4; ++n)
        b.image(shot_restriction::Swatches[n - 1], 5).role(Num("swatch of ShotColor_", n));
    b.buttons(shot_restriction::PowerModifierButton, Picker::Buttons21, 7)
        .role("modifier held with the D-pad for the shot power");
    b.check(shot_restriction::AddShotPower, "add this script to the Skills")
        .role("adds the shot power restriction");
    b.led(shot_restriction::FinessePowerRestriction).role("finesse shot power restriction");
    b.numberEdit(shot_restriction::FinessePowerLimit, "220").role("finesse shot power limit");
    b.led(shot_restriction::TimedFinish).role("press-sensitive timed finish");
    b.led(shot_restriction::InstantTimedFinish).disabled().role("instant timed finish");
    // Group 18 chooses between press-sensitive and instant timed finish, with press-sensitive lit.
    // The instant timed finish LED itself starts disabled.
    b.led(shot_restriction::PressSensitiveAvailable)
        .on()
        .group(18)
        .role("press-sensitive timed finish available");
    b.led(shot_restriction::InstantAvailable).group(18).role("instant timed finish available");
    b.numberEdit(shot_restriction::FirstTapHold, "220").role("first tap hold time");
    b.numberEdit(shot_restriction::SecondTapPause, "160").role("pause before the second tap");
    b.led(shot_restriction::TimedFinishPing).role("add the ping to the timed finish");
    b.numberEdit(shot_restriction::TimedFinishPingTime, "70").role("timed finish ping");
    b.led(shot_restriction::TimedFinesse).role("timed finesse finish");
    b.numberEdit(shot_restriction::FinesseFirstTapHold, "220")
        .role("timed finesse first tap hold time");
    b.numberEdit(shot_restriction::FinesseSecondTapPause, "160").role("timed finesse pause");
    b.led(shot_restriction::TimedFinessePing).role("add the ping to the timed finesse finish");
    b.numberEdit(shot_restriction::TimedFinessePingTime, "70").role("timed finesse ping");
    // Group 84 chooses how the timed finesse starts, with finesse plus shot lit.
    b.led(shot_restriction::FinesseByFinesseAndShot)
        .on()
        .group(84)
        .role("timed finesse by finesse + shot");
    b.led(shot_restriction::FinesseByOwnButton).group(84).role("timed finesse by its own button");
    b.buttons(shot_restriction::FinesseButton, Picker::Buttons21, 5)
        .hint("Button to start Timed Finesse Finishing")
        .role("custom timed finesse button");
    b.led(shot_restriction::VmSpeed).role("script cycle time line");
    b.radio(shot_restriction::VmSpeedRate, Picker::VmSpeeds, 0).role("script cycle time");
    // A hidden one-blank-line memo. By its role, it is the main script buffer, kept on this page.
    b.scriptMemo(shot_restriction::ScriptBuffer).hidden().role("the main script buffer");
    b.skinButton(shot_restriction::Generate)
        .hint("Generate only Shot Power Restriction script and copy it to Clipboard")
        .role("generate the shot power script");
    // This picture carries the generate role, while the real generate button below starts hidden.
    b.image(shot_restriction::TimedFinishingPicture, 77)
        .role("generate the timed finishing script");
    b.skinButton(shot_restriction::GenerateTimedFinishing)
        .hidden()
        .hint("Generate only TIMED FINISHING and/or TIMED FINESSE FINISHING")
        .role("generate the timed finishing script");
    b.led(shot_restriction::TimedFinishRefreshSwitch).role("instant timed-finish refresh");
}

// Page 10: defence, open up, bridge skill.
void Defence(Builder& b) {
    b.place(10, window::DefenceTab);
    b.led(defence::Defence).role("defence mod");
    b.led(defence::TeammateContain).role("teammate contain");
    b.label(defence::TeammateContainLabel, "Teammate contain OFF").role("teammate contain state");
    b.led(defence::OpenUp).role("open-up mod");
    b.led(defence::Bridge).role("bridge skill move");
    // Group 167 chooses how the bridge skill starts, with sprint double tap lit.
    b.led(defence::BridgeBySprintDoubleTap)
        .on()
        .group(167)
        .role("bridge skill by double tap of sprint");
    b.led(defence::BridgeByOwnButton).group(167).role("bridge skill by its own button");
    // The bridge button starts on item 0 of Buttons21, unlike most other buttons, which start on
    // items 3 to 8.
    b.buttons(defence::BridgeButton, Picker::Buttons21, 0).role("bridge skill button");
    b.memo(defence::ZoneFunction).role("zone function template");
    b.hiddenList(defence::StepOverBoost).role("step-over boost template");
    b.tutorial(defence::Tutorial);
}

// Page 11: celebrations.
void Celebrations(Builder& b) {
    b.place(11, window::CelebrationsTab);
    b.buttons(celebrations::HoldButton, Picker::Buttons21, 5)
        .role("button held while the D-pad starts a celebration");
    // Each direction starts on a different celebration: up on item 0, right on 1, down on 2 and
    // left on 3.
    for (int n = 1; n <= 4; ++n)
        b.listCombo(celebrations::Picks[n - 1])
            .items(Picker::Celebrations)
            .index(n - 1)
            .role(std::string("celebration on D-pad ") + kDirections[n - 1]);
    b.led(celebrations::AddCelebrations).role("adds celebrations to the skill scripts");
    for (int n = 1; n <= 4; ++n)
        b.led(celebrations::Enabled[n - 1])
            .role(std::string("celebration on D-pad ") + kDirections[n - 1] + " enabled");
    b.memo(celebrations::ScriptTemplate).role("celebrations script template");
    b.memo(celebrations::SkillScriptTemplate).role("celebration template of the skill scripts");
    // A plain text list without marksInUse, so its selected rows do not mark anything in use.
    b.textList(celebrations::AllCelebrations, Picker::Celebrations)
        .popup(window::ListCopyMenu)
        .role("the 81 celebrations");
    b.skinButton(celebrations::Generate).role("generate the celebrations script");
    b.tutorial(celebrations::Tutorial);
}

// Page 12: the edition-17 script.
void Edition17(Builder& b) {
    b.place(12, window::Edition17Tab);
    b.combo(edition17::ShareSkill, Picker::Edition17Skills).role("skill on SHARE/VIEW");
    // Fills DpadSkills[1..4]. n = 2 is DpadSkills[1] on "up" and n = 5 is DpadSkills[4] on "left".
    for (int n = 2; n <= 5; ++n)
        b.combo(edition17::DpadSkills[n - 1], Picker::Edition17Skills)
            .role(std::string("skill on D-pad ") + kDirections[n - 2]);
    b.combo(edition17::OneDirectionSkill, Picker::Edition17Skills)
        .disabled()
        .role("one-direction skill");
    b.lmdCheck(edition17::EnableOneDirection, "Enable Skills with one direction.")
        .role("enables the one-direction skill");
    b.combo(edition17::AdditionalSkill, Picker::Edition17Skills)
        .disabled()
        .role("additional skill");
    b.lmdCheck(edition17::EnableAdditional, "Enable - Additional Skills. ")
        .role("enables the additional skill");
    b.buttons(edition17::HoldButton, Picker::Buttons21, 7).role("button held with the D-pad");
    b.buttons(edition17::LeftButton, Picker::Buttons25, 6).role("execute skill to the left");
    b.buttons(edition17::RightButton, Picker::Buttons25, 3).role("execute skill to the right");
    // The left/right click radio starts on item 1, and the one-direction one starts on item 0.
    b.radio(edition17::LeftRightClick, Picker::Clicks, 1)
        .role("left/right start by one or double click");
    b.buttons(edition17::OneDirectionButton, Picker::Buttons21, 5)
        .role("one-direction skill button");
    b.radio(edition17::OneDirectionClick, Picker::Clicks, 0).role("one-direction click mode");
    b.buttons(edition17::AdditionalFirstButton, Picker::Buttons21, 7)
        .role("additional skill: press button");
    b.buttons(edition17::AdditionalSecondButton, Picker::Buttons21, 8)
        .role("additional skill: hold button");
    b.label(edition17::AdditionalFirstLabel, "Hold button").role("additional skill trigger");
    b.label(edition17::AdditionalSecondLabel, "Press button").role("additional skill trigger");
    b.lmdCheck(edition17::ColourIndication, "Add Color Indication")
        .role("colour indication of the skills");
    // Colour 1 belongs to the default skill with tag 5. Colours 2 to 5 take tags 1 to 4 in D-pad
    // order, the same numbering as the D-pad skill tags.
    constexpr int kTags[] = {5, 1, 2, 3, 4};
    // n == 1 names the default skill. Other n take kDirections[n - 2], so Colours[1] is "up".
    for (int n = 1; n <= 5; ++n)
        b.colorCombo(edition17::Colours[n - 1], kTags[n - 1])
            .hidden()
            .role(n == 1 ? std::string("colour of the default skill")
                         : std::string("colour of D-pad ") + kDirections[n - 2]);
    b.skillsInUse(edition17::SkillsInUse, Picker::Edition17Marks)
        .popup(window::ListCopyMenu)
        .role("skills in use");
    // The strip image has picture 50. The three buttons over it are images at -1.
    b.image(edition17::ButtonStrip, 50).role("generate, copy and clear buttons");
    b.image(edition17::Generate, -1).role("generate the edition-17 script");
    b.image(edition17::Copy, -1).role("copy the edition-17 script");
    b.image(edition17::Clear, -1).role("clear the edition-17 script");
    b.scriptMemo(edition17::ScriptView).role("the edition-17 script view");
    b.hiddenList(edition17::RunStatements).role("skill id to run statement");
    b.coveredRefresh(edition17::RefreshList);
}

// Page 13: the edition-16 script, and the data lists the window keeps there.
void Edition16(Builder& b) {
    b.place(13, window::Edition16Tab);
    // Two one-direction and additional pickers below use their own Edition16 lists instead of
    // Edition16Skills.
    b.combo(edition16::DefaultSkill, Picker::Edition16Skills).role("default skill");
    for (int n = 2; n <= 5; ++n)
        b.combo(edition16::DpadSkills[n - 1], Picker::Edition16Skills)
            .role(std::string("skill on D-pad ") + kDirections[n - 2]);
    b.combo(edition16::OneDirectionSkill, Picker::Edition16OneDirection)
        .disabled()
        .role("one-direction skill");
    b.lmdCheck(edition16::EnableOneDirection, "Enable Skills with one direction.")
        .role("enables the one-direction skill");
    b.radio(edition16::OneDirectionClick, Picker::Clicks, 0)
        .caption("How to work")
        .role("one-direction skill by one or double click");
    b.combo(edition16::AdditionalSkill, Picker::Edition16Additional)
        .disabled()
        .role("additional skill");
    b.lmdCheck(edition16::EnableAdditional, "Enable - Additional Skills. ")
        .role("enables the additional skill");
    b.buttons(edition16::HoldButton, Picker::Buttons21, 7).role("button held with the D-pad");
    b.buttons(edition16::LeftButton, Picker::Buttons25, 6).role("execute skill to the left");
    b.buttons(edition16::RightButton, Picker::Buttons25, 3).role("execute skill to the right");
    b.radio(edition16::LeftClick, Picker::Clicks, 1).role("left start by one or double click");
    b.radio(edition16::RightClick, Picker::Clicks, 1).role("right start by one or double click");
    b.buttons(edition16::OneDirectionButton, Picker::Buttons21, 5)
        .role("one-direction skill button");
    b.buttons(edition16::AdditionalFirstButton, Picker::Buttons21, 7)
        .role("additional skill: press button");
    b.buttons(edition16::AdditionalSecondButton, Picker::Buttons21, 8)
        .role("additional skill: hold button");
    b.label(edition16::AdditionalFirstLabel, "Hold button").role("additional skill trigger");
    b.label(edition16::AdditionalSecondLabel, "Press button").role("additional skill trigger");
    b.numberEdit(edition16::DoubleClickTime, "300")
        .caption("Time for double click :")
        .role("time for double click");
    b.lmdCheck(edition16::ColourIndication, "Add Color Indication to Script")
        .role("colour indication");
    b.colorCombo(edition16::DefaultColour, 5).hidden().role("colour of the default skill");
    // Colours[1..4] get tags 1 to 4. The default colour above uses tag 5, the same split as on the
    // edition-17 tab.
    for (int n = 1; n <= 4; ++n)
        b.colorCombo(edition16::Colours[n], n)
            .hidden()
            .role(std::string("colour of D-pad ") + kDirections[n - 1]);
    // The highlight list holds the Edition16Marks items followed by one blank row, and it has no
    // copy menu.
    b.skillsInUse(edition16::SkillsInUse, Picker::Edition16Marks)
        .blankRows(1)
        .role("skills in use");
    // Copy starts disabled, and Generate has an empty caption.
    b.speedButton(edition16::Copy, "Copy Script").disabled().role("copy the edition-16 script");
    b.speedButton(edition16::Generate, "").role("generate the edition-16 script");
    b.speedButton(edition16::Clear, "Clear Script").role("clear the edition-16 script");
    b.speedButton(edition16::RefreshList, "Refresh list").role("refresh the highlight list");
    b.scriptMemo(edition16::ScriptView).role("the edition-16 script view");
    b.hiddenList(edition16::RunStatements).role("skill id to run statement");
    // These data lists sit on this page as hidden lists, each filled from its fixed lines by name.
    b.hiddenList(lists::ColourStatements).role("the colour statements");
    b.hiddenList(lists::XboxOneButtons).role("Xbox One button list");
    b.hiddenList(lists::Xbox360Buttons).role("Xbox 360 button list");
    b.hiddenList(lists::Ps4Buttons).role("PS4 button list");
    b.hiddenList(lists::Ps3Buttons).role("PS3 button list");
    // Added through add() with no fixed lines, so it starts empty. By its role, it holds the
    // picked console's identifiers.
    b.add(lists::CurrentConsoleButtons, Kind::HiddenList)
        .hidden()
        .role("the picked console's identifiers");
}

}  // namespace

// Runs the page functions in window order and gives the moved-out list to BindHandlers before
// returning it. A missing set of fixed lines surfaces here as a LayoutError thrown from
// fixedLines().
std::vector<Control> LayoutControls() {
    // One builder collects every row. Its place() state carries across calls, so each page
    // function sets its own page first.
    Builder b;
    // Runs first, so the form, the page control and the tab pages come before every row that names
    // them as parents.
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
    // Taken once, after the last page function.
    std::vector<Control> controls = b.take();
    // Handlers are bound on the finished vector, so they see every control with its final fields.
    BindHandlers(controls);
    return controls;
}

}  // namespace kw::data
