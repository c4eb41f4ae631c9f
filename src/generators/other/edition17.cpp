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
#include "generators/current/sections.h"
#include "generators/other/editions.h"
#include "program/session.h"

namespace kw::editions {

using script::Writer;
using text::Blanks;
using text::Cat;
using text::Rule;

namespace {

constexpr std::string_view kSlotCombos[kEdition17Slots] = {"Z17_skill1", "Z17_skill2", "Z17_skill3",
                                                           "Z17_skill4", "Z17_skill5"};
constexpr std::size_t kDefault = 0;  // the slot on the view/share button

constexpr std::int32_t kInAirRainbow = 22;  // the item whose slot runs the V drag back
constexpr std::int32_t kVDragBack = 27;
constexpr std::int32_t kBodyFeintUniversal = 28;
constexpr std::int32_t kJugglingBall = 25;
constexpr std::int32_t kChestFlick = 26;

// The skill names of the comments: the marking list's item of an id.
const std::string& Name(const Model& model, std::int32_t id) {
    return model.item("LMDTextListBox4", id);
}
// The run statement of an id.
const std::string& RunStatement(const Model& model, std::int32_t id) {
    return model.item("ListBoxCombos", id);
}

// The run statement of a skill that its own button starts (the skill with one direction, the
// additional skill): the rows of ids 1 to 15 test the active slot's skill first
// ("if( SKill== 3) {...}"), which would run the skill only while that slot holds it too, so the
// row goes without its test.
std::string OwnButtonRunStatement(const Model& model, std::int32_t id) {
    constexpr std::string_view kSlotTest = "if( SKill==";
    const std::string& row = RunStatement(model, id);
    if (row.rfind(kSlotTest, 0) != 0) return row;
    const std::size_t close = row.find(')');
    return close == std::string::npos ? row : row.substr(close + 1);
}

// "ZOTA 17" in block letters: eight lines of 72 characters.
void WriteEditionBanner(Writer& out) {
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
    out.line("/" + Rule('*', 71));
    out.blanks(72);
    for (std::string_view line : kDrawing) out.line(line, 72);
    out.blanks(72);
    out.blanks(72);
    out.line(Rule('*', 73) + "/");
    out.blanks(73);
}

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

    SkillSummary summary;
    for (std::size_t slot = 1; slot < kEdition17Slots; ++slot)
        summary.dpad[slot - 1] = Name(model, run.slotId[slot]);
    summary.defaultSkill = Name(model, run.slotId[kDefault]);
    if (Checked(model, "EnOneDirSkill")) summary.oneDirection = model.selectedText("CBOneDirSkill");
    if (run.additional >= 0) summary.additional = model.selectedText("CBAddSkill");
    WriteSkillSummary(out, summary);

    Description description;
    description.holdButton = Button(model, "Z17_CtrInput1");
    for (std::size_t slot = 1; slot < kEdition17Slots; ++slot)
        description.dpadSkills[slot - 1] = std::to_string(run.slotId[slot]);
    description.defaultSkill = model.selectedText("Z17_skill1");
    description.leftButton = Button(model, "Z17_CtrInput2");
    description.rightButton = Button(model, "Z17_CtrInput3");
    description.oneDirectionButton = Button(model, "Z17_CtrInput4");
    description.oneDirectionDoubleTap = model.itemIndex("RadGrOneDir") != 0;
    description.oneDirectionSkill = model.selectedText("CBOneDirSkill");
    WriteDescription(out, description);

    if (run.additional >= 0) {
        WriteAdditionalNotes(model, out, NoteOf(run.additional), "Z17_CtrInput5", "Z17_CtrInput6");
    }
}

// Declarations, button layout, skill defines, data segment, celebration constants.
void WriteDeclarationsAndData(Model& model, Writer& out, const Edition17Run& run) {
    current::WriteDeclarations(model, out, {.delayDefines = true, .doubleClickDefine = false});
    out.line(TimeLimitDefine(Text(model, "LMDEdit1")));
    WriteButtonLayout(model, out,
                      {.hold = "Z17_CtrInput1",
                       .left = "Z17_CtrInput2",
                       .right = "Z17_CtrInput3",
                       .oneDirection = "Z17_CtrInput4",
                       .additional = "Z17_CtrInput5",
                       .leftComment = ";// Modifier Button to activate skill to the Left   ",
                       .rightComment = ";// Modifier Button to activate skill to the Right  "});
    out.line(Cat("define time_to_dblclick  = ", Text(model, "LMDEdit1"),
                 "; // Time to Double click", Blanks(5)));
    WriteDefaultSkillDefine(out, run.slotId[kDefault], Name(model, run.slotId[kDefault]));
    WriteSkillDefines(out, /*padded=*/false);
    WriteDataSegment(out);
    current::WriteCelebrationDeclarations(model, out);
}

void WriteVariables(Model& model, Writer& out, const Edition17Run& run) {
    const std::string rule = Cat("//", Rule('-', 62), Blanks(3));
    out.line(rule);
    out.line(rule);
    out.line("// VARIABLES", 67);
    out.line(rule);
    std::array<std::optional<DpadSkill>, 4> dpad;
    for (std::size_t slot = 1; slot < kEdition17Slots; ++slot)
        if (run.item[slot] > 0)
            dpad[slot - 1] = DpadSkill{run.slotId[slot], Name(model, run.slotId[slot])};
    WriteDpadVariables(out, dpad);

    out.rows({
        script::BlankLine(47),
        {"int ZX, ZY;", 48},
        {"int LX, LY;          // Direction of Left Stick", 56},
        {"int RightON           =FALSE;", 57},
        {"int Elastico          =FALSE;", 57},
    });
    WriteZoneVariables(out);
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
    std::string rule;     // the line over the block
    std::string comment;  // "double click :" and the button
    std::string_view trigger;
    std::vector<std::string> action;
    script::Ln closing;
};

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
    const bool doubleTap = model.itemIndex("RadGrLeft") != 0;
    out.blanks(48);
    WriteRunButtons(
        out,
        {.leftDoubleTap = doubleTap,
         .rightDoubleTap = doubleTap,
         .leftDouble =
             [&model](Writer& w) {
                 WriteDoubleTap(
                     w, {.rule = Blanks(6) + Rule('/', 57),
                         .comment = "      //   double click : " + Button(model, "Z17_CtrInput2"),
                         .trigger = "Lbtn",
                         .action = {text::Pad("                  tap=FALSE;", 53),
                                    "                  RightON= 0;combo_run("
                                    "DIRECTION_OF_L_ANALOG);"},
                         .closing = {"      //" + Rule('-', 62) + " "}});
             },
         .rightDouble =
             [&model](Writer& w) {
                 WriteDoubleTap(
                     w, {.rule = Blanks(6) + Rule('/', 58) + " ",
                         .comment = "      //  double click :" + Button(model, "Z17_CtrInput3"),
                         .trigger = "Rbtn",
                         .action = {text::Pad("                  tap=FALSE;", 53),
                                    "                  RightON= 1;combo_run("
                                    "DIRECTION_OF_L_ANALOG);"},
                         .closing = script::BlankLine(48)});
             }});
}

void WriteOneDirection(const Model& model, Writer& out) {
    if (!Checked(model, "EnOneDirSkill")) return;
    const std::int32_t skill = model.itemIndex("CBOneDirSkill");
    WriteOneDirectionHeading(out, Button(model, "Z17_CtrInput4"));
    if (model.itemIndex("RadGrOneDir") == 0) {
        // "0. None" has no run statement: a start line without one would take the next
        // statement of the main block as its own.
        if (skill <= 0) return;
        out.line(kOneDirectionOnRelease);
        out.line(Blanks(18) + OwnButtonRunStatement(model, skill));
        return;
    }
    WriteDoubleTap(out, {.rule = Blanks(6) + Rule('/', 51) + " ",
                         .comment = "      // double click :" + Button(model, "Z17_CtrInput4"),
                         .trigger = "OneDirectBtn",
                         .action = {Blanks(41), Blanks(18) + OwnButtonRunStatement(model, skill)},
                         .closing = {"   //" + Rule('-', 62)}});
}

void WriteAdditionalSkill(Model& model, Writer& out, const Edition17Run& run) {
    if (run.additional < 0) return;
    WriteAdditionalHeading(out);
    const std::string& first = Button(model, "Z17_CtrInput5");
    auto second = [&model]() -> const std::string& { return Button(model, "Z17_CtrInput6"); };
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
            if (!model.visible("Z17_CtrInput6")) {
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
            model.at("LMDLabel13").visible = true;
            model.at("Z17_CtrInput6").visible = true;
            out.line(Cat("     //     \\/hold button : ", first, " \\/ ", second()));
            // "0. None" has no run statement to hold the press to.
            if (run.additional == 0) return;
            out.line(Cat("        if( get_val(", first, ") && event_press(", second(), ")) "));
            out.line(Blanks(18) + OwnButtonRunStatement(model, run.additional));
    }
}

void WriteColourIndication(Model& model, Writer& out) {
    if (!Checked(model, "LMDCheckBox5")) return;
    for (const char* combo : {"Color_1", "Color_2", "Color_3", "Color_4", "Color_5"})
        if (model.itemIndex(combo) < 0) model.setItemIndex(combo, 0);
    out.line("       //  COLOR INDICATION  " + Rule('-', 37));
    out.line("         if(SKill == DpadUP) " + ColourStatement(model, "Color_2"));
    out.line("         else if(SKill == DpadR ) " + ColourStatement(model, "Color_3"));
    out.line("         else if(SKill == DpadD ) " + ColourStatement(model, "Color_4"));
    out.line("         else if(SKill == DpadL ) " + ColourStatement(model, "Color_5"));
    out.line("         else if(SKill == defaultSkill)" + ColourStatement(model, "Color_1"));
    out.line(Cat("       //", Rule('-', 56), Blanks(3)));
    out.line("     //" + Rule('-', 62));
}

void WriteMainBlock(Model& model, Writer& out, const Edition17Run& run) {
    current::WriteMainOpening(model, out, {.leadingBlank = false});
    current::WriteVmSpeed(model, out, {.sixMsTrailingBlank = true});
    current::WriteLowDrivenShot(model, out, {.pressTrailingBlanks = 0});
    current::WriteShotPowerSwitch(
        model, out, {.releaseTrailing = 1, .restrictionForm = {.shortComment = true}});

    SkillSwitching switching{
        .defaultNone = " NONE", .releaseThroughFunction = true, .blankLinesAfter = 2};
    for (std::size_t slot = 1; slot < kEdition17Slots; ++slot)
        if (run.item[slot] > 0) switching.dpad[slot - 1] = Name(model, run.slotId[slot]);
    if (run.item[kDefault] > 0) switching.defaultSkill = Name(model, run.slotId[kDefault]);
    WriteSkillSwitching(out, switching);

    current::WriteCelebrations(model, out);
    current::WriteBridge(model, out, {.secondTapBlank = 41});
    WriteRunToTheSides(model, out);
    WriteOneDirection(model, out);
    WriteAdditionalSkill(model, out, run);
    WriteColourIndication(model, out);
    if (run.juggling) WriteJuggling(out);
    if (run.chestFlick) WriteChestFlick(out);
    if (Checked(model, "LMDLongShotPower") || Checked(model, "ChBox_AddPowerShot")) {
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
        run.item[slot] = model.itemIndex(kSlotCombos[slot]);
        run.slotId[slot] = run.item[slot] == kInAirRainbow ? kVDragBack : run.item[slot];
    }
    auto mark = [&run](std::int32_t id) {
        if (id > 0 && id < static_cast<std::int32_t>(run.used.size()))
            run.used[static_cast<std::size_t>(id)] = true;
    };
    for (std::size_t slot = 0; slot < kEdition17Slots; ++slot) {
        mark(run.item[slot]);
        mark(run.slotId[slot]);
    }
    if (Checked(model, "EnOneDirSkill")) mark(model.itemIndex("CBOneDirSkill"));
    if (Checked(model, "EnAdditSkill")) {
        run.additional = model.itemIndex("CBAddSkill");
        mark(run.additional);
    }
    run.bridgeSprint = On(model, "ledBridge") && On(model, "ledBridgeSkillSprintBtn");
    run.doubleTap = model.itemIndex("RadGrLeft") == 1 || model.itemIndex("RadGrOneDir") == 1 ||
                    run.bridgeSprint;
    run.juggling = run.additional == kJugglingBall || run.additional == kChestFlick;
    run.chestFlick = run.additional == kChestFlick;
    return run;
}

}  // namespace kw::editions

namespace kw {

KW_HANDLER(LMDSpBtnZOTA17Click) {
    Model& model = session.model();
    for (const char* combo : {"ShotColor_1", "ShotColor_2", "ShotColor_3", "ShotColor_4"})
        if (model.itemIndex(combo) < 0) model.setItemIndex(combo, 0);
    editions::WriteIntoView(model, editions::ClearEdition17View, [&] {
        const editions::Edition17Run run = editions::ReadEdition17(model);
        script::Writer out(model.at(blocks::kEdition17View));
        out.clear();
        editions::WriteOpening(session, out, run);
        editions::WriteDeclarationsAndData(model, out, run);
        editions::WriteVariables(model, out, run);
        editions::WriteMainBlock(model, out, run);
        editions::WriteComboBanner(out);
        editions::WriteEdition17Tail(model, out, run);
    });
}

}  // namespace kw
