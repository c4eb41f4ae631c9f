#include "support/script_checker.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace kw::test {

namespace {

// --- the language -------------------------------------------------------------------------------

bool IsType(std::string_view word) {
    return word == "int" || word == "const" || word == "int8" || word == "int16" ||
           word == "int32" || word == "uint8" || word == "uint16";
}

// The words that open a declaration or a block at the top of a script.
bool IsDefinitionWord(std::string_view word) {
    return word == "define" || word == "data" || word == "combo" || word == "function" ||
           word == "main" || word == "init";
}

// The words of the language's statements.
bool IsStatementWord(std::string_view word) {
    return word == "if" || word == "else" || word == "while" || word == "for" || word == "do" ||
           word == "return" || word == "break" || word == "continue" || word == "switch" ||
           word == "case" || word == "default";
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

// The language's names, for the look-ups of every check: built once.
const std::unordered_set<std::string_view>& LanguageSet() {
    static const std::unordered_set<std::string_view> names(LanguageNames().begin(),
                                                            LanguageNames().end());
    return names;
}

bool IsLanguageName(std::string_view name) { return LanguageSet().count(name) != 0; }

// --- tokens -------------------------------------------------------------------------------------

enum class Tok : std::uint8_t { Name, Number, Punct };

// A token is a view into its line of the script.
struct Token {
    std::string_view text;
    int line;
    Tok kind;
};

constexpr bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c); }
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void Tokenize(const std::vector<std::string>& lines, std::vector<Token>& tokens) {
    std::size_t characters = 0;
    for (const std::string& s : lines) characters += s.size();
    tokens.reserve(characters / 4 + 16);
    bool inBlockComment = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view s = lines[n];
        const int line = static_cast<int>(n) + 1;
        std::size_t i = 0;
        while (i < s.size()) {
            if (inBlockComment) {
                const std::size_t end = s.find("*/", i);
                if (end == std::string_view::npos) break;
                inBlockComment = false;
                i = end + 2;
                continue;
            }
            const char c = s[i];
            if (IsBlank(c)) {
                ++i;
                continue;
            }
            if (c == '/' && i + 1 < s.size()) {
                if (s[i + 1] == '/') break;
                if (s[i + 1] == '*') {
                    inBlockComment = true;
                    i += 2;
                    continue;
                }
            }
            if (c == '"' || c == '\'') {  // a string or character constant: skipped whole
                std::size_t j = i + 1;
                while (j < s.size() && s[j] != c) j += (s[j] == '\\') ? 2 : 1;
                i = j + 1;
                continue;
            }
            std::size_t j = i + 1;
            Tok kind = Tok::Punct;
            if (IsLetter(c)) {
                while (j < s.size() && IsNameChar(s[j])) ++j;
                kind = Tok::Name;
            } else if (IsDigit(c)) {
                while (j < s.size() && (IsNameChar(s[j]) || s[j] == '.')) ++j;
                kind = Tok::Number;
            }
            tokens.push_back({s.substr(i, j - i), line, kind});
            i = j;
        }
    }
}

// --- the checker --------------------------------------------------------------------------------

enum class Kind : std::uint8_t { Define, Variable, Combo, Function, Parameter };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Define: return "define";
        case Kind::Variable: return "variable";
        case Kind::Combo: return "combo";
        case Kind::Function: return "function";
        case Kind::Parameter: return "parameter";
    }
    return "";
}

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

class Checker {
public:
    explicit Checker(const std::vector<std::string>& lines) { Tokenize(lines, tokens_); }

    std::vector<ScriptProblem> run() {
        checkBalance();
        if (!balanced_) return sorted();  // the structure below relies on paired brackets
        globals_.reserve(1024);
        blocks_.reserve(128);
        uses_.reserve(tokens_.size() / 2);
        while (i_ < tokens_.size()) topLevel();
        if (mainLine_ == 0) report(0, "the script has no main block");
        resolve();
        return sorted();
    }

private:
    // How a name is used: as a value, called, or named by a combo call.
    enum class UseKind : std::uint8_t { Value, Call, Combo };

    struct Declared {
        Kind kind;
        int line;
    };
    struct Local {
        std::string_view name;
        int line;
        Kind kind;
        int block;
    };
    struct Block {
        std::string_view word;  // combo, function, main or init
        std::string_view name;  // a combo's or function's name
        std::size_t firstLocal;
    };
    struct Use {
        std::string_view name;
        int line;
        int block;  // the top-level block it stands in, -1 outside any
        UseKind kind;
    };

    void report(int line, std::string message) { problems_.push_back({line, std::move(message)}); }

    std::vector<ScriptProblem> sorted() {
        std::stable_sort(
            problems_.begin(), problems_.end(),
            [](const ScriptProblem& a, const ScriptProblem& b) { return a.line < b.line; });
        return std::move(problems_);
    }

    // Braces, parentheses and brackets pair up, each closing the kind last opened.
    void checkBalance() {
        struct Open {
            char c;
            int line;
        };
        std::vector<Open> open;
        open.reserve(32);
        constexpr std::string_view kOpening = "({[";
        constexpr std::string_view kClosing = ")}]";
        for (const Token& t : tokens_) {
            if (t.kind != Tok::Punct) continue;
            const char c = t.text[0];
            if (kOpening.find(c) != std::string_view::npos) {
                open.push_back({c, t.line});
            } else if (const std::size_t k = kClosing.find(c); k != std::string_view::npos) {
                if (open.empty()) {
                    report(t.line, std::string("unbalanced '") + c + "': nothing open to close");
                    balanced_ = false;
                } else if (open.back().c != kOpening[k]) {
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

    bool isPunct(std::size_t k, char c) const {
        return k < tokens_.size() && tokens_[k].kind == Tok::Punct && tokens_[k].text[0] == c;
    }
    bool isName(std::size_t k) const { return k < tokens_.size() && tokens_[k].kind == Tok::Name; }
    // Token k stands on the line of the token before it (the one just read).
    bool onSameLine(std::size_t k) const {
        return k < tokens_.size() && k > 0 && tokens_[k].line == tokens_[k - 1].line;
    }
    int lastLine() const { return i_ > 0 ? tokens_[i_ - 1].line : 0; }

    // --- declarations ---------------------------------------------------------------------------

    void declareGlobal(const Token& name, Kind kind) {
        if (IsLanguageName(name.text)) {
            report(name.line,
                   Quoted(name.text) + " is a name of the language and cannot be declared");
            return;
        }
        const auto [it, added] = globals_.try_emplace(name.text, Declared{kind, name.line});
        if (!added)
            report(name.line, std::string(KindName(kind)) + " " + Quoted(name.text) +
                                  " declared twice (first as " + KindName(it->second.kind) +
                                  " on line " + std::to_string(it->second.line) + ")");
    }

    void declareLocal(const Token& name, Kind kind, int block) {
        if (IsLanguageName(name.text)) {
            report(name.line,
                   Quoted(name.text) + " is a name of the language and cannot be declared");
            return;
        }
        for (std::size_t k = blocks_[static_cast<std::size_t>(block)].firstLocal;
             k < locals_.size(); ++k) {
            if (locals_[k].name != name.text) continue;
            report(name.line, std::string(KindName(kind)) + " " + Quoted(name.text) +
                                  " declared twice in " + owner(block) + " (first on line " +
                                  std::to_string(locals_[k].line) + ")");
            return;
        }
        locals_.push_back({name.text, name.line, kind, block});
    }

    void declare(const Token& name, Kind kind, int block) {
        if (block < 0)
            declareGlobal(name, kind);
        else
            declareLocal(name, kind, block);
    }

    // The semicolon that ends a declaration, read when it is there. `what` names the
    // declaration: its kind, and its name where it has one.
    void endDeclaration(std::string_view what, std::string_view name = {}) {
        if (isPunct(i_, ';')) {
            ++i_;
            return;
        }
        report(lastLine(), std::string(what) + (name.empty() ? "" : " " + Quoted(name)) +
                               " not ended by a semicolon");
    }

    // `define NAME = value;`
    void defineDeclaration(int block) {
        const Token& word = tokens_[i_++];
        if (!isName(i_) || !onSameLine(i_)) {
            report(word.line, "define without a name");
            return;
        }
        const Token& name = tokens_[i_++];
        declare(name, Kind::Define, block);
        if (isPunct(i_, '=') && onSameLine(i_)) ++i_;
        expression(block);
        endDeclaration("define", name.text);
    }

    // `int a, b = 1, c[2] = {..};` (with any type words before the names).
    void variableDeclaration(int block) {
        const Kind kind = Kind::Variable;
        while (isName(i_) && IsType(tokens_[i_].text)) ++i_;
        for (;;) {
            if (!isName(i_) || !onSameLine(i_)) {
                report(lastLine(), "a declaration without a name");
                return;
            }
            const Token& name = tokens_[i_++];
            declare(name, kind, block);
            while (isPunct(i_, '[') && onSameLine(i_)) bracketed(block);  // array dimensions
            if (isPunct(i_, '=') && onSameLine(i_)) {
                ++i_;
                expression(block);
            }
            if (isPunct(i_, ',') && onSameLine(i_)) {
                ++i_;
                continue;
            }
            endDeclaration("variable", name.text);
            return;
        }
    }

    // `data(values);`
    void dataSegment(int block) {
        const Token& word = tokens_[i_++];
        if (!isPunct(i_, '(')) {
            report(word.line, "data without its values");
            return;
        }
        bracketed(block);
        endDeclaration("data segment");
    }

    // --- code -----------------------------------------------------------------------------------

    // An expression up to a ',' or ';' or a closing bracket at its own level, or to the end of
    // the line of its last token outside brackets. Leaves i_ at the token that ends it.
    void expression(int block) {
        while (i_ < tokens_.size()) {
            const Token& t = tokens_[i_];
            if (!onSameLine(i_)) return;
            if (t.kind == Tok::Punct) {
                const char c = t.text[0];
                if (c == ',' || c == ';' || c == ')' || c == ']' || c == '}') return;
                if (c == '(' || c == '[' || c == '{') {
                    bracketed(block);
                    continue;
                }
                ++i_;
                continue;
            }
            if (t.kind == Tok::Name) {
                nameInCode(block);
                continue;
            }
            ++i_;
        }
    }

    // From an opening bracket at i_ to past its partner, reading the names between.
    void bracketed(int block) {
        int depth = 0;
        do {
            const Token& t = tokens_[i_];
            if (t.kind == Tok::Name) {
                if (IsStatementWord(t.text) || IsType(t.text))
                    ++i_;
                else
                    nameInCode(block);
                continue;
            }
            if (t.kind == Tok::Punct) {
                const char c = t.text[0];
                if (c == '(' || c == '[' || c == '{') ++depth;
                if (c == ')' || c == ']' || c == '}') --depth;
            }
            ++i_;
        } while (depth > 0 && i_ < tokens_.size());
    }

    // A name inside code: a combo call, a function call or a value. Advances i_.
    void nameInCode(int block) {
        const Token& t = tokens_[i_];
        if (IsComboCall(t.text)) {
            if (isPunct(i_ + 1, '(') && isName(i_ + 2) && isPunct(i_ + 3, ')')) {
                const Token& combo = tokens_[i_ + 2];
                uses_.push_back({combo.text, combo.line, block, UseKind::Combo});
                i_ += 4;
            } else {
                report(t.line, std::string(t.text) + " without a combo name");
                ++i_;
            }
            return;
        }
        uses_.push_back(
            {t.text, t.line, block, isPunct(i_ + 1, '(') ? UseKind::Call : UseKind::Value});
        ++i_;
    }

    int openBlock(std::string_view word, std::string_view name = {}) {
        blocks_.push_back({word, name, locals_.size()});
        return static_cast<int>(blocks_.size()) - 1;
    }

    // The block for messages: "function 'LA'", "the main block".
    std::string owner(int block) const {
        const Block& b = blocks_[static_cast<std::size_t>(block)];
        if (b.name.empty()) return "the " + std::string(b.word) + " block";
        return std::string(b.word) + " " + Quoted(b.name);
    }

    // The braces of a block and everything between them; i_ at its opening brace.
    void body(int block) {
        ++i_;
        int depth = 1;
        while (depth > 0 && i_ < tokens_.size()) {
            const Token& t = tokens_[i_];
            if (t.kind == Tok::Punct) {
                const char c = t.text[0];
                if (c == '{') ++depth;
                if (c == '}') --depth;
                ++i_;
                continue;
            }
            if (t.kind == Tok::Number) {
                ++i_;
                continue;
            }
            if (IsType(t.text)) {
                variableDeclaration(block);
                continue;
            }
            if (IsDefinitionWord(t.text)) {
                const bool named = isName(i_ + 1) && onSameLine(i_ + 1) &&
                                   (t.text == "combo" || t.text == "function");
                report(t.line, std::string(t.text) +
                                   (named ? " " + Quoted(tokens_[i_ + 1].text) : std::string()) +
                                   " inside another block");
                i_ += named ? 2 : 1;
                continue;
            }
            if (IsStatementWord(t.text)) {
                ++i_;
                continue;
            }
            nameInCode(block);
        }
    }

    // `combo NAME { }` or `function NAME(parameters) { }`
    void definition() {
        const Token& word = tokens_[i_++];
        const bool combo = word.text == "combo";
        if (!isName(i_) || !onSameLine(i_)) {
            report(word.line, std::string(word.text) + " without a name");
            return;
        }
        const Token& name = tokens_[i_++];
        declareGlobal(name, combo ? Kind::Combo : Kind::Function);
        const int block = openBlock(word.text, name.text);
        if (!combo) {
            if (!isPunct(i_, '(')) {
                report(name.line, "function " + Quoted(name.text) + " without its parameters");
            } else {
                for (++i_; i_ < tokens_.size() && !isPunct(i_, ')'); ++i_) {
                    if (isName(i_))
                        declareLocal(tokens_[i_], Kind::Parameter, block);
                    else if (!isPunct(i_, ','))
                        report(tokens_[i_].line, Quoted(tokens_[i_].text) +
                                                     " in the parameters of function " +
                                                     Quoted(name.text));
                }
                ++i_;
            }
        }
        if (!isPunct(i_, '{')) {
            report(name.line,
                   std::string(word.text) + " " + Quoted(name.text) + " without its body");
            return;
        }
        body(block);
    }

    // `main { }` or `init { }`: exactly one main block, at most one init block.
    void scriptBlock() {
        const Token& word = tokens_[i_++];
        const bool main = word.text == "main";
        int& first = main ? mainLine_ : initLine_;
        if (first != 0)
            report(word.line, std::string(word.text) + " block written twice (first on line " +
                                  std::to_string(first) + ")");
        else
            first = word.line;
        const int block = openBlock(word.text);
        if (!isPunct(i_, '{')) {
            report(word.line, std::string(word.text) + " without its body");
            return;
        }
        body(block);
    }

    // One declaration or block at the top of the script; advances i_ past it.
    void topLevel() {
        const Token& t = tokens_[i_];
        if (t.kind == Tok::Name) {
            if (t.text == "define") return defineDeclaration(-1);
            if (IsType(t.text)) return variableDeclaration(-1);
            if (t.text == "data") return dataSegment(-1);
            if (t.text == "combo" || t.text == "function") return definition();
            if (t.text == "main" || t.text == "init") return scriptBlock();
        }
        report(t.line, Quoted(t.text) + " outside any block");
        // Past the rest of its line, and of the brackets opened on it.
        const int line = t.line;
        int depth = 0;
        for (; i_ < tokens_.size() && (depth > 0 || tokens_[i_].line == line); ++i_) {
            if (tokens_[i_].kind != Tok::Punct) continue;
            const char c = tokens_[i_].text[0];
            if (c == '(' || c == '[' || c == '{') ++depth;
            if (c == ')' || c == ']' || c == '}') --depth;
        }
    }

    // --- names ----------------------------------------------------------------------------------

    const Local* local(std::string_view name, int block) const {
        if (block < 0) return nullptr;
        const std::size_t b = static_cast<std::size_t>(block);
        const std::size_t end = b + 1 < blocks_.size() ? blocks_[b + 1].firstLocal : locals_.size();
        for (std::size_t k = blocks_[b].firstLocal; k < end; ++k)
            if (locals_[k].name == name) return &locals_[k];
        return nullptr;
    }

    void resolve() {
        // A block's own names may not take a name of the script's top.
        for (const Local& l : locals_) {
            const auto it = globals_.find(l.name);
            if (it == globals_.end()) continue;
            report(l.line, std::string(KindName(l.kind)) + " " + Quoted(l.name) + " of " +
                               owner(l.block) + " has the name of the " +
                               KindName(it->second.kind) + " of line " +
                               std::to_string(it->second.line));
        }
        for (const Use& u : uses_) {
            if (const Local* l = local(u.name, u.block)) {
                if (u.kind != UseKind::Value)
                    report(u.line, Quoted(u.name) + " is a " + KindName(l->kind) + ", not a " +
                                       (u.kind == UseKind::Call ? "function" : "combo"));
                continue;
            }
            if (const auto it = globals_.find(u.name); it != globals_.end()) {
                const Kind kind = it->second.kind;
                if (u.kind == UseKind::Value && (kind == Kind::Combo || kind == Kind::Function))
                    report(u.line,
                           std::string(KindName(kind)) + " " + Quoted(u.name) + " used as a value");
                if (u.kind == UseKind::Call && kind != Kind::Function)
                    report(u.line, Quoted(u.name) + " is a " + KindName(kind) + ", not a function");
                if (u.kind == UseKind::Combo && kind != Kind::Combo)
                    report(u.line, Quoted(u.name) + " is a " + KindName(kind) + ", not a combo");
                continue;
            }
            if (IsLanguageName(u.name)) {
                if (u.kind == UseKind::Combo)
                    report(u.line, Quoted(u.name) + " is a name of the language, not a combo");
                continue;
            }
            switch (u.kind) {
                case UseKind::Value:
                    report(u.line, Quoted(u.name) + " used but not declared");
                    break;
                case UseKind::Call:
                    report(u.line, "function " + Quoted(u.name) + " is not defined");
                    break;
                case UseKind::Combo:
                    report(u.line, "combo " + Quoted(u.name) + " is not defined");
                    break;
            }
        }
    }

    std::vector<Token> tokens_;
    std::vector<ScriptProblem> problems_;
    bool balanced_ = true;

    std::size_t i_ = 0;
    int mainLine_ = 0;
    int initLine_ = 0;
    std::unordered_map<std::string_view, Declared> globals_;  // the script's one set of names
    std::vector<Block> blocks_;
    std::vector<Local> locals_;  // each block's parameters and variables, block after block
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
