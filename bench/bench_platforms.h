// Platforms for the benchmarks: a stream that discards the recording platform's transcript, and
// a platform that keeps only the clipboard text, for the program's own share of a command.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/recording_platform.h"

namespace kw::bench {

// Takes every character and keeps none: the transcript is written, only not stored.
class DiscardBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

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

// The text handed to the recording platform's clipboard once per iteration, as a command's copy
// step does.
inline void ClipboardLoop(benchmark::State& state, RecordingPlatform& platform,
                          const std::string& text) {
    for (auto _ : state) {
        platform.setClipboardText(text);
        benchmark::DoNotOptimize(platform.clipboard().data());
    }
}

}  // namespace kw::bench
