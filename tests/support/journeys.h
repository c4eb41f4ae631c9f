// What the seeded random journeys share, through the Session (journey_test) and through the real
// window (gui/window_journey_test): the commands a journey ends with, the editor tabs, the texts a
// player types into a number field, and the one error box that real user actions may meet.
#pragma once

#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "blocks/choices.h"
#include "model/model.h"

namespace kw::test {

using JourneyRandom = std::mt19937;

// A number from the environment (how many journeys, the first seed, ...), or `fallback`.
inline int EnvNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// Every generate command, in the order a journey ends with them.
inline constexpr const char* kGenerateCommands[] = {
    "cyAdvSpeedButton1",    "btn2",          "cySkinButton2",    "btn_RightStick",
    "btnOneWayGenerate",    "cySkinButton1", "cySkinButton3",    "cySkinButton4",
    "btnTimedFinishing",    "cySkinButton5", "led_Celebrations", "img_Generate",
    "LMDSpBtn_Z16_Generate"};

// The editor tabs: their generate command, their script editor and their copy command, which is
// enabled only while the editor holds text (edition 16) or refuses an empty editor (edition 17).
struct EditorTab {
    const char* generate;
    const char* view;
    const char* copy;
    bool copyNeedsText;
};
inline constexpr EditorTab kEditorTabs[] = {
    {"img_Generate", "SyntaxMemo17", "img_copy", false},
    {"LMDSpBtn_Z16_Generate", "SyntaxMemo13", "LMDSpBtn_Z16_Copy", true}};

inline bool Coin(JourneyRandom& random, double p) { return std::bernoulli_distribution(p)(random); }
inline int Any(JourneyRandom& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// A text for a number field: a whole number in some form (signs, blanks and zeros before it, the
// 32-bit limits) or a text that is none.
inline std::string NumberText(JourneyRandom& random) {
    static const char* const kNoNumbers[] = {
        "",  "  ", "abc", "--1",  "7;}",        "1 2",         "12 ",
        "+", "-",  "1.5", "0x1F", "2147483648", "-2147483649", "99999999999999999999"};
    static const char* const kLimits[] = {"2147483647", "-2147483648", "0", "-0", "+0"};
    auto any = [&](int count) { return Any(random, count); };
    auto coin = [&](double p) { return Coin(random, p); };
    switch (any(6)) {
        case 0: return kNoNumbers[any(static_cast<int>(std::size(kNoNumbers)))];
        case 1: return kLimits[any(static_cast<int>(std::size(kLimits)))];
        case 2: {  // keys of numbers, signs, blanks and script punctuation
            static const std::string kKeys = "0123456789 +-;}x";
            std::string text;
            for (int n = any(6); n > 0; --n) text += kKeys[static_cast<std::size_t>(any(16))];
            return text;
        }
        default: {  // a number, now and then in another form
            const int n = any(1000) * (coin(0.2) ? -1 : 1);
            std::string digits = std::to_string(std::abs(n));
            if (coin(0.2)) digits = "0" + digits;
            std::string sign = n < 0 ? "-" : coin(0.2) ? "+" : "";
            return (coin(0.2) ? " " : "") + sign + digits;
        }
    }
}

// The button choices: the combos that a console pick refills, and the Elite tab's two additional
// buttons.
inline std::vector<const Control*> ButtonCombos(const Model& model) {
    static const std::pair<const char*, int> kFamilies[] = {
        {"cb_BL_", 8}, {"cb_ControllerInput", 20}, {"XBOXElite_", 6}, {"Z17_CtrInput", 36}};
    std::vector<const Control*> out;
    for (auto [prefix, last] : kFamilies)
        for (int n = 1; n <= last; ++n)
            if (const Control* c = model.find(prefix + std::to_string(n))) out.push_back(c);
    return out;
}

// The empty button choice that an error box names, as a generate command names a button that its
// script needs after a console pick left it empty; nullptr when the box is no such box. The only
// error box that real user actions may meet but a number field's refusal.
inline const Control* NamedEmptyButtonChoice(const Model& model,
                                             const std::vector<std::string>& box) {
    if (box.size() != 2 || box[0] != "List index out of bounds (-1)") return nullptr;
    for (const Control* c : ButtonCombos(model))
        if (c->itemIndex == -1 && PickLine(model, *c, Pick::Button) == box[1]) return c;
    return nullptr;
}

}  // namespace kw::test
