// A checker for generated scripts in the Brixom adapter's C-like language, for the tests: it
// reads a whole script and reports what the adapter's compiler would refuse for certain:
//   - braces, parentheses or brackets that do not pair up;
//   - a combo, a function or the main block defined twice;
//   - combo_run / combo_stop / combo_running / combo_restart of a combo that is not defined;
//   - a call of a function that is neither defined nor the language's own;
//   - a variable or define used but not declared, or declared twice.
// It does not demand semicolons: several fixed lines of the scripts carry none, and a
// declaration ends at its semicolon or at the end of its line.
//
// Names live in three separate sets: values (defines, variables, data arrays), combos and
// functions; the script's own name may therefore be a define and a combo at once (the skill list
// defines TURN_BACK and the tail has a combo TURN_BACK). A function's parameters and the
// variables declared inside a block belong to that block only. Names may be used before the
// line that declares them (the main block uses the tail's variables).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::test {

struct ScriptProblem {
    int line;  // 1-based line of the script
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
