// The right-stick tab's script: skill moves on flicks of the right stick in one of three modes
// (while a modifier is held, switched on and off by a double tap, always), two skills on extra
// buttons and, on request, the instant-skill slots.
#include <array>
#include <string>
#include <string_view>

#include "blocks/finishing.h"
#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "generators/current/sections.h"
#include "program/session.h"

namespace kw::current {

namespace {

using script::Blanks;
using script::Pad;
using script::Rule;
using script::Writer;

// The words RIGHT STICK in block letters, eight lines of 101 characters.
void WriteRightStickBanner(Writer& out) {
    static const std::array<std::string_view, 8> kDrawing = {
        R"( $$$$$$$\  $$$$$$\  $$$$$$\  $$\   $$\ $$$$$$$$\     $$$$$$\  $$$$$$$$\ $$$$$$\  $$$$$$\  $$\   $$\)",
        R"( $$  __$$\ \_$$  _|$$  __$$\ $$ |  $$ |\__$$  __|   $$  __$$\ \__$$  __|\_$$  _|$$  __$$\ $$ | $$  |)",
        R"( $$ |  $$ |  $$ |  $$ /  \__|$$ |  $$ |   $$ |      $$ /  \__|   $$ |     $$ |  $$ /  \__|$$ |$$  /)",
        R"( $$$$$$$  |  $$ |  $$ |$$$$\ $$$$$$$$ |   $$ |      \$$$$$$\     $$ |     $$ |  $$ |      $$$$$  /)",
        R"( $$  __$$<   $$ |  $$ |\_$$ |$$  __$$ |   $$ |       \____$$\    $$ |     $$ |  $$ |      $$  $$<)",
        R"( $$ |  $$ |  $$ |  $$ |  $$ |$$ |  $$ |   $$ |      $$\   $$ |   $$ |     $$ |  $$ |  $$\ $$ |\$$\)",
        R"( $$ |  $$ |$$$$$$\ \$$$$$$  |$$ |  $$ |   $$ |      \$$$$$$  |   $$ |   $$$$$$\ \$$$$$$  |$$ | \$$\)",
        R"( \__|  \__|\______| \______/ \__|  \__|   \__|       \______/    \__|   \______| \______/ \__|  \__|)",
    };
    out.line("/*");
    for (std::string_view line : kDrawing) out.line(line, 101);
    out.line("*/");
    out.line("//" + Rule('=', 100));
}

// The words Instant Skill, written when the instant skills are combined with the stick.
void WriteInstantBanner(Writer& out) {
    static const std::array<std::string_view, 6> kDrawing = {
        R"(  _____           _              _     _____ _    _ _ _)",
        R"( |_   _|         | |            | |   / ____| |  (_) | |)",
        R"(   | |  _ __  ___| |_ __ _ _ __ | |_ | (___ | | ___| | |)",
        R"(   | | | '_ \/ __| __/ _` | '_ \| __| \___ \| |/ / | | |)",
        R"(  _| |_| | | \__ \ || (_| | | | | |_  ____) |   <| | | |)",
        R"( |_____|_| |_|___/\__\__,_|_| |_|\__||_____/|_|\_\_|_|_|)",
    };
    out.line("//" + Rule('=', 72));
    out.line("/* ");
    out.blanks(73);
    for (std::string_view line : kDrawing) out.line(line, 73);
    out.blanks(73);
    out.blanks(73);
    out.line(" */");
    out.line("//" + Rule('=', 72));
}

void WriteOwnVariables(Model& model, Writer& out) {
    if (On(model, "ledDisableRStick")) out.line("int Temp;", 10);
    if (Checked(model, "ChckBoxAddInstantSkills")) WriteInstantSlotVariables(model, out);
    out.line("int flick_up;", 14);
    out.line("int flick_d;", 14);
    out.line("int flick_l;", 14);
    out.line("int flick_r;", 13);
}

// M13 with the right-stick colour RS_ON: rows A to C as everywhere while led_RSSkillsColor is
// off, rows D to F and the right-stick-only lines while it is on.
void WriteLedColourRows(Model& model, Writer& out) {
    if (!On(model, "led_RSSkillsColor")) {
        WriteLedColorIndication(model, out);
        return;
    }
    const std::string& rsOn = ColourStatement(model, "RS_ON");
    auto rightStickLines = [&] {
        if (On(model, "ledOnOff")) out.line("   else if(OnOffMods)" + rsOn);
        if (On(model, "ledModifier"))
            out.line("   else if(get_val(" + Button(model, "Z17_CtrInput31") + ")) " + rsOn);
    };
    if (FreeKickColoursInUse(model) || PenaltyColoursInUse(model)) {
        const bool addFk = On(model, "led_AddFK");
        const bool fkColor = On(model, "led_FKColor");
        const bool penaltyColor = PenaltyColoursInUse(model);  // as in the rows A to C
        if (addFk && fkColor && !penaltyColor) {               // row D
            WriteLedColorHeading(out);
            out.line("   if(onoff_FK)      " + ColourStatement(model, "FK_ON"));
            rightStickLines();
            out.line("   else              " + ColourStatement(model, "FK_OFF"));
        } else if (penaltyColor && !fkColor) {  // row E
            WriteLedColorHeading(out);
            out.line("   if(onoff_penalty)   " + ColourStatement(model, "Penalty_ON"));
            rightStickLines();
            out.line("   else              " + ColourStatement(model, "FK_OFF"));
        } else if (penaltyColor && addFk && fkColor) {  // row F
            WriteLedColorHeading(out);
            out.line("   if(onoff_FK)        " + ColourStatement(model, "FK_ON"));
            out.line("   else if(onoff_penalty)   " + ColourStatement(model, "Penalty_ON"));
            rightStickLines();
            out.line("   else              " + ColourStatement(model, "FK_OFF"));
        }
        return;
    }
    if (On(model, "ledOnOff")) {
        WriteLedColorHeading(out);
        out.line("   if(OnOffMods)        " + rsOn);
    }
    if (On(model, "ledModifier")) {
        WriteLedColorHeading(out);
        out.line("   if(get_val(" + Button(model, "Z17_CtrInput31") + ")) " + rsOn);
    }
}

enum class Mode { Modifier, OnOff, AlwaysOn };

// The run statement of a skill on the stick or on an extra button.
const std::string& StickStatement(const Model& model, std::int32_t id) {
    return model.item("lbRStickSkills", id);
}

// One direction of the flick part: a flag per direction keeps a held stick from repeating the
// skill; right_on is the side the skill exits to.
struct Flick {
    std::string_view skill;
    Line comment, test, flag;
    std::string_view side;
    std::size_t sideWidthModifier, sideWidthOthers;
    std::size_t closeWidth;
    std::size_t trailingBlank;  // 0: none
};
const std::array<Flick, 4>& Flicks() {
    static const std::array<Flick, 4> flicks = {{
        {"RS_Skill1",
         {"\t      //  Right Stick -->  UP", 56},
         {"\t      if( get_val(PS4_RY) < -70  && !flick_up ) {", 53},
         {"\t      \t\tflick_up = TRUE;", 51},
         "\t      \t\tright_on = FALSE;",
         35,
         36,
         54,
         0},
        {"RS_Skill3",
         {"\t      //  Right Stick -->  DOWN", 63},
         {"\t      if( get_val(PS4_RY) >  70  && !flick_d ) {", 54},
         {"\t      \t\tflick_d = TRUE;", 52},
         "\t      \t\tright_on = TRUE;",
         31,
         39,
         55,
         56},
        {"RS_Skill4",
         {"\t      //  Right Stick --> LEFT", 63},
         {"\t      if( get_val(PS4_RX) < -70  && !flick_l ) {", 54},
         {"\t      \t\tflick_l = TRUE;", 53},
         "\t      \t\tright_on = FALSE;",
         38,
         41,
         55,
         56},
        {"RS_Skill2",
         {"\t      // Right Stick --> RIGHT", 66},
         {"\t      if( get_val(PS4_RX) >  70  && !flick_r ) {", 55},
         {"\t      \t\tflick_r = TRUE;", 53},
         "\t      \t\tright_on = TRUE;",
         37,
         37,
         56,
         57},
    }};
    return flicks;
}

void WriteFlickPart(Model& model, Writer& out, Mode mode) {
    for (const Flick& flick : Flicks()) {
        const std::int32_t id = SkillId(model, flick.skill);
        if (id <= 0) continue;
        out.line(flick.comment.text, flick.comment.width);
        out.line(flick.test.text, flick.test.width);
        out.line(flick.flag.text, flick.flag.width);
        out.line(flick.side,
                 mode == Mode::Modifier ? flick.sideWidthModifier : flick.sideWidthOthers);
        out.line("\t      \t\t" + StickStatement(model, id));
        out.line("\t      }", flick.closeWidth);
        if (flick.trailingBlank) out.blanks(flick.trailingBlank);
    }
    // The flags are cleared only while both axes are back near the centre; the stick itself
    // never reaches the console while the skills are active.
    out.blanks(58);
    out.line("        if(abs(get_val(PS4_RY))<20  && abs(get_val(PS4_RX))<20){", 66);
    out.line("\t     \t\t  flick_up = 0;", 56);
    out.line("\t     \t\t  flick_d  = 0;", 56);
    out.line("\t     \t\t  flick_l  = 0;", 56);
    out.line("\t     \t\t  flick_r  = 0;", 56);
    out.line("        }", 55);
    out.line("        set_val(SKILL_STICK_X,0);", 34);
    out.line("        set_val(SKILL_STICK_Y,0);", 34);
}

// The on/off and always-on modes: the test that keeps the skills off while R3, PaceCtrol or
// SprintBtn is held (and, with ledDisableRStick, the suspend button Z17_CtrInput30), then the
// flick part.
void WriteSuspendableFlicks(Model& model, Writer& out, Mode mode, std::string_view suspendOpening,
                            const Line& plainTest) {
    if (On(model, "ledDisableRStick"))
        out.line(
            std::string(suspendOpening) + "!get_val(" + Button(model, "Z17_CtrInput30") +
            ")&& !get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)) { // all Skills mode" +
            Blanks(1));
    else
        out.line(plainTest.text, plainTest.width);
    out.blanks(53);
    WriteFlickPart(model, out, mode);
}

void WriteModifierMode(Model& model, Writer& out) {
    const std::string& modifier = Button(model, "Z17_CtrInput31");
    out.line("   if(get_val(" + modifier + ")) { // all Skills mode" + Blanks(16));
    out.blanks(53);
    WriteFlickPart(model, out, Mode::Modifier);
    out.blanks(27);
    if (Checked(model, "ChckBoxAddInstantSkills")) WriteInstantSlots(model, out);
    if (On(model, "ledDisableModifier"))
        out.line("        set_val(" + modifier + ",0);" + Blanks(19));
    out.line("    }// end of modifier button", 32);
}

void WriteOnOffMode(Model& model, Writer& out) {
    // A double tap of the on/off button toggles OnOffMods.
    const std::string& toggle = Button(model, "Z17_CtrInput25");
    out.line("      if(event_press(" + toggle + ") && !tap){" + Blanks(3));
    out.line("\t          combo_run(ONE_TAP);", 62);
    out.line("\t", 46);
    out.line("      }else if( event_press(" + toggle + ") && tap){" + Blanks(16));
    out.line(" \t        OnOffMods = !OnOffMods;", 34);
    out.line("      }", 62);
    WriteSuspendableFlicks(
        model, out, Mode::OnOff, "   if(OnOffMods && ",
        {"   if(OnOffMods && !get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)){ "
         "// all Skills mode",
         119});
    out.line("    }// end of modifier button", 32);
}

void WriteAlwaysOnMode(Model& model, Writer& out) {
    WriteSuspendableFlicks(
        model, out, Mode::AlwaysOn, "   if( ",
        {"   if(!get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)){ // all Skills mode",
         106});
    out.line("    }// end of ALWAYS ON", 26);
    if (Checked(model, "ChckBoxAddInstantSkills")) {
        out.line(
            "    if(get_val(" + Button(model, "Z17_CtrInput15") +
            ") && !get_val(SprintBtn) && !get_val(PaceCtrol) && !get_val(PS4_R3)) {// INSTANT SKILLS" +
            Blanks(1));
        WriteInstantSlots(model, out);
        out.line("    } // END OF INSTANT SKILLS", 31);
    }
}

void WriteRightStickBlock(Model& model, Writer& out) {
    if (On(model, "ledModifier"))
        WriteModifierMode(model, out);
    else if (On(model, "ledOnOff"))
        WriteOnOffMode(model, out);
    else if (On(model, "ledAlwaysON"))
        WriteAlwaysOnMode(model, out);
}

// The single-tap start of an extra button's skill.
void WriteOneTapStart(Writer& out, const std::string& button, const std::string& statement) {
    out.line("      if(event_press(" + button + ")){" + Blanks(4));
    out.line("\t      \t\tright_on = TRUE;", 31);
    out.line("\t      \t\t" + statement);
    out.line("      }", 28);
}

// Two extra buttons with a skill each, outside the mode block, so they work in every mode.
void WriteStickExtraButtons(Model& model, Writer& out) {
    if (const std::int32_t id = SkillId(model, "RS_Skill5"); id > 0) {
        const std::string& button = Button(model, "Z17_CtrInput24");
        const std::string& statement = StickStatement(model, id);
        if (On(model, "led_DoubleTapRS")) {
            out.line("     if(event_press(" + button + ") && !tap){" + Blanks(2));
            out.line("\t          combo_run(ONE_TAP);", 44);
            out.line("      }else if( event_press(" + button + ") && tap){" + Blanks(1));
            out.line(" \t          right_on = TRUE;" + statement);
            out.line(" \t    }", 37);
            out.line(" \t", 35);
            out.blanks(34);
        }
        if (On(model, "led_OneTapRS")) WriteOneTapStart(out, button, statement);
        if (On(model, "led_DisableRSBtn")) out.line("      set_val(" + button + ",0);" + Blanks(1));
    }
    if (const std::int32_t id = SkillId(model, "RS_Skill6"); id > 0) {
        const std::string& button = Button(model, "Z17_CtrInput36");
        const std::string& statement = StickStatement(model, id);
        if (On(model, "led_DoubleTapLS")) {
            out.line("    if(event_press(" + button + ") && !tap){" + Blanks(2));
            out.line("        combo_run(ONE_TAP);", 41);
            out.line("\t", 21);
            out.line("    }else if( event_press(" + button + ") &&  tap){" + Blanks(1));
            out.line("    \t", 38);
            out.line("        right_on = TRUE;" + statement);
            out.line("    }", 32);
        }
        if (On(model, "ledOneTapLS")) WriteOneTapStart(out, button, statement);
        if (On(model, "ledDisableSkillBtn"))
            out.line("      set_val(" + button + ",0);" + Blanks(1));
    }
}

}  // namespace

KW_HANDLER(btn_RightStickClick) {
    Model& model = session.model();
    MarkSkills(model,
               {"RS_Skill1", "RS_Skill2", "RS_Skill3", "RS_Skill4", "RS_Skill5", "RS_Skill6"});
    if (Checked(model, "ChckBoxAddInstantSkills"))
        MarkSkills(model, {"Skill_1_L", "Skill_1_R", "Skill_2", "Skill_3", "Skill_4"});

    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);
    out.clear();
    blocks::EmitHeader(session, out, blocks::HeaderRule::None);
    blocks::EmitNoticeBox(out);
    out.blanks(71);
    out.line("//" + Rule('=', 100));
    blocks::EmitEditionBanner(out);
    out.line("//" + Rule('=', 100));
    WriteRightStickBanner(out);
    if (Checked(model, "ChckBoxAddInstantSkills")) WriteInstantBanner(out);

    WriteDeclarations(model, out);
    blocks::EmitButtonLayoutAndSkillList(model, out);
    WriteCelebrationDeclarations(model, out);
    WriteFixedVariables(model, out);
    WriteOwnVariables(model, out);
    WriteFinesseVariable(model, out);
    WriteShotPowerAndTwoScriptsSlot(model, out);
    WriteMainOpening(model, out);

    WriteVmSpeed(model, out);
    blocks::EmitLeftStickSensitivity(model, out);
    WriteFullPower(model, out);
    WriteChipShot(model, out);
    WriteCelebrations(model, out);
    WriteBridge(model, out);
    WriteDefense(model, out);
    WriteSprintFaster(model, out);
    WriteOpenUp(model, out);
    WriteTwoScripts(model, out);
    WriteTimedFinish(model, out);
    WriteTimedFinesse(model, out);
    WriteFinessePowerRestriction(model, out);
    WriteLedColourRows(model, out);
    WritePenaltyToggle(model, out);
    WriteFreeKickToggle(model, out);
    WriteLowDrivenShot(model, out);
    WriteShotPowerSwitch(model, out);
    WriteZone(model, out);

    WriteRightStickBlock(model, out);
    WriteStickExtraButtons(model, out);

    WriteStartSensitivity(model, out);
    WriteExtraButtons(model, out);
    if (On(model, "led_UltimateFinishing")) blocks::EmitUltimateFinishingMain(model, out);
    if (On(model, "led_DynamicFinishing")) blocks::EmitDynamicFinishingMain(model, out);
    blocks::EmitPassLimitsMain(model, out);
    out.line("    // all Skills mode", 38);
    WriteMainClosing(model, out);
    blocks::EmitModsAndSkillCombos(model, out);

    blocks::CopyScript(session, buffer, blocks::kCopySkillGenerate);
}

}  // namespace kw::current
