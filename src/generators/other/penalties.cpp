// The penalties script: holding L1 and pressing OPTIONS switches the penalty mod on and off;
// while it is on the D-pad chooses the aim, the left stick is held at the aim's deflection, the
// D-pad does not reach the game, and a press of the right stick clears the aim. Its button on the
// penalty tab stays hidden; the command is complete all the same.
#include <string_view>

#include "blocks/frame.h"
#include "data/controls.h"
#include "generators/current/sections.h"
#include "generators/other/single_scripts.h"
#include "program/session.h"

namespace kw::single {
namespace {

using script::BlankLine;
using script::Writer;
using text::Blanks;
using text::Rule;

const TitleBlock kTitle = {
    {"/" + Rule('*', 37), 39},
    {"    ZOTA 21 PENALTIES  v 1.0", 41},
    "ZOTA 21",
    {Rule('*', 38) + "/", 39},
};

void WriteVariables(Writer& out) {
    out.rows({
        "//" + Rule('-', 29),
        BlankLine(21),
        BlankLine(22),
        {"// VARIABLES", 24},
        {"int onoff_penalty;", 53},
        {"int dir;", 46},
        {"int LeftRight,UpDown;", 44},
        {"//" + Rule('-', 27), 52},
    });
}

// fPenalties: LeftRight keeps the last press of RIGHT (1) or LEFT (2), UpDown of DOWN (3) or UP
// (4); one of them alone aims at its side, both together at the corner dir = LeftRight * UpDown
// + 5, and the left stick is held at the aim's deflection.
void WritePenaltyFunction(Writer& out) {
    out.line("//" + Rule('=', 59) + " ", 62);
    out.line("// --- PENALTIES", 54);
    // Every line is 54 characters wide; the first `if` line is 55 characters long.
    static constexpr std::string_view kFunction[] = {
        "function fPenalties () {",
        "",
        "      if(event_press(PS4_RIGHT) )LeftRight = 1;// Right",
        "",
        "      if(event_press(PS4_LEFT) ) LeftRight = 2;// Left",
        "",
        "      if(event_press(PS4_DOWN))  UpDown    = 3;// Down",
        "",
        "      if(event_press(PS4_UP))    UpDown    = 4;// Up",
        "",
        "      if(LeftRight && !UpDown){",
        "        if(LeftRight == 1) dir = 1; // Right",
        "        else   dir = 2;             // Left",
        "",
        "        if(dir == 1 ){",
        "           set_val(PS4_LX,87);  //  RIGHT",
        "           set_val(PS4_LY, 0);",
        "        }",
        "",
        "        if(dir == 2 ){",
        "           set_val(PS4_LX,-86);  //  LEFT",
        "           set_val(PS4_LY,  0);",
        "        }",
        "      }",
        "      else if(!LeftRight && UpDown){",
        "        if(UpDown == 3) dir = 3; // Down",
        "        else   dir = 4;          // Up",
        "        if(dir == 3 ){",
        "           set_val(PS4_LX,  0);  //  DOWN",
        "           set_val(PS4_LY,100);",
        "        }",
        "",
        "        if(dir == 4 ){",
        "           set_val(PS4_LX,  0);  //  UP",
        "           set_val(PS4_LY,-70);",
        "        }",
        "",
        "      }",
        "      else if(LeftRight && UpDown){",
        "      //---------------------------------------",
        "          dir = (LeftRight * UpDown) + 5 ;",
        "          // Right Down",
        "          if(dir == 8 ){",
        "              set_val(PS4_LX,56);",
        "              set_val(PS4_LY,90);",
        "          }",
        "          //Right Up",
        "          if(dir == 9 ){",
        "              set_val(PS4_LX, 78);",
        "              set_val(PS4_LY,-38);",
        "          }",
        "          // Left Up",
        "          if(dir == 13 ){",
        "              set_val(PS4_LX,-78);",
        "              set_val(PS4_LY,-38);",
        "          }",
        "          // Left Down",
        "          if(dir == 11 ){",
        "              set_val(PS4_LX,-56);",
        "              set_val(PS4_LY, 90);",
        "          }",
        "      }",
    };
    for (std::string_view line : kFunction) out.line(line, 54);
    // The D-pad does not reach the game; a press of the right stick clears the aim.
    out.rows({
        BlankLine(43),
        {"      set_val(13,0);", 43},
        {"      set_val(14,0);", 43},
        {"      set_val(15,0);", 42},
        {"      set_val(16,0);", 42},
        {"      //----  reset the aiming direction", 42},
        {"      if(event_press(XB1_RS)){", 41},
        {"      \tLeftRight = 0;", 40},
        {"      \tUpDown    = 0;", 39},
        {"      \tdir       = 0;", 38},
        {"      }", 37},
        {"      set_val(XB1_RS,0);", 35},
        {"}", 33},
        BlankLine(29),
    });
}

}  // namespace

KW_COMMAND(GeneratePenaltiesScript) {
    Model& model = session.model();
    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);

    out.clear();
    WriteTitleBlock(out, kTitle);
    blocks::EmitButtonLayout(model, out, blocks::LayoutDefines::WithoutPassAndModifier);
    WriteStickDefines(model, out);
    WriteVariables(out);
    current::WriteShotPowerAndTwoScriptsSlot(model, out, {.variable = false},
                                             {.leadingBlank = false});
    WritePlainMainOpening(out, 50);
    current::WriteTwoScripts(model, out);
    current::WriteLedColorIndication(
        model, out, {.freeKick = current::ModIn::Never, .penalty = current::ModIn::Always});
    WritePenaltySwitch(model, out, AfterPenaltySwitch::CloseMain);
    WritePenaltyFunction(out);
    if (On(model, controls::penalties::ColourIndication)) WriteLedIndicationFunction(out);

    blocks::CopyScript(session, buffer, blocks::kCopySingleScript);
}

}  // namespace kw::single
