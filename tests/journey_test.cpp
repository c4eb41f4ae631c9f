// Seeded random user journeys through the headless driver, as a new user would try the program:
// console picks, page changes, valid picks in the visible and enabled choices, switches, check
// boxes, texts typed into the number fields, pictures and buttons, the context menus, and now and
// then a close and a start again over the same settings file; each journey ends by clicking every
// generate command (and the copy command of the two editor tabs after their generates).
//
// A number field is typed into key by key, in one to three steps, with random texts: whole
// numbers in any form (signs, blanks and zeros before them, the 32-bit limits) and texts that are
// none. The edit is ended by Enter, by leaving the field, or by whatever the journey does next;
// a text that is no whole number is then reported once, naming the field and the number it
// keeps, and the field shows again the text it had before the edit.
//
// Two kinds run. Journeys that pick a console only as their first action meet no other error
// box, and every script they produce passes the script checker. Journeys that pick consoles at
// any time may meet one error box more: a button choice that the new console lacks, named by its
// label and tab. In both, every value the settings file holds reads back identically after a
// close and a start, the edition-17 skills-in-use list then marks what its skill boxes show, and
// the paddle skill boxes show the skills that the Elite scripts write and that a paddle change
// stores; the Elite tab's skills list marks the skills of the paddles that count, and its device
// picture names the set that the paddle boxes show.
//
// KW_JOURNEYS sets how many journeys of each kind run (default 150), KW_JOURNEY_SEED the first
// seed (default 1). A failing journey prints its seed and its actions as a scenario file for
// build/kickwright-scenario.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "blocks/choices.h"
#include "data/layout.h"
#include "handlers/elite.h"
#include "handlers/highlights.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "scenario.h"
#include "support/journeys.h"
#include "support/script_checker.h"
#include "support/temp_files.h"
#include "text/text.h"

namespace kw::test {
namespace {

using Random = JourneyRandom;
using Lines = std::vector<std::string>;

constexpr const char* kConsolePictures[] = {"LMDImg_XB360", "LMDImg_XB1", "LMDImg_PS4",
                                            "LMDImg_PS3"};

const EditorTab* EditorTabOf(std::string_view generate) {
    for (const EditorTab& tab : kEditorTabs)
        if (EqualsNoCase(tab.generate, generate)) return &tab;
    return nullptr;
}

// A click on the control hands a script to the clipboard.
bool CopiesAScript(std::string_view control) {
    for (const EditorTab& tab : kEditorTabs)
        if (EqualsNoCase(tab.copy, control)) return true;
    if (EditorTabOf(control)) return false;
    for (const char* generate : kGenerateCommands)
        if (EqualsNoCase(generate, control)) return true;
    return false;
}

// --- what a step handed to the platform -----------------------------------------------------

struct Block {
    std::string header;  // the line after "@@ "
    Lines lines;
};

std::vector<Block> Blocks(const std::string& transcript) {
    std::vector<Block> blocks;
    std::istringstream in(transcript);
    std::string line;
    bool open = false;
    while (std::getline(in, line)) {
        if (open && line == "@@ end") {
            open = false;
        } else if (open) {
            blocks.back().lines.push_back(line);
        } else if (line.rfind("@@ ", 0) == 0) {
            blocks.push_back({line.substr(3), {}});
            // Blocks without text: minimising, a web address, the update wizard.
            open = !(line == "@@ minimise" || line.rfind("@@ open-url", 0) == 0 ||
                     line == "@@ update-wizard");
        }
    }
    return blocks;
}

// A settings file as "[section] key" and value, in file order.
using Settings = std::vector<std::pair<std::string, std::string>>;

Settings ParseSettings(const Lines& lines) {
    Settings out;
    std::string section;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            section = line;
            continue;
        }
        const auto eq = line.find('=');
        out.emplace_back(section + " " + line.substr(0, eq),
                         eq == std::string::npos ? "" : line.substr(eq + 1));
    }
    return out;
}

// --- the controls a user can reach -----------------------------------------------------------

// Where each control of the layout sits: the controls it lies in, up to its tab or the window,
// and whether that is the header bar. Every program is built from the same layout, so the
// controls stand in the same order in each.
struct Placement {
    std::vector<std::size_t> within;
    bool inHeaderBar = false;
};

const std::vector<Placement>& Placements(const Model& model) {
    static const std::vector<Placement> placements = [&model] {
        std::map<std::string, std::size_t> index;
        const auto& controls = model.controls();
        for (std::size_t i = 0; i < controls.size(); ++i) index[ToLower(controls[i]->name)] = i;
        std::vector<Placement> out(controls.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (const Control* p = controls[i].get();;) {
                if (EqualsNoCase(p->name, data::kHeaderBar)) out[i].inHeaderBar = true;
                if (p->parent.empty() || EqualsNoCase(p->parent, data::kPageControl)) break;
                const std::size_t parent = index.at(ToLower(p->parent));
                out[i].within.push_back(parent);
                p = controls[parent].get();
            }
        }
        return out;
    }();
    return placements;
}

// The control (number i of the layout) is shown on the open tab, or in the header bar, with
// every control it lies in, and takes input.
bool Reachable(const Model& model, std::size_t i) {
    const auto& controls = model.controls();
    const Control& c = *controls[i];
    if (!c.enabled || !c.visible) return false;
    const Placement& place = Placements(model)[i];
    for (std::size_t p : place.within)
        if (!controls[p]->visible) return false;
    return c.page >= 0 ? c.page == model.at(data::kPageControl).itemIndex : place.inHeaderBar;
}

bool IsConsolePicture(std::string_view name) {
    for (const char* picture : kConsolePictures)
        if (EqualsNoCase(picture, name)) return true;
    return false;
}

enum class Action { Pick, Switch, Box, Number, Click, Page, Menu, Restart, Console };

Action ActionOf(Kind kind) {
    switch (kind) {
        case Kind::ListCombo:
        case Kind::Combo:
        case Kind::ColorCombo:
        case Kind::PaddleCombo:
        case Kind::RadioGroup: return Action::Pick;
        case Kind::Led: return Action::Switch;
        case Kind::CheckBox:
        case Kind::LmdCheckBox: return Action::Box;
        case Kind::Edit: return Action::Number;
        default: return Action::Click;
    }
}

// --- one journey -----------------------------------------------------------------------------

enum class ConsolePicks { FirstOnly, AnyTime };

struct JourneyFailure {
    std::string problem;
};

class Journey {
public:
    Journey(const std::filesystem::path& folder, int seed, ConsolePicks picks)
        : player_(folder, out_, err_),
          random_(static_cast<unsigned>(seed) * 2 + (picks == ConsolePicks::AnyTime)),
          picks_(picks) {
        std::filesystem::remove(folder / kSettingsFile);
    }

    // Plays the journey; the first problem met, "" when there was none.
    std::string play() {
        try {
            act("settings none");
            act("start");
            if (picks_ == ConsolePicks::FirstOnly || coin(0.5)) pickConsole();
            const int steps = std::uniform_int_distribution<int>(10, 60)(random_);
            for (int i = 0; i < steps; ++i) step();
            for (const char* generate : kGenerateCommands) {
                const Control& c = model().at(generate);
                if (c.page >= 0) act("page " + std::to_string(c.page));
                act(std::string("click ") + generate);
                if (const EditorTab* tab = EditorTabOf(generate))
                    act(std::string("click ") + tab->copy);
            }
            restart();
        } catch (const JourneyFailure& failure) { return failure.problem; }
        return {};
    }

    std::string scenario() const {
        std::string out;
        for (const std::string& line : lines_) out += line + "\n";
        return out;
    }

private:
    static constexpr const char* kSettingsFile = "journey.ini";

    Model& model() { return player_.session().model(); }
    bool coin(double p) { return Coin(random_, p); }
    int any(int count) { return Any(random_, count); }
    // Stops the journey at the line just run; `shownBy` are the lines that make the scenario's
    // transcript show the problem, when the line's own transcript does not.
    [[noreturn]] void fail(const std::string& problem, const Lines& shownBy = {}) {
        const std::string at = "line " + std::to_string(lines_.size()) + " (" + lines_.back() + ")";
        lines_.insert(lines_.end(), shownBy.begin(), shownBy.end());
        throw JourneyFailure{at + ": " + problem};
    }

    void step() {
        // Weights of the actions, in the order of Action.
        static constexpr int kWeights[] = {40, 14, 5, 8, 8, 14, 3, 3, 5};
        int roll = any(100);
        std::size_t a = 0;
        while (a + 1 < std::size(kWeights) && roll >= kWeights[a]) roll -= kWeights[a++];
        const auto action = static_cast<Action>(a);
        if (action == Action::Page) return act("page " + std::to_string(any(14)));
        if (action == Action::Restart) return restart();
        if (action == Action::Console) {
            if (picks_ == ConsolePicks::AnyTime) pickConsole();
            return;
        }
        std::vector<const Control*> candidates;
        const auto& controls = model().controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control* c = controls[i].get();
            if ((action == Action::Menu ? !c->popupMenu.empty() : ActionOf(c->kind) == action) &&
                Reachable(model(), i))
                candidates.push_back(c);
        }
        if (action == Action::Click)
            std::erase_if(candidates, [](const Control* c) {
                return c->handler(Event::Click).empty() || IsConsolePicture(c->name);
            });
        if (candidates.empty()) return;
        const Control& c =
            *candidates[static_cast<std::size_t>(any(static_cast<int>(candidates.size())))];
        const std::string name = c.name;
        switch (action) {
            case Action::Pick:
                if (c.count() == 0) return;
                act("focus " + name);
                if (any(5) == 0) return;  // now and then the user only passes through the box
                return act("select " + name + " " + std::to_string(any(c.count())));
            case Action::Number: return typeInto(name);
            case Action::Menu: {
                const std::string menu = c.popupMenu;
                act("rightclick " + name);
                std::vector<std::string> items;
                for (const auto& item : model().controls())
                    if (item->kind == Kind::MenuItem && EqualsNoCase(item->parent, menu))
                        items.push_back(item->name);
                if (!items.empty())
                    act("menu " +
                        items[static_cast<std::size_t>(any(static_cast<int>(items.size())))]);
                return;
            }
            default: return act("click " + name);
        }
    }

    void pickConsole() { act(std::string("click ") + kConsolePictures[any(4)]); }

    // The user types into a number field key by key, in one to three steps; the edit is ended
    // by Enter, by leaving the field, or by the journey's next action.
    void typeInto(const std::string& name) {
        act("focus " + name);
        if (!edit_ || edit_->name != name) edit_ = OpenEdit{name, model().at(name).text, ""};
        for (int steps = 1 + any(3); steps > 0; --steps) {
            edit_->text = NumberText(random_);
            act("keys " + name + " " + edit_->text);
        }
        switch (any(3)) {
            case 0: return act("enter " + name);
            case 1: return act("focus PageControl10");
            default: return;
        }
    }

    // Whether the line ends the edit the user is typing into.
    bool endsEdit(const std::string& line) const {
        if (!edit_) return false;
        for (const char* keeps : {"dump", "settings"})
            if (line.rfind(keeps, 0) == 0) return false;
        return line != "focus " + edit_->name && line.rfind("keys " + edit_->name + " ", 0) != 0;
    }

    // The report of the edit that ends, when its text is no whole number.
    std::optional<std::string> expectedReport() {
        if (text::WholeNumber(edit_->text)) return std::nullopt;
        return FieldLabel(player_.session().model().at(edit_->name)) + " '" + edit_->text +
               "' is not a valid integer value. Kept " +
               std::to_string(text::WholeNumber(edit_->before).value_or(0)) + ".";
    }

    // Close, start again over the same settings file: every value the file holds reads back.
    void restart() {
        if (!settingsFileSet_) act(std::string("settings ") + kSettingsFile);
        settingsFileSet_ = true;
        act("close");
        const Settings before = dumpSettings();
        act("restart");
        checkEdition17Marks();
        act("close");
        const Settings after = dumpSettings();
        std::map<std::string, std::string> read(after.begin(), after.end());
        for (const auto& [key, value] : before)
            if (read[key] != value)
                fail("after a close and a start, " + key + " reads back as \"" + read[key] +
                     "\", saved as \"" + value + "\"");
    }

    // After a start the edition-17 skills-in-use list marks what its skill boxes show, as a
    // refresh of the list does.
    void checkEdition17Marks() {
        const std::vector<bool> marks = model().at("LMDTextListBox4").selected;
        HighlightEdition17(player_.session());
        if (model().at("LMDTextListBox4").selected != marks)
            fail("after a start, LMDTextListBox4 marks other skills than its boxes show",
                 {"dump LMDTextListBox4.Selected", "dump Z17_skill1.ItemIndex",
                  "dump Z17_skill2.ItemIndex", "dump Z17_skill3.ItemIndex",
                  "dump Z17_skill4.ItemIndex", "dump Z17_skill5.ItemIndex"});
    }

    Settings dumpSettings() {
        for (const Block& b : run("dump settings"))
            if (b.header == "dump settings") return ParseSettings(b.lines);
        fail("no settings dump");
    }

    void act(std::string line) { run(std::move(line)); }

    // Runs one line and checks what it handed to the platform, which it returns.
    std::vector<Block> run(std::string line) {
        const bool ending = endsEdit(line);
        const std::optional<std::string> report = ending ? expectedReport() : std::nullopt;
        lines_.push_back(line);
        try {
            player_.run(line);
        } catch (const ScenarioError& e) {
            fail(std::string("the driver refused the line: ") + e.what());
        }
        std::vector<Block> blocks = Blocks(out_.str());
        out_.str("");
        const std::string clicked = line.rfind("click ", 0) == 0 ? line.substr(6) : "";
        bool error = false;
        bool reported = false;
        for (const Block& b : blocks) {
            if (b.header.rfind("message error", 0) == 0 && report && !reported) {
                // The end of the edit comes before the action that ended it.
                reported = true;
                if (b.lines != Lines{*report})
                    fail("the edit of " + edit_->name + " ended with another box than \"" +
                         *report + "\": " + (b.lines.empty() ? "" : b.lines[0]));
                if (model().at(edit_->name).text != edit_->before)
                    fail(edit_->name + " shows \"" + model().at(edit_->name).text +
                             "\" after its edit was refused, not \"" + edit_->before + "\"",
                         {"dump " + edit_->name + ".Text"});
                continue;
            }
            if (b.header.rfind("message error", 0) == 0) {
                error = true;
                checkErrorBox(b.lines);
            }
            if (b.header == "clipboard" && CopiesAScript(clicked)) checkScript(b.lines);
        }
        if (const EditorTab* tab = EditorTabOf(clicked)) {
            const Control& view = model().at(tab->view);
            if (!error) {
                checkScript(view.items);
            } else if (!view.items.empty() ||
                       (tab->copyNeedsText && model().at(tab->copy).enabled)) {
                // A failed generate leaves the editor as its clear command does.
                fail("a failed generate left " + std::to_string(view.items.size()) + " lines in " +
                         tab->view + (model().at(tab->copy).enabled ? " and its copy enabled" : ""),
                     {std::string("dump ") + tab->view + ".Lines",
                      std::string("dump ") + tab->copy + ".Enabled"});
            }
        }
        if (report && !reported)
            fail("no box reports the text \"" + edit_->text + "\" of " + edit_->name +
                 " when its edit ends");
        if (ending) edit_.reset();
        checkPaddleBoxes();
        if (line == "start") started_ = true;
        if (started_) checkEliteView();
        checkCopiesNeedText();
        return blocks;
    }

    // The Elite tab's skills-in-use list marks the skills of the paddles that count, as a refresh
    // of the list does, and its device picture names the set that the paddle boxes show: the
    // paddles' own in the only-paddles mode (35), else the bank whose tint they wear (31 + bank),
    // or no bank (36) while they are white. Both from the start on.
    void checkEliteView() {
        Model& m = model();
        const std::int32_t mode = m.at("LMDImg_Modifiers").listIndex;
        if (mode < 27 || mode > 29) return;
        const std::vector<bool> marks = m.at("LMDTextListBox3").selected;
        MarkAssignedSkills(player_.session());
        if (m.at("LMDTextListBox3").selected != marks)
            fail("LMDTextListBox3 marks other skills than the paddles that count hold",
                 {"dump LMDTextListBox3.Selected", "dump table PaddleSkills",
                  "dump LMDImg_Modifiers.ListIndex", "dump XBOXElite_1.ItemIndex",
                  "dump XBOXElite_2.ItemIndex", "dump XBOXElite_3.ItemIndex"});
        std::int32_t shown = 35;
        if (mode != 28) {
            shown = 36;
            for (int bank = 1; bank <= 3; ++bank)
                if (m.at("LMDSkills_1").color == elite::BankTint(bank)) shown = 31 + bank;
        }
        if (m.at("LMD_BX_Device").listIndex != shown)
            fail("the device picture shows " + std::to_string(m.at("LMD_BX_Device").listIndex) +
                     " while the mode and the paddle boxes call for " + std::to_string(shown),
                 {"dump LMD_BX_Device.ListIndex", "dump LMDImg_Modifiers.ListIndex",
                  "dump LMDSkills_1.Color", "dump table CurrentModifier"});
    }

    // A copy command that needs text is disabled while its editor is empty.
    void checkCopiesNeedText() {
        for (const EditorTab& tab : kEditorTabs)
            if (tab.copyNeedsText && model().at(tab.copy).enabled &&
                model().at(tab.view).items.empty())
                fail(std::string(tab.copy) + " is enabled over an empty " + tab.view,
                     {std::string("dump ") + tab.view + ".Lines",
                      std::string("dump ") + tab.copy + ".Enabled"});
    }

    void checkErrorBox(const Lines& text) {
        std::string shown;
        for (const std::string& l : text) shown += "\n  " + l;
        if (picks_ == ConsolePicks::FirstOnly) fail("an error box:" + shown);
        const Control* named = NamedEmptyButtonChoice(model(), text);
        if (!named) fail("an error box that names no empty button choice:" + shown);
        if (!named->visible)
            fail(named->name + " is named while it is hidden:" + shown,
                 {"dump " + named->name + ".Visible"});
    }

    void checkScript(const Lines& script) {
        const auto problems = CheckScript(script);
        if (!problems.empty()) fail("a script the checker refuses:\n" + Describe(problems));
    }

    // The paddle skill boxes show the row of PaddleSkills that the script reads and that a
    // paddle change writes: row 0 in the only-paddles mode; in the other modes the row of the
    // bank whose tint they wear, which is then the current bank.
    void checkPaddleBoxes() {
        Model& m = model();
        const bool onlyPaddles = m.at("LMDImg_Modifiers").listIndex == 28;
        for (int c = 1; c <= 4; ++c) {
            const std::string box = "LMDSkills_" + std::to_string(c);
            const Control& combo = m.at(box);
            int row = onlyPaddles ? 0 : -1;
            for (int bank = 1; bank <= 3 && !onlyPaddles; ++bank)
                if (combo.color == elite::BankTint(bank)) row = bank;
            if (row < 0) continue;
            const std::vector<std::string> dumps = {"dump " + box, "dump table PaddleSkills",
                                                    "dump table CurrentModifier"};
            if (combo.itemIndex != m.tables().paddleSkills[row][c])
                fail("paddle box " + box + " shows " + std::to_string(combo.itemIndex) +
                         " while row " + std::to_string(row) + " of PaddleSkills holds skill " +
                         std::to_string(m.tables().paddleSkills[row][c]),
                     dumps);
            if (!onlyPaddles && m.tables().currentModifier != row)
                fail("paddle box " + box + " shows bank " + std::to_string(row) +
                         " while a paddle change would go to bank " +
                         std::to_string(m.tables().currentModifier),
                     dumps);
        }
    }

    // The number field the user is typing into: its text before the edit and its last text.
    struct OpenEdit {
        std::string name;
        std::string before;
        std::string text;
    };

    std::ostringstream out_, err_;
    ScenarioPlayer player_;
    std::optional<OpenEdit> edit_;
    Random random_;
    ConsolePicks picks_;
    Lines lines_;
    bool settingsFileSet_ = false;
    bool started_ = false;  // the window's start-up has run
};

// The closes flush the settings file to disk, which takes most of a journey's time there; a
// folder in memory, where the system has one, keeps a few hundred journeys within seconds.
std::filesystem::path FolderInMemory() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ec;
    if (std::filesystem::is_directory(memory, ec) && access(memory.c_str(), W_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}

void PlayJourneys(ConsolePicks picks) {
    const int count = EnvNumber("KW_JOURNEYS", 150);
    const int first = EnvNumber("KW_JOURNEY_SEED", 1);
    TempDir folder(FolderInMemory());
    int failed = 0;
    for (int seed = first; seed < first + count; ++seed) {
        Journey journey(folder.path(), seed, picks);
        const std::string problem = journey.play();
        if (problem.empty()) continue;
        if (++failed > 3) {
            ADD_FAILURE() << "journey seed " << seed << " failed too: " << problem;
            continue;
        }
        ADD_FAILURE() << "journey seed " << seed << ": " << problem
                      << "\n--- its scenario (replay with build/kickwright-scenario FILE) ---\n"
                      << journey.scenario() << "---";
    }
}

TEST(Journeys, ConsolePickedFirstMeetNoErrorBox) { PlayJourneys(ConsolePicks::FirstOnly); }

TEST(Journeys, ConsolesPickedAnyTimeMeetOnlyTheNamedButtonError) {
    PlayJourneys(ConsolePicks::AnyTime);
}

}  // namespace
}  // namespace kw::test
