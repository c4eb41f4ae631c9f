// The celebrations command end to end: the click dispatched to its handler, the whole script
// written into the hidden buffer, copied to the (recording) clipboard, announced, the buffer
// emptied and the window minimised. Beside it, one plain copy of the same text, the floor that
// the command is measured against, and the same text handed to the recording clipboard once.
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
    DiscardBuffer sink;
    std::ostream out{&sink};
    kw::RecordingPlatform platform{out};
    kw::Session session{platform};
    kw::Control& button = session.model().at("led_Celebrations");
};

void BM_CelebrationsCommand(benchmark::State& state) {
    Program p;
    for (auto _ : state) {
        p.session.click(p.button);
        benchmark::DoNotOptimize(p.platform.clipboard().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(p.platform.clipboard().size()));
    state.counters["script_bytes"] = static_cast<double>(p.platform.clipboard().size());
}
BENCHMARK(BM_CelebrationsCommand);

void BM_CopyCelebrationsTextOnce(benchmark::State& state) {
    Program p;
    p.session.click(p.button);
    kw::bench::CopyTextLoop(state, p.platform.clipboard());
}
BENCHMARK(BM_CopyCelebrationsTextOnce);

// The same text handed to the recording platform's clipboard once, as the copy step does.
void BM_ClipboardCelebrationsTextOnce(benchmark::State& state) {
    Program p;
    p.session.click(p.button);
    const std::string text = p.platform.clipboard();
    kw::bench::ClipboardLoop(state, p.platform, text);
}
BENCHMARK(BM_ClipboardCelebrationsTextOnce);

}  // namespace

namespace {

// The same command over a platform that only keeps the clipboard text: the share of the
// recording platform's transcript in the figure above.
void BM_CelebrationsCommandQuietPlatform(benchmark::State& state) {
    QuietPlatform platform;
    kw::Session session(platform);
    kw::Control& button = session.model().at("led_Celebrations");
    for (auto _ : state) {
        session.click(button);
        benchmark::DoNotOptimize(platform.clipboard.data());
    }
}
BENCHMARK(BM_CelebrationsCommandQuietPlatform);

}  // namespace
