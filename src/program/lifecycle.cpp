#include "program/lifecycle.h"

#include "data/layout.h"
#include "data/lists.h"
#include "handlers/console.h"
#include "handlers/elite.h"
#include "program/session.h"
#include "program/settings.h"
#include "program/update.h"

namespace kw {

namespace {

// The console that start-up applies when the settings file has none: the Xbox 360.
constexpr std::int32_t kConsoleOfAMissingFile = 1;

// The about text of the caption; the version numbers follow it.
constexpr const char* kAboutText = "Kickwright - controller script writer ver. ";

// Shows the Elite tab's view of the saved mode: the mode's controls, then the paddle skills of
// the mode's row or of the banks in use.
void RestoreEliteView(Session& session) {
    const std::int32_t mode = session.model().at("LMDImg_Modifiers").listIndex;
    if (mode != elite::kModeUseModifiers && mode != elite::kModeOnlyPaddles &&
        mode != elite::kModeSwitchButtons)
        return;
    elite::ShowModeControls(session, mode);
    RefreshModifierView(session);
}

}  // namespace

std::string WindowCaption(const Session& session) {
    const VersionInfo& v = session.version();
    return kAboutText + v.majorVersion + "." + v.minorVersion + " Beta";
}

void ShowHintInStatusBar(Session& session, const std::string& hint) {
    session.model().at("StatusBar1").text = hint;
}

// Each step runs on its own: an error in one (a settings file that runs the program out of memory,
// a fault in a handler the load runs) is shown and the steps after it still run, so the window
// always starts whole.
KW_HANDLER(FormCreate) {
    Model& model = session.model();
    // The hint handler is the window's to install: it calls ShowHintInStatusBar.

    session.step([&] {
        model.setItemIndex("cmboxExitLeft", 0);
        model.setItemIndex("cmboxExitRight", 1);
        model.setItemIndex("cb_ExitSkill1", 0);
        model.setItemIndex("cb_ExitSkill2", 1);
    });

    session.step([&] {
        static constexpr const char* kEdition17Skills[] = {
            "Z17_skill1", "Z17_skill2",    "Z17_skill3", "Z17_skill4",
            "Z17_skill5", "CBOneDirSkill", "CBAddSkill"};
        for (const char* name : kEdition17Skills) model.setItemIndex(name, 0);
        for (const char* name : kEdition17Skills) session.run("Z17_skill1Change", &model.at(name));
    });

    session.step([&] {
        for (const char* name : {"Penalty_ON", "Penalty_OFF", "FK_ON", "FK_OFF", "PenaltyON2"})
            model.setItemIndex(name, 0);
    });

    // The load applies the saved console before it restores the button choices. A load that
    // stops before it got that far leaves the console of a missing file.
    bool loaded = false;
    session.step([&] {
        LoadSettings(session);
        loaded = true;
    });
    if (!loaded && session.tables().consoleKind == 0)
        session.step([&] { console::ApplySavedConsole(session, kConsoleOfAMissingFile); });

    session.step([&] {
        const bool timedFinish =
            model.ledValue("led_TimedFinish") || model.ledValue("led_TFInstant");
        model.at("pan_TimedFinish").color = timedFinish ? colors::clLime : colors::clRed;
    });

    session.step([&] {
        if (model.ledValue("led_OneWaySkills")) model.at("cbbSkills5").enabled = true;
        if (model.ledValue("led_AddSkills")) model.at("cbbSkills6").enabled = true;
    });

    session.step([&] { model.at("FormZOTA").caption = WindowCaption(session); });

    session.step([&] {
        for (const char* name : {"XBOXElite_1", "XBOXElite_2", "XBOXElite_3"})
            model.at(name).color = colors::clWhite;
    });

    session.step([&] {
        for (const char* name : {"ShotColor_1", "ShotColor_2", "ShotColor_3", "ShotColor_4"})
            session.run(std::string(name) + "Change", &model.at(name));
    });

    session.step([&] {
        const auto& steps = data::CelebrationStepTable();
        for (std::size_t r = 1; r <= steps.size(); ++r) {
            const data::CelebrationStep& s = steps[r - 1];
            session.tables().celebrationSteps[r] = {s.subCmd, s.btnId, s.btnVal, s.holdBtn};
        }
    });
}

KW_HANDLER(FormShow) {
    session.model().at(data::kPageControl).itemIndex = 1;  // the Elite controller tab
    RestoreEliteView(session);
    // Bringing the Elite generate button to the front is the window's drawing order.
}

KW_HANDLER(FormClose) {
    try {
        SaveSettings(session);
        KeepUpdatePasswordPrivate(session);
    } catch (const SettingsWriteError& e) {
        // The window closes all the same: a failed save must not keep the user from quitting.
        session.platform().showError(e.what());
    }
}

}  // namespace kw
