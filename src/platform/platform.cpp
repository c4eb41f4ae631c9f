/*
 * Maps each message kind to its lowercase name and gives every Platform an error box built on its
 * own showMessage.
 */
#include "platform/platform.h"

namespace kw {

const char* MessageKindName(MessageKind kind) {
    switch (kind) {
        case MessageKind::Confirmation: return "confirmation";
        case MessageKind::Warning: return "warning";
        case MessageKind::Information: return "information";
        case MessageKind::Error: return "error";
    }
    // Reached only for a value outside the four enumerators.
    return "error";
}

void Platform::showError(const std::string& text) {
    showMessage(MessageKind::Error, kApplicationTitle, text, {MessageButton::Ok});
}

}  // namespace kw
