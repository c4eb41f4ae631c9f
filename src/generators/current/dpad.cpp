// The D-pad skills tab's script (the tab captioned ZOTA 22): one skill move is active at a time,
// chosen by holding a button and pressing a D-pad direction (or VIEW/SHARE for the default skill),
// and two start buttons run it to the left or to the right through DIRECTION_OF_L_ANALOG. A
// one-way skill and the additional skill get buttons of their own.
#include <array>
#include <string>
#include <string_view>

#include "blocks/choices.h"
#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "data/additional_skill.h"
#include "data/controls.h"
#include "generators/current/sections.h"
#include "program/session.h"

namespace kw::current {

namespace {

using script::Writer;
using text::Blanks;
using text::Cat;
using text::Rule;

// The five skill slots in the order of their combos cbbSkills0 to cbbSkills4, which is also the
// order of their colours in SlotColorCommands and SlotColorNames.
enum Slot { kDefault, kUp, kRight, kDown, kLeft, kSlotCount };

// "//  D-pad UP    => " + 15 blanks + the skill's name: one line per D-pad slot.
struct Instruction {
    Slot slot;
    std::string_view piece;
};
constexpr std::array<Instruction, 4> kInstructions = {{
    {kUp, "//  D-pad UP    => "},
    {kRight, "//  D-pad RIGHT => "},
    {kDown, "//  D-pad DOWN  => "},
    {kLeft, "//  D-pad LEFT  => "},
}};

// A D-pad slot's variable: prefix + id + comment + the skill's name, or its NONE line.
struct Declaration {
    Slot slot;
    std::string_view prefix, comment, none;
};
constexpr std::array<Declaration, 4> kDeclarations = {{
    {kUp, "int DpadUP  = ", ";// Skill for D pad-UP    ",
     "int DpadUP  = 0;// Skill for D pad-UP NONE "},
    {kRight, "int DpadR   = ", ";// Skill for D pad-RIGHT ",
     "int DpadR   = 0;// Skill for D pad-RIGHT NONE"},
    {kDown, "int DpadD   = ", ";// Skill for D pad-DOWN  ",
     "int DpadD   = 0;// Skill for D pad-DOWN  NONE"},
    {kLeft, "int DpadL   = ", ";// Skill for D pad-LEFT  ",
     "int DpadL   = 0;// Skill for D pad-LEFT NONE "},
}};

// The colour chain: prefix (40 characters) + colour statement + " // " + colour name, or the
// line's form without a colour.
struct ColourLine {
    Slot slot;
    std::string_view prefix, none;
};
constexpr std::array<ColourLine, 5> kColourChain = {{
    {kUp, "         if(     ACTIVE == DpadUP)      ",
     "         if(     ACTIVE == DpadUP)       { }"},
    {kRight, "         else if(ACTIVE == DpadR )      ",
     "         else if(ACTIVE == DpadR )       { }"},
    {kDown, "         else if(ACTIVE == DpadD )      ",
     "         else if(ACTIVE == DpadD )      { }"},
    {kLeft, "         else if(ACTIVE == DpadL )      ",
     "         else if(ACTIVE == DpadL )      { }"},
    {kDefault, "         else if(ACTIVE == defaultSkill)",
     "         else if(ACTIVE == defaultSkill) { }"},
}};

// The skill switching: piece + the skill's name, or the line's NONE form.
struct SwitchLine {
    Slot slot;
    std::string_view piece, none;
};
constexpr std::array<SwitchLine, 5> kSwitching = {{
    {kUp, "               if(get_val(13))  { ACTIVE = DpadUP;}//",
     "               if(get_val(13))  { ACTIVE = DpadUP;}// NONE"},
    {kRight, "               if(get_val(16))  { ACTIVE = DpadR ;}//",
     "               if(get_val(16))  { ACTIVE = DpadR ;}// NONE"},
    {kDown, "               if(get_val(14))  { ACTIVE = DpadD ;}//",
     "               if(get_val(14))  { ACTIVE = DpadD ;}// NONE"},
    {kLeft, "               if(get_val(15))  { ACTIVE = DpadL ;}//",
     "               if(get_val(15))  { ACTIVE = DpadL ;}// NONE"},
    {kDefault,
     "               if(get_val( 1))  { ACTIVE = defaultSkill ;} // set Skill to default1 Skill =>  ",
     "               if(get_val( 1))  { ACTIVE = defaultSkill ;} // set Skill to default1 Skill =>  NONE"},
}};

// The choices the script is written from, read once.
struct Dpad {
    explicit Dpad(Model& model) : model(model) {
        for (int k = 0; k < kSlotCount; ++k) ids[k] = SkillId(model, controls::dpad::SkillSlots[k]);
    }
    bool has(Slot slot) const { return ids[slot] > 0; }
    bool anySkill() const {
        for (std::int32_t id : ids)
            if (id > 0) return true;
        return false;
    }
    // The skill of the first slot that has one, in the order default, up, right, down, left.
    std::int32_t firstSkill() const {
        for (std::int32_t id : ids)
            if (id > 0) return id;
        return 0;
    }
    const std::string& name(Slot slot) const {
        return SkillLine(model, controls::dpad::SkillsInUse, controls::dpad::SkillSlots[slot]);
    }
    // The run statement of the skill a skill combo holds.
    const std::string& run(controls::Name skill) const {
        return SkillLine(model, controls::dpad::RunStatements, skill);
    }
    const std::string& holdButton() const { return Button(model, controls::dpad::ModifierButton); }
    const std::string& leftButton() const { return Button(model, controls::dpad::LeftStartButton); }
    const std::string& rightButton() const {
        return Button(model, controls::dpad::RightStartButton);
    }
    bool oneWaySkill() const {
        return On(model, controls::dpad::AddOneWaySkill) &&
               SkillId(model, controls::dpad::OneWaySkill) > 0;
    }
    bool additionalSkill() const {
        return On(model, controls::dpad::AddAdditionalSkill) &&
               SkillId(model, controls::dpad::AdditionalSkill) > 0;
    }

    Model& model;
    std::array<std::int32_t, kSlotCount> ids{};
};

void WriteTitle(const Dpad& d, Writer& out) {
    out.line("///////////////////  ZOTA 22 SKILLS  " + Rule('\\', 37));
    out.line("//" + Rule('-', 71));
    out.blanks(73);
    out.line(Cat("///\\ ", d.name(kUp), "//\\", d.name(kRight), "//\\", d.name(kDown), "//\\",
                 d.name(kLeft), "//\\"));
    out.line("///\\ default Skill : " + d.name(kDefault));
    if (On(d.model, controls::dpad::AddOneWaySkill))
        out.line("///\\ One Way Direction Skill : " +
                 SkillName(d.model, controls::dpad::OneWaySkill));
    if (On(d.model, controls::dpad::AddAdditionalSkill))
        out.line("///\\ Additional Skill : " + SkillName(d.model, controls::dpad::AdditionalSkill));
}

void WriteInstructions(const Dpad& d, Writer& out) {
    const Model& model = d.model;
    out.blanks(32);
    out.line("//       DESCRIPTIONS - INSTRUCTION", 57);
    out.line("//  Switch Skills", 57);
    out.line("//", 57);
    out.line("// hold button : " + d.holdButton() + "   and then press : ");
    out.line("//  button :         will switch to Skill :", 79);
    for (const Instruction& i : kInstructions)
        out.line(std::string(i.piece) + Blanks(15) + d.name(i.slot));
    out.line("//                   will switch to default Skill :", 68);
    out.line("// hold button :" + d.holdButton() + " + (PS4 SHARE / XB1 VIEW) => " +
             SkillName(model, controls::dpad::ShareSkill) + Blanks(6));
    out.line("//", 74);
    out.line("//   ACTIVATE SKILLS", 74);
    out.line("//  Skills with Left and Right exit ( direction )", 74);
    if (On(model, controls::dpad::ActiveSkillDoubleTap)) {
        out.line("//  Double tap : " + d.leftButton() +
                 " Modifier Button to start skill to the Left ");
        out.line("//  Double tap : " + d.rightButton() +
                 " Modifier Button to start skill to the Right");
    } else {
        out.line("//  One tap : " + d.leftButton() +
                 " Modifier Button to start skill to the Left ");
        out.line("//  one tap : " + d.rightButton() +
                 " Modifier Button to start skill to the Right");
    }
    out.line("//", 73);
    out.line("//   Skills with one direction ( no exit )", 73);
    out.line("//", 73);
    const std::string activation =
        (On(model, controls::dpad::OneWayOneTap) ? "Press : " : "Double tap : ") +
        Button(model, controls::dpad::OneWayButton);
    out.line("//  " + activation + "  = " + SkillName(model, controls::dpad::OneWaySkill));
    out.line("//" + Rule('-', 71), 73);
}

// The variables header, the D-pad slots' skills and the tab's fixed variables (in place of the
// common ones).
void WriteVariables(const Dpad& d, Writer& out) {
    out.line("//" + Rule('-', 62), 67);
    out.line("//" + Rule('-', 62), 67);
    out.line("// VARIABLES", 67);
    out.line("//" + Rule('-', 62), 67);
    for (const Declaration& v : kDeclarations) {
        if (d.has(v.slot))
            out.line(Cat(v.prefix, d.ids[v.slot], v.comment, d.name(v.slot)));
        else
            out.line(v.none);
    }
    // ACTIVE starts at the first skill; with every slot empty it is still declared, since the
    // extra-button lines of the one-way and additional skills and the tail's combos test it.
    const script::Ln active = d.anySkill() ? script::Ln(Cat("int ACTIVE = ", d.firstSkill(), "; "))
                                           : script::Ln("int ACTIVE;", 48);
    WriteFixedVariables(
        d.model, out,
        {.active = {active,
                    Cat("define defaultSkill = ", d.has(kDefault) ? d.ids[kDefault] : 0, "; ")},
         .skill = false,
         .holdButton = {"int hold_btn = 200; ", 20}});
}

// The first part of the main block: the shared option sections in this script's order and form.
void WriteOptionSections(Model& model, Writer& out) {
    WriteVmSpeed(model, out);
    blocks::EmitLeftStickSensitivity(model, out);
    WriteFullPower(model, out);
    WriteChipShot(model, out);
    WriteSprintFaster(model, out);
    WriteDefense(model, out);
    WriteTwoScripts(model, out);
    WriteTimedFinish(model, out, {.instantVariant = false, .penaltyGuard = true});
    WriteTimedFinesse(model, out);
    WriteFinessePowerRestriction(model, out);
    WriteLedColorIndication(model, out);
    WritePenaltyToggle(model, out);
    WriteFreeKickToggle(model, out,
                        {.opening = {{"\t   //" + Rule('-', 41), 49},
                                     {"\t   // ON / OFF FREE KICK MODE", 49},
                                     {"\t   // hold L1/LB and press SHARE/VIEW", 49},
                                     {"\t   if(get_val(PS4_L1)){", 50}},
                         .toggle = {"    if(onoff_FK) { f_FREE_KICK (); }", 50}});
    out.blanks(48);
    WriteLowDrivenShot(model, out);
    WriteShotPowerSwitch(model, out, {.releaseOnFourLines = true, .restriction = false});
    // The shot-power limit, for the switchable powers and for the one maximum power alike.
    if (Checked(model, controls::shot_restriction::AddShotPower) ||
        Checked(model, controls::button_layout::FixedShotPower))
        WriteShotPowerRestriction(out, {.shortComment = true});
}

// The colour of the active skill on the device's LED.
void WriteColourChain(const Dpad& d, Writer& out) {
    if (!d.anySkill() || !On(d.model, controls::dpad::ColourIndication)) return;
    const Tables& tables = d.model.tables();
    out.line("       //  COLOR INDICATION  " + Rule('-', 37));
    for (const ColourLine& c : kColourChain) {
        const std::string& command = tables.slotColorCommands[c.slot];
        if (command.empty())
            out.line(c.none);
        else
            out.line(Cat(c.prefix, command, " // ", tables.slotColorNames[c.slot]));
    }
    out.line("       //" + Rule('-', 56), 68);
    out.line("     //" + Rule('-', 62), 69);
}

// Holding the hold button and pressing a D-pad direction (or VIEW/SHARE) makes that slot's skill
// the active one; the D-pad and VIEW/SHARE do not reach the console meanwhile.
void WriteSkillSwitching(const Dpad& d, Writer& out) {
    if (!d.anySkill()) return;
    const std::string& hold = d.holdButton();
    out.blanks(47);
    out.line("       // CHANGE SKILLS  Bank 1", 48);
    out.line("       if(get_val(" + hold + ")) // hold button : " + hold);
    out.line("         {//" + Rule('-', 59), 71);
    for (const SwitchLine& w : kSwitching) {
        if (d.has(w.slot))
            out.line(std::string(w.piece) + d.name(w.slot));
        else
            out.line(w.none);
    }
    out.line("               set_val(13,0);", 53);
    out.line("               set_val(14,0);", 53);
    out.line("               set_val(15,0);", 53);
    out.line("               set_val(16,0);", 53);
    out.line("               set_val( 1,0);", 52);
    out.line("         }//" + Rule('-', 59), 71);
    out.blanks(48);
}

// The start buttons run the active skill to the left (right_on 0) or to the right (1).
void WriteStartLines(const Dpad& d, Writer& out) {
    const bool oneTap = On(d.model, controls::dpad::ActiveSkillOneTap);
    const bool doubleTap = !oneTap && On(d.model, controls::dpad::ActiveSkillDoubleTap);
    const std::string& left = d.leftButton();
    const std::string& right = d.rightButton();

    out.blanks(48);
    out.line("      // Bank 1 run to the LEFT", 48);
    out.line("      //" + Rule('-', 62), 70);
    if (oneTap) {
        out.line("      if (event_press(" + left +
                 ")){right_on = 0; combo_run(DIRECTION_OF_L_ANALOG);}");
    } else if (doubleTap) {
        out.line("      " + Rule('/', 57), 63);
        out.line("      //   double click : " + left);
        WriteDoubleTapTest(out, left);
        out.line("                  tap=FALSE;", 53);
        out.line("                  right_on = 0; combo_run(DIRECTION_OF_L_ANALOG);", 65);
        out.line("       }", 55);
        out.line("      //" + Rule('-', 62), 71);
    }
    out.line("      // Bank 1 run to the RIGHT", 48);
    out.line("      //" + Rule('-', 62), 70);
    if (oneTap) {
        out.line("      if (event_press(" + right +
                 ")){right_on = 1;combo_run(DIRECTION_OF_L_ANALOG);} ");
    } else if (doubleTap) {
        out.line("      " + Rule('/', 58), 65);
        out.line("      //  double click :" + right);
        WriteDoubleTapTest(out, right);
        out.line("                  tap=FALSE;", 53);
        out.line("                  right_on = 1;combo_run(DIRECTION_OF_L_ANALOG);", 64);
        out.line("       }", 55);
        out.blanks(48);
    }
}

// A skill with a button of its own, run at once without a side: by a press of the first button,
// a double tap of it, or a press of the second button while the first is held.
enum class Start { None, Press, DoubleTap, HoldAndPress };

void WriteButtonSkill(Writer& out, const std::string& comment, Start start,
                      const std::string& first, const std::string& second, const std::string& run) {
    out.blanks(48);
    out.line("   //" + Rule('-', 62), 67);
    out.line(comment);
    out.line("   //" + Rule('-', 62), 67);
    switch (start) {
        case Start::None: break;
        case Start::Press:
            out.line("      if(event_press(" + first + "))");
            out.line(Blanks(18) + run);
            break;
        case Start::HoldAndPress:
            out.line("      if(get_val(" + first + ") && event_press(" + second + "))");
            out.line(Blanks(18) + run);
            break;
        case Start::DoubleTap:
            out.line("      " + Rule('/', 51), 58);
            out.line("      // double click :" + first);
            WriteDoubleTapTest(out, first);
            out.blanks(44);
            out.line(Blanks(18) + run);
            out.line("       }", 55);
            out.line("   //" + Rule('-', 62), 67);
            break;
    }
}

void WriteOneWaySkill(const Dpad& d, Writer& out) {
    if (!d.oneWaySkill()) return;
    const Model& model = d.model;
    const std::string& button = Button(model, controls::dpad::OneWayButton);
    const Start start = On(model, controls::dpad::OneWayOneTap)      ? Start::Press
                        : On(model, controls::dpad::OneWayDoubleTap) ? Start::DoubleTap
                                                                     : Start::None;
    WriteButtonSkill(out, "   // Skills with one direction  press : " + button + Blanks(16), start,
                     button, button, d.run(controls::dpad::OneWaySkill));
}

// The additional skill starts with the trigger that the tab's labels show for it.
void WriteAdditionalSkill(const Dpad& d, Writer& out) {
    if (!d.additionalSkill()) return;
    const Model& model = d.model;
    const std::int32_t id = SkillId(model, controls::dpad::AdditionalSkill);
    const std::string& first = Button(model, controls::dpad::AdditionalFirstButton);
    switch (data::DpadAdditionalStart(id)) {
        case data::AdditionalStart::Press:
            return WriteButtonSkill(out, "   // Additional Skill  press : " + first + Blanks(16),
                                    Start::Press, first, first,
                                    d.run(controls::dpad::AdditionalSkill));
        case data::AdditionalStart::DoubleTap:
            return WriteButtonSkill(
                out, "   // Additional Skill  double tap : " + first + Blanks(16), Start::DoubleTap,
                first, first, d.run(controls::dpad::AdditionalSkill));
        case data::AdditionalStart::HoldAndPress: {
            const std::string& second = Button(model, controls::dpad::AdditionalSecondButton);
            return WriteButtonSkill(
                out,
                "   // Additional Skill  hold : " + first + "  and press : " + second + Blanks(16),
                Start::HoldAndPress, first, second, d.run(controls::dpad::AdditionalSkill));
        }
    }
}

void WriteBlockedStartButtons(const Dpad& d, Writer& out) {
    if (On(d.model, controls::dpad::BlockLeftStartButton))
        out.line("          set_val(" + d.leftButton() + ",0); ");
    if (On(d.model, controls::dpad::BlockRightStartButton))
        out.line("          set_val(" + d.rightButton() + ",0); ");
}

void WriteAllSkillsClosing(Writer& out) {
    for (int i = 0; i < 5; ++i) out.blanks(48);
    out.blanks(46);
    out.line("     }// ON / OFF mods", 48);
    out.line("     //" + Rule('-', 62), 69);
    out.blanks(69);
}

// The combo the start buttons run: it holds back sprint and the left stick and runs the active
// skill's combo, to the side that the start line set.
void WriteDirectionCombo(const Dpad& d, Writer& out) {
    out.line("// DIRECTION OF LEFT ANALOG", 64);
    out.line("//" + Rule('-', 62), 64);
    out.line("combo DIRECTION_OF_L_ANALOG {", 64);
    out.blanks(64);
    out.line("   block(SprintBtn,500);", 64);
    out.line("   block(MOVE_X,1000);block(MOVE_Y,1000);", 43);
    if (d.anySkill()) {
        auto runLine = [&](Slot slot) {
            if (d.has(slot))
                out.line(Cat("      if( ACTIVE ==", d.ids[slot], ")  ",
                             d.run(controls::dpad::SkillSlots[slot])));
        };
        out.line("   if(ACTIVE > 0)", 19);
        out.line("   {//" + Rule('-', 48), 65);
        out.blanks(15);
        for (Slot slot : {kUp, kRight, kDown, kLeft}) runLine(slot);
        out.line("     // Default Skill", 22);
        runLine(kDefault);
        out.line("    }//" + Rule('-', 48), 58);
        out.blanks(15);
    }
    out.line("}", 9);
    out.line("//" + Rule('-', 62), 64);
    out.line("// end of DIRECTIONS", 64);
    out.line("//" + Rule('-', 62), 64);
    out.blanks(64);
}

}  // namespace

KW_COMMAND(GenerateDpadSkillsScript) {
    Model& model = session.model();
    SelectFirstColourWhereNone(model, controls::shot_restriction::Colours);
    const Dpad d(model);
    MarkSkills(model, controls::dpad::ButtonSkills);
    if (On(model, controls::dpad::AddOneWaySkill)) MarkSkills(model, {controls::dpad::OneWaySkill});
    if (On(model, controls::dpad::AddAdditionalSkill))
        MarkSkills(model, {controls::dpad::AdditionalSkill});

    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);
    out.clear();
    WriteOpening(session, out, {.afterBanner = {BlankLine(73)}});
    WriteTitle(d, out);
    WriteInstructions(d, out);

    WriteDeclarations(model, out);
    blocks::EmitButtonLayoutAndSkillList(model, out);
    WriteCelebrationDeclarations(model, out);
    WriteVariables(d, out);
    WriteFinesseVariable(model, out);
    WriteShotPowerAndTwoScriptsSlot(model, out, {.compactSwitchLine = true},
                                    {.leadingBlank = false});
    out.blanks(16);
    WriteMainOpening(model, out);

    WriteOptionSections(model, out);
    WriteColourChain(d, out);
    WriteAllSkillsSwitch(out);
    WriteZone(model, out);
    WriteSkillSwitching(d, out);

    WriteAllSkillsOpening(out, 2);
    WriteCelebrations(model, out);
    WriteBridge(model, out, {.secondTapBlank = 39});
    WriteStartLines(d, out);
    WriteExtraButtons(model, out, ExtraButtonsForm::Dpad);
    WriteOneWaySkill(d, out);
    WriteAdditionalSkill(d, out);
    WriteBlockedStartButtons(d, out);
    WriteAllSkillsClosing(out);
    WriteMainClosing(model, out);

    WriteDirectionCombo(d, out);
    blocks::EmitModsAndSkillCombos(model, out);
    blocks::CopyScript(session, buffer, blocks::kCopySkillGenerate);
}

}  // namespace kw::current
