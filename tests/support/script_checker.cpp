#include "support/script_checker.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace kw::test {

namespace {

// --- the language -------------------------------------------------------------------------------

const std::set<std::string_view>& Keywords() {
    static const std::set<std::string_view> words{
        "if",     "else",    "while",    "for",   "do",   "return", "break", "continue", "switch",
        "case",   "default", "int",      "const", "int8", "int16",  "int32", "uint8",    "uint16",
        "define", "combo",   "function", "main",  "init", "data",   "unmap",
    };
    return words;
}

bool IsType(std::string_view word) {
    return word == "int" || word == "const" || word == "int8" || word == "int16" ||
           word == "int32" || word == "uint8" || word == "uint16";
}

bool IsComboCall(std::string_view word) {
    return word == "combo_run" || word == "combo_stop" || word == "combo_running" ||
           word == "combo_restart";
}

std::vector<std::string_view> BuildLanguageNames() {
    std::vector<std::string_view> names{
        // calls
        "set_val",
        "get_val",
        "event_press",
        "event_release",
        "get_ptime",
        "get_rtime",
        "wait",
        "sensitivity",
        "vm_tctrl",
        "abs",
        "inv",
        "set_led",
        "get_slot",
        "load_slot",
        "combo_run",
        "combo_stop",
        "combo_running",
        "combo_restart",
        "dchar",
        "dbyte",
        "block",
        "get_controller",
        // constants
        "TRUE",
        "FALSE",
        "NOT_USE",
        "LED_1",
        "LED_2",
        "LED_3",
        "LED_4",
        // the controller the adapter reports
        "PIO_PS4",
        "PIO_XB360",
        "PIO_PS3",
        // Xbox One
        "XB1_XBOX",
        "XB1_VIEW",
        "XB1_MENU",
        "XB1_RB",
        "XB1_RT",
        "XB1_RS",
        "XB1_LB",
        "XB1_LT",
        "XB1_LS",
        "XB1_RX",
        "XB1_RY",
        "XB1_LX",
        "XB1_LY",
        "XB1_UP",
        "XB1_DOWN",
        "XB1_LEFT",
        "XB1_RIGHT",
        "XB1_Y",
        "XB1_B",
        "XB1_A",
        "XB1_X",
        "XB1_PR1",
        "XB1_PR2",
        "XB1_PL1",
        "XB1_PL2",
        // Xbox 360
        "XB360_XBOX",
        "XB360_BACK",
        "XB360_START",
        "XB360_RB",
        "XB360_RT",
        "XB360_RS",
        "XB360_LB",
        "XB360_LT",
        "XB360_LS",
        "XB360_RX",
        "XB360_RY",
        "XB360_LX",
        "XB360_LY",
        "XB360_UP",
        "XB360_DOWN",
        "XB360_LEFT",
        "XB360_RIGHT",
        "XB360_Y",
        "XB360_B",
        "XB360_A",
        "XB360_X",
        // PS4
        "PS4_PS",
        "PS4_SHARE",
        "PS4_OPTIONS",
        "PS4_R1",
        "PS4_R2",
        "PS4_R3",
        "PS4_L1",
        "PS4_L2",
        "PS4_L3",
        "PS4_RX",
        "PS4_RY",
        "PS4_LX",
        "PS4_LY",
        "PS4_UP",
        "PS4_DOWN",
        "PS4_LEFT",
        "PS4_RIGHT",
        "PS4_TRIANGLE",
        "PS4_CIRCLE",
        "PS4_CROSS",
        "PS4_SQUARE",
        "PS4_ACCX",
        "PS4_ACCY",
        "PS4_ACCZ",
        "PS4_GYROX",
        "PS4_GYROY",
        "PS4_GYROZ",
        "PS4_TOUCH",
        "PS4_TOUCHX",
        "PS4_TOUCHY",
        // PS3
        "PS3_PS",
        "PS3_SELECT",
        "PS3_START",
        "PS3_R1",
        "PS3_R2",
        "PS3_R3",
        "PS3_L1",
        "PS3_L2",
        "PS3_L3",
        "PS3_RX",
        "PS3_RY",
        "PS3_LX",
        "PS3_LY",
        "PS3_UP",
        "PS3_DOWN",
        "PS3_LEFT",
        "PS3_RIGHT",
        "PS3_TRIANGLE",
        "PS3_CIRCLE",
        "PS3_CROSS",
        "PS3_SQUARE",
        "PS3_ACCX",
        "PS3_ACCY",
        "PS3_ACCZ",
        "PS3_GYRO",
    };
    return names;
}

// --- tokens -------------------------------------------------------------------------------------

enum class Tok { Name, Number, Punct };

struct Token {
    Tok kind;
    std::string text;
    int line;
};

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::vector<Token> Tokenize(const std::vector<std::string>& lines) {
    std::vector<Token> tokens;
    bool inBlockComment = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& s = lines[n];
        const int line = static_cast<int>(n) + 1;
        std::size_t i = 0;
        while (i < s.size()) {
            if (inBlockComment) {
                const std::size_t end = s.find("*/", i);
                if (end == std::string::npos) {
                    i = s.size();
                    break;
                }
                inBlockComment = false;
                i = end + 2;
                continue;
            }
            const char c = s[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
                continue;
            }
            if (s.compare(i, 2, "//") == 0) break;
            if (s.compare(i, 2, "/*") == 0) {
                inBlockComment = true;
                i += 2;
                continue;
            }
            if (c == '"' || c == '\'') {  // a string or character constant: skipped whole
                std::size_t j = i + 1;
                while (j < s.size() && s[j] != c) j += (s[j] == '\\') ? 2 : 1;
                i = j + 1;
                continue;
            }
            if (IsNameStart(c)) {
                std::size_t j = i;
                while (j < s.size() && IsNameChar(s[j])) ++j;
                tokens.push_back({Tok::Name, s.substr(i, j - i), line});
                i = j;
                continue;
            }
            if (std::isdigit(static_cast<unsigned char>(c))) {
                std::size_t j = i;
                while (j < s.size() && (IsNameChar(s[j]) || s[j] == '.')) ++j;
                tokens.push_back({Tok::Number, s.substr(i, j - i), line});
                i = j;
                continue;
            }
            tokens.push_back({Tok::Punct, std::string(1, c), line});
            ++i;
        }
    }
    return tokens;
}

// --- the checker --------------------------------------------------------------------------------

class Checker {
public:
    explicit Checker(const std::vector<std::string>& lines) : tokens_(Tokenize(lines)) {
        for (std::string_view name : LanguageNames()) language_.insert(name);
    }

    std::vector<ScriptProblem> run() {
        checkBalance();
        if (!balanced_) return sorted();  // the structure below relies on paired brackets
        for (i_ = 0; i_ < tokens_.size();) statementAt();
        resolve();
        return sorted();
    }

private:
    enum class Space { Value, Combo, Function };

    struct Use {
        Space space;
        std::string name;
        int line;
        int block;  // the top-level block it stands in, -1 outside any
    };

    void report(int line, std::string message) { problems_.push_back({line, std::move(message)}); }

    std::vector<ScriptProblem> sorted() {
        std::stable_sort(
            problems_.begin(), problems_.end(),
            [](const ScriptProblem& a, const ScriptProblem& b) { return a.line < b.line; });
        return problems_;
    }

    // Braces, parentheses and brackets pair up, each closing the kind last opened.
    void checkBalance() {
        struct Open {
            char c;
            int line;
        };
        std::vector<Open> open;
        const std::string opening = "({[";
        const std::string closing = ")}]";
        for (const Token& t : tokens_) {
            if (t.kind != Tok::Punct) continue;
            const char c = t.text[0];
            if (opening.find(c) != std::string::npos) {
                open.push_back({c, t.line});
            } else if (const std::size_t k = closing.find(c); k != std::string::npos) {
                if (open.empty()) {
                    report(t.line, std::string("unbalanced '") + c + "': nothing open to close");
                    balanced_ = false;
                } else if (open.back().c != opening[k]) {
                    report(t.line, std::string("unbalanced '") + c + "' closes the '" +
                                       open.back().c + "' of line " +
                                       std::to_string(open.back().line));
                    balanced_ = false;
                    open.pop_back();
                } else {
                    open.pop_back();
                }
            }
        }
        for (const Open& o : open) {
            report(o.line, std::string("unbalanced '") + o.c + "': never closed");
            balanced_ = false;
        }
    }

    const Token* at(std::size_t k) const { return k < tokens_.size() ? &tokens_[k] : nullptr; }
    bool isPunct(std::size_t k, char c) const {
        const Token* t = at(k);
        return t && t->kind == Tok::Punct && t->text[0] == c;
    }
    bool isName(std::size_t k) const {
        const Token* t = at(k);
        return t && t->kind == Tok::Name;
    }

    void define(Space space, const std::string& name, int line) {
        if (language_.count(name)) {
            report(line, "'" + name + "' is a name of the language and cannot be declared");
            return;
        }
        auto& table = space == Space::Value ? (block_ >= 0 ? locals_[block_] : values_)
                                            : (space == Space::Combo ? combos_ : functions_);
        const auto [it, added] = table.emplace(name, line);
        if (!added) {
            const char* what = space == Space::Value ? "declared" : "defined";
            const char* kind =
                space == Space::Value ? "" : (space == Space::Combo ? "combo " : "function ");
            report(line, std::string(kind) + "'" + name + "' " + what + " twice (first on line " +
                             std::to_string(it->second) + ")");
        }
    }

    void use(Space space, const Token& t) {
        if (Keywords().count(t.text) || language_.count(t.text)) return;
        uses_.push_back({space, t.text, t.line, block_});
    }

    // Reads an expression's names up to one of the stop characters at nesting 0, or to the end
    // of the line of `startLine` when `lineEnds`. Leaves i_ at the stop token.
    void expression(const std::string& stops, bool lineEnds, int startLine) {
        int nesting = 0;
        while (i_ < tokens_.size()) {
            const Token& t = tokens_[i_];
            if (nesting == 0 && lineEnds && t.line != startLine) return;
            if (t.kind == Tok::Punct) {
                const char c = t.text[0];
                if (nesting == 0 && stops.find(c) != std::string::npos) return;
                if (c == '(' || c == '[' || c == '{') ++nesting;
                if (c == ')' || c == ']' || c == '}') {
                    if (nesting == 0) return;
                    --nesting;
                }
                ++i_;
                continue;
            }
            if (t.kind == Tok::Name) {
                nameInExpression();
                continue;
            }
            ++i_;
        }
    }

    // A name inside code: a combo call, a function call or a value. Advances i_.
    void nameInExpression() {
        const Token& t = tokens_[i_];
        if (IsComboCall(t.text) && isPunct(i_ + 1, '(') && isName(i_ + 2)) {
            const Token& combo = tokens_[i_ + 2];
            if (language_.count(combo.text) || Keywords().count(combo.text) ||
                !isPunct(i_ + 3, ')')) {
                report(t.line, t.text + " of something that is not a combo name");
            } else {
                uses_.push_back({Space::Combo, combo.text, combo.line, block_});
            }
            i_ += 3;
            return;
        }
        if (IsComboCall(t.text)) {
            report(t.line, t.text + " without a combo name");
            ++i_;
            return;
        }
        use(isPunct(i_ + 1, '(') ? Space::Function : Space::Value, t);
        ++i_;
    }

    // `int a, b = 1, c[] = {..}` up to its semicolon or the end of its line.
    void declaration() {
        const int line = tokens_[i_].line;
        while (i_ < tokens_.size() && isName(i_) && IsType(tokens_[i_].text)) ++i_;
        for (;;) {
            if (!isName(i_)) {
                report(line, "a declaration without a name");
                return;
            }
            const Token& name = tokens_[i_++];
            define(Space::Value, name.text, name.line);
            while (isPunct(i_, '[')) {  // array dimensions
                ++i_;
                expression("]", false, line);
                if (isPunct(i_, ']')) ++i_;
            }
            if (isPunct(i_, '=')) {
                ++i_;
                expression(",;", true, line);
            }
            if (isPunct(i_, ',')) {
                ++i_;
                continue;
            }
            if (isPunct(i_, ';')) ++i_;
            return;
        }
    }

    // One statement or definition at token i_; advances i_ past it.
    void statementAt() {
        const Token& t = tokens_[i_];
        if (t.kind == Tok::Punct) {
            const char c = t.text[0];
            if (c == '{') ++depth_;
            if (c == '}' && --depth_ == 0) block_ = -1;
            ++i_;
            return;
        }
        if (t.kind == Tok::Number) {
            ++i_;
            return;
        }
        if (t.text == "define") {
            ++i_;
            if (!isName(i_)) {
                report(t.line, "define without a name");
                return;
            }
            define(Space::Value, tokens_[i_].text, tokens_[i_].line);
            ++i_;
            if (isPunct(i_, '=')) ++i_;
            expression(";", true, t.line);
            if (isPunct(i_, ';')) ++i_;
            return;
        }
        if (IsType(t.text)) {
            declaration();
            return;
        }
        if (t.text == "combo" || t.text == "function") {
            const bool combo = t.text == "combo";
            ++i_;
            if (!isName(i_)) {
                report(t.line, t.text + " without a name");
                return;
            }
            const Token& name = tokens_[i_++];
            if (depth_ != 0)
                report(name.line, t.text + " '" + name.text + "' defined inside another block");
            define(combo ? Space::Combo : Space::Function, name.text, name.line);
            openBlock();
            if (!combo && isPunct(i_, '(')) {  // the parameters belong to the function's block
                ++i_;
                while (isName(i_) || isPunct(i_, ',')) {
                    if (isName(i_)) define(Space::Value, tokens_[i_].text, tokens_[i_].line);
                    ++i_;
                }
                if (isPunct(i_, ')')) ++i_;
            }
            if (!isPunct(i_, '{'))
                report(name.line, t.text + " '" + name.text + "' without its body");
            return;
        }
        if (t.text == "main" || t.text == "init") {
            if (t.text == "main") {
                if (mainLine_)
                    report(t.line, "main block defined twice (first on line " +
                                       std::to_string(mainLine_) + ")");
                else
                    mainLine_ = t.line;
            }
            ++i_;
            if (depth_ == 0) openBlock();
            return;
        }
        if (t.text == "data") {
            ++i_;
            if (isPunct(i_, '(')) {
                ++i_;
                expression(")", false, t.line);
                if (isPunct(i_, ')')) ++i_;
            }
            return;
        }
        if (Keywords().count(t.text)) {
            ++i_;
            return;
        }
        nameInExpression();
    }

    void openBlock() {
        block_ = static_cast<int>(locals_.size());
        locals_.emplace_back();
    }

    void resolve() {
        for (const Use& u : uses_) {
            switch (u.space) {
                case Space::Value:
                    if (values_.count(u.name)) break;
                    if (u.block >= 0 && locals_[static_cast<std::size_t>(u.block)].count(u.name))
                        break;
                    report(u.line, "'" + u.name + "' used but not declared");
                    break;
                case Space::Combo:
                    if (!combos_.count(u.name))
                        report(u.line, "combo '" + u.name + "' is not defined");
                    break;
                case Space::Function:
                    if (!functions_.count(u.name))
                        report(u.line, "function '" + u.name + "' is not defined");
                    break;
            }
        }
    }

    std::vector<Token> tokens_;
    std::set<std::string_view> language_;
    std::vector<ScriptProblem> problems_;
    bool balanced_ = true;

    std::size_t i_ = 0;
    int depth_ = 0;
    int block_ = -1;  // index into locals_ of the top-level block being read
    int mainLine_ = 0;
    std::map<std::string, int> values_, combos_, functions_;  // name -> line of its definition
    std::vector<std::map<std::string, int>> locals_;
    std::vector<Use> uses_;
};

}  // namespace

const std::vector<std::string_view>& LanguageNames() {
    static const std::vector<std::string_view> names = BuildLanguageNames();
    return names;
}

std::vector<ScriptProblem> CheckScript(const std::vector<std::string>& lines) {
    return Checker(lines).run();
}

std::string Describe(const std::vector<ScriptProblem>& problems) {
    std::ostringstream out;
    for (const ScriptProblem& p : problems) out << "line " << p.line << ": " << p.message << "\n";
    return out.str();
}

}  // namespace kw::test
