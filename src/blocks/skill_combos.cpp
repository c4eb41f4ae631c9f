/*
 * Builds the skill combos of the tail from data. A static table maps each combo name to the skill
 * ids that call for it, an optional banner of comment lines and its statements. EmitSkillTable
 * walks the table in order and writes each row whose ids meet the used set. EmitCombo gives every
 * combo the same shape, and the separate emitters for ids 46 to 48 and the scoop turn fake reuse
 * it. The scoop-turn statements are stored once and shared, cut short, by the skill-45 row. Each
 * combo's RUN_MENU line depends on both the caller's combineLine and the row's own flag.
 */
#include "blocks/skill_combos.h"

#include <string_view>
#include <vector>

#include "blocks/choices.h"
#include "blocks/mods_combos.h"
#include "blocks/writer.h"

namespace kw::blocks::detail {

using script::BlankLine;
using script::Put;
using text::Rule;

namespace {

using Statements = std::vector<std::string_view>;

// The comment lines that stand before some combos.
enum Banner {
    // kNoBanner writes nothing. Each other value selects one fixed group of comment lines in
    // EmitBanner.
    kNoBanner,
    Banner1,
    Banner2,
    Banner3,
    Banner4,
    Banner5,
    Banner6,
    Banner7,
    Banner8,
    Banner9,
    Banner10,
    Banner11,
    Banner12
};

// Banners 1 to 4 and 12 open with a line of 64 blanks and put their title between two rules of
// slashes. The rest write a rule and a title, and Banner11 adds a fourth line. A value not named
// in the switch writes nothing.
void EmitBanner(Banner banner, script::Writer& out) {
    switch (banner) {
        case kNoBanner: return;
        case Banner1:
            Put(out, {BlankLine(64), Rule('/', 67),
                      "// 1. Fake Shot           ////////////////////////////////////////",
                      Rule('/', 67)});
            return;
        case Banner2:
            Put(out, {BlankLine(64), Rule('/', 67),
                      "// 2.  Heel to Heel ///////////////////////////////////////////////",
                      Rule('/', 67)});
            return;
        case Banner3:
            Put(out, {BlankLine(64), Rule('/', 67),
                      "// 3. RAINBOW   //////////////////////////////////////////////////",
                      Rule('/', 67)});
            return;
        case Banner4:
            Put(out,
                {BlankLine(64), Rule('/', 62),
                 "// 2. STEP OVER  /////////////////////////////////////////////", Rule('/', 62)});
            return;
        // A row with a width beside it is padded to that width. A row without one, such as
        // Banner6's rule, is written as it stands.
        case Banner5: Put(out, {{Rule('/', 31), 32}, {"// Drag to Drag", 22}}); return;
        case Banner6: Put(out, {Rule('/', 31), {"// 1. Heskel Turn", 23}}); return;
        case Banner7: Put(out, {Rule('/', 31), {"// Ball Roll", 31}}); return;
        case Banner8:
            // The long title row has no width and is written with its trailing blank.
            Put(out,
                {{Rule('/', 54), 57},
                 "// 20. Kolvik / Dunrow Spin  / 21. Marunde Flick + R1 / 32 Ball Roll Fake Turn L2 + Kolvik Spin "});
            return;
        case Banner9: Put(out, {Rule('/', 36), {"//  Tornado Spin + L1", 25}}); return;
        case Banner10: Put(out, {{Rule('/', 31), 32}, {"//25.  Ball Roll Chop", 32}}); return;
        case Banner11:
            Put(out, {{Rule('/', 62), 63},
                      {"//28. LATERAL HEEL to HEEL ///////////////////////////////////", 63},
                      {Rule('/', 62), 63},
                      {"// + L1   PlayerRun", 37}});
            return;
        case Banner12:
            Put(out, {BlankLine(64), Rule('/', 62),
                      "// 37. REVERSE STEP OVER  ///////////////////////////", Rule('/', 62)});
            return;
    }
}

// The last statement of a combo that asks the one-way script to run MENU_COMBINE next.
const script::Ln kCombineLine{"     RUN_MENU = TRUE;", 23};

// A combo as its name, statement lines and closing brace, then an empty line.
void EmitCombo(std::string_view name, const Statements& statements, bool combineLine,
               script::Writer& out) {
    // Every statement gets four leading blanks and no padding. For RAINBOW the output starts with
    // "combo RAINBOW {" and then "    RA_DOWN ();".
    out.line("combo " + std::string(name) + " {");
    for (std::string_view statement : statements) out.line("    " + std::string(statement));
    // The RUN_MENU line comes after all statements, just before the brace. Its 21 characters are
    // padded to 23.
    if (combineLine) out.line(kCombineLine.text, kCombineLine.width);
    // The empty string adds an empty line after each brace, which separates consecutive combos and
    // banners.
    Put(out, {"}", ""});
}

// Built on the first call and returned by reference. SCOOP_TURN_FAKE and the skill-45 row both
// read this one list of 19 statements, so a change here changes both combos.
const Statements& ScoopTurnFake() {
    static const Statements statements{
        "RA_L_R () ;",
        "wait(280);",
        "LA_L_R()",
        "set_val(ShotBtn,100);",
        "set_val(PaceCtrol,100);",
        "wait(40);",
        "LA_L_R()",
        "set_val(PaceCtrol,100);",
        "set_val(ShotBtn,100);",
        "set_val(PassBtn,100);",
        "wait(60);",
        "LA_L_R()",
        "set_val(PaceCtrol,100);",
        "set_val(ShotBtn,0);",
        "set_val(PassBtn,100);",
        "wait(60);",
        "wait(250);",
        "LA_L_R()",
        "wait(300);",
    };
    return statements;
}

// Skill 45 is the scoop turn fake up to its second wait(60): without the closing wait(250),
// LA_L_R() and wait(300).
Statements BallRollScoopTurn() {
    const Statements& fake = ScoopTurnFake();
    // Copies all but the last three statements, so 19 become 16, ending at the second wait(60).
    // This relies on the list's last three entries being wait(250), LA_L_R() and wait(300).
    return Statements(fake.begin(), fake.end() - 3);
}

struct SkillCombo {
    std::string_view name;
    std::vector<int> ids;  // written when any of them is used; none: BRIDGE_DRIBBLE
    Banner banner;
    Statements statements;
    // False keeps the RUN_MENU line off this row's combo even when the caller asks for it. In the
    // table, only BALL_ROLL_SCOOP_TURN sets it.
    bool takesCombineLine = true;
};

// Built on the first call. Row order is the order the combos appear in the script. A row is
// written once however many of its ids are used: ids 1 and 16 both used give one FAKE_SHOT. Ids 40
// and 46 to 49 have no row and are handled by the tail's named emitters. Every id here is below
// 50, so indexing the used array stays in range.
const std::vector<SkillCombo>& SkillTable() {
    static const std::vector<SkillCombo> table{
        {"FAKE_SHOT",
         {1, 6, 16},
         Banner1,
         {"set_val(ShotBtn,100);", "wait(40);", "set_val(ShotBtn,100);", "set_val(PassBtn,100);",
          "wait(60);", "set_val(ShotBtn,0);", "set_val(PassBtn,100);", "wait(60);"}},
        {"HEELtoHEEL",
         {2, 3},
         Banner2,
         {"RA_UP();", "wait(w_rstick);", "RA_ZERO ();", "wait(w_rstick);", "RA_DOWN ();",
          "wait(w_rstick);"}},
        {"RAINBOW",
         {4},
         Banner3,
         {"RA_DOWN ();", "wait(w_rstick);", "RA_UP();", "wait(w_rstick);"}},
        {"DRAG_BACK",
         {5, 7},
         kNoBanner,
         {"set_val(MOVE_X,inv(LX));", "set_val(MOVE_Y,inv(LY));", "set_val(FinesseShot,100);",
          "set_val(PlayerRun,100);", "wait(60);", "set_val(MOVE_X,inv(LX));",
          "set_val(MOVE_Y,inv(LY));", "set_val(FinesseShot,100);", "set_val(PlayerRun,100);",
          "if(Sombrero) set_val(PS4_R3,100);", "wait(40);"}},
        {"STEP_OVER_FEINT",
         {8},
         Banner4,
         {"RA_UP ();", "wait(w_rstick);", "RA_L_R ();", "wait(w_rstick);"}},
        {"DRAG_TO_DRAG",
         {9},
         Banner5,
         {"LA(0,0);", "set_val(PaceCtrol,100);", "wait(40);", "LA(0,0);", "set_val(PaceCtrol,100);",
          "set_val(ShotBtn,100);", "wait(40);", "LA(0,0);", "set_val(PaceCtrol,100);",
          "set_val(ShotBtn,100);", "set_val(PassBtn,100);", "wait(80);", "LA(0,0);",
          "set_val(PaceCtrol,100);", "set_val(ShotBtn,0);", "set_val(PassBtn,100);", "wait(60);"}},
        {"HOCUS_POCUS",
         {10},
         kNoBanner,
         {"RA_DOWN ();", "wait(w_rstick);", "right_on = FALSE;", "RA_L_R () ;", "wait(w_rstick);",
          "RA_DOWN ();", "wait(w_rstick);", "right_on = TRUE;", "RA_L_R () ;", "wait(w_rstick);"}},
        {"TRIPLE_ELASTICO",
         {11},
         kNoBanner,
         {"RA_DOWN ();", "wait(w_rstick);", "right_on = TRUE;", "RA_L_R () ;", "wait(w_rstick);",
          "RA_DOWN ();", "wait(w_rstick);", "right_on = FALSE;", "RA_L_R () ;", "wait(w_rstick);"}},
        {"ELASTICO",
         {12},
         kNoBanner,
         {"right_on = TRUE;", "RA_L_R () ;", "wait(w_rstick);", "RA_DOWN ();", "wait(w_rstick);",
          "right_on = FALSE;", "RA_L_R () ;", "wait(w_rstick);"}},
        {"REVERSE_ELASTICO",
         {13},
         kNoBanner,
         {"right_on = FALSE;", "RA_L_R () ;", "wait(w_rstick);", "RA_DOWN ();", "wait(w_rstick);",
          "right_on = TRUE;", "RA_L_R () ;", "wait(w_rstick);"}},
        {"HESKEL_TURN",
         {14},
         Banner6,
         {"set_val(ShotBtn,100);", "wait(40);", "LA (inv(LX),inv(LY));", "set_val(ShotBtn,100);",
          "set_val(PassBtn,100);", "wait(80);", "LA (inv(LX),inv(LY));", "set_val(ShotBtn,0);",
          "set_val(PassBtn,100);", "wait(60);"}},
        {"LA_CROQUETA", {15}, kNoBanner, {"set_val(PlayerRun,100);", "RA_L_R ();", "wait(500);"}},
        {"ROULETTE",
         {17, 18},
         kNoBanner,
         {"RA_DOWN ();", "wait(w_rstick);", "RA_L_R ();", "wait(w_rstick);", "RA_UP ();",
          "wait(w_rstick);"}},
        {"BALL_ROLL", {19}, Banner7, {"RA_L_R () ;", "wait(250);"}},
        {"TURN_AND_SPIN",
         {20, 21, 32},
         Banner8,
         {"if(ACTIVE == BALL_ROLL_FAKE_TURN ) hold_btn = 200;", "else hold_btn = 1;",
          "wait(hold_btn);", "RA_UP ();", "wait(w_rstick);", "RA_ZERO ();", "wait(w_rstick);",
          "RA_L_R () ;", "wait(w_rstick);"}},
        {"TORNADO_SPIN",
         {22, 23, 24, 31},
         Banner9,
         {"RA_DOWN ();", "wait(w_rstick);", "RA_ZERO ();", "wait(w_rstick);", "RA_L_R ();",
          "wait(w_rstick);"}},
        {"BALL_ROLL_CHOP",
         {25},
         Banner10,
         {"RA_L_R () ;", "wait(300);", "RA_ZERO ();", "wait(w_rstick);", "RA_OPP () ;",
          "wait(300);"}},
        {"FEINT_EXIT",
         {26, 27},
         kNoBanner,
         {"RA_OPP ();", "wait(w_rstick);", "RA_DOWN ();", "wait(w_rstick);", "RA_L_R ();",
          "wait(w_rstick);"}},
        {"LATERAL_HEELtoHEEL",
         {28},
         Banner11,
         {"set_val(PlayerRun,100);", "RA_OPP () ;", "wait(60);", "set_val(PlayerRun,100);",
          "RA_ZERO ();", "wait(60);", "set_val(PlayerRun,100);", "RA_L_R () ;", "wait(60);",
          "wait(300);"}},
        {"WAKA_WAKA",
         {29},
         kNoBanner,
         {"RA_OPP();", "wait(w_rstick);", "LA (0,0);", "RA_UP();", "wait(w_rstick);", "LA (0,0);",
          "RA_L_R()", "wait(w_rstick);", "right_on = !right_on;", "LA_L_R();", "wait(1000);"}},
        {"BODY_FEINT",
         {30},
         kNoBanner,
         {"RA_L_R () ;", "wait(100);", "RA_ZERO ();", "wait(80);", "LA_L_R();", "wait(600);",
          "wait(600);"}},
        {"FEINT_FORWARD",
         {33},
         kNoBanner,
         {"LA (0,0);", "wait(w_rstick);", "LA (0,0);", "RA_DOWN ();", "wait(w_rstick);",
          "LA (0,0);", "RA_ZERO ();", "wait(w_rstick);", "LA (0,0);", "RA_DOWN ();",
          "wait(w_rstick);"}},
        {"TURN_BACK",
         {34},
         kNoBanner,
         {"set_val(FinesseShot,100);", "set_val(PlayerRun,100);", "RA_DOWN ();", "wait(80);"}},
        {"ADVANCED_CROQUETA",
         {35},
         kNoBanner,
         {"set_val(PlayerRun,100);", "RA_L_R ();", "wait(300);", "set_val(PS4_L2,100);",
          "set_val(PS4_R2,100);", "LA_L_R();", "wait(800);"}},
        {"CANCELED_THREE_TOUCH_ROULETTE",
         {36},
         kNoBanner,
         {"RA_DOWN ();", "wait(w_rstick);", "RA_ZERO ();", "wait(w_rstick);", "RA_L_R ();",
          "wait(w_rstick);", "set_val(PS4_L2,100);", "set_val(PS4_R2,100);", "wait(300);"}},
        {"REVERSE_STEP_OVER",
         {37},
         Banner12,
         {"RA_L_R ();", "wait(w_rstick);", "RA_UP ();", "wait(w_rstick);"}},
        {"FAKE_DRAG_BACK",
         {38},
         kNoBanner,
         {"LA (inv(LX),inv(LY));", "wait(200);", "right_on = FALSE;", "LA_L_R ();", "wait(50);",
          "right_on = !right_on;", "LA_L_R ();", "wait(540);"}},
        {"RAINBOW_TO_SCORPION",
         {39},
         kNoBanner,
         {"RA_DOWN ();", "wait(40);", "RA_UP();", "wait(190);", "set_val(PaceCtrol,100);",
          "wait(30);", "set_val(PaceCtrol,100);", "set_val(ShotBtn,100);", "wait(180);"}},
        {"CANCEL_SHOOT",
         {41},
         kNoBanner,
         {"set_val(ShotBtn,100);", "wait(290);", "set_val(PS4_L2,100);", "set_val(PS4_R2,100);",
          "wait(300);"}},
        // Written while ledBridge is on.
        {"BRIDGE_DRIBBLE",
         {},
         kNoBanner,
         {"set_val(FinesseShot,100);", "wait(40);", "set_val(FinesseShot,   0);", "wait(40);",
          "set_val(FinesseShot,100);", "wait(40);"}},
        {"NUTMEG_SKILL",
         {42},
         kNoBanner,
         {"set_val(FinesseShot,100);", "set_val(PlayerRun,100);", "wait(20);",
          "set_val(FinesseShot,100);", "set_val(PlayerRun,100);",
          "if (right_on) dEnd = zone_p + 1;", "else {", "dEnd = zone_p - 1;",
          "if(dEnd < 0 ) dEnd = 7;", "}", "calc_relative_xy(dEnd);", "RA (move_lx,move_ly);",
          "set_val(SprintBtn,100);", "wait(100);"}},
        {"CANCELED_TURN_AND_SPIN",
         {43, 44},
         kNoBanner,
         {"RA_UP ();", "wait(w_rstick);", "RA_ZERO ();", "wait(w_rstick);", "RA_L_R () ;",
          "wait(w_rstick);", "if( ACTIVE == CANCELED_KOLVIK_SPIN_WITH_DIRECTION) LA_L_R();",
          "set_val(PS4_L2,100);", "set_val(PS4_R2,100);", "wait(200);",
          "if( ACTIVE == CANCELED_KOLVIK_SPIN_WITH_DIRECTION) LA_L_R();", "wait(300);"}},
        {"BALL_ROLL_SCOOP_TURN", {45}, kNoBanner, BallRollScoopTurn(), false},
    };
    return table;
}

}  // namespace

// start is declared just before the combo, which sets it FALSE in its last statement. The combo is
// written without a banner and never takes the RUN_MENU line.
void EmitDribblingSkill(script::Writer& out) {
    out.line("int start;");
    EmitCombo("DRIBBLING_SKILL_cmb",
              {"set_val(FinesseShot,100);", "wait(20);", "set_val(FinesseShot,100);", "LA_L_R();",
               "wait(375);", "wait(20);", "set_val(FinesseShot, 0);", "set_val(SprintBtn,100);",
               "wait(800);", "start = FALSE;"},
              false, out);
}

// The full statement list, with no banner and no RUN_MENU line, unlike the skill-45 row, which
// drops the last three statements.
void EmitScoopTurnFake(script::Writer& out) {
    EmitCombo("SCOOP_TURN_FAKE", ScoopTurnFake(), false, out);
}

void EmitSkillTable(const SkillSet& used, bool bridge, bool combineLine, script::Writer& out) {
    for (const SkillCombo& combo : SkillTable()) {
        // A row qualifies when any of its ids is set in used. A row with no ids qualifies only
        // through bridge, which is how EmitBridgeDribbleCombo gets BRIDGE_DRIBBLE alone by passing
        // an empty set.
        bool wanted = combo.ids.empty() && bridge;
        for (int id : combo.ids) wanted = wanted || used[static_cast<std::size_t>(id)];
        if (!wanted) continue;
        // The row's banner, if it has one, goes directly before its combo, so a combo that is
        // skipped also drops its banner.
        EmitBanner(combo.banner, out);
        // With combine on, every written row gets the RUN_MENU line except the one that opts out.
        // FAKE_SHOT ends with "RUN_MENU = TRUE;", but BALL_ROLL_SCOOP_TURN does not.
        EmitCombo(combo.name, combo.statements, combineLine && combo.takesCombineLine, out);
    }
}

}  // namespace kw::blocks::detail

namespace kw::blocks {

void EmitFourTouchTurnCombo(script::Writer& out) {
    // Written by the tail when id 47 is used. It never carries the RUN_MENU line, whatever the
    // combine switches say.
    detail::EmitCombo(
        "FOUR_TOUCH_TURN_cmb",
        {"set_val(PaceCtrol,100);", "RA_DOWN ();", "wait(w_rstick);", "set_val(PaceCtrol,100);",
         "wait(30);", "set_val(PaceCtrol,100);", "RA_DOWN ();", "wait(w_rstick);"},
        false, out);
}

void EmitSkilledBridgeCombo(script::Writer& out) {
    // Written by the tail when id 48 is used. Like the other named combos, it never carries the
    // RUN_MENU line.
    detail::EmitCombo("SKILLED_BRIDGE_cmb",
                      {"set_val(PaceCtrol,100);", "set_val(FinesseShot,100);", "wait(60);",
                       "set_val(PaceCtrol,100);", "wait(30);", "set_val(PaceCtrol,100);",
                       "set_val(FinesseShot,100);", "wait(80);"},
                      false, out);
}

}  // namespace kw::blocks
