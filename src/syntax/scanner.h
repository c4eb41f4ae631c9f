// The token rules over one text, a token at a time with nothing kept, and the block rules' memory
// of the tokens before the current one. The text may be a whole script or one of its lines: a
// line may start inside a block comment or a define line that an earlier line left open, and it
// tells what it leaves open itself, so that a script read line by line gives the same tokens as
// the whole script (a token over several lines comes as one piece per line).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "syntax/analyzer.h"

namespace kw::syntax {

// What the end of a line leaves open for the next line: nothing, a block comment still waiting
// for its "*/", or a define line that ends in a backslash and blanks.
enum class Carry : std::uint8_t { None = 0, Comment = 1, Define = 2 };

class Scanner {
public:
    explicit Scanner(std::string_view text, Carry carry = Carry::None)
        : text_(text), carry_(carry) {}

    // The next token (positions count from the text's start); false at the end of the text.
    bool next(Token& token);
    // Whether the token next() gave last goes on from an earlier line (its first piece was there).
    bool continues() const { return continues_; }
    // Once next() has given false: what the text's end leaves open.
    Carry carry() const { return carry_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    Carry carry_;
    bool started_ = false;
    bool continues_ = false;
};

// What a token does to the ranges of the block rules.
enum class BlockStep : std::uint8_t {
    None,
    Call,               // "(" after an identifier: that identifier names the next function
    OpenBrace,          // "{" that opens a brace range
    OpenFunction,       // "{" after ")" that opens a function range named by the last call
    OpenClassFunction,  // the same after a button name and "::"
    CloseBrace,         // "}": closes the innermost brace or function range, if one is open
    OpenConditional,    // a directive beginning "#if"
    CloseConditional,   // a directive beginning "#endif": closes the innermost one, if open
};

// The block rules' memory of the text before the current token: the kinds of the last three
// tokens and the kind of range a "{" after ")" would open for the last call. Small enough to be
// kept at the start of every line.
class BlockReader {
public:
    // The step a token makes; `text` is the token's text. A piece that continues a token from
    // an earlier line is no token of its own and is not read.
    BlockStep read(const Token& token, std::string_view text);
    // Whether the last token is an identifier: a "(" next makes it a call's name.
    bool lastIsName() const { return t1_ == Name || t1_ == ButtonName; }
    // Whether a call has been read: a "{" after ")" then opens a function range, or a plain brace
    // range when the call's name follows "::" and something other than a button name.
    bool hasCall() const { return call_ != NoCall; }
    // Whether the last call's name makes function ranges (begun at the name) rather than plain
    // brace ranges.
    bool callNamesFunctions() const { return call_ == CallFunction || call_ == CallClassFunction; }

    std::uint16_t bits() const {
        return static_cast<std::uint16_t>(t1_ | t2_ << 3 | t3_ << 6 | call_ << 9);
    }
    static BlockReader FromBits(std::uint16_t bits) {
        BlockReader r;
        r.t1_ = static_cast<Kind>(bits & 7);
        r.t2_ = static_cast<Kind>(bits >> 3 & 7);
        r.t3_ = static_cast<Kind>(bits >> 6 & 7);
        r.call_ = static_cast<Call>(bits >> 9 & 3);
        return r;
    }
    static constexpr int kBits = 11;
    bool operator==(const BlockReader&) const = default;

private:
    enum Kind : std::uint8_t { Other, Name, ButtonName, Scope, CloseParen };
    enum Call : std::uint8_t { NoCall, CallFunction, CallClassFunction, CallBrace };
    Kind t1_ = Other, t2_ = Other, t3_ = Other;
    Call call_ = NoCall;
};

// Whether a word is a button name of the Xbox 360, PS4 or PS3 list: one that makes a class
// function when it stands before "::" and a call.
bool IsClassButtonName(std::string_view word);

}  // namespace kw::syntax
