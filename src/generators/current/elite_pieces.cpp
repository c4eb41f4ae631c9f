/*
 * Writes the script pieces that the Elite controller's modifier and switch scripts share, line by
 * line into a script::Writer, each literal line paired with the width it is padded to. Every
 * paddle loop follows Paddles(): right 1, right 2, left 1, left 2. PaddleSkill reads the paddle
 * table by row and column, with row 0 for the only-paddles row and rows 1 to 3 for the banks. The
 * marking functions fill UsedSkills, and the switch generator calls them before any writing.
 * WriteBanks skips each bank whose button is off and hands each remaining bank to
 * WriteBankPaddles, which chooses one-tap lines or one of two double-tap forms.
 */
#include "generators/current/elite_pieces.h"

#include <utility>

#include "blocks/frame.h"
#include "data/controls.h"

namespace kw::current {

using script::Ln;
using script::Writer;
using text::Blanks;
using text::Cat;
using text::Rule;

namespace {

// MarkPaddleSkills marks only ids from 1 to this value; 0 (no skill) and any larger id are
// skipped.
constexpr int kLastSkillId = 49;
// Banks are numbered 1 to kBanks, and every per-bank array is indexed with bank - 1.
constexpr int kBanks = 3;

// The bank buttons: the modifier held (modifier script) or pressed with the switch button
// (switch script) for bank 1, 2 and 3. Item 0 is the bank's off entry.
constexpr std::array<std::string_view, kBanks> kBankButtons = {
    controls::elite::Bank1, controls::elite::Bank2, controls::elite::Bank3};

// Item index 0 is the off entry, so any chosen button puts the bank in use. The bank must be 1 to
// 3, or the index leaves the array.
bool BankInUse(const Model& model, int bank) {
    return model.itemIndex(kBankButtons[static_cast<std::size_t>(bank - 1)]) > 0;
}

// The rule under every paddle heading.
std::string PaddleRule() { return Blanks(6) + "//" + Rule('-', 62); }

}  // namespace

// A function-local static built on first use. Column 1 to 4 selects the paddle's column in
// paddleSkills, and rightOn is 1 for both right paddles and 0 for both left ones.
const std::array<Paddle, 4>& Paddles() {
    static const std::array<Paddle, 4> paddles = {{
        {"XB1_PR1", 1, controls::elite::PaddlePR1, "///\\ Paddle Right 1 : ", 1},
        {"XB1_PR2", 2, controls::elite::PaddlePR2, "///\\ Paddle Right 2 : ", 1},
        {"XB1_PL1", 3, controls::elite::PaddlePL1, "///\\ Paddle Left  1 : ", 0},
        {"XB1_PL2", 4, controls::elite::PaddlePL2, "///\\ Paddle Left  2 : ", 0},
    }};
    return paddles;
}

// The paddle table is indexed without a range check, so row must be 0 to 3.
std::int32_t PaddleSkill(const Model& model, int row, const Paddle& paddle) {
    return model.tables()
        .paddleSkills[static_cast<std::size_t>(row)][static_cast<std::size_t>(paddle.column)];
}

// The run text is picked by the skill id through ItemChosen with Pick::Skill, and box names the
// combo that chose the skill.
const std::string& PaddleRunStatement(const Model& model, std::int32_t id, std::string_view box) {
    return ItemChosen(model, controls::elite::RunTexts, id, box, Pick::Skill);
}

// --- marking -----------------------------------------------------------------------------------

void MarkPaddleSkills(Model& model, int firstRow, int lastRow) {
    // The row range is inclusive. The switch script passes 1 to 3, so the only-paddles row 0 is
    // left unmarked there.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (const Paddle& paddle : Paddles()) {
            const std::int32_t id = PaddleSkill(model, row, paddle);
            // An id of 0 (empty paddle) or 50 fails the range test and is not marked.
            if (id >= 1 && id <= kLastSkillId) model.tables().markUsed(id);
        }
    }
}

void MarkAdditionalSkills(Model& model) {
    // With the additional-buttons toggle off, both additional skills stay unmarked.
    if (On(model, controls::elite::AddAdditionalButtons))
        MarkSkills(model,
                   {controls::elite::LeftAdditionalSkill, controls::elite::RightAdditionalSkill});
}

// --- comments and declarations -----------------------------------------------------------------

void WriteBankComments(Model& model, Writer& out) {
    // Unlike WriteBanks, this writes all three banks whether their buttons are chosen or not,
    // using the bank number as the table row.
    for (int bank = 1; bank <= kBanks; ++bank) {
        out.line(Cat("// Modifier  ", bank, "  : ",
                     Button(model, kBankButtons[static_cast<std::size_t>(bank - 1)])));
        // Each paddle line joins the paddle's comment prefix, the skill name chosen through its
        // own combo, and the closing "//\".
        for (const Paddle& paddle : Paddles())
            out.line(Cat(paddle.comment,
                         ItemChosen(model, paddle.nameCombo, PaddleSkill(model, bank, paddle),
                                    paddle.nameCombo, Pick::Skill),
                         "//\\"));
        // A 73-wide blank separates the banks; none follows bank 3.
        if (bank < kBanks) out.blanks(73);
    }
}

void WriteUnmapping(Writer& out) {
    // The unmap lines follow the order of Paddles(), as their trailing comments show. Entries
    // given with a number are padded to that width, and plain strings are written as they are.
    out.rows({
        {"//" + Rule('-', 62), 65},
        {"// UNMAPING", 60},
        {"//" + Rule('-', 62), 65},
        "unmap 24;  // Paddle Right 1",
        "unmap 25;  // Paddle Right 2",
        "unmap 26;  // Paddle Left  1",
        "unmap 27;  // Paddle Left  2",
    });
}

// --- double taps and additional buttons ----------------------------------------------------------

void WriteDoubleTap(Writer& out, DoubleTapForm form, std::string_view button, int rightOn,
                    const std::string& statement) {
    // Holds the text that differs between the two forms: the indent of the press lines, the fixed
    // combo and comment lines, and the two branch tails.
    struct Lines {
        std::size_t indent;
        Ln combo, comment;
        std::string_view right, left;  // from the second tap's ")" to the statement
    };
    static const Lines kButtons = {5,
                                   {"                  combo_run(ONE_TAP);", 54},
                                   {"     // Second tap", 54},
                                   "){  right_on = 1;  ",
                                   "){ right_on = 0;  "};
    // The paddle form indents two blanks further (7 against 5) and pads its combo and comment
    // lines to 56 instead of 54.
    static const Lines kPaddles = {7,
                                   {"                   combo_run(ONE_TAP);", 56},
                                   {"       // Second tap", 56},
                                   "){right_on = 1;",
                                   "){right_on = 0;"};
    const Lines& lines = form == DoubleTapForm::Buttons ? kButtons : kPaddles;
    const std::string indent = Blanks(lines.indent);
    out.line(Cat(indent, "if (event_press(", button, ") && !tap) {", Blanks(6)));
    out.line(lines.combo);
    out.line(lines.comment);
    // Worked example: Buttons form, button XB1_PR1, rightOn 1 gives "     }else if
    // (event_press(XB1_PR1) && tap ){  right_on = 1;  " followed at once by the statement. Any
    // non-zero rightOn selects the right tail.
    out.line(Cat(indent, "}else if (event_press(", button, ") && tap ",
                 rightOn ? lines.right : lines.left, statement));
}

void WriteAdditionalSkills(Model& model, Writer& out) {
    // With the toggle off nothing at all is written, not even the closing blanks below.
    if (!On(model, controls::elite::AddAdditionalButtons)) return;
    const std::int32_t left = SkillId(model, controls::elite::LeftAdditionalSkill);
    // The left button always passes rightOn 0 and the right button 1, whatever skill each one
    // runs.
    if (left > 0) {
        out.line("    // ADITIONAL SKILL", 30);
        WriteDoubleTap(out, DoubleTapForm::Buttons,
                       Button(model, controls::elite::LeftAdditionalButton), 0,
                       PaddleRunStatement(model, left, controls::elite::LeftAdditionalSkill));
        out.blanks(42);
    }
    const std::int32_t right = SkillId(model, controls::elite::RightAdditionalSkill);
    if (right > 0) {
        out.blanks(52);
        WriteDoubleTap(out, DoubleTapForm::Buttons,
                       Button(model, controls::elite::RightAdditionalButton), 1,
                       PaddleRunStatement(model, right, controls::elite::RightAdditionalSkill));
        out.rows({script::BlankLine(42), script::BlankLine(30), script::BlankLine(30)});
    }
    // These two blanks are written whenever the toggle is on, even when both skill ids are 0.
    out.blanks(31);
    out.blanks(48);
}

// --- all-mods switch ---------------------------------------------------------------------------

void WriteAllModsSwitch(Writer& out, const AllModsSwitchOptions& options) {
    // The default is {64, 61}; the switch script passes four widths instead.
    for (std::size_t blanks : options.leadingBlanks) out.blanks(blanks);
    out.line(options.comment);
    out.line(options.hold);
    out.line(options.toggle);
    out.line(options.release);
    // Closes the hold block that options.hold opens; this line stays the same whatever the options
    // are.
    out.line("      }", 47);
    out.blanks(48);
    // Opens the OnOffMods block that WriteAllModsClosing ends, so the two calls must be paired,
    // with banks and safeguards written in between.
    out.line("     if(OnOffMods) { // All mods " + Rule('-', 45));
    out.blanks(48);
}

// --- banks -------------------------------------------------------------------------------------

namespace {

// The LED colour of a bank while it is active (not written with the switchable shot power,
// whose colours take the LED).
constexpr std::array<std::pair<std::string_view, std::size_t>, kBanks> kBankColours = {{
    {"           colorled(0,0,2,0);   //  Green", 42},
    {"           colorled(2,0,2,0);   //  Aqua", 41},
    {"           colorled(0,0,0,2);   //  Pink", 41},
}};

// The heading of each paddle inside a bank.
constexpr std::array<std::pair<std::string_view, std::size_t>, 4> kBankPaddleHeadings = {{
    {"      // Paddle Right 1", 46},
    {"      // Paddle Right 2", 39},
    {"      // Paddle Left 1", 38},
    {"      // Paddle Left 2", 38},
}};

// The one-tap trigger of each paddle, followed directly by the run statement; a bank's own
// table says which of them carry one trailing blank.
constexpr std::array<std::string_view, 4> kBankOneTap = {
    "      if (event_press(XB1_PR1)){  right_on = 1;",
    "      if (event_press(XB1_PR2)){  right_on = 1;",
    "      if (event_press(XB1_PL1)){  right_on = 0;",
    "      if (event_press(XB1_PL2)){  right_on = 0;",
};
using OneTapBlanks = std::array<std::size_t, 4>;

// The modifier script's banks: active while their button is held.
struct ModifierBank {
    Ln heading;
    std::size_t openingIndent, openingTrailing;  // around "if(get_val(" + button + ")) {"
    Ln closing;
    // The trailing blanks after each paddle's one-tap trigger, in Paddles() order; they are used
    // only in one-press mode.
    OneTapBlanks oneTap;
};
const std::array<ModifierBank, kBanks>& ModifierBanks() {
    static const std::array<ModifierBank, kBanks> banks = {{
        {{"      //  Modifier 1 -----------------------------", 51},
         5,
         1,
         {"     }//  end Modifier 1  ----------------------------------------------------", 79},
         {0, 1, 1, 0}},
        {{"     //  Modifier 2 -----------------------------", 50},
         4,
         0,
         {"     }//  end Modifier 2  ----------------------------------------------------", 79},
         {0, 0, 0, 0}},
        {{"    //  SWITCH 3 -----------------------------", 47},
         4,
         1,
         {"     }//  end Modifier 3  ----------------------------------------------------", 79},
         {0, 0, 0, 0}},
    }};
    return banks;
}

// The switch script's banks: active while switch_skills names them.
struct SwitchBank {
    Ln opening, closing;
    OneTapBlanks oneTap;
};
// Only bank 3 gives a one-tap blank, to the right 2 paddle ({0, 1, 0, 0}).
const std::array<SwitchBank, kBanks>& SwitchBanks() {
    static const std::array<SwitchBank, kBanks> banks = {{
        {{"    if( switch_skills == 1 ) {  //  SWITCH 1 -----------------------------", 75},
         {"     }//  end SWITCH 1  ----------------------------------------------------", 77},
         {0, 0, 0, 0}},
        {{"    if( switch_skills == 2 ) {  //  SWITCH 2 -----------------------------", 75},
         {"     }//  end SWITCH 2  ----------------------------------------------------", 77},
         {0, 0, 0, 0}},
        {{"    if( switch_skills == 3 ) {  //  SWITCH 3 -----------------------------", 75},
         {"     }//  end SWITCH 3  ----------------------------------------------------", 77},
         {0, 1, 0, 0}},
    }};
    return banks;
}

// The paddles of one bank: each paddle's heading and rule, and its trigger when the bank gives
// it a skill.
void WriteBankPaddles(Model& model, Writer& out, BankScript script, int bank,
                      const OneTapBlanks& oneTap) {
    // Read once, so all four paddles of the bank take the same trigger form.
    const bool oneTapStart = On(model, controls::elite::PaddlesOnOnePress);
    for (std::size_t i = 0; i < Paddles().size(); ++i) {
        const Paddle& paddle = Paddles()[i];
        // Nothing follows the fourth paddle here: neither its rule nor its 48-wide blank.
        const bool last = i + 1 == Paddles().size();
        out.line(kBankPaddleHeadings[i].first, kBankPaddleHeadings[i].second);
        out.line(PaddleRule());
        const std::int32_t id = PaddleSkill(model, bank, paddle);
        // A paddle with no skill still gets its heading and rule, but no trigger.
        if (id > 0) {
            const std::string& statement = PaddleRunStatement(model, id, paddle.nameCombo);
            if (oneTapStart) {
                // Example: modifier bank 1 has oneTap {0, 1, 1, 0}, so only the right 2 and left 1
                // triggers get one blank before the statement.
                out.line(Cat(kBankOneTap[i], Blanks(oneTap[i]), statement));
            } else if (script == BankScript::Modifiers) {
                // The modifier script uses the Buttons form even for paddles.
                WriteDoubleTap(out, DoubleTapForm::Buttons, paddle.id, paddle.rightOn, statement);
                out.blanks(42);
                out.blanks(52);
            } else {
                // The double-click banner is written once, before bank 1's first paddle, and only
                // when that paddle has a skill.
                if (bank == 1 && i == 0) {
                    out.line(Blanks(6) + Rule('/', 57));
                    out.line("      //   double click XB1_PR1", 32);
                }
                WriteDoubleTap(out, DoubleTapForm::Paddles, paddle.id, paddle.rightOn, statement);
                out.blanks(42);
                // Each paddle but the last gets a closing rule; WriteBanks writes the last one
                // after the loop.
                if (!last) out.line(PaddleRule(), 71);
            }
        }
        if (!last) out.blanks(48);
    }
}

}  // namespace

// Each bank in use is written in this order: its opening, the LED colour, the paddles, its closing
// and a rule.
void WriteBanks(Model& model, Writer& out, BankScript script) {
    for (int bank = 1; bank <= kBanks; ++bank) {
        // A bank whose button is off leaves no lines at all, blanks included.
        if (!BankInUse(model, bank)) continue;
        const std::size_t b = static_cast<std::size_t>(bank - 1);
        // The extra 48-wide blank comes before bank 3 only, and only when bank 3 is in use.
        if (bank == 3) out.blanks(48);
        out.line(Rule('/', 83));
        if (script == BankScript::Modifiers) {
            const ModifierBank& modifier = ModifierBanks()[b];
            out.line(modifier.heading);
            out.line(Cat(Blanks(modifier.openingIndent), "if(get_val(",
                         Button(model, kBankButtons[b]), ")) {", Blanks(modifier.openingTrailing)));
        } else {
            out.line(SwitchBanks()[b].opening);
        }
        out.blanks(66);
        // When shot power is added, its colours take the LED, so the bank colour line is dropped.
        if (!Checked(model, controls::shot_restriction::AddShotPower))
            out.line(kBankColours[b].first, kBankColours[b].second);
        out.blanks(66);
        out.blanks(66);
        if (script == BankScript::Modifiers) {
            WriteBankPaddles(model, out, script, bank, ModifierBanks()[b].oneTap);
            out.line(ModifierBanks()[b].closing);
        } else {
            WriteBankPaddles(model, out, script, bank, SwitchBanks()[b].oneTap);
            // This supplies the last paddle's rule that WriteBankPaddles leaves out in double-tap
            // mode.
            if (!On(model, controls::elite::PaddlesOnOnePress)) out.line(PaddleRule(), 71);
            out.line(SwitchBanks()[b].closing);
        }
        out.line(Rule('/', 82));
    }
}

// --- the end of the all-mods block ---------------------------------------------------------------

void WritePaddleSafeguards(Model& model, Writer& out) {
    // The shot-power restriction is written again when either checkbox is checked.
    if (Checked(model, controls::button_layout::FixedShotPower) ||
        Checked(model, controls::shot_restriction::AddShotPower)) {
        out.rows({
            {"      if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) {  // Shot Power",
             106},
            {"              set_val(ShotBtn,  0);", 39},
            {"      }", 13},
            "      if(get_val(ShotBtn)) set_val(SprintBtn,0);",
        });
    }
    // kMappedButtons[i] belongs to Paddles()[i]: while a paddle is held, the button mapped onto it
    // is zeroed.
    if (On(model, controls::button_layout::BlockMappedButtons)) {
        // The button that the controller maps onto each paddle, in the paddles' order.
        static constexpr std::array<std::string_view, 4> kMappedButtons = {
            controls::button_layout::PR1Button, controls::button_layout::PR2Button,
            controls::button_layout::PL1Button, controls::button_layout::PL2Button};
        out.line(Blanks(7) + Rule('/', 47), 106);
        out.line("       // Block paddles maped buttons", 106);
        for (std::size_t i = 0; i < Paddles().size(); ++i) {
            out.line(Cat("       if(get_val(", Paddles()[i].id, ")) set_val(",
                         Button(model, kMappedButtons[i]), ", 0);", Blanks(2)));
            out.blanks(106);
        }
        out.blanks(105);
    }
    out.blanks(69);
    // The four paddles are zeroed whatever the options are.
    for (const Paddle& paddle : Paddles()) out.line(Cat("        set_val(", paddle.id, ",0);"), 48);
    out.blanks(69);
    out.blanks(48);
}

void WriteAllModsClosing(Writer& out, const AllModsClosingOptions& options) {
    out.blanks(46);
    out.line(options.closing);
    out.line(Blanks(5) + "//" + Rule('-', 62));
    // The 69-wide blank follows the rule only when asked for; the switch script asks for it and
    // the default leaves it out.
    if (options.trailingBlank) out.blanks(69);
}

}  // namespace kw::current
