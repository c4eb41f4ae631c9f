// One named control of the main window as the core sees it: a record of typed values.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/text.h"  // ConversionError, which reads of number texts throw

namespace kw {

enum class Kind {
    ListCombo,    // list combo box: shown text follows ItemIndex, change handler on a new text
    Combo,        // combo box
    ColorCombo,   // colour combo box with the seven fixed colours
    PaddleCombo,  // Elite paddle skill combo, tinted by the active bank
    Led,          // on/off switch, optionally grouped
    CheckBox,     // check box whose handler is its click handler
    LmdCheckBox,  // check box whose handler is its change handler
    Edit,
    RadioGroup,
    Image,  // shows picture ListIndex of the picture list
    Label,
    Panel,
    TextList,    // text list box with a selected flag per item
    HiddenList,  // never-visible list of fixed lines
    Memo,        // script buffer, script view or template
    SpeedButton,
    SkinButton,
    PageControl,  // a page control; ItemIndex is the active page
    Page,         // one tab sheet of a page control
    StatusBar,
    Form,  // the main window itself
    PopupMenu,
    MenuItem,  // an item of a popup menu; its parent is the menu
};

const char* KindName(Kind kind);

enum class Event { Click, Change, Enter, Exit, MouseDown, MouseUp, MouseEnter, MouseLeave };
inline constexpr int kEventCount = 8;
const char* EventName(Event event);

// Colours are $00BBGGRR.
namespace colors {
inline constexpr std::uint32_t clBlack = 0x000000;
inline constexpr std::uint32_t clRed = 0x0000FF;
inline constexpr std::uint32_t clLime = 0x00FF00;
inline constexpr std::uint32_t clBlue = 0xFF0000;
inline constexpr std::uint32_t clFuchsia = 0xFF00FF;
inline constexpr std::uint32_t clAqua = 0xFFFF00;
inline constexpr std::uint32_t clYellow = 0x00FFFF;
inline constexpr std::uint32_t clWhite = 0xFFFFFF;
inline constexpr std::uint32_t clSilver = 0xC0C0C0;
inline constexpr std::uint32_t clSkyBlue = 0xF0CAA6;
inline constexpr std::uint32_t clBtnFace = 0xF0F0F0;
}  // namespace colors

// The item texts of a colour combo box, by ItemIndex: the scripts print them as the names of
// the colours that the index's colour statement lights (data::kLitColors), so index 4, which
// lights blue and green, is sky blue and index 5, red and green, yellow.
inline constexpr std::array<const char*, 7> kColorComboNames = {
    "clBlue", "clRed", "clLime", "clFuchsia", "clSkyBlue", "clYellow", "clWhite"};

using LineList = std::vector<std::string>;

// Reading the selected text with no selection, or an item outside a list.
class ListIndexError : public std::runtime_error {
public:
    explicit ListIndexError(int index);
    int index() const { return index_; }

private:
    int index_;
};

// A lookup of a control that the layout must have and does not: a fault of the program, not
// of the user.
class LayoutError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct Control {
    std::string name;
    Kind kind = Kind::Label;
    std::string parent;  // owning control (tab sheet, group box, menu, form)
    int page = -1;       // tab of PageControl10 the control sits on; -1 header bar or none

    bool visible = true;
    bool enabled = true;
    std::uint32_t color = colors::clWhite;
    std::string hint;
    std::int32_t tag = 0;
    std::string caption;  // captions of labels, check boxes, buttons, pages, radio groups
    std::string text;     // edit text; status bar simple text
    std::string role;     // what the control is for, shown by the view as its group caption
    // An edit that holds a whole number: the scripts take its number, and a text that is none is
    // refused when the user's edit of it ends.
    bool numberField = false;

    LineList items;               // Items of lists and combos, Lines of memos
    std::int32_t itemIndex = -1;  // also a page control's ActivePageIndex
    std::string shownText;        // list combo: the text currently shown
    std::vector<bool> selected;   // text list: per-item selected flag
    // A text list whose selected flags mark what is in use (skills chosen on its tab): only code
    // sets them; the user moves the list's current row (ItemIndex) and nothing else.
    bool marksInUse = false;

    bool ledValue = false;
    std::int32_t groupIndex = 0;
    bool allowAllOff = false;

    bool checked = false;
    std::int32_t listIndex = -1;  // image: picture index
    std::string popupMenu;        // name of the popup menu a right click opens
    std::int32_t left = 0;        // position in pixels within the parent, where code moves it
    std::int32_t top = 0;

    std::array<std::string, kEventCount> handlers;  // bound handler name per event, "" none

    const std::string& handler(Event e) const { return handlers[static_cast<int>(e)]; }
    Control& on(Event e, std::string handlerName) {
        handlers[static_cast<int>(e)] = std::move(handlerName);
        return *this;
    }
    std::int32_t count() const { return static_cast<std::int32_t>(items.size()); }
    // Item i of Items/Lines; throws ListIndexError outside 0..count-1.
    const std::string& item(std::int32_t i) const;

    bool operator==(const Control&) const = default;
};

}  // namespace kw
