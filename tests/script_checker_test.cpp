// The test-side script checker: each fault it exists to catch, shown on a small script that has
// it, and the forms of the scripts it has to accept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/script_checker.h"

namespace kw::test {
namespace {

using Lines = std::vector<std::string>;

// Describe turns the faults CheckScript finds into text, one "line N: message" line each, so an
// empty string means the script passed.
std::string Check(const Lines& script) { return Describe(CheckScript(script)); }

// Text inside line and block comments is not checked. Names may be used before they are declared,
// and a statement such as a call or wait may lack its semicolon. A parameter name may also come
// back in another function, and a data segment may span several lines.
TEST(ScriptChecker, AcceptsTheFormsOfTheGeneratedScripts) {
    const Lines script{
        "// a comment with set_val(XB1_A,100); and combo_run(NOWHERE);",
        "/* a block comment",
        "   combo_run(NOWHERE_EITHER); */",
        "define ShotBtn       = XB1_B; // Shot Btn",
        "define TURN_BACK_SKILL = 34;",
        "int tf_ping  = 70;",
        "unmap 24;  // Paddle Right 1",
        "int a, b = 2, c;",
        "const int8 Aim[][] = {",
        "    { 87,   0},",
        "    {-86,   0}",
        "};",
        "int CurrentSlot;",
        "init {//INICIALIZATION",
        "   CurrentSlot = get_slot();",
        "}",
        "data",
        "(  0, 100, 156,",
        " 156, 0",
        ");",
        "main {",
        "    if(get_val(ShotBtn) && tap) combo_run(TURN_BACK);",  // tap is declared further down
        "    a = Aim[1][0] + b * c + tf_ping + TURN_BACK_SKILL + 182.7;",
        "    LA (inv(LX), 0);",
        "    CORNER()",  // a call without its semicolon
        "    if(!combo_running(TURN_BACK)) combo_restart(TURN_BACK);",
        "}",
        "int tap;",
        "int LX;",
        "combo TURN_BACK {",
        "    set_val(PS4_R3,100);",
        "    wait(80)",  // a statement without its semicolon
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
        "function calc(x) {",  // the same parameter name in another function
        "    return x;",
        "}",
        "define MOVE_X = PS4_LX;",
    };
    // The expected empty text means CheckScript reports no fault for any line of the script above.
    EXPECT_EQ(Check(script), "");
}

// One script, the exact text the checker must give for it, and a label printed when the two
// differ.
struct Case {
    const char* what;
    Lines script;
    std::string expected;
};

void ExpectEach(const std::vector<Case>& cases) {
    // The what label is streamed after a failing EXPECT_EQ, so the failing case can be told apart
    // within one test.
    for (const Case& c : cases) EXPECT_EQ(Check(c.script), c.expected) << c.what;
}

TEST(ScriptChecker, BracketsPairUp) {
    ExpectEach({
        {"unclosed brace", {"main {", "  if(1) {", "}"}, "line 1: unbalanced '{': never closed\n"},
        {"stray closing brace",
         {"main {", "}", "}"},
         "line 3: unbalanced '}': nothing open to close\n"},
        {"parenthesis closed by a brace",
         {"main {", "  set_val(XB1_A, 1;", "}"},
         "line 1: unbalanced '{': never closed\nline 3: unbalanced '}' closes the '(' of line 2\n"},
    });
}

// Defines, variables (data arrays included), combos and functions share one set of names.
TEST(ScriptChecker, EveryNameIsDeclaredOnce) {
    ExpectEach({
        {"combo twice",
         {"combo A {", "}", "combo A {", "}", "main {", "}"},
         "line 3: combo 'A' declared twice (first as combo on line 1)\n"},
        {"function twice",
         {"function f() {", "}", "function f(x) {", "}", "main {", "}"},
         "line 3: function 'f' declared twice (first as function on line 1)\n"},
        {"variable twice",
         {"int after_cross_timer;", "int x, after_cross_timer;", "main {", "}"},
         "line 2: variable 'after_cross_timer' declared twice (first as variable on line 1)\n"},
        {"a define and a variable",
         {"define X = 1;", "int X;", "main {", "}"},
         "line 2: variable 'X' declared twice (first as define on line 1)\n"},
        {"a define and a combo",
         {"define TURN_BACK = 34;", "main {", "}", "combo TURN_BACK {", "}"},
         "line 4: combo 'TURN_BACK' declared twice (first as define on line 1)\n"},
        {"a combo and a function",
         {"combo RA {", "}", "function RA(x, y) {", "}", "main {", "}"},
         "line 3: function 'RA' declared twice (first as combo on line 1)\n"},
        {"a data array and a define",
         {"const int8 Aim[] = {1, 2};", "define Aim = 3;", "main {", "}"},
         "line 2: define 'Aim' declared twice (first as variable on line 1)\n"},
        {"a variable and a function",
         {"int calc_zone;", "function calc_zone() {", "}", "main {", "}"},
         "line 2: function 'calc_zone' declared twice (first as variable on line 1)\n"},
        {"a name of the language",
         {"int TRUE;", "define XB1_A = 3;", "combo wait {", "}", "main {", "}"},
         "line 1: 'TRUE' is a name of the language and cannot be declared\n"
         "line 2: 'XB1_A' is a name of the language and cannot be declared\n"
         "line 3: 'wait' is a name of the language and cannot be declared\n"},
    });
}

// A block's own names (parameters and variables) do not take a name of the script's top, which
// may stand before or after the block.
TEST(ScriptChecker, ABlocksNamesClashWithNoGlobal) {
    // The fault is reported at the parameter's or block variable's line and names the global's
    // kind and line, whether the global stands before or after the block. A parameter repeated in
    // one list is reported with the line of its first use. Outside its function, a parameter's
    // name counts as undeclared.
    ExpectEach({
        {"parameter with the name of a later variable",
         {"main {", "}", "function loadBTN(celebr) {", "    celebr_index = celebr * 4;", "}",
          "int celebr;", "int celebr_index;"},
         "line 3: parameter 'celebr' of function 'loadBTN' has the name of the variable of line "
         "6\n"},
        {"parameter with the name of an earlier define",
         {"define x = 1;", "function LA (x,y){", "}", "main {", "}"},
         "line 2: parameter 'x' of function 'LA' has the name of the define of line 1\n"},
        {"parameter with the name of a combo",
         {"combo d {", "}", "function calc_relative_xy(d) {", "}", "main {", "}"},
         "line 3: parameter 'd' of function 'calc_relative_xy' has the name of the combo of line "
         "1\n"},
        {"a block's variable with the name of a global",
         {"int tap;", "main {", "    int tap;", "}"},
         "line 3: variable 'tap' of the main block has the name of the variable of line 1\n"},
        {"parameter twice",
         {"function RA (x,x){", "}", "main {", "}"},
         "line 1: parameter 'x' declared twice in function 'RA' (first on line 1)\n"},
        {"a parameter is the function's own",
         {"function LA (x,y){", "}", "main {", "  x = 1;", "}"},
         "line 4: 'x' used but not declared\n"},
    });
}

TEST(ScriptChecker, OneMainBlockAndAtMostOneInitBlock) {
    ExpectEach({
        {"no main block", {"int a;", "init {", "}"}, "line 0: the script has no main block\n"},
        {"main twice",
         {"main {", "}", "main {", "}"},
         "line 3: main block written twice (first on line 1)\n"},
        {"init twice",
         {"int ShootPower    = 100;", "init {", "    colorled(2,0,0,0);", "}", "int CurrentSlot;",
          "init {//INICIALIZATION", "   CurrentSlot = get_slot();", "}", "main {", "}",
          "function colorled(a,b,c,d) {", "}"},
         "line 6: init block written twice (first on line 2)\n"},
    });
}

// The fault is reported on the line where the declaration ends, such as the closing ')' of a data
// segment or '}' of an array, not the line that opens it. With several names in one declaration,
// the last name is the one given. A comment, a following block or an empty value after '=' does
// not stand in for the semicolon.
TEST(ScriptChecker, EveryDeclarationEndsWithItsSemicolon) {
    ExpectEach({
        {"variable",
         {"int tf_ping  = 70", "//-----", "combo TimedFinish {", "    wait(tf_ping);", "}",
          "main {", "}"},
         "line 1: variable 'tf_ping' not ended by a semicolon\n"},
        {"variable with an empty value",
         {"int tf_ping  = ", "main {", "}"},
         "line 1: variable 'tf_ping' not ended by a semicolon\n"},
        {"variable before a block",
         {"int CurrentSlot", "main {", "}"},
         "line 1: variable 'CurrentSlot' not ended by a semicolon\n"},
        {"the last of several variables",
         {"int move_lx, move_ly, zone_p", "main {", "}"},
         "line 1: variable 'zone_p' not ended by a semicolon\n"},
        {"define",
         {"define ShotBtn       = XB1_B // Shot Btn", "main {", "}"},
         "line 1: define 'ShotBtn' not ended by a semicolon\n"},
        {"unmap",
         {"unmap 24  // Paddle Right 1", "main {", "}"},
         "line 1: unmap not ended by a semicolon\n"},
        {"data segment",
         {"data", "(  0, 100,", " 156, 0", ")", "main {", "}"},
         "line 4: data segment not ended by a semicolon\n"},
        {"array",
         {"const int8 Aim[] = {", "  1, 2", "}", "main {", "}"},
         "line 3: variable 'Aim' not ended by a semicolon\n"},
        {"a block's variable",
         {"main {", "    int local", "    local = 1;", "}"},
         "line 2: variable 'local' not ended by a semicolon\n"},
    });
}

TEST(ScriptChecker, CombosRunAreCombosOfTheScript) {
    ExpectEach({
        {"combo_run of a missing combo",
         {"main {", "  combo_run(MISSING);", "}"},
         "line 2: combo 'MISSING' is not defined\n"},
        {"combo_stop, combo_running and combo_restart of missing combos",
         {"main {", "  combo_stop(A);", "  if(combo_running(B)) combo_restart(C);", "}"},
         "line 2: combo 'A' is not defined\nline 3: combo 'B' is not defined\nline 3: combo 'C' "
         "is not defined\n"},
        {"a function is no combo",
         {"function f() {", "}", "main {", "  combo_run(f);", "}"},
         "line 4: 'f' is a function, not a combo\n"},
        {"a define is no combo",
         {"define TURN_BACK = 34;", "main {", "  combo_run(TURN_BACK);", "}"},
         "line 3: 'TURN_BACK' is a define, not a combo\n"},
        {"a parameter is no combo",
         {"function f(c) {", "  combo_stop(c);", "}", "main {", "}"},
         "line 2: 'c' is a parameter, not a combo\n"},
        {"a name of the language is no combo",
         {"main {", "  combo_run(XB1_A);", "}"},
         "line 2: 'XB1_A' is a name of the language, not a combo\n"},
        {"combo_run without a combo name",
         {"main {", "  combo_run();", "  combo_stop(1);", "}"},
         "line 2: combo_run without a combo name\nline 3: combo_stop without a combo name\n"},
    });
}

// Anything called with parentheses must be a function of the script, and any other kind of name is
// reported by its kind. A space before the parenthesis, as in "RA_UP ()", still counts as a call.
TEST(ScriptChecker, FunctionsCalledAreDefined) {
    ExpectEach({
        {"a missing function",
         {"main {", "  RA_UP ();", "}"},
         "line 2: function 'RA_UP' is not defined\n"},
        {"a combo is not callable",
         {"combo A {", "}", "main {", "  A();", "}"},
         "line 4: 'A' is a combo, not a function\n"},
        {"a define is not callable",
         {"define D_UP = 1;", "main {", "  D_UP();", "}"},
         "line 3: 'D_UP' is a define, not a function\n"},
        {"a parameter is not callable",
         {"function f(g) {", "  g();", "}", "main {", "}"},
         "line 2: 'g' is a parameter, not a function\n"},
    });
}

// A bare name in a statement or in a top-level initialiser must be declared somewhere. A combo or
// function named without a call is reported by its kind rather than as undeclared.
TEST(ScriptChecker, NamesUsedAreDeclaredValues) {
    ExpectEach({
        {"variable used but not declared",
         {"main {", "  if(tap) set_val(XB1_A, 0);", "}"},
         "line 2: 'tap' used but not declared\n"},
        {"undeclared name in an initialiser",
         {"int a = b + 1;", "main {", "}"},
         "line 1: 'b' used but not declared\n"},
        {"a combo used as a value",
         {"combo ONE_TAP {", "}", "main {", "  if(ONE_TAP) set_val(XB1_A, 0);", "}"},
         "line 4: combo 'ONE_TAP' used as a value\n"},
        {"a function used as a value",
         {"function calc_zone() {", "}", "main {", "  calc_zone;", "}"},
         "line 4: function 'calc_zone' used as a value\n"},
    });
}

TEST(ScriptChecker, DefinitionsStandAtTheTopAndCodeInBlocks) {
    ExpectEach({
        {"combo inside a block",
         {"main {", "combo A {", "}", "}"},
         "line 2: combo 'A' inside another block\n"},
        {"function inside a block",
         {"main {", "}", "combo A {", "  function f() {", "  }", "}"},
         "line 4: function 'f' inside another block\n"},
        {"init inside the main block",
         {"main {", "  init {", "  }", "}"},
         "line 2: init inside another block\n"},
        {"code outside any block",
         {"main {", "}", "    set_val(XB1_A, 0);", " ACTIVE = 1; combo_run(A);"},
         "line 3: 'set_val' outside any block\nline 4: 'ACTIVE' outside any block\n"},
    });
}

// Names with the XB1_, XB360_, PS4_ and PS3_ prefixes are names of the language and need no
// declaration. The spaces before the comma after XB360_BACK are accepted too.
TEST(ScriptChecker, KnowsTheButtonsOfTheFourConsoles) {
    const Lines script{"main {", "  set_val(XB1_PL2, 0); set_val(XB360_BACK   , 0);",
                       "  set_val(PS4_TOUCHY, 0); set_val(PS3_GYRO, 0);", "}"};
    EXPECT_EQ(Check(script), "");
}

}  // namespace
}  // namespace kw::test
