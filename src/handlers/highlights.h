// The skill tabs' highlight lists, the enabling of their optional skill combos and the labels of
// the additional skill's buttons. The event handlers are registered by name; start-up runs the
// edition-17 one (Z17_skill1Change) through the session.
#pragma once

#include <cstdint>

namespace kw {

class Session;

// Rebuild one tab's highlight list from its skill combos (no label changes).
void HighlightEdition16(Session& session);
void HighlightEdition17(Session& session);
void HighlightMainSkills(Session& session);
void HighlightInstantSkills(Session& session);
void HighlightOneWaySkills(Session& session);

}  // namespace kw
