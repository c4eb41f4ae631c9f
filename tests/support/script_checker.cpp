/*
 * Checks a script, given as its lines, for unbalanced brackets and for misdeclared or misused
 * names, and returns the problems found, ordered by line. Tokenize turns the lines into tokens,
 * interning every name in a NameTable so that names compare by id. A Checker first checks bracket
 * balance, then walks the top-level declarations and blocks, recording global declarations by name
 * id, each block's locals, and every use of a name. Only after the whole script is read does
 * resolve match each use against its block's locals, then the globals, then the language's names.
 * The tables live in a thread-local Workspace reused by every check on that thread, and the
 * script's names are dropped from the name table when a check starts and when it ends.
 */
#include "support/script_checker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <sstream>

namespace kw::test {

namespace {

// --- the language -------------------------------------------------------------------------------

// The words of the language, in the order of their ids in every check's name table.
enum Word : std::uint32_t {
    // types
    kInt,
    kConst,
    kInt8,
    kInt16,
    kInt32,
    kUint8,
    kUint16,
    // declarations and blocks
    kDefine,
    kData,
    kCombo,
    kFunction,
    kMain,
    kInit,
    // statements
    kIf,
    kElse,
    kWhile,
    kFor,
    kDo,
    kReturn,
    kBreak,
    kContinue,
    kSwitch,
    kCase,
    kDefault,
    kUnmap,  // also a declaration at the top of a script
    // the combo calls, the first of the language's names
    kComboRun,
    kComboStop,
    kComboRunning,
    kComboRestart,
    kWordCount
};

// Must list the words in exactly the order of the Word enum: the NameTable interns them first into
// an empty table, so each word's id equals its enum value.
constexpr std::array<std::string_view, kWordCount> kWords = {
    "int",    "const",     "int8",       "int16",         "int32",         "uint8",
    "uint16", "define",    "data",       "combo",         "function",      "main",
    "init",   "if",        "else",       "while",         "for",           "do",
    "return", "break",     "continue",   "switch",        "case",          "default",
    "unmap",  "combo_run", "combo_stop", "combo_running", "combo_restart",
};

// The range tests below rely on the enum grouping the types, declarations, statements and combo
// calls as contiguous runs.
constexpr bool IsType(std::uint32_t id) { return id <= kUint16; }
constexpr bool IsDefinitionWord(std::uint32_t id) { return id >= kDefine && id <= kInit; }
constexpr bool IsStatementWord(std::uint32_t id) { return id >= kIf && id <= kUnmap; }
constexpr bool IsComboCall(std::uint32_t id) { return id >= kComboRun && id <= kComboRestart; }

// The four combo calls are listed again here, but they were interned already as words, so intern
// returns their existing ids 25 to 28 and the first new id goes to "set_val".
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

// --- names --------------------------------------------------------------------------------------

// Every name of a check stored once under an id: the words and the language's names first, with
// the same ids in every check, then the script's own names as the tokens bring them. The table
// (open addressing, linear probing) serves every check of its thread, so once it has grown a
// check allocates nothing for its names.
class NameTable {
public:
    // 1024 slots is a power of two, so mask() works; grow() keeps it one by doubling.
    NameTable() {
        slots_.assign(1024, 0);
        for (std::string_view word : kWords) intern(word);
        for (std::string_view name : LanguageNames()) intern(name);
        // Ids from kComboRun up to languageEnd_ are the language's names, since the words before
        // kComboRun are keywords and types, and every later id belongs to the script.
        languageEnd_ = names_.size();
    }

    // Probes from the hash's slot until it finds the same hash and text, or an empty slot where
    // the new name goes. The view is stored as given, so a script name points into the caller's
    // lines and must be forgotten before those lines go away.
    std::uint32_t intern(std::string_view name) {
        const std::uint32_t hash = Hash(name);
        std::size_t slot = hash & mask();
        for (; slots_[slot] != 0; slot = (slot + 1) & mask()) {
            const std::uint32_t id = slots_[slot] - 1;
            if (hashes_[id] == hash && names_[id] == name) return id;
        }
        const auto id = static_cast<std::uint32_t>(names_.size());
        names_.push_back(name);
        hashes_.push_back(hash);
        slots_[slot] = id + 1;
        // Keeps the table at most half full, so every probe loop meets an empty slot and ends.
        if (names_.size() * 2 > slots_.size()) grow();
        return id;
    }

    std::string_view text(std::uint32_t id) const { return names_[id]; }
    std::size_t size() const { return names_.size(); }
    // The language's own names: its calls, constants and buttons (the combo calls included).
    bool isLanguage(std::uint32_t id) const { return id >= kComboRun && id < languageEnd_; }

    // Forgets the script's names, newest first, so that the probe sequences of the names kept
    // stay whole.
    void forgetScript() {
        // Zeroing a slot could cut the probe chain of a name placed past it later; removing names
        // strictly newest first means every such name is already gone.
        while (names_.size() > languageEnd_) {
            const auto id = static_cast<std::uint32_t>(names_.size() - 1);
            std::size_t slot = hashes_[id] & mask();
            while (slots_[slot] != id + 1) slot = (slot + 1) & mask();
            slots_[slot] = 0;
            names_.pop_back();
            hashes_.pop_back();
        }
    }

private:
    static std::uint32_t Hash(std::string_view name) {  // FNV-1a
        std::uint32_t hash = 2166136261u;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }

    std::size_t mask() const { return slots_.size() - 1; }

    // Reinserts the names in id order, which gives the same layout as inserting them one by one,
    // so forgetScript's newest-first removal still holds after growing.
    void grow() {
        slots_.assign(slots_.size() * 2, 0);
        for (std::uint32_t id = 0; id < names_.size(); ++id) {
            std::size_t slot = hashes_[id] & mask();
            while (slots_[slot] != 0) slot = (slot + 1) & mask();
            slots_[slot] = id + 1;
        }
    }

    // Views into static storage for the words and the language's names, and into the script's
    // lines for the rest.
    std::vector<std::string_view> names_;
    // Each name's hash, kept so that probing and rehashing need not hash the text again.
    std::vector<std::uint32_t> hashes_;
    std::vector<std::uint32_t> slots_;  // id + 1 of the name in the slot, 0 for an empty slot
    // The number of ids that forgetScript keeps.
    std::size_t languageEnd_ = 0;
};

// --- tokens -------------------------------------------------------------------------------------

enum class Tok : std::uint8_t { Name, Number, Punct };

// Never a real id, since ids are indexes into the name table.
constexpr std::uint32_t kNoName = UINT32_MAX;

// A name is told by its id in the name table, a punctuation mark by its character.
struct Token {
    std::uint32_t id;  // kNoName for a number or a punctuation mark
    // 1-based, the index of the source line plus one.
    int line;
    Tok kind;
    // 0 for a name or a number.
    char punct;
};

enum CharClass : std::uint8_t { kOther, kBlank, kLetter, kDigit };

// Built at compile time; every byte not set here stays kOther and becomes a punctuation token.
constexpr std::array<std::uint8_t, 256> kCharClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 'a'; c <= 'z'; ++c) classes[static_cast<std::size_t>(c)] = kLetter;
    for (int c = 'A'; c <= 'Z'; ++c) classes[static_cast<std::size_t>(c)] = kLetter;
    classes['_'] = kLetter;
    for (int c = '0'; c <= '9'; ++c) classes[static_cast<std::size_t>(c)] = kDigit;
    for (const char c : {' ', '\t', '\r', '\n', '\v', '\f'})
        classes[static_cast<unsigned char>(c)] = kBlank;
    return classes;
}();

// Converts through unsigned char so bytes above 127 index the table rather than going negative.
constexpr std::uint8_t ClassOf(char c) { return kCharClasses[static_cast<unsigned char>(c)]; }

constexpr bool IsOpening(char c) { return c == '(' || c == '[' || c == '{'; }
constexpr bool IsClosing(char c) { return c == ')' || c == ']' || c == '}'; }

// The tokens of the lines, written into `buffer` (which only grows, so that its room serves the
// next checks); returns how many there are.
std::size_t Tokenize(const std::vector<std::string>& lines, NameTable& names,
                     std::vector<Token>& buffer) {
    std::size_t characters = 0;
    for (const std::string& s : lines) characters += s.size();
    // Strings and comments give no token and every other token consumes at least one character, so
    // the buffer can never hold fewer slots than there are tokens.
    if (buffer.size() < characters) buffer.resize(characters);  // a token has a character at least
    Token* const first = buffer.data();
    Token* tokens = first;
    bool inBlockComment = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view s = lines[n];
        const int line = static_cast<int>(n) + 1;
        std::size_t i = 0;
        while (i < s.size()) {
            if (inBlockComment) {
                const std::size_t end = s.find("*/", i);
                // No closing mark on this line: the rest of the line belongs to the comment.
                if (end == std::string_view::npos) break;
                inBlockComment = false;
                i = end + 2;
                continue;
            }
            const char c = s[i];
            const std::uint8_t cls = ClassOf(c);
            if (cls == kBlank) {  // the lines' padding: long runs of blanks, eight at a time
                ++i;
                while (i + 8 <= s.size() && std::memcmp(s.data() + i, "        ", 8) == 0) i += 8;
                continue;
            }
            if (c == '/' && i + 1 < s.size()) {
                // A line comment ends the line's tokens.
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
                // An unterminated constant runs to the end of the line, and i then lies past the
                // end, which ends the loop.
                i = j + 1;
                continue;
            }
            std::size_t j = i + 1;
            if (cls == kLetter) {
                while (j < s.size() && (ClassOf(s[j]) == kLetter || ClassOf(s[j]) == kDigit)) ++j;
                *tokens++ = {names.intern(s.substr(i, j - i)), line, Tok::Name, 0};
            } else if (cls == kDigit) {
                // Dots and letters join a number, so "1.5" and "0x1F" each give one Number token.
                while (j < s.size() &&
                       (ClassOf(s[j]) == kLetter || ClassOf(s[j]) == kDigit || s[j] == '.'))
                    ++j;
                *tokens++ = {kNoName, line, Tok::Number, 0};
            } else {
                *tokens++ = {kNoName, line, Tok::Punct, c};
            }
            i = j;
        }
    }
    return static_cast<std::size_t>(tokens - first);
}

// --- the checker --------------------------------------------------------------------------------

enum class Kind : std::uint8_t { None, Define, Variable, Combo, Function, Parameter };

// The kind's word as it appears in messages; None is only ever printed as "name".
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::None: return "name";
        case Kind::Define: return "define";
        case Kind::Variable: return "variable";
        case Kind::Combo: return "combo";
        case Kind::Function: return "function";
        case Kind::Parameter: return "parameter";
    }
    return "";
}

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// How a name is used: as a value, called, or named by a combo call.
enum class UseKind : std::uint8_t { Value, Call, Combo };

// One per name id: where and as what the name was declared at the script's top, with kind None
// while it is undeclared there.
struct Declared {
    int line;
    Kind kind;
};
// A parameter or variable of a block, whose index in blocks_ is stored in block.
struct Local {
    std::uint32_t id;
    int line;
    int block;
    Kind kind;
};
struct Block {
    std::uint32_t word;  // kCombo, kFunction, kMain or kInit
    std::uint32_t name;  // a combo's or function's name, kNoName for main and init
    // The index in locals_ of the block's first local; a block's locals end where the next block's
    // begin.
    std::size_t firstLocal;
};
struct Use {
    std::uint32_t id;
    int line;
    int block;  // the top-level block it stands in, -1 outside any
    UseKind kind;
};

// The tables of a check, kept from one check to the next of the same thread with their room.
struct Workspace {
    NameTable names;
    std::vector<Token> tokens;
    // Sized in the constructor to the number of names after tokenizing, so that every token's id
    // can index it.
    std::vector<Declared> declared;  // by name id: the script's top
    std::vector<Block> blocks;
    // Blocks are opened one after another and a block only ever adds locals to itself, so each
    // block's locals form one contiguous run.
    std::vector<Local> locals;  // each block's parameters and variables, block after block
    std::vector<Use> uses;
};

class Checker {
public:
    // The order matters: the leftover script names must go before Tokenize interns the new ones,
    // and declared_ is sized only after Tokenize, once every script name has an id.
    Checker(Workspace& work, const std::vector<std::string>& lines)
        : names_(work.names),
          declared_(work.declared),
          blocks_(work.blocks),
          locals_(work.locals),
          uses_(work.uses) {
        names_.forgetScript();  // should a check before have ended early
        blocks_.clear();
        locals_.clear();
        uses_.clear();
        tokens_ = std::span(work.tokens.data(), Tokenize(lines, names_, work.tokens));
        declared_.assign(names_.size(), Declared{0, Kind::None});
    }
    // Drops the script's names, whose views point into lines that may not outlive this check.
    ~Checker() { names_.forgetScript(); }

    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    // Each topLevel call consumes at least one token, so the loop ends.
    std::vector<ScriptProblem> run() {
        checkBalance();
        if (!balanced_) return sorted();  // the structure below relies on paired brackets
        uses_.reserve(tokens_.size() / 2);
        while (i_ < tokens_.size()) topLevel();
        if (mainLine_ == 0) report(0, "the script has no main block");
        // Resolution waits until the whole script is read, so a use may come before the name's
        // declaration.
        resolve();
        return sorted();
    }

private:
    void report(int line, std::string message) { problems_.push_back({line, std::move(message)}); }

    // Stable, so problems on the same line keep the order in which they were reported.
    std::vector<ScriptProblem> sorted() {
        std::stable_sort(
            problems_.begin(), problems_.end(),
            [](const ScriptProblem& a, const ScriptProblem& b) { return a.line < b.line; });
        // Hands the problems over, so run returns them only once.
        return std::move(problems_);
    }

    std::string quoted(std::uint32_t id) const { return Quoted(names_.text(id)); }

    // A token's text, for messages.
    std::string_view text(const Token& t) const {
        if (t.kind == Tok::Name) return names_.text(t.id);
        // A number's text is not kept, so messages call it "number".
        return t.kind == Tok::Punct ? std::string_view(&t.punct, 1) : "number";
    }

    // Braces, parentheses and brackets pair up, each closing the kind last opened.
    void checkBalance() {
        // Each opened bracket with its line, for the messages about it.
        struct Open {
            char c;
            int line;
        };
        std::vector<Open> open;
        open.reserve(32);
        for (const Token& t : tokens_) {
            if (t.kind != Tok::Punct) continue;
            const char c = t.punct;
            if (IsOpening(c)) {
                open.push_back({c, t.line});
                continue;
            }
            // Opening brackets were handled above, so a nonzero value here means a closing
            // bracket.
            const char opening = c == ')' ? '(' : c == '}' ? '{' : c == ']' ? '[' : 0;
            if (opening == 0) continue;
            if (open.empty()) {
                report(t.line, std::string("unbalanced '") + c + "': nothing open to close");
                balanced_ = false;
                continue;
            }
            // A mismatched closing bracket still pops the open one: in "( ]" the ']' is reported
            // as closing the '(' and the '(' is not reported again as never closed.
            if (open.back().c != opening) {
                report(t.line, std::string("unbalanced '") + c + "' closes the '" + open.back().c +
                                   "' of line " + std::to_string(open.back().line));
                balanced_ = false;
            }
            open.pop_back();
        }
        // Whatever is still open at the end is reported at the line where it was opened.
        for (const Open& o : open) {
            report(o.line, std::string("unbalanced '") + o.c + "': never closed");
            balanced_ = false;
        }
    }

    bool isPunct(std::size_t k, char c) const {
        return k < tokens_.size() && tokens_[k].kind == Tok::Punct && tokens_[k].punct == c;
    }
    bool isName(std::size_t k) const { return k < tokens_.size() && tokens_[k].kind == Tok::Name; }
    // Token k stands on the line of the token before it (the one just read).
    bool onSameLine(std::size_t k) const {
        // Lines act as statement boundaries: a declaration's name, value and commas must stand on
        // the line of the token before them.
        return k < tokens_.size() && k > 0 && tokens_[k].line == tokens_[k - 1].line;
    }
    // Where to report a missing token: the line of the last token read.
    int lastLine() const { return i_ > 0 ? tokens_[i_ - 1].line : 0; }

    // --- declarations ---------------------------------------------------------------------------

    bool refuseLanguageName(const Token& name) {
        // The keywords and types below kComboRun are not refused here.
        if (!names_.isLanguage(name.id)) return false;
        report(name.line, Quoted(text(name)) + " is a name of the language and cannot be declared");
        return true;
    }

    void declareGlobal(const Token& name, Kind kind) {
        if (refuseLanguageName(name)) return;
        // The first declaration is kept; a later one with the same name is reported against it and
        // leaves no record.
        Declared& d = declared_[name.id];
        if (d.kind != Kind::None) {
            report(name.line, std::string(KindName(kind)) + " " + Quoted(text(name)) +
                                  " declared twice (first as " + KindName(d.kind) + " on line " +
                                  std::to_string(d.line) + ")");
            return;
        }
        d = {name.line, kind};
    }

    void declareLocal(const Token& name, Kind kind, int block) {
        if (refuseLanguageName(name)) return;
        // The current block is always the newest, so its locals run from its firstLocal to the end
        // of locals_.
        for (std::size_t k = blocks_[static_cast<std::size_t>(block)].firstLocal;
             k < locals_.size(); ++k) {
            if (locals_[k].id != name.id) continue;
            report(name.line, std::string(KindName(kind)) + " " + Quoted(text(name)) +
                                  " declared twice in " + owner(block) + " (first on line " +
                                  std::to_string(locals_[k].line) + ")");
            return;
        }
        locals_.push_back({name.id, name.line, block, kind});
    }

    void declare(const Token& name, Kind kind, int block) {
        // A negative block means the script's top.
        if (block < 0)
            declareGlobal(name, kind);
        else
            declareLocal(name, kind, block);
    }

    // The semicolon that ends a declaration, read when it is there. `what` names the
    // declaration: its kind, and its name where it has one.
    void endDeclaration(std::string_view what, std::string_view name = {}) {
        // When the semicolon is missing, i_ stays put and the next token is read as the start of
        // whatever follows.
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
        // The name must follow on the define's line; without it only the word is consumed.
        if (!isName(i_) || !onSameLine(i_)) {
            report(word.line, "define without a name");
            return;
        }
        const Token& name = tokens_[i_++];
        declare(name, Kind::Define, block);
        // The '=' is optional; whatever follows on the line is read as the value.
        if (isPunct(i_, '=') && onSameLine(i_)) ++i_;
        expression(block);
        endDeclaration("define", text(name));
    }

    // `int a, b = 1, c[2] = {..};` (with any type words before the names).
    void variableDeclaration(int block) {
        while (isName(i_) && IsType(tokens_[i_].id)) ++i_;
        // One pass for each name of a declaration, such as the three of "int a, b = 1, c[2];"; a
        // missing name reports and stops there.
        for (;;) {
            if (!isName(i_) || !onSameLine(i_)) {
                report(lastLine(), "a declaration without a name");
                return;
            }
            const Token& name = tokens_[i_++];
            declare(name, Kind::Variable, block);
            while (isPunct(i_, '[') && onSameLine(i_)) bracketed(block);  // array dimensions
            // Arrays are read by bracketed before this, so "c[2] = {1, 2}" reads the dimension and
            // then the braced values.
            if (isPunct(i_, '=') && onSameLine(i_)) {
                ++i_;
                expression(block);
            }
            // A comma on the same line starts the next name of the same declaration.
            if (isPunct(i_, ',') && onSameLine(i_)) {
                ++i_;
                continue;
            }
            endDeclaration("variable", text(name));
            return;
        }
    }

    // `data(values);`
    void dataSegment(int block) {
        const Token& word = tokens_[i_++];
        // Only the word is consumed when the values are missing.
        if (!isPunct(i_, '(')) {
            report(word.line, "data without its values");
            return;
        }
        bracketed(block);
        endDeclaration("data segment");
    }

    // `unmap button;`: the button no longer reaches the console.
    void unmapDeclaration() {
        const Token& word = tokens_[i_++];
        // A button must follow on the same line, and an immediate semicolon counts as none.
        if (!onSameLine(i_) || isPunct(i_, ';')) {
            report(word.line, "unmap without a button");
            return;
        }
        // Read as a top-level expression, so the names in it are resolved as globals or names of
        // the language.
        expression(-1);
        endDeclaration("unmap");
    }

    // --- code -----------------------------------------------------------------------------------

    // An expression up to a ',' or ';' or a closing bracket at its own level, or to the end of
    // the line of its last token outside brackets. Leaves i_ at the token that ends it.
    void expression(int block) {
        // onSameLine compares each token with the one before it, so a value spread over lines ends
        // at the first line break outside brackets.
        while (i_ < tokens_.size() && onSameLine(i_)) {
            const Token& t = tokens_[i_];
            if (t.kind == Tok::Name) {
                nameInCode(block);
                continue;
            }
            if (t.kind == Tok::Punct) {
                const char c = t.punct;
                // The ending token is left for the caller, such as endDeclaration's ';' or
                // variableDeclaration's ','.
                if (c == ',' || c == ';' || IsClosing(c)) return;
                if (IsOpening(c)) {
                    bracketed(block);
                    continue;
                }
            }
            ++i_;
        }
    }

    // From an opening bracket at i_ to past its partner, reading the names between.
    void bracketed(int block) {
        // The first token, the opening bracket, raises depth to 1, so the loop runs until its
        // partner lowers depth back to 0, and i_ ends just past that partner.
        int depth = 0;
        do {
            const Token& t = tokens_[i_];
            if (t.kind == Tok::Name) {
                // Statement words and types inside brackets are stepped over and are never
                // recorded as uses.
                if (IsStatementWord(t.id) || IsType(t.id))
                    ++i_;
                else
                    nameInCode(block);
                continue;
            }
            if (t.kind == Tok::Punct) {
                const char c = t.punct;
                if (IsOpening(c)) ++depth;
                if (IsClosing(c)) --depth;
            }
            ++i_;
        } while (depth > 0 && i_ < tokens_.size());
    }

    // A name inside code: a combo call, a function call or a value. Advances i_.
    void nameInCode(int block) {
        const Token& t = tokens_[i_];
        if (IsComboCall(t.id)) {
            // Only the exact form "combo_run(name)" records the combo, and all four of its tokens
            // are consumed, so its parentheses never reach the depth counts of bracketed or body.
            if (isPunct(i_ + 1, '(') && isName(i_ + 2) && isPunct(i_ + 3, ')')) {
                const Token& combo = tokens_[i_ + 2];
                uses_.push_back({combo.id, combo.line, block, UseKind::Combo});
                i_ += 4;
            } else {
                report(t.line, std::string(text(t)) + " without a combo name");
                ++i_;
            }
            return;
        }
        // A name followed by '(' counts as a call; any other name counts as a value.
        uses_.push_back(
            {t.id, t.line, block, isPunct(i_ + 1, '(') ? UseKind::Call : UseKind::Value});
        ++i_;
    }

    int openBlock(std::uint32_t word, std::uint32_t name = kNoName) {
        // The block's locals start at the current end of locals_.
        blocks_.push_back({word, name, locals_.size()});
        return static_cast<int>(blocks_.size()) - 1;
    }

    // The block for messages: "function 'LA'", "the main block".
    std::string owner(int block) const {
        const Block& b = blocks_[static_cast<std::size_t>(block)];
        const std::string word(names_.text(b.word));
        // main and init carry no name, so they read as "the main block" and "the init block".
        if (b.name == kNoName) return "the " + word + " block";
        return word + " " + quoted(b.name);
    }

    // The braces of a block and everything between them; i_ at its opening brace.
    void body(int block) {
        // Steps past the opening brace, which sets depth to 1; the closing brace that brings depth
        // back to 0 is consumed too.
        ++i_;
        int depth = 1;
        while (depth > 0 && i_ < tokens_.size()) {
            const Token& t = tokens_[i_];
            // Only braces change the depth here; parentheses and other marks are just stepped
            // over.
            if (t.kind == Tok::Punct) {
                const char c = t.punct;
                if (c == '{') ++depth;
                if (c == '}') --depth;
                ++i_;
                continue;
            }
            // Tokens that are not names have kNoName as their id, so the id tests below are
            // reached only by names.
            if (t.kind == Tok::Number || IsStatementWord(t.id)) {
                ++i_;
                continue;
            }
            // A type word anywhere in a body starts a declaration of locals for this block.
            if (IsType(t.id)) {
                variableDeclaration(block);
                continue;
            }
            if (IsDefinitionWord(t.id)) {
                // A nested combo or function has its name skipped with it; its braces then count
                // as nested braces of this block, and what is in them is read as this block's
                // code.
                const bool named =
                    (t.id == kCombo || t.id == kFunction) && isName(i_ + 1) && onSameLine(i_ + 1);
                report(t.line, std::string(text(t)) +
                                   (named ? " " + Quoted(text(tokens_[i_ + 1])) : std::string()) +
                                   " inside another block");
                i_ += named ? 2 : 1;
                continue;
            }
            nameInCode(block);
        }
    }

    // `combo NAME { }` or `function NAME(parameters) { }`
    void definition() {
        const Token& word = tokens_[i_++];
        const bool combo = word.id == kCombo;
        if (!isName(i_) || !onSameLine(i_)) {
            report(word.line, std::string(text(word)) + " without a name");
            return;
        }
        const Token& name = tokens_[i_++];
        // The name is declared before the block is opened, so it is a global even when the rest of
        // the definition is missing.
        declareGlobal(name, combo ? Kind::Combo : Kind::Function);
        const int block = openBlock(word.id, name.id);
        if (!combo) {
            if (!isPunct(i_, '(')) {
                report(name.line, "function " + Quoted(text(name)) + " without its parameters");
            } else {
                // Stops at ')' or at the end of the tokens; names become parameters and any token
                // other than a comma is reported.
                for (++i_; i_ < tokens_.size() && !isPunct(i_, ')'); ++i_) {
                    if (isName(i_))
                        declareLocal(tokens_[i_], Kind::Parameter, block);
                    else if (!isPunct(i_, ','))
                        report(tokens_[i_].line, Quoted(text(tokens_[i_])) +
                                                     " in the parameters of function " +
                                                     Quoted(text(name)));
                }
                // Steps past the ')'.
                ++i_;
            }
        }
        // Without a body the block stays open with its parameters, and the tokens after the name
        // are read again at the script's top.
        if (!isPunct(i_, '{')) {
            report(name.line,
                   std::string(text(word)) + " " + Quoted(text(name)) + " without its body");
            return;
        }
        body(block);
    }

    // `main { }` or `init { }`: exactly one main block, at most one init block.
    void scriptBlock() {
        const Token& word = tokens_[i_++];
        // A reference, so the first block's line is stored through the same code for main and
        // init.
        int& first = word.id == kMain ? mainLine_ : initLine_;
        if (first != 0)
            report(word.line, std::string(text(word)) + " block written twice (first on line " +
                                  std::to_string(first) + ")");
        else
            first = word.line;
        // A repeated block is still opened and its body checked.
        const int block = openBlock(word.id);
        if (!isPunct(i_, '{')) {
            report(word.line, std::string(text(word)) + " without its body");
            return;
        }
        body(block);
    }

    // One declaration or block at the top of the script; advances i_ past it.
    void topLevel() {
        const Token& t = tokens_[i_];
        if (t.id == kDefine) return defineDeclaration(-1);
        if (IsType(t.id)) return variableDeclaration(-1);
        if (t.id == kData) return dataSegment(-1);
        if (t.id == kUnmap) return unmapDeclaration();
        if (t.id == kCombo || t.id == kFunction) return definition();
        if (t.id == kMain || t.id == kInit) return scriptBlock();
        // An example: "x = 1;" all on one line gives one report, and its remaining tokens are
        // skipped.
        report(t.line, Quoted(text(t)) + " outside any block");
        // Past the rest of its line, and of the brackets opened on it.
        const int line = t.line;
        int depth = 0;
        // The first pass always matches t's own line, so at least one token is consumed and run's
        // loop moves on.
        for (; i_ < tokens_.size() && (depth > 0 || tokens_[i_].line == line); ++i_) {
            if (tokens_[i_].kind != Tok::Punct) continue;
            const char c = tokens_[i_].punct;
            if (IsOpening(c)) ++depth;
            if (IsClosing(c)) --depth;
        }
    }

    // --- names ----------------------------------------------------------------------------------

    const Local* local(std::uint32_t id, int block) const {
        // Top-level uses have no locals to look in.
        if (block < 0) return nullptr;
        const auto b = static_cast<std::size_t>(block);
        // A block's locals end where the next block's begin, or at the end of locals_ for the last
        // block.
        const std::size_t end = b + 1 < blocks_.size() ? blocks_[b + 1].firstLocal : locals_.size();
        for (std::size_t k = blocks_[b].firstLocal; k < end; ++k)
            if (locals_[k].id == id) return &locals_[k];
        return nullptr;
    }

    void resolve() {
        // A block's own names may not take a name of the script's top.
        for (const Local& l : locals_) {
            const Declared& d = declared_[l.id];
            if (d.kind == Kind::None) continue;
            report(l.line, std::string(KindName(l.kind)) + " " + quoted(l.id) + " of " +
                               owner(l.block) + " has the name of the " + KindName(d.kind) +
                               " of line " + std::to_string(d.line));
        }
        // A use is looked up in its block's locals, then among the globals, then among the
        // language's names, and it is reported as undeclared only when all three fail.
        for (const Use& u : uses_) {
            if (const Local* l = local(u.id, u.block)) {
                // A local is only ever a value: a call of it, or naming it in a combo call, is
                // reported.
                if (u.kind != UseKind::Value)
                    report(u.line, quoted(u.id) + " is a " + KindName(l->kind) + ", not a " +
                                       (u.kind == UseKind::Call ? "function" : "combo"));
                continue;
            }
            if (const Kind kind = declared_[u.id].kind; kind != Kind::None) {
                if (u.kind == UseKind::Value && (kind == Kind::Combo || kind == Kind::Function))
                    report(u.line,
                           std::string(KindName(kind)) + " " + quoted(u.id) + " used as a value");
                if (u.kind == UseKind::Call && kind != Kind::Function)
                    report(u.line, quoted(u.id) + " is a " + KindName(kind) + ", not a function");
                if (u.kind == UseKind::Combo && kind != Kind::Combo)
                    report(u.line, quoted(u.id) + " is a " + KindName(kind) + ", not a combo");
                continue;
            }
            // Any use of the language's names is accepted except naming one in a combo call.
            if (names_.isLanguage(u.id)) {
                if (u.kind == UseKind::Combo)
                    report(u.line, quoted(u.id) + " is a name of the language, not a combo");
                continue;
            }
            switch (u.kind) {
                case UseKind::Value: report(u.line, quoted(u.id) + " used but not declared"); break;
                case UseKind::Call:
                    report(u.line, "function " + quoted(u.id) + " is not defined");
                    break;
                case UseKind::Combo:
                    report(u.line, "combo " + quoted(u.id) + " is not defined");
                    break;
            }
        }
    }

    // These refer to the Workspace's tables, which outlive the Checker.
    NameTable& names_;
    // Views the Workspace's token buffer; only its first Tokenize count of entries are tokens of
    // this script.
    std::span<const Token> tokens_;
    std::vector<Declared>& declared_;
    std::vector<Block>& blocks_;
    std::vector<Local>& locals_;
    std::vector<Use>& uses_;
    std::vector<ScriptProblem> problems_;
    // Turned false by checkBalance at the first unbalanced bracket, which stops run before the
    // structure is read.
    bool balanced_ = true;

    std::size_t i_ = 0;
    // The line of the first main block, 0 while there is none.
    int mainLine_ = 0;
    int initLine_ = 0;
};

}  // namespace

// Built once, on first use, by a thread-safe static initialization; each thread's NameTable
// interns from it.
const std::vector<std::string_view>& LanguageNames() {
    static const std::vector<std::string_view> names = BuildLanguageNames();
    return names;
}

std::vector<ScriptProblem> CheckScript(const std::vector<std::string>& lines) {
    // One workspace per thread, so tables grown by one check serve the next check on the same
    // thread and are never shared between threads.
    thread_local Workspace work;
    // The temporary Checker is destroyed at the end of this statement, after run has returned its
    // problems, and its destructor forgets the script's names.
    return Checker(work, lines).run();
}

// Writes one line "line N: message" for each problem, and gives an empty string for none.
std::string Describe(const std::vector<ScriptProblem>& problems) {
    std::ostringstream out;
    for (const ScriptProblem& p : problems) out << "line " << p.line << ": " << p.message << "\n";
    return out.str();
}

}  // namespace kw::test
