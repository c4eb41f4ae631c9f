// Expected lines that the right-stick block writes in the same form in the right-stick script and
// in its copy in the Elite only-paddles script.
#pragma once

#include <string>
#include <vector>

#include "text/text.h"

namespace kw::test {

// After the flicks, in every mode: the flags cleared once both axes are back near the centre,
// and the right stick held at zero.
inline std::vector<std::string> FlickClearing() {
    using text::Pad;
    return {text::Blanks(58),
            Pad("        if(abs(get_val(PS4_RY))<20  && abs(get_val(PS4_RX))<20){", 66),
            Pad("\t     \t\t  flick_up = 0;", 56),
            Pad("\t     \t\t  flick_d  = 0;", 56),
            Pad("\t     \t\t  flick_l  = 0;", 56),
            Pad("\t     \t\t  flick_r  = 0;", 56),
            Pad("        }", 55),
            Pad("        set_val(SKILL_STICK_X,0);", 34),
            Pad("        set_val(SKILL_STICK_Y,0);", 34)};
}

}  // namespace kw::test
