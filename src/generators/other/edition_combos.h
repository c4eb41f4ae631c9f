// The skill combos and functions that the edition-16 and edition-17 scripts share: the same
// combos under the same names, written for the skills a script uses, the two motion combos
// that several skills share, and the zone, stick, colour and button functions. The edition-17
// script writes them as its tail lists them, blank lines included; the edition-16 script writes
// the same lines with one blank line between combos.
#pragma once

#include <array>
#include <cstddef>

#include "blocks/writer.h"

namespace kw::editions {

// The combo blocks in the order the scripts write them.
enum class Combo {
    BestZotaMove,         // skill 1
    StepOver,             // 2
    ReversStepOver,       // 3
    DoubleTouchExit,      // 4
    AdvancedElastico,     // 5: a comment, the skill runs TURNandSPIN_ELASTICO
    Elastico,             // 6: a comment
    TurnAndSpin,          // 7: a comment
    HocusPocus,           // 8
    NewSpin,              // 9: a banner
    Feint,                // 10
    Roulette,             // 11
    MimicCircle,          // the circle walk of 2, 3, 4, 10 and 11: points 1, 3 and 5
    MimicCircleFull,      // the same in the edition-16 form: points 1 to 5
    BallRollFlick,        // 12 and 13
    RockAndRoll,          // 14
    MarundeFlick,         // 15: a banner
    FakeShot,             // 16, 20, 21 and 27 (V drag back)
    FakeShotNoDrag,       // the same in the edition-16 form: 16, 20 and 21
    HeelToHeel,           // 17 and 18
    Rainbow,              // 19
    InAirRainbow,         // 22
    InAirElastico,        // 23
    Sombrero,             // 24
    Juggling,             // 25
    ChestFlick,           // 26
    BodyFeint,            // 28 and 29
    BallRollSpeed,        // 30
    TurnAndSpinElastico,  // the turn of 5, 6, 7, 9 and 15
};
inline constexpr std::size_t kComboCount = static_cast<std::size_t>(Combo::TurnAndSpinElastico) + 1;

// Which combo blocks a script carries.
class ComboSet {
public:
    bool operator[](Combo c) const { return set_[static_cast<std::size_t>(c)]; }
    void add(Combo c, bool when = true) { set_[static_cast<std::size_t>(c)] |= when; }

private:
    std::array<bool, kComboCount> set_{};
};

// Skill ids 1 to 30 that a script uses (index = id).
using SkillMarks = std::array<bool, 31>;

enum class Edition { Sixteen, Seventeen };

// The combos of the marked skills in the edition's forms, with MimicCircle when skill 2, 3, 4,
// 10 or 11 is marked and TURNandSPIN_ELASTICO when skill 5, 6, 7, 9 or 15 is.
ComboSet CombosOfSkills(const SkillMarks& marks, Edition edition);

// f_RB_LT_RT is needed by FAKE_SHOT, HEELtoHEEL, InAirRainbow, InAirElastico and
// TURNandSPIN_ELASTICO.
bool NeedsButtonFunction(const ComboSet& combos);

// Appends the combos of the set in their order. `compact`: no blank lines inside or around the
// blocks but one between two blocks (the edition-16 form).
void WriteCombos(script::Writer& out, const ComboSet& combos, bool compact);

struct Functions {
    bool zone15Spaced = false;  // the edition-16 zone 15 test reads "(X <- 70        )"
    bool colorLed = false;
    bool nullDirectional = false;  // Null_Directional_btns
    bool buttons = false;          // f_RB_LT_RT
    bool stickClicks = false;      // f_LS_RS
};
// The zone and stick functions, then the functions that are asked for.
void WriteFunctions(script::Writer& out, const Functions& functions);

}  // namespace kw::editions
