/*
 * Writes the right-stick skills block as lines of script text into a Writer, reading switches,
 * buttons and skill choices from the Model. WriteRightStickBlock picks the first mode switch that
 * is on and hands off to that mode's writer. Each mode writes its opening test, then
 * WriteFlickPart writes one group for each direction with a selected skill, followed by the rows
 * that reset the flick flags, then a closing line. The flick text comes from one of two static
 * tables, chosen by the options' FlickText. WriteStickExtraButtons writes the two extra buttons
 * from kExtraButtons separately, after the mode block. The lines written here read flick_up,
 * flick_d, flick_l, flick_r, right_on, OnOffMods and tap, so the rest of the generated script must
 * declare them.
 */
#include "generators/current/right_stick_block.h"

#include "data/controls.h"
#include "generators/current/sections.h"

#include <array>
#include <string>
#include <string_view>

namespace kw::current {

namespace {

using script::Ln;
using script::Writer;
using text::Blanks;

// Chooses which of the two texts in ByMode and statementPrefix is written: Modifier takes the
// first, OnOff and AlwaysOn both take the second.
enum class Mode { Modifier, OnOff, AlwaysOn };

// A line that differs between the modifier mode and the other two modes.
struct ByMode {
    Ln modifier, others;
    // For example, in(Mode::AlwaysOn) and in(Mode::OnOff) both return others. Only Modifier
    // returns modifier.
    const Ln& in(Mode mode) const { return mode == Mode::Modifier ? modifier : others; }
};

// One direction of the flick part: a flag per direction keeps a held stick from repeating the
// skill; right_on is the side the skill exits to.
struct FlickGroup {
    std::string_view skill;
    Ln comment, test;
    ByMode flag, side;
    // Index 0 is the prefix for modifier mode and index 1 the prefix for the other two modes,
    // chosen in WriteFlickPart. The skill's run text is appended to it.
    std::array<std::string_view, 2> statementPrefix;  // modifier mode, the others
    Ln close;
    // When non-zero, this is passed to out.blanks after the group's close. The up group has 0 and
    // writes nothing there; down writes 56.
    std::size_t trailingBlank;  // 0: none
};

// The four groups in the order up, down, left, right.
using FlickGroups = std::array<FlickGroup, 4>;

// A function-local static, built on the first call and shared by every call after. The order up,
// down, left, right is the order the groups are written in.
const FlickGroups& RightStickFlicks() {
    static const FlickGroups groups = {{
        {controls::right_stick::UpSkill,
         {"\t      //  Right Stick -->  UP", 56},
         {"\t      if( get_val(PS4_RY) < -70  && !flick_up ) {", 53},
         {{"\t      \t\tflick_up = TRUE;", 51}, {"\t      \t\tflick_up = TRUE;", 51}},
         {{"\t      \t\tright_on = FALSE;", 35}, {"\t      \t\tright_on = FALSE;", 36}},
         {"\t      \t\t", "\t      \t\t"},
         {"\t      }", 54},
         0},
        {controls::right_stick::DownSkill,
         {"\t      //  Right Stick -->  DOWN", 63},
         {"\t      if( get_val(PS4_RY) >  70  && !flick_d ) {", 54},
         {{"\t      \t\tflick_d = TRUE;", 52}, {"\t      \t\tflick_d = TRUE;", 52}},
         {{"\t      \t\tright_on = TRUE;", 31}, {"\t      \t\tright_on = TRUE;", 39}},
         {"\t      \t\t", "\t      \t\t"},
         {"\t      }", 55},
         56},
        {controls::right_stick::LeftSkill,
         {"\t      //  Right Stick --> LEFT", 63},
         {"\t      if( get_val(PS4_RX) < -70  && !flick_l ) {", 54},
         {{"\t      \t\tflick_l = TRUE;", 53}, {"\t      \t\tflick_l = TRUE;", 53}},
         {{"\t      \t\tright_on = FALSE;", 38}, {"\t      \t\tright_on = FALSE;", 41}},
         {"\t      \t\t", "\t      \t\t"},
         {"\t      }", 55},
         56},
        {controls::right_stick::RightSkill,
         {"\t      // Right Stick --> RIGHT", 66},
         {"\t      if( get_val(PS4_RX) >  70  && !flick_r ) {", 55},
         {{"\t      \t\tflick_r = TRUE;", 53}, {"\t      \t\tflick_r = TRUE;", 53}},
         {{"\t      \t\tright_on = TRUE;", 37}, {"\t      \t\tright_on = TRUE;", 37}},
         {"\t      \t\t", "\t      \t\t"},
         {"\t      }", 56},
         57},
    }};
    return groups;
}

// Same skills, comments, axis tests and closes as RightStickFlicks. Only the indentation and
// widths of the flag, side and prefix lines differ.
const FlickGroups& ElitePaddlesFlicks() {
    static const FlickGroups groups = {{
        {controls::right_stick::UpSkill,
         {"\t      //  Right Stick -->  UP", 56},
         {"\t      if( get_val(PS4_RY) < -70  && !flick_up ) {", 53},
         {{"\t      \t\t flick_up = TRUE;", 52}, {"\t      \t\t flick_up = TRUE;", 52}},
         {{"            right_on = FALSE;", 38}, {"            right_on = FALSE;", 39}},
         {"\t      \t   ", "\t      \t "},
         {"\t      }", 54},
         0},
        {controls::right_stick::DownSkill,
         {"\t      //  Right Stick -->  DOWN", 63},
         {"\t      if( get_val(PS4_RY) >  70  && !flick_d ) {", 54},
         {{"\t      \t\tflick_d = TRUE;", 52}, {"\t      \t\tflick_d = TRUE;", 52}},
         {{"\t      \t\tright_on = TRUE;", 31}, {"\t      \t\tright_on = TRUE;", 39}},
         {"\t      \t ", "\t      \t "},
         {"\t      }", 55},
         56},
        {controls::right_stick::LeftSkill,
         {"\t      //  Right Stick --> LEFT", 63},
         {"\t      if( get_val(PS4_RX) < -70  && !flick_l ) {", 54},
         {{"           flick_l = TRUE;", 55}, {"\t      \t\tflick_l = TRUE;", 53}},
         {{"           right_on = FALSE;", 40}, {"\t      \t\tright_on = FALSE;", 41}},
         {"\t      \t\t", "\t      \t\t"},
         {"\t      }", 55},
         56},
        {controls::right_stick::RightSkill,
         {"\t      // Right Stick --> RIGHT", 66},
         {"\t      if( get_val(PS4_RX) >  70  && !flick_r ) {", 55},
         {{"           flick_r = TRUE;", 55}, {"\t      \t\tflick_r = TRUE;", 53}},
         {{"           right_on = TRUE;", 39}, {"\t      \t\tright_on = TRUE;", 37}},
         {"\t      \t\t", "\t      \t\t"},
         {"\t      }", 56},
         57},
    }};
    return groups;
}

// The run statement of a skill on the stick or on an extra button.
const std::string& StickStatement(const Model& model, std::int32_t id) {
    // Returns a reference into the model's RunTexts list at the given skill id. The callers pass
    // it only ids above 0.
    return model.item(controls::right_stick::RunTexts, id);
}

void WriteFlickPart(Model& model, Writer& out, Mode mode, const RightStickBlockOptions& options) {
    const FlickGroups& groups =
        options.flicks == FlickText::RightStick ? RightStickFlicks() : ElitePaddlesFlicks();
    for (const FlickGroup& group : groups) {
        // An id of 0 or below means no skill is selected for that direction. The whole group is
        // skipped, but the reset rows below still clear its flag.
        const std::int32_t id = SkillId(model, group.skill);
        if (id <= 0) continue;
        out.line(group.comment);
        out.line(group.test);
        // The flag is set in the same branch as the skill, so while the stick stays pushed the
        // test's !flag part fails and the skill does not run again.
        out.line(group.flag.in(mode));
        // Down and right set right_on TRUE, up and left set it FALSE. This tells the skill which
        // side to exit to.
        out.line(group.side.in(mode));
        // Index 0 in modifier mode, 1 otherwise. The prefix holds the indentation and the model's
        // run text is appended to it.
        out.line(std::string(group.statementPrefix[mode == Mode::Modifier ? 0 : 1]) +
                 StickStatement(model, id));
        out.line(group.close);
        if (group.trailingBlank) out.blanks(group.trailingBlank);
    }
    // The flags are cleared only while both axes are back near the centre; the stick itself
    // never reaches the console while the skills are active.
    out.rows({
        script::BlankLine(58),
        {"        if(abs(get_val(PS4_RY))<20  && abs(get_val(PS4_RX))<20){", 66},
        {"\t     \t\t  flick_up = 0;", 56},
        {"\t     \t\t  flick_d  = 0;", 56},
        {"\t     \t\t  flick_l  = 0;", 56},
        {"\t     \t\t  flick_r  = 0;", 56},
        {"        }", 55},
        {"        set_val(SKILL_STICK_X,0);", 34},
        {"        set_val(SKILL_STICK_Y,0);", 34},
    });
}

// The on/off and always-on modes: the test that keeps the skills off while R3, PaceCtrol or
// SprintBtn is held (and, with ledDisableRStick, the suspend button Z17_CtrInput30), then the
// flick part.
void WriteSuspendableFlicks(Model& model, Writer& out, Mode mode, std::string_view suspendOpening,
                            const Ln& plainTest, bool blankLine,
                            const RightStickBlockOptions& options) {
    // With DisableWhileHeld on, the caller's opening is followed by the DisableButton test and the
    // three held-button tests. For on/off mode this gives "   if(OnOffMods && !get_val(<button>)&&
    // …". Either way the line ends with an open brace that the mode writer closes.
    if (On(model, controls::right_stick::DisableWhileHeld))
        out.line(std::string(suspendOpening) + "!get_val(" +
                 Button(model, controls::right_stick::DisableButton) +
                 ")&& !get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)) { // all "
                 "Skills mode" +
                 Blanks(1));
    else
        out.line(plainTest);
    // On/off mode takes this from options.onOffBlankLine, and always-on mode always passes true.
    if (blankLine) out.blanks(53);
    WriteFlickPart(model, out, mode, options);
}

// Modifier mode and on/off mode both end with this same line. Always-on mode uses
// options.alwaysOnClosing.
const Ln kModifierClosing = {"    }// end of modifier button", 32};

// The skills run only while the modifier button is held. The flick part, the optional instant
// slots and the optional release of the modifier all sit inside that one test.
void WriteModifierMode(Model& model, Writer& out, const RightStickBlockOptions& options) {
    const std::string& modifier = Button(model, controls::right_stick::ModifierButton);
    out.line("   if(get_val(" + modifier + ")) { // all Skills mode" + Blanks(16));
    out.blanks(53);
    WriteFlickPart(model, out, Mode::Modifier, options);
    out.blanks(27);
    // Both must hold: the options allow instant slots, and the combine checkbox is on. The Elite
    // copy turns instantSkills off, so its block never holds slots.
    if (options.instantSkills && Checked(model, controls::right_stick::CombineWithInstantSkills))
        WriteInstantSlots(model, out);
    // Written inside the held test, so the modifier is zeroed only while it is held and its press
    // does not reach the console.
    if (On(model, controls::right_stick::BlockModifierButton))
        out.line("        set_val(" + modifier + ",0);" + Blanks(19));
    out.line(kModifierClosing);
}

// A double tap of the on/off button toggles OnOffMods.
void WriteOnOffDoubleTap(Model& model, Writer& out) {
    // The first press comes while tap is false and starts ONE_TAP. OnOffMods flips only on a press
    // that comes while tap is true.
    const std::string& toggle = Button(model, controls::right_stick::OnOffButton);
    out.line("      if(event_press(" + toggle + ") && !tap){" + Blanks(3));
    out.line("\t          combo_run(ONE_TAP);", 62);
    out.line("\t", 46);
    out.line("      }else if( event_press(" + toggle + ") && tap){" + Blanks(16));
    out.line(" \t        OnOffMods = !OnOffMods;", 34);
    out.line("      }", 62);
}

void WriteOnOffMode(Model& model, Writer& out, const RightStickBlockOptions& options) {
    // When this is false, the caller is expected to write WriteOnOffToggle itself somewhere before
    // the block.
    if (options.onOffToggleInBlock) WriteOnOffDoubleTap(model, out);
    // The opening ends with "&& ", so the suspend test joins the OnOffMods test inside the same
    // if.
    WriteSuspendableFlicks(model, out, Mode::OnOff, "   if(OnOffMods && ",
                           {"   if(OnOffMods && !get_val(PS4_R3) &&  !get_val(PaceCtrol) && "
                            "!get_val(SprintBtn)){ // all Skills mode",
                            119},
                           options.onOffBlankLine, options);
    out.line(kModifierClosing);
}

void WriteAlwaysOnMode(Model& model, Writer& out, const RightStickBlockOptions& options) {
    // Unlike on/off mode, the opening has no OnOffMods term, and the blank line after the test is
    // always written.
    WriteSuspendableFlicks(
        model, out, Mode::AlwaysOn, "   if( ",
        {"   if(!get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)){ // all Skills mode",
         106},
        true, options);
    out.line(options.alwaysOnClosing);
    // The instant slots come after the always-on block and are not nested in it. They have their
    // own modifier test plus the same Sprint, PaceCtrol and R3 exclusions.
    if (options.instantSkills && Checked(model, controls::right_stick::CombineWithInstantSkills)) {
        out.line("    if(get_val(" + Button(model, controls::instant::ModifierButton) +
                 ") && !get_val(SprintBtn) && !get_val(PaceCtrol) && !get_val(PS4_R3)) {// "
                 "INSTANT SKILLS" +
                 Blanks(1));
        WriteInstantSlots(model, out);
        out.line("    } // END OF INSTANT SKILLS", 31);
    }
}

// The double-tap lines of an extra button, in the first button's form or the second's.
void WriteFirstFormDoubleTap(Writer& out, const std::string& button, const std::string& statement) {
    // The first form differs from the second only in indentation, widths and trailing blank lines.
    // Both set right_on TRUE before running the skill on the second tap.
    out.line("     if(event_press(" + button + ") && !tap){" + Blanks(2));
    out.line("\t          combo_run(ONE_TAP);", 44);
    out.line("      }else if( event_press(" + button + ") && tap){" + Blanks(1));
    out.line(" \t          right_on = TRUE;" + statement);
    out.line(" \t    }", 37);
    out.line(" \t", 35);
    out.blanks(34);
}

void WriteSecondFormDoubleTap(Writer& out, const std::string& button,
                              const std::string& statement) {
    // Used for the second button, and also for the first when options.firstDoubleTapInSecondForm
    // is set.
    out.line("    if(event_press(" + button + ") && !tap){" + Blanks(2));
    out.line("        combo_run(ONE_TAP);", 41);
    out.line("\t", 21);
    out.line("    }else if( event_press(" + button + ") &&  tap){" + Blanks(1));
    out.line("    \t", 38);
    out.line("        right_on = TRUE;" + statement);
    out.line("    }", 32);
}

// The single-tap start of an extra button's skill.
void WriteOneTapStart(Writer& out, const std::string& button, const std::string& statement) {
    // A single press runs the skill at once, with the exit side fixed to right_on TRUE.
    out.line("      if(event_press(" + button + ")){" + Blanks(4));
    out.line("\t      \t\tright_on = TRUE;", 31);
    out.line("\t      \t\t" + statement);
    out.line("      }", 28);
}

struct ExtraButton {
    // Each field except skill names a model control: the button, and the three switches for double
    // tap, one tap and release.
    std::string_view skill, button, doubleTap, oneTap, release;
};
// Index 0 is the only entry whose double-tap form the options can change; see the i == 0 test
// below.
constexpr std::array<ExtraButton, 2> kExtraButtons = {{
    {controls::right_stick::LeftButtonSkill, controls::right_stick::LeftSkillButton,
     controls::right_stick::RightButtonDoubleTap, controls::right_stick::RightButtonOneTap,
     controls::right_stick::BlockOnOffButton},
    {controls::right_stick::RightButtonSkill, controls::right_stick::RightSkillButton,
     controls::right_stick::LeftButtonDoubleTap, controls::right_stick::LeftButtonOneTap,
     controls::right_stick::BlockSkillButtons},
}};

}  // namespace

void WriteRightStickBlock(Model& model, Writer& out, const RightStickBlockOptions& options) {
    // Precedence is modifier, then on/off, then always-on. If several switches are on, only the
    // first is written. If none is on, nothing is written.
    if (On(model, controls::right_stick::ModifierMode))
        WriteModifierMode(model, out, options);
    else if (On(model, controls::right_stick::OnOffMode))
        WriteOnOffMode(model, out, options);
    else if (On(model, controls::right_stick::AlwaysOnMode))
        WriteAlwaysOnMode(model, out, options);
}

void WriteOnOffToggle(Model& model, Writer& out) {
    // Uses the same precedence as WriteRightStickBlock, so the toggle is written only when on/off
    // mode is the block that would be chosen.
    if (!On(model, controls::right_stick::ModifierMode) &&
        On(model, controls::right_stick::OnOffMode))
        WriteOnOffDoubleTap(model, out);
}

// Two extra buttons with a skill each, outside the mode block, so they work in every mode.
void WriteStickExtraButtons(Model& model, Writer& out, const StickExtraButtonsOptions& options) {
    for (std::size_t i = 0; i < kExtraButtons.size(); ++i) {
        const ExtraButton& extra = kExtraButtons[i];
        const std::int32_t id = SkillId(model, extra.skill);
        // With no skill selected, none of that button's lines are written, including its release
        // line.
        if (id <= 0) continue;
        const std::string& button = Button(model, extra.button);
        const std::string& statement = StickStatement(model, id);
        // The double-tap and one-tap switches are checked separately. If both are on, both forms
        // are written, double tap first.
        if (On(model, extra.doubleTap)) {
            if (i == 0 && !options.firstDoubleTapInSecondForm)
                WriteFirstFormDoubleTap(out, button, statement);
            else
                WriteSecondFormDoubleTap(out, button, statement);
        }
        if (On(model, extra.oneTap)) WriteOneTapStart(out, button, statement);
        // Zeroes the extra button on every pass, so its press reaches only the script and never
        // the console.
        if (On(model, extra.release)) out.line("      set_val(" + button + ",0);" + Blanks(1));
    }
}

}  // namespace kw::current
