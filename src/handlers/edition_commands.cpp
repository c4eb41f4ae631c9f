// The copy and clear commands of the edition-16 and edition-17 tabs, whose scripts stay in
// their script views, and the pictures of the edition-17 tab that light up under the mouse.
#include "blocks/frame.h"
#include "data/controls.h"
#include "generators/other/editions.h"
#include "program/session.h"

namespace kw {

namespace {

// The edition-17 copy refuses a view with fewer lines than this: nothing was generated.
constexpr std::size_t kLeastLinesToCopy = 11;

// The strip of three buttons behind the pictures: none lit, or generate, copy, clear lit.
constexpr std::int32_t kButtonsUnlit = 50;
constexpr std::int32_t kGenerateLit = 51;
constexpr std::int32_t kCopyLit = 52;
constexpr std::int32_t kClearLit = 53;

void ShowButtons(Session& session, std::int32_t picture) {
    session.model().at(controls::edition17::ButtonStrip).listIndex = picture;
}

}  // namespace

KW_HANDLER(LMDSpBtn_Z16_CopyClick) {
    Control& copy = session.model().at(controls::edition16::Copy);
    if (!copy.enabled) return;  // a disabled button takes no click
    blocks::CopyScript(session, session.model().at(blocks::kEdition16View),
                       blocks::kCopyEdition16View);
}

KW_HANDLER(LMDSpeedButton104Click) { editions::ClearEdition16View(session.model()); }

// The user's edits of the edition-16 view: its copy command follows whether text is left.
static const EditRuleRegistration kEdition16ViewEdits(blocks::kEdition16View, [](Session& session) {
    editions::FollowEdition16View(session.model());
});

KW_HANDLER(LMDCopyZota17Click) {
    Control& view = session.model().at(blocks::kEdition17View);
    if (view.items.size() < kLeastLinesToCopy) {
        session.platform().showMessage(
            MessageKind::Confirmation, std::string(blocks::kConfirmCaption),
            "There is nothing to copy!\r\nHit button Generate script first.", {MessageButton::Ok});
        return;
    }
    blocks::CopyScript(session, view, blocks::kCopyEdition17View);
}

KW_HANDLER(LMDClearZOTA17Click) { editions::ClearEdition17View(session.model()); }

KW_HANDLER(img_GenerateMouseEnter) { ShowButtons(session, kGenerateLit); }
KW_HANDLER(img_copyMouseEnter) { ShowButtons(session, kCopyLit); }
KW_HANDLER(img_clearMouseEnter) { ShowButtons(session, kClearLit); }
KW_HANDLER(img_GenerateMouseExit) { ShowButtons(session, kButtonsUnlit); }
KW_HANDLER(img_copyMouseExit) { ShowButtons(session, kButtonsUnlit); }
KW_HANDLER(img_clearMouseExit) { ShowButtons(session, kButtonsUnlit); }

}  // namespace kw
