// Every number field of the window by one rule: a text that is no whole number is reported once
// when the user's edit ends (Enter, leaving the field, any other action), naming the field and the
// number it keeps; the field shows again the text it had before that edit; every script writes
// the number in plain decimal form. A text that is no number and that code put into a field never
// reaches a script: the generate command stops with an error box that names the field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/recording_platform.h"
#include "support/program.h"
#include "support/recorded_session.h"

namespace kw::test {
namespace {

struct Field {
    const char* name;
    const char* label;  // the label of the field's row, without its colon
    const char* tab;    // the caption of the tab it sits on
    // The generate command that reads it, with the switches it needs lit or checked and the
    // editor the script lands in ("" the clipboard); none for a field that no script reads.
    const char* command = "";
    std::vector<const char*> switches = {};
    const char* view = "";
    // A piece of a script line that holds the field's number N in plain decimal form.
    std::function<std::string(const std::string&)> piece = {};
    // The label of the field's row as the window shows it, when it is not the label and a colon.
    const char* row = "";

    std::string rowLabel() const { return *row ? row : std::string(label) + ":"; }
};

const char* const kSpecialMods = "SPECIAL MODS";
const char* const kFreeKicks = "ZOTA 22 FREE KICKS";
const char* const kButtonLayout = "Button Layout / Settings / Low Driven Shot";
const char* const kShotRestriction = "Shot Restriction, Timed Finish, Speed Boost";

std::string N(int n) { return std::to_string(n); }

std::function<std::string(const std::string&)> Between(const std::string& before,
                                                       const std::string& after) {
    return [=](const std::string& n) { return before + n + after; };
}

// The wait line of a strength template: the strength less 80 ms.
std::string LessEighty(const std::string& strength) {
    return "    wait(" + N(std::stoi(strength) - 80) + ");";
}

// The strength fields reach the scripts only through their templates, whose lines their change
// handler writes from a number.
bool ThroughTemplate(const Field& f) { return f.piece && f.piece("100") == LessEighty("100"); }

std::vector<Field> Fields() {
    const auto skills = [](const char* name, const char* label, const char* tab,
                           std::vector<const char*> switches,
                           std::function<std::string(const std::string&)> piece) {
        return Field{name, label, tab, "cySkinButton2", std::move(switches), "", std::move(piece)};
    };
    const auto shotPower = [](const char* name, const char* label,
                              std::vector<const char*> switches,
                              std::function<std::string(const std::string&)> piece) {
        return Field{name, label,           kShotRestriction, "cySkinButton1", std::move(switches),
                     "",   std::move(piece)};
    };
    return {
        // The scripts take the strengths from their combo templates, which hold the wait of the
        // strength less 80 ms.
        skills("ShotPower", "Full-power strength", kSpecialMods, {"ledFullPower"}, LessEighty),
        skills("ChipShoot", "Chip-shot strength", kSpecialMods, {"ledChipShoot"}, LessEighty),
        skills("edtLS_Sens", "Left-stick sensitivity", kSpecialMods, {"led_LeftStickSens"},
               Between("sensitivity(PS4_LX, NOT_USE, ", ");")),
        skills("edtShotPowerIB", "Shot hold limit inside the box", kSpecialMods,
               {"led_UltimateFinishing"}, Between("get_ptime(ShotBtn) > ", "){")),
        skills("edtFShotOB", "Finesse shot hold limit outside the box", kSpecialMods,
               {"led_UltimateFinishing"}, Between("get_ptime(ShotBtn) > ", " ){")),
        skills("CurvyEdit6", "Ground pass minimum", kSpecialMods, {"ledGroundPass"},
               Between("int Ground_Pass_MIN = ", ";")),
        skills("CurvyEdit8", "Ground pass maximum", kSpecialMods, {"ledGroundPass"},
               Between("int Ground_Pass_MAX = ", ";")),
        skills("CurvyEdit9", "Through pass minimum", kSpecialMods, {"ledTroughPass"},
               Between("int Trough_Pass_MIN = ", ";")),
        skills("CurvyEdit10", "Through pass maximum", kSpecialMods, {"ledTroughPass"},
               Between("int Trough_Pass_MAX = ", ";")),
        skills("CurvyEdit11", "Lob pass minimum", kSpecialMods, {"ledLobPass"},
               Between("int Lob_Pass_MIN = ", ";")),
        skills("CurvyEdit12", "Lob pass maximum", kSpecialMods, {"ledLobPass"},
               Between("int Lob_Pass_MAX = ", ";")),
        // No script reads the free-kick powers.
        {"CurvyEdit1", "Free-kick shot power, D-pad up", kFreeKicks},
        {"CurvyEdit2", "Free-kick shot power, D-pad right", kFreeKicks},
        {"CurvyEdit3", "Free-kick shot power, D-pad down", kFreeKicks},
        {"CurvyEdit4", "Free-kick shot power, D-pad left", kFreeKicks},
        skills("CurvyEditLowDriven", "Low driven shot power", kButtonLayout,
               {"led_DrivenShot", "cyAdvLed9"}, Between("   wait(", "- 140);")),
        skills("LMDEditShotPower", "Fixed shot power value", kButtonLayout, {"LMDLongShotPower"},
               Between("int ShootPower    = ", "; // Shot Power")),
        skills("LMDEdit1", "Time for double click", kButtonLayout, {},
               Between("define time_to_dblclick     = ", "; // Time to Double click")),
        {"LMDEdit28",
         "Time for double click",
         "ZOTA 16",
         "LMDSpBtn_Z16_Generate",
         {},
         "SyntaxMemo13",
         Between("define timelimit     = ", "; // Time to Double click"),
         "Time for double click :"},
        shotPower("ShotPower_1", "Shot power on D-pad up", {},
                  Between("          if(event_press(XB1_UP))    {ShootPower = ", ";")),
        shotPower("ShotPower_2", "Shot power on D-pad right", {},
                  Between("          if(event_press(XB1_RIGHT)) {ShootPower = ", ";")),
        shotPower("ShotPower_3", "Shot power on D-pad down", {},
                  Between("          if(event_press(XB1_DOWN))  {ShootPower = ", ";")),
        shotPower("ShotPower_4", "Shot power on D-pad left", {},
                  Between("          if(event_press(XB1_LEFT))  {ShootPower = ", ";")),
        shotPower("LMDFinesseShotPower", "Finesse shot power limit", {"led_FinessePowRestr"},
                  Between("get_ptime(ShotBtn) > ", " )")),
        skills("TimedFinishEdt", "First tap hold time", kShotRestriction, {"led_TimedFinish"},
               Between("get_ptime(ShotBtn)> ", " ){")),
        skills("edtSecShot", "Pause before the second tap", kShotRestriction, {"led_TimedFinish"},
               Between("    wait(", " );")),
        skills("TF_Ping", "Timed finish ping", kShotRestriction, {"led_TimedFinish", "led_PingTF"},
               Between("int tf_ping  = ", ";")),
        skills("CurvyEdit5", "Timed finesse first tap hold time", kShotRestriction,
               {"led_TimedFinesse"}, Between("int time_finish_ShotBtn = ", ";")),
        skills("CurvyEdit7", "Timed finesse pause", kShotRestriction, {"led_TimedFinesse"},
               Between("int timefinish_pause    = ", ";")),
        skills("PingEdt", "Timed finesse ping", kShotRestriction, {"led_TimedFinesse"},
               Between("int ping = ", ";")),
    };
}

// Texts that are no whole number: empty, blank, letters, signs and separators, too large or
// too small for 32 bits, other number notations.
const char* const kNoNumbers[] = {
    "",  "   ", "abc",        "--1", "7;}",  "1 2",         "12 ",
    "+", "-",   "2147483648", "1.5", "0x10", "-2147483649", "99999999999999999999"};

std::string ErrorBox(const std::string& text) {
    return "@@ message error Kickwright\n" + text + "\n@@ end\n";
}

class NumberFieldsTest : public ::testing::Test, protected RecordedSession {
protected:
    NumberFieldsTest() { session_.startUp(); }

    void lightSwitches(const Field& f) {
        for (const char* name : f.switches) {
            Control& c = at(name);
            if (c.kind == Kind::Led && !c.ledValue) session_.click(c);
            if (c.kind != Kind::Led) session_.check(c, true);
        }
        transcript();
    }

    // The script of the field's command, with nothing else handed to the platform but its
    // confirmation and the minimising.
    std::vector<std::string> generate(const Field& f) {
        session_.click(at(f.command));
        const std::string shown = transcript();
        EXPECT_EQ(shown.find("@@ message error"), std::string::npos) << shown;
        return *f.view ? at(f.view).items : SplitCrLf(platform_.clipboard());
    }

    // The user ends the edit of the field: Enter, the focus to another control, or another
    // action (a page opened).
    void endEdit(Control& field, int how) {
        if (how == 0) session_.finishEdit(field);
        if (how == 1) session_.focus(at("led_Penalty"));
        if (how == 2) session_.page(3);
    }
};

bool Holds(const std::vector<std::string>& script, const std::string& piece) {
    for (const std::string& line : script)
        if (line.find(piece) != std::string::npos) return true;
    return false;
}

TEST_F(NumberFieldsTest, ATextThatIsNoNumberIsReportedOnceAndTheFieldKeepsItsNumber) {
    int row = 0;
    for (const Field& f : Fields()) {
        SCOPED_TRACE(f.name);
        Control& field = at(f.name);
        lightSwitches(f);
        // A number in another form is taken as it is typed: no box, and the script writes it in
        // plain decimal form.
        const int kept = (row % 3 == 2 ? -1 : 1) * (1000 + 37 * row);
        const std::string forms[] = {"+0" + N(kept), " " + N(kept), "-0" + N(-kept)};
        const std::string typed = forms[row % 3];
        session_.type(field, typed);
        EXPECT_EQ(transcript(), "");
        EXPECT_EQ(field.text, typed);

        int how = row;
        for (const char* text : kNoNumbers) {
            SCOPED_TRACE(std::string("'") + text + "'");
            // Typed key by key in two steps, the first of them a number, then ended.
            session_.typing(field, "1");
            session_.typing(field, "12");
            for (std::size_t n = 1; n <= std::string(text).size(); ++n)
                session_.typing(field, std::string(text).substr(0, n));
            if (!*text) session_.typing(field, text);
            EXPECT_EQ(transcript(), "");  // nothing while the user types
            endEdit(field, how++ % 3);
            EXPECT_EQ(transcript(),
                      ErrorBox(f.rowLabel() + " '" + text +
                               "' is not a valid integer value. Kept " + N(kept) + "."));
            EXPECT_EQ(field.text, typed);
        }
        if (*f.command) {
            const std::vector<std::string> script = generate(f);
            EXPECT_TRUE(Holds(script, f.piece(N(kept)))) << f.piece(N(kept));
            if (!ThroughTemplate(f)) {
                EXPECT_FALSE(Holds(script, f.piece(typed))) << f.piece(typed);
                for (const char* text : kNoNumbers)
                    EXPECT_FALSE(Holds(script, f.piece(text))) << f.piece(text);
            }
        }
        ++row;
    }
}

// The box quotes what was typed or pasted as a box shows a text from outside: a character that
// would hide or turn the text round as "?", and a long text cut after 200 characters.
TEST_F(NumberFieldsTest, TheBoxQuotesATextAsItIs) {
    const Field f = Fields().front();
    Control& field = at(f.name);
    session_.type(field, "250");
    transcript();
    const struct {
        std::string typed, quoted;
    } cases[] = {
        {"12\u202E43", "12?43"},
        {"1\t2\u200B3", "1?2?3"},
        {std::string(300, '9'), std::string(197, '9') + "..."},
        {"\u00FCber", "\u00FCber"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        session_.typing(field, c.typed);
        session_.finishEdit(field);
        EXPECT_EQ(transcript(), ErrorBox(f.rowLabel() + " '" + c.quoted +
                                         "' is not a valid integer value. Kept 250."));
        EXPECT_EQ(field.text, "250");
    }
}

// Only code can put a text that is no number into a field: the script then stops before it
// reaches the clipboard or the editor, and the error box names the field.
TEST_F(NumberFieldsTest, AGenerateCommandNeverWritesATextThatIsNoNumber) {
    for (const Field& f : Fields()) {
        if (!*f.command || ThroughTemplate(f)) continue;
        SCOPED_TRACE(f.name);
        lightSwitches(f);
        for (const char* text : {"", "abc", "7;}"}) {
            at(f.name).text = text;
            platform_.setClipboardText("before");
            transcript();
            session_.click(at(f.command));
            EXPECT_EQ(transcript(), ErrorBox(std::string("'") + text +
                                             "' is not a valid integer value\nType a whole "
                                             "number in \u201C" +
                                             f.label + "\u201D on the " + f.tab + " tab."));
            EXPECT_EQ(platform_.clipboard(), "before");
            if (*f.view) { EXPECT_TRUE(at(f.view).items.empty()); }
        }
        at(f.name).text = "250";
    }
}

// Closing the window ends the edit too, so that the settings file keeps the number the field
// shows; a number typed in another form is saved and read back as typed, but for the blanks
// before it, which an INI value cannot keep.
TEST(NumberFieldsCloseTest, ClosingTheWindowEndsTheEditAndSavesTheNumberKept) {
    Program first(std::nullopt);
    Session& session = first.session;
    session.typing(first.model().at("ShotPower_1"), "+0260");
    session.finishEdit(first.model().at("ShotPower_1"));
    session.type(first.model().at("ShotPower_3"), "  310");
    session.typing(first.model().at("ShotPower_2"), "2");
    session.typing(first.model().at("ShotPower_2"), "2x");
    const std::string saved = first.saved();
    EXPECT_EQ(first.out.str(),
              ErrorBox("Shot power on D-pad right: '2x' is not a valid integer value. Kept 270."));
    EXPECT_NE(saved.find("\nedt1=+0260\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nedt2=270\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nedt3=310\n"), std::string::npos) << saved;  // blanks are not read back

    Program second(saved);
    EXPECT_EQ(second.model().text("ShotPower_1"), "+0260");
    EXPECT_EQ(second.model().text("ShotPower_2"), "270");
}

}  // namespace
}  // namespace kw::test
