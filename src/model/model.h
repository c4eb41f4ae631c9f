// The choices model: every control of the main window by name, plus the unit-level tables.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/control.h"
#include "model/tables.h"

namespace kw {

class Model {
public:
    // Runs the handler bound to a control's event; installed by the session. Handlers that run
    // from a value set by code run inside the setting call.
    using EventSink = std::function<void(Control&, Event)>;

    explicit Model(std::vector<Control> controls);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    void setEventSink(EventSink sink) { sink_ = std::move(sink); }

    // Lookup without regard to letter case; nullptr when there is no such control.
    Control* find(std::string_view name);
    const Control* find(std::string_view name) const;
    // Lookup of a control the layout must have; throws LayoutError when missing.
    Control& at(std::string_view name);
    const Control& at(std::string_view name) const;

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // --- values with the platform's handler rules -------------------------------------------
    // ItemIndex from code. List combo: handler when the shown text changes. Others: none.
    void setItemIndex(Control& c, std::int32_t index);
    void setItemIndex(std::string_view name, std::int32_t index) { setItemIndex(at(name), index); }
    // LedValue from code: group rules, never the click handler.
    void setLedValue(Control& c, bool on);
    void setLedValue(std::string_view name, bool on) { setLedValue(at(name), on); }
    // Checked from code: the check box's handler when the state changes.
    void setChecked(Control& c, bool on);
    void setChecked(std::string_view name, bool on) { setChecked(at(name), on); }
    // An edit's Text from code or typed: edits hold one line, so CR and LF are dropped (a
    // pasted line break included). Runs no handler.
    void setText(Control& c, std::string text);
    // Replaces the items of a list or combo; the index is left as it was.
    void setItems(Control& c, LineList items);

    // --- reads --------------------------------------------------------------------------------
    std::int32_t itemIndex(std::string_view name) const { return at(name).itemIndex; }
    bool ledValue(std::string_view name) const { return at(name).ledValue; }
    bool checked(std::string_view name) const { return at(name).checked; }
    bool visible(std::string_view name) const { return at(name).visible; }
    // Selected item text of a list combo, combo, radio group or list; throws ListIndexError
    // with the index when nothing is selected or the index lies outside the items.
    const std::string& selectedText(const Control& c) const;
    const std::string& selectedText(std::string_view name) const { return selectedText(at(name)); }
    // Edit text as typed.
    const std::string& text(std::string_view name) const { return at(name).text; }
    // Item i of a list or line i of a memo; throws ListIndexError outside the list.
    const std::string& item(std::string_view name, std::int32_t i) const {
        return at(name).item(i);
    }
    const LineList& lines(std::string_view name) const { return at(name).items; }

    Tables& tables() { return tables_; }
    const Tables& tables() const { return tables_; }

private:
    void index();
    void fire(Control& c, Event e);

    std::vector<std::unique_ptr<Control>> controls_;
    // Names compare without regard to letter case; lookups by string_view allocate nothing.
    struct NoCaseHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const;
    };
    struct NoCaseEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_map<std::string, Control*, NoCaseHash, NoCaseEqual> byName_;
    Tables tables_;
    EventSink sink_;
};

std::string ToLower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
// The text with every CR and LF taken out.
std::string WithoutLineBreaks(std::string_view text);
// A control's role as the window labels a control without a caption: its first letter a capital.
std::string RoleLabel(const Control& c);
// A control's name for the user, as the window labels it: its caption without the blanks at its
// ends (the layout's spacing), or else its role label.
std::string ControlLabel(const Control& c);
// The label of a field's row: the control's label, ending in a colon.
std::string FieldLabel(const Control& c);

}  // namespace kw
