// Random combinations of the mod switches, their edits, the used skills and the combine indexes:
// the tail, inside a minimal script, always declares every name it uses exactly once, defines
// every combo and function it names and pairs its brackets.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "blocks/mods_combos.h"
#include "support/script_checker.h"
#include "support/tail_script.h"

namespace kw::test {
namespace {

constexpr const char* kSwitches[] = {
    "led_UltimateFinishing", "led_UF_Default", "led_DynamicFinishing", "ledGroundPass",
    "ledTroughPass",         "ledLobPass",     "led_DoubleTapTrough",  "led_TimedFinish",
    "led_TFInstant",         "led_PingTF",     "led_TimedFinesse",     "led_TFF",
    "ledFullPower",          "ledChipShoot",   "ledSprintFaster",      "led_AddCelebrations",
    "ledOpenUpMOD",          "led_AddFK",      "ledDefense",           "ledTeammateCont",
    "led_DrivenShot",        "cyAdvLed9",      "cyAdvLed10",           "ledCombine3",
    "ledCombine4",           "ledBridge",      "led_Penalty",
};

constexpr const char* kEdits[] = {
    "edtShotPowerIB", "edtFShotOB",  "CurvyEdit6",  "CurvyEdit8", "CurvyEdit9",
    "CurvyEdit10",    "CurvyEdit11", "CurvyEdit12", "TF_Ping",    "TimedFinishEdt",
    "edtSecShot",     "PingEdt",     "CurvyEdit5",  "CurvyEdit7", "CurvyEditLowDriven",
};

TEST(BlocksProperty, EveryCombinationGivesACompleteScript) {
    std::mt19937 random(20260102);
    std::bernoulli_distribution coin(0.5);
    std::uniform_int_distribution<int> millis(0, 999);
    std::uniform_int_distribution<int> slot(1, Tables::kUsedSkillSlots);
    std::uniform_int_distribution<int> menu(0, 45);
    std::uniform_int_distribution<int> skillCount(0, 12);

    for (int round = 0; round < 400; ++round) {
        auto model = BlocksModel();
        // Set directly, past the group rules: the blocks must cope with any state of the switches.
        for (const char* name : kSwitches) model->at(name).ledValue = coin(random);
        for (const char* name : kEdits) model->at(name).text = std::to_string(millis(random));
        Tables& tables = model->tables();
        const int skills = round % 10 == 0 ? 49 : skillCount(random);
        for (int k = 0; k < skills; ++k) {
            const int id = round % 10 == 0 ? k + 1 : slot(random);
            // Now and then a slot holds some other value, which does not mark its id.
            tables.usedSkills[static_cast<std::size_t>(id)] = coin(random) || id > 49 ? id : id / 2;
        }
        tables.combineIdx3 = menu(random);
        tables.combineIdx4 = menu(random);

        const std::vector<std::string> script = MinimalScript(*model);
        const auto problems = CheckScript(script);
        ASSERT_TRUE(problems.empty()) << "round " << round << "\n" << Describe(problems);
    }
}

}  // namespace
}  // namespace kw::test
