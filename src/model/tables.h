// The unit-level tables: the values that no control holds. All start zero or empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kw {

struct Tables {
    static constexpr int kUsedSkillSlots = 60;

    // Slot k (1..60) holds k while skill id k is used by the script being generated.
    std::array<std::int32_t, kUsedSkillSlots + 1> usedSkills{};
    // paddleSkills[row][col]: row 0 only-paddles, rows 1..3 banks; cols 1..4 PR1, PR2, PL1, PL2.
    std::array<std::array<std::int32_t, 5>, 4> paddleSkills{};
    // celebrationSteps[r] = {sub_cmd, Btn_ID, btn_val, Hold_Btn} of celebration r (1..81).
    std::array<std::array<std::int32_t, 4>, 82> celebrationSteps{};
    // celebrationPicks[1..4]: ItemIndex of LMDCelebration1..4 (up, right, down, left).
    std::array<std::int32_t, 5> celebrationPicks{};
    std::int32_t combineIdx3 = 0;
    std::int32_t combineIdx4 = 0;
    std::array<std::string, 21> slotColorCommands{};
    std::array<std::string, 21> slotColorNames{};
    std::int32_t consoleKind = 0;       // 0 none, 1 Xbox 360, 2 Xbox One, 3 PS4, 4 PS3
    std::int32_t currentModifier = 0;   // active Elite bank, 0 none
    std::int32_t focusedSkillSlot = 0;  // LMDSkills_1..4 that last took the focus, 0 none
    std::int32_t colorMenuTarget = 0;   // Tag of the cbbSkills combo last right-clicked

    // Marks skill id 1..60 as used; any other id (0 = none) marks nothing.
    void markUsed(std::int32_t id) {
        if (id >= 1 && id <= kUsedSkillSlots) usedSkills[id] = id;
    }
    bool isUsed(std::int32_t id) const {
        return id >= 1 && id <= kUsedSkillSlots && usedSkills[id] == id;
    }
    void resetUsedSkills() { usedSkills.fill(0); }
};

}  // namespace kw
