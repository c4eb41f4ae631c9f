// The celebrations script: the four chosen celebrations on the D-pad, performed while the
// celebrate button is held, followed by the celebrations template that carries the step data,
// the combos and the loader. It writes into the hidden script buffer, copies the script, and
// empties the buffer once the confirmation box is closed.
#include "blocks/choices.h"
#include "blocks/frame.h"
#include "blocks/writer.h"
#include "data/controls.h"

namespace kw {
namespace {

using script::Writer;
using text::Blanks;
using text::Cat;
using text::Pad;
using text::Rule;
using text::Tabs;

struct CelebrationDefine {
    const char* name;      // padded to 10 characters behind "define "
    controls::Name combo;  // the picker of this D-pad direction
    const char* comment;   // behind ";" and six blanks, padded to 38 characters with them
};

constexpr CelebrationDefine kDefines[4] = {
    {"D_UP", controls::celebrations::UpCelebration, "// Selebration1 for D-UP"},
    {"D_R", controls::celebrations::RightCelebration, "// Selebration2 for D-RIGHT"},
    {"D_D", controls::celebrations::DownCelebration, "// Selebration3 for D-DOWN"},
    {"D_L", controls::celebrations::LeftCelebration, "// Selebration4 for D-LEFT"},
};

void EmitCelebrationDefines(const Model& model, Writer& out) {
    for (const CelebrationDefine& d : kDefines) {
        const std::string& name = Chosen(model, d.combo, Pick::Celebration);
        out.line(Cat("define ", Pad(d.name, 10), "= ", model.itemIndex(d.combo) + 1,
                     Pad(Cat(";", Blanks(6), d.comment), 38), name));
    }
}

// The main block: each line with its leading tabs and its full width.
void EmitMainBlock(Writer& out) {
    out.line("main {// main block begin", 54)
        .blanks(54)
        .blanks(54)
        .line("  // ON / OFF All Skills", 54)
        .line("  if (get_val(1) ) {", 54)
        .blanks(54)
        .line("      if(event_press(19))   OnOffMods=!OnOffMods;", 54)
        .line("      set_val(19,0);", 54)
        .line("  }", 54)
        .blanks(54)
        .line(Cat("  if(OnOffMods) { //if mods ON ", Rule('-', 45)), 77)
        .blanks(77)
        .line("          // RB=3 , LB=6  LS=8 , RS=5", 77)
        .line("          if(get_val(CelebrBTN) && Hold_Btn > 0)set_val(Hold_Btn,100);", 87)
        .line("          if(event_release(CelebrBTN)){Hold_Btn = 0;}", 67)
        .blanks(77)
        .line("          if(get_val(CelebrBTN))", 78)
        .line(Cat(Blanks(10), "{//", Rule('-', 83)), 96)
        .blanks(77)
        .line(Cat(Tabs(2), "     if(get_val(13))  { celebr=D_UP; combo_run(Celbr_Menu);}"), 73)
        .line(Cat(Tabs(2), "     if(get_val(16))  { celebr=D_R ; combo_run(Celbr_Menu);}"), 73)
        .line(Cat(Tabs(2), "     if(get_val(14))  { celebr=D_D ; combo_run(Celbr_Menu);}"), 73)
        .line(Cat(Tabs(2), "     if(get_val(15))  { celebr=D_L ; combo_run(Celbr_Menu);}"), 73)
        .blanks(77)
        .line(Cat(Tabs(2), "      set_val(CelebrBTN,0);"), 75)
        .line(Cat(Tabs(2), "      Null_Directional_btns ();"), 85)
        .blanks(76)
        .blanks(76)
        .line(Cat(Tabs(2), "  }//", Rule('-', 83)), 91)
        .blanks(77)
        .line(Cat("   } //if mods ON ", Rule('-', 45)), 77)
        .blanks(71)
        .blanks(67)
        .line("} // end of main block", 63)
        .blanks(54);
}

}  // namespace

KW_COMMAND(GenerateCelebrationsScript) {
    Model& model = session.model();
    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);

    out.clear();
    blocks::EmitHeader(session, out);
    blocks::EmitCelebrationsNoticeBox(out);
    out.blanks(71).blanks(80);
    out.line("int OnOffMods; ");
    out.line(Cat("define CelebrBTN = ", Button(model, controls::celebrations::HoldButton), "; "));
    out.blanks(56);
    EmitCelebrationDefines(model, out);
    EmitMainBlock(out);
    out.lines(model.lines(controls::celebrations::ScriptTemplate));

    blocks::CopyScript(session, buffer, blocks::kCopyCelebrations);
}

}  // namespace kw
