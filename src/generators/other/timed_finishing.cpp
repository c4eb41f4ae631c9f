// The timed-finishing scripts of the shot tab: the timed finish (press-sensitive or instant) and
// the timed finesse finish, from the same switches as the skill scripts. A click on the tab's
// large picture writes one form; the tab's skinned button, which the layout keeps hidden, writes
// the other. The two differ in their opening lines, the stick defines, the opening of the main
// block, the press-sensitive timed-finish lines and the closing banner.
#include "blocks/frame.h"
#include "data/controls.h"
#include "generators/current/sections.h"
#include "generators/other/single_scripts.h"
#include "program/session.h"

namespace kw::single {
namespace {

using script::Writer;
using text::Rule;

enum class Form {
    Picture,  // btnTimedFinishing
    Button,   // cySkinButton5
};

const TitleBlock kTitle = {
    {"/" + Rule('*', 37), 39},
    {"    ZOTA 22 PENALTY ONLINE v 2.0", 39},
    "ZOTA 22",
    {Rule('*', 38) + "/", 39},
};

void WriteTimedFinishingScript(Session& session, Form form) {
    Model& model = session.model();
    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);
    const bool picture = form == Form::Picture;

    out.clear();
    if (picture) WriteTitleBlock(out, kTitle);
    blocks::EmitButtonLayout(model, out, blocks::LayoutDefines::WithoutPassAndModifier);
    // The picture's script has no stick defines of its own; the timed finesse finish needs
    // MOVE_X and MOVE_Y for LA.
    if (!picture || On(model, controls::shot_restriction::TimedFinesse))
        blocks::EmitStickDefines(out);
    WriteTimedFinesseVariable(model, out);
    current::WriteShotPowerAndTwoScriptsSlot(model, out, {.variable = false},
                                             {.leadingBlank = false});
    if (picture) {
        WritePlainMainOpening(out, 50);
    } else {
        out.blanks(16);
        current::WriteMainOpening(model, out);
    }

    current::WriteTwoScripts(model, out);
    current::WriteTimedFinish(model, out, {.ruledPressSensitive = picture});
    current::WriteTimedFinesse(model, out);
    if (picture)
        WriteMainEndAndComboBanner(out, {52, 51, 51});
    else
        current::WriteMainClosing(model, out);

    WriteTimedFinishingCombos(model, out);
    blocks::CopyScript(session, buffer, blocks::kCopySingleScript);
}

}  // namespace

KW_COMMAND(GenerateTimedFinishingScriptFromPicture) {
    WriteTimedFinishingScript(session, Form::Picture);
}

KW_COMMAND(GenerateTimedFinishingScript) { WriteTimedFinishingScript(session, Form::Button); }

}  // namespace kw::single
