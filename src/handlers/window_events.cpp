// The main window's life: its creation handler (FormCreate), its first show (FormShow) and its
// close (FormClose). The session's startUp() and close() run them by name.
#include "data/controls.h"
#include "data/elite_modes.h"
#include "data/layout.h"
#include "data/lists.h"
#include "handlers/elite.h"
#include "handlers/highlights.h"
#include "program/lifecycle.h"
#include "program/session.h"
#include "program/settings.h"
#include "program/update.h"

namespace kw {

namespace {

// The console that start-up applies when the settings file has none: the Xbox 360.
constexpr std::int32_t kConsoleOfAMissingFile = 1;

// Shows the Elite tab's view of the saved mode: the mode's controls, then the paddle skills of
// the mode's row or of the banks in use, with the skills list and the device picture that go
// with them.
void RestoreEliteView(Session& session) {
    const std::int32_t mode = session.model().at(controls::elite::Mode).listIndex;
    if (!data::IsEliteMode(mode)) return;
    elite::ShowModeControls(session, mode);
    RefreshModifierView(session);
}

}  // namespace

// Each step runs on its own: an error in one (a settings file that runs the program out of memory,
// a fault in a handler the load runs) is shown and the steps after it still run, so the window
// always starts whole.
KW_HANDLER(FormCreate) {
    Model& model = session.model();
    // The hint handler is the window's to install: it calls ShowHintInStatusBar.

    session.step([&] {
        model.setItemIndex(controls::one_way::Skill3Exit, 0);
        model.setItemIndex(controls::one_way::Skill4Exit, 1);
        model.setItemIndex(controls::one_way::Skill1Exit, 0);
        model.setItemIndex(controls::one_way::Skill2Exit, 1);
    });

    session.step([&] {
        static constexpr controls::Name kEdition17Skills[] = {
            controls::edition17::ShareSkill,     controls::edition17::UpSkill,
            controls::edition17::RightSkill,     controls::edition17::DownSkill,
            controls::edition17::LeftSkill,      controls::edition17::OneDirectionSkill,
            controls::edition17::AdditionalSkill};
        for (controls::Name name : kEdition17Skills) model.setItemIndex(name, 0);
        for (controls::Name name : kEdition17Skills)
            session.run("Z17_skill1Change", &model.at(name));
    });

    session.step([&] {
        for (controls::Name name : {controls::penalties::OnColour, controls::penalties::OffColour,
                                    controls::free_kicks::OnColour, controls::free_kicks::OffColour,
                                    controls::free_kicks::PenaltyOnColour})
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
        session.step([&] { ApplySavedConsole(session, kConsoleOfAMissingFile); });

    // The edition-17 skill boxes took their saved skills without their change handler; their
    // highlight list marks what they show, as after a user's change.
    session.step([&] { HighlightEdition17(session); });

    session.step([&] {
        const bool timedFinish = model.ledValue(controls::shot_restriction::TimedFinish) ||
                                 model.ledValue(controls::shot_restriction::InstantTimedFinish);
        model.at(controls::header::TimedFinishStrip).color =
            timedFinish ? colors::clLime : colors::clRed;
    });

    session.step([&] {
        if (model.ledValue(controls::dpad::AddOneWaySkill))
            model.at(controls::dpad::OneWaySkill).enabled = true;
        if (model.ledValue(controls::dpad::AddAdditionalSkill))
            model.at(controls::dpad::AdditionalSkill).enabled = true;
    });

    session.step([&] { model.at(controls::window::Form).caption = WindowCaption(session); });

    session.step([&] {
        for (controls::Name name : controls::elite::Banks) model.at(name).color = colors::clWhite;
    });

    session.step([&] {
        for (controls::Name name : controls::shot_restriction::Colours)
            session.run(std::string(name) + "Change", &model.at(name));
    });

    session.step([&] { data::FillCelebrationSteps(session.tables()); });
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
