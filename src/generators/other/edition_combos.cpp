/*
 * Builds the text of a generated script's skill combos and helper functions and appends it to a
 * script::Writer. Blocks() holds one ComboBlock per Combo. Each block is a fixed list of lines
 * that Join assembles from plain strings and Banner headings, kept in the order the scripts print
 * them. CombosOfSkills turns a table of marked skill ids into a ComboSet, choosing the edition's
 * form where two blocks share a script name. WriteCombos then walks Blocks() in order and writes
 * only the blocks in that set. WriteFunctions always writes the zone and stick functions, then the
 * optional functions its Functions flags ask for.
 */
#include "generators/other/edition_combos.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/mods_combos.h"

namespace kw::editions {

using script::Writer;
using text::Rule;
using Lines = std::vector<std::string>;

namespace {

// An empty entry in a block's lines. The full form writes it as a blank line; the compact form of
// WriteCombos drops it.
constexpr const char* kBlank = "";

// One line, or several (a banner).
struct Part {
    // The three converting constructors are left implicit so that one Join list can mix string
    // literals, built std::string lines such as "//" plus a Rule, and the multi-line Lines a
    // Banner returns.
    Part(const char* line) : lines{line} {}             // NOLINT: a plain line converts
    Part(std::string line) : lines{std::move(line)} {}  // NOLINT
    Part(Lines lines) : lines(std::move(lines)) {}      // NOLINT
    // Holds exactly one line after either of the first two constructors, and any number, possibly
    // none, after the third.
    Lines lines;
};

// Flattens the parts into one list, keeping both the order of the parts and the order of lines
// inside each part; an empty list gives empty Lines. The lines are copied out because an
// initializer_list gives only const access to its elements.
Lines Join(std::initializer_list<Part> parts) {
    Lines all;
    for (const Part& p : parts) all.insert(all.end(), p.lines.begin(), p.lines.end());
    return all;
}

// A banner: a line of slashes, the title followed by slashes up to the width, the slashes again.
Lines Banner(std::string_view title, std::size_t width) {
    // Returns three lines: a full rule, the title padded by a rule of width minus its length, and
    // the full rule again. For "// 1. BEST ZOTA MOVE  " (22 characters) at width 62, the padding
    // rule is asked for 40, so the title line totals 62 like the outer rules. Width and title size
    // are std::size_t, so the title is expected to be no longer than the width.
    return {Rule('/', width), std::string(title) + Rule('/', width - title.size()),
            Rule('/', width)};
}
// A banner with two title lines.
Lines Banner2(std::string_view first, std::string_view second, std::size_t width) {
    // Works like Banner but with two title lines, each padded on its own to the same width, giving
    // four lines in all. It is used once, where skills 12 and 13 share the BalRollFlick combo.
    return {Rule('/', width), std::string(first) + Rule('/', width - first.size()),
            std::string(second) + Rule('/', width - second.size()), Rule('/', width)};
}

struct ComboBlock {
    Combo combo;
    // The block's text in output order, blank entries included; WriteCombos decides whether the
    // blanks are written.
    Lines lines;
};

// Built once, on the first call, as a function-local static and returned by reference, so the text
// is assembled a single time however often WriteCombos runs. The entries follow the Combo enum's
// order, each value once, and that order is the write order. The entries for skills 5, 6, 7, 9 and
// 15 are only a comment or banner, because those skills run the shared TURNandSPIN_ELASTICO block.
// MimicCircle and MimicCircleFull both emit "combo MimicCircle", just as FakeShot and
// FakeShotNoDrag both emit "combo FAKE_SHOT".
const std::vector<ComboBlock>& Blocks() {
    static const std::vector<ComboBlock> blocks = {
        {Combo::BestZotaMove,
         Join({Banner("// 1. BEST ZOTA MOVE  ", 62), "combo BestZOTAmove {", "    RA_CW(ZX,ZY);",
               "    wait(150);//", "    RA_CW(0,0);", "    wait(150);//", "    LA_CW(ZX,ZY);",
               "    wait(200);", "    OnOff=TRUE;", "}", kBlank})},
        {Combo::StepOver, Join({kBlank, Banner("// 2. STEP OVER  ", 62),
                                "combo STEPOVER_DIRECTION {", "  RightON = !RightON;",
                                "  if (RightON)Ind=(Zone * 2)+ 32;", "  else Ind=(Zone * 2)- 1;",
                                "    Points = 3;", "    combo_run(MimicCircle);", "}"})},
        {Combo::ReversStepOver,
         Join({kBlank, Banner("// 3. REVERS STEP OVER  ", 62), "combo REVERS_STEPOVER {", kBlank,
               "  if(RightON){", "    Ind=(Zone + 4)* 2; //Zone= 5",
               "    IndR_L = ((Zone + 2)* 2)- 1;", "    }else{",
               "    Ind=((Zone + 12) * 2)- 1; //Zone= 13", "    IndR_L = ((Zone + 14)* 2)- 1;",
               "    }", "    Points = 3;", "    combo_run(MimicCircle);", kBlank, "}"})},
        {Combo::DoubleTouchExit,
         Join({kBlank, Banner("// 4.  Double Touch Exit      ", 62), "combo  Double_Touch_Exit {",
               kBlank, "  if(RightON){", "    Ind=(Zone + 4)* 2; //Zone= 5",
               "    IndR_L = ((Zone + 2)*2)- 1;", "    }else{",
               "    Ind=((Zone + 12)* 2)- 1; //Zone= 13", "    IndR_L = ((Zone + 14)* 2)- 1;",
               "    }", "    Points = 3;", "    combo_run(MimicCircle);", kBlank, "    wait(40);",
               "    if( b_Exit )LA_CW(dbyte(IndR_L),dbyte(IndR_L + 1));", "    wait(400);", kBlank,
               "}"})},
        {Combo::AdvancedElastico, Join({"// 5. Advanced Elastico"})},
        {Combo::Elastico, Join({"// 6. Elastico"})},
        {Combo::TurnAndSpin, Join({"// 7. Turn and Spin"})},
        {Combo::HocusPocus,
         Join({Banner("// 8. HocusPocus ", 62), "combo HOCUS_POCUS {", "    RA_CW(0,0);",
               "    wait(40);", "    if (RightON){Ind=((Zone + 12)* 2)- 1;} //Zone= 1",
               "    else {Ind=((Zone + 4)*2)- 1;}", "    RA_CW(dbyte(Ind),dbyte(Ind + 1));",
               "    wait(200); //", "    wait(60);", "    RA_CW(mX,mY);", "    wait(100); //",
               "    OnOff=TRUE;", "}", kBlank})},
        {Combo::NewSpin, Join({Banner("// 9. New SPIN   ", 62)})},
        {Combo::Feint,
         Join({kBlank, Banner("// 10. FEIN and EXIT L & R   ", 62), "combo FEINT_SKILL {",
               "    if (RightON){Ind=(Zone + 12)* 2;}", "    else {Ind=((Zone + 4)*2)- 1;}",
               "    Points=5;", "    combo_run(MimicCircle);", "}", kBlank})},
        {Combo::Roulette, Join({kBlank, Banner("// 11. ROULETTE   ", 63), "combo ROULETTE {",
                                "    if (RightON){Ind=((Zone + 8)*2)+ 32;}  // Zone 9",
                                "    else {Ind=((Zone + 8)*2)- 1;}", "    Points=5;",
                                "    combo_run(MimicCircle);", "}", kBlank})},
        {Combo::MimicCircle,
         Join({Banner("// MIMIC CIRCLE  ", 67), "combo MimicCircle {", "   if(Points>=1){",
               "      if (RightON){RA_CCW(dbyte(Ind),dbyte(Ind - 1));}",
               "      else {RA_CW(dbyte(Ind),dbyte(Ind + 1));}", "   }", "      wait(40);",
               "   if(Points>=3){", "      if (RightON){RA_CCW(dbyte(Ind - 8),dbyte(Ind - 9));}",
               "      else {RA_CW(dbyte(Ind + 8),dbyte(Ind + 9));}", "   }", "      wait(40);",
               "   if(Points>=5){", "      if (RightON){RA_CCW(dbyte(Ind - 16),dbyte(Ind - 17));}",
               "      else {RA_CW(dbyte(Ind + 16),dbyte(Ind + 17));}", "   }", "      wait(40);",
               "      OnOff=TRUE;", "}"})},
        {Combo::MimicCircleFull,
         Join({Banner("// MIMIC CIRCLE  ", 67),
               "combo MimicCircle {",
               "   if(Points>=1){",
               "      if (RightON){RA_CCW(dbyte(Ind),dbyte(Ind - 1));}",
               "      else {RA_CW(dbyte(Ind),dbyte(Ind + 1));}",
               "   }",
               "      wait(40);",
               "   if(Points>=2){",
               "      if (RightON){RA_CCW(dbyte(Ind - 4),dbyte(Ind - 5));}",
               "      else {RA_CW(dbyte(Ind + 4),dbyte(Ind + 5));}",
               "   }",
               "      wait(40);",
               "   if(Points>=3){",
               "      if (RightON){RA_CCW(dbyte(Ind - 8),dbyte(Ind - 9));}",
               "      else {RA_CW(dbyte(Ind + 8),dbyte(Ind + 9));}",
               "   }",
               "      wait(40);",
               "   if(Points>=4){",
               "      if (RightON){RA_CCW(dbyte(Ind - 12),dbyte(Ind - 13));}",
               "      else {RA_CW(dbyte(Ind + 12),dbyte(Ind + 13));}",
               "   }",
               "      wait(40);",
               "   if(Points>=5){",
               "      if (RightON){RA_CCW(dbyte(Ind - 16),dbyte(Ind - 17));}",
               "      else {RA_CW(dbyte(Ind + 16),dbyte(Ind + 17));}",
               "   }",
               "      wait(40);",
               "      OnOff=TRUE;",
               "}"})},
        {Combo::BallRollFlick,
         Join({Banner2("// 12. Ball Roll Flick              ",
                       "// 13. OP Skill                     ", 67),
               kBlank,
               "combo BalRollFlick {",
               "   if (RightON) {",
               "          ZX=inv(mY);ZY=mX; // Zone 5",
               "   }else{",
               "          ZX=mY;ZY=inv(mX);// Zone 13",
               "   }",
               "   //",
               "   // -------------------------------------------------------",
               "      LA_CW(0,0);",
               "      wait(40);",
               "      RA_CW(ZX,ZY);",
               "      wait(200); //",
               "      wait(60);",
               "      if( SKill == 13 ) RA_CW(inv(ZX),inv(ZY));",
               "      else RA_CW(LX,LY);",
               "      wait(200); //",
               "      OnOff=TRUE;",
               "}",
               kBlank})},
        {Combo::RockAndRoll,
         Join({Banner("// 14. Ball Roll Rock and Roll ", 67), kBlank, "// BALL ROLL ROCK and ROLL",
               "//" + Rule('-', 42), "combo BALL_ROLL_ROCKandROLL {", "    RA_CW(ZX,ZY);",
               "    wait(200);//", "    RA_CW(0,0);", "    wait(500);//", "    RA_CW(ZX,ZY);",
               "    wait(200);", "    OnOff=TRUE;", "}", kBlank})},
        {Combo::MarundeFlick, Join({Banner("// 15. Marunde Flick  ", 67)})},
        {Combo::FakeShot,
         Join({kBlank,
               Banner("// 16. Fake Shot           ", 67),
               "combo FAKE_SHOT {",
               "    if(OneDirectSkill==20)f_RB_LT_RT(0,1,0); // Tavento Chop",
               "    else if(OneDirectSkill > 20)f_RB_LT_RT(0,0,1);// Fake Pass / V Drag Back",
               "    wait(40); //",
               "    if(OneDirectSkill==20)f_RB_LT_RT(0,1,0); // Tavento Chop",
               "    else if(OneDirectSkill > 20)f_RB_LT_RT(0,0,1); // Fake Pass",
               "    set_val(ShotBtn,100);",
               "    wait(40); //",
               "    if(OneDirectSkill==20)f_RB_LT_RT(0,1,0); // Tavento Chop",
               "    else if(OneDirectSkill > 20)f_RB_LT_RT(0,0,1);// Fake Pass",
               "    if(OneDirectSkill == 27 )  LA_CW(LX,LY); // V DRag Back",
               "    set_val(ShotBtn,100);",
               "    set_val(19,100);",
               "    wait(100); //",
               "    if(OneDirectSkill==20)f_RB_LT_RT(0,1,0); // Tavento Chop",
               "    else if(OneDirectSkill > 20)f_RB_LT_RT(0,0,1);// Fake Pass / V DRag Back",
               "    if(OneDirectSkill == 27 )  LA_CW(ZX,ZY);     // V DRag Back",
               "    wait(40);",
               "    OnOff=TRUE;",
               "}"})},
        {Combo::FakeShotNoDrag,
         Join({Banner("// 16. Fake Shot           ", 67), "combo FAKE_SHOT {",
               "    if(OneDirectSkill==20)f_RB_LT_RT(0,1,0); // Tavento Chop",
               "    else if(OneDirectSkill==21)f_RB_LT_RT(0,0,1);// Fake Pass", "    wait(40); //",
               "    if(OneDirectSkill==20)f_RB_LT_RT(0,1,0); // Tavento Chop",
               "    else if(OneDirectSkill==21)f_RB_LT_RT(0,0,1); // Fake Pass",
               "    set_val(ShotBtn,100);", "    wait(40); //",
               "    if(OneDirectSkill==20)f_RB_LT_RT(0,1,0); // Tavento Chop",
               "    else if(OneDirectSkill==21)f_RB_LT_RT(0,0,1);// Fake Pass",
               "    set_val(ShotBtn,100);", "    set_val(19,100);", "    wait(100); //",
               "    if(OneDirectSkill==20)f_RB_LT_RT(0,1,0); // Tavento Chop",
               "    else if(OneDirectSkill==21)f_RB_LT_RT(0,0,1);// Fake Pass", "    wait(40);",
               "    OnOff=TRUE;", "}"})},
        {Combo::HeelToHeel, Join({kBlank,
                                  Banner("// 17. Heel to Heel ", 67),
                                  " // 17. HEEL Flick Turn / 18. Heel to Heel",
                                  "combo HEELtoHEEL {",
                                  "    if(OneDirectSkill==17) f_RB_LT_RT(1,0,0);",
                                  "    wait(100);",
                                  "    if(OneDirectSkill==17) f_RB_LT_RT(1,0,0);",
                                  "    RA_CW(LX,LY);",
                                  "    wait(40);",
                                  "    if(OneDirectSkill==17) f_RB_LT_RT(1,0,0);",
                                  "    RA_CW(0,0);",
                                  "    wait(40);",
                                  "    if(OneDirectSkill==17) f_RB_LT_RT(1,0,0);",
                                  "    RA_CW(inv(LX),inv(LY));",
                                  "    wait(40);",
                                  "    if(OneDirectSkill==17) f_RB_LT_RT(1,0,0);",
                                  "    RA_CW(0,0);",
                                  "    wait(100);",
                                  "    OnOff=TRUE;",
                                  "}",
                                  kBlank})},
        {Combo::Rainbow,
         Join({kBlank, Banner("// 19. RAINBOW   ", 67), "combo RAINBOW {",
               "    RA_CW(inv(mX),inv(mY));// Rainbow  -back-", "    wait(80);",
               "    RA_CW(0,0);    // RS rest", "    wait(80);",
               "    RA_CW(mX,mY);// Rainbow -Forvard", "    wait(160);      // Hold forvard",
               "    RA_CW(0,0);       // RS rest", "    wait(80);",
               "    RA_CW(mX,mY);      // RS go forvard", "    wait(80);",
               "    RA_CW(0,0);    // RS rest", "    OnOff=TRUE;", "}", kBlank})},
        {Combo::InAirRainbow, Join({kBlank,
                                    Banner("// 22. In Air RAINBOW ", 67),
                                    "//  standing = In Air Rainbow / running = Rainbow",
                                    "combo InAirRainbow {",
                                    "    set_val(FinesseShot, 100); //RB",
                                    "    f_RB_LT_RT(0,1,0);",
                                    "    wait(130);",
                                    "    set_val(FinesseShot, 0);   //RB",
                                    "    f_RB_LT_RT(0,1,0);",
                                    "    wait(130);",
                                    "    f_RB_LT_RT(0,1,0);",
                                    "    RA_CW(inv(mX),inv(mY)); // Rainbow  -back-",
                                    "    wait(180);",
                                    "    f_RB_LT_RT(0,1,0);",
                                    "    wait(120);//120",
                                    "    f_RB_LT_RT(0,1,0);",
                                    "    RA_CW(mX,mY);           // Rainbow -Forvard",
                                    "    wait(120);// 110",
                                    "    f_RB_LT_RT(0,1,0);",
                                    "    wait(90);",
                                    "    f_RB_LT_RT(0,1,0);",
                                    "    RA_CW(mX,mY);            // Rainbow -Forvard",
                                    "    wait(60);",
                                    "    OnOff=TRUE;",
                                    kBlank,
                                    "}",
                                    kBlank})},
        {Combo::InAirElastico, Join({kBlank,
                                     Banner("// 23. In Air Elastico ", 67),
                                     "combo InAirElastico {",
                                     "    f_RB_LT_RT(0,1,0);",
                                     "    wait(40); //",
                                     "    set_val(FinesseShot,100); //",
                                     "    f_RB_LT_RT(0,1,0);",
                                     "    wait(40); //",
                                     kBlank,
                                     "    if(RightON){",
                                     "      Ind=((Zone + 12)* 2)- 1; //Zone= 1",
                                     "    }",
                                     "    else {",
                                     "      Ind=((Zone + 4)* 2)- 1; //Zone= 1",
                                     "    }",
                                     "    f_RB_LT_RT(0,1,0);",
                                     "    RA_CW(dbyte(Ind),dbyte(Ind+ 1)); //",
                                     "    wait(40); //",
                                     "    f_RB_LT_RT(0,1,0);",
                                     "    wait(40); //",
                                     "    f_RB_LT_RT(0,1,0);",
                                     "    if(RightON){",
                                     "      Ind=((Zone + 4)* 2)- 1; //Zone= 1",
                                     "    }else {",
                                     "      Ind=((Zone + 12)* 2)- 1; //Zone= 1",
                                     "    }",
                                     "    RA_CW(dbyte(Ind),dbyte(Ind + 1)); //",
                                     "    wait(40); //",
                                     "    f_RB_LT_RT(0,1,0);",
                                     "    wait(300); //",
                                     "    OnOff=TRUE;",
                                     kBlank,
                                     "}",
                                     kBlank})},
        {Combo::Sombrero,
         Join({Banner("// 24. Sombrero Flick ", 67),
               "// standing = Sombrero Flick / running = Heel to Heel", "// Sombrero",
               "combo Sombrero {", "  RA_CW(mX,mY); //", "  wait(40);", "  wait(40);",
               "  RA_CW(mX,mY);", "  wait(40);", "  wait(40);", "  RA_CW(inv(mX),inv(mY));",
               "  wait(40);", "  wait(40);", "  OnOff=TRUE;", "}", kBlank})},
        {Combo::Juggling,
         Join({"combo JUGGLING  {", "   wait(60);", "   set_val(FinesseShot,100);", "   wait(60);",
               "   wait(80);", "   set_val(3,100);", "   wait(60);", "   wait(80);", "}"})},
        {Combo::ChestFlick, Join({"combo CHEST_FLICK {", "   wait(100);",    "   Repeat=FALSE;",
                                  "   f_LS_RS(1,0);",    "   wait(40);",     "   f_LS_RS(1,0);",
                                  "   wait(100);",       "   f_LS_RS(1,1);", "   wait(40);",
                                  "   f_LS_RS(1,0);",    "   wait(40);",     "   f_LS_RS(1,1);",
                                  "   wait(40);",        "   f_LS_RS(1,0);", "   wait(40);",
                                  "   f_LS_RS(1,1);",    "   wait(40);",     "   f_LS_RS(1,0);",
                                  "   wait(40);",        "   Repeat=TRUE;",  "}"})},
        {Combo::BodyFeint,
         Join({"combo BodyFeint {", "  RA_CW(ZX,ZY);", "  wait(w_BodyFeint_BallRoll);//",
               "  RA_CW(0,0);", "  wait(w_BodyFeint_BallRoll);//", "  OnOff=TRUE;", "}"})},
        {Combo::BallRollSpeed,
         Join({"// BALL ROLL SPEED BOOST", "//" + Rule('-', 42), "combo BallRollSpeed {",
               "  RA_CW(ZX,ZY);", "  wait(202);//", "  RA_CW(0,0);", "  wait(202);//",
               "  set_val(PlayerRun,100)", "  set_val(SprintBtn,100);", "  wait(175);",
               "  set_val(SprintBtn,100);", "  wait(750);", "  OnOff=TRUE;", "}"})},
        {Combo::TurnAndSpinElastico,
         Join({Banner("/// Turn & Spin OR Elastico  ", 67),
               "//dob=97 /if Elastico=FALSE => Turn and Spin / if Elastico=TRUE => Elastico Chop",
               "// NEW SPIN  dob=100; Elastico=FALSE;",
               "// 97  98  99  100",
               "//  4, 12,  6, 10   //",
               kBlank,
               "combo TURNandSPIN_ELASTICO {",
               kBlank,
               "   if(SKill==Marunde_Flick_SKILL){// 16",
               "     f_RB_LT_RT(1,0,0);",
               "      w_AdvancedElastico=100;",
               "   }else if(SKill==Advanced_Elastico_SKILL){",
               "     f_RB_LT_RT(0,1,0);",
               "      w_AdvancedElastico=400;",
               "   }else{",
               "      w_AdvancedElastico=10;",
               "   }",
               "   wait(w_AdvancedElastico);",
               "   if(SKill==Marunde_Flick_SKILL){f_RB_LT_RT(1,0,0);}// 16",
               "   if(SKill==Advanced_Elastico_SKILL){f_RB_LT_RT(0,1,0);}",
               "   if (RightON){Ind=((Zone + dbyte(dob))*2)- 1;}",
               "    else{Ind=((Zone + dbyte(dob + 1))*2)- 1;}",
               "    if(dob==97){//" + Rule('-', 43),
               "                if (Elastico){ RA_CW(inv(mX), inv(mY));}",
               "                else {RA_CW( mX , mY);}      // RS go forvard",
               "               }//" + Rule('-', 43),
               "    if(dob==99){",
               "    RA_CW(dbyte(Ind),dbyte(Ind + 1));",
               "    }",
               "    wait(40);",
               "    if(SKill==Marunde_Flick_SKILL){f_RB_LT_RT(1,0,0);}// 16",
               "    if(SKill==Advanced_Elastico_SKILL){f_RB_LT_RT(0,1,0);}",
               "    RA_CW(0,0);",
               "    wait(40);",
               "    if(SKill==Marunde_Flick_SKILL){f_RB_LT_RT(1,0,0);}// 16",
               "    if(SKill==Advanced_Elastico_SKILL){f_RB_LT_RT(0,1,0);}",
               "    RA_CW(dbyte(Ind),dbyte(Ind + 1));",
               "    wait(40);",
               "    OnOff=TRUE;",
               "}"})},
    };
    // Returns the shared static; the const reference stays valid for the rest of the program.
    return blocks;
}

}  // namespace

// Index 0 of the marks is never read, and every id from 1 to 30 is read at least once.
// ComboSet::add ORs its flag in, so an unmarked skill never removes a combo another skill already
// added; this is what lets several skills share one block. For example, with only skill 3 marked,
// the set holds ReversStepOver and the edition's MimicCircle form and nothing else.
ComboSet CombosOfSkills(const SkillMarks& m, Edition edition) {
    // Only Edition::Sixteen picks the edition-16 forms; Seventeen gets the edition-17 blocks.
    const bool sixteen = edition == Edition::Sixteen;
    ComboSet c;
    c.add(Combo::BestZotaMove, m[1]);
    c.add(Combo::StepOver, m[2]);
    c.add(Combo::ReversStepOver, m[3]);
    c.add(Combo::DoubleTouchExit, m[4]);
    c.add(Combo::AdvancedElastico, m[5]);
    c.add(Combo::Elastico, m[6]);
    c.add(Combo::TurnAndSpin, m[7]);
    c.add(Combo::HocusPocus, m[8]);
    c.add(Combo::NewSpin, m[9]);
    c.add(Combo::Feint, m[10]);
    c.add(Combo::Roulette, m[11]);
    // The combos of these five skills all end in combo_run(MimicCircle), so the walk block must be
    // present whenever any of them is.
    const bool circle = m[2] || m[3] || m[4] || m[10] || m[11];
    // Exactly one of the two same-named forms is added, so the script never holds two MimicCircle
    // combos. The edition-17 form handles Points 1, 3 and 5 at offsets 0, 8 and 16 from Ind. The
    // edition-16 form also covers Points 2 and 4 at offsets 4 and 12. With Points=3, as StepOver
    // sets it, the edition-17 form makes two stick moves and the edition-16 form makes three.
    c.add(sixteen ? Combo::MimicCircleFull : Combo::MimicCircle, circle);
    // Skills 12 and 13 share BalRollFlick, which tests SKill == 13 inside to choose its return
    // stroke.
    c.add(Combo::BallRollFlick, m[12] || m[13]);
    c.add(Combo::RockAndRoll, m[14]);
    c.add(Combo::MarundeFlick, m[15]);
    // Only one FAKE_SHOT form is added. The edition-17 form tests OneDirectSkill > 20 and adds
    // left-stick steps for 27. The edition-16 form tests only 20 and 21 by equality. In either
    // edition, any of skills 16, 20, 21 and 27 adds the chosen form.
    c.add(sixteen ? Combo::FakeShotNoDrag : Combo::FakeShot, m[16] || m[20] || m[21] || m[27]);
    // HEELtoHEEL serves both 17 and 18, and presses the finesse button through f_RB_LT_RT(1,0,0)
    // only when OneDirectSkill is 17.
    c.add(Combo::HeelToHeel, m[17] || m[18]);
    c.add(Combo::Rainbow, m[19]);
    c.add(Combo::InAirRainbow, m[22]);
    c.add(Combo::InAirElastico, m[23]);
    c.add(Combo::Sombrero, m[24]);
    c.add(Combo::Juggling, m[25]);
    c.add(Combo::ChestFlick, m[26]);
    // Both skills share BodyFeint, whose two waits use the script variable w_BodyFeint_BallRoll.
    c.add(Combo::BodyFeint, m[28] || m[29]);
    c.add(Combo::BallRollSpeed, m[30]);
    // The Combo entries for these skills are only headings, so this shared block carries their
    // motion. It chooses its branch from SKill, dob and Elastico when the script runs.
    c.add(Combo::TurnAndSpinElastico, m[5] || m[6] || m[7] || m[9] || m[15]);
    return c;
}

// True when the set holds any block whose text calls f_RB_LT_RT: either FAKE_SHOT form,
// HEELtoHEEL, InAirRainbow, InAirElastico or TURNandSPIN_ELASTICO. ChestFlick is not among them,
// since it calls f_LS_RS instead. An empty set gives false. The answer lines up with the buttons
// flag of Functions.
bool NeedsButtonFunction(const ComboSet& c) {
    return c[Combo::FakeShot] || c[Combo::FakeShotNoDrag] || c[Combo::HeelToHeel] ||
           c[Combo::InAirRainbow] || c[Combo::InAirElastico] || c[Combo::TurnAndSpinElastico];
}

// Writes blocks in Blocks() order, not in the order they were added to the set, so the table alone
// fixes the output order. In full form each block's lines go out verbatim, blank entries included.
// In compact form the blank entries are dropped, and one blank line goes between two written
// blocks, none before the first or after the last. An empty set writes nothing.
void WriteCombos(Writer& out, const ComboSet& combos, bool compact) {
    // Stays true until the first block is written, so compact mode puts no separator before that
    // block.
    bool first = true;
    for (const ComboBlock& block : Blocks()) {
        // Blocks not in the set are skipped without touching first, so a skipped leading block
        // does not cause an extra separator.
        if (!combos[block.combo]) continue;
        // The separator is written before a block rather than after it, which is why no blank line
        // trails the last block.
        if (compact && !first) out.blank();
        first = false;
        // Only exactly empty lines are dropped in compact form; lines holding spaces or just "//"
        // stay.
        for (const std::string& line : block.lines)
            if (!compact || !line.empty()) out.line(line);
    }
}

namespace {

// The zone tests in order around the stick; the first that holds sets Zone.
constexpr std::string_view kZoneTests[16] = {
    "        if ((Y < -80        )&& (X>= -20 && X<   20 ))    {Zone= 1;} // LS==>1",
    "   else if ((Y < -80        )&& (X>=  20 && X<=  70 ))    {Zone= 2;} // LS==>2",
    "   else if ( Y<  -70         &&  X>   70             )    {Zone= 3;} // LS==>2",
    "   else if ((X >  80        )&& (Y>= -70 && Y<= -20 ))    {Zone= 4;} // LS==>2",
    "   else if ((X >  80        )&& (Y>  -20 && Y<   20 ))    {Zone= 5;} // LS==>2",
    "   else if ((X >  80        )&& (Y>=  20 && Y<=  70 ))    {Zone= 6;} // LS==>2",
    "   else if ((X >  70        )&& (           Y>   70 ))    {Zone= 7;} // LS==>2",
    "   else if ((X <  70 && X>20)&& (          Y== 100 ))    {Zone= 8;} // LS==>2",
    "   else if ((Y >  80        )&& (X>= -20 && X<=  20 ))    {Zone= 9;} // LS==>2",
    "   else if ((Y >  80        )&& (X<  -20 && X>  -70 ))    {Zone=10;} // LS==>2",
    "   else if ((Y >  70        )&& (           X<  -70 ))    {Zone=11;} // LS==>2",
    "   else if ((X < -80        )&& (Y>=  20 && Y<=  70 ))    {Zone=12;} // LS==>2",
    "   else if ((X < -80        )&& (Y>  -20 && Y<   20 ))    {Zone=13;} // LS==>2",
    "   else if ((X < -80        )&& (Y<  -20 && Y>  -70 ))    {Zone=14;} // LS==>2",
    "   else if ((X < -70        )&& (           Y<  -70 ))    {Zone=15;} // LS==>2",
    "   else if ((Y < -80        )&& (X<  -20 && X>  -70 ))    {Zone=16;} // LS==>2",
};
// The zone-15 test with the spacing the edition-16 script uses, "(X <- 70        )". It differs
// from kZoneTests[14] only in that spacing.
constexpr std::string_view kZone15Spaced =
    "   else if ((X <- 70        )&& (           Y<  -70 ))    {Zone=15;} // LS==>2";

}  // namespace

// Always writes get_Zone, f_get_Dir and the three stick functions RA_CW, RA_CCW and LA_CW, which
// the combos call. It then writes the optional functions in a fixed order (colour,
// Null_Directional_btns, f_RB_LT_RT, f_LS_RS), each only when its flag is set. With every flag
// false, only the fixed part is written.
void WriteFunctions(Writer& out, const Functions& f) {
    out.blank();
    out.line("function get_Zone (X,Y) {");
    out.blank();
    // Writes the sixteen tests in zone order. The first is a plain if and the rest are else if, so
    // the emitted chain assigns the first zone whose test holds. The index zone - 1 maps zones 1
    // to 16 onto the array, and zone 15 swaps in the spaced text when zone15Spaced is set.
    for (int zone = 1; zone <= 16; ++zone)
        out.line(zone == 15 && f.zone15Spaced ? kZone15Spaced : kZoneTests[zone - 1]);
    // get_Zone ends by keeping the zone in temp_Zone and passing it to f_get_Dir, so mX and mY are
    // refreshed after each zone lookup. The trailing empty row separates it from the next
    // function.
    out.rows({"   temp_Zone=Zone;", "   f_get_Dir (Zone);", "}// func end", ""});
    // f_get_Dir reads a zone's X,Y pair from the dbyte table at odd index (zona * 2) - 1 and the
    // byte after it. For zona 5 that gives IndL 9, so mX is dbyte(9) and mY is dbyte(10). The
    // combos index the same table the same way, as in Ind=((Zone + 12)* 2)- 1.
    out.rows({"function f_get_Dir (zona){", "", "     IndL= (zona * 2)- 1;", "",
              "     mX=dbyte(IndL);", "     mY=dbyte(IndL + 1);", "}// func end"});
    // A comment rule and heading in the emitted script, written before the stick functions.
    out.rows({"//" + Rule('-', 62), "//Right Analog Functions", "//" + Rule('-', 62)});
    // RA_CCW takes its arguments as (Y,X), so RA_CCW(a,b) puts a on SKILL_STICK_Y and b on
    // SKILL_STICK_X. MimicCircle passes dbyte(Ind) and then dbyte(Ind - 1) to it when RightON is
    // set.
    out.rows({"function RA_CW(X,Y) {", "    set_val(SKILL_STICK_X,X );",
              "    set_val(SKILL_STICK_Y,Y);", "}", "function RA_CCW(Y,X) {",
              "    set_val(SKILL_STICK_Y,Y );", "    set_val(SKILL_STICK_X,X);", "}",
              "function LA_CW(X,Y) {", "    set_val(MOVE_X,X );", "    set_val(MOVE_Y,Y);",
              "}// func end"});
    // Written only when colorLed is set, using the shared colour function from blocks with no
    // padding.
    if (f.colorLed) blocks::EmitColorFunction(out, blocks::Padding::None);
    // Zeroes the four directional values; written only when nullDirectional is set.
    if (f.nullDirectional)
        out.rows({"function Null_Directional_btns(){", "    set_val(PS4_UP,0);",
                  "    set_val(PS4_RIGHT,0);", "    set_val(PS4_DOWN,0);",
                  "    set_val(PS4_LEFT,0);", "}"});
    // Every combo that NeedsButtonFunction lists calls this function, so it has to be present
    // whenever any of them is written.
    if (f.buttons)
        out.rows({"function f_RB_LT_RT (a,b,c){", "     if(a) set_val(FinesseShot,100); //RB",
                  "     if(b) set_val(PaceCtrol,100); //LT",
                  "     if(c) set_val(SprintBtn,100); //RT", "}// func end"});
    // The CHEST_FLICK block calls f_LS_RS, so it has to be present whenever that combo is written.
    if (f.stickClicks)
        out.rows({"function f_LS_RS (a,b){", "     if(a) set_val(8,100); //LS/L3",
                  "     if(b) set_val(5,100); //RS/R3", "}// func end"});
}

}  // namespace kw::editions
