// The ZOTA 16 tab's script, written into the tab's script view: five skill slots switched with
// a held button and the D-pad, run to the left or the right by a press or a double tap, a skill
// with one direction, an additional skill, LED colours per slot and a shot-power limit. The
// generation enables the tab's copy button; copying is that button's work (edition_views.cpp).
#include "generators/other/edition16.h"

#include <string>
#include <string_view>

#include "blocks/choices.h"
#include "blocks/frame.h"
#include "generators/current/sections.h"
#include "generators/other/editions.h"
#include "program/session.h"

namespace kw::editions {

using script::Ln;
using script::Writer;
using text::Blanks;
using text::Cat;
using text::Rule;

namespace {

constexpr std::string_view kSlotCombos[kEdition16Slots] = {
    "Z16_Skills1", "Z16_Skills2", "Z16_Skills3", "Z16_Skills4", "Z16_Skills5"};
constexpr std::size_t kDefault = 0;

constexpr std::int32_t kOneDirectionFirstId = 16;  // Z16_OneDirSkills holds ids 16 to 21
constexpr std::int32_t kAdditionalFirstId = 22;    // Z16_AdditionalSkills holds ids 22 to 26
// Items of Z16_AdditionalSkills.
constexpr std::int32_t kInAirRainbow = 0;
constexpr std::int32_t kInAirElastico = 1;
constexpr std::int32_t kSombrero = 2;
constexpr std::int32_t kJugglingBall = 3;
constexpr std::int32_t kChestFlick = 4;

// "ZOTA 16" in block letters: nine lines of 73 characters.
void WriteEditionBanner(Writer& out) {
    static constexpr std::string_view kDrawing[9] = {
        "        ______   ______   ______   ______        ______   ______",
        R"(       $$$$$$$\  $$$$$\  $$$$$$$\   $$$\          $$\     $$$$$\)",
        R"(            $$\ $$\  $$\   $$$\    $$\$$\        $$$\    $$\)",
        R"(           $$\  $$\  $$\   $$$\   $$\  $$\        $$\    $$\)",
        R"(          $$\   $$\  $$\   $$$\   $$\  $$\        $$\    $$$$$$\)",
        R"(         $$\    $$\  $$\   $$$\   $$$$$$$\        $$\    $$\  $$\)",
        R"(        $$\     $$\  $$\   $$$\   $$\  $$\        $$\    $$\  $$\)",
        R"(       $$$$$$$\  $$$$$\    $$$\   $$\  $$\       $$$$\    $$$$$\)",
        R"(       \______| \______| \______| \______|      \______| \______|)",
    };
    out.line("/" + Rule('*', 71));
    out.blanks(73);
    for (std::string_view line : kDrawing) out.line(line, 73);
    out.blanks(73);
    out.blanks(73);
    out.line(Rule('*', 73) + "/");
    out.blanks(73);
}

AdditionalNote NoteOf(const std::optional<std::int32_t>& additional) {
    if (!additional) return AdditionalNote::None;
    switch (*additional) {
        case kInAirRainbow: return AdditionalNote::InAirRainbow;
        case kInAirElastico: return AdditionalNote::InAirElastico;
        case kSombrero: return AdditionalNote::Sombrero;
        default: return AdditionalNote::None;
    }
}

void WriteOpening(Session& session, Writer& out, const Edition16Run& run) {
    const Model& model = session.model();
    WriteOpeningFrame(session, out, WriteEditionBanner);

    SkillSummary summary;
    for (std::size_t slot = 1; slot < kEdition16Slots; ++slot)
        summary.dpad[slot - 1] = SelectedOrEmpty(model, kSlotCombos[slot]);
    summary.defaultSkill = SelectedOrEmpty(model, kSlotCombos[kDefault]);
    if (Checked(model, "LMDCheckBoxOneDir"))
        summary.oneDirection = SelectedOrEmpty(model, "Z16_OneDirSkills");
    if (run.additional) summary.additional = SelectedOrEmpty(model, "Z16_AdditionalSkills");
    WriteSkillSummary(out, summary);

    Description description;
    description.holdButton = Button(model, "cb_ControllerInput1");
    description.dpadSkills = summary.dpad;
    description.defaultSkill = summary.defaultSkill;
    description.leftButton = Button(model, "cb_ControllerInput2");
    description.rightButton = Button(model, "cb_ControllerInput3");
    description.oneDirectionButton = Button(model, "cb_ControllerInput4");
    description.oneDirectionDoubleTap = model.itemIndex("RadGroup_OneDirectionZ16") != 0;
    description.oneDirectionSkill = SelectedOrEmpty(model, "Z16_OneDirSkills");
    WriteDescription(out, description);

    if (run.additional) {
        WriteAdditionalNotes(model, out, NoteOf(run.additional), "cb_ControllerInput5",
                             "cb_ControllerInput6");
    }
}

// The four Elite paddles, buttons 24 to 27, never reach the console.
void WriteUnmapping(Writer& out) {
    const std::string rule = "//" + Rule('-', 62) + " ";
    out.line(rule);
    out.line("// UNMAPING", 60);
    out.line(rule);
    out.rows({"unmap 24;  // Paddle Right 1", "unmap 25;  // Paddle Right 2",
              "unmap 26;  // Paddle Left  1", "unmap 27;  // Paddle Left  2"});
}

void WriteDeclarationsAndData(Model& model, Writer& out, const Edition16Run& run) {
    current::WriteDeclarations(model, out, {.doubleClickEdit = "LMDEdit28", .delayDefines = true});
    out.line(TimeLimitDefine(Text(model, "LMDEdit28")));
    WriteButtonLayout(
        model, out,
        {.hold = "cb_ControllerInput1",
         .left = "cb_ControllerInput2",
         .right = "cb_ControllerInput3",
         .oneDirection = "cb_ControllerInput4",
         .additional = "cb_ControllerInput5",
         .leftComment = ";// Modifier Button to activate skill to the Left - Bank 1 ",
         .rightComment = ";// Modifier Button to activate skill to the Right- Bank 1 "});
    // A default slot without a selection reads as no skill, like the other slots.
    const std::int32_t item = run.item[kDefault];
    WriteDefaultSkillDefine(out, item + 1, item >= 0 ? model.item("LMDTextListBox2", item) : "");
    WriteSkillDefines(out, /*padded=*/true);
    WriteDataSegment(out);
}

void WriteVariables(Model& model, Writer& out, const Edition16Run& run) {
    const std::string rule = "//" + Rule('-', 62) + Blanks(3);
    for (int copy = 0; copy < 2; ++copy) {
        out.line(rule);
        out.line("// VARIABLES", 67);
        out.line(rule);
    }
    std::array<std::optional<DpadSkill>, 4> dpad;
    for (std::size_t slot = 1; slot < kEdition16Slots; ++slot)
        if (run.item[slot] >= 0)
            dpad[slot - 1] =
                DpadSkill{run.item[slot] + 1, SelectedOrEmpty(model, kSlotCombos[slot])};
    WriteDpadVariables(out, dpad);

    out.rows({
        script::BlankLine(47),
        {"int ZX, ZY;", 48},
        {"int LX, LY; // Direction of Left Stick", 47},
        {"int RightON   =FALSE;", 49},
        {"int Elastico  =FALSE;", 49},
        {"int time_to_DblClick_R=0;", 47},
        {"int time_to_DblClick_L=0;", 47},
    });
    WriteZoneVariables(out);
    if (run.marks[4]) out.line("int b_Exit;", 42);
    out.rows({
        {"int Points=0;", 46},
        {"int OnOffMods=TRUE;", 47},
        {"int OneDirectSkill;", 51},
        {"int dob;", 47},
        {"int w_AdvancedElastico =10;", 47},
        {"int SKill = defaultSkill;", 62},
        {"int b_Standing;", 52},
    });
    if (run.additional) out.rows({{"int faceUP;", 13}, {"int time_to_DblClick_1;", 23}});
    out.rows({{"int w_delay1;", 52}, {"int w_delay2;", 52}});
    if (run.additional && *run.additional >= kJugglingBall) out.line("int Repeat;", 50);

    if (Checked(model, "LMDLongShotPower")) {
        out.line(Cat("int ShootPower    = ", Text(model, "LMDEditShotPower"), "; // Shot Power",
                     Blanks(3)));
    } else if (Checked(model, "ChBox_AddPowerShot")) {
        // A start colour without a selection reads as the first colour.
        out.line(
            Cat("int ShootPower    = ", Text(model, "ShotPower_1"), "; // Shot Power", Blanks(3)));
        out.blanks(47);
        out.line(Cat("init { ", ColourStatement(model, "ShotColor_1"), "}   //  ",
                     ColourName(model, "ShotColor_1")));
        out.blanks(47);
    }
}

// --- main block -------------------------------------------------------------------------------

void WriteRunToTheSides(const Model& model, Writer& out) {
    WriteRunButtons(
        out, {.leftDoubleTap = model.itemIndex("LMDRadioGroupLEFT") != 0,
              .rightDoubleTap = model.itemIndex("LMDRadioGroupRight") != 0,
              .leftDouble =
                  [](Writer& w) {
                      w.rows({
                          "      if (time_to_DblClick_L>0) time_to_DblClick_L=time_to_DblClick_L "
                          "- get_rtime();",
                          "      if (event_press(Lbtn) && time_to_DblClick_L <= 0) "
                          "{time_to_DblClick_L=timelimit;}",
                          "      else if (event_press(Lbtn)&& time_to_DblClick_L>0 ){RightON= "
                          "0;combo_run(DIRECTION_OF_L_ANALOG);}",
                          Cat(Blanks(6), "//", Rule('-', 62), " "),
                      });
                  },
              .rightDouble =
                  [](Writer& w) {
                      w.rows({
                          "      if (time_to_DblClick_R>0) time_to_DblClick_R=time_to_DblClick_R "
                          "- get_rtime(); ",
                          "      if (event_press(Rbtn) && time_to_DblClick_R<=0) "
                          "{time_to_DblClick_R=timelimit;} ",
                          "      else if (event_press(Rbtn)&& time_to_DblClick_R>0 ){RightON= "
                          "1;combo_run(DIRECTION_OF_L_ANALOG);} ",
                          script::BlankLine(48),
                      });
                  }});
}

void WriteOneDirection(const Model& model, Writer& out) {
    if (!Checked(model, "LMDCheckBoxOneDir")) return;
    WriteOneDirectionHeading(out, Button(model, "cb_ControllerInput4"));
    if (model.itemIndex("RadGroup_OneDirectionZ16") == 0) {
        out.line(kOneDirectionOnRelease);
    } else {
        // The one-direction button shares the right run button's double-tap timer.
        out.rows({
            "      if (time_to_DblClick_R>0) time_to_DblClick_R=time_to_DblClick_R - get_rtime(); ",
            "      if (event_press(OneDirectBtn) && time_to_DblClick_R<=0) "
            "{time_to_DblClick_R=timelimit;} ",
            "      else if (event_press(OneDirectBtn)&& time_to_DblClick_R>0 ) ",
        });
    }
    // The run statement of the chosen id (item + 16 is line item + 15).
    const std::int32_t line = model.itemIndex("Z16_OneDirSkills") + kOneDirectionFirstId - 1;
    out.rows({
        {"      {", 48},
        {"        //-------------------", 51},
        Blanks(8) + model.item("ListBox3", line),
        {"      }//--------------------", 53},
    });
}

void WriteAdditionalSkill(const Model& model, Writer& out, const Edition16Run& run) {
    if (!run.additional) return;
    WriteAdditionalHeading(out);
    auto first = [&model]() -> const std::string& { return Button(model, "cb_ControllerInput5"); };
    auto second = [&model]() -> const std::string& { return Button(model, "cb_ControllerInput6"); };
    switch (*run.additional) {
        case kInAirRainbow:
            out.line(Cat("     // In Air Rainbow    \\/Double tap ", first(), " \\/", Blanks(14)));
            out.rows({
                "      if (time_to_DblClick_1>0) time_to_DblClick_1=time_to_DblClick_1 - get_rtime(); ",
                "      if (event_press(DopBTN) && time_to_DblClick_1<=0) "
                "{time_to_DblClick_1=timelimit;}  ",
                "      else if (event_press(DopBTN)&& time_to_DblClick_1>0 ){combo_run(InAirRainbow);} ",
            });
            return;
        case kInAirElastico:
            out.line(AdditionalTitle(AdditionalNote::InAirElastico, first(), second()));
            WriteInAirElasticoStart(out, "DopBTN", second());
            return;
        case kSombrero:
            out.line(AdditionalTitle(AdditionalNote::Sombrero, first(), second()));
            out.line(Blanks(6) + "//" + Rule('-', 62));
            WriteHoldAndPress(out, "DopBTN", second(), "Sombrero");
            out.line(Blanks(3) + "//" + Rule('-', 62));
            return;
        default: return;  // juggling has blocks of its own
    }
}

void WriteColourIndication(Model& model, Writer& out) {
    if (!Checked(model, "LMDCheckBox8")) return;
    for (const char* combo :
         {"DefultColor", "DefultColor1", "DefultColor2", "DefultColor3", "DefultColor4"})
        if (model.itemIndex(combo) < 0) model.setItemIndex(combo, 0);
    // The colours are set only while the adapter reports a PS4, Xbox 360 or PS3 controller.
    out.line(
        "       if (get_controller() == PIO_PS4 ||get_controller() == PIO_XB360 ||get_controller() "
        "== PIO_PS3) {");
    out.line("         if(SKill == DpadUP) " + ColourStatement(model, "DefultColor1"));
    out.line("         if(SKill == DpadR ) " + ColourStatement(model, "DefultColor2"));
    out.line("         if(SKill == DpadD ) " + ColourStatement(model, "DefultColor3"));
    out.line("         if(SKill == DpadL ) " + ColourStatement(model, "DefultColor4"));
    out.line("         if(SKill == defaultSkill)" + ColourStatement(model, "DefultColor"));
    out.line("       }", 52);
    out.line(Blanks(5) + "//" + Rule('-', 62));
}

void WriteShotPower(const Model& model, Writer& out) {
    if (!Checked(model, "LMDLongShotPower") && !Checked(model, "ChBox_AddPowerShot")) return;
    out.line("      //////////////// SHOT POWER /////////////////////////////", 64);
    WriteShotPowerLimit(out);
    out.blanks(11);
    out.blanks(11);
    out.line("       if(get_val(ShotBtn)) set_val(SprintBtn,0);", 59);
    out.blanks(11);
}

void WriteMainBlock(Model& model, Writer& out, const Edition16Run& run) {
    current::WriteMainOpening(model, out, {.leadingBlank = false});

    SkillSwitching switching{
        .defaultNone = "NONE", .releaseThroughFunction = false, .blankLinesAfter = 3};
    for (std::size_t slot = 1; slot < kEdition16Slots; ++slot)
        if (run.item[slot] >= 0)
            switching.dpad[slot - 1] = SelectedOrEmpty(model, kSlotCombos[slot]);
    if (run.item[kDefault] >= 0)
        switching.defaultSkill = SelectedOrEmpty(model, kSlotCombos[kDefault]);
    WriteSkillSwitching(out, switching);

    WriteRunToTheSides(model, out);
    WriteOneDirection(model, out);
    WriteAdditionalSkill(model, out, run);
    WriteColourIndication(model, out);
    if (run.additional && *run.additional >= kJugglingBall) WriteJuggling(out);
    if (run.additional && *run.additional >= kChestFlick) WriteChestFlick(out);
    WriteShotPower(model, out);
    out.rows({
        script::BlankLine(48),
        script::BlankLine(46),
        {"     }// ON / OFF mods", 48},
        Blanks(5) + "//" + Rule('-', 62),
        script::BlankLine(69),
        Blanks(3) + "//" + Rule('-', 62),
        {"} // end of main block", 48},
        script::BlankLine(48),
    });
}

}  // namespace

const std::string& SelectedOrEmpty(const Model& model, std::string_view combo) {
    static const std::string kEmpty;
    const Control& c = model.at(combo);
    return c.itemIndex >= 0 && c.itemIndex < c.count() ? c.items[c.itemIndex] : kEmpty;
}

Edition16Run ReadEdition16(const Model& model) {
    Edition16Run run;
    auto mark = [&run](std::int32_t id) {
        if (id > 0 && id < static_cast<std::int32_t>(run.marks.size()))
            run.marks[static_cast<std::size_t>(id)] = true;
    };
    for (std::size_t slot = 0; slot < kEdition16Slots; ++slot) {
        run.item[slot] = model.itemIndex(kSlotCombos[slot]);
        if (run.item[slot] >= 0) mark(run.item[slot] + 1);
    }
    // A ticked box without a selection marks the id before its list: 15 and 21.
    if (Checked(model, "LMDCheckBoxOneDir"))
        mark(model.itemIndex("Z16_OneDirSkills") + kOneDirectionFirstId);
    if (Checked(model, "LMDCheckBoxAdditionalSkills")) {
        run.additional = model.itemIndex("Z16_AdditionalSkills");
        mark(*run.additional + kAdditionalFirstId);
    }
    return run;
}

}  // namespace kw::editions

namespace kw {

KW_HANDLER(LMDSpBtn_Z16_GenerateClick) {
    Model& model = session.model();
    editions::WriteIntoView(model, editions::ClearEdition16View, [&] {
        const editions::Edition16Run run = editions::ReadEdition16(model);
        script::Writer out(model.at(blocks::kEdition16View));
        out.clear();
        editions::WriteOpening(session, out, run);
        editions::WriteUnmapping(out);
        editions::WriteDeclarationsAndData(model, out, run);
        editions::WriteVariables(model, out, run);
        editions::WriteMainBlock(model, out, run);
        editions::WriteComboBanner(out);
        editions::WriteEdition16Tail(model, out, run);
    });
    model.at("LMDSpBtn_Z16_Copy").enabled = true;
}

}  // namespace kw
