// The Elite controller tab's generate command: the script of the tab's mode, copied to the
// clipboard with the buffer kept, announced, then UsedSkills emptied and the window minimised.
#include "blocks/frame.h"
#include "data/controls.h"
#include "data/elite_modes.h"
#include "generators/current/elite.h"
#include "program/session.h"

namespace kw::current {

KW_COMMAND(GenerateEliteScript) {
    Model& model = session.model();
    // The mode is the picture index of LMDImg_Modifiers; any other index does nothing at all.
    switch (model.at(controls::elite::Mode).listIndex) {
        case data::kEliteUseModifiers: GenerateEliteModifiersScript(session); break;
        case data::kEliteOnlyPaddles: GenerateElitePaddlesScript(session); break;
        case data::kEliteSwitchButtons: GenerateEliteSwitchScript(session); break;
        default: return;
    }
    blocks::CopyScript(session, model.at(blocks::kScriptBuffer), blocks::kCopyEliteGenerate);
}

}  // namespace kw::current
