/*
 * Holds the fifteen editor templates in one function-local static array, built on the first call
 * and shared by every later one. It looks a template up by exact name and expands one into the
 * text to insert plus a caret offset. Expand joins the lines with the line end and the caret
 * line's indentation, and takes out only the first "|" it meets.
 */
#include "syntax/templates.h"

namespace kw::syntax {

const std::array<CodeTemplate, 15>& CodeTemplates() {
    static const std::array<CodeTemplate, 15> templates = {{
        {"be", "begin end", {"{", "  | ", "}"}},
        {"ifs", "if (no begin/end)", {"if ( )"}},
        {"ifb", "if statement", {"if  ( | )", "{", "", "}"}},
        {"ife", "if then (no begin/end) else (no begin/end)", {"if ( | )", "", "else"}},
        {"ifeb", "if then else", {"if ( | )", "{", "", "}", "else", "{", "", "}"}},
        {"whileb", "while statement", {"while ( |  )", "{", "", "}"}},
        {"cmb", "combo statement", {"combo    { ", "", "", "}"}},
        {"setV", "set_val ( )", {"set_val( )"}},
        {"getV", "get_val ( )", {"get_val( )"}},
        {"eveP", "event_press ( )", {"event_press(  )"}},
        {"eveR", "event_release ( )", {"event_release(  )"}},
        {"cmbR", "combo_run(  )", {"combo_run(  )"}},
        {"cmbRng", "combo_running(  )", {"combo_running(  )"}},
        {"cmbRst", "combo_restart(  )", {"combo_restart(  )"}},
        {"cmbS", "combo_stop(  )", {"combo_stop(  )"}},
    }};
    return templates;
}

const CodeTemplate* FindCodeTemplate(std::string_view name) {
    for (const CodeTemplate& t : CodeTemplates())
        if (t.name == name) return &t;
    return nullptr;
}

Expansion Expand(const CodeTemplate& t, std::string_view indent, std::string_view lineEnd) {
    Expansion out{{}, std::string::npos};
    bool first = true;
    for (std::string_view line : t.lines) {
        // The first line goes in at the caret, which already sits at the indentation, so only the
        // lines after it get lineEnd and indent in front.
        if (!first) (out.text += lineEnd) += indent;
        first = false;
        // Only the first mark counts: once caret is set, a later "|" stays in the text as a
        // character.
        if (const std::size_t mark = line.find('|');
            mark != std::string_view::npos && out.caret == std::string::npos) {
            // The offset counts everything joined so far. For "be" with indent "  " the text is
            // "{\n  " (size 4) before the line "  | ", whose mark is at 2, so the caret is 6.
            out.caret = out.text.size() + mark;
            (out.text += line.substr(0, mark)) += line.substr(mark + 1);
        } else {
            out.text += line;
        }
    }
    // A template without a mark puts the caret after its last character.
    if (out.caret == std::string::npos) out.caret = out.text.size();
    return out;
}

}  // namespace kw::syntax
