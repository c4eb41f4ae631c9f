// The script editors' highlighting on the largest script the program generates (every generate
// command clicked with every switch on and a skill in every skill choice; the longest script
// wins): the core's tokenizer alone, once per script, and the edition-17 editor in the window
// from the generate click to the editor's next paint; and one typed character in the middle of that
// script, from the keystroke (the lines written back into the model, the window refreshed) to the
// next paint.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <chrono>
#include <cstdint>
#include <string>

#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/script_editor.h"
#include "bench_app.h"
#include "bench_platforms.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "syntax/analyzer.h"
#include "text/text.h"

namespace {

using kw::bench::QuietPlatform;

// Every LED on (a group keeps its last), every check box ticked, and a spread of skills in every
// choice long enough to be a skill or celebration list.
void EverythingOn(kw::Session& session) {
    kw::Model& m = session.model();
    std::int32_t k = 0;
    for (const auto& c : m.controls()) {
        switch (c->kind) {
            case kw::Kind::Led: m.setLedValue(*c, true); break;
            case kw::Kind::CheckBox:
            case kw::Kind::LmdCheckBox: session.guard([&] { m.setChecked(*c, true); }); break;
            case kw::Kind::ListCombo:
            case kw::Kind::Combo:
            case kw::Kind::PaddleCombo:
                if (c->count() >= 29)
                    session.guard([&] { m.setItemIndex(*c, 1 + (k++ * 7) % (c->count() - 1)); });
                break;
            default: break;
        }
    }
}

struct Script {
    std::string command;  // the generate control
    std::string text;     // lines joined by CR LF
};

// The longest script of any registered generate command, from the clipboard or a script view.
const Script& LargestScript() {
    static const Script largest = [] {
        QuietPlatform platform;
        kw::Session session(platform);
        session.startUp();
        EverythingOn(session);
        Script best;
        for (const auto& c : session.model().controls()) {
            const std::string& handler = c->handler(kw::Event::Click);
            if (!c->role.starts_with("generate the") || handler.empty() ||
                !kw::HandlerRegistry::find(handler))
                continue;
            platform.clipboard.clear();
            session.click(*c);
            auto consider = [&](std::string text) {
                if (text.size() > best.text.size()) best = {c->name, std::move(text)};
            };
            consider(platform.clipboard);
            for (const char* view : {"SyntaxMemo1", "SyntaxMemo13", "SyntaxMemo17"})
                consider(kw::text::JoinCrLf(session.model().at(view).items));
        }
        return best;
    }();
    return largest;
}

void ScriptCounters(benchmark::State& state, const Script& script) {
    state.counters["script_bytes"] = static_cast<double>(script.text.size());
    state.counters["script_lines"] = static_cast<double>(kw::SplitCrLf(script.text).size());
    state.SetLabel(script.command);
}

void BM_TokenizeLargestScript(benchmark::State& state) {
    const Script& script = LargestScript();
    kw::syntax::Analysis analysis;
    for (auto _ : state) {
        kw::syntax::Analyze(script.text, analysis);
        benchmark::DoNotOptimize(analysis.tokens.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(script.text.size()));
    ScriptCounters(state, script);
    state.counters["tokens"] = static_cast<double>(analysis.tokens.size());
    state.counters["ranges"] = static_cast<double>(analysis.ranges.size());
}
BENCHMARK(BM_TokenizeLargestScript)->Unit(benchmark::kMicrosecond);

// Notes the paint of the widget it watches.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// The window on the edition-17 tab, every switch on.
struct Window {
    Window() {
        platform.setWindow(&window);
        platform.setAnswerer(
            [](const kw::gui::MessageRequest& box) { return box.buttons.front(); });
        window.startUp();
        window.show();
        window.pages()->tab(memo.page)->click();
        dispatcher.act([](kw::Session& s) { s.guard([&] { EverythingOn(s); }); });
    }
    QApplication& application = kw::bench::Application();
    kw::gui::QtPlatform platform;
    kw::Session session{platform};
    kw::gui::MainWindow window{session};
    kw::Control& memo = session.model().at("SyntaxMemo17");
    kw::gui::ScriptEditor* editor =
        qobject_cast<kw::gui::ScriptEditor*>(window.widgetOf("SyntaxMemo17"));
    kw::gui::Dispatcher& dispatcher = window.dispatcher();
};

void BM_Edition17ScriptToPaintedEditor(benchmark::State& state) {
    Window w;
    kw::Control& memo = w.memo;
    kw::gui::ScriptEditor* editor = w.editor;
    kw::gui::Dispatcher& dispatcher = w.dispatcher;

    PaintWatch watch;
    editor->viewport()->installEventFilter(&watch);
    for (auto _ : state) {
        dispatcher.act([&](kw::Session& s) { s.guard([&] { s.model().setItems(memo, {" "}); }); });
        QApplication::processEvents();
        watch.painted = false;
        const auto start = std::chrono::steady_clock::now();
        dispatcher.act([&](kw::Session& s) { s.click(s.model().at("img_Generate")); });
        while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    editor->viewport()->removeEventFilter(&watch);
    state.counters["script_lines"] = static_cast<double>(memo.items.size());
    state.counters["script_bytes"] = static_cast<double>(kw::text::JoinCrLf(memo.items).size());
}

BENCHMARK(BM_Edition17ScriptToPaintedEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KeystrokeInLargestScript(benchmark::State& state) {
    Window w;
    const kw::LineList lines = kw::SplitCrLf(LargestScript().text);
    w.dispatcher.act([&](kw::Session& s) { s.guard([&] { s.model().setItems(w.memo, lines); }); });
    w.editor->setCursorPosition(w.editor->lines() / 2, 0);
    w.editor->ensureCursorVisible();
    QApplication::processEvents();
    PaintWatch watch;
    w.editor->viewport()->installEventFilter(&watch);
    bool insert = true;
    for (auto _ : state) {
        watch.painted = false;
        const auto start = std::chrono::steady_clock::now();
        // A character typed, then taken back by the next iteration.
        if (insert)
            w.editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1, "x");
        else
            w.editor->SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
        insert = !insert;
        while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    w.editor->viewport()->removeEventFilter(&watch);
    state.counters["model_lines"] = static_cast<double>(w.memo.items.size());
}
BENCHMARK(BM_KeystrokeInLargestScript)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
