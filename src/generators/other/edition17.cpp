// The ZOTA 17 tab's script, written into the tab's script view: five skill slots switched with
// a held button and the D-pad, run to the left or the right by two buttons, a skill with one
// direction, an additional skill, LED colours per slot and the mods of the other tabs (low
// driven shot, shot power, celebrations, VM speed, bridge dribble). It is not copied: the tab's
// copy picture does that (edition_views.cpp).
#include "generators/other/edition17.h"

#include <string>
#include <string_view>

#include "blocks/choices.h"
#include "blocks/frame.h"
#include "data/controls.h"
#include "generators/current/sections.h"
#include "generators/other/editions.h"
#include "program/session.h"

namespace kw::editions {

using script::Writer;
using text::Blanks;
using text::Cat;
using text::Rule;

namespace {

// Slot order matters: index 0 is the default slot and 1 to 4 are up, right, down and left. Every
// loop here starts at 1 and writes slot into index slot − 1 of a four-entry D-pad array, so slot 3
// (down) lands in entry 2.
constexpr std::string_view kSlotCombos[kEdition17Slots] = {
    controls::edition17::ShareSkill, controls::edition17::UpSkill, controls::edition17::RightSkill,
    controls::edition17::DownSkill, controls::edition17::LeftSkill};
// Slot 0, which the loops over the D-pad skip and read apart.
constexpr std::size_t kDefault = 0;  // the slot on the view/share button

// ReadEdition17 swaps this item for kVDragBack in slotId, so a slot that shows item 22 prints,
// names and runs id 27.
constexpr std::int32_t kInAirRainbow = 22;  // the item whose slot runs the V drag back
constexpr std::int32_t kVDragBack = 27;
// The additional-skill id that WriteAdditionalSkill writes in one of two forms, depending on
// whether the second button is visible.
constexpr std::int32_t kBodyFeintUniversal = 28;
// Additional ids 25 and 26 set run.juggling; only 26 also sets run.chestFlick.
constexpr std::int32_t kJugglingBall = 25;
constexpr std::int32_t kChestFlick = 26;

// The skill names of the comments: the marking list's item of a slot's id.
const std::string& Name(const Model& model, const Edition17Run& run, std::size_t slot) {
    // Looks up the slot's id, not its item, in the skills-in-use list. A slot on item 22 is
    // therefore named after id 27's entry. The slot's own combo is handed along with it.
    return ItemChosen(model, controls::edition17::SkillsInUse, run.slotId[slot], kSlotCombos[slot],
                      Pick::Skill);
}

// The run statement of a skill that its own button starts (the skill with one direction, the
// additional skill): the rows of ids 1 to 15 test the active slot's skill first
// ("if( SKill== 3) {...}"), which would run the skill only while that slot holds it too, so the
// row goes without its test. `skill` is the combo that chose the id.
std::string OwnButtonRunStatement(const Model& model, std::int32_t id, std::string_view skill) {
    // Rows that begin with this text carry a test of the active slot's skill that a button of its
    // own must not depend on.
    constexpr std::string_view kSlotTest = "if( SKill==";
    const std::string& row =
        ItemChosen(model, controls::edition17::RunStatements, id, skill, Pick::Skill);
    // rfind at position 0 only matches at the start, so rows without the test are returned
    // untouched.
    if (row.rfind(kSlotTest, 0) != 0) return row;
    // Cuts through the first ')'. For example, "if( SKill== 3) {combo_run(X);}" becomes "
    // {combo_run(X);}". A row with no ')' is kept whole.
    const std::size_t close = row.find(')');
    return close == std::string::npos ? row : row.substr(close + 1);
}

// "ZOTA 17" in block letters: eight lines of 72 characters.
void WriteEditionBanner(Writer& out) {
    // Each drawing line is written at width 72, between two frame lines of different lengths.
    static constexpr std::string_view kDrawing[8] = {
        "       $$$$$$$|  $$$$$|  $$$$$$$|   $$$|          $$|    $$$$$$$|",
        "            $$| $$|  $$|   $$$|    $$|$$|        $$$|         $$|",
        "           $$|  $$|  $$|   $$$|   $$|  $$|        $$|        $$|",
        "          $$|   $$|  $$|   $$$|   $$|  $$|        $$|       $$|",
        "         $$|    $$|  $$|   $$$|   $$$$$$$|        $$|      $$|",
        "        $$|     $$|  $$|   $$$|   $$|  $$|        $$|      $$|",
        "       $$$$$$$|  $$$$$|    $$$|   $$|  $$|       $$$$|     $$|",
        "       /______/ /______/ /______/ /______/      /______/ /______/",
    };
    // "/" plus 71 stars opens the frame at 72 characters.
    out.line("/" + Rule('*', 71));
    out.blanks(72);
    for (std::string_view line : kDrawing) out.line(line, 72);
    out.blanks(72);
    out.blanks(72);
    // 73 stars plus "/" close it at 74 characters, followed by one blank line of 73.
    out.line(Rule('*', 73) + "/");
    out.blanks(73);
}

// Only additional ids 21 to 24 have notes. Every other id, including 0 and the juggling ids, gets
// None.
AdditionalNote NoteOf(std::int32_t additional) {
    switch (additional) {
        case 21: return AdditionalNote::FakePass;
        case 22: return AdditionalNote::InAirRainbow;
        case 23: return AdditionalNote::InAirElastico;
        case 24: return AdditionalNote::Sombrero;
        default: return AdditionalNote::None;
    }
}

// The opening: header, notice box, banners, the skill summary, the description and the notes
// of the additional skill.
void WriteOpening(Session& session, Writer& out, const Edition17Run& run) {
    const Model& model = session.model();
    WriteOpeningFrame(session, out, WriteEditionBanner);

    // The summary names the D-pad slots through Name, so a slot on item 22 is listed under id 27's
    // name.
    SkillSummary summary;
    for (std::size_t slot = 1; slot < kEdition17Slots; ++slot)
        summary.dpad[slot - 1] = Name(model, run, slot);
    summary.defaultSkill = Name(model, run, kDefault);
    // The one-direction and additional entries stay empty unless their features are on.
    // run.additional is -1 whenever the additional box is unticked.
    if (Checked(model, controls::edition17::EnableOneDirection))
        summary.oneDirection = SkillName(model, controls::edition17::OneDirectionSkill);
    if (run.additional >= 0)
        summary.additional = SkillName(model, controls::edition17::AdditionalSkill);
    WriteSkillSummary(out, summary);

    Description description;
    description.holdButton = Button(model, controls::edition17::HoldButton);
    for (std::size_t slot = 1; slot < kEdition17Slots; ++slot)
        description.dpadSkills[slot - 1] = std::to_string(run.slotId[slot]);
    // Unlike the summary, the default skill here is read straight from the share combo's
    // selection, without the 22→27 swap.
    description.defaultSkill = SkillName(model, controls::edition17::ShareSkill);
    description.leftButton = Button(model, controls::edition17::LeftButton);
    description.rightButton = Button(model, controls::edition17::RightButton);
    description.oneDirectionButton = Button(model, controls::edition17::OneDirectionButton);
    // Any click index other than 0 counts as a double tap here, whereas ReadEdition17 tests for
    // index 1 when deciding whether ONE_TAP is needed.
    description.oneDirectionDoubleTap =
        model.itemIndex(controls::edition17::OneDirectionClick) != 0;
    description.oneDirectionSkill = SkillName(model, controls::edition17::OneDirectionSkill);
    WriteDescription(out, description);

    // The notes name both additional buttons; they are written only while the additional skill is
    // enabled.
    if (run.additional >= 0) {
        WriteAdditionalNotes(model, out, NoteOf(run.additional),
                             controls::edition17::AdditionalFirstButton,
                             controls::edition17::AdditionalSecondButton);
    }
}

// Declarations, button layout, skill defines, data segment, celebration constants.
void WriteDeclarationsAndData(Model& model, Writer& out, const Edition17Run& run) {
    current::WriteDeclarations(model, out, {.delayDefines = true, .doubleClickDefine = false});
    out.line(TimeLimitDefine(Number(model, controls::button_layout::DoubleClickTime)));
    WriteButtonLayout(model, out,
                      {.hold = controls::edition17::HoldButton,
                       .left = controls::edition17::LeftButton,
                       .right = controls::edition17::RightButton,
                       .oneDirection = controls::edition17::OneDirectionButton,
                       .additional = controls::edition17::AdditionalFirstButton,
                       .leftComment = ";// Modifier Button to activate skill to the Left   ",
                       .rightComment = ";// Modifier Button to activate skill to the Right  "});
    out.line(
        Cat("define time_to_dblclick  = ", Number(model, controls::button_layout::DoubleClickTime),
            "; // Time to Double click", Blanks(5)));
    // defaultSkill is defined from slot 0's id and name. The script's SKill variable starts from
    // it.
    WriteDefaultSkillDefine(out, run.slotId[kDefault], Name(model, run, kDefault));
    WriteSkillDefines(out, /*padded=*/false);
    WriteDataSegment(out);
    current::WriteCelebrationDeclarations(model, out);
}

void WriteVariables(Model& model, Writer& out, const Edition17Run& run) {
    // "//", 62 dashes and 3 blanks make 67 characters, the width the "// VARIABLES" line is
    // written at.
    const std::string rule = Cat("//", Rule('-', 62), Blanks(3));
    out.line(rule);
    out.line(rule);
    out.line("// VARIABLES", 67);
    out.line(rule);
    // Entries stay empty for items 0 ("None") and -1 (no selection), because only item > 0 fills
    // one.
    std::array<std::optional<DpadSkill>, 4> dpad;
    for (std::size_t slot = 1; slot < kEdition17Slots; ++slot)
        if (run.item[slot] > 0)
            dpad[slot - 1] = DpadSkill{run.slotId[slot], Name(model, run, slot)};
    WriteDpadVariables(out, dpad);

    out.rows({
        script::BlankLine(47),
        {"int ZX, ZY;", 48},
        {"int LX, LY;          // Direction of Left Stick", 56},
        {"int RightON           =FALSE;", 57},
        {"int Elastico          =FALSE;", 57},
    });
    WriteZoneVariables(out);
    // These variables are written only when a used skill's combo needs them. Ids 28 and 29 share
    // w_BodyFeint_BallRoll.
    if (run.used[4]) out.line("int b_Exit;", 42);
    if (run.used[28] || run.used[29]) out.line("int w_BodyFeint_BallRoll ;", 57);
    out.rows({
        {"int Points             =0;", 59},
        {"int OnOffMods          =TRUE;", 57},
        {"int OneDirectSkill;", 51},
        {"int dob;", 47},
        {"int w_AdvancedElastico =10;", 47},
        {"int SKill              = defaultSkill;", 43},
        {"int b_Standing;", 52},
    });
    // faceUP and time_to_DblClick_1 exist only while the additional skill is enabled.
    if (run.additional >= 0) out.rows({"int faceUP;  ", "int time_to_DblClick_1;"});
    out.rows({{"int w_delay1;", 52}, {"int w_delay2;", 52}});
    // Repeat is what juggling repeats on; CHEST_FLICK sets it too, wherever its skill sits.
    if (run.additional > 20 || Edition17Combos(run)[Combo::ChestFlick]) out.line("int Repeat;", 50);
    current::WriteFinesseVariable(model, out);
    current::WriteShotPowerAndTwoScriptsSlot(model, out, {}, {.slot = false});
    out.blanks(47);
    out.blanks(47);
}

// The double tap of a run or start button: the first press opens the window, a press within it
// runs `action`.
struct DoubleTap {
    // The fields are written in this order: rule, comment, the two tap tests on trigger, each
    // action line as given, then closing.
    std::string rule;     // the line over the block
    std::string comment;  // "double click :" and the button
    std::string_view trigger;
    std::vector<std::string> action;
    script::Ln closing;
};

// The first press of the trigger with tap clear runs ONE_TAP. A press while tap is set runs the
// action. ONE_TAP itself is written in the tail, and only when run.doubleTap is set.
void WriteDoubleTap(Writer& out, const DoubleTap& d) {
    const std::string trigger(d.trigger);
    out.line(d.rule);
    out.line(d.comment);
    out.line(Cat("       if (event_press(", trigger, ") && !tap) {", Blanks(6)));
    out.line("                   combo_run(ONE_TAP);", 56);
    out.line("       // Second tap", 56);
    out.line(Cat("       }else if (event_press(", trigger, ") && tap ){ "));
    for (const std::string& line : d.action) out.line(line);
    out.line("       }", 55);
    out.line(d.closing);
}

void WriteRunToTheSides(const Model& model, Writer& out) {
    // One LeftRightClick setting decides the double tap of both run buttons.
    const bool doubleTap = model.itemIndex(controls::edition17::LeftRightClick) != 0;
    out.blanks(48);
    WriteRunButtons(
        out, {.leftDoubleTap = doubleTap,
              .rightDoubleTap = doubleTap,
              .leftDouble =
                  [&model](Writer& w) {
                      // Both actions clear tap and start DIRECTION_OF_L_ANALOG. They differ only
                      // in RightON: 0 for the left button, 1 for the right.
                      WriteDoubleTap(w, {.rule = Blanks(6) + Rule('/', 57),
                                         .comment = "      //   double click : " +
                                                    Button(model, controls::edition17::LeftButton),
                                         .trigger = "Lbtn",
                                         .action = {text::Pad("                  tap=FALSE;", 53),
                                                    "                  RightON= 0;combo_run("
                                                    "DIRECTION_OF_L_ANALOG);"},
                                         .closing = {"      //" + Rule('-', 62) + " "}});
                  },
              .rightDouble =
                  [&model](Writer& w) {
                      WriteDoubleTap(w, {.rule = Blanks(6) + Rule('/', 58) + " ",
                                         .comment = "      //  double click :" +
                                                    Button(model, controls::edition17::RightButton),
                                         .trigger = "Rbtn",
                                         .action = {text::Pad("                  tap=FALSE;", 53),
                                                    "                  RightON= 1;combo_run("
                                                    "DIRECTION_OF_L_ANALOG);"},
                                         .closing = script::BlankLine(48)});
                  }});
}

void WriteOneDirection(const Model& model, Writer& out) {
    if (!Checked(model, controls::edition17::EnableOneDirection)) return;
    const std::int32_t skill = model.itemIndex(controls::edition17::OneDirectionSkill);
    WriteOneDirectionHeading(out, Button(model, controls::edition17::OneDirectionButton));
    // Click index 0 starts the skill from a single start line. Any other index goes through
    // WriteDoubleTap on OneDirectBtn.
    if (model.itemIndex(controls::edition17::OneDirectionClick) == 0) {
        // "0. None" has no run statement: a start line without one would take the next
        // statement of the main block as its own.
        if (skill <= 0) return;
        // Each start line needs exactly one statement after it, which is why the run statement
        // follows directly.
        out.line(kOneDirectionOnRelease);
        out.line(Blanks(18) +
                 OwnButtonRunStatement(model, skill, controls::edition17::OneDirectionSkill));
        return;
    }
    // With skill 0 this still writes the double-tap block. Its action then holds whatever row
    // OwnButtonRunStatement gives for id 0.
    WriteDoubleTap(
        out, {.rule = Blanks(6) + Rule('/', 51) + " ",
              .comment = "      // double click :" +
                         Button(model, controls::edition17::OneDirectionButton),
              .trigger = "OneDirectBtn",
              .action = {Blanks(41),
                         Blanks(18) + OwnButtonRunStatement(
                                          model, skill, controls::edition17::OneDirectionSkill)},
              .closing = {"   //" + Rule('-', 62)}});
}

void WriteAdditionalSkill(Model& model, Writer& out, const Edition17Run& run) {
    if (run.additional < 0) return;
    WriteAdditionalHeading(out);
    const std::string& first = Button(model, controls::edition17::AdditionalFirstButton);
    // The second button is read only when a case calls this. Cases 21 and 22, and the single-press
    // form of 28, never read it.
    auto second = [&model]() -> const std::string& {
        return Button(model, controls::edition17::AdditionalSecondButton);
    };
    // Ids 21 to 24 and 28 have forms of their own. All other ids, including 0 and 25 to 27, fall
    // to the hold-and-press default.
    switch (run.additional) {
        case 21:
            out.line(Cat("     // Fake pass    \\/press button : ", first, " \\/", Blanks(14)));
            out.line(Cat("        if(  event_press(", first,
                         ")) {OneDirectSkill=21; combo_run(FAKE_SHOT); }", Blanks(4)));
            return;
        case 22:
            out.line(Cat("     // In Air Rainbow    \\/press ", first, " \\/", Blanks(14)));
            out.blanks(83);
            out.line(Cat("      if (event_press(", first, ")){combo_run(InAirRainbow);} "));
            return;
        case 23:
            out.line(AdditionalTitle(AdditionalNote::InAirElastico, first, second()));
            WriteInAirElasticoStart(out, first, second());
            return;
        case 24:
            out.line(AdditionalTitle(AdditionalNote::Sombrero, first, second()));
            out.line("      //" + Rule('-', 62));
            WriteHoldAndPress(out, first, second(), "Sombrero");
            out.line("   //" + Rule('-', 62));
            return;
        case kBodyFeintUniversal:
            // Visibility of the second button decides the form. The default branch turns it
            // visible, so a later generation with id 28 can take the hold form.
            if (!model.visible(controls::edition17::AdditionalSecondButton)) {
                out.line(Cat("     // Body Feint Universal   \\/press button : ", first, " \\/",
                             Blanks(14)));
                out.line(
                    Cat("        if(  event_press(", first, ")) combo_run(BodyFeint);", Blanks(5)));
            } else {
                out.line(Cat("     // Body Feint Universal   \\/hold button : ", first,
                             " and press :", second()));
                WriteHoldAndPress(out, first, second(), "BodyFeint");
            }
            return;
        default:
            // Changes the model, not only the script: the second button's label and combo are
            // shown for the hold-and-press form.
            model.at(controls::edition17::AdditionalSecondLabel).visible = true;
            model.at(controls::edition17::AdditionalSecondButton).visible = true;
            out.line(Cat("     //     \\/hold button : ", first, " \\/ ", second()));
            // "0. None" has no run statement to hold the press to.
            if (run.additional == 0) return;
            // Holding the first button and pressing the second starts the skill. The run statement
            // is stripped of its slot test so it runs whatever SKill holds.
            out.line(Cat("        if( get_val(", first, ") && event_press(", second(), ")) "));
            out.line(Blanks(18) + OwnButtonRunStatement(model, run.additional,
                                                        controls::edition17::AdditionalSkill));
    }
}

void WriteColourIndication(Model& model, Writer& out) {
    if (!Checked(model, controls::edition17::ColourIndication)) return;
    // Gives any colour combo left on no selection its first colour before ColourStatement reads
    // it.
    SelectFirstColourWhereNone(model, controls::edition17::Colours);
    out.line("       //  COLOR INDICATION  " + Rule('-', 37));
    // The first matching branch wins. If SKill equals two of these defines, the earlier D-pad
    // branch sets the colour and the default never does.
    out.line("         if(SKill == DpadUP) " +
             ColourStatement(model, controls::edition17::UpColour));
    out.line("         else if(SKill == DpadR ) " +
             ColourStatement(model, controls::edition17::RightColour));
    out.line("         else if(SKill == DpadD ) " +
             ColourStatement(model, controls::edition17::DownColour));
    out.line("         else if(SKill == DpadL ) " +
             ColourStatement(model, controls::edition17::LeftColour));
    out.line("         else if(SKill == defaultSkill)" +
             ColourStatement(model, controls::edition17::ShareColour));
    out.line(Cat("       //", Rule('-', 56), Blanks(3)));
    out.line("     //" + Rule('-', 62));
}

void WriteMainBlock(Model& model, Writer& out, const Edition17Run& run) {
    // The sections follow the order the main block is written in. The closing rows at the end must
    // come last, because they end the ON / OFF mods block and the main block.
    current::WriteMainOpening(model, out, {.leadingBlank = false});
    current::WriteVmSpeed(model, out, {.sixMsTrailingBlank = true});
    current::WriteLowDrivenShot(model, out, {.pressTrailingBlanks = 0});
    current::WriteShotPowerSwitch(
        model, out, {.releaseTrailing = 1, .restrictionForm = {.shortComment = true}});

    SkillSwitching switching{
        .defaultNone = " NONE", .releaseThroughFunction = true, .blankLinesAfter = 2};
    for (std::size_t slot = 1; slot < kEdition17Slots; ++slot)
        if (run.item[slot] > 0) switching.dpad[slot - 1] = Name(model, run, slot);
    if (run.item[kDefault] > 0) switching.defaultSkill = Name(model, run, kDefault);
    WriteSkillSwitching(out, switching);

    current::WriteCelebrations(model, out);
    current::WriteBridge(model, out, {.secondTapBlank = 41});
    WriteRunToTheSides(model, out);
    WriteOneDirection(model, out);
    WriteAdditionalSkill(model, out, run);
    WriteColourIndication(model, out);
    // Juggling is written for additional ids 25 and 26; the chest flick only for 26.
    if (run.juggling) WriteJuggling(out);
    if (run.chestFlick) WriteChestFlick(out);
    // Either shot-power option adds the limit and keeps sprint released while the shot button is
    // held.
    if (Checked(model, controls::button_layout::FixedShotPower) ||
        Checked(model, controls::shot_restriction::AddShotPower)) {
        WriteShotPowerLimit(out);
        out.line("      if(get_val(ShotBtn)) set_val(SprintBtn,0);");
    }
    out.rows({
        script::BlankLine(48),
        script::BlankLine(46),
        {"   }// ON / OFF mods", 46},
        "    //" + Rule('-', 62),
        script::BlankLine(69),
        "  //" + Rule('-', 62),
        {"} // end of main block", 48},
        script::BlankLine(48),
    });
}

}  // namespace

Edition17Run ReadEdition17(const Model& model) {
    Edition17Run run;
    for (std::size_t slot = 0; slot < kEdition17Slots; ++slot) {
        // The raw ItemIndex per slot: -1 for no selection, 0 for "None".
        run.item[slot] = model.itemIndex(kSlotCombos[slot]);
        // Only item 22 is swapped; all other items keep their own id.
        run.slotId[slot] = run.item[slot] == kInAirRainbow ? kVDragBack : run.item[slot];
    }
    // Ignores 0, negative ids and ids past the end of the table, so "None" and no selection mark
    // nothing.
    auto mark = [&run](std::int32_t id) {
        if (id > 0 && id < static_cast<std::int32_t>(run.used.size()))
            run.used[static_cast<std::size_t>(id)] = true;
    };
    for (std::size_t slot = 0; slot < kEdition17Slots; ++slot) {
        // Both item and id are marked. A slot on 22 marks 22 and 27, so both skills' combos are
        // written.
        mark(run.item[slot]);
        mark(run.slotId[slot]);
    }
    if (Checked(model, controls::edition17::EnableOneDirection))
        mark(model.itemIndex(controls::edition17::OneDirectionSkill));
    // Unticked, additional stays -1. Every later test of additional >= 0 or > 0 relies on that.
    if (Checked(model, controls::edition17::EnableAdditional)) {
        run.additional = model.itemIndex(controls::edition17::AdditionalSkill);
        mark(run.additional);
    }
    run.bridgeSprint = On(model, controls::defence::Bridge) &&
                       On(model, controls::defence::BridgeBySprintDoubleTap);
    // ONE_TAP is needed when a run button or the one-direction button is on click index 1, or when
    // the bridge dribble uses a double tap of sprint.
    run.doubleTap = model.itemIndex(controls::edition17::LeftRightClick) == 1 ||
                    model.itemIndex(controls::edition17::OneDirectionClick) == 1 ||
                    run.bridgeSprint;
    run.juggling = run.additional == kJugglingBall || run.additional == kChestFlick;
    run.chestFlick = run.additional == kChestFlick;
    return run;
}

}  // namespace kw::editions

namespace kw {

KW_COMMAND(GenerateEdition17Script) {
    Model& model = session.model();
    // The shot-restriction colours are filled in before the run is read and the script is written.
    SelectFirstColourWhereNone(model, controls::shot_restriction::Colours);
    editions::WriteIntoView(model, editions::ClearEdition17View, [&] {
        // The choices are read inside the write, after the colour selection above.
        const editions::Edition17Run run = editions::ReadEdition17(model);
        script::Writer out(model.at(blocks::kEdition17View));
        // The view is emptied first, so the script never follows an earlier one.
        out.clear();
        // Order matters: the opening, declarations, variables and main block precede the COMBO
        // BLOCKS banner, and the tail with the combos and functions must follow it.
        editions::WriteOpening(session, out, run);
        editions::WriteDeclarationsAndData(model, out, run);
        editions::WriteVariables(model, out, run);
        editions::WriteMainBlock(model, out, run);
        editions::WriteComboBanner(out);
        editions::WriteEdition17Tail(model, out, run);
    });
}

}  // namespace kw
