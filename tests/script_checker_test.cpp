// The test-side script checker: each fault it exists to catch, and the forms of the scripts it
// has to accept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/script_checker.h"

namespace kw::test {
namespace {

using Lines = std::vector<std::string>;

std::string Check(const Lines& script) { return Describe(CheckScript(script)); }

TEST(ScriptChecker, AcceptsTheFormsOfTheGeneratedScripts) {
    const Lines script{
        "// a comment with set_val(XB1_A,100); and combo_run(NOWHERE);",
        "/* a block comment",
        "   combo_run(NOWHERE_EITHER); */",
        "define ShotBtn       = XB1_B; // Shot Btn",
        "define TURN_BACK = 34;",  // a define and a combo may share a name
        "int tf_ping  = 70",       // a declaration without its semicolon
        "int a, b = 2, c;",
        "const int8 Aim[][] = {",
        "    { 87,   0},",
        "    {-86,   0}",
        "};",
        "data",
        "(  0, 100, 156,",
        " 156, 0",
        ");",
        "main {",
        "    if(get_val(ShotBtn) && tap) combo_run(TURN_BACK);",  // tap is declared further down
        "    a = Aim[1][0] + b * c + tf_ping + TURN_BACK + 182.7;",
        "    LA (inv(LX), 0);",
        "    CORNER()",  // a call without its semicolon
        "    if(!combo_running(TURN_BACK)) combo_restart(TURN_BACK);",
        "}",
        "int tap;",
        "int LX;",
        "combo TURN_BACK {",
        "    set_val(PS4_R3,100);",
        "    wait(80)",
        "    combo_stop(TURN_BACK);",
        "}",
        "function LA (x,y){",
        "\tset_val(MOVE_X,x);",
        "}",
        "function CORNER() {",
        "    int local;",
        "    local = dchar(0);",
        "    while(local < 8) local += 1;",
        "}",
        "define MOVE_X = PS4_LX;",
    };
    EXPECT_EQ(Check(script), "");
}

TEST(ScriptChecker, ReportsEachFault) {
    struct Case {
        const char* what;
        Lines script;
        std::string expected;
    };
    const Case cases[] = {
        {"unclosed brace", {"main {", "  if(1) {", "}"}, "line 1: unbalanced '{': never closed\n"},
        {"stray closing brace",
         {"main {", "}", "}"},
         "line 3: unbalanced '}': nothing open to close\n"},
        {"parenthesis closed by a brace",
         {"main {", "  set_val(XB1_A, 1;", "}"},
         "line 1: unbalanced '{': never closed\nline 3: unbalanced '}' closes the '(' of line 2\n"},
        {"combo defined twice",
         {"combo A {", "}", "combo A {", "}"},
         "line 3: combo 'A' defined twice (first on line 1)\n"},
        {"function defined twice",
         {"function f() {", "}", "function f(x) {", "}"},
         "line 3: function 'f' defined twice (first on line 1)\n"},
        {"combo run not defined",
         {"main {", "  combo_run(MISSING);", "}"},
         "line 2: combo 'MISSING' is not defined\n"},
        {"combo stop, running and restart not defined",
         {"main {", "  combo_stop(A);", "  if(combo_running(B)) combo_restart(C);", "}"},
         "line 2: combo 'A' is not defined\nline 3: combo 'B' is not defined\nline 3: combo 'C' is not defined\n"},
        {"a function name is no combo",
         {"function f() {", "}", "main {", "  combo_run(f);", "}"},
         "line 4: combo 'f' is not defined\n"},
        {"call of an undefined function",
         {"main {", "  RA_UP ();", "}"},
         "line 2: function 'RA_UP' is not defined\n"},
        {"a combo is not callable",
         {"combo A {", "}", "main {", "  A();", "}"},
         "line 4: function 'A' is not defined\n"},
        {"variable used but not declared",
         {"main {", "  if(tap) set_val(XB1_A, 0);", "}"},
         "line 2: 'tap' used but not declared\n"},
        {"variable declared twice",
         {"int after_cross_timer;", "int x, after_cross_timer;"},
         "line 2: 'after_cross_timer' declared twice (first on line 1)\n"},
        {"define and variable of one name",
         {"define X = 1;", "int X;"},
         "line 2: 'X' declared twice (first on line 1)\n"},
        {"a name of the language declared",
         {"int TRUE;", "define XB1_A = 3;"},
         "line 1: 'TRUE' is a name of the language and cannot be declared\n"
         "line 2: 'XB1_A' is a name of the language and cannot be declared\n"},
        {"a parameter is the function's own",
         {"function LA (x,y){", "}", "main {", "  x = 1;", "}"},
         "line 4: 'x' used but not declared\n"},
        {"main twice",
         {"main {", "}", "main {", "}"},
         "line 3: main block defined twice (first on line 1)\n"},
        {"combo inside a block",
         {"main {", "combo A {", "}", "}"},
         "line 2: combo 'A' defined inside another block\n"},
        {"undeclared name in an initialiser",
         {"int a = b + 1;"},
         "line 1: 'b' used but not declared\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Check(c.script), c.expected) << c.what;
}

TEST(ScriptChecker, KnowsTheButtonsOfTheFourConsoles) {
    const Lines script{"main {", "  set_val(XB1_PL2, 0); set_val(XB360_BACK   , 0);",
                       "  set_val(PS4_TOUCHY, 0); set_val(PS3_GYRO, 0);", "}"};
    EXPECT_EQ(Check(script), "");
}

}  // namespace
}  // namespace kw::test
