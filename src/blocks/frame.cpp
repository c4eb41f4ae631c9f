/*
 * Writes the fixed frame around a script: the header line with version, date and time, the notice
 * box and edition banner, the button and stick defines with the skill-id list, the left-stick
 * sensitivity section, and the final copy of the buffer to the clipboard. The header reads the
 * session's platform clock and version, the button defines read the layout combos through Button,
 * and the rest is constant text. CopyScript is the closing step: it joins the buffer's lines with
 * CR LF, puts them on the clipboard, shows the confirmation and, as the copy mode says, empties
 * the buffer and resets the used-skills table.
 */
#include "blocks/frame.h"

#include <cstddef>
#include <cstdio>

#include "blocks/choices.h"
#include "data/controls.h"

namespace kw::blocks {

using script::Writer;
using text::Blanks;
using text::Cat;
using text::Pad;
using text::Rule;

// --- header -----------------------------------------------------------------------------------

namespace {
// Keeps the last two digits, padded to two: the second modulo maps negatives into 0..99 as well,
// so 1234 gives "34", 7 gives "07" and -3 gives "97".
std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", ((n % 100) + 100) % 100);
    return buf;
}
}  // namespace

// Month, day and year, each as two digits, joined by the platform's separator: month 3 and day 9
// with "/" begin "03/09/", followed by the last two digits of the year.
std::string ScriptDate(const ClockReading& clock) {
    const std::string& sep = clock.dateSeparator;
    return Cat(TwoDigits(clock.month), sep, TwoDigits(clock.day), sep, TwoDigits(clock.year));
}

// The clock is read once, so the date and the time in the line come from the same reading.
std::string HeaderLine(Session& session) {
    const ClockReading clock = session.platform().now();
    const VersionInfo& version = session.version();
    return Cat("// Script was generated with < Kickwright > ver. ", version.majorVersion, ".",
               version.minorVersion, " Date :", ScriptDate(clock), " Time: ", clock.longTime);
}

std::string HeaderRuleLine() { return "//" + Rule('-', 72); }

// The hyphen rule follows only for HeaderRule::Hyphens; otherwise the header is the single line.
void EmitHeader(Session& session, Writer& out, HeaderRule rule) {
    out.line(HeaderLine(session));
    if (rule == HeaderRule::Hyphens) out.line(HeaderRuleLine());
}

// --- notice box and edition banner --------------------------------------------------------------

namespace {

constexpr std::size_t kNoticeText = 94;  // every body line: text padded to 94, then "* "

constexpr const char* kNotice[5] = {
    "   This script was written for you by Kickwright for the Brixom adapter family.",
    "   Paste it into Tellario as a new script, compile it and send it to your adapter.",
    "   Check that the buttons named in the defines below match your in-game controls.",
    "   Hold and press the buttons as the comments of each block describe them.",
    "   Use it for your own play, and only where the rules of your games allow it.",
};

// "BRIXOM" in block letters, 62 characters wide with its indent.
constexpr const char* kBrixom[7] = {
    "    #######   #######    ######   ##    ##   ######   ##    ##",
    "    ##    ##  ##    ##     ##      ##  ##   ##    ##  ###  ###",
    "    ##    ##  ##    ##     ##       ####    ##    ##  ########",
    "    #######   #######      ##        ##     ##    ##  ## ## ##",
    "    ##    ##  ##  ##       ##       ####    ##    ##  ##    ##",
    "    ##    ##  ##   ##      ##      ##  ##   ##    ##  ##    ##",
    "    #######   ##    ##   ######   ##    ##   ######   ##    ##",
};

// "ZOTA 22" in block letters; every line is 64 characters once padded.
constexpr std::size_t kBannerWidth = 64;
// Raw strings keep the backslashes as they stand; EmitEditionBanner pads each line to
// kBannerWidth.
constexpr const char* kZota22[8] = {
    R"( $$$$$$$$\  $$$$$$\  $$$$$$$$\  $$$$$$\      $$$$$$\   $$$$$$\)",
    R"( \____$$  |$$  __$$\ \__$$  __|$$  __$$\    $$  __$$\ $$  __$$\)",
    R"(     $$  / $$ /  $$ |   $$ |   $$ /  $$ |   \__/  $$ |\__/  $$ |)",
    R"(    $$  /  $$ |  $$ |   $$ |   $$$$$$$$ |    $$$$$$  | $$$$$$  |)",
    R"(   $$  /   $$ |  $$ |   $$ |   $$  __$$ |   $$  ____/ $$  ____/)",
    R"(  $$  /    $$ |  $$ |   $$ |   $$ |  $$ |   $$ |      $$ |)",
    R"( $$$$$$$$\  $$$$$$  |   $$ |   $$ |  $$ |   $$$$$$$$\ $$$$$$$$\)",
    R"( \________| \______/    \__|   \__|  \__|   \________|\________|)",
};

// Pads the text to 94 characters and appends "* ", so the star stands in the same column on every
// body line, the empty last one included.
void BodyLine(Writer& out, std::string_view text) { out.line(Cat(Pad(text, kNoticeText), "* ")); }

}  // namespace

// Shared by both notice boxes: the five notice lines, the seven letter lines, then one empty
// padded line.
void EmitNoticeBody(Writer& out) {
    for (const char* line : kNotice) BodyLine(out, line);
    for (const char* line : kBrixom) BodyLine(out, line);
    BodyLine(out, "");
}

// Frames the shared body as a block comment between two rules of 100 equals signs.
void EmitNoticeBox(Writer& out) {
    out.line("//" + Rule('=', 100));
    out.line("/*" + Blanks(4));
    EmitNoticeBody(out);
    out.line("*/ ");
    out.line("//" + Rule('=', 100));
    out.blanks(71);
}

// The opening "/" and the first of 94 stars form the comment start; the bottom line closes the
// comment with options.bottomStars stars and a slash, so the caller chooses the bottom rule's
// width.
void EmitCelebrationsNoticeBox(Writer& out, const CelebrationsNoticeBoxOptions& options) {
    out.line(Cat("/", Rule('*', 94), " "));
    EmitNoticeBody(out);
    out.line(Cat(Rule('*', options.bottomStars), "/ "));
}

// The banner lines contain no comment end, so they can stand inside this block comment unchanged.
void EmitEditionBanner(Writer& out) {
    out.line("/*");
    for (const char* line : kZota22) out.line(line, kBannerWidth);
    out.line("*/");
}

// --- button layout and skill list ---------------------------------------------------------------

namespace {

// A skill-id define without its trailing blanks and its full width (0: no trailing blanks).
struct SkillDefine {
    int id;
    const char* text;
    std::size_t width;
};

// Kept in id order: EmitButtonLayoutAndSkillList writes the entries as they stand and places its
// one rule line by id, so a new define belongs at its id's position.
constexpr SkillDefine kSkillDefines[49] = {
    {1, "define FAKE_SHOT_SKILL                 = 1;// Fake Shot", 75},
    {2, "define HEEL_TO_HEEL_FLICK_SKILL        = 2;// Heel to Heel", 75},
    {3, "define HEEL_FLICK_TURN_SKILL           = 3;// R1 + Heel to Heel", 75},
    {4, "define RAINBOW_SKILL                   = 4;// Simple Rainbow", 75},
    {5, "define DRAG_BACK_SOMBRERO_SKILL        = 5;// Drag Back + R3 press", 75},
    {6, "define FAKE_PASS_SKILL                 = 6;// R2 + Fake Shot", 75},
    {7, "define DRAG_BACK_UNIVERSAL_SKILL       = 7;// hold R1, LS down", 76},
    {8, "define STEP_OVER_FEINT_SKILL           = 8;//", 76},
    {9, "define DRAG_TO_DRAG_SKILL              = 9;// L2 + Fake Shot + LS zero", 76},
    {10, "define HOCUS_POCUS_SKILL               =10;// RS D to L, half circle L to R", 76},
    {11, "define TRIPLE_ELASTICO_SKILL           =11;// RS D to R, half circle R to L", 76},
    {12, "define ELASTICO_SKILL                  =12;// half circle from R to L", 76},
    {13, "define REVERSE_ELASTICO_SKILL          =13;// half sircle from L to R", 76},
    {14, "define HESKEL_TURN_SKILL               =14;// Fake Shot + LS down", 76},
    {15, "define LA_CROQUETA_SKILL               =15;// L1 + RS", 76},
    {16, "define TAVENTO_CHOP_SKILL              =16;// L2 + Fake Shot", 77},
    {17, "define ROULETTE_SKILL                  =17;// Roulette", 77},
    {18, "define FLAIR_ROULETTE_SKILL            =18;// L1 + Roulette", 77},
    {19, "define BALL_ROLL_SKILL                 =19;// Ball Roll", 76},
    {20, "define KOLVIK_DUNROW_SPIN_SKILL        =20;// RS Up , <-/->", 77},
    {21, "define MARUNDE_FLICK_SKILL             =21;// R1 + KOLVIK Spin", 79},
    {22, "define TORNADO_SKILL                   =22;// L1 + Kolvik Spin", 80},
    {23, "define THREE_TOUCH_ROULETTE_SKILL      =23;// L2 + RS Down, <-/->", 80},
    {24, "define ALTERNATIVE_ELASTICO_CHOP_SKILL =24;// R1 + RS Down, <-/->", 82},
    {25, "define BALL_ROLL_CHOP_SKILL            =25;// hold RS <-/ hold RS ->", 84},
    {26,
     "define FEINT_AND_EXIT_SKILL            =26;// hold L1 + RS half circle from L to R / from R to L",
     97},
    {27, "define FEINT_L_EXIT_R_SKILL            =27;// RS half circle from L to R / from R to L",
     87},
    {28, "define LATERAL_HEEL_TO_HEEL_SKILL      =28;//  L1 + RS <-/->", 0},
    {29, "define WAKA_WAKA_SKILL                 =29;// WAKA WAKA", 56},
    {30, "define BODY_FEINT_SKILL                =30;// BODY FEINT", 57},
    {31, "define DRAG_TO_HEEL                    =31;// Drag to Heel move", 65},
    {32, "define BALL_ROLL_FAKE_TURN             =32;// Ball Roll Fake Turn : L2 + Kolvik Spin", 0},
    {33, "define FEINT_FORWARD_AND_TURN          =33;// Feint Forward & Turn : RS double down", 0},
    {34, "define TURN_BACK_SKILL                 =34;// Turn Back", 81},
    {35, "define ADVANCED_CROQUETA_SKILL         =35;// Advanced Croqueta", 81},
    {36, "define CANCELED_THREE_TOUCH_ROULETTE_SKILL=36;", 76},
    {37, "define REVERSE_STEP_OVER_SKILL         =37;// Reverse Step Over", 72},
    {38, "define FAKE_DRAG_BACK_SKILL            =38;// Fake Drag Back", 0},
    {39, "define RAINBOW_TO_SCORPION_KICK_SKILL  =39;", 45},
    {40, "define STEP_OVER_BOOST_SKILL           =40;", 45},
    {41, "define CANCEL_SHOOT_SKILL              =41;", 45},
    {42, "define DIRECTIONAL_NUTMEG_SKILL       =42;", 44},
    {43, "define CANCELED_KOLVIK_SPIN_SKILL      =43;", 46},
    {44, "define CANCELED_KOLVIK_SPIN_WITH_DIRECTION =44;", 0},
    {45, "define BALL_ROLL_TO_SCOOP_TURN_SKILL  =45;", 0},
    {46, "define DRIBBLING_SKILL                =46;", 0},
    {47, "define FOUR_TOUCH_TURN_SKILLS         =47; // ZOTA 22", 0},
    {48, "define SKILLED_BRIDGE_SKILL           =48; // ZOTA 22", 0},
    {49, "define SCOOP_TURN_FAKE_SKILL          =49; // ZOTA 22", 0},
};

// The skill list has one rule line between these two ids.
constexpr int kSkillRuleAfterId = 14;

}  // namespace

// Writes the nine button defines in a fixed order, each from the selected text of its combo; with
// LayoutDefines::WithoutPassAndModifier the two entries marked pair are left out and seven remain.
void EmitButtonLayout(const Model& model, Writer& out, LayoutDefines defines) {
    out.line(Rule('/', 66));
    out.line("// YOUR BUTTON LAYOUT", 22);

    // In the order of the script; `pair` marks PassBtn and MODIFIER, which the single-purpose
    // scripts leave out.
    struct ButtonDefine {
        const char* prefix;
        controls::Name source;
        std::string comment;
        bool pair;
    };
    const ButtonDefine buttons[9] = {
        {"define PaceCtrol     = ", controls::button_layout::PaceControl, "; // Pace Control",
         false},
        {"define FinesseShot   = ", controls::button_layout::FinesseShot, "; // Finesse Shot",
         false},
        {"define PlayerRun     = ", controls::button_layout::PlayerRun,
         "; // Player Run" + Blanks(2), false},
        {"define ShotBtn       = ", controls::button_layout::Shot, "; // Shot Btn" + Blanks(2),
         false},
        {"define SprintBtn     = ", controls::button_layout::Sprint, "; // Sprint Btn" + Blanks(1),
         false},
        {"define PassBtn       = ", controls::button_layout::Pass, "; // Pass Btn" + Blanks(1),
         true},
        {"define MODIFIER      = ", controls::instant::ModifierButton, ";" + Blanks(5), true},
        {"define CrossBtn      = ", controls::button_layout::Cross, "; // Cross Btn" + Blanks(1),
         false},
        {"define ThroughBall   = ", controls::button_layout::ThroughBall,
         "; // Through Ball Btn" + Blanks(1), false},
    };
    for (const ButtonDefine& b : buttons) {
        if (b.pair && defines == LayoutDefines::WithoutPassAndModifier) continue;
        out.line(Cat(b.prefix, Button(model, b.source), b.comment));
    }
}

// Swapped exchanges the sticks, so movement reads the right stick and skill input the left, and a
// comment line first marks the change; every define is padded to 38.
void EmitStickDefines(Writer& out, Sticks sticks) {
    struct StickDefine {
        const char* normal;
        const char* swapped;
    };
    static constexpr StickDefine kSticks[4] = {
        {"define MOVE_X        = PS4_LX;", "define MOVE_X        = PS4_RX;"},
        {"define MOVE_Y        = PS4_LY;", "define MOVE_Y        = PS4_RY;"},
        {"define SKILL_STICK_X = PS4_RX;", "define SKILL_STICK_X = PS4_LX;"},
        {"define SKILL_STICK_Y = PS4_RY;", "define SKILL_STICK_Y = PS4_LY;"},
    };
    if (sticks == Sticks::Swapped) out.line("// STICKS WAS SWITCHED", 37);
    for (const StickDefine& d : kSticks)
        out.line(sticks == Sticks::Normal ? d.normal : d.swapped, 38);
}

// Uses the default layout and stick arguments of the two calls, then writes the skill list, the
// eight direction ids 0 to 7 clockwise from UP, and the dTemp, dStart, dMid and dEnd declarations.
void EmitButtonLayoutAndSkillList(const Model& model, Writer& out) {
    EmitButtonLayout(model, out);
    EmitStickDefines(out);

    out.line("//" + Rule('-', 62), 65);
    out.line("// SKILLS LIST", 65);
    out.line("//" + Rule('-', 62), 65);

    for (const SkillDefine& define : kSkillDefines) {
        out.line(define.text, define.width);
        if (define.id == kSkillRuleAfterId) out.line("//" + Rule('-', 62), 76);
    }

    out.line("//" + Rule('-', 62), 67);
    out.line("define UP         = 0;", 24);
    out.line("define UP_RIGHT   = 1;", 24);
    out.line("define RIGHT      = 2;", 24);
    out.line("define DOWN_RIGHT = 3;", 24);
    out.line("define DOWN       = 4;", 24);
    out.line("define DOWN_LEFT  = 5;", 24);
    out.line("define LEFT       = 6;", 24);
    out.line("define UP_LEFT    = 7;", 24);
    out.line("int dTemp, dStart, dMid, dEnd;");
}

// --- left-stick sensitivity ---------------------------------------------------------------------

void EmitLeftStickSensitivity(const Model& model, Writer& out) {
    // Returns before the value field is read, so the field can only throw when the section is
    // written.
    if (!On(model, controls::mods::LeftStickSensitivity)) return;
    const std::string sens = Number(model, controls::mods::LeftStickSensitivityValue);
    // The sensitivity applies only while none of sprint, pass, through ball or shot is held, and
    // both left-stick axes get the same value.
    out.line(
        "        if (!get_val(SprintBtn) && !get_val(PassBtn) && !get_val(ThroughBall) && !get_val(ShotBtn)  ){");
    out.line(Cat("            sensitivity(PS4_LX, NOT_USE, ", sens, ");"));
    out.line(Cat("            sensitivity(PS4_LY, NOT_USE, ", sens, ");"));
    out.line("        }");
    out.blank();
}

// --- copy sequence ------------------------------------------------------------------------------

std::string ConfirmationText(PasteHint hint) {
    // The CR LF splits the message into two lines; the Short hint leaves out the mouse-click step.
    return Cat(
        "Script was copied to the Clipboard memory.\r\n",
        hint == PasteHint::Short
            ? "Open Tellario and press Ctr+N, then Ctr+V to Paste Script."
            : "Open Tellario and press Ctr+N, then click ones with mouse and Ctr+V to Paste Script.");
}

// The clipboard gets the joined buffer first, so every mode copies the full text before the buffer
// can be emptied. The buffer is cleared at most once: before the message, after it, or not at all
// for another mode value. The used-skills table is reset only when the mode asks, and the window
// is minimised last.
void CopyScript(Session& session, Control& buffer, const CopyMode& mode) {
    Platform& platform = session.platform();
    platform.setClipboardText(text::JoinCrLf(buffer.items));
    if (mode.buffer == BufferAfterCopy::EmptiedBeforeMessage) buffer.items.clear();
    platform.showMessage(MessageKind::Confirmation, std::string(kConfirmCaption),
                         ConfirmationText(mode.hint), {MessageButton::Ok});
    if (mode.buffer == BufferAfterCopy::EmptiedAfterMessage) buffer.items.clear();
    if (mode.emptyUsedSkills) session.tables().resetUsedSkills();
    platform.minimise();
}

}  // namespace kw::blocks
