// The ZOTA 16 tab's script, written into the tab's script view: five skill slots switched with
// a held button and the D-pad, run to the left or the right by a press or a double tap, a skill
// with one direction, an additional skill, LED colours per slot and a shot-power limit. The
// generation enables the tab's copy button; copying is that button's work (edition_views.cpp).
#include "generators/other/edition16.h"

#include <string>
#include <string_view>

#include "blocks/choices.h"
#include "blocks/frame.h"
#include "data/controls.h"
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

// Index 0 is the default slot and indices 1 to 4 are the D-pad slots in the order up, right, down,
// left. Every D-pad loop below runs slot from 1 and stores into index slot - 1, so the third combo
// (RightSkill) fills dpad[1].
constexpr std::string_view kSlotCombos[kEdition16Slots] = {
    controls::edition16::DefaultSkill, controls::edition16::UpSkill,
    controls::edition16::RightSkill, controls::edition16::DownSkill,
    controls::edition16::LeftSkill};
// The loops start at 1 so that they skip this slot. The default slot is always read apart from the
// D-pad slots.
constexpr std::size_t kDefault = 0;

constexpr std::int32_t kOneDirectionFirstId = 16;  // Z16_OneDirSkills holds ids 16 to 21
constexpr std::int32_t kAdditionalFirstId = 22;    // Z16_AdditionalSkills holds ids 22 to 26
// Items of Z16_AdditionalSkills.
constexpr std::int32_t kInAirRainbow = 0;
// These values are compared with the item held in run.additional. WriteMainBlock and
// WriteVariables test juggling and chest flick with >=, so their order counts: item 3 gets the
// juggling blocks and the Repeat variable, and item 4 gets those and the chest-flick blocks too.
constexpr std::int32_t kInAirElastico = 1;
constexpr std::int32_t kSombrero = 2;
constexpr std::int32_t kJugglingBall = 3;
constexpr std::int32_t kChestFlick = 4;

// "ZOTA 16" in block letters: nine lines of 73 characters.
void WriteEditionBanner(Writer& out) {
    // Each row is padded to 73 characters by out.line. The rows stand inside a block comment of
    // the generated script that opens and closes around them.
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

// Only the in-air rainbow, in-air elastico and sombrero items have notes of their own. Juggling,
// chest flick, a negative item and an absent additional skill all give AdditionalNote::None.
AdditionalNote NoteOf(const std::optional<std::int32_t>& additional) {
    if (!additional) return AdditionalNote::None;
    switch (*additional) {
        case kInAirRainbow: return AdditionalNote::InAirRainbow;
        case kInAirElastico: return AdditionalNote::InAirElastico;
        case kSombrero: return AdditionalNote::Sombrero;
        default: return AdditionalNote::None;
    }
}

// The opening frame draws the banner through WriteEditionBanner, then the skill summary, the
// description and the additional-skill notes follow. The summary lists the one-direction skill
// only while its box is ticked. The description takes that skill's name whatever the box holds.
void WriteOpening(Session& session, Writer& out, const Edition16Run& run) {
    const Model& model = session.model();
    WriteOpeningFrame(session, out, WriteEditionBanner);

    SkillSummary summary;
    for (std::size_t slot = 1; slot < kEdition16Slots; ++slot)
        summary.dpad[slot - 1] = SelectedOrEmpty(model, kSlotCombos[slot]);
    summary.defaultSkill = SelectedOrEmpty(model, kSlotCombos[kDefault]);
    if (Checked(model, controls::edition16::EnableOneDirection))
        summary.oneDirection = SelectedOrEmpty(model, controls::edition16::OneDirectionSkill);
    if (run.additional)
        summary.additional = SelectedOrEmpty(model, controls::edition16::AdditionalSkill);
    WriteSkillSummary(out, summary);

    Description description;
    description.holdButton = Button(model, controls::edition16::HoldButton);
    description.dpadSkills = summary.dpad;
    description.defaultSkill = summary.defaultSkill;
    description.leftButton = Button(model, controls::edition16::LeftButton);
    description.rightButton = Button(model, controls::edition16::RightButton);
    description.oneDirectionButton = Button(model, controls::edition16::OneDirectionButton);
    // A double tap is chosen by any index other than 0, a negative index included. Index 0 is the
    // press-and-release form that WriteOneDirection writes as kOneDirectionOnRelease.
    description.oneDirectionDoubleTap =
        model.itemIndex(controls::edition16::OneDirectionClick) != 0;
    description.oneDirectionSkill = SelectedOrEmpty(model, controls::edition16::OneDirectionSkill);
    WriteDescription(out, description);

    if (run.additional) {
        WriteAdditionalNotes(model, out, NoteOf(run.additional),
                             controls::edition16::AdditionalFirstButton,
                             controls::edition16::AdditionalSecondButton);
    }
}

// The four Elite paddles, buttons 24 to 27, never reach the console.
void WriteUnmapping(Writer& out) {
    // The rule has the form "//", then 62 hyphens and a trailing blank, and it stands above and
    // below the heading.
    const std::string rule = "//" + Rule('-', 62) + " ";
    out.line(rule);
    out.line("// UNMAPING", 60);
    out.line(rule);
    out.rows({"unmap 24;  // Paddle Right 1", "unmap 25;  // Paddle Right 2",
              "unmap 26;  // Paddle Left  1", "unmap 27;  // Paddle Left  2"});
}

// Declarations come in this order: the common heading read from the edition-16 double-click edit
// with the five Delay defines, then timelimit from the same edit, the button layout, the
// default-skill define, the skill defines and the data segment.
void WriteDeclarationsAndData(Model& model, Writer& out, const Edition16Run& run) {
    current::WriteDeclarations(
        model, out,
        {.doubleClickEdit = controls::edition16::DoubleClickTime, .delayDefines = true});
    out.line(TimeLimitDefine(Number(model, controls::edition16::DoubleClickTime)));
    WriteButtonLayout(
        model, out,
        {.hold = controls::edition16::HoldButton,
         .left = controls::edition16::LeftButton,
         .right = controls::edition16::RightButton,
         .oneDirection = controls::edition16::OneDirectionButton,
         .additional = controls::edition16::AdditionalFirstButton,
         .leftComment = ";// Modifier Button to activate skill to the Left - Bank 1 ",
         .rightComment = ";// Modifier Button to activate skill to the Right- Bank 1 "});
    // A default slot without a selection reads as no skill, like the other slots.
    const std::int32_t item = run.item[kDefault];
    // The define is item + 1, so item 2 gives defaultSkill 3 named by item 2 of SkillsInUse, and
    // item -1 gives 0 with an empty name.
    WriteDefaultSkillDefine(out, item + 1,
                            item >= 0 ? model.item(controls::edition16::SkillsInUse, item) : "");
    WriteSkillDefines(out, /*padded=*/true);
    WriteDataSegment(out);
}

// The VARIABLES heading is written twice on purpose of the loop, each time between two rules.
// D-pad variables are written only for slots with a selection, each with its id, which is item +
// 1.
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
    // Only a slot can mark id 4, because the one-direction and additional ids start at 15. So
    // b_Exit is declared when some slot holds item 3.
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
    // run.additional is engaged whenever the additional box is ticked, even with no selection
    // (-1). Its presence alone declares these two variables.
    if (run.additional) out.rows({{"int faceUP;", 13}, {"int time_to_DblClick_1;", 23}});
    out.rows({{"int w_delay1;", 52}, {"int w_delay2;", 52}});
    // The >= test declares Repeat for items 3 (juggling) and 4 (chest flick).
    if (run.additional && *run.additional >= kJugglingBall) out.line("int Repeat;", 50);

    // A fixed shot power wins over the switchable one. Only the switchable form adds an init
    // block, which sets the LED to the up colour at start.
    if (Checked(model, controls::button_layout::FixedShotPower)) {
        out.line(
            Cat("int ShootPower    = ", Number(model, controls::button_layout::FixedShotPowerValue),
                "; // Shot Power", Blanks(3)));
    } else if (Checked(model, controls::shot_restriction::AddShotPower)) {
        // A start colour without a selection reads as the first colour.
        out.line(Cat("int ShootPower    = ", Number(model, controls::shot_restriction::UpPower),
                     "; // Shot Power", Blanks(3)));
        out.blanks(47);
        out.line(Cat("init { ", ColourStatement(model, controls::shot_restriction::UpColour),
                     "}   //  ", ColourName(model, controls::shot_restriction::UpColour)));
        out.blanks(47);
    }
}

// --- main block -------------------------------------------------------------------------------

void WriteRunToTheSides(const Model& model, Writer& out) {
    // Each double-tap body counts its own timer down by get_rtime(). A first press arms the timer
    // with timelimit, and a second press within it runs DIRECTION_OF_L_ANALOG. The left side sets
    // RightON to 0 and the right side sets it to 1.
    WriteRunButtons(
        out, {.leftDoubleTap = model.itemIndex(controls::edition16::LeftClick) != 0,
              .rightDoubleTap = model.itemIndex(controls::edition16::RightClick) != 0,
              .leftDouble =
                  [](Writer& w) {
                      // The left body ends with a rule, while the right body ends with a blank
                      // line of 48.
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

// This writes nothing unless the one-direction box is ticked. Click index 0 runs the skill on
// release. Any other index runs it on a double tap that uses time_to_DblClick_R, the right run
// button's timer, so a tap of either button can count as the other's first tap.
void WriteOneDirection(const Model& model, Writer& out) {
    if (!Checked(model, controls::edition16::EnableOneDirection)) return;
    WriteOneDirectionHeading(out, Button(model, controls::edition16::OneDirectionButton));
    if (model.itemIndex(controls::edition16::OneDirectionClick) == 0) {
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
    const std::int32_t line =
        model.itemIndex(controls::edition16::OneDirectionSkill) + kOneDirectionFirstId - 1;
    // The run statement stands between an opening brace and a closing brace. That brace pair is
    // the body of the release test, or of the else-if of the double tap.
    out.rows({
        {"      {", 48},
        {"        //-------------------", 51},
        Blanks(8) + model.item(controls::edition16::RunStatements, line),
        {"      }//--------------------", 53},
    });
}

// The button names are fetched inside each case, so a case reads only the buttons it writes. Only
// the first three items write lines here.
void WriteAdditionalSkill(const Model& model, Writer& out, const Edition16Run& run) {
    if (!run.additional) return;
    WriteAdditionalHeading(out);
    auto first = [&model]() -> const std::string& {
        return Button(model, controls::edition16::AdditionalFirstButton);
    };
    auto second = [&model]() -> const std::string& {
        return Button(model, controls::edition16::AdditionalSecondButton);
    };
    switch (*run.additional) {
        case kInAirRainbow:
            out.line(Cat("     // In Air Rainbow    \\/Double tap ", first(), " \\/", Blanks(14)));
            out.rows({
                "      if (time_to_DblClick_1>0) time_to_DblClick_1=time_to_DblClick_1 - get_rtime(); ",
                "      if (event_press(DopBTN) && time_to_DblClick_1<=0) "
                "{time_to_DblClick_1=timelimit;}  ",
                "      else if (event_press(DopBTN)&& time_to_DblClick_1>0 ){combo_run(InAirRainbow);} ",
            });
            // The in-air rainbow uses the first button alone and its own timer,
            // time_to_DblClick_1.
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
        // Juggling and chest flick are written later by WriteJuggling and WriteChestFlick in
        // WriteMainBlock.
        default: return;  // juggling has blocks of its own
    }
}

// First, colour combos without a selection are given their first colour, so that each of the five
// ColourStatement calls below has one to read. The model is not const for this reason.
void WriteColourIndication(Model& model, Writer& out) {
    if (!Checked(model, controls::edition16::ColourIndication)) return;
    SelectFirstColourWhereNone(model, controls::edition16::Colours);
    // The colours are set only while the adapter reports a PS4, Xbox 360 or PS3 controller.
    out.line(
        "       if (get_controller() == PIO_PS4 ||get_controller() == PIO_XB360 ||get_controller() "
        "== PIO_PS3) {");
    // Each slot's colour is tested against the slot's define in turn. When several defines share a
    // value, the later statement sets the colour last.
    out.line("         if(SKill == DpadUP) " +
             ColourStatement(model, controls::edition16::UpColour));
    out.line("         if(SKill == DpadR ) " +
             ColourStatement(model, controls::edition16::RightColour));
    out.line("         if(SKill == DpadD ) " +
             ColourStatement(model, controls::edition16::DownColour));
    out.line("         if(SKill == DpadL ) " +
             ColourStatement(model, controls::edition16::LeftColour));
    out.line("         if(SKill == defaultSkill)" +
             ColourStatement(model, controls::edition16::DefaultColour));
    out.line("       }", 52);
    out.line(Blanks(5) + "//" + Rule('-', 62));
}

// The condition is the one under which WriteVariables declares ShootPower, so the limit never
// refers to an undeclared variable.
void WriteShotPower(const Model& model, Writer& out) {
    if (!Checked(model, controls::button_layout::FixedShotPower) &&
        !Checked(model, controls::shot_restriction::AddShotPower))
        return;
    out.line("      //////////////// SHOT POWER /////////////////////////////", 64);
    WriteShotPowerLimit(out);
    out.blanks(11);
    out.blanks(11);
    // While the shot button is held, sprint is released.
    out.line("       if(get_val(ShotBtn)) set_val(SprintBtn,0);", 59);
    out.blanks(11);
}

// The sections follow the script's order inside the OnOffMods block. Slots without a selection
// stay empty in the switching, and an empty default reads as "NONE".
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
    // The same >= tests as in WriteVariables: juggling blocks for items 3 and 4, chest-flick
    // blocks for item 4 only.
    if (run.additional && *run.additional >= kJugglingBall) WriteJuggling(out);
    if (run.additional && *run.additional >= kChestFlick) WriteChestFlick(out);
    WriteShotPower(model, out);
    // These rows close the ON / OFF mods block, then the main block.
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

// The value returned is a reference to a static empty string when the index is negative or not
// below the item count, so the reference stays valid after return either way.
const std::string& SelectedOrEmpty(const Model& model, std::string_view combo) {
    static const std::string kEmpty;
    const Control& c = model.at(combo);
    return c.itemIndex >= 0 && c.itemIndex < c.count() ? c.items[c.itemIndex] : kEmpty;
}

// This reads every selection once, before anything is written. run.marks records which ids are
// used, and ids of 0 or less, or past the end of the marks, are dropped.
Edition16Run ReadEdition16(const Model& model) {
    Edition16Run run;
    auto mark = [&run](std::int32_t id) {
        if (id > 0 && id < static_cast<std::int32_t>(run.marks.size()))
            run.marks[static_cast<std::size_t>(id)] = true;
    };
    for (std::size_t slot = 0; slot < kEdition16Slots; ++slot) {
        run.item[slot] = model.itemIndex(kSlotCombos[slot]);
        // A slot at item 2 marks id 3, and a slot without a selection (-1) would give id 0, which
        // mark ignores.
        if (run.item[slot] >= 0) mark(run.item[slot] + 1);
    }
    // A ticked box without a selection marks the id before its list: 15 and 21.
    if (Checked(model, controls::edition16::EnableOneDirection))
        mark(model.itemIndex(controls::edition16::OneDirectionSkill) + kOneDirectionFirstId);
    if (Checked(model, controls::edition16::EnableAdditional)) {
        // The raw index is kept, -1 too, so that NoteOf, WriteAdditionalSkill and the >= tests see
        // the ticked-but-empty case as no known skill.
        run.additional = model.itemIndex(controls::edition16::AdditionalSkill);
        mark(*run.additional + kAdditionalFirstId);
    }
    return run;
}

}  // namespace kw::editions

namespace kw {

// The run is read inside the call to WriteIntoView, and the sections are then written into the
// cleared view in script order. The copy button is enabled after the view is written, so copying
// finds a finished script.
KW_COMMAND(GenerateEdition16Script) {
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
    model.at(controls::edition16::Copy).enabled = true;
}

}  // namespace kw
