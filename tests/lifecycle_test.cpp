#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data/layout.h"
#include "data/lists.h"
#include "platform/recording_platform.h"
#include "program/lifecycle.h"
#include "program/session.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

// The program started from a settings text, its file in a folder of its own.
class Started {
public:
    explicit Started(const std::string& settings) {
        std::random_device rd;
        dir_ = fs::temp_directory_path() /
               ("kw-lifecycle-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        fs::create_directories(dir_);
        session.settingsPath = dir_ / "Kickwright.ini";
        std::ofstream(*session.settingsPath, std::ios::binary) << settings;
        session.startUp();
    }
    ~Started() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Model& model() { return session.model(); }
    Tables& tables() { return session.tables(); }
    std::vector<std::int32_t> paddleCombos() {
        std::vector<std::int32_t> shown;
        for (int c = 1; c <= 4; ++c)
            shown.push_back(model().itemIndex("LMDSkills_" + std::to_string(c)));
        return shown;
    }

    std::ostringstream out;
    RecordingPlatform platform{out};
    Session session{platform};

private:
    fs::path dir_;
};

constexpr const char* kPaddles =
    "[SKILLS]\n"
    "Modifier_0_1=1\nModifier_0_2=2\nModifier_0_3=3\nModifier_0_4=4\n"
    "Modifier_1_1=11\nModifier_1_2=12\nModifier_1_3=13\nModifier_1_4=14\n"
    "Modifier_2_1=21\nModifier_2_2=22\nModifier_2_3=23\nModifier_2_4=24\n"
    "Modifier_3_1=31\nModifier_3_2=32\nModifier_3_3=33\nModifier_3_4=34\n";

TEST(FormCreateTest, PutsTheWindowInItsStartingState) {
    Started p("[PowerSHot]\ncb_1=0\ncb_2=6\n[ControllerEntry]\nConsoleType=2\n");
    Model& m = p.model();
    // Forced first selections.
    EXPECT_EQ(m.itemIndex("cmboxExitLeft"), 0);
    EXPECT_EQ(m.itemIndex("cmboxExitRight"), 1);
    EXPECT_EQ(m.itemIndex("cb_ExitSkill1"), 0);
    EXPECT_EQ(m.itemIndex("cb_ExitSkill2"), 1);
    for (const char* name : {"Penalty_ON", "Penalty_OFF", "FK_ON", "FK_OFF", "PenaltyON2"})
        EXPECT_EQ(m.itemIndex(name), 0) << name;
    // The edition-17 marking list once start-up has put every edition-17 skill combo on item 0:
    // only row 0.
    EXPECT_EQ(m.at("LMDTextListBox4").selected.size(), 31u);
    EXPECT_TRUE(m.at("LMDTextListBox4").selected[0]);
    // The saved console, the strip, the caption, the white bank combos.
    EXPECT_EQ(p.tables().consoleKind, 2);
    EXPECT_EQ(m.at("pan_TimedFinish").color, colors::clRed);
    EXPECT_EQ(m.at("FormZOTA").caption, "Kickwright - controller script writer ver. 16.0 Beta");
    for (const char* name : {"XBOXElite_1", "XBOXElite_2", "XBOXElite_3"})
        EXPECT_EQ(m.at(name).color, colors::clWhite) << name;
    // The shot-power swatches show the loaded colours (index + 5).
    EXPECT_EQ(m.at("Brixom1").listIndex, 5);
    EXPECT_EQ(m.at("Brixom2").listIndex, 11);
    EXPECT_EQ(m.at("Brixom3").listIndex, 9);
    EXPECT_EQ(m.at("Brixom4").listIndex, 6);
    // The celebration step table, rows 1 to 81.
    const auto& steps = data::CelebrationStepTable();
    for (int r = 1; r <= 81; ++r) {
        const auto& s = steps[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(p.tables().celebrationSteps[r],
                  (std::array<std::int32_t, 4>{s.subCmd, s.btnId, s.btnVal, s.holdBtn}));
    }
    EXPECT_EQ(p.tables().celebrationSteps[1], (std::array<std::int32_t, 4>{3, 20, 100, 0}));
    EXPECT_EQ(p.out.str(), "");
}

TEST(FormCreateTest, EnablesTheOptionalSkillsWhoseSwitchIsOn) {
    Started on("[Bollean_val]\nval_3=1\nval_4=1\n");
    EXPECT_TRUE(on.model().at("cbbSkills5").enabled);
    EXPECT_TRUE(on.model().at("cbbSkills6").enabled);
    Started off("[Bollean_val]\nval_3=0\nval_4=1\n");
    EXPECT_FALSE(off.model().at("cbbSkills5").enabled);
    EXPECT_TRUE(off.model().at("cbbSkills6").enabled);
}

// The seven edition-17 skill combos take their saved items without running their change
// handler; start-up then marks in their highlight list what they show, as a user's change does:
// the saved skills, and row 0 for the slots on "0. None." (the additional skill counts only while
// its box is ticked, which no start does). The additional skill's labels stay as the forced item
// 0 left them.
TEST(FormCreateTest, SavedEditionSeventeenSkillsAreMarkedAsTheBoxesShowThem) {
    const struct {
        const char* saved;
        std::vector<std::size_t> rows;
    } cases[] = {
        {"[Z17Skills]\ncb1=6\n", {0, 6}},
        {"[Z17Skills]\ncb1=5\ncb2=9\ncb3=9\ncb4=30\ncb5=1\ncb7=28\n", {1, 5, 9, 30}},
        {"[Z17Skills]\ncb1=99\ncb2=-1\ncb3=3\n", {0, 3}},  // no selection marks nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Started p(c.saved);
        Model& m = p.model();
        const std::vector<bool>& selected = m.at("LMDTextListBox4").selected;
        std::vector<std::size_t> rows;
        for (std::size_t r = 0; r < selected.size(); ++r)
            if (selected[r]) rows.push_back(r);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(m.at("LMDLabel11").caption, "Hold button :");
        EXPECT_TRUE(m.visible("Z17_CtrInput6"));
    }
}

TEST(FormShowTest, ModifiersModeReentersTheBanksInUse) {
    // Banks 0, 2, 3: banks 2 and 3 are re-entered in that order, so bank 3 stays shown.
    Started p(std::string(kPaddles) +
              "[MENU]\nON_OFF=27\n[Modifiers]\nSelect1=0\nSelect2=2\nSelect3=3\n");
    Model& m = p.model();
    EXPECT_EQ(m.itemIndex(data::kPageControl), 1);
    EXPECT_EQ(p.tables().currentModifier, 3);
    EXPECT_EQ(p.paddleCombos(), (std::vector<std::int32_t>{31, 32, 33, 34}));
    EXPECT_EQ(m.at("LMDSkills_1").color, colors::clFuchsia);
    EXPECT_EQ(p.session.focused(), &m.at("XBOXElite_3"));
    EXPECT_TRUE(m.visible("LMDImg_Panel_Modifers"));
    EXPECT_EQ(m.at("LMDImg_Panel_Modifers").listIndex, 26);
    for (const char* name :
         {"XBOXElite_1", "XBOXElite_2", "XBOXElite_3", "LMD_Img_1", "LMD_Img_2", "LMD_Img_3"})
        EXPECT_TRUE(m.visible(name)) << name;
    EXPECT_FALSE(m.visible("XBOXElite_4"));
    EXPECT_FALSE(m.visible("LMDImg_ModifBtn"));
}

// The re-entry gives each bank button in use the focus in turn, as the user's Tab would: each
// turns white again as the focus leaves it, and only the shown bank's, which keeps the focus, is
// tinted.
TEST(FormShowTest, OnlyTheShownBanksButtonIsTinted) {
    for (const char* mode : {"27", "29"}) {
        SCOPED_TRACE(mode);
        Started p(std::string(kPaddles) + "[MENU]\nON_OFF=" + mode +
                  "\n[Modifiers]\nSelect1=1\nSelect2=2\nSelect3=3\n");
        Model& m = p.model();
        EXPECT_EQ(p.session.focused(), &m.at("XBOXElite_3"));
        EXPECT_EQ(m.at("LMD_BX_Device").listIndex, 34);
        EXPECT_EQ(m.at("XBOXElite_1").color, colors::clWhite);
        EXPECT_EQ(m.at("XBOXElite_2").color, colors::clWhite);
        EXPECT_EQ(m.at("XBOXElite_3").color, colors::clFuchsia);
    }
}

TEST(FormShowTest, OnlyPaddlesModeShowsRowZeroInWhite) {
    Started p(std::string(kPaddles) + "[MENU]\nON_OFF=28\n[Modifiers]\nSelect1=1\nSelect2=2\n");
    Model& m = p.model();
    EXPECT_EQ(p.paddleCombos(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(m.at("LMDSkills_" + std::to_string(c)).color, colors::clWhite);
    for (const char* name :
         {"LMDImg_Panel_Modifers", "XBOXElite_1", "XBOXElite_2", "XBOXElite_3", "XBOXElite_4",
          "LMD_Img_1", "LMD_Img_2", "LMD_Img_3", "LMDImg_ModifBtn"})
        EXPECT_FALSE(m.visible(name)) << name;
}

TEST(FormShowTest, SwitchButtonsModeShowsTheSwitchButton) {
    Started p(std::string(kPaddles) + "[MENU]\nON_OFF=29\n[Modifiers]\nSelect1=1\n");
    Model& m = p.model();
    EXPECT_EQ(m.at("LMDImg_Panel_Modifers").listIndex, 30);
    EXPECT_TRUE(m.visible("XBOXElite_4"));
    EXPECT_TRUE(m.visible("LMDImg_ModifBtn"));
    EXPECT_EQ(p.tables().currentModifier, 1);
    EXPECT_EQ(p.paddleCombos(), (std::vector<std::int32_t>{11, 12, 13, 14}));
    // The bank buttons are switch buttons from the start, not only after a mode click.
    for (const char* bank : {"XBOXElite_1", "XBOXElite_2", "XBOXElite_3"})
        EXPECT_EQ(m.at(bank).hint, "Switch Button") << bank;
}

// A saved mode that is none of the three opens the only-paddles view of a first run.
TEST(FormShowTest, AModeThatIsNoneOfTheThreeShowsOnlyPaddles) {
    Started p(std::string(kPaddles) + "[MENU]\nON_OFF=5\n[Modifiers]\nSelect2=2\n");
    Model& m = p.model();
    EXPECT_EQ(m.itemIndex(data::kPageControl), 1);
    EXPECT_EQ(p.session.focused(), nullptr);  // no bank was re-entered
    EXPECT_EQ(p.paddleCombos(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    for (const char* name : {"LMDImg_Panel_Modifers", "XBOXElite_2", "XBOXElite_4"})
        EXPECT_FALSE(m.visible(name)) << name;
}

// Puts a handler that throws in place of a registered one for the length of a test.
class ThrowingHandler {
public:
    ThrowingHandler(const char* name, Handler thrower)
        : name_(name), original_(HandlerRegistry::replace(name, thrower)) {}
    ~ThrowingHandler() { HandlerRegistry::replace(name_, original_); }

private:
    const char* name_;
    Handler original_;
};

void RunsOutOfMemory(Session&, Control*) { throw std::bad_alloc(); }
void FailsInside(Session&, Control*) { throw std::out_of_range("vector::_M_range_check"); }

// A handler that start-up runs stops with an error the program does not expect: the error box
// says so in a sentence, and start-up goes on with its remaining steps.
TEST(LifecycleTest, AnErrorInsideStartUpIsShownAndStartUpCompletes) {
    const struct {
        const char*
            handler;  // runs during start-up: loading the settings, or the edition-17 marking
        Handler thrower;
        std::string shown;
    } cases[] = {
        {"LMDCelebration1Change", RunsOutOfMemory, ErrorBoxText(std::bad_alloc())},
        {"Z17_skill1Change", FailsInside,
         ErrorBoxText(std::out_of_range("vector::_M_range_check"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        ThrowingHandler fault(c.handler, c.thrower);
        Started p("[ControllerEntry]\nConsoleType=3\n[MENU]\nON_OFF=28\n");
        EXPECT_EQ(p.out.str(), "@@ message error Kickwright\n" + c.shown + "\n@@ end\n");
        Model& m = p.model();
        EXPECT_EQ(m.at("FormZOTA").caption, WindowCaption(p.session));
        EXPECT_EQ(m.at("XBOXElite_1").color, colors::clWhite);
        EXPECT_EQ(p.tables().celebrationSteps[1], (std::array<std::int32_t, 4>{3, 20, 100, 0}));
        EXPECT_EQ(m.itemIndex(data::kPageControl), 1);  // the first show ran
        EXPECT_NE(p.tables().consoleKind, 0);           // a console was applied
    }
    EXPECT_EQ(ErrorBoxText(std::bad_alloc()),
              "There was not enough memory to finish this step, so it was stopped. Kickwright "
              "goes on running.");
    EXPECT_EQ(ErrorBoxText(std::out_of_range("map::at")),
              "An unexpected error stopped this step before it finished. Kickwright goes on "
              "running. Details: map::at");
    // The platform's own messages stand as they are.
    EXPECT_EQ(ErrorBoxText(ListIndexError(-1)), "List index out of bounds (-1)");
}

TEST(LifecycleTest, AnErrorInsideAUserActionIsShownAndTheProgramGoesOn) {
    Started p("");
    ThrowingHandler fault("btn_RightStickClick", RunsOutOfMemory);
    p.session.click(p.model().at("btn_RightStick"));
    EXPECT_EQ(p.out.str(),
              "@@ message error Kickwright\n" + ErrorBoxText(std::bad_alloc()) + "\n@@ end\n");
    p.session.select(p.model().at("cb_BL_1"), 2);
    EXPECT_EQ(p.model().itemIndex("cb_BL_1"), 2);
}

TEST(LifecycleTest, TheStatusBarFollowsTheHint) {
    std::ostringstream out;
    RecordingPlatform platform(out);
    Session session(platform);
    ShowHintInStatusBar(session, "Modifier Button");
    EXPECT_EQ(session.model().text("StatusBar1"), "Modifier Button");
    ShowHintInStatusBar(session, "");
    EXPECT_EQ(session.model().text("StatusBar1"), "");
}

}  // namespace
}  // namespace kw
