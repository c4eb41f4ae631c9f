#include "syntax/scanner.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/controls.h"
#include "data/lists.h"

namespace kw::syntax {

namespace {

// --- character classes: the expressions match without regard to case -------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWord(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }  // \w
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }  // what "." does not match
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` stands at `at`, letters compared without regard to case.
bool HasAt(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[at + i]) != Lower(word[i])) return false;
    return true;
}

std::size_t Digits(std::string_view text, std::size_t at) {
    std::size_t n = 0;
    while (at + n < text.size() && IsDigit(text[at + n])) ++n;
    return n;
}

// Where ".*" from `at` stops: the next line end or the end of the text.
std::size_t LineEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && !IsLineEnd(text[at])) ++at;
    return at;
}

// --- the token rules; each returns the length it matches at `at`, 0 when it does not ----------

// A double quote, then characters (a backslash and a double quote counting as one) up to the
// next double quote or the end of the line.
std::size_t MatchString(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    while (i < text.size() && !IsLineEnd(text[i])) {
        if (text[i] == '"') return i + 1 - at;
        i += (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') ? 2 : 1;
    }
    return i - at;
}

// [a-z_]\w*
std::size_t MatchName(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    while (i < text.size() && IsWord(text[i])) ++i;
    return i - at;
}

// 0x[\da-f]*
std::size_t MatchHex(std::string_view text, std::size_t at) {
    if (!HasAt(text, at, "0x")) return 0;
    std::size_t i = at + 2;
    while (i < text.size() && IsHexDigit(text[i])) ++i;
    return i - at;
}

// \d+ \.? \d+ e [+-]? \d+  |  \d+ \. \d+
std::size_t MatchFloat(std::string_view text, std::size_t at) {
    const std::size_t whole = Digits(text, at);
    if (whole == 0) return 0;
    std::size_t mantissa = 0;  // the first alternative's digits and dot
    std::size_t fraction = 0;  // the second alternative's whole match
    const std::size_t dot = at + whole;
    if (dot < text.size() && text[dot] == '.') {
        if (const std::size_t after = Digits(text, dot + 1); after > 0)
            mantissa = fraction = whole + 1 + after;
    } else if (whole >= 2) {
        mantissa = whole;  // the two digit runs split one run
    }
    if (mantissa > 0) {
        std::size_t i = at + mantissa;
        if (i < text.size() && Lower(text[i]) == 'e') {
            ++i;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
            if (const std::size_t exponent = Digits(text, i); exponent > 0)
                return i + exponent - at;
        }
    }
    return fraction;
}

// A define line goes on over the next line when it ends, before its line end, in a backslash
// and blanks. `from` is where its part on this line starts, `end` where this line's end stands
// (the text's end for a last line without one). Where the define's part on this line ends: the
// line end, or past it and the next line's line end when the define goes on.
std::size_t ContinueDefine(std::string_view text, std::size_t from, std::size_t end) {
    for (;;) {
        std::size_t last = end;
        while (last > from && IsBlank(text[last - 1])) --last;
        if (last == from || text[last - 1] != '\\' || end == text.size()) return end;
        std::size_t next = end + 1;
        if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        from = next;
        end = LineEnd(text, next);
    }
}

// Case-sensitive: "#define" and the rest of its line, continued over each following line while
// a line ends in a backslash followed by blanks.
std::size_t MatchDefine(std::string_view text, std::size_t at) {
    if (text.substr(at, 7) != "#define") return 0;
    return ContinueDefine(text, at, LineEnd(text, at)) - at;
}

// (?s)/\*.*?(\*/|\Z): to the first "*/", or to the end of the text (`open` then).
std::size_t MatchBlockComment(std::string_view text, std::size_t at, bool& open) {
    const std::size_t close = text.find("*/", at + 2);
    open = close == std::string_view::npos;
    return (open ? text.size() : close + 2) - at;
}

// [/\+\-\*:=<>&/\|\^~\.]+
bool IsSymbolCharacter(char c) {
    switch (c) {
        case '/':
        case '+':
        case '-':
        case '*':
        case ':':
        case '=':
        case '<':
        case '>':
        case '&':
        case '|':
        case '^':
        case '~':
        case '.': return true;
        default: return false;
    }
}
std::size_t MatchSymbols(std::string_view text, std::size_t at) {
    std::size_t i = at;
    while (i < text.size() && IsSymbolCharacter(text[i])) ++i;
    return i - at;
}

// A single quote and the characters up to the next single quote or the end of the line.
std::size_t MatchChar(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    while (i < text.size() && !IsLineEnd(text[i])) {
        if (text[i] == '\'') return i + 1 - at;
        ++i;
    }
    return i - at;
}

// The rule list, tried in its order at `at`: String, Any name, HEX, Float, Integer, Define,
// Preprocessor, Comment 1, Comment 2, Symbol, Single symbol, Char, Controler Entry. Each rule can
// only begin with certain characters, so the first character picks the rules worth trying, in
// the same order. Controler Entry begins with a letter, which "Any name" always takes first, so
// it never makes a token, and the block rule that formats its tokens never applies. Returns the
// length (0: no rule takes the character) and sets `type`; `open` tells a block comment that
// reached the end of the text without its "*/".
std::size_t MatchAt(std::string_view text, std::size_t at, TokenType& type, bool& open) {
    const char c = text[at];
    if (IsLetter(c) || c == '_') {
        type = TokenType::Identifier;
        return MatchName(text, at);
    }
    if (IsDigit(c)) {
        if (std::size_t n = MatchHex(text, at)) {
            type = TokenType::HexConst;
            return n;
        }
        if (std::size_t n = MatchFloat(text, at)) {
            type = TokenType::FloatConst;
            return n;
        }
        type = TokenType::IntegerConst;
        return Digits(text, at);
    }
    switch (c) {
        case '"': type = TokenType::String; return MatchString(text, at);
        case '#':
            type = TokenType::Preprocessor;
            if (std::size_t n = MatchDefine(text, at)) return n;
            return LineEnd(text, at) - at;
        case '/':
            if (at + 1 < text.size() && text[at + 1] == '*') {
                type = TokenType::Comment;
                return MatchBlockComment(text, at, open);
            }
            if (at + 1 < text.size() && text[at + 1] == '/') {
                type = TokenType::Comment;
                return LineEnd(text, at) - at;
            }
            type = TokenType::Symbol;
            return MatchSymbols(text, at);
        case '{':
        case '}':
        case '(':
        case ')':
        case '[':
        case ']':
        case ',':
        case ';': type = TokenType::Symbol; return 1;
        case '\'': type = TokenType::CharConst; return MatchChar(text, at);
        default:
            if (IsSymbolCharacter(c)) {
                type = TokenType::Symbol;
                return MatchSymbols(text, at);
            }
            return 0;
    }
}

// --- the block rules' words -------------------------------------------------------------------

// The reserved words grouped by length, for a lookup that compares few of them.
class KeywordTable {
public:
    KeywordTable() {
        for (std::string_view word : Keywords()) words_.push_back(word);
        std::sort(words_.begin(), words_.end(), [](std::string_view a, std::string_view b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        for (std::size_t i = 0, length = 0; length <= kLongest; ++length) {
            while (i < words_.size() && words_[i].size() < length) ++i;
            first_[length] = i;
        }
        first_[kLongest + 1] = words_.size();
    }
    bool contains(std::string_view word) const {
        if (word.size() > kLongest) return false;
        for (std::size_t i = first_[word.size()]; i < first_[word.size() + 1]; ++i)
            if (words_[i][0] == word[0] && words_[i] == word) return true;
        return false;
    }

private:
    static constexpr std::size_t kLongest = 16;
    std::vector<std::string_view> words_;
    std::size_t first_[kLongest + 2] = {};
};

const KeywordTable& Reserved() {
    static const KeywordTable table;
    return table;
}

// Sorted names for lookups.
struct SortedWords {
    std::vector<std::string> words;
    bool contains(std::string_view word) const {
        return std::binary_search(words.begin(), words.end(), word, std::less<>());
    }
};

// Positions 1 to 20 of a console's button list: every button but the home button, the paddles
// and the motion and touch entries.
SortedWords ButtonsOf(std::initializer_list<controls::Name> lists) {
    SortedWords out;
    for (controls::Name list : lists) {
        const data::Lines* buttons = data::ControlLines(list);
        for (std::size_t k = 1; buttons && k <= 20 && k < buttons->size(); ++k) {
            std::string name = (*buttons)[k];
            while (!name.empty() && name.back() == ' ') name.pop_back();
            out.words.push_back(std::move(name));
        }
    }
    std::sort(out.words.begin(), out.words.end());
    return out;
}

// Every button name begins with "XB" or "PS": a cheap test first keeps most words from the
// lookup.
bool MayBeButton(std::string_view word) {
    return word.size() > 4 && (word.starts_with("XB") || word.starts_with("PS"));
}

}  // namespace

bool IsClassButtonName(std::string_view word) {
    static const SortedWords names =
        ButtonsOf({controls::lists::Xbox360Buttons, controls::lists::Ps4Buttons,
                   controls::lists::Ps3Buttons});
    return MayBeButton(word) && names.contains(word);
}

bool Scanner::next(Token& token) {
    continues_ = false;
    if (!started_) {
        started_ = true;
        const Carry carry = carry_;
        carry_ = Carry::None;
        std::size_t end = 0;
        if (carry == Carry::Comment) {
            const std::size_t close = text_.find("*/");
            end = close == std::string_view::npos ? text_.size() : close + 2;
            if (close == std::string_view::npos) carry_ = Carry::Comment;
            token = {0, end, TokenType::Comment, Format::Comment};
        } else if (carry == Carry::Define) {
            // The line before ended the define's part there in a backslash: this line's part
            // goes to its line end, and on when it ends in a backslash too.
            end = ContinueDefine(text_, 0, LineEnd(text_, 0));
            if (end == text_.size() && end > 0 && IsLineEnd(text_[end - 1])) carry_ = Carry::Define;
            token = {0, end, TokenType::Preprocessor, Format::Preprocessor};
        }
        at_ = end;
        if (end > 0) {
            continues_ = true;
            return true;
        }
    }
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (IsBlank(c) || IsLineEnd(c)) {  // no rule begins with these
            ++at_;
            continue;
        }
        TokenType type = TokenType::Unknown;
        bool open = false;
        const std::size_t length = MatchAt(text_, at_, type, open);
        if (length == 0) {  // a character that no rule takes
            ++at_;
            continue;
        }
        token.begin = at_;
        token.length = length;
        token.type = type;
        switch (type) {
            case TokenType::Identifier:
                token.format = Reserved().contains(text_.substr(at_, length)) ? Format::ReservedWord
                                                                              : Format::Identifier;
                break;
            case TokenType::Comment: token.format = Format::Comment; break;
            case TokenType::Symbol: token.format = Format::Symbol; break;
            case TokenType::String:
            case TokenType::CharConst: token.format = Format::String; break;
            case TokenType::IntegerConst:
            case TokenType::FloatConst:
            case TokenType::HexConst: token.format = Format::Number; break;
            case TokenType::Preprocessor: token.format = Format::Preprocessor; break;
            default: token.format = Format::None; break;
        }
        at_ += length;
        if (open) carry_ = Carry::Comment;
        // A define stops before its line's end unless it goes on over the next line; one that
        // took the line end in at the text's end goes on over the text that follows.
        if (type == TokenType::Preprocessor && at_ == text_.size() && IsLineEnd(text_[at_ - 1]))
            carry_ = Carry::Define;
        return true;
    }
    return false;
}

BlockStep BlockReader::read(const Token& token, std::string_view text) {
    Kind kind = Other;
    BlockStep step = BlockStep::None;
    switch (token.type) {
        case TokenType::Identifier: kind = IsClassButtonName(text) ? ButtonName : Name; break;
        case TokenType::Symbol:
            if (text == "(") {
                if (lastIsName()) {
                    step = BlockStep::Call;
                    call_ = t2_ != Scope        ? CallFunction
                            : t3_ == ButtonName ? CallClassFunction
                                                : CallBrace;
                }
            } else if (text == "{") {
                step = t1_ != CloseParen || call_ == NoCall ? BlockStep::OpenBrace
                       : call_ == CallFunction              ? BlockStep::OpenFunction
                       : call_ == CallClassFunction         ? BlockStep::OpenClassFunction
                                                            : BlockStep::OpenBrace;
            } else if (text == "}") {
                step = BlockStep::CloseBrace;
            } else if (text == ")") {
                kind = CloseParen;
            } else if (text == "::") {
                kind = Scope;
            }
            break;
        case TokenType::Preprocessor:
            if (text.starts_with("#if"))
                step = BlockStep::OpenConditional;
            else if (text.starts_with("#endif"))
                step = BlockStep::CloseConditional;
            break;
        default: break;
    }
    t3_ = t2_;
    t2_ = t1_;
    t1_ = kind;
    return step;
}

}  // namespace kw::syntax
