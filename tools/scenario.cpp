/*
 * Plays a scenario script, one command per line, against a Session built over a RecordingPlatform.
 * Runner::runLine takes each line apart word by word, checks the named control's kind and the
 * arguments, and passes the action to the session or its model. The dump commands turn a control's
 * properties, a table or the settings file into CR LF text and hand it to the platform's
 * writeBlock. The highlight command streams a file's tokens straight to the output. Every bad line
 * throws ScenarioError: RunScenario stops at the first one, reports its line number and returns 2,
 * while ScenarioPlayer keeps one Runner so that lines can be fed to it one at a time.
 */
#include "scenario.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/layout.h"
#include "platform/files.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "program/settings.h"
#include "syntax/listing.h"

namespace kw {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Takes the next blank-separated word off the front of `s`.
std::string_view NextWord(std::string_view& s) {
    // Gives an empty word when only blanks remain. `s` is left starting at the blank after the
    // word, which the commands that take free text rely on.
    s = TrimLeft(s);
    std::size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

// Printable form of a word for a message: at most 40 characters, odd bytes as '?'.
std::string Shown(std::string_view word) {
    std::string out;
    for (char c : word.substr(0, 40))
        out += (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) ? '?'
                                                                                              : c;
    if (word.size() > 40) out += "...";
    return out;
}

std::int32_t ParseInt(std::string_view s, const char* what) {
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must be a decimal int32. A leading '-' is accepted, but "12x", "+1", an
    // empty string or a value out of range all throw.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
        throw ScenarioError(std::string("bad ") + what + " '" + Shown(s) + "'");
    return value;
}

bool ParseBool(std::string_view s) {
    if (s == "1") return true;
    if (s == "0") return false;
    throw ScenarioError("bad boolean '" + Shown(s) + "' (use 0 or 1)");
}

std::string Bool(bool b) { return b ? "1" : "0"; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: years divisible by 400 are leap years, other years divisible by 100 are not.
    // The month must already be 1 to 12, because it indexes kDays.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string ColorText(std::uint32_t color) {
    char buf[16];
    // A '$' followed by eight uppercase hex digits, so 0xFF prints as "$000000FF"; this fits in
    // the 16-byte buffer.
    std::snprintf(buf, sizeof buf, "$%08X", color);
    return buf;
}

std::string Join(const LineList& lines) {
    std::string out;
    // Each line, the last one included, ends in CR LF; an empty list gives an empty string.
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The text a control shows: a list combo's shown text, the selected item of another picker,
// or the control's own text.
std::string TextOf(const Control& c) {
    switch (c.kind) {
        case Kind::ListCombo: return c.shownText;
        case Kind::Combo:
        case Kind::PaddleCombo:
        case Kind::RadioGroup:
        case Kind::HiddenList:
        case Kind::TextList:
            // An index outside the items, such as -1 for no selection, gives an empty text.
            return (c.itemIndex >= 0 && c.itemIndex < c.count())
                       ? c.items[static_cast<std::size_t>(c.itemIndex)]
                       : std::string();
        case Kind::ColorCombo:
            // Only indexes 0 to 6 name a color; any other index gives an empty text.
            return (c.itemIndex >= 0 && c.itemIndex < 7) ? kColorComboNames[c.itemIndex] : "";
        default: return c.text;
    }
}

std::string SelectedText(const Control& c) {
    std::string out;
    // One line per selected index, so the flags {false, true, true} give "1\r\n2\r\n".
    for (std::size_t i = 0; i < c.selected.size(); ++i)
        if (c.selected[i]) out += std::to_string(i) + "\r\n";
    return out;
}

// One property as transcript text (lines joined by CR LF); throws for an unknown property.
std::string Property(const Control& c, std::string_view property) {
    // Property names match regardless of case. Multi-line properties return their lines already
    // terminated; every other property is one line with CR LF appended.
    auto is = [&](const char* name) { return EqualsNoCase(property, name); };
    if (is("ItemIndex")) return std::to_string(c.itemIndex) + "\r\n";
    if (is("Text")) return TextOf(c) + "\r\n";
    if (is("Items") || is("Lines")) return Join(c.items);
    if (is("LedValue")) return Bool(c.ledValue) + "\r\n";
    if (is("Checked")) return Bool(c.checked) + "\r\n";
    if (is("Enabled")) return Bool(c.enabled) + "\r\n";
    if (is("Visible")) return Bool(c.visible) + "\r\n";
    if (is("ListIndex")) return std::to_string(c.listIndex) + "\r\n";
    if (is("Color")) return ColorText(c.color) + "\r\n";
    if (is("Caption")) return c.caption + "\r\n";
    if (is("Hint")) return c.hint + "\r\n";
    if (is("Selected")) return SelectedText(c);
    throw ScenarioError("unknown property '" + Shown(property) + "'");
}

// The properties a whole-control dump prints for a kind, in the transcript's order.
std::vector<const char*> PropertiesOf(Kind kind) {
    switch (kind) {
        case Kind::ListCombo:
        case Kind::Combo:
        case Kind::PaddleCombo:
            return {"ItemIndex", "Text", "Items", "Enabled", "Visible", "Color", "Hint"};
        case Kind::ColorCombo: return {"ItemIndex", "Text", "Enabled", "Visible", "Color", "Hint"};
        case Kind::RadioGroup:
            return {"ItemIndex", "Text", "Items", "Enabled", "Visible", "Caption", "Hint"};
        case Kind::Led: return {"LedValue", "Enabled", "Visible", "Color", "Hint"};
        case Kind::CheckBox:
        case Kind::LmdCheckBox: return {"Checked", "Enabled", "Visible", "Caption", "Hint"};
        case Kind::Edit: return {"Text", "Enabled", "Visible", "Color", "Hint"};
        case Kind::Image: return {"Enabled", "Visible", "ListIndex", "Hint"};
        case Kind::TextList:
            return {"ItemIndex", "Items", "Enabled", "Visible", "Hint", "Selected"};
        case Kind::HiddenList: return {"Items", "Visible"};
        case Kind::Memo: return {"Lines", "Visible"};
        case Kind::PageControl: return {"ItemIndex"};
        case Kind::StatusBar: return {"Text"};
        case Kind::Panel: return {"Enabled", "Visible", "Color", "Hint"};
        default: return {"Enabled", "Visible", "Caption", "Hint"};
    }
}

bool MultiLine(const char* property) {
    std::string_view p(property);
    // Compared case-sensitively, which matches because the names come from the literals in
    // PropertiesOf.
    return p == "Items" || p == "Lines" || p == "Selected";
}

std::string WholeControl(const Control& c) {
    std::string out;
    for (const char* p : PropertiesOf(c.kind)) {
        std::string value = Property(c, p);
        if (MultiLine(p)) {
            std::size_t n = 0;
            // The header gives the number of lines in the value, found by counting CR LF pairs.
            // Items {"a", "b"} print "Items: 2\r\na\r\nb\r\n", and an empty list prints "Items:
            // 0\r\n".
            for (std::size_t pos = 0; (pos = value.find("\r\n", pos)) != std::string::npos;
                 pos += 2)
                ++n;
            out += std::string(p) + ": " + std::to_string(n) + "\r\n" + value;
        } else {
            out += std::string(p) + ": " + value;
        }
    }
    return out;
}

std::string Numbers(const std::int32_t* first, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += (i ? " " : "") + std::to_string(first[i]);
    return out + "\r\n";
}

std::string TableText(const Tables& t, std::string_view name) {
    auto is = [&](const char* n) { return EqualsNoCase(name, n); };
    // These tables are printed from index 1 and their element 0 is left out. The celebration steps
    // below print rows 1 to 81 but start each row at column 0.
    if (is("UsedSkills")) return Numbers(&t.usedSkills[1], Tables::kUsedSkillSlots);
    if (is("PaddleSkills")) {
        std::string out;
        for (const auto& row : t.paddleSkills) out += Numbers(&row[1], 4);
        return out;
    }
    if (is("CelebrationSteps")) {
        std::string out;
        for (int r = 1; r <= 81; ++r) out += Numbers(t.celebrationSteps[r].data(), 4);
        return out;
    }
    if (is("CelebrationPicks")) return Numbers(&t.celebrationPicks[1], 4);
    if (is("SlotColorCommands") || is("SlotColorNames")) {
        // Both name lists print through the same loop, one line per entry.
        const auto& slots = is("SlotColorCommands") ? t.slotColorCommands : t.slotColorNames;
        std::string out;
        for (const std::string& s : slots) out += s + "\r\n";
        return out;
    }
    if (is("CombineIdx3")) return std::to_string(t.combineIdx3) + "\r\n";
    if (is("CombineIdx4")) return std::to_string(t.combineIdx4) + "\r\n";
    if (is("ConsoleKind")) return std::to_string(t.consoleKind) + "\r\n";
    if (is("CurrentModifier")) return std::to_string(t.currentModifier) + "\r\n";
    if (is("FocusedSkillSlot")) return std::to_string(t.focusedSkillSlot) + "\r\n";
    if (is("ColorMenuTarget")) return std::to_string(t.colorMenuTarget) + "\r\n";
    throw ScenarioError("unknown table '" + Shown(name) + "'");
}

// The lines of a text whose every line ends in CR LF.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines = SplitCrLf(text);
    // When the text ends in CR LF, the last element SplitCrLf returned is dropped, because it lies
    // after the final terminator.
    if (!lines.empty() && text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        lines.pop_back();
    return lines;
}

class Runner {
public:
    Runner(const std::filesystem::path& baseDir, std::ostream& out, std::ostream& err)
        : baseDir_(baseDir), out_(out), err_(err), platform_(out) {
        // The clock is set to a fixed moment before the first session exists, so transcripts do
        // not depend on the real time. platform_ is declared before session_, so it is built first
        // and destroyed last.
        platform_.setClock(MakeClock(2026, 1, 2, 3, 4, 5));
        session_.emplace(platform_);
    }

    void runLine(std::string_view raw);
    Session& session() { return *session_; }
    RecordingPlatform& platform() { return platform_; }

private:
    // A new run of the program: a fresh window over the same settings file, then its start-up.
    void restart() {
        // The path is copied before emplace destroys the old session. Unlike the first session,
        // which waits for a "start" command, the new one starts up at once.
        const std::optional<std::filesystem::path> path = session_->settingsPath;
        session_.emplace(platform_);
        session_->settingsPath = path;
        session_->startUp();
    }
    Control& control(std::string_view name) {
        if (name.empty()) throw ScenarioError("missing control name");
        // The model's lookup gives null for an unknown name.
        if (Control* c = session_->model().find(name)) return *c;
        throw ScenarioError("unknown control '" + Shown(name) + "'");
    }
    Control& edit(std::string_view name) {
        Control& c = control(name);
        if (c.kind != Kind::Edit) throw ScenarioError("'" + c.name + "' is not an edit");
        return c;
    }
    static void noMore(std::string_view rest) {
        // Whatever is left after the arguments, blanks aside, is an error.
        if (!Trim(rest).empty()) throw ScenarioError("unexpected '" + Shown(Trim(rest)) + "'");
    }
    void dump(std::string_view arg);
    void set(std::string_view target, std::string_view rest);
    void clock(std::string_view date, std::string_view time);
    void highlight(std::string_view path);
    void dumpBlock(std::string_view name, std::string text) {
        // The block's heading repeats the dump command's argument as it was written.
        platform_.writeBlock("dump " + std::string(name), LinesOf(text));
    }

    std::filesystem::path baseDir_;
    std::ostream& out_;
    std::ostream& err_;
    RecordingPlatform platform_;
    std::optional<Session> session_;  // replaced by a restart
};

void Runner::runLine(std::string_view raw) {
    std::string_view line = TrimLeft(raw);
    // Only one trailing CR is dropped here. A line of blanks, or a line whose first non-blank
    // character is '#', is skipped.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Trim(line).empty() || line.front() == '#') return;
    std::string_view rest = line;
    std::string_view command = NextWord(rest);
    // Command words are case-sensitive, unlike property and table names.
    auto is = [&](const char* name) { return command == name; };

    if (is("settings")) {
        std::string_view path = Trim(rest);
        if (path.empty()) throw ScenarioError("settings needs a path or none");
        // "none" clears the path. A relative path is resolved against baseDir_, and an absolute
        // one replaces it, as std::filesystem's operator/ does.
        if (path == "none")
            session_->settingsPath.reset();
        else
            session_->settingsPath = baseDir_ / std::filesystem::path(std::string(path));
    } else if (is("clock")) {
        std::string_view date = NextWord(rest);
        std::string_view time = NextWord(rest);
        noMore(rest);
        clock(date, time);
    } else if (is("start")) {
        noMore(rest);
        session_->startUp();
    } else if (is("click")) {
        Control& c = control(NextWord(rest));
        noMore(rest);
        session_->click(c);
    } else if (is("select")) {
        Control& c = control(NextWord(rest));
        std::int32_t index = ParseInt(NextWord(rest), "index");
        noMore(rest);
        switch (c.kind) {
            case Kind::ListCombo:
            case Kind::Combo:
            case Kind::ColorCombo:
            case Kind::PaddleCombo:
            case Kind::RadioGroup: break;
            default: throw ScenarioError("'" + c.name + "' is not a picker");
        }
        // -1 (no selection) is allowed, so a picker with 3 items takes -1 to 2.
        if (index < -1 || index >= c.count())
            throw ScenarioError("index " + std::to_string(index) + " is outside the " +
                                std::to_string(c.count()) + " items of '" + c.name + "'");
        session_->select(c, index);
    } else if (is("check")) {
        Control& c = control(NextWord(rest));
        std::string_view state = NextWord(rest);
        noMore(rest);
        if (c.kind != Kind::CheckBox && c.kind != Kind::LmdCheckBox)
            throw ScenarioError("'" + c.name + "' is not a check box");
        if (state != "on" && state != "off") throw ScenarioError("check takes on or off");
        session_->check(c, state == "on");
    } else if (is("type")) {
        Control& c = control(NextWord(rest));
        if (c.kind != Kind::Edit) throw ScenarioError("'" + c.name + "' is not an edit");
        // The text is everything after the one blank that follows the control's name.
        std::string text = rest.empty() ? std::string() : std::string(rest.substr(1));
        // A CR still at the end of the text is dropped as well.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        session_->type(c, text);
    } else if (is("keys")) {
        // The user selects an edit's text and types TEXT over it, key by key: each character
        // is one change (an empty TEXT deletes the selection). A text that is no whole number is
        // reported when the user leaves the edit or presses Enter.
        Control& c = edit(NextWord(rest));
        std::string text = rest.empty() ? std::string() : std::string(rest.substr(1));
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) session_->typing(c, text);
        // Calls typing once for each prefix that ends on a character boundary. For "aé" (bytes
        // 'a', C3, A9) the prefixes are "a" and then "aé"; the byte A9 alone is never sent. An
        // empty text gives one call with "".
        const auto continuation = [&](std::size_t n) { return (text[n] & 0xC0) == 0x80; };
        for (std::size_t n = 1; n <= text.size(); ++n)
            if (n == text.size() || !continuation(n)) session_->typing(c, text.substr(0, n));
    } else if (is("enter")) {
        // The user presses Enter in an edit.
        Control& c = edit(NextWord(rest));
        noMore(rest);
        session_->finishEdit(c);
    } else if (is("focus")) {
        Control& c = control(NextWord(rest));
        noMore(rest);
        session_->focus(c);
    } else if (is("rightclick")) {
        Control& c = control(NextWord(rest));
        noMore(rest);
        session_->rightClick(c);
    } else if (is("menu")) {
        Control& c = control(NextWord(rest));
        noMore(rest);
        if (c.kind != Kind::MenuItem) throw ScenarioError("'" + c.name + "' is not a menu item");
        session_->menu(c);
    } else if (is("page")) {
        std::int32_t index = ParseInt(NextWord(rest), "page");
        noMore(rest);
        // Pages 0 to 13: fourteen in all.
        if (index < 0 || index > 13) throw ScenarioError("page must be 0 to 13");
        session_->page(index);
    } else if (is("mouse")) {
        Control& c = control(NextWord(rest));
        std::string_view what = NextWord(rest);
        noMore(rest);
        // Every branch that does not throw assigns e before it is used.
        Event e;
        if (what == "down")
            e = Event::MouseDown;
        else if (what == "up")
            e = Event::MouseUp;
        else if (what == "enter")
            e = Event::MouseEnter;
        else if (what == "leave")
            e = Event::MouseLeave;
        else
            throw ScenarioError("mouse takes down, up, enter or leave");
        session_->mouse(c, e);
    } else if (is("call")) {
        std::string_view handler = NextWord(rest);
        noMore(rest);
        // The handler's name is checked first, so an unknown handler fails with an error rather
        // than reaching call.
        if (!session_->knowsHandler(handler))
            throw ScenarioError("unknown handler '" + Shown(handler) + "'");
        session_->call(handler);
    } else if (is("set")) {
        std::string_view target = NextWord(rest);
        set(target, rest);
    } else if (is("close")) {
        noMore(rest);
        session_->close();
    } else if (is("restart")) {
        noMore(rest);
        restart();
    } else if (is("dump")) {
        dump(Trim(rest));
    } else if (is("highlight")) {
        highlight(Trim(rest));
    } else {
        throw ScenarioError("unknown command '" + Shown(command) + "'");
    }
}

void Runner::clock(std::string_view date, std::string_view time) {
    // Each field is parsed from a fixed position and checked against its range; ParseInt also
    // rejects a field that holds a non-digit.
    auto field = [](std::string_view s, std::size_t pos, std::size_t len, int lo, int hi) {
        std::int32_t v = ParseInt(s.substr(pos, len), "clock");
        if (v < lo || v > hi) throw ScenarioError("clock value out of range");
        return static_cast<int>(v);
    };
    // The fixed layout is checked first, so the substr positions used by field always lie inside
    // the strings.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || time.size() != 8 ||
        time[2] != ':' || time[5] != ':')
        throw ScenarioError("clock takes YYYY-MM-DD HH:MM:SS");
    const int year = field(date, 0, 4, 0, 9999);
    const int month = field(date, 5, 2, 1, 12);
    const int day = field(date, 8, 2, 1, 31);
    // Each month's length is checked, so 29 February passes only in a leap year.
    if (day > DaysInMonth(year, month))
        throw ScenarioError("clock date '" + Shown(date) + "' does not exist");
    platform_.setClock(MakeClock(year, month, day, field(time, 0, 2, 0, 23),
                                 field(time, 3, 2, 0, 59), field(time, 6, 2, 0, 59)));
}

// Hands a regular file's lines, each with its LF, to `line` as they are read: only one read and
// the line it leaves unfinished are held. False when nothing could be read: nothing at the path,
// or no regular file (a folder, a device or a pipe, which could block or never end: it is checked
// before it is opened, opened without waiting, and checked again once open).
template <class LineFn>
bool ReadFileLines(const std::filesystem::path& path, LineFn&& line) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The FIFO is never opened if stat already saw one. O_NONBLOCK keeps the open from waiting if
    // one takes the file's place in between, and fstat then checks the file that was actually
    // opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::vector<char> chunk(256 * 1024);
    std::string unfinished;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        // A read interrupted by a signal is retried rather than taken as the end.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the end, or a read error: what was read is listed
        std::string_view rest(chunk.data(), static_cast<std::size_t>(n));
        // Each whole line goes to `line` with its LF. A line split across two reads is joined in
        // unfinished: a read ending in "ab" followed by one starting "c\n" gives "abc\n".
        for (std::size_t lf; (lf = rest.find('\n')) != std::string_view::npos;) {
            if (unfinished.empty()) {
                line(rest.substr(0, lf + 1));
            } else {
                line(unfinished.append(rest.substr(0, lf + 1)));
                unfinished.clear();
            }
            rest.remove_prefix(lf + 1);
        }
        unfinished.append(rest);
    }
    // Always called once more, even with an empty view when the file is empty or ends in LF.
    line(std::string_view(unfinished));
    return true;
}

// How the script editors highlight a text file: one line per token, written as the file is read,
// so that the memory it takes grows with the file's longest line only. What is not a regular file
// that can be read prints no token and a note on the error stream; the run goes on.
void Runner::highlight(std::string_view path) {
    if (path.empty()) throw ScenarioError("highlight needs a path");
    const std::filesystem::path file = baseDir_ / std::filesystem::path(std::string(path));
    // The heading and the end marker are written even when the file cannot be read.
    out_ << "@@ tokens " << path << '\n';
    {
        // The writer lives in its own block, so it is destroyed before the end marker is written.
        syntax::TokenListingWriter listing(out_);
        if (!ReadFileLines(file, [&](std::string_view line) { listing.line(line); }))
            err_ << "highlight: cannot read '" << Shown(path) << "'\n";
    }
    out_ << "@@ end\n";
}

void Runner::set(std::string_view target, std::string_view rest) {
    // The last dot splits the target, so a control name may itself contain dots.
    std::size_t dot = target.rfind('.');
    if (dot == std::string_view::npos) throw ScenarioError("set takes CONTROL.PROPERTY VALUE");
    Control& c = control(target.substr(0, dot));
    std::string_view property = target.substr(dot + 1);
    auto is = [&](const char* name) { return EqualsNoCase(property, name); };
    Model& model = session_->model();
    if (is("Text")) {
        // Text takes the rest of the line after one blank, as the type command does; every other
        // property takes exactly one word.
        std::string text = rest.empty() ? std::string() : std::string(rest.substr(1));
        if (!text.empty() && text.back() == '\r') text.pop_back();
        model.setText(c, std::move(text));
        return;
    }
    std::string_view value = NextWord(rest);
    noMore(rest);
    if (is("ItemIndex")) {
        std::int32_t index = ParseInt(value, "index");
        // ItemIndex and Checked go through the session's guard, the other properties are set
        // directly, and the index is not range-checked here as it is in select.
        session_->guard([&] { model.setItemIndex(c, index); });
    } else if (is("LedValue")) {
        bool on = ParseBool(value);
        model.setLedValue(c, on);
    } else if (is("Checked")) {
        bool on = ParseBool(value);
        session_->guard([&] { model.setChecked(c, on); });
    } else if (is("ListIndex")) {
        c.listIndex = ParseInt(value, "picture index");
    } else if (is("Visible")) {
        c.visible = ParseBool(value);
    } else if (is("Enabled")) {
        c.enabled = ParseBool(value);
    } else {
        throw ScenarioError("cannot set '" + Shown(property) + "'");
    }
}

void Runner::dump(std::string_view arg) {
    if (arg.empty()) throw ScenarioError("dump needs a control, a table or settings");
    std::string_view rest = arg;
    std::string_view first = NextWord(rest);
    // "dump table NAME"; the block's heading is the whole argument.
    if (first == "table") {
        std::string_view name = NextWord(rest);
        noMore(rest);
        dumpBlock(arg, TableText(session_->tables(), name));
        return;
    }
    // Every other form of dump takes exactly one word.
    noMore(rest);
    if (first == "settings") {
        // Read as the program reads it: a regular file, never a pipe or device that would wait.
        std::string text;
        // With no settings path, or a read that does not succeed, the block is empty.
        if (session_->settingsPath) {
            files::ReadResult file =
                files::ReadRegularFile(*session_->settingsPath, kSettingsFileLimit);
            if (file.status == files::ReadStatus::Ok) text = std::move(file.bytes);
        }
        // Either line ending on disk prints one transcript line per file line.
        std::string crlf;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A LF with no CR before it gains one, an existing CR LF is kept as it is, and a lone
            // CR is left alone: "a\nb\r\n" becomes "a\r\nb\r\n".
            if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) crlf += '\r';
            crlf += text[i];
        }
        dumpBlock(arg, crlf);
        return;
    }
    std::size_t dot = first.rfind('.');
    if (dot == std::string_view::npos) {
        // A word with no dot dumps the whole control; "CONTROL.PROPERTY" dumps one property.
        dumpBlock(arg, WholeControl(control(first)));
    } else {
        dumpBlock(arg, Property(control(first.substr(0, dot)), first.substr(dot + 1)));
    }
}

}  // namespace

struct ScenarioPlayer::Impl {
    Impl(const std::filesystem::path& baseDir, std::ostream& out, std::ostream& err)
        : runner(baseDir, out, err) {}
    Runner runner;
};

ScenarioPlayer::ScenarioPlayer(const std::filesystem::path& baseDir, std::ostream& out,
                               std::ostream& err)
    : impl_(std::make_unique<Impl>(baseDir, out, err)) {}

// Defaulted here, where Impl is a complete type, as std::unique_ptr needs for its deleter.
ScenarioPlayer::~ScenarioPlayer() = default;

void ScenarioPlayer::run(std::string_view line) { impl_->runner.runLine(line); }
Session& ScenarioPlayer::session() { return impl_->runner.session(); }
RecordingPlatform& ScenarioPlayer::platform() { return impl_->runner.platform(); }

int RunScenario(std::istream& in, const std::filesystem::path& baseDir, std::ostream& out,
                std::ostream& err) {
    Runner runner(baseDir, out, err);
    std::string line;
    // Counts lines from 1 for error messages.
    long number = 0;
    while (std::getline(in, line)) {
        ++number;
        try {
            runner.runLine(line);
        } catch (const ScenarioError& e) {
            // Output written so far is flushed before the error message.
            out.flush();
            err << "line " << number << ": " << e.what() << '\n';
            return 2;
        }
    }
    out.flush();
    // A file that stops reading before its end (a folder given as the file, a read error).
    if (in.bad()) {
        // Reports the line after the last one read, which is the line that could not be read.
        err << "line " << number + 1 << ": the scenario file cannot be read\n";
        return 2;
    }
    // Returns 0 only when every line has run without error.
    return 0;
}

}  // namespace kw
