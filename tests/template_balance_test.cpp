// Every script template is complete code: brackets balance, each combo and function block closes
// before the next one opens, and every name it uses is declared in it, is the adapter's own, or
// is declared by the script pieces the template is copied next to.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>

#include "data/lists.h"

namespace {

using kw::data::Lines;

// The code of each line with its comments removed (line and block comments).
std::vector<std::string> CodeOf(const Lines& lines) {
    std::vector<std::string> code;
    bool inBlockComment = false;
    for (const std::string& line : lines) {
        std::string kept;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (inBlockComment) {
                if (line.compare(i, 2, "*/") == 0) {
                    inBlockComment = false;
                    ++i;
                }
            } else if (line.compare(i, 2, "/*") == 0) {
                inBlockComment = true;
                ++i;
            } else if (line.compare(i, 2, "//") == 0) {
                break;
            } else {
                kept += line[i];
            }
        }
        code.push_back(kept);
    }
    return code;
}

struct TemplateCase {
    const char* name;
    std::set<std::string> declaredElsewhere;  // by the pieces of the script the template joins
};

const std::set<std::string> kLanguage{
    "define",        "int",       "const",     "int8",  "data",      "combo",
    "function",      "if",        "else",      "while", "return",    "TRUE",
    "FALSE",         "set_val",   "get_val",   "wait",  "combo_run", "event_press",
    "event_release", "get_ptime", "get_rtime", "dchar", "inv"};

bool IsButtonIdentifier(const std::string& name) {
    return std::regex_match(name, std::regex("(PS4|XB1)_[A-Z0-9]+"));
}

const TemplateCase kTemplates[] = {
    {"memoFullPower", {"ShotBtn"}},
    {"memoChipShoot", {"ShotBtn", "PlayerRun"}},
    // the zone function is always copied with it; the analog functions, dEnd, right_on and
    // w_rstick come from the skill script around it
    {"lboxStepOverBoost",
     {"right_on", "dEnd", "zone_p", "calc_relative_xy", "RA_UP", "w_rstick", "RA_L_R", "LA",
      "move_lx", "move_ly"}},
    {"ZoneFunction", {"LX", "LY"}},
    {"smemoAddCelebration", {}},
    {"smemoCelebrate", {}},
    {"lboxPenalty", {}},
    {"lboxFreeKick", {"LX", "LY", "ShotBtn"}},
};

const Lines& TemplateLines(const char* name) {
    const Lines* lines = kw::data::ControlLines(name);
    static const Lines kEmpty;
    EXPECT_NE(lines, nullptr) << name;
    return lines ? *lines : kEmpty;
}

TEST(TemplateBalance, BracketsBalanceAndBlocksClose) {
    const std::regex blockHead(R"(^\s*(combo|function)\s+\w+)");
    for (const TemplateCase& t : kTemplates) {
        int braces = 0;
        int parens = 0;
        int squares = 0;
        int blocks = 0;
        const auto code = CodeOf(TemplateLines(t.name));
        for (std::size_t n = 0; n < code.size(); ++n) {
            const std::string& line = code[n];
            if (std::regex_search(line, blockHead)) {
                EXPECT_EQ(braces, 0) << t.name << " line " << n << ": a block opens inside another";
                ++blocks;
            }
            for (char c : line) {
                braces += c == '{' ? 1 : c == '}' ? -1 : 0;
                parens += c == '(' ? 1 : c == ')' ? -1 : 0;
                squares += c == '[' ? 1 : c == ']' ? -1 : 0;
                EXPECT_GE(braces, 0) << t.name << " line " << n;
                EXPECT_GE(squares, 0) << t.name << " line " << n;
            }
            EXPECT_GE(parens, 0) << t.name << " line " << n;
        }
        EXPECT_EQ(braces, 0) << t.name;
        EXPECT_EQ(parens, 0) << t.name;
        EXPECT_EQ(squares, 0) << t.name;
        EXPECT_GT(blocks, 0) << t.name;
    }
}

// Names a template declares: defines, variables, arrays, combos, functions and their parameters.
std::set<std::string> Declared(const std::vector<std::string>& code) {
    std::set<std::string> names;
    const std::regex single(R"((?:define|combo|function|int8)\s+(\w+))");
    const std::regex intList(R"(^\s*int\s+([^;]*);)");
    const std::regex params(R"(function\s+\w+\s*\(([^)]*)\))");
    const std::regex word(R"([A-Za-z_]\w*)");
    for (const std::string& line : code) {
        for (std::sregex_iterator it(line.begin(), line.end(), single), end; it != end; ++it)
            names.insert((*it)[1]);
        std::smatch m;
        if (std::regex_search(line, m, intList)) {
            // "int a, b = 3;" declares a and b: the first word of every comma-separated part
            std::string list = m[1];
            std::size_t start = 0;
            while (start <= list.size()) {
                const std::size_t comma = std::min(list.find(',', start), list.size());
                const std::string part = list.substr(start, comma - start);
                std::smatch w;
                if (std::regex_search(part, w, word)) names.insert(w[0]);
                start = comma + 1;
            }
        }
        if (std::regex_search(line, m, params)) {
            const std::string list = m[1];
            for (std::sregex_iterator it(list.begin(), list.end(), word), end; it != end; ++it)
                names.insert((*it)[0]);
        }
    }
    return names;
}

TEST(TemplateBalance, EveryNameIsDeclared) {
    const std::regex word(R"([A-Za-z_]\w*)");
    for (const TemplateCase& t : kTemplates) {
        const auto code = CodeOf(TemplateLines(t.name));
        const std::set<std::string> declared = Declared(code);
        for (std::size_t n = 0; n < code.size(); ++n) {
            const std::string& line = code[n];
            for (std::sregex_iterator it(line.begin(), line.end(), word), end; it != end; ++it) {
                const std::string name = (*it)[0];
                const bool known = declared.count(name) || kLanguage.count(name) ||
                                   t.declaredElsewhere.count(name) || IsButtonIdentifier(name);
                EXPECT_TRUE(known) << t.name << " line " << n << " uses undeclared " << name;
            }
        }
    }
}

// The names the scripts call on the templates' word.
TEST(TemplateBalance, TemplatesDefineWhatTheScriptsUse) {
    const std::pair<const char*, std::vector<std::string>> uses[] = {
        {"memoFullPower", {"FULL_POWER_cmb"}},
        {"memoChipShoot", {"CHIP_SHOT"}},
        {"lboxStepOverBoost", {"BOOSTED_STEPOVER"}},
        {"ZoneFunction", {"calc_zone", "calc_relative_xy", "zone_p", "move_lx", "move_ly"}},
        {"smemoAddCelebration",
         {"sub_cmd", "Btn_ID", "btn_val", "Hold_Btn", "cw_on", "sub1", "Spin_RA", "Celbr_Menu",
          "RA_SPIN", "Null_Directional_btns"}},
        {"smemoCelebrate",
         {"celebr", "Hold_Btn", "Celbr_Menu", "Null_Directional_btns", "sub1", "Spin_RA", "loadBTN",
          "RA_SPIN"}},
        {"lboxPenalty", {"onoff_penalty", "fPenalties", "PenaltiX_Y"}},
        {"lboxFreeKick",
         {"onoff_FK", "f_FREE_KICK", "SHOT_POWER", "TOP_SPIN_FK", "SIDE_SPIN_FK", "KNUCKLEBALL",
          "press_hold"}},
    };
    for (const auto& [name, needed] : uses) {
        const std::set<std::string> declared = Declared(CodeOf(TemplateLines(name)));
        for (const std::string& n : needed)
            EXPECT_TRUE(declared.count(n)) << name << " lacks " << n;
    }
}

}  // namespace
