// The script language's analyser without a window: the tokenizer on floods of braces and
// functions (bytes of memory per input byte), the driver's `highlight` on 1 MiB and 10 MiB
// scripts (time and peak memory of the driver process), and the analysis a keystroke costs in
// the edition-17 script, a 1 MiB script and a 10 MiB one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_platforms.h"
#include "program/session.h"
#include "scenario.h"
#include "syntax/analyzer.h"
#include "syntax/line_analysis.h"
#include "syntax/lines.h"
#include "syntax/listing.h"

// --- the heap this process holds: every allocation through operator new is counted -------------

namespace {
std::atomic<std::size_t> g_heapLive{0};
std::atomic<std::size_t> g_heapPeak{0};

void CountIn(void* p) {
    const std::size_t live = g_heapLive += malloc_usable_size(p);
    std::size_t peak = g_heapPeak.load(std::memory_order_relaxed);
    while (live > peak && !g_heapPeak.compare_exchange_weak(peak, live)) {}
}
}  // namespace

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    CountIn(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    g_heapLive -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// The heap's growth over a piece of work: its peak above what was live when it began.
class HeapWatch {
public:
    HeapWatch() : base_(g_heapLive.load()) { g_heapPeak = base_; }
    std::size_t peakGrowth() const { return g_heapPeak.load() - base_; }

private:
    std::size_t base_;
};

// --- texts --------------------------------------------------------------------------------------

// The longest script the program writes, the right-stick script with every switch on, every
// check box ticked and a skill in every skill or celebration choice (a list of at least 29
// items), spread over the lists. Lines joined by line feeds, as the editors hold them.
const std::string& LargestScript() {
    static const std::string script = [] {
        kw::bench::QuietPlatform platform;
        kw::Session session(platform);
        session.startUp();
        kw::Model& model = session.model();
        std::int32_t spread = 0;
        for (const auto& control : model.controls()) {
            kw::Control& c = *control;
            const bool choice = c.kind == kw::Kind::ListCombo || c.kind == kw::Kind::Combo ||
                                c.kind == kw::Kind::PaddleCombo;
            if (c.kind == kw::Kind::Led) model.setLedValue(c, true);
            session.guard([&] {
                if (c.kind == kw::Kind::CheckBox || c.kind == kw::Kind::LmdCheckBox)
                    model.setChecked(c, true);
                else if (choice && c.count() >= 29)
                    model.setItemIndex(c, 1 + (spread++ * 7) % (c.count() - 1));
            });
        }
        session.click(model.at("btn_RightStick"));
        std::string text;
        for (const std::string& line : kw::syntax::SplitLines(platform.clipboard))
            text += line + '\n';
        if (!text.empty()) text.pop_back();
        return text;
    }();
    return script;
}

// The largest script repeated to at least `bytes`.
std::string ScriptOfSize(std::size_t bytes) {
    const std::string& one = LargestScript();
    std::string text;
    text.reserve(bytes + one.size() + 1);
    while (text.size() < bytes) text += one + '\n';
    return text;
}

constexpr std::size_t kMiB = 1024 * 1024;

std::string Repeated(std::string_view unit, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + unit.size());
    while (text.size() < bytes) text += unit;
    return text;
}

void Counters(benchmark::State& state, std::size_t inputBytes, std::size_t peakBytes) {
    state.counters["input_MiB"] = static_cast<double>(inputBytes) / kMiB;
    state.counters["bytes_per_input_byte"] =
        static_cast<double>(peakBytes) / static_cast<double>(inputBytes);
}

// --- the tokenizer on floods --------------------------------------------------------------------

// The full analysis into plain tokens and ranges, as the editor's lexer calls it today.
void BM_AnalyzeFlood(benchmark::State& state, std::string_view unit, std::size_t bytes) {
    const std::string text = Repeated(unit, bytes);
    std::size_t peak = 0;
    for (auto _ : state) {
        HeapWatch watch;
        kw::syntax::Analysis analysis = kw::syntax::Analyze(text);
        benchmark::DoNotOptimize(analysis.tokens.data());
        peak = std::max(peak, watch.peakGrowth());
    }
    Counters(state, text.size(), peak);
}
BENCHMARK_CAPTURE(BM_AnalyzeFlood, braces_1MiB, "{", kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeFlood, functions_1MiB, "f(){", kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeFlood, script_1MiB, ScriptOfSize(kMiB), kMiB)
    ->Unit(benchmark::kMillisecond);

// The editor's line-by-line analysis of a whole text: what it holds per input byte and the peak
// of the heap while it is made (the text's own lines, which the editor holds, are not counted).
void BM_LineAnalysisFlood(benchmark::State& state, std::string_view unit, std::size_t bytes) {
    const std::string text = Repeated(unit, bytes);
    const kw::syntax::TextLines lines(text);
    std::size_t peak = 0, held = 0;
    for (auto _ : state) {
        HeapWatch watch;
        kw::syntax::LineAnalysis analysis;
        analysis.reset(lines);
        held = analysis.memoryBytes();
        peak = std::max(peak, watch.peakGrowth());
    }
    Counters(state, text.size(), peak);
    state.counters["held_bytes_per_input_byte"] =
        static_cast<double>(held) / static_cast<double>(text.size());
    state.counters["lines"] = static_cast<double>(lines.lineCount());
}
BENCHMARK_CAPTURE(BM_LineAnalysisFlood, braces_1MiB, "{", kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineAnalysisFlood, functions_1MiB, "f(){", kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineAnalysisFlood, braces_50MiB, "{", 50 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineAnalysisFlood, functions_50MiB, "f(){", 50 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineAnalysisFlood, line_ends_8MiB, "\n", 8 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineAnalysisFlood, brace_lines_8MiB, "{\n", 8 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineAnalysisFlood, function_lines_8MiB, "f()\n{\n", 8 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineAnalysisFlood, script_1MiB, ScriptOfSize(kMiB), kMiB)
    ->Unit(benchmark::kMillisecond);

// The tokens alone, streamed with nothing kept (what the driver does), on the same floods.
void BM_ScanFlood(benchmark::State& state, std::string_view unit, std::size_t bytes) {
    const std::string text = Repeated(unit, bytes);
    std::size_t peak = 0;
    for (auto _ : state) {
        HeapWatch watch;
        std::ostream nowhere(nullptr);
        kw::syntax::WriteTokenListing(text, nowhere);
        peak = std::max(peak, watch.peakGrowth());
    }
    Counters(state, text.size(), peak);
}
BENCHMARK_CAPTURE(BM_ScanFlood, braces_50MiB, "{", 50 * kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanFlood, functions_50MiB, "f(){", 50 * kMiB)->Unit(benchmark::kMillisecond);

// --- the driver's highlight command -------------------------------------------------------------

std::string DriverPath() {
    if (const char* path = std::getenv("KW_SCENARIO_BIN")) return path;
    return (std::filesystem::path(KW_PROGRAM_BIN).parent_path() / "kickwright-scenario").string();
}

// A folder with a scenario that highlights a script of `bytes`, removed at the end.
class HighlightFolder {
public:
    explicit HighlightFolder(std::size_t bytes) {
        char pattern[] = "/tmp/kw-highlight-XXXXXX";
        dir_ = mkdtemp(pattern);
        std::ofstream(dir_ / "script.txt", std::ios::binary) << ScriptOfSize(bytes);
        std::ofstream(dir_ / "run.scn", std::ios::binary) << "highlight script.txt\n";
        bytes_ = std::filesystem::file_size(dir_ / "script.txt");
    }
    ~HighlightFolder() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& dir() const { return dir_; }
    std::size_t bytes() const { return bytes_; }

private:
    std::filesystem::path dir_;
    std::size_t bytes_ = 0;
};

// A "VmRSS:" or "VmHWM:" figure of a /proc status file, in bytes.
double StatusBytes(const char* field, const std::string& file = "/proc/self/status") {
    std::ifstream status(file);
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::strtod(line.c_str() + std::strlen(field), nullptr) * 1024;
    return 0;
}

// Starts the driver on `scenario` with its output thrown away and waits for it. With `peak`, it
// is watched while it runs for its peak resident memory (its own: a process started from this
// one would report this one's as well); false when it did not run.
bool RunDriver(const std::string& bin, const std::string& scenario, double* peak = nullptr) {
    char* argv[] = {const_cast<char*>(bin.c_str()), const_cast<char*>(scenario.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return false;
    if (peak) {
        const std::string status = "/proc/" + std::to_string(pid) + "/status";
        siginfo_t info{};
        for (;;) {
            *peak = std::max(*peak, StatusBytes("VmHWM:", status));
            if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == pid)
                break;
            usleep(200);
        }
    }
    int exit = 0;
    return waitpid(pid, &exit, 0) == pid && exit == 0;
}

// The driver started as a process of its own: from the start to its exit, so the process's own
// start-up (the row with an empty script) is in every row; and its peak resident memory. With
// KW_SCENARIO_BIN_BEFORE naming an earlier build, the same rows for it follow.
void BM_HighlightDriverProcess(benchmark::State& state, const std::string& bin) {
    const HighlightFolder folder(static_cast<std::size_t>(state.range(0)) * kMiB);
    const std::string scenario = (folder.dir() / "run.scn").string();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!RunDriver(bin, scenario)) {
            state.SkipWithError("the driver did not run");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    double peak = 0;
    RunDriver(bin, scenario, &peak);
    state.counters["input_MiB"] = static_cast<double>(folder.bytes()) / kMiB;
    state.counters["peak_MB"] = peak / 1e6;
}
const bool kDriverRows = [] {
    std::vector<std::pair<std::string, std::string>> builds = {{"", DriverPath()}};
    if (const char* before = std::getenv("KW_SCENARIO_BIN_BEFORE"))
        builds.emplace_back("/before", before);
    for (const auto& [name, bin] : builds)
        benchmark::RegisterBenchmark(("BM_HighlightDriverProcess" + name).c_str(),
                                     BM_HighlightDriverProcess, bin)
            ->Arg(0)
            ->Arg(1)
            ->Arg(10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// The driver's highlight command in a child of this process, its output going to /dev/null:
// the command's time, and the memory it took beyond what the child held when it began (the
// child's peak resident memory less its resident memory at the start).
void BM_HighlightDriver(benchmark::State& state) {
    const HighlightFolder folder(static_cast<std::size_t>(state.range(0)) * kMiB);
    const std::filesystem::path scenario = folder.dir() / "run.scn";
    double growth = 0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const double before = StatusBytes("VmRSS:");
            std::ifstream in(scenario, std::ios::binary);
            std::ofstream out("/dev/null", std::ios::binary);
            std::ostringstream err;
            const auto start = std::chrono::steady_clock::now();
            kw::RunScenario(in, folder.dir(), out, err);
            out.flush();
            const double figures[2] = {
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                StatusBytes("VmHWM:") - before};
            (void)!write(fds[1], figures, sizeof figures);
            _exit(0);
        }
        close(fds[1]);
        double figures[2] = {0, 0};
        (void)!read(fds[0], figures, sizeof figures);
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        state.SetIterationTime(figures[0]);
        growth = std::max(growth, figures[1]);
    }
    state.counters["input_MiB"] = static_cast<double>(folder.bytes()) / kMiB;
    state.counters["peak_growth_MB"] = growth / 1e6;
}
BENCHMARK(BM_HighlightDriver)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The listing alone, in this process, written to a stream that drops it.
void BM_WriteTokenListing(benchmark::State& state) {
    const std::string text = ScriptOfSize(static_cast<std::size_t>(state.range(0)) * kMiB);
    std::ostream nowhere(nullptr);
    for (auto _ : state) kw::syntax::WriteTokenListing(text, nowhere);
    state.counters["input_MiB"] = static_cast<double>(text.size()) / kMiB;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_WriteTokenListing)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// --- a keystroke's analysis ---------------------------------------------------------------------

// The text as the editor holds it: one string per line, each with its line end.
class EditorLines : public kw::syntax::LineSource {
public:
    explicit EditorLines(std::string_view text) {
        const kw::syntax::TextLines lines(text);
        for (std::size_t i = 0; i < lines.lineCount(); ++i) lines_.emplace_back(lines.line(i));
    }
    std::size_t lineCount() const override { return lines_.size(); }
    std::string_view line(std::size_t i) const override { return lines_[i]; }
    std::string& at(std::size_t i) { return lines_[i]; }
    void split(std::size_t i, std::size_t column) {
        std::string rest = lines_[i].substr(column);
        lines_[i].resize(column);
        lines_[i] += '\n';
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(rest));
    }
    void join(std::size_t i) {
        lines_[i].pop_back();
        lines_[i] += lines_[i + 1];
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }

private:
    std::vector<std::string> lines_;
};

std::string KeystrokeText(std::int64_t mib) {
    return mib == 0 ? LargestScript() : ScriptOfSize(static_cast<std::size_t>(mib) * kMiB);
}

// One character typed in the middle of the script and taken back by the next iteration: the
// line analysis told of the changed line. Rows: the edition-17 script, 1 MiB and 10 MiB.
enum class Typed { Letter, Brace, BraceShown };

// The first line from the middle of the script on that calls set_val: a line of code.
std::size_t CodeLine(const EditorLines& lines) {
    std::size_t line = lines.lineCount() / 2;
    while (line + 1 < lines.lineCount() && lines.line(line).find("set_val(") == std::string::npos)
        ++line;
    return line;
}

// A letter typed in the middle of the script, or a "{" at the start of a line of code, and taken
// back by the next iteration: the line analysis told of the changed line. A "{" opens a range,
// so the level of every line after it is one more: analysed to where the count is back (here
// the end of the text), or, as an editor would, to a screen of 60 lines after it, the rest left
// for later.
void BM_KeystrokeLineAnalysis(benchmark::State& state, Typed typed) {
    EditorLines lines(KeystrokeText(state.range(0)));
    kw::syntax::LineAnalysis analysis;
    analysis.reset(lines);
    const bool letter = typed == Typed::Letter;
    const std::size_t line = letter ? lines.lineCount() / 2 : CodeLine(lines);
    const std::size_t column = letter ? lines.at(line).size() / 2 : 0;
    const std::size_t analyseTo =
        typed == Typed::BraceShown ? line + 60 : kw::syntax::LineAnalysis::kAll;
    bool insert = true;
    std::size_t restyled = 0, refolded = 0;
    for (auto _ : state) {
        if (insert)
            lines.at(line).insert(column, 1, letter ? 'x' : '{');
        else
            lines.at(line).erase(column, 1);
        insert = !insert;
        const kw::syntax::LineChanges changes = analysis.edit(lines, line, 1, 1, analyseTo);
        restyled = std::max(restyled, changes.tokens.end - changes.tokens.first);
        refolded = std::max(refolded, changes.folds.end - changes.folds.first);
        benchmark::DoNotOptimize(changes);
    }
    state.counters["lines"] = static_cast<double>(lines.lineCount());
    state.counters["restyled_lines"] = static_cast<double>(restyled);
    state.counters["refolded_lines"] = static_cast<double>(refolded);
}
BENCHMARK_CAPTURE(BM_KeystrokeLineAnalysis, letter, Typed::Letter)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeystrokeLineAnalysis, brace, Typed::Brace)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeystrokeLineAnalysis, brace_to_a_screen, Typed::BraceShown)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);

// A line end typed in the middle of the script and taken back: lines come and go. Only the
// analysis is timed, not the benchmark's own list of lines.
void BM_EnterLineAnalysis(benchmark::State& state) {
    EditorLines lines(KeystrokeText(state.range(0)));
    kw::syntax::LineAnalysis analysis;
    analysis.reset(lines);
    const std::size_t line = lines.lineCount() / 2;
    const std::size_t column = lines.at(line).size() / 2;
    bool split = true;
    for (auto _ : state) {
        if (split)
            lines.split(line, column);
        else
            lines.join(line);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(split ? analysis.edit(lines, line, 1, 2)
                                       : analysis.edit(lines, line, 2, 1));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        split = !split;
    }
    state.counters["lines"] = static_cast<double>(lines.lineCount());
}
BENCHMARK(BM_EnterLineAnalysis)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The whole text analysed again, as the editor's lexer does after every keystroke today.
void BM_KeystrokeFullAnalysis(benchmark::State& state) {
    const std::string text = KeystrokeText(state.range(0));
    kw::syntax::Analysis analysis;
    for (auto _ : state) {
        kw::syntax::Analyze(text, analysis);
        benchmark::DoNotOptimize(analysis.tokens.data());
    }
    state.counters["input_MiB"] = static_cast<double>(text.size()) / kMiB;
}
BENCHMARK(BM_KeystrokeFullAnalysis)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
