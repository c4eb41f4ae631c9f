// The script editors' code templates: a template's name typed before the caret and Ctrl+J put
// its lines in place of the name; the editors' context menu offers them too.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kw::syntax {

struct CodeTemplate {
    std::string_view name;
    std::string_view description;
    std::vector<std::string_view> lines;  // "|" marks where the caret goes
};

// The 15 templates, in menu order.
const std::array<CodeTemplate, 15>& CodeTemplates();
// The template of that name (compared exactly), nullptr when none has it.
const CodeTemplate* FindCodeTemplate(std::string_view name);

struct Expansion {
    std::string text;   // the lines joined by `lineEnd` + `indent`, the caret mark taken out
    std::size_t caret;  // where the caret goes, in bytes from the start of `text`
};
// The text a template inserts at a caret whose line begins with `indent` (the blanks and tabs
// that open the line), so that every line of the template starts at the caret's indentation.
// Without a caret mark the caret goes after the text.
Expansion Expand(const CodeTemplate& t, std::string_view indent, std::string_view lineEnd = "\n");

}  // namespace kw::syntax
