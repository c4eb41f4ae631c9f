// Celebrations: the 81 names and input steps, the pickers' padded items and the two celebration
// templates (the block added to skill scripts and the one closing the celebrations script).
#include <string>

#include "data/builders.h"
#include "model/tables.h"

namespace kw::data {

namespace {

// Celebration i sits at index i - 1, and kSteps is indexed the same way, so a name and its input
// step must stay at the same position in both arrays.
constexpr std::array<std::string_view, 81> kNames{
    "Thumb Suck",
    "Arms Out",
    "Wrist Flick",
    "Aeroplane",
    "Point to Sky",
    "Telephone",
    "Can You Hear Me?",
    "Hands Out",
    "Come On!",
    "Blow Kisses",
    "Double Arm Swing",
    "Flying Bird",
    "Hand on Head",
    "Heart Symbol",
    "Arms Pointing Up",
    "Windmill",
    "X",
    "Floor Spin",
    "Timber",
    "Cell Phone",
    "Hypnosis",
    "Show Respect",
    "Stir the Pot",
    "Point to the Sky",
    "Spanish Dance",
    "Elbow",
    "The Salute",
    "Mannequin",
    "I Can't Hear You",
    "Heart",
    "Brick Fall",
    "Pipe",
    "Scorpion",
    "Who Am I",
    "Neighbourhood",
    "Knee Slide Fail",
    "Mask",
    "Break Dance",
    "Riding the Wave",
    "Praise on Knees",
    "Backwards Worm",
    "Uncontrolled Backflip",
    "Handstand",
    "Chest Thump",
    "Chest Slide",
    "KO",
    "Right Here Right Now",
    "Hand Bite",
    "Stand Tall",
    "Little Brother",
    "Old Man",
    "Kiss the Ground",
    "Fall to Knees & Beg",
    "Backflips",
    "Slide on Back",
    "Waddle",
    "Golf Swing",
    "Matador",
    "Dance 1",
    "Dance 3",
    "Push Ups",
    "The Worm",
    "Dance",
    "Spin & Fall",
    "Seated Rowing",
    "Knee Walk",
    "Cradle Swing",
    "Kiss the Ring",
    "Flying Dive",
    "Karate Kicks",
    "Jump Kicks",
    "Big Man",
    "Baby Girl",
    "Walk Like Me",
    "Giddy Up",
    "Calm Down",
    "Phone It In",
    "Motorbike",
    "Hang Loose",
    "Muevelo",
    "Patty Cake",
};

// sub_cmd, Btn_ID, btn_val, Hold_Btn of celebrations 1 to 81.
constexpr std::array<CelebrationStep, 81> kSteps{{
    {3, 20, 100, 0},  {2, 20, 100, 0},  {2, 17, 100, 0},
    {3, 5, 100, 0},   {3, 10, -100, 0},  // 1-5
    {3, 10, 100, 0},  {3, 9, -100, 0},  {4, 9, 100, 0},
    {4, 9, -100, 0},  {4, 10, 100, 0},  // 6-10
    {4, 10, -100, 0}, {2, 9, 100, 0},   {2, 9, -100, 0},
    {2, 10, 100, 0},  {2, 10, -100, 0},  // 11-15
    {7, 9, 100, 0},   {5, 10, 100, 6},  {6, 10, 100, 6},
    {1, 18, 100, 7},  {1, 20, 100, 7},  // 16-20
    {1, 18, 100, 7},  {5, 18, 100, 6},  {5, 17, 100, 7},
    {1, 18, 100, 6},  {5, 10, -100, 7},  // 21-25
    {5, 17, 100, 3},  {1, 17, 100, 3},  {3, 10, -100, 7},
    {3, 9, 100, 7},   {3, 10, 100, 7},  // 26-30
    {3, 9, -100, 7},  {4, 10, -100, 7}, {4, 9, -100, 7},
    {4, 9, 100, 7},   {5, 10, 100, 7},  // 31-35
    {5, 9, -100, 7},  {5, 10, -100, 6}, {5, 9, 100, 3},
    {1, 17, 100, 6},  {3, 9, -100, 4},  // 36-40
    {6, 9, 100, 3},   {7, 9, 100, 4},   {6, 10, 100, 4},
    {5, 10, 100, 4},  {4, 10, 100, 6},  // 41-45
    {5, 20, 100, 6},  {1, 18, 100, 3},  {4, 10, 100, 7},
    {3, 9, -100, 3},  {5, 18, 100, 7},  // 46-50
    {1, 5, 100, 7},   {3, 9, 100, 4},   {3, 10, 100, 4},
    {5, 20, 100, 4},  {5, 20, 100, 3},  // 51-55
    {7, 9, 100, 7},   {4, 9, -100, 3},  {4, 10, 100, 4},
    {4, 10, -100, 4}, {4, 9, 100, 4},  // 56-60
    {4, 9, 100, 3},   {7, 9, 100, 3},   {5, 9, 100, 3},
    {5, 10, -100, 4}, {5, 9, 100, 4},  // 61-65
    {1, 20, 100, 4},  {1, 17, 100, 4},  {5, 17, 100, 4},
    {3, 10, -100, 3}, {3, 9, 100, 3},  // 66-70
    {3, 10, 100, 3},  {3, 9, 100, 6},   {3, 9, -100, 6},
    {4, 9, -100, 6},  {1, 5, 100, 6},  // 71-75
    {5, 17, 100, 6},  {3, 10, -100, 6}, {3, 10, 100, 6},
    {4, 10, -100, 6}, {4, 9, 100, 6},  // 76-80
    {5, 9, 100, 6},                    // 81
}};

// The template's data segment keeps -100 as the handstand's value; a spin ignores it.
constexpr std::size_t kHandstand = 43;
// This override applies only to the row written by CelebrateTemplate. CelebrationStepTable and
// FillCelebrationSteps keep the value 100 from kSteps, and InputOf never reads btnVal for a spin,
// so the row comment is unchanged.
constexpr std::int32_t kHandstandTemplateValue = -100;

// Picker items: a one-digit celebration is padded to 19 characters (room for
// "7. Can You Hear Me?"), a two-digit one to 28.
constexpr std::size_t kOneDigitItemWidth = 19;
// Every two-digit item fits within this width. The longest is "42. Uncontrolled Backflip", at 25
// characters.
constexpr std::size_t kTwoDigitItemWidth = 28;

// Expects number to be from 1 to 81, because number - 1 indexes kNames and 0 would wrap around.
// For example, 7 gives "7. Can You Hear Me?", which is exactly 19 characters.
std::string CelebrationItem(std::size_t number) {
    const std::string item = std::to_string(number) + ". " + std::string(kNames[number - 1]);
    return text::Pad(item, number < 10 ? kOneDigitItemWidth : kTwoDigitItemWidth);
}

// --- Row comments of the data segment -------------------------------------------------------

std::string ButtonName(const CelebrationStep& s) {
    // The sign of btnVal picks the direction only for the two stick axes (9 and 10): negative
    // means left or up. Any ID not listed here falls back to "button " plus its number.
    switch (s.btnId) {
        case 5: return "R3/RS";
        case 9: return s.btnVal < 0 ? "RS left" : "RS right";
        case 10: return s.btnVal < 0 ? "RS up" : "RS down";
        case 17: return "Triangle/Y";
        case 18: return "Circle/B";
        case 20: return "Square/X";
        default: return "button " + std::to_string(s.btnId);
    }
}

// Returns an empty string for 0 or any unlisted hold value, and InputOf then leaves out the "held
// + " prefix.
std::string HeldButton(std::int32_t hold) {
    switch (hold) {
        case 3: return "R1/RB";
        case 4: return "R2/RT";
        case 6: return "L1/LB";
        case 7: return "L2/LT";
        default: return "";
    }
}

// Builds the readable input for a row comment. Row 1 {3, 20, 100, 0} gives "hold Square/X", and
// row 81 {5, 9, 100, 6} gives "L1/LB + double tap RS right".
std::string InputOf(const CelebrationStep& s) {
    std::string input;
    switch (s.subCmd) {
        case 1: input = "press " + ButtonName(s); break;
        case 2: input = "press then hold " + ButtonName(s); break;
        case 3: input = "hold " + ButtonName(s); break;
        case 4: input = "flick " + ButtonName(s) + ", hold the opposite"; break;
        case 5: input = "double tap " + ButtonName(s); break;
        case 6: input = "spin RS anticlockwise"; break;
        // Covers sub_cmd 7 and also any other value not handled above, so an unknown kind still
        // reads as a clockwise spin.
        default: input = "spin RS clockwise"; break;
    }
    const std::string held = HeldButton(s.holdBtn);
    return held.empty() ? input : held + " + " + input;
}

// Each value is right-aligned in five characters, so "-100" becomes " -100" and 6 becomes "    6",
// keeping the columns of the data segment straight.
constexpr std::size_t kFieldWidth = 5;

std::string Field(std::int32_t value) { return text::PadLeft(std::to_string(value), kFieldWidth); }

// One data row: the four values, a comma unless it is the last row, and its comment.
std::string DataRow(std::size_t number, const CelebrationStep& s) {
    // The last row must not end in a comma, because CelebrateTemplate closes the data list with
    // ");" right after it.
    const bool last = number == kSteps.size();
    // For row 43 with the handstand override, this gives "    6,   10, -100,    4". The separator
    // then adds ", " and the comment adds " // 43. Handstand: R2/RT + spin RS anticlockwise".
    std::string row =
        Field(s.subCmd) + "," + Field(s.btnId) + "," + Field(s.btnVal) + "," + Field(s.holdBtn);
    row += last ? "  " : ", ";
    return row + " // " + std::to_string(number) + ". " + std::string(kNames[number - 1]) + ": " +
           InputOf(s);
}

// --- The shared block: variables, combos and helper functions --------------------------------

// Declarations and combos common to both templates; the celebrations script's menu combo loads
// its step from the data segment first.
Lines CelebrationBlock(bool loadsFromData) {
    // The list is built in two parts so that the optional loadBTN call can go in as the first
    // statement of Celbr_Menu, between its opening brace and the dispatch lines.
    Lines lines{
        "//--------------------------------------------------------------",
        "// CELEBRATIONS - variables, combos and functions",
        "//--------------------------------------------------------------",
        "int sub_cmd;",
        "int Btn_ID;",
        "int btn_val;",
        "int celebr_index;",
        "int celebr;",
        "//int celebr_count;",
        "int CELEBR_BTN;",
        "int Hold_Btn;",
        "int cw_on;",
        "int w_time ;",
        "",
        "// one turn of the right stick: up, right or left, down, left or right, up",
        "combo Spin_RA {",
        "    RA_SPIN(0, -100);      // up",
        "    wait(40);",
        "    if(cw_on) RA_SPIN(100, 0);",
        "    else      RA_SPIN(-100, 0);",
        "    wait(40);",
        "    RA_SPIN(0, 100);       // down",
        "    wait(40);",
        "    if(cw_on) RA_SPIN(-100, 0);",
        "    else      RA_SPIN(100, 0);",
        "    wait(40);",
        "    RA_SPIN(0, -100);      // up",
        "    wait(40);",
        "    Hold_Btn = 0;",
        "}",
        "",
        "// start the input of the current step",
        "combo Celbr_Menu {",
    };
    // Only the celebrations script passes true. It is also the only template that defines loadBTN,
    // so the block added to skill scripts must not contain this call.
    if (loadsFromData) lines.push_back("    loadBTN(celebr);");
    // In the generated script, sub_cmd 1 to 5 runs sub1, 6 runs Spin_RA with cw_on FALSE
    // (anticlockwise), and 7 runs it with cw_on TRUE. Both combos end by clearing Hold_Btn. In
    // sub1, w_time is 10 for a press, 300 for the hold and flick kinds, and 60 between the two
    // taps of a double tap.
    const Lines rest{
        "    if(sub_cmd > 0 && sub_cmd < 6) combo_run(sub1);",
        "    if(sub_cmd == 6) { cw_on = FALSE; combo_run(Spin_RA); }",
        "    if(sub_cmd == 7) { cw_on = TRUE;  combo_run(Spin_RA); }",
        "}",
        "",
        "// press, hold, flick or double tap Btn_ID as sub_cmd says",
        "combo sub1 {",
        "    wait(40);",
        "    if(sub_cmd == 1 || sub_cmd == 2 || sub_cmd == 4) set_val(Btn_ID, btn_val);",
        "    wait(40);",
        "    wait(80);",
        "    w_time = 10;",
        "    if(sub_cmd == 2 || sub_cmd == 3) { set_val(Btn_ID, btn_val); w_time = 300; }",
        "    if(sub_cmd == 4) { set_val(Btn_ID, inv(btn_val)); w_time = 300; }",
        "    if(sub_cmd == 5) { set_val(Btn_ID, btn_val); w_time = 60; }",
        "    wait(w_time);",
        "    wait(30);",
        "    if(sub_cmd == 5) set_val(Btn_ID, btn_val);",
        "    wait(60);",
        "    Hold_Btn = 0;",
        "}",
        "",
        "function RA_SPIN(X, Y) {",
        "    set_val(PS4_RX, X);",
        "    set_val(PS4_RY, Y);",
        "}",
        "",
        "function Null_Directional_btns() {",
        "    set_val(13, 0); set_val(16, 0); set_val(14, 0); set_val(15, 0);",
        "}",
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// Appends copies of more to the end of lines, keeping their order.
void Append(Lines& lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

// Returns the unmodified step table. Row n is at index n - 1, and for row 43 btnVal is still 100.
const std::array<CelebrationStep, 81>& CelebrationStepTable() { return kSteps; }

// Uses 1-based rows, so celebrationSteps must accept indexes 1 to 81. Index 0 is never written,
// and each row copies all four fields of its step.
void FillCelebrationSteps(Tables& tables) {
    for (std::size_t r = 1; r <= kSteps.size(); ++r) {
        const CelebrationStep& s = kSteps[r - 1];
        tables.celebrationSteps[r] = {s.subCmd, s.btnId, s.btnVal, s.holdBtn};
    }
}

// The same array that CelebrationItem and DataRow index with number - 1.
const std::array<std::string_view, 81>& CelebrationNames() { return kNames; }

namespace detail {

// Produces 81 padded items in numeric order, so the item for celebration n is at index n - 1.
Lines CelebrationItems() {
    Lines items;
    for (std::size_t number = 1; number <= kNames.size(); ++number)
        items.push_back(CelebrationItem(number));
    return items;
}

// The same variables, combos and functions without the data loader, for adding to scripts that set
// sub_cmd, Btn_ID, btn_val and Hold_Btn another way.
Lines AddCelebrationTemplate() { return CelebrationBlock(false); }

Lines CelebrateTemplate() {
    // The header writes the first data value (DonotUse) before row 1. This makes row n start at
    // data byte n * 4 - 3, which is the offset loadBTN uses.
    Lines lines{
        "/*==============================================================",
        " *",
        " *   ALL CELEBRATIONS",
        " *   the celebration steps, their combos and the step loader",
        " *   written by Kickwright for the Brixom adapter",
        " *",
        " *   hold the celebrate button and press a D-pad direction:",
        " *   the script loads that direction's celebration from the table",
        " *   below and performs its input for you.",
        " *   hold VIEW/SHARE and press A/CROSS to switch the mods on or off",
        " *==============================================================*/",
        "",
        "// the first value of the data segment, before row 1",
        "define DonotUse=1;",
        "",
        "//--------------------------------------------------------------",
        "// DATA SEGMENT - one row of four values per celebration",
        "//--------------------------------------------------------------",
        "// 1st value = sub_cmd, the kind of input:",
        "//    1 = press the button",
        "//    2 = press, then hold the button",
        "//    3 = hold the button",
        "//    4 = flick, then hold the opposite direction",
        "//    5 = double tap the button",
        "//    6 = spin the right stick anticlockwise",
        "//    7 = spin the right stick clockwise",
        "// 2nd value = button: 5 RS/R3, 9 right stick left/right, 10 right stick up/down,",
        "//             17 Triangle/Y, 18 Circle/B, 20 Square/X",
        "// 3rd value = 100, or -100 for the stick to the left or up",
        "// the 4th value = hold button: 0 none, 3 R1/RB, 4 R2/RT, 6 L1/LB, 7 L2/LT",
        "// row n starts at data byte n * 4 - 3; the first byte is DonotUse",
        "// example: 3, 10, -100, 6 = hold L1/LB and hold the right stick up",
        "//--------------------------------------------------------------",
        "data(DonotUse,",
    };
    // Each step is copied, so setting the handstand value changes only this output row and leaves
    // kSteps untouched.
    for (std::size_t number = 1; number <= kSteps.size(); ++number) {
        CelebrationStep step = kSteps[number - 1];
        if (number == kHandstand) step.btnVal = kHandstandTemplateValue;
        lines.push_back(DataRow(number, step));
    }
    // Closes the data(...) list opened by the header. This only works because DataRow leaves the
    // comma off row 81.
    lines.push_back(");");
    lines.push_back("// end of the data segment");
    lines.push_back("");
    // Passes true so that Celbr_Menu loads the chosen celebration's step from the data segment
    // before it dispatches on sub_cmd.
    Append(lines, CelebrationBlock(true));
    // Defines loadBTN after the block that calls it. For celebr_nr 43, celebr_index is 43 * 4 - 3
    // = 169, so data bytes 169 to 172 give sub_cmd 6, Btn_ID 10, btn_val -100 and Hold_Btn 4.
    Append(lines, {
                      "",
                      "//--------------------------------------------------------------",
                      "// load the four values of celebration number celebr_nr",
                      "//--------------------------------------------------------------",
                      "function loadBTN(celebr_nr) {",
                      "    celebr_index = celebr_nr * 4 - 3;",
                      "    sub_cmd  = dchar(celebr_index);",
                      "    Btn_ID   = dchar(celebr_index + 1);",
                      "    btn_val  = dchar(celebr_index + 2);",
                      "    Hold_Btn = dchar(celebr_index + 3);",
                      "}",
                  });
    // The finished script: header and data segment, then the shared block with the loader call,
    // then loadBTN.
    return lines;
}

}  // namespace detail

}  // namespace kw::data
