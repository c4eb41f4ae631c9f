// The frame of every script: the header line that opens it, the fixed blocks that open every
// current-edition script (notice box, edition banner, button-layout and skill-list defines), the
// left-stick sensitivity block of their main block, and the copy sequence that hands a finished
// script to the user through the clipboard.
//
// A generate handler typically reads:
//
//     Control& buffer = session.model().at(blocks::kScriptBuffer);
//     script::Writer out(buffer);
//     out.clear();
//     blocks::EmitHeader(session, out);
//     blocks::EmitNoticeBox(out);
//     blocks::EmitEditionBanner(out);
//     ...
//     blocks::EmitButtonLayoutAndSkillList(session.model(), out);
//     ...
//     blocks::CopyScript(session, buffer, blocks::kCopySkillGenerate);
//
// Emitters append to the writer they are given and change nothing else. Reading the selected
// text of a button combo with no selection throws ListIndexError, which stops the handler with
// the platform's list-index message; the lines written so far stay in the buffer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "blocks/writer.h"
#include "data/controls.h"
#include "program/session.h"

namespace kw::blocks {

// The script buffers: the hidden one of the current-edition and single-purpose scripts, and the
// visible script views of the edition-16 and edition-17 tabs.
inline constexpr std::string_view kScriptBuffer = controls::shot_restriction::ScriptBuffer;
inline constexpr std::string_view kEdition16View = controls::edition16::ScriptView;
inline constexpr std::string_view kEdition17View = controls::edition17::ScriptView;

// --- header -----------------------------------------------------------------------------------

// The clock's date as "mm/dd/yy" (month, day, year in that order whatever the locale), each "/"
// being the locale's date separator.
std::string ScriptDate(const ClockReading& clock);

// "// Script was generated with < Kickwright > ver. 16.0 Date :01/02/26 Time: 03:04:05": the
// version numbers, the clock's date and its time in the locale's long time format.
std::string HeaderLine(Session& session);

// The rule line most generators put under the header line: "//" and 72 hyphens.
std::string HeaderRuleLine();

enum class HeaderRule { Hyphens, None };  // None: the right-stick script

// Appends the header line and, unless `rule` is None, the rule line. Generators call it first,
// right after clearing their buffer.
void EmitHeader(Session& session, script::Writer& out, HeaderRule rule = HeaderRule::Hyphens);

// --- fixed blocks of the current-edition scripts ------------------------------------------------

// The notice box, 18 lines: rules of equals signs, the usage notice and the adapter family's
// name in block letters inside a comment.
void EmitNoticeBox(script::Writer& out);

// The 13 body lines shared by the notice boxes (the current-edition one and the celebrations
// script's own): five notice lines, seven lines of block letters and one blank line, each
// padded to 94 characters and ended with "* " (96 characters).
void EmitNoticeBody(script::Writer& out);

struct CelebrationsNoticeBoxOptions {
    std::size_t bottomStars = 95;  // the edition-16 and edition-17 scripts close with 96
};
// The notice box of the celebrations and shot-power scripts, 15 lines: "/" and 94 asterisks and
// a blank (96 characters), the 13 body lines of 96 characters, then 95 asterisks and "/ " (97
// characters).
void EmitCelebrationsNoticeBox(script::Writer& out,
                               const CelebrationsNoticeBoxOptions& options = {});

// The edition banner, 10 lines: "/*", eight lines of 64 characters drawing "ZOTA 22", "*/".
void EmitEditionBanner(script::Writer& out);

// The button-layout and skill-list defines, 78 lines: the button layout, the four stick defines
// and the skill list. Reads the selected texts of cb_BL_1 to cb_BL_8 and Z17_CtrInput15.
void EmitButtonLayoutAndSkillList(const Model& model, script::Writer& out);

// Which defines of the in-game button layout a script writes: all nine, or the seven of the
// single-purpose scripts, which have no PassBtn (cb_BL_6) and no MODIFIER (Z17_CtrInput15).
enum class LayoutDefines { All, WithoutPassAndModifier };

// 66 slashes, "// YOUR BUTTON LAYOUT" and the defines of the button layout, each the selected text
// of its combo between the define's prefix and its comment.
void EmitButtonLayout(const Model& model, script::Writer& out,
                      LayoutDefines defines = LayoutDefines::All);

// The four stick defines, each padded to 38 characters, the same on every console. Normal: the
// left stick moves the player (MOVE_X, MOVE_Y) and the right stick performs the skills
// (SKILL_STICK_X, SKILL_STICK_Y). Swapped (the single-purpose scripts while led_SkillsStick is
// off): "// STICKS WAS SWITCHED" and the other way round.
enum class Sticks { Normal, Swapped };
void EmitStickDefines(script::Writer& out, Sticks sticks = Sticks::Normal);

// The left-stick sensitivity block of the main block: nothing when led_LeftStickSens is off,
// else five lines carrying the text of edtLS_Sens as typed.
void EmitLeftStickSensitivity(const Model& model, script::Writer& out);

// --- copy sequence ------------------------------------------------------------------------------

// What happens to the buffer once its text is on the clipboard.
enum class BufferAfterCopy {
    Kept,                  // the script stays in the buffer
    EmptiedBeforeMessage,  // emptied before the confirmation box is shown
    EmptiedAfterMessage,   // emptied once the confirmation box is closed
};

// The second line of the confirmation message.
enum class PasteHint {
    Short,  // "Open Tellario and press Ctr+N, then Ctr+V to Paste Script."
    Long,  // "Open Tellario and press Ctr+N, then click ones with mouse and Ctr+V to Paste Script."
};

struct CopyMode {
    BufferAfterCopy buffer;
    PasteHint hint;
    // The current-edition generate commands empty UsedSkills after the box, before minimising.
    bool emptyUsedSkills = false;
};

// The copy sequence of each command.
inline constexpr CopyMode kCopyEliteGenerate{BufferAfterCopy::Kept, PasteHint::Short, true};
// D-pad, instant, right-stick and one-way generate.
inline constexpr CopyMode kCopySkillGenerate{BufferAfterCopy::EmptiedBeforeMessage, PasteHint::Long,
                                             true};
// Penalties only, free kicks only, both timed-finishing generators.
inline constexpr CopyMode kCopySingleScript{BufferAfterCopy::EmptiedBeforeMessage, PasteHint::Long};
inline constexpr CopyMode kCopyCelebrations{BufferAfterCopy::EmptiedAfterMessage, PasteHint::Long};
inline constexpr CopyMode kCopyShotPower{BufferAfterCopy::Kept, PasteHint::Long};
inline constexpr CopyMode kCopyEdition16View{BufferAfterCopy::Kept, PasteHint::Short};
inline constexpr CopyMode kCopyEdition17View{BufferAfterCopy::Kept, PasteHint::Long};

inline constexpr std::string_view kConfirmCaption = "Confirm";
// "Script was copied to the Clipboard memory." + CR LF + the hint's line.
std::string ConfirmationText(PasteHint hint);

// Selects the whole buffer and copies it to the clipboard as plain text (its lines joined by
// CR LF), empties the buffer as the mode says, shows the confirmation box (caption "Confirm",
// one OK button) and waits for it, empties UsedSkills if the mode says so, and minimises the
// application. A clipboard failure propagates before the box is shown.
void CopyScript(Session& session, Control& buffer, const CopyMode& mode);

}  // namespace kw::blocks
