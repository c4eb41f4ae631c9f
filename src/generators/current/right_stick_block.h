// The right-stick skills block: skill moves on flicks of the right stick in one of three modes
// (while a modifier is held, switched on and off by a double tap, always), and two extra buttons
// with a skill each. The right-stick script writes it, and the Elite only-paddles script writes
// its own copy of it when the right-stick skills are combined with the paddles; the copy's
// differences are the fields of the options, whose defaults are the right-stick script's form.
#pragma once

#include <cstddef>

#include "blocks/choices.h"
#include "blocks/writer.h"
#include "model/model.h"

namespace kw::current {

// Which text the four flick groups carry: the right-stick script's, or the Elite copy's (its
// flag, side and statement lines are indented differently).
enum class FlickText { RightStick, ElitePaddles };

struct RightStickBlockOptions {
    FlickText flicks = FlickText::RightStick;
    // The right-stick script puts the instant-skill slots inside the modifier mode and after the
    // always-on mode when ChckBoxAddInstantSkills is checked; the Elite copy has none.
    bool instantSkills = true;
    // The closing line of the always-on mode; the Elite copy closes it as the other modes.
    script::Ln alwaysOnClosing = {"    }// end of ALWAYS ON", 26};
    // The blank line after the on/off mode's test; the Elite copy goes on with the flicks at once.
    bool onOffBlankLine = true;
    // The on/off mode's double tap that switches the skills on and off (WriteOnOffToggle) opens
    // the block. The Elite copy sits inside the only-paddles script's switch of all skills,
    // which no longer runs once the skills are off, so that script writes the double tap before
    // that switch instead.
    bool onOffToggleInBlock = true;
};

// The on/off mode's double tap of Z17_CtrInput25, which toggles OnOffMods; nothing unless the
// on/off mode is the block's mode (ledOnOff on, ledModifier off).
void WriteOnOffToggle(Model& model, script::Writer& out);

// The block of the first mode switch that is on (ledModifier, ledOnOff, ledAlwaysON); nothing
// when none is on.
void WriteRightStickBlock(Model& model, script::Writer& out,
                          const RightStickBlockOptions& options = {});

struct StickExtraButtonsOptions {
    // The Elite copy writes the double-tap lines of the first extra button in the form of the
    // second one.
    bool firstDoubleTapInSecondForm = false;
};

// The extra buttons Z17_CtrInput24 (skill RS_Skill5) and Z17_CtrInput36 (skill RS_Skill6), each
// in its double-tap and one-tap forms and with its release line, as their switches say.
void WriteStickExtraButtons(Model& model, script::Writer& out,
                            const StickExtraButtonsOptions& options = {});

}  // namespace kw::current
