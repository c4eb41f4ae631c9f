// The right-stick generate command end to end: the click dispatched to its handler, the skills
// marked, the whole script written into the hidden buffer, copied to the (recording) clipboard,
// announced, the buffer and the used-skill table emptied and the window minimised. Beside it,
// one plain copy of the same text, the floor the command is measured against. Two sets of
// choices: the tab right after start-up, and every option, skill and extra button switched on.
#include <benchmark/benchmark.h>

#include <ostream>
#include <string>

#include "bench_platforms.h"
#include "platform/recording_platform.h"
#include "program/session.h"

namespace {

using kw::bench::DiscardBuffer;
using kw::bench::QuietPlatform;

struct Program {
    explicit Program(bool everything) {
        session.startUp();
        if (everything) SwitchEverythingOn();
    }

    void SwitchEverythingOn() {
        kw::Model& m = session.model();
        for (const char* led : {"led_AddCelebrations",
                                "led_AddCel1",
                                "led_AddCel2",
                                "led_AddCel3",
                                "led_AddCel4",
                                "led_DrivenShot",
                                "led_TwoScripts",
                                "led_VMSpeed",
                                "ledFullPower",
                                "ledChipShoot",
                                "ledBridge",
                                "ledDefense",
                                "ledSprintFaster",
                                "ledOpenUpMOD",
                                "led_TimedFinish",
                                "led_TimedFinesse",
                                "led_FinessePowRestr",
                                "led_AddFK",
                                "led_FKColor",
                                "led_Penalty",
                                "led_PenaltyColor",
                                "led_UltimateFinishing",
                                "led_DynamicFinishing",
                                "ledGroundPass",
                                "ledTroughPass",
                                "ledLobPass",
                                "led_LeftStickSens",
                                "ledDisableModifier",
                                "led_RSSkillsColor",
                                "led_DisableRSBtn",
                                "ledDisableSkillBtn"})
            m.setLedValue(led, true);
        m.at("ChBox_AddPowerShot").checked = true;
        m.at("ChckBoxAddInstantSkills").checked = true;
        const std::pair<const char*, int> skills[] = {
            {"RS_Skill1", 3},  {"RS_Skill2", 23}, {"RS_Skill3", 36}, {"RS_Skill4", 46},
            {"RS_Skill5", 32}, {"RS_Skill6", 38}, {"Skill_1_L", 16}, {"Skill_1_R", 21},
            {"Skill_2", 24},   {"Skill_3", 31},   {"Skill_4", 6}};
        for (const auto& [combo, id] : skills) m.at(combo).itemIndex = id;
    }

    DiscardBuffer sink;
    std::ostream out{&sink};
    kw::RecordingPlatform platform{out};
    kw::Session session{platform};
    kw::Control& button = session.model().at("btn_RightStick");
};

void RightStickCommand(benchmark::State& state, bool everything) {
    Program p(everything);
    for (auto _ : state) {
        p.session.click(p.button);
        benchmark::DoNotOptimize(p.platform.clipboard().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(p.platform.clipboard().size()));
    state.counters["script_bytes"] = static_cast<double>(p.platform.clipboard().size());
}

void CopyRightStickTextOnce(benchmark::State& state, bool everything) {
    Program p(everything);
    p.session.click(p.button);
    kw::bench::CopyTextLoop(state, p.platform.clipboard());
}

void BM_RightStickCommand(benchmark::State& state) { RightStickCommand(state, false); }
void BM_CopyRightStickTextOnce(benchmark::State& state) { CopyRightStickTextOnce(state, false); }
void BM_RightStickCommandEverythingOn(benchmark::State& state) { RightStickCommand(state, true); }
void BM_CopyRightStickTextOnceEverythingOn(benchmark::State& state) {
    CopyRightStickTextOnce(state, true);
}
BENCHMARK(BM_RightStickCommand);
BENCHMARK(BM_CopyRightStickTextOnce);
BENCHMARK(BM_RightStickCommandEverythingOn);
BENCHMARK(BM_CopyRightStickTextOnceEverythingOn);

// The same text handed to the recording platform's clipboard once, as the copy step does: the
// transcript that the recording platform writes is most of the command's time.
void BM_ClipboardRightStickTextOnce(benchmark::State& state) {
    Program p(false);
    p.session.click(p.button);
    const std::string text = p.platform.clipboard();
    kw::bench::ClipboardLoop(state, p.platform, text);
}
BENCHMARK(BM_ClipboardRightStickTextOnce);

// The command over a platform that only keeps the clipboard text: the program's own share.
void BM_RightStickCommandQuietPlatform(benchmark::State& state) {
    QuietPlatform platform;
    kw::Session session(platform);
    session.startUp();
    kw::Control& button = session.model().at("btn_RightStick");
    for (auto _ : state) {
        session.click(button);
        benchmark::DoNotOptimize(platform.clipboard.data());
    }
    state.counters["script_bytes"] = static_cast<double>(platform.clipboard.size());
}
BENCHMARK(BM_RightStickCommandQuietPlatform);

}  // namespace
