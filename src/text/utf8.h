// UTF-8 text that came from outside (a settings file, a hand-edited address): decoded a character
// at a time, and put in the form a box may show it in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kw::utf8 {

// The character at the start of a text. A well-formed sequence gives its code point and its
// length; a sequence that is no UTF-8 (a stray continuation byte, a lead byte without its
// continuation bytes, an overlong form, a surrogate, a code point past U+10FFFF, a byte that never
// starts a sequence) gives `valid` false, and `length` covers its longest start that could still
// have been well-formed (one byte at least), so that decoding goes on after it.
struct Char {
    char32_t code = 0;
    std::size_t length = 0;  // 0 only for an empty text
    bool valid = false;
};
Char Decode(std::string_view text);

// The text without the byte-order marks (U+FEFF as UTF-8) at its start: a run of them, which an
// editor that adds a mark to a text that has one leaves, is the text's one mark.
std::string_view WithoutByteOrderMarks(std::string_view text);

// Appends a code point (U+0000 to U+10FFFF, no surrogate) as UTF-8.
void Append(std::string& out, char32_t code);

// True for a character that must not reach a box as itself, because it is invisible or changes
// how the text around it is shown: control characters (C0, DEL, C1), format characters (soft
// hyphen, zero-width characters, the byte-order mark, the bidirectional marks, embeddings,
// overrides and isolates), the other characters that are ignored by default when shown, the line
// and paragraph separators and the noncharacters.
bool IsHidden(char32_t code);

// A text from outside as a box shows it, plain: each character as itself, but "?" for a hidden
// character (IsHidden) and for each sequence that is no UTF-8; at most `maxCharacters` characters,
// a longer text cut to its first `maxCharacters` - 3 and "..." (never inside a character).
std::string Shown(std::string_view text, std::size_t maxCharacters);

}  // namespace kw::utf8
