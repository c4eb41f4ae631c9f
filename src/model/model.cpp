/*
 * Builds the name-indexed control model and applies the platform's rules when code sets values.
 * List combos fire Change only when their shown text changes, check boxes fire by kind, lighting a
 * grouped LED switches its lit siblings off, and edits lose their line breaks. Every handler goes
 * through fire, which runs only when the session has installed a sink and the control binds a
 * handler for that event.
 */
#include "model/model.h"

#include <algorithm>
#include <cctype>

namespace kw {

namespace {
// Indexed by Kind's order, so the array must hold one name per enumerator in the same order; both
// check box kinds read "check box".
const char* const kKindNames[] = {
    "list combo", "combo",       "colour combo", "paddle combo", "LED",         "check box",
    "check box",  "edit",        "radio group",  "image",        "label",       "panel",
    "text list",  "hidden list", "memo",         "speed button", "skin button", "page control",
    "page",       "status bar",  "form",         "popup menu",   "menu item"};
const char* const kEventNames[] = {"Click",     "Change",  "Enter",      "Exit",
                                   "MouseDown", "MouseUp", "MouseEnter", "MouseLeave"};

bool HasShownText(Kind k) { return k == Kind::ListCombo; }
}  // namespace

const char* KindName(Kind kind) { return kKindNames[static_cast<int>(kind)]; }
const char* EventName(Event event) { return kEventNames[static_cast<int>(event)]; }

ListIndexError::ListIndexError(int index)
    : std::runtime_error("List index out of bounds (" + std::to_string(index) + ")"),
      index_(index) {}

const std::string& Control::item(std::int32_t i) const {
    if (i < 0 || i >= count()) throw ListIndexError(i);
    return items[static_cast<std::size_t>(i)];
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Only the first byte is raised to a capital: a role of "paddle skill" gives "Paddle skill", and
// an empty role stays empty.
std::string RoleLabel(const Control& c) {
    std::string label = c.role;
    if (!label.empty())
        label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

// An empty caption or one of only blanks falls back to the role label; a caption of "  Shots "
// gives "Shots".
std::string ControlLabel(const Control& c) {
    const auto first = c.caption.find_first_not_of(' ');
    if (first == std::string::npos) return RoleLabel(c);
    return c.caption.substr(first, c.caption.find_last_not_of(' ') - first + 1);
}

std::string FieldLabel(const Control& c) {
    std::string label = ControlLabel(c);
    // An empty label becomes ":" alone, and a label that already ends in a colon gets no second
    // one.
    if (label.empty() || label.back() != ':') label += ':';
    return label;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != '\r' && ch != '\n') out.push_back(ch);
    return out;
}

// Before each control moves to the heap, its shownText is filled from an in-range ItemIndex and a
// text list gets one selected flag per item. The heap keeps the pointers stored in byName_ valid.
// A name repeated without regard to case throws LayoutError.
Model::Model(std::vector<Control> controls) {
    controls_.reserve(controls.size());
    for (Control& c : controls) {
        if (HasShownText(c.kind) && c.itemIndex >= 0 && c.itemIndex < c.count())
            c.shownText = c.items[static_cast<std::size_t>(c.itemIndex)];
        if (c.kind == Kind::TextList) c.selected.resize(c.items.size(), false);
        controls_.push_back(std::make_unique<Control>(std::move(c)));
    }
    index();
}

std::size_t Model::NoCaseHash::operator()(std::string_view s) const {
    // Letters are folded before hashing so that names differing only in case land in the same
    // bucket, as NoCaseEqual requires.
    std::size_t h = 1469598103934665603ull;  // FNV-1a over the lower-case letters
    for (char ch : s) {
        h ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(ch)));
        h *= 1099511628211ull;
    }
    return h;
}

bool Model::NoCaseEqual::operator()(std::string_view a, std::string_view b) const {
    return EqualsNoCase(a, b);
}

void Model::index() {
    byName_.clear();
    for (auto& c : controls_) {
        auto [it, inserted] = byName_.emplace(c->name, c.get());
        if (!inserted) throw LayoutError("duplicate control name " + c->name);
    }
}

Control* Model::find(std::string_view name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const Control* Model::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control& Model::at(std::string_view name) {
    if (Control* c = find(name)) return *c;
    throw LayoutError("no control named " + std::string(name));
}

const Control& Model::at(std::string_view name) const {
    if (const Control* c = find(name)) return *c;
    throw LayoutError("no control named " + std::string(name));
}

void Model::fire(Control& c, Event e) {
    if (sink_ && !c.handler(e).empty()) sink_(c, e);
}

void Model::setItemIndex(Control& c, std::int32_t index) {
    // An out-of-range index becomes -1, except on a page control, which keeps the index as given.
    // For a list combo with items A and B, setting 1 shows B and fires Change, while setting 1
    // again, or setting 5 when nothing is shown, fires nothing.
    const bool inRange = index >= 0 && index < c.count();
    c.itemIndex = inRange ? index : -1;
    if (c.kind == Kind::PageControl) c.itemIndex = index;
    if (!HasShownText(c.kind)) return;
    std::string shown = inRange ? c.items[static_cast<std::size_t>(index)] : std::string();
    if (shown == c.shownText) return;
    c.shownText = std::move(shown);
    fire(c, Event::Change);
}

void Model::setLedValue(Control& c, bool on) {
    // Switching off a grouped LED is refused unless allowAllOff is set. Switching one on turns off
    // each lit LED with the same group index and the same parent, compared without case, and
    // copies its allowAllOff to them.
    if (c.ledValue == on) return;
    if (!on) {
        if (c.groupIndex != 0 && !c.allowAllOff) return;  // refused without a word
        c.ledValue = false;
        return;
    }
    c.ledValue = true;
    if (c.groupIndex == 0) return;
    for (auto& other : controls_) {
        if (other.get() == &c || other->kind != Kind::Led || !other->ledValue) continue;
        if (other->groupIndex == c.groupIndex && EqualsNoCase(other->parent, c.parent)) {
            other->ledValue = false;
            other->allowAllOff = c.allowAllOff;
        }
    }
}

void Model::setChecked(Control& c, bool on) {
    if (c.checked == on) return;
    c.checked = on;
    fire(c, c.kind == Kind::LmdCheckBox ? Event::Change : Event::Click);
}

void Model::setText(Control& c, std::string text) {
    c.text = c.kind == Kind::Edit ? WithoutLineBreaks(text) : std::move(text);
}

void Model::setItems(Control& c, LineList items) {
    c.items = std::move(items);
    // The selected flags are reset to all false, one per new item.
    if (c.kind == Kind::TextList) c.selected.assign(c.items.size(), false);
}

const std::string& Model::selectedText(const Control& c) const { return c.item(c.itemIndex); }

}  // namespace kw
