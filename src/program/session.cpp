#include "program/session.h"

#include <map>
#include <new>
#include <utility>

#include "data/layout.h"
#include "syntax/lines.h"
#include "text/text.h"

namespace kw {

namespace {
std::map<std::string, Handler>& Registry() {
    static std::map<std::string, Handler> registry;
    return registry;
}

std::map<std::string, EditRule>& EditRules() {
    static std::map<std::string, EditRule> rules;
    return rules;
}
// The report of a number field's edit that ended on a text that is no whole number: the field's
// label, the text, and the number the field shows again, in plain decimal form.
std::string NumberRefusedText(const Control& field, const std::string& typed,
                              std::string_view kept) {
    const std::string refused = FieldLabel(field) + " " + ConversionError(typed).what() + ". ";
    if (const auto number = text::WholeNumber(kept))
        return refused + "Kept " + std::to_string(*number) + ".";
    // Only code puts a text that is no number into a field.
    return refused + "Kept '" + std::string(kept) + "', which is no whole number either.";
}

}  // namespace

EditRuleRegistration::EditRuleRegistration(std::string_view memo, EditRule rule) {
    if (!EditRules().emplace(ToLower(memo), rule).second)
        throw HandlerError("the memo " + std::string(memo) + " has two edit rules");
}

void HandlerRegistry::add(std::string_view name, Handler handler) {
    if (!Registry().emplace(ToLower(name), handler).second)
        throw HandlerError("the handler name " + std::string(name) + " is registered twice");
}

Handler HandlerRegistry::replace(std::string_view name, Handler handler) {
    auto it = Registry().find(ToLower(name));
    if (it == Registry().end())
        throw HandlerError("no handler is registered under the name " + std::string(name));
    return std::exchange(it->second, handler);
}

Handler HandlerRegistry::find(std::string_view name) {
    auto it = Registry().find(ToLower(name));
    return it == Registry().end() ? nullptr : it->second;
}

Session::Session(Platform& platform)
    : platform_(platform),
      model_(data::LayoutControls()),
      version_(VersionFromFileVersion(kFileVersion)) {
    model_.setEventSink([this](Control& c, Event e) { fire(c, e); });
}

void Session::run(std::string_view handler, Control* sender) {
    Handler h = HandlerRegistry::find(handler);
    if (!h) throw HandlerError("no handler is registered under the name " + std::string(handler));
    h(*this, sender);
}

void Session::fire(Control& c, Event e) {
    const std::string& name = c.handler(e);
    if (!name.empty()) run(name, &c);
}

bool Session::knowsHandler(std::string_view name) const {
    return HandlerRegistry::find(name) != nullptr;
}

std::string ErrorBoxText(const std::exception& e) {
    if (dynamic_cast<const ListIndexError*>(&e) || dynamic_cast<const ConversionError*>(&e))
        return e.what();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return "There was not enough memory to finish this step, so it was stopped. Kickwright "
               "goes on running.";
    return std::string(
               "An unexpected error stopped this step before it finished. Kickwright goes "
               "on running. Details: ") +
           e.what();
}

template <typename F>
void Session::guarded(F&& action, OpenEdit edit) {
    // An edit that an editor has not handed over yet is the user action before this one.
    takeEditedTextsNow();
    step([&] {
        if (edit == OpenEdit::End) endEdit();
        action();
    });
    if (afterAction) afterAction();
}

void Session::step(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) { platform_.showError(ErrorBoxText(e)); }
}

void Session::guard(const std::function<void()>& action) { guarded(action); }

void Session::click(Control& c) {
    guarded([&] {
        switch (c.kind) {
            case Kind::Led:
                model_.setLedValue(c, !c.ledValue);
                fire(c, Event::Click);
                break;
            case Kind::CheckBox:
                model_.setChecked(c, !c.checked);  // runs the check box's handler
                break;
            case Kind::LmdCheckBox:
                model_.setChecked(c, !c.checked);  // runs its change handler
                fire(c, Event::Click);             // a user's click also runs its click handler
                break;
            default: fire(c, Event::Click);
        }
    });
}

void Session::select(Control& c, std::int32_t index) {
    guarded([&] {
        const bool inRange = index >= 0 && index < c.count();
        c.itemIndex = (inRange || c.kind == Kind::PageControl) ? index : -1;
        if (c.kind == Kind::ListCombo)
            c.shownText = inRange ? c.items[static_cast<std::size_t>(index)] : std::string();
        fire(c, c.kind == Kind::RadioGroup && c.handler(Event::Change).empty() ? Event::Click
                                                                               : Event::Change);
    });
}

void Session::check(Control& c, bool on) {
    guarded([&] {
        const bool changed = c.checked != on;
        model_.setChecked(c, on);
        if (changed && c.kind == Kind::LmdCheckBox) fire(c, Event::Click);
    });
}

void Session::type(Control& c, const std::string& text) {
    guarded(
        [&] {
            key(c, text);
            endEdit();
        },
        OpenEdit::Keep);
}

void Session::typing(Control& c, const std::string& text) {
    guarded(
        [&] {
            try {
                key(c, text);
            } catch (const ConversionError&) {
                // A handler may read another edit (ShotPowerChange is bound to three): its text
                // is not this key's to report.
            }
        },
        OpenEdit::Keep);
}

void Session::key(Control& c, const std::string& text) {
    if (openEdit_ != &c) {
        endEdit();
        openEdit_ = &c;
        textBefore_ = c.text;
        editRead_ = false;
    }
    model_.setText(c, text);
    try {
        fire(c, Event::Change);
        editRead_ = true;
    } catch (const ConversionError& e) {
        // A number field's own text that is no number yet is judged when the edit ends.
        if (!c.numberField || e.text() != c.text) throw;
    }
}

void Session::finishEdit(Control& c) {
    guarded(
        [&] {
            if (openEdit_ == &c) endEdit();
        },
        OpenEdit::Keep);
}

void Session::endEdit() {
    Control* c = std::exchange(openEdit_, nullptr);
    if (!c || !c->numberField || text::WholeNumber(c->text)) return;
    const std::string refused = c->text;
    model_.setText(*c, textBefore_);
    // What the handler made of a text of this edit now follows the text before it; a handler
    // that read none has kept what it made of that text.
    if (editRead_) {
        try {
            fire(*c, Event::Change);
        } catch (const ConversionError& e) {
            // Only code puts a text that is no number into the edit; the handler keeps its line.
            if (e.text() != c->text) throw;
        }
    }
    platform_.showError(NumberRefusedText(*c, refused, textBefore_));
}

void Session::focus(Control& c) {
    guarded([&] { giveFocus(c); }, &c == openEdit_ ? OpenEdit::Keep : OpenEdit::End);
}

void Session::giveFocus(Control& c) {
    Control* previous = std::exchange(focused_, &c);
    if (previous == &c) return;
    if (previous) fire(*previous, Event::Exit);
    fire(c, Event::Enter);
}

void Session::rightClick(Control& c) {
    guarded([&] {
        popup_ = &c;
        mouseButton_ = MouseButton::Right;
        fire(c, Event::MouseDown);
        mouseButton_ = MouseButton::Left;
    });
}

void Session::mouse(Control& c, Event e) {
    // The mouse passing over a control leaves no edit.
    const bool passing = e == Event::MouseEnter || e == Event::MouseLeave;
    guarded(
        [&] {
            mouseButton_ = MouseButton::Left;
            fire(c, e);
        },
        passing ? OpenEdit::Keep : OpenEdit::End);
}

void Session::menu(Control& item) {
    guarded([&] { fire(item, Event::Click); });
}

void Session::selectRows(Control& list, std::vector<bool> selected, std::int32_t current) {
    guarded([&] {
        // A list that marks what is in use keeps its marks: the user moves its current row.
        if (!list.marksInUse) {
            selected.resize(list.items.size(), false);
            list.selected = std::move(selected);
        }
        list.itemIndex = current >= 0 && current < list.count() ? current : -1;
    });
}

void Session::editText(Control& memo, std::string_view text) {
    guarded([&] { edited(memo, syntax::SplitLines(text)); });
}

void Session::edited(Control& memo, LineList lines) {
    model_.setItems(memo, std::move(lines));
    const auto rule = EditRules().find(ToLower(memo.name));
    if (rule != EditRules().end()) rule->second(*this);
}

void Session::editTextLater(Control& memo, std::function<std::string_view()> text) {
    for (auto& [edited, source] : editedTexts_)
        if (edited == &memo) {
            source = std::move(text);
            return;
        }
    editedTexts_.emplace_back(&memo, std::move(text));
}

void Session::takeEditedTexts() {
    while (!editedTexts_.empty()) {
        LineList lines = syntax::SplitLines(editedTexts_.back().second());
        Control& memo = *editedTexts_.back().first;
        editedTexts_.pop_back();
        edited(memo, std::move(lines));
    }
}

void Session::takeEditedTextsNow() {
    if (editedTexts_.empty()) return;
    step([this] { takeEditedTexts(); });
    if (afterAction) afterAction();
}

void Session::page(std::int32_t index) {
    guarded([&] {
        Control& pages = model_.at(data::kPageControl);
        pages.itemIndex = index;
        fire(pages, Event::Change);
    });
}

void Session::call(std::string_view handler) {
    guarded([&] { run(handler, nullptr); });
}

void Session::startUp() {
    guarded([&] { run("FormCreate", nullptr); });
    guarded([&] { run("FormShow", nullptr); });
}

void Session::close() {
    // Closing the window ends the edit too: the settings keep the number the field shows.
    guarded([&] { run("FormClose", nullptr); });
}

}  // namespace kw
