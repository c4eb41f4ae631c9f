// The running program without its window: the choices model, the platform, the handlers, and
// the dispatch through which every user action and every nested handler call goes. The desktop
// window and the scenario driver both drive the program through this class.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/commands.h"
#include "model/model.h"
#include "platform/platform.h"
#include "program/version.h"
#include "program/web_settings.h"

namespace kw {

class Session;

// A handler takes the control it was made for (nullptr when code calls it) and returns nothing.
using Handler = void (*)(Session& session, Control* sender);

// A second handler under a name that is registered already, or a handler name that nothing
// registered: a fault of the program, never of the user.
class HandlerError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Handlers register themselves by name at program start (see KW_HANDLER). Each name is
// registered once: names compare without regard to letter case, and a second registration of a
// name throws HandlerError, so two handlers of one name stop the program as it starts (before
// main) instead of leaving the choice between them to the link order.
class HandlerRegistry {
public:
    static void add(std::string_view name, Handler handler);
    static Handler find(std::string_view name);  // nullptr when not registered
    // Puts another handler in place of a registered one and returns the one it replaced (tests
    // make a handler fail this way); HandlerError when the name is not registered.
    static Handler replace(std::string_view name, Handler handler);
};

struct HandlerRegistration {
    HandlerRegistration(std::string_view name, Handler handler) {
        HandlerRegistry::add(name, handler);
    }
};

// Defines and registers the handler NAME:  KW_HANDLER(led_CelebrationsClick) { ... }
// Inside, `session` is the Session and `sender` the control (maybe nullptr).
#define KW_HANDLER(NAME)                                                                  \
    static void KwHandler_##NAME(::kw::Session& session, ::kw::Control* sender);          \
    static const ::kw::HandlerRegistration KwHandlerReg_##NAME(#NAME, &KwHandler_##NAME); \
    static void KwHandler_##NAME([[maybe_unused]] ::kw::Session& session,                 \
                                 [[maybe_unused]] ::kw::Control* sender)

// A rule that keeps other controls in step with a memo's lines when the user edits the memo in
// its script editor (Session::editText, editTextLater): it runs each time the memo has taken the
// user's text. One rule per memo, registered under the memo's name at program start; the name
// compares without regard to letter case, and a second rule for a memo throws HandlerError.
using EditRule = void (*)(Session& session);

struct EditRuleRegistration {
    EditRuleRegistration(std::string_view memo, EditRule rule);
};

// Defines the generate command NAME, a function of that name registered under the handler name
// commands::NAME (data/commands.h):  KW_COMMAND(GeneratePenaltiesScript) { ... }
#define KW_COMMAND(NAME)                                                                     \
    void NAME(::kw::Session& session, ::kw::Control* sender);                                \
    static const ::kw::HandlerRegistration KwCommandReg_##NAME(::kw::commands::NAME, &NAME); \
    void NAME([[maybe_unused]] ::kw::Session& session, [[maybe_unused]] ::kw::Control* sender)

enum class MouseButton { Left, Right };

// The error box's text for an error that stopped a handler: the platform's own message for a list
// index or a number conversion, else a sentence saying the step was stopped and the program goes
// on (with the error's own words as details).
std::string ErrorBoxText(const std::exception& e);

class Session {
public:
    explicit Session(Platform& platform);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Model& model() { return model_; }
    const Model& model() const { return model_; }
    Tables& tables() { return model_.tables(); }
    Platform& platform() { return platform_; }
    const VersionInfo& version() const { return version_; }

    // Where start-up reads and close writes the settings file; none means no file.
    std::optional<std::filesystem::path> settingsPath;
    // The fallback settings file: read by start-up instead while nothing is at settingsPath yet,
    // the file beside a program whose folder cannot be written, when the settings now live
    // elsewhere. Never written.
    std::optional<std::filesystem::path> fallbackSettingsPath;
    // True when start-up found the settings file unreadable and so began with the defaults.
    bool settingsUnreadableAtStart = false;
    // The link addresses and the update server's settings, loaded and saved with the file.
    WebSettings web;

    // --- user actions: the user's semantics first, then the bound handler. An error that stops
    // a handler is shown in the platform's error box and the program goes on.
    void click(Control& c);
    void select(Control& c, std::int32_t index);
    void check(Control& c, bool on);
    // The user replaces an edit's text at once: one whole edit, ended as `finishEdit` ends it.
    void type(Control& c, const std::string& text);
    // The window's typing: the user changes an edit's text key by key, and its change handler
    // runs at each key. An edit lasts from its first key until the user finishes it: leaves the
    // edit (any other action but the mouse passing over a control, closing the window included)
    // or presses Enter. A number field's text is judged only when its edit ends: no box is shown
    // at a key whose text is no whole number yet, and the change handler's conversion error for
    // that text is held back.
    void typing(Control& c, const std::string& text);
    // The user presses Enter in the edit, or leaves it. When a number field's text is then no
    // whole number (text::WholeNumber), the field shows again the text it had before the edit,
    // its change handler runs on that text (when it read another text of the edit), and the
    // error box says once, after the field's label, which number was kept:
    //   "Full-power strength: 'abc' is not a valid integer value. Kept 240."
    void finishEdit(Control& c);
    void focus(Control& c);
    void rightClick(Control& c);
    void mouse(Control& c, Event e);  // MouseDown/Up/Enter/Leave with the left button
    void menu(Control& item);
    // The user selects rows of a multi-select text list: the selected flag per item and the item
    // that holds the focus (its ItemIndex, -1 none). A list that marks what is in use keeps its
    // marks: only the item that holds the focus moves. No handler runs.
    void selectRows(Control& list, std::vector<bool> selected, std::int32_t current);
    // The user edits the text of a script editor: the memo's lines become the text's lines, split
    // at each CR LF, LF or CR (a text that ends with a line break ends with an empty line; an
    // empty text has none). No handler runs; the memo's edit rule, if it has one, does.
    void editText(Control& memo, std::string_view text);
    // The same for an editor that keeps its text itself and changes it key by key: the memo
    // takes the lines of `text()` only when something may read them, so a keystroke costs
    // nothing here however long the text. That is at the start of the next user action, as a
    // user action of its own just before it (afterAction runs after it), or at
    // takeEditedTexts(). Runs no handler; the memo's edit rule runs once the memo has taken the
    // text. `text` is called once, then dropped (a later call for the same memo replaces it); it
    // must stay callable until then.
    void editTextLater(Control& memo, std::function<std::string_view()> text);
    // Every memo whose editor changed it takes the editor's text now.
    void takeEditedTexts();
    // The same as a user action of its own (afterAction runs after it), as each user action
    // begins: for an editor whose edit should reach the model before the next action.
    void takeEditedTextsNow();
    void page(std::int32_t index);
    // Code calling a registered handler by name with no sender.
    void call(std::string_view handler);
    void startUp();  // FormCreate, then FormShow
    void close();    // FormClose

    // --- for handlers ------------------------------------------------------------------------
    // Runs a handler by name, nested: errors propagate to the user action that started it. A
    // name that no handler is registered under throws HandlerError.
    void run(std::string_view handler, Control* sender);
    // Runs the handler bound to the control's event, if any.
    void fire(Control& c, Event e);
    Control* focused() const { return focused_; }
    // Code gives a control the input focus, which moves as when the user moves it: the exit
    // handler of the control that had it runs, then this control's enter handler; nothing runs
    // when the control has it already.
    void giveFocus(Control& c);
    Control* popupComponent() const { return popup_; }
    MouseButton mouseButton() const { return mouseButton_; }

    // Runs code as one user action: an error that stops it goes to the error box.
    void guard(const std::function<void()>& action);
    // Runs one step of a longer piece of work (a step of start-up): an error that stops it goes
    // to the error box and the caller goes on with its next step.
    void step(const std::function<void()>& action);

    // True when a handler of that name is registered.
    bool knowsHandler(std::string_view name) const;

    // Called after every user action, for views that mirror the model.
    std::function<void()> afterAction;

private:
    // Whether a user action ends the edit the user is typing into first.
    enum class OpenEdit { End, Keep };
    template <typename F>
    void guarded(F&& action, OpenEdit edit = OpenEdit::End);
    // One key of the user's typing: the edit takes the text and its change handler runs.
    void key(Control& c, const std::string& text);
    // Ends the edit the user is typing into, if any (see finishEdit).
    void endEdit();
    // The memo takes the user's lines, then its edit rule runs.
    void edited(Control& memo, LineList lines);

    Platform& platform_;
    Model model_;
    VersionInfo version_;
    Control* focused_ = nullptr;
    Control* popup_ = nullptr;
    MouseButton mouseButton_ = MouseButton::Left;
    // The edit the user is typing into, the text it had before its first key, and whether its
    // change handler has read a text of this edit.
    Control* openEdit_ = nullptr;
    std::string textBefore_;
    bool editRead_ = false;
    // The memos whose editors hold a newer text, and where to read it (editTextLater).
    std::vector<std::pair<Control*, std::function<std::string_view()>>> editedTexts_;
};

}  // namespace kw
