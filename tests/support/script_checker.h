// A checker for generated scripts in the Brixom adapter's C-like language, for the tests: it
// reads a whole script and reports what the adapter's compiler would refuse:
//   - braces, parentheses or brackets that do not pair up;
//   - a name declared twice: defines, variables (data arrays included), combos and functions
//     share one set of names, so a define and a combo of one name clash as two variables do;
//   - a name of the language declared by the script;
//   - a function parameter, or a variable declared inside a block, with the name of something
//     declared at the top of the script (or twice in its block);
//   - a script without a main block, with two, or with more than one init block;
//   - a combo, a function, a main or init block, a define or a data segment inside a block, and
//     anything at the top of the script that is no declaration or block;
//   - a declaration (define, variable, data segment, unmap) not ended by its semicolon: a define
//     or a variable ends on its line (an initialiser in brackets may run over several lines);
//   - combo_run / combo_stop / combo_running / combo_restart of something that is not a combo
//     of the script;
//   - a call of something that is neither a function of the script nor the language's own;
//   - a name used but not declared, or a combo or function used as a value.
// It does not demand semicolons behind statements: several fixed lines of the scripts' combos
// carry none, as they are written.
//
// A function's parameters and the variables declared inside a block belong to that block only.
// Names may be used before the line that declares them (the main block uses the tail's
// variables).
//
// The checker reads the script's lines in place: a name is a view into its line, stored once in
// a table of names, and the tables of a check keep their room for the next check of the same
// thread, so that a check allocates nothing per token or per name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::test {

struct ScriptProblem {
    int line;  // 1-based line of the script; 0 for the script as a whole
    std::string message;
};

// Checks the script given as its lines (one string per line, no line breaks inside).
std::vector<ScriptProblem> CheckScript(const std::vector<std::string>& lines);

// The problems one per line as "line N: message", or "" when there are none; for test output.
std::string Describe(const std::vector<ScriptProblem>& problems);

// The adapter's own names: its calls, constants and the button identifiers of the four consoles.
// A script uses them without declaring them and must not declare them itself. This is the one
// list of them; a generator test that meets another name of the language adds it here.
const std::vector<std::string_view>& LanguageNames();

}  // namespace kw::test
