// The benchmarks' platform, which keeps only the clipboard text, and their copy floor.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/recording_platform.h"  // MakeClock

namespace kw::bench {

// A platform that keeps only the clipboard text: what a command costs beyond writing its script
// is this platform's one string assignment.
class QuietPlatform : public Platform {
public:
    void setClipboardText(const std::string& text) override { clipboard = text; }
    MessageButton showMessage(MessageKind, const std::string&, const std::string&,
                              const std::vector<MessageButton>&) override {
        return MessageButton::Ok;
    }
    void minimise() override {}
    void openUrl(const std::string&) override {}
    void runUpdateWizard() override {}
    ClockReading now() override { return MakeClock(2026, 1, 2, 3, 4, 5); }
    std::string clipboard;
};

// One plain copy of a script's text per iteration: the floor a command is measured against.
inline void CopyTextLoop(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

}  // namespace kw::bench
