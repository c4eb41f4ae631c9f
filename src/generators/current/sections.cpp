/*
 * Writes the sections shared by the generated scripts: the opening, declarations and variables,
 * the start and end of main, the mod sections inside main, the all-skills switch and the
 * instant-skill slots. Each function appends lines to a Writer and reads switches, buttons,
 * numbers and colours from the Model. Most functions return without writing anything when their
 * switch is off, so a caller can call them in a fixed order. Their options structs change blank
 * lines, widths and line forms from one script to another. The text written inside main reads
 * variables such as ShootPower, CurrentSlot, OnOffMods, right_on and the slot flags, so the
 * matching declaring functions must run before WriteMainOpening. CelebrationDirections and
 * kInstantSlots are each shared by a declaring function and the function that writes the matching
 * main code.
 */
#include "generators/current/sections.h"

#include <algorithm>

#include "blocks/finishing.h"
#include "data/controls.h"

namespace kw::current {

using script::Writer;
using text::Blanks;
using text::Rule;

// --- the opening
// -----------------------------------------------------------------------------------

void WriteOpening(Session& session, Writer& out, const OpeningOptions& options) {
    // The order is fixed: header, notice box, the caller's rows, edition banner, then the caller's
    // rows again. Each script puts its own separators in the two row lists.
    blocks::EmitHeader(session, out, options.headerRule);
    blocks::EmitNoticeBox(out);
    out.rows(options.afterNotice);
    blocks::EmitEditionBanner(out);
    out.rows(options.afterBanner);
}

// --- the declarations ----------------------------------------------------------------------------

void WriteDeclarations(Model& model, Writer& out, const DeclarationsOptions& options) {
    out.line("//" + Rule('-', 62), 65);
    out.line("// DECLARATIONS", 65);
    out.line("//" + Rule('-', 62), 65);
    // The delay defines are written only when the options ask for them. The double-click define
    // takes its value from the model's number in options.doubleClickEdit.
    if (options.delayDefines) {
        out.line("define DOnotUSE      =   1;");
        out.line("define DelayNormal   =  80;");
        out.line("define DelayRnbwHOLD = 160;");
        out.line("define DelayRest     = 200;");
        out.line("define DelayLeft_move= 500;");
    }
    if (options.doubleClickDefine)
        out.line("define time_to_dblclick     = " + Number(model, options.doubleClickEdit) +
                 "; // Time to Double click" + Blanks(5));
}

namespace {
// The D-pad directions in the order up, right, down, left, as the celebration choices hold them.
struct CelebrationDirection {
    // The combo name picks the celebration, and led is the switch that enables that direction in
    // WriteCelebrations.
    std::string_view combo;
    std::string_view led;
    std::string_view definePrefix;
    std::string_view defineComment;
    // The D-pad test written for this direction in main: get_val(13), (16), (14) and (15) for up,
    // right, down and left.
    Ln test;
};
// The order up, right, down, left matters. WriteCelebrations reads celebrationPicks at index d + 1
// for the d-th entry, so the picks table must keep this order.
const std::array<CelebrationDirection, 4>& CelebrationDirections() {
    static const std::array<CelebrationDirection, 4> directions = {{
        {controls::celebrations::UpCelebration,
         controls::celebrations::UpEnabled,
         "define D_UP      = ",
         ";      // Celebration1 for D-UP     ",
         {"         if(get_val(13))  {", 30}},
        {controls::celebrations::RightCelebration,
         controls::celebrations::RightEnabled,
         "define D_R       = ",
         ";      // Celebration2 for D-RIGHT  ",
         {"         if(get_val(16))  {", 31}},
        {controls::celebrations::DownCelebration,
         controls::celebrations::DownEnabled,
         "define D_D       = ",
         ";      // Celebration3 for D-DOWN   ",
         {"         if(get_val(14))  {", 32}},
        {controls::celebrations::LeftCelebration,
         controls::celebrations::LeftEnabled,
         "define D_L       = ",
         ";      // Celebration4 for D-LEFT   ",
         {"         if(get_val(15))  {", 32}},
    }};
    return directions;
}
}  // namespace

void WriteCelebrationDeclarations(Model& model, Writer& out) {
    // Uses the same AddCelebrations guard as WriteCelebrations, so the defines, btn_press and
    // CelebrBTN exist exactly when main uses them.
    if (!On(model, controls::celebrations::AddCelebrations)) return;
    out.line("//" + Rule('-', 62), 67);
    out.line("// CONSTANT and VARIABLES for Celebrations", 67);
    for (const CelebrationDirection& d : CelebrationDirections()) {
        // The zero-based item index becomes a 1-based define value. For example, the first item of
        // the up combo gives define D_UP = 1.
        out.line(std::string(d.definePrefix) + std::to_string(model.itemIndex(d.combo) + 1) +
                 std::string(d.defineComment) + Chosen(model, d.combo, Pick::Celebration));
    }
    out.line("int btn_press;");
    out.line("int CelebrBTN   = " + Button(model, controls::celebrations::HoldButton) + ";");
}

void WriteFixedVariables(Model&, Writer& out, const FixedVariablesOptions& options) {
    // Writes leadingBlankLines blank rows; a count of zero or less writes none.
    for (int i = 0; i < options.leadingBlankLines; ++i) out.blanks(47);
    out.rows(options.active);
    // SKILL is declared only when the options ask for it. LX, LY, right_on, w_rstick, Sombrero and
    // the hold-button line are always written.
    if (options.skill) out.line("int SKILL ;", 13);
    out.line("int LX, LY;          // Direction of Left Stick", 56);
    WriteRightOnVariable(out);
    out.line("int w_rstick  = 50;", 43);
    // Declared TRUE, so the skills start switched on. Any script that writes the on/off mode or
    // the all-skills switch must set this option, or those lines read an undeclared name.
    if (options.onOffMods) out.line("int OnOffMods = TRUE;", 49);
    out.line("int Sombrero;", 18);
    out.line(options.holdButton);
}

void WriteRightOnVariable(Writer& out) { out.line("int right_on ;", 42); }

void WriteFinesseVariable(Model& model, Writer& out) {
    // Finesse exists only with the low driven shot. Its starting value follows the
    // LowDrivenFinesse switch.
    if (!On(model, controls::button_layout::LowDrivenShot)) return;
    out.line(On(model, controls::button_layout::LowDrivenFinesse) ? "int Finesse  = TRUE;"
                                                                  : "int Finesse  = FALSE;");
}

void WriteShotPowerAndTwoScriptsSlot(Model& model, Writer& out,
                                     const ShotPowerVariableOptions& shotPower,
                                     const TwoScriptsSlotOptions& twoScripts) {
    // The two statements of the one init block, each under its own condition.
    const bool colourInit = shotPower.variable &&
                            !Checked(model, controls::button_layout::FixedShotPower) &&
                            Checked(model, controls::shot_restriction::AddShotPower);
    // The slot init block is written only when the options provide the slot and the two-scripts
    // switch is on.
    const bool slotInit = twoScripts.slot && On(model, controls::button_layout::TwoScripts);
    const auto colourStatement = [&] {
        out.line("    " + ColourStatement(model, controls::shot_restriction::UpColour) + "   //  " +
                 ColourName(model, controls::shot_restriction::UpColour));
    };

    // The shot-power variable.
    if (shotPower.variable && Checked(model, controls::button_layout::FixedShotPower)) {
        out.line(
            "int ShootPower    = " + Number(model, controls::button_layout::FixedShotPowerValue) +
            "; // Shot Power" + Blanks(3));
    } else if (colourInit) {
        if (shotPower.compactSwitchLine)
            out.line("int ShootPower = " + Number(model, controls::shot_restriction::UpPower) +
                     " ;");
        else
            out.line("int ShootPower    = " + Number(model, controls::shot_restriction::UpPower) +
                     "; // Shot Power" + Blanks(3));
        if (!slotInit) {  // otherwise the slot's init block takes the statement
            out.line("init {", 8);
            colourStatement();
            out.line("}");
        }
    }

    // The two-scripts slot variable.
    if (!twoScripts.slot) return;
    // This blank row is written whenever the options provide the slot, even when the two-scripts
    // switch is off and nothing else follows.
    if (twoScripts.leadingBlank) out.blanks(47);
    if (!slotInit) return;
    out.line("int CurrentSlot;", 28);
    out.line("init {//INICIALIZATION", 28);
    // With both conditions true there is a single init block. For example, with the colour and the
    // slot both wanted, it holds the colour statement and then CurrentSlot = get_slot().
    if (colourInit) colourStatement();
    out.line("   CurrentSlot = get_slot();");
    out.line("}", 28);
    out.blanks(28);
}

void WriteMainOpening(Model&, Writer& out, const MainOpeningOptions& options) {
    // Opens main with a brace. WriteMainClosing writes the matching "} // end of main block".
    if (options.leadingBlank) out.blanks(47);
    out.line("//" + Rule('-', 62));
    out.line("// MAIN BLOCK", 64);
    out.line("//" + Rule('-', 62));
    out.line("main {", 47);
    if (options.trailingBlank) out.blanks(48);
}

// --- the main block ------------------------------------------------------------------------------

void WriteVmSpeed(Model& model, Writer& out, const VmSpeedOptions& options) {
    if (!On(model, controls::shot_restriction::VmSpeed)) return;
    // One line per item of RGrVMSpeed ("Default.", "8 ms.", "6 ms", "4 ms.", "2 ms.", "1 ms."),
    // each the line of the rate the item names.
    static const std::array<Ln, 6> kRates = {{
        {" vm_tctrl(0); // Run the VM every 10 ms - Default", 50},
        {" vm_tctrl(-2); // Run the VM every 8 ms - VBOX ONE", 51},
        {" vm_tctrl(-4); // Run the VM every 6 ms", 0},
        {" vm_tctrl(-6); // Run the VM every 4 ms - PS4/PS5", 50},
        {" vm_tctrl(-8); // Run the VM every 2 ms - XBOX X/S", 51},
        {" vm_tctrl(-9); // Run the VM every 1 ms - PC", 45},
    }};
    // Item 2 is the only row with width 0. With sixMsTrailingBlank set, its text is written with
    // one space appended instead of going through the normal path.
    constexpr std::int32_t kSixMs = 2;
    const std::int32_t item = model.itemIndex(controls::shot_restriction::VmSpeedRate);
    // Any item outside 0 to 5, such as a negative index, writes no line.
    if (item == kSixMs && options.sixMsTrailingBlank)
        out.line(kRates[item].text + " ");
    else if (item >= 0 && item < static_cast<std::int32_t>(kRates.size()))
        out.line(kRates[item]);
}

void WriteFullPower(Model& model, Writer& out) {
    if (!On(model, controls::mods::FullPower)) return;
    const std::string& button = Button(model, controls::mods::FullPowerButton);
    out.line(Blanks(4) + "//" + Rule('-', 41), 56);
    out.line("    // SHOT WITH FULL POWER", 56);
    // The press starts FULL_POWER_cmb, and the button is then zeroed so the console never sees it.
    out.line("    if(event_press(" + button + ")) combo_run(FULL_POWER_cmb);");
    out.blanks(54);
    out.line("    set_val(" + button + ",0);" + Blanks(28));
    out.line("\t//" + Rule('-', 41), 51);
}

void WriteChipShot(Model& model, Writer& out) {
    if (!On(model, controls::mods::ChipShot)) return;
    const std::string& button = Button(model, controls::mods::ChipShotButton);
    out.line("\t" + Rule('/', 37), 39);
    out.line("\t// CHIP SHOT", 30);
    // Same pattern as full power: the press runs CHIP_SHOT and the button is zeroed on every pass.
    out.line("\tif(event_press(" + button + ")){" + Blanks(1));
    out.line("\t\tcombo_run(CHIP_SHOT);", 26);
    out.line("\t}", 25);
    out.line("\tset_val(" + button + ",0);" + Blanks(1));
    out.blanks(23);
}

void WriteCelebrations(Model& model, Writer& out, const CelebrationsOptions& options) {
    if (!On(model, controls::celebrations::AddCelebrations)) return;
    out.blanks(48);
    out.blanks(48);
    out.blanks(60);
    // Everything inside runs only while CelebrBTN is held. CelebrBTN is declared by
    // WriteCelebrationDeclarations under the same switch.
    out.line("    if(get_val(CelebrBTN))", 61);
    out.line("    {//" + Rule('-', 57));
    // Keeps the step's Hold_Btn pressed while CelebrBTN is held. Hold_Btn is cleared again on
    // release, below.
    out.line("     if(Hold_Btn > 0)   set_val(Hold_Btn,100);", 72);
    const Tables& tables = model.tables();
    for (std::size_t d = 0; d < CelebrationDirections().size(); ++d) {
        const CelebrationDirection& direction = CelebrationDirections()[d];
        if (!On(model, direction.led)) continue;
        // With rowsFromPicks the row comes from the picks table at d + 1; otherwise it comes from
        // the direction's combo selection. Both are then shifted by one, so combo index 0 gives
        // row 1.
        const std::int32_t picked = options.rowsFromPicks ? tables.celebrationPicks[d + 1]
                                                          : model.itemIndex(direction.combo);
        const std::int32_t row = picked + 1;
        // Rows outside 1 to 81 hold no step.
        const bool hasStep =
            row >= 1 && row < static_cast<std::int32_t>(tables.celebrationSteps.size());
        // A row with no step writes all four values as 0.
        const std::array<std::int32_t, 4> step =
            hasStep ? tables.celebrationSteps[static_cast<std::size_t>(row)]
                    : std::array<std::int32_t, 4>{};
        out.line(direction.test);
        // The four step values fill the variables that the dispatch below reads: sub_cmd, Btn_ID,
        // btn_val and Hold_Btn.
        out.line("\t            sub_cmd =   " + std::to_string(step[0]) + ";" + Blanks(15));
        out.line("\t            Btn_ID  =   " + std::to_string(step[1]) + ";" + Blanks(14));
        out.line("\t            btn_val =   " + std::to_string(step[2]) + ";" + Blanks(14));
        out.line("\t            Hold_Btn=   " + std::to_string(step[3]) + ";" + Blanks(13));
        out.line("             btn_press = TRUE;", 68);
        out.line("         }", 67);
    }
    // btn_press is set by any enabled direction's test. sub_cmd then picks the combo: 1 to 5 go to
    // sub1, 6 runs Spin_RA with cw_on FALSE, and 7 runs it with cw_on TRUE.
    out.line("         if(btn_press) {", 68);
    // sub1 performs kinds 1 to 5; 5 (double tap) must reach it too, or the double-tap
    // celebrations would do nothing.
    out.line("             if( sub_cmd > 0 && sub_cmd < 6 ) combo_run( sub1  );", 87);
    out.line("             else {", 68);
    out.line("                if(sub_cmd == 6 ) { cw_on = FALSE; combo_run( Spin_RA);}");
    out.line("                if(sub_cmd == 7 ) { cw_on = TRUE ; combo_run( Spin_RA);}");
    out.line("             }", 68);
    out.line("         }", 67);
    out.line("           Null_Directional_btns ();", 42);
    // CelebrBTN is zeroed only while it is held, so it never reaches the console.
    out.line("    set_val(CelebrBTN,0);", 61);
    out.line("    }//" + Rule('-', 57));
    // Clearing Hold_Btn on release stops the hold line above from pressing that button on later
    // holds.
    out.line("    if(event_release(CelebrBTN)){Hold_Btn=0;}", 47);
    out.blanks(48);
    out.blanks(48);
}

// Leaves the else-if branch open. The caller writes the second-tap body and the closing brace, as
// WriteBridge does.
void WriteDoubleTapTest(Writer& out, std::string_view button) {
    out.line("       if (event_press(" + std::string(button) + ") && !tap) {" + Blanks(6));
    out.line("                   combo_run(ONE_TAP);", 56);
    out.line("       // Second tap", 56);
    out.line("       }else if (event_press(" + std::string(button) + ") && tap ){" + Blanks(1));
}

void WriteBridge(Model& model, Writer& out, const BridgeOptions& options) {
    if (!On(model, controls::defence::Bridge)) return;
    // Sprint double tap and the bridge's own button are checked separately, so both can be
    // written.
    if (On(model, controls::defence::BridgeBySprintDoubleTap)) {
        out.line(Blanks(6) + Rule('/', 57));
        out.line(options.doubleClickComment);
        WriteDoubleTapTest(out, "SprintBtn");
        out.blanks(options.secondTapBlank);
        // The second-tap body comes from the options, after the optional blank row.
        out.line(options.runLine);
        out.line("       }", 55);
        out.line(Blanks(6) + "//" + Rule('-', 62), 71);
    }
    if (On(model, controls::defence::BridgeByOwnButton)) {
        const std::string& button = Button(model, controls::defence::BridgeButton);
        out.line("       if (event_press(" + button + "))combo_run(BRIDGE_DRIBBLE);");
        out.line("       set_val(" + button + ",0);" + Blanks(1));
    }
}

void WriteDefense(Model& model, Writer& out) {
    if (!On(model, controls::defence::Defence)) return;
    out.line("   //--- DEFENSE", 47);
    // f_defence runs on each pass while defence_on is set. This section only calls it and never
    // changes defence_on.
    out.line("   if(defence_on) f_defence();", 47);
    out.blanks(48);
}

void WriteSprintFaster(Model& model, Writer& out) {
    if (!On(model, controls::mods::SprintFaster)) return;
    out.line(Blanks(4) + "//" + Rule('=', 42), 49);
    out.line("    // SPRINT FASTER", 49);
    // The first sprint press while tap is false starts ONE_TAP. A press while tap is true runs
    // SPRINT_cmb.
    out.line("    if(event_press(SprintBtn) && !tap ) combo_run(ONE_TAP);", 60);
    out.blanks(49);
    out.line("    if(event_press(SprintBtn) &&  tap ){", 45);
    out.line("    \tcombo_run(SPRINT_cmb);", 34);
    out.line("    }", 23);
    out.blanks(9);
}

void WriteOpenUp(Model& model, Writer& out) {
    if (!On(model, controls::defence::OpenUp)) return;
    out.line("    //--- Use Open Up MOD", 82);
    // Any one of the three presses starts OPEN_UP_cmb.
    out.line("    if(event_press(ShotBtn) || event_press(PassBtn) || event_press(FinesseShot)){",
             83);
    out.line("        combo_run(OPEN_UP_cmb);", 82);
    out.line("    }", 81);
    out.blanks(81);
}

void WriteTwoScripts(Model& model, Writer& out, const TwoScriptsOptions& options) {
    if (!On(model, controls::button_layout::TwoScripts)) return;
    const bool first = On(model, controls::button_layout::FirstScript);
    // This changes the model, not the script: one of the two labels becomes visible. Which one
    // depends on FirstScript.
    if (options.showLabel)
        model
            .at(first ? controls::button_layout::FirstScriptLabel
                      : controls::button_layout::SecondScriptLabel)
            .visible = true;
    // Holding both slot buttons and pressing the third loads the next slot for the first script
    // and the previous slot for the second. It reads CurrentSlot, which
    // WriteShotPowerAndTwoScriptsSlot declares under the same switch.
    out.line("    if(get_val(" + Button(model, controls::button_layout::SlotHoldButton1) +
             ") && get_val(" + Button(model, controls::button_layout::SlotHoldButton2) + ")){" +
             Blanks(2));
    out.line("        if(event_press(" + Button(model, controls::button_layout::SlotPressButton) +
             ")) load_slot(CurrentSlot " + (first ? "+" : "-") + " 1);" + Blanks(2));
    out.line("    }", 12);
}

void WriteTimedFinish(Model& model, Writer& out, const TimedFinishOptions& options) {
    // Written when the press-sensitive switch is on, or when the options allow the instant variant
    // and its switch is on.
    const bool pressSensitive = On(model, controls::shot_restriction::TimedFinish);
    if (!pressSensitive &&
        !(options.instantVariant && On(model, controls::shot_restriction::InstantTimedFinish)))
        return;
    // The guard is opened only for mods that are guarded and switched on, and is closed at the end
    // under the same condition. For example, with both, the line is if( !onoff_penalty &&
    // !onoff_FK ) {.
    const bool penalty = options.penaltyGuard && On(model, controls::penalties::PenaltyMod);
    const bool freeKick = options.penaltyGuard && On(model, controls::free_kicks::FreeKickMod);
    if (penalty && freeKick)
        out.line("    if( !onoff_penalty && !onoff_FK ) {", 49);
    else if (penalty)
        out.line("    if( !onoff_penalty ) {", 36);
    else if (freeKick)
        out.line("    if( !onoff_FK ) {", 31);

    // The hold time is read only where the press-sensitive test is written.
    const auto holdTest = [&model] {
        // A lambda, so the hold time is read from the model only when the press-sensitive test is
        // written.
        return "    \tif(get_val(ShotBtn) && get_ptime(ShotBtn)> " +
               Number(model, controls::shot_restriction::FirstTapHold) + " ){";
    };
    // The ruled form is used only for the press-sensitive test; the instant variant always takes
    // the plain form.
    if (pressSensitive && options.ruledPressSensitive) {
        out.rows({
            {"\t//" + Rule('-', 77), 83},
            {"    // Timed Finish", 84},
            {"    if(!get_val(FinesseShot) ){", 64},
            holdTest() + Blanks(2),
            {"    \t\tset_val(ShotBtn,0);", 30},
            {"    \t\tcombo_run(TimedFinish);", 30},
            {"    \t}", 8},
            {"    }", 6},
        });
    } else {
        out.blanks(53);
        out.line("    // Timed Finish", 53);
        out.line("    if(!get_val(FinesseShot) ){", 53);
        // In the instant variant the finish fires on any shot press and runs TimedFinishFullPOwer
        // instead of TimedFinish.
        out.line(pressSensitive ? holdTest() : "    \tif(get_val(ShotBtn)  ){");
        out.line("    \t\tset_val(ShotBtn,0);", 52);
        if (pressSensitive)
            out.line("    \t\tcombo_run(TimedFinish);", 52);
        else
            out.line("    \t\tcombo_run(TimedFinishFullPOwer);", 61);
        out.line("    \t}", 52);
        out.line("    }", 11);
        out.blanks(9);
    }

    if (penalty || freeKick) out.line("    }", 11);
}

void WriteTimedFinesse(Model& model, Writer& out, const TimedFinesseOptions& options) {
    if (!On(model, controls::shot_restriction::TimedFinesse)) return;
    // Each form writes its own heading, so with both forms on the heading appears twice.
    auto heading = [&out] {
        out.blanks(64);
        out.line(Blanks(4) + "//" + Rule('=', 57), 64);
        out.line("    //  Timed Finesse Finish", 64);
        out.line(Blanks(4) + "//" + Rule('=', 57), 64);
    };
    if (On(model, controls::shot_restriction::FinesseByOwnButton)) {
        const std::string& button = Button(model, controls::shot_restriction::FinesseButton);
        heading();
        out.line("\t  if(event_press(" + button + ") ){" + Blanks(1));
        out.line("\t\t  combo_run(Timed_Finesse_Finish );", 63);
        out.line("\t  }", 64);
        out.line("      set_val(" + button + ",0);" + Blanks(1));
    }
    if (On(model, controls::shot_restriction::FinesseByFinesseAndShot)) {
        heading();
        // The opening comes from the options; the "    }" at the end of this form closes it.
        out.line(options.defaultStart);
        out.line("\t      if(event_press(ShotBtn) ){", 34);
        out.line("\t\t        combo_run(Timed_Finesse_Finish );", 44);
        out.line("\t      }", 9);
        out.line("         set_val(ShotBtn,0);");
        out.line("    }", 6);
    }
}

void WriteFinessePowerRestriction(Model& model, Writer& out,
                                  const FinessePowerRestrictionOptions& options) {
    // The options give the comment, the opening test and its close. Between them, ShotBtn is
    // zeroed once its press time passes FinessePowerLimit.
    if (!On(model, controls::shot_restriction::FinessePowerRestriction)) return;
    out.blanks(53);
    out.line(Blanks(3) + "//" + Rule('-', 77), 83);
    out.line(options.comment);
    out.line(options.test);
    out.line("    \t  if(get_val(ShotBtn) && get_ptime(ShotBtn) > " +
             Number(model, controls::shot_restriction::FinessePowerLimit) + " )");
    out.line("    \t\tset_val(ShotBtn,0);", 52);
    out.line(options.close);
}

namespace {

// A mod's lines stand in the script.
bool ModInScript(const Model& model, ModIn in, std::string_view modSwitch) {
    // Always keeps the mod; BySwitch keeps it only while the switch is on. Any other ModIn counts
    // as out of the script.
    return in == ModIn::Always || (in == ModIn::BySwitch && On(model, modSwitch));
}

void WriteLedColorHeading(Writer& out) {
    out.line(Blanks(3) + Rule('/', 32), 37);
    out.line("   // LED color indication", 37);
}

// The right-stick colour lines, written before the last line of the mods' colours.
void WriteRightStickColourLines(Model& model, Writer& out, const std::string& rsOn) {
    // These are else-if lines, so they must follow an if line and come before the final else. Each
    // mode switch that is on adds its own line.
    if (On(model, controls::right_stick::OnOffMode)) out.line("   else if(OnOffMods)" + rsOn);
    if (On(model, controls::right_stick::ModifierMode))
        out.line("   else if(get_val(" + Button(model, controls::right_stick::ModifierButton) +
                 ")) " + rsOn);
}

}  // namespace

void WriteLedColorIndication(Model& model, Writer& out, const LedColourOptions& options) {
    // The colours of a mod count only together with the mod: onoff_FK and onoff_penalty exist in
    // the script only while their mod's lines are in it, so with the penalty mod out the
    // free-kick rows apply, and with the free-kick mod out (its colour switch on or not) the
    // penalty rows.
    const bool fkColours =
        ModInScript(model, options.freeKick, controls::free_kicks::FreeKickMod) &&
        On(model, controls::free_kicks::ColourIndication);
    const bool penaltyColours =
        ModInScript(model, options.penalty, controls::penalties::PenaltyMod) &&
        On(model, controls::penalties::ColourIndication);
    const bool rightStick =
        options.rightStickColour && On(model, controls::right_stick::ColourIndication);
    // With neither mod's colours, only the right-stick colour is left. If the on/off and modifier
    // switches are both on, each gets its own heading.
    if (!fkColours && !penaltyColours) {
        if (!rightStick) return;
        // The right-stick colour alone: a heading and a line for each mode that has a colour.
        const std::string& rsOn = ColourStatement(model, controls::right_stick::OnColour);
        if (On(model, controls::right_stick::OnOffMode)) {
            WriteLedColorHeading(out);
            out.line("   if(OnOffMods)        " + rsOn);
        }
        if (On(model, controls::right_stick::ModifierMode)) {
            WriteLedColorHeading(out);
            out.line("   if(get_val(" + Button(model, controls::right_stick::ModifierButton) +
                     ")) " + rsOn);
        }
        return;
    }
    // Without the right-stick colour, the if chain uses only the free-kick and penalty rows, in
    // the three combinations.
    if (!rightStick) {
        if (fkColours && !penaltyColours) {  // the free-kick colours
            WriteLedColorHeading(out);
            out.line("   if(onoff_FK) " + ColourStatement(model, controls::free_kicks::OnColour));
            out.line("   else         " + ColourStatement(model, controls::free_kicks::OffColour));
        } else if (penaltyColours && !fkColours) {  // the penalty colours
            WriteLedColorHeading(out);
            out.line("   if(onoff_penalty)   " +
                     ColourStatement(model, controls::penalties::OnColour));
            out.line("   else        " + ColourStatement(model, controls::penalties::OffColour));
        } else if (penaltyColours && fkColours) {  // both
            WriteLedColorHeading(out);
            out.line("   if(onoff_FK)        " +
                     ColourStatement(model, controls::free_kicks::OnColour));
            out.line("   else if(onoff_penalty)   " +
                     ColourStatement(model, controls::penalties::OnColour));
            out.line("   else        " + ColourStatement(model, controls::free_kicks::OffColour));
        }
        return;
    }
    // With the right-stick colour as well, its else-if lines go between the mod lines and the
    // final else, so a mod's on colour takes precedence.
    const std::string& rsOn = ColourStatement(model, controls::right_stick::OnColour);
    if (fkColours && !penaltyColours) {  // the free-kick colours
        WriteLedColorHeading(out);
        out.line("   if(onoff_FK)      " + ColourStatement(model, controls::free_kicks::OnColour));
        WriteRightStickColourLines(model, out, rsOn);
        out.line("   else              " + ColourStatement(model, controls::free_kicks::OffColour));
    } else if (penaltyColours && !fkColours) {  // the penalty colours
        WriteLedColorHeading(out);
        out.line("   if(onoff_penalty)   " + ColourStatement(model, controls::penalties::OnColour));
        WriteRightStickColourLines(model, out, rsOn);
        out.line("   else              " + ColourStatement(model, controls::free_kicks::OffColour));
    } else if (penaltyColours && fkColours) {  // both
        WriteLedColorHeading(out);
        out.line("   if(onoff_FK)        " +
                 ColourStatement(model, controls::free_kicks::OnColour));
        out.line("   else if(onoff_penalty)   " +
                 ColourStatement(model, controls::penalties::OnColour));
        WriteRightStickColourLines(model, out, rsOn);
        out.line("   else              " + ColourStatement(model, controls::free_kicks::OffColour));
    }
}

void WritePenaltyToggle(Model& model, Writer& out, const PenaltyToggleOptions& options) {
    // always writes the toggle even with the penalty mod off.
    if (!options.always && !On(model, controls::penalties::PenaltyMod)) return;
    for (int i = 0; i < options.leadingBlankLines; ++i) out.blanks(50);
    out.line(Blanks(4) + "//" + Rule('-', 62));
    out.line("    //  turn ON Penalty  hold  L1 and press OPTIONS", 52);
    // Pressing OPTIONS while holding L1 toggles onoff_penalty. OPTIONS is zeroed while L1 is held,
    // so the combination never reaches the console.
    out.line("    if(get_val(PS4_L1)){", 46);
    out.line("        if(event_press(PS4_OPTIONS)){", 50);
    out.line("            onoff_penalty = !onoff_penalty;", 46);
    out.line("        }", 50);
    out.line("       set_val(PS4_OPTIONS,0);", 50);
    out.line("    }", 51);
    // fPenalties runs on every pass while the penalty mode is on.
    out.line("    if(onoff_penalty){ fPenalties ();  }", 42);
    for (int i = 0; i < options.closingBlankLines; ++i) out.blanks(51);
}

void WriteFreeKickToggle(Model& model, Writer& out, const FreeKickOptions& options) {
    if (!options.always && !On(model, controls::free_kicks::FreeKickMod)) return;
    // The opening rows come from the options and must open the block that the "    }" below
    // closes. Inside it, SHARE toggles onoff_FK and is zeroed.
    out.rows(options.opening);
    out.line("        if(event_press(PS4_SHARE)){", 48);
    out.line("            onoff_FK = !onoff_FK;", 48);
    out.line("        }", 48);
    out.line("       set_val(PS4_SHARE,0);", 48);
    out.line("    }", 48);
    out.line(options.toggle);
    out.line(Blanks(4) + "//" + Rule('-', 41), 48);
}

void WriteLowDrivenShot(Model& model, Writer& out, const LowDrivenShotOptions& options) {
    if (!On(model, controls::button_layout::LowDrivenShot)) return;
    const std::string& button = Button(model, controls::button_layout::LowDrivenButton);
    out.line(Blanks(4) + Rule('/', 69));
    out.line("    //   Low Driven Shot", 72);
    // The press starts DRIVEN_SHOT, and the button is zeroed afterwards.
    out.line("    if(event_press(" + button + ")) combo_run(DRIVEN_SHOT);" +
             Blanks(options.pressTrailingBlanks));
    out.line("    set_val(" + button + ",0);" + Blanks(2));
    for (int i = 0; i < options.closingBlankLines; ++i) out.blanks(71);
}

void WriteShotPowerSwitch(Model& model, Writer& out, const ShotPowerSwitchOptions& options) {
    // always writes the switch even when the shot-power checkbox is off.
    if (!options.always && !Checked(model, controls::shot_restriction::AddShotPower)) return;
    if (options.leadingBlank) out.blanks(90);
    out.line(Blanks(4) + Rule('/', 69));
    out.line("    //   Shot Power Switch", 86);
    out.line("    if ( get_val(" + Button(model, controls::shot_restriction::PowerModifierButton) +
             ")) {" + Blanks(63));
    static const std::array<std::string_view, 4> kPrefixes = {
        "          if(event_press(XB1_UP))    {ShootPower = ",
        "          if(event_press(XB1_RIGHT)) {ShootPower = ",
        "          if(event_press(XB1_DOWN))  {ShootPower = ",
        "          if(event_press(XB1_LEFT))  {ShootPower = ",
    };
    for (std::size_t i = 0; i < kPrefixes.size(); ++i) {
        const controls::Name colour = controls::shot_restriction::Colours[i];
        // The i-th D-pad prefix is paired with the i-th entries of Powers and Colours. Each press
        // sets ShootPower and the LED colour, and the colour's name follows as a comment.
        out.line(std::string(kPrefixes[i]) + Number(model, controls::shot_restriction::Powers[i]) +
                 ";  " + ColourStatement(model, colour) + "}   //  " + ColourName(model, colour));
    }
    // The four D-pad buttons (13 up, 14 down, 15 left, 16 right) do not reach the console.
    if (options.releaseOnFourLines) {
        // Written either one button per line, with widths taken from fourLineWidths[button - 13],
        // or as one combined line.
        for (int button = 13; button <= 16; ++button)
            out.line(Blanks(10) + "set_val(" + std::to_string(button) + ",0);",
                     options.fourLineWidths[static_cast<std::size_t>(button - 13)]);
    } else {
        out.line(Blanks(options.releaseLeading) +
                 "set_val(13,0); set_val(14,0); set_val(15,0);set_val(16,0);" +
                 Blanks(options.releaseTrailing));
    }
    if (options.blankBeforeLine7 > 0) out.blanks(options.blankBeforeLine7);
    if (options.blankAfterRelease) out.blanks(63);
    out.line(options.close);
    if (options.blankAfterClose) out.blanks(89);
    // The restriction is added only when the options ask for it, in the form they give.
    if (options.restriction) WriteShotPowerRestriction(out, options.restrictionForm);
}

void WriteShotPowerRestriction(Writer& out, const ShotPowerRestrictionOptions& options) {
    // One sprint line, written before or after the restriction block depending on sprintLineFirst.
    const Ln sprint = {"    if(get_val(ShotBtn)) set_val(SprintBtn,0);", options.sprintLineWidth};
    if (options.sprintLineFirst) out.line(sprint);
    out.line(options.rule);
    out.line("    //", 85);
    // ShootPower works as a press-time limit. Once ShotBtn has been held that long without
    // FinesseShot, ShotBtn is zeroed, which caps the shot's power.
    const std::string test =
        "    if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) {  ";
    if (options.shortComment)
        out.line(test + "// Shot Power", 109);
    else
        out.line(test + "// Shot Power Restriction", 121);
    out.line("              set_val(ShotBtn,  0);", 82);
    out.line(options.close);
    if (!options.sprintLineFirst) out.line(sprint);
    if (options.closingBlankLine > 0) out.blanks(options.closingBlankLine);
}

void WriteZone(Model&, Writer& out, const ZoneOptions& options) {
    const std::string indent = Blanks(options.indent);
    const auto& w = options.widths;
    // All nine widths come from options.widths in the order written, the last being the closing
    // blank row. The three indents change only the leading spaces.
    out.line(indent + Rule('/', 61), w[0]);
    out.line(indent + "//", w[1]);
    // LX and LY are updated only while the move stick is beyond 60 on either axis, so calc_zone
    // always works from the last direction that was clearly pushed.
    out.line(indent + "if(abs(get_val(MOVE_X))> 60 || abs(get_val(MOVE_Y))> 60){", w[2]);
    out.line("\t" + Blanks(options.stickIndent) + "LX = get_val(MOVE_X);", w[3]);
    out.line("\t" + Blanks(options.stickIndent) + "LY = get_val(MOVE_Y);", w[4]);
    out.line(Blanks(options.calcIndent) + "calc_zone ();", w[5]);
    out.line(indent + "}", w[6]);
    out.line(indent + "//" + Rule('-', 59), w[7]);
    out.blanks(w[8]);
}

void WriteStartSensitivity(Model& model, Writer& out) {
    // The whole block depends on Used with id 46, the same kind of check the extra-button lines
    // below use with their own ids.
    if (!Used(model, 46)) return;
    out.line("      if(start){", 41);
    out.line("      \t\tsensitivity(PS4_LX,NOT_USE,90);", 40);
    out.line("      \t\tsensitivity(PS4_LY,NOT_USE,90);", 40);
    out.line("      }", 41);
}

void WriteExtraButtons(Model& model, Writer& out, ExtraButtonsForm form) {
    // Skill id 0 stands for a blank line (48) of the one-way form.
    struct ExtraButton {
        int id;
        Ln line;
    };
    static const std::array<ExtraButton, 13> kStandard = {{
        {3,
         {"      if(ACTIVE == HEEL_FLICK_TURN_SKILL && combo_running(HEELtoHEEL)) set_val(FinesseShot,100);// + R1"}},
        {6,
         {"      if(ACTIVE == FAKE_PASS_SKILL && combo_running(FAKE_SHOT)) set_val(SprintBtn,100);// + R2"}},
        {16,
         {"      if(ACTIVE == TAVENTO_CHOP_SKILL && combo_running(FAKE_SHOT)) set_val(PaceCtrol,100);// + L2"}},
        {18,
         {"      if(ACTIVE == FLAIR_ROULETTE_SKILL && combo_running(ROULETTE)) set_val(PlayerRun,100);// L1"}},
        {21,
         {"      if(ACTIVE == MARUNDE_FLICK_SKILL && combo_running(TURN_AND_SPIN)) set_val(FinesseShot,100);// + R1"}},
        {22,
         {"      if(ACTIVE == TORNADO_SKILL && combo_running(TORNADO_SPIN)) set_val(PlayerRun,100);// + L1"}},
        {23,
         {"      if(ACTIVE == THREE_TOUCH_ROULETTE_SKILL && combo_running(TORNADO_SPIN)) set_val(PaceCtrol,100);// + L1"}},
        {36,
         {"      if(ACTIVE == CANCELED_THREE_TOUCH_ROULETTE_SKILL  && combo_running(CANCELED_THREE_TOUCH_ROULETTE)) "
          "set_val(PaceCtrol,100);// + L1"}},
        {24,
         {"      if(ACTIVE == ALTERNATIVE_ELASTICO_CHOP_SKILL  && combo_running(TORNADO_SPIN)) set_val(FinesseShot,100);// + R1"}},
        {26,
         {"      if(ACTIVE == FEINT_AND_EXIT_SKILL && combo_running(FEINT_EXIT)) set_val(PlayerRun,100);// + L1"}},
        {31,
         {"      if(ACTIVE == DRAG_TO_HEEL && combo_running(TORNADO_SPIN)) set_val(PlayerRun,100);// + L1  Drag to Heel",
          109}},
        {32,
         {"      if(ACTIVE == BALL_ROLL_FAKE_TURN && combo_running(TURN_AND_SPIN)) set_val(PaceCtrol,100);//  Ball Roll "
          "Fake Turn L2",
          122}},
        {38,
         {"      if(ACTIVE == FAKE_DRAG_BACK_SKILL && combo_running(FAKE_DRAG_BACK)){set_val(PlayerRun,100);"
          "set_val(FinesseShot,100);}"}},
    }};
    static const Ln kThreeTouchRouletteL2 = {
        "      if(ACTIVE == THREE_TOUCH_ROULETTE_SKILL && combo_running(TORNADO_SPIN)) set_val(PaceCtrol,100);// + L2"};
    static const Ln kDragBackSombrero = {
        "      if(ACTIVE == DRAG_BACK_SOMBRERO_SKILL && combo_running(DRAG_BACK)){ set_val(FinesseShot,100); "
        "set_val(PlayerRun,100);}// L1 + R1"};
    static const Ln kDragBackUniversal = {
        "      if(ACTIVE == DRAG_BACK_UNIVERSAL_SKILL && combo_running(DRAG_BACK)){ set_val(FinesseShot,100); "
        "set_val(PlayerRun,100);}// L1 + R1"};

    // A line is written only when its id passes Used. The ids are not in ascending order: 36 comes
    // before 24.
    auto write = [&](int id, const Ln& line) {
        if (Used(model, id)) out.line(line);
    };

    out.blanks(48);
    for (const ExtraButton& button : kStandard) {
        // The one-way form adds the sombrero line before id 6's line, a blank row and the
        // universal line before id 16's line, and a blank row after id 3's line.
        if (form == ExtraButtonsForm::OneWay) {
            if (button.id == 6) write(5, kDragBackSombrero);
            if (button.id == 16) {
                out.blanks(48);
                write(7, kDragBackUniversal);
            }
        }
        // The D-pad form replaces only id 23's line, with the L2 variant under the same id.
        if (form == ExtraButtonsForm::Dpad && button.id == 23)
            write(23, kThreeTouchRouletteL2);
        else
            write(button.id, button.line);
        if (form == ExtraButtonsForm::OneWay && button.id == 3) out.blanks(48);
    }
}

void WriteFinishingMains(Model& model, Writer& out, const FinishingMainsOptions& options) {
    // Each finishing main is written only under its own switch; pass limits are written when the
    // options ask for them.
    if (On(model, controls::mods::UltimateFinishing)) blocks::EmitUltimateFinishingMain(model, out);
    if (On(model, controls::mods::DynamicFinishing)) blocks::EmitDynamicFinishingMain(model, out);
    if (options.passLimits) blocks::EmitPassLimitsMain(model, out);
}

void WriteMainClosing(Model&, Writer& out, const MainClosingOptions& options) {
    // With closesSkillsBlock, the rule line starts with a brace. That brace closes the block
    // opened by WriteAllSkillsOpening, before main's own brace closes.
    out.line((options.closesSkillsBlock ? "   }//" : "   //") + Rule('-', 62));
    out.line("} // end of main block", 48);
    out.blanks(48);
    out.line(Rule('/', 64));
    out.line("// COMBO BLOCKS   " + Rule('/', 46));
    out.line(Rule('/', 64));
}

// --- the all-skills switch ----------------------------------------------------------------------

void WriteAllSkillsSwitch(Writer& out) {
    out.blanks(48);
    out.blanks(38);
    out.line("    // ON / OFF All Skills", 36);
    // Pressing CROSS while holding SHARE flips OnOffMods. CROSS is zeroed while SHARE is held, so
    // it reaches only the script.
    out.line("    if(get_val(PS4_SHARE)){", 44);
    out.line("         if(event_press(PS4_CROSS))OnOffMods = !OnOffMods;", 59);
    out.line("         set_val(PS4_CROSS,0);", 54);
    out.line("    }", 45);
    out.blanks(48);
    out.blanks(48);
}

void WriteAllSkillsOpening(Writer& out, int blankLines) {
    // Opens a block that WriteMainClosing closes only when called with closesSkillsBlock.
    out.line("   if(OnOffMods) { // all Skills mode", 48);
    for (int i = 0; i < blankLines; ++i) out.blanks(48);
}

// --- instant-skill slots
// ---------------------------------------------------------------------------

void WriteInstantSkillDrawing(Writer& out) {
    static const std::array<std::string_view, 6> kDrawing = {
        R"(    _____          _              _     _____ _    _ _ _)",
        R"(  |_   _|         | |            | |   / ____| |  (_) | |)",
        R"(    | |  _ __  ___| |_ __ _ _ __ | |_ | (___ | | ___| | |)",
        R"(    | | | '_ \/ __| __/ _` | '_ \| __| \___ \| |/ / | | |)",
        R"(   _| |_| | | \__ \ || (_| | | | | |_  ____) |   <| | | |)",
        R"(  |_____|_| |_|___/\__\__,_|_| |_|\__||_____/|_|\_\_|_|_|)",
    };
    // Each of the six rows is written with width 73, the same width as the blank rows around it in
    // the right-stick banner.
    for (std::string_view line : kDrawing) out.line(line, 73);
}

namespace {
// One instant-skill slot: its flag, its skills and buttons, and the widths of the lines that
// differ between the slots.
struct InstantSlot {
    std::string_view flag;
    std::string_view leftSkill, rightSkill;    // the same combo for slots 2 and 3
    std::string_view leftButton, rightButton;  // no right button for slot 4
    bool comments;                             // "// Left btn" and "//  Right Btn" (slot 1)
    std::size_t leftSideWidth, leftCloseWidth, rightSideWidth, rightCloseWidth;
};
// Slot 4 has an empty right skill and right button. HoldsSkill then checks only its left skill,
// and WriteInstantSlots writes the one-button form for it.
constexpr std::array<InstantSlot, 4> kInstantSlots = {{
    {"SKILL_1KS", controls::instant::Skill1Left, controls::instant::Skill1Right,
     controls::instant::Skill1LeftButton, controls::instant::Skill1RightButton, true, 55, 68, 49,
     26},
    {"SKILL_2KS", controls::instant::Skill2, controls::instant::Skill2,
     controls::instant::Skill2LeftButton, controls::instant::Skill2RightButton, false, 58, 51, 49,
     26},
    {"SKILL_3KS", controls::instant::Skill3, controls::instant::Skill3,
     controls::instant::Skill3LeftButton, controls::instant::Skill3RightButton, false, 54, 73, 56,
     26},
    {"SKILL_4KS", controls::instant::Skill4, "", controls::instant::Skill4Button, "", false, 53, 25,
     0, 0},
}};

bool HoldsSkill(const Model& model, const InstantSlot& slot) {
    // An empty rightSkill is not looked up, so the one-button slot depends on its left skill
    // alone.
    return SkillId(model, slot.leftSkill) > 0 ||
           (!slot.rightSkill.empty() && SkillId(model, slot.rightSkill) > 0);
}
}  // namespace

void WriteInstantSlotVariables(Model& model, Writer& out) {
    // Uses the same HoldsSkill test as WriteInstantSlots, so every slot written there has its flag
    // declared TRUE.
    for (const InstantSlot& slot : kInstantSlots)
        if (HoldsSkill(model, slot)) out.line("int " + std::string(slot.flag) + " = TRUE;", 22);
}

void WriteInstantSlots(Model& model, Writer& out) {
    // A skill combo without a selection counts as no skill: its button runs line 0, a comment.
    auto statement = [&model](std::string_view skill) {
        // A negative SkillId is clamped to 0, so that button runs item 0 of RunStatements.
        return Blanks(24) +
               model.item(controls::instant::RunStatements, std::max(SkillId(model, skill), 0));
    };
    for (const InstantSlot& slot : kInstantSlots) {
        if (!HoldsSkill(model, slot)) continue;
        const bool twoButtons = !slot.rightButton.empty();
        const std::string& left = Button(model, slot.leftButton);
        out.line("         if(" + std::string(slot.flag) + "){", 73);
        if (slot.comments) out.line("                // Left btn", 63);
        out.line("                if(event_press(" + left + ")){");
        // The left button sends the skill to the left (right_on FALSE) and the right button to the
        // right (right_on TRUE).
        out.line("                        right_on = FALSE;", slot.leftSideWidth);
        out.line(statement(slot.leftSkill));
        out.line("                }", slot.leftCloseWidth);
        if (twoButtons) {
            const std::string& right = Button(model, slot.rightButton);
            if (slot.comments) out.line("                //  Right Btn", 58);
            out.line("                if(event_press(" + right + ")){");
            out.line("                        right_on = TRUE;", slot.rightSideWidth);
            out.line(statement(slot.rightSkill));
            out.line("                }", slot.rightCloseWidth);
            // Both buttons are zeroed inside the slot's flag test, so they are kept from the
            // console only while the flag is TRUE.
            out.line("                set_val(" + left + ",0);" + Blanks(1));
            out.line("                set_val(" + right + ",0);" + Blanks(1));
        } else {
            out.line("                set_val(" + left + ",0);" + Blanks(1));
        }
        out.line("         }", 25);
        out.blanks(25);
        // Two-button slots get a second blank row after them; slot 4 gets only one.
        if (twoButtons) out.blanks(25);
    }
}

}  // namespace kw::current
