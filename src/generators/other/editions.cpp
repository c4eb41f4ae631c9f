/*
 * Writes the script text that the edition-16 and edition-17 generators share, and keeps the
 * edition-16 copy command in step with its view. Each Write function appends a fixed run of lines
 * to a script::Writer, and the caller calls them in script order; the number after a line's text
 * is the width that line is given. Options arrive as small structs, and their optional slots
 * decide which lines are written or what a line names. Button combos are turned into button names
 * through Button(model, combo) at the moment a line is written.
 */
#include "generators/other/editions.h"

#include <cstddef>

#include "blocks/choices.h"
#include "blocks/frame.h"
#include "data/controls.h"

namespace kw::editions {

using script::Ln;
using script::Writer;
using text::Blanks;
using text::Cat;
using text::Pad;
using text::PadLeft;
using text::Rule;

// --- opening ----------------------------------------------------------------------------------

void ClearEdition16View(Model& model) {
    // Emptying the view alone would leave the copy command enabled over an empty view, so the
    // enabled state is recomputed straight after.
    model.at(blocks::kEdition16View).items.clear();
    FollowEdition16View(model);
}

void FollowEdition16View(Model& model) {
    // Enabled exactly when the view holds at least one item; an empty view disables it.
    model.at(controls::edition16::Copy).enabled = !model.at(blocks::kEdition16View).items.empty();
}

// Only the items are cleared; no command's enabled state is touched for the edition-17 view.
void ClearEdition17View(Model& model) { model.at(blocks::kEdition17View).items.clear(); }

// The banner pointer is called unconditionally, so it must point to a function; the 71-blank line
// separates the notice box from the banner.
void WriteOpeningFrame(Session& session, Writer& out, void (*banner)(Writer&)) {
    blocks::EmitHeader(session, out);
    blocks::EmitCelebrationsNoticeBox(out, {.bottomStars = 96});
    out.blanks(71);
    banner(out);
    WriteSkillsTitle(out);
}

void WriteSkillsTitle(Writer& out) {
    // 19 slashes, the 10-character title and 45 backslashes make a 74-character line.
    out.line(Cat(Rule('/', 19), "  SKILLS  ", Rule('\\', 45)));
    out.line("//" + Rule('-', 71));
    out.blanks(73);
}

void WriteSkillSummary(Writer& out, const SkillSummary& s) {
    out.line(
        Cat("///\\ ", s.dpad[0], "//\\", s.dpad[1], "//\\", s.dpad[2], "//\\", s.dpad[3], "//\\"));
    out.line("///\\ default Skill : " + s.defaultSkill);
    // Each of these two lines is written only when its optional is set; an unset one writes
    // nothing, not an empty line.
    if (s.oneDirection) out.line("///\\ Skill with one direction : " + *s.oneDirection);
    if (s.additional) out.line("///\\ Additional Skill : " + *s.additional);
}

void WriteDescription(Writer& out, const Description& d) {
    // The array size must stay at 22, which is the count the header promises; the join below uses
    // std::size, so it follows any change of this bound.
    const std::string lines[22] = {
        Blanks(32),
        Pad("//       DESCRIPTIONS - INSTRUCTION", 57),
        Pad("//  Switch Skills", 57),
        Pad("//", 57),
        Cat("// hold button : ", d.holdButton, "   and then press : "),
        Pad("//  button :         will switch to Skill :", 79),
        Cat("//  D-pad UP    => ", d.dpadSkills[0], Blanks(15)),
        Cat("//  D-pad RIGHT => ", d.dpadSkills[1], Blanks(15)),
        Cat("//  D-pad DOWN  => ", d.dpadSkills[2], Blanks(15)),
        Cat("//  D-pad LEFT  => ", d.dpadSkills[3], Blanks(15)),
        Pad("//                   will switch to default Skill :", 68),
        Cat("// hold button :", d.holdButton, " + (PS4 SHARE / XB1 VIEW) => ", d.defaultSkill,
            Blanks(6)),
        Pad("//", 74),
        Pad("//   ACTIVATE SKILLS", 74),
        Pad("//  Skills with Left and Right exit ( direction )", 74),
        Cat("//  Double tap : ", d.leftButton, " Modifier Button to activate skill to the Left "),
        Cat("//  Double tap : ", d.rightButton, " Modifier Button to activate skill to the Right"),
        Pad("//", 73),
        Pad("//   Skills with one direction ( no exit )", 73),
        Pad("//", 73),
        Cat("//  ", d.oneDirectionDoubleTap ? "Double tap : " : "Press : ", d.oneDirectionButton,
            "  = ", d.oneDirectionSkill),
        "//" + Rule('-', 71),
    };
    // Starting from the first line and prefixing every later one with CR LF gives 21 breaks for 22
    // lines and no break at the end.
    std::string piece = lines[0];
    for (std::size_t i = 1; i < std::size(lines); ++i) piece += "\r\n" + lines[i];
    // The joined text goes out as a single piece, so its CR LF breaks are whatever the Writer does
    // with a piece, not separate line() calls.
    out.piece(piece);
}

void WriteAdditionalHeading(Writer& out) {
    out.line("   //" + Rule('-', 62));
    out.line("   // Additional Skill", 39);
    out.line("   //" + Rule('-', 62));
}

// The first button is the one pressed, double tapped or held; the second is used only by the
// elastico and sombrero titles and is ignored otherwise.
std::string AdditionalTitle(AdditionalNote note, std::string_view first, std::string_view second) {
    switch (note) {
        case AdditionalNote::None: return {};
        case AdditionalNote::FakePass: return Cat("     // Fake Pass    \\/Press button ", first);
        case AdditionalNote::InAirRainbow:
            return Cat("     // In Air Rainbow    \\/Double tap ", first);
        case AdditionalNote::InAirElastico:
            return Cat("      // In Air Elastico \\/hold ", first, " + press ", second, " \\/ ");
        case AdditionalNote::Sombrero:
            return Cat("      //   Sombrero   \\/hold ", first, " + press ", second, " \\/   ");
    }
    // All five enumerators return inside the switch, so this is reached only by a value outside
    // the enum.
    return {};
}

void WriteAdditionalNotes(const Model& model, Writer& out, AdditionalNote note,
                          std::string_view firstCombo, std::string_view secondCombo) {
    WriteAdditionalHeading(out);
    // With no note, only the three heading lines are written: no title and no closing rule.
    if (note == AdditionalNote::None) return;
    // The second combo is looked up only for the two notes that name a second button; the others
    // pass an empty string, so secondCombo is never read for them.
    const bool twoButtons =
        note == AdditionalNote::InAirElastico || note == AdditionalNote::Sombrero;
    out.line(AdditionalTitle(note, Button(model, firstCombo),
                             twoButtons ? Button(model, secondCombo) : ""));
    out.line("      //" + Rule('-', 62));
}

std::string TimeLimitDefine(std::string_view milliseconds) {
    // The milliseconds text is inserted as given; no number check is made.
    return Cat("define timelimit     = ", milliseconds, "; // Time to Double click", Blanks(5));
}

namespace {

// A define of the button layout: "define " + name padded to 14 + "= " + button + comment.
struct LayoutDefine {
    // Padded to 14 characters, so "PaceCtrol" (9) gets five trailing blanks and "OneDirectBtn"
    // (12) gets two.
    std::string_view name;
    // A control id resolved to a button name through Button when the line is written.
    std::string_view combo;
    // Appended verbatim after the button name, including its semicolon and trailing blanks.
    std::string_view comment;
};

void WriteLayoutDefine(const Model& model, Writer& out, const LayoutDefine& d) {
    out.line(Cat("define ", Pad(d.name, 14), "= ", Button(model, d.combo), d.comment));
}

}  // namespace

void WriteButtonLayout(const Model& model, Writer& out, const TabButtons& b) {
    out.line(Rule('/', 66));
    out.line("// YOUR BUTTON LAYOUT", 22);
    // The array order is the order in which the defines appear in the script.
    const LayoutDefine layout[] = {
        {"PaceCtrol", controls::button_layout::PaceControl, "; // Pace Control"},
        {"FinesseShot", controls::button_layout::FinesseShot, "; // Finesse Shot"},
        {"PlayerRun", controls::button_layout::PlayerRun, "; // Player Run  "},
        {"ShotBtn", controls::button_layout::Shot, "; // Shot Btn  "},
        {"SprintBtn", controls::button_layout::Sprint, "; // Sprint Btn "},
        {"CrossBtn", controls::button_layout::Cross, "; // Cross Btn "},
        {"ThroughBall", controls::button_layout::ThroughBall, "; // Through Ball Btn "},
    };
    for (const LayoutDefine& d : layout) WriteLayoutDefine(model, out, d);
    // The stick defines sit between the fixed layout defines and the tab's own buttons.
    blocks::EmitStickDefines(out);
    // Kept as a named string because the tab table stores only a string_view into it; it lives
    // until the function returns, past the loop that reads it.
    const std::string holdComment = ";    //  hold btn for choice A SKill" + Blanks(10);
    // The last entry, SPRINT, always uses the fixed Sprint layout combo rather than any of the
    // tab's buttons.
    const LayoutDefine tab[] = {
        {"holdBtnA", b.hold, holdComment},
        {"Lbtn", b.left, b.leftComment},
        {"Rbtn", b.right, b.rightComment},
        {"OneDirectBtn", b.oneDirection,
         ";// Modifier Button to activate Skill with One Direction   "},
        {"DopBTN", b.additional, ";// Modifier Button to activate Aditional Skill "},
        {"SPRINT", controls::button_layout::Sprint,
         ";// Modifier Button to activate Aditional Skill "},
    };
    for (const LayoutDefine& d : tab) WriteLayoutDefine(model, out, d);
}

void WriteDefaultSkillDefine(Writer& out, int id, std::string_view name) {
    out.line(Cat("define defaultSkill  = ", id, ";// ", name));
    out.blanks(65);
}

namespace {

// A skill-id define: "define " + name padded to 25 + "=" + the id right-aligned in two +
// ";  // " + the comment; the width is the edition-16 script's.
struct SkillIdDefine {
    std::string_view name;
    std::string_view comment;
    // Used only when the caller asks for padded lines.
    std::size_t width;
};

// An entry's id is its position counted from one, so reordering or inserting entries renumbers
// every skill after it.
constexpr SkillIdDefine kSkillIdDefines[27] = {
    {"Best_SKILL", "BestZOTAmove", 65},
    {"StepOver_SKILL", "STEPOVER_DIRECTION", 65},
    {"ReversStepOver_SKILL", "REVERS_STEPOVER", 65},
    {"DoubleTouch_EXIT_SKILL", "REVERS_STEPOVER and EXIT", 67},
    {"Advanced_Elastico_SKILL", "dob=97; Elastico=TRUE; TURNandSPIN_ELASTICO", 86},
    {"Elastico_SKILL", "dob=97; Elastico=TRUE; TURNandSPIN_ELASTICO", 86},
    {"Turn_AND_Spin_SKILL", "", 63},
    {"HocusPocus_SKILL", "HOCUS_POCUS", 86},
    {"Spin_NEW_SKILL", "Elastico=0;dob=100;combo_run(TURNandSPIN_ELASTICO);", 92},
    {"Feint_L_R_SKILL", "FEINT_SKILL", 87},
    {"Roulette_SKILL", "ROULETTE", 86},
    {"Ball_Roll_Flick", "BalRollFlick", 86},
    {"OP_Skill", "OP Skill", 70},
    {"Ball_Roll_Rock_and_Roll", "Ball Roll Rock and Roll", 86},
    {"Marunde_Flick_SKILL", "Marunde Flick   dob=97; Elastico=FALSE;", 90},
    {"Fake_Shot_SKILL", "Fake Shot", 85},
    {"HeelFlickTurn_SKILL", "Heel Flick Turn", 85},
    {"Heel_to_Heel_SKILL", "HEELtoHEEL", 86},
    {"Rainbow_SKILL", "RAINBOW", 86},
    {"TaventoHeelChop", "Tavento Heel Chop", 86},
    {"Fake_Pass_SKILL", "Fake Pass", 86},
    {"Heel_Flick_Turn_SKILL", "Heel Flick Turn", 86},
    {"In_Air_Rainbow", "standing = InAirRainbow / running = RAINBOW", 86},
    {"In_Air_Elastico", "InAirElastico", 86},
    {"Sombrero_Flick", "standing =Sombrero Flick / running = Heel to Heel", 90},
    {"Juggling_Ball", "Juggling Ball", 85},
    {"Chest_Flick_Skill", "Juggling Ball + Chest Flick", 99},
};

// The skill-id defines have a line of 86 blanks after this one.
constexpr int kBlankAfterDefine = 16;

}  // namespace

void WriteSkillDefines(Writer& out, bool padded) {
    // Incremented before use, so the ids run 1 to 27, never 0.
    int value = 0;
    for (const SkillIdDefine& d : kSkillIdDefines) {
        ++value;
        const std::string line = Cat("define ", Pad(d.name, 25), "=",
                                     PadLeft(std::to_string(value), 2), ";  // ", d.comment);
        // The entry's width is passed only when padded; otherwise 0 is passed.
        out.line(line, padded ? d.width : 0);
        // The blank line follows define 16, Fake_Shot_SKILL.
        if (value == kBlankAfterDefine) out.blanks(86);
    }
}

void WriteDataSegment(Writer& out) {
    // The (x, y) stick positions of the 16 zones, clockwise from straight up.
    const std::string values =
        "    0,-100,50,-100,100,-100,100,-50,100, 0, 100, 50, 100,100, 50,100,  0,100, -50,100,"
        "-100,100,-100, 50,-100, 0, -100, -50, -100, -100, -50, -100,";
    // Each comment line numbers the 32 entries of the copy written under it, giving 1–32, 33–64
    // and 65–96 across the three copies.
    const Ln numbers[3] = {
        {"//  1   2   3   4    5   6   7   8    9 10  11   12   13  14  15  16  17  18  19   "
         "20  21   22  23   24  25  26    27   28    29    30   31    32",
         146},
        {"// 33   34 35   36  37   38  39  40  41 42   43  44   45  46  47  48  49  50   51  "
         "52   53  54   55  56   57 58    59   60    61    62   63    64",
         148},
        {"// 65   66 67   68  69   70  71  72  73 74   75  76   77  78  79  80  81  82   83  "
         "84   85  86   87  88   89 90    91   92    93    94   95    96",
         145},
    };
    out.line("//" + Rule('-', 62), 86);
    out.line("// DATA SEGMENT", 86);
    out.line("//" + Rule('-', 62), 86);
    out.line("data(DOnotUSE, ");
    // Each pass writes a numbering line, then the same values string, so the zone table appears
    // three times in a row.
    for (const Ln& comment : numbers) {
        out.line(comment);
        out.line(values);
    }
    // Entries 97 to 100 close the list; their row has no trailing comma before the closing ");".
    out.line("// 97  98  99  100", 41);
    out.line("    4, 12,  6, 10   //", 41);
    out.blanks(41);
    out.line(");// end of data", 41);
}

// Slot i pairs with kVariables[i], so the array order up, right, down, left must match the table
// below.
void WriteDpadVariables(Writer& out, const std::array<std::optional<DpadSkill>, 4>& slots) {
    struct Variable {
        std::string_view prefix;
        std::string_view middle;
        std::string_view none;
    };
    static constexpr Variable kVariables[4] = {
        {"int DpadUP  = ", ";// Skill for D-UP    ", "int DpadUP  = 0;// Skill for D-UP NONE "},
        {"int DpadR   = ", ";// Skill for D-RIGHT ", "int DpadR   = 0;// Skill for D-RIGHT NONE"},
        {"int DpadD   = ", ";// Skill for D-DOWN  ", "int DpadD   = 0;// Skill for D-DOWN  NONE"},
        {"int DpadL   = ", ";// Skill for D-LEFT  ", "int DpadL   = 0;// Skill for D-LEFT NONE "},
    };
    // slots has exactly four elements, the size of kVariables, so the index never leaves the
    // table.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Variable& v = kVariables[i];
        // A filled slot writes its id and name; an empty one writes the fixed line that sets the
        // variable to 0 and tags it NONE.
        if (slots[i])
            out.line(Cat(v.prefix, slots[i]->id, v.middle, slots[i]->name));
        else
            out.line(v.none);
    }
}

void WriteZoneVariables(Writer& out) {
    out.rows({
        {"int IndL=0;         // IndL for LEFT ANALOG we use with dbyte(Ind+ ..);", 72},
        {"int IndR_L=0;       // IndR_L for LEFT ANALOG we use with dbyte(Ind+ ..);", 73},
        {"int Ind=0;          // Ind we use with dbyte(Ind+ ..);", 72},
        {"int Zone;           //", 23},
        {"int temp_Zone;", 61},
        {"int mX,mY;", 47},
        {"int OnOff =TRUE;", 47},
    });
}

// --- main block -------------------------------------------------------------------------------

void WriteSkillSwitching(Writer& out, const SkillSwitching& s) {
    out.blanks(48);
    // In the written script, the stick counts as standing while both axes are under 80; otherwise
    // its values are stored and its zone computed.
    out.rows({
        "   if(OnOff){//" + Rule('-', 84),
        {"      if(abs(get_val(MOVE_X))<80 && abs(get_val(MOVE_Y))<80){", 73},
        {"            b_Standing=TRUE;", 65},
        {"      }else{", 65},
        {"            LX=get_val(MOVE_X);", 69},
        {"            LY=get_val(MOVE_Y);", 69},
        {"            b_Standing=FALSE;", 65},
        {"            get_Zone(LX,LY);", 65},
        script::BlankLine(65),
        {"            ZX=LY;ZY=inv(LX);// Zone 13", 65},
        {"      }", 65},
        "   }//" + Rule('-', 95),
        script::BlankLine(65),
        script::BlankLine(64),
        script::BlankLine(61),
        {"      // ON / OFF All Skills", 59},
        {"      if(get_val(1)){", 55},
        {"         if(event_press(19))OnOffMods=!OnOffMods;", 50},
        {"         set_val(19,0);", 47},
        {"      }", 47},
        script::BlankLine(48),
        script::BlankLine(47),
        {"       // CHANGE SKILLS  Bank 1", 48},
        {"       if(get_val(holdBtnA))", 48},
        "         {//" + Rule('-', 59),
    });
    // The D-pad buttons 13, 16, 14 and 15 are listed in the same up, right, down, left order as
    // s.dpad.
    static constexpr std::string_view kChanges[4] = {
        "         if(get_val(13))  { SKill=DpadUP;}//",
        "         if(get_val(16))  { SKill=DpadR ;}//",
        "         if(get_val(14))  { SKill=DpadD ;}//",
        "         if(get_val(15))  { SKill=DpadL ;}//",
    };
    // An empty slot puts " NONE" after the line's "//".
    for (std::size_t i = 0; i < s.dpad.size(); ++i)
        out.line(Cat(kChanges[i], s.dpad[i] ? *s.dpad[i] : std::string(" NONE")));
    // With no default skill, the caller's defaultNone text is written instead.
    out.line(
        Cat("         if(get_val( 1))  { SKill=defaultSkill ;} // set Skill to default1 Skill =>  ",
            s.defaultSkill ? std::string_view(*s.defaultSkill) : s.defaultNone));
    // The D-pad buttons are released either through one function call or through four set_val
    // lines, in the same 13, 16, 14, 15 order.
    if (s.releaseThroughFunction) {
        out.line("           Null_Directional_btns ();", 60);
    } else {
        for (std::string_view button : {"13", "16", "14", "15"})
            out.line(Cat("           set_val(", button, ",0);"), 48);
    }
    // Button 1 is zeroed in both forms, because it is the one that selects the default skill.
    out.line("           set_val( 1,0);", 48);
    out.line("         }//" + Rule('-', 59));
    out.blanks(48);
    // The brace opened here is not closed in this function.
    out.line("   if(OnOffMods) { // all Skills mode", 48);
    // A count of zero or less writes no blank lines.
    for (int i = 0; i < s.blankLinesAfter; ++i) out.blanks(48);
}

// Each double-tap callback is called only when its flag is set, so it must be set in that case and
// may be empty otherwise.
void WriteRunButtons(Writer& out, const RunButtons& run) {
    out.line("      // Bank 1 run to the LEFT", 48);
    out.line("      //" + Rule('-', 62));
    if (run.leftDoubleTap)
        run.leftDouble(out);
    else
        out.line("      if (event_press(Lbtn)){RightON= 0;combo_run(DIRECTION_OF_L_ANALOG);}");
    out.line("      // Bank 1 run to the RIGHT", 48);
    out.line("      //" + Rule('-', 62));
    if (run.rightDoubleTap)
        run.rightDouble(out);
    else
        out.line("      if (event_press(Rbtn)){RightON= 1;combo_run(DIRECTION_OF_L_ANALOG);} ");
    out.blanks(48);
}

void WriteOneDirectionHeading(Writer& out, std::string_view button) {
    out.blanks(48);
    out.line("   //" + Rule('-', 62));
    out.line(Cat("   // Skills with one direction  press : ", button, Blanks(16)));
    out.line("   //" + Rule('-', 62));
}

// Both buttons are inserted as text; in the written script the press button is zeroed while the
// hold button is down, so it does not reach the game.
void WriteInAirElasticoStart(Writer& out, std::string_view hold, std::string_view press) {
    out.line(Cat("      if (get_val(", hold, ")){", Blanks(27)));
    out.line(Cat("        if(  event_press(", press, "))combo_run(InAirElastico) "));
    out.line(Cat("        set_val(", press, ",0);", Blanks(5)));
    out.line("      }", 25);
}

// The combo name is inserted into combo_run exactly as given.
void WriteHoldAndPress(Writer& out, std::string_view hold, std::string_view press,
                       std::string_view combo) {
    out.line(Cat("       if(get_val(", hold, ") ){", Blanks(38)));
    out.line(Cat("          if( event_press(", press, ")){combo_run(", combo, ");}  "));
    out.line(Cat("          set_val(", press, ",0);", Blanks(29)));
    out.line("       }", 52);
}

// In the written script, pressing 8 while PaceCtrol is held sets Repeat, and releasing PaceCtrol
// clears it. JUGGLING keeps running while both hold and is stopped otherwise.
void WriteJuggling(Writer& out) {
    out.rows({
        {"      // JUGGLING BALL START", 48},
        {"      if(get_val(PaceCtrol)){", 56},
        {"          if(event_press(8)){", 48},
        {"            Repeat=TRUE;", 48},
        {"          }", 48},
        {"      }else if(event_release(PaceCtrol)){", 56},
        {"         Repeat=FALSE;", 48},
        {"      }", 48},
        {"     //----------------------------", 48},
        {"      // JUGGLING BALL", 48},
        {"      if(get_val(PaceCtrol) && Repeat){", 56},
        {"        if(!combo_running(JUGGLING))combo_run(JUGGLING);", 57},
        {"      }else{", 48},
        {"        combo_stop(JUGGLING);", 48},
        {"      }", 48},
        {"      //---------------------------", 48},
        script::BlankLine(48),
    });
}

// The written condition also requires the JUGGLING combo to be running, so the flick only follows
// the juggling lines.
void WriteChestFlick(Writer& out) {
    out.rows({
        {"      // CHEST FLICK", 48},
        {"      if(get_val(PaceCtrol) && ( abs(get_val(11))>60 || abs(get_val(12))>60) && "
         "combo_running(JUGGLING)){",
         106},
        {"       combo_run(CHEST_FLICK);", 49},
        {"      }", 48},
    });
}

// In the written script the shot button is zeroed once its press time reaches ShootPower, unless
// FinesseShot is held.
void WriteShotPowerLimit(Writer& out) {
    out.rows({
        {"      if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) "
         "{  // Shot Power",
         106},
        {"              set_val(ShotBtn,  0);", 39},
        {"      }", 13},
    });
}

// --- combo blocks -----------------------------------------------------------------------------

void WriteComboBanner(Writer& out) {
    out.line(Rule('/', 64));
    out.line("// COMBO BLOCKS   " + Rule('/', 46));
    out.line(Rule('/', 64));
}

// The combo sets OnOff to FALSE, which stops the zone tracking written by WriteSkillSwitching.
void WriteDirectionCombo(Writer& out, const DirectionCombo& c) {
    out.rows({
        {"// DIRECTION OF LEFT ANALOG", 64},
        "//" + Rule('-', 62),
        {"combo DIRECTION_OF_L_ANALOG {", 64},
        script::BlankLine(64),
        {"   OnOff=FALSE;", 64},
        script::BlankLine(64),
        {"   if(RightON){", 63},
        {"      ZX=inv(LY);ZY=LX; // Zone 3", 64},
        {"    }else {", 64},
        {"      ZX=LY;ZY=inv(LX); // Zone 7", 65},
        {"    }", 64},
        script::BlankLine(64),
    });
    // Without the sprint block, a 58-blank line takes its place, so both forms have the same line
    // count.
    if (c.blockSprint)
        out.line("   block(SprintBtn,500);");
    else
        out.blanks(58);
    out.rows({
        {"   block(MOVE_X,1000);block(MOVE_Y,1000);", 43},
        {"   if(Zone>0)", 15},
        {"   {//" + Rule('-', 48), 65},
        script::BlankLine(15),
    });
    // Empty slots write nothing here, unlike WriteDpadVariables, which writes a NONE line for
    // them.
    for (const std::optional<std::string>& run : c.dpadRuns)
        if (run) out.line(*run);
    out.line("     // Default Skill ", 22);
    // The "Default Skill" comment is always written, but the run line under it only when one is
    // given.
    if (c.defaultRun) out.line(*c.defaultRun);
    out.rows({
        {"    }//" + Rule('-', 48), 58},
        script::BlankLine(15),
        {"}", 9},
        "//" + Rule('-', 62),
        {"// end of DIRECTIONS", 64},
        "//" + Rule('-', 62),
        script::BlankLine(64),
    });
}

}  // namespace kw::editions
