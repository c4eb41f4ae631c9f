// The script editors' highlighting on the largest script the program generates (every generate
// command clicked with every switch on and a skill in every skill choice; the longest script
// wins): the core's tokenizer alone, once per script, and the edition-17 editor in the window
// from the generate click to the editor's next paint; and a key typed in the edition-17 editor
// (a letter, a line end, a "{") in that script and in scripts of 1 MiB and 10 MiB, from the key
// press to the next paint.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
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
        // The offscreen screen is smaller than the window: it takes its own size again, so that
        // the editor is shown and painted.
        window.resize(1510, 787);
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

// The lines of a keystroke row: the largest script's (0), or that script's lines repeated to at
// least `mib` MiB with their line feeds.
kw::LineList KeystrokeLines(std::int64_t mib) {
    const kw::LineList one = kw::SplitCrLf(LargestScript().text);
    if (mib == 0) return one;
    kw::LineList lines;
    for (std::size_t bytes = 0; bytes < static_cast<std::size_t>(mib) * 1024 * 1024;)
        for (const std::string& line : one) {
            lines.push_back(line);
            bytes += line.size() + 1;
        }
    return lines;
}

enum class Key { Letter, Enter, Brace };

// Sends a key press and its release to the editor, as the keyboard does.
void Press(QWidget* editor, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &release);
}

// The edition-17 editor in the window, holding a keystroke row's script, with the caret in the
// middle of the script's middle copy (the same line of the script in every row, so that the same
// lines are shown), at the place a key is typed: a letter and a line end in the middle of a line,
// a "{" where a line of code begins (after its indentation).
struct TypingWindow : Window {
    TypingWindow(std::int64_t mib, Key key) {
        const kw::LineList lines = KeystrokeLines(mib);
        dispatcher.act([&](kw::Session& s) { s.guard([&] { s.model().setItems(memo, lines); }); });
        window.refresh();
        const std::size_t unit = kw::SplitCrLf(LargestScript().text).size();
        int line = static_cast<int>(lines.size() / unit / 2 * unit + unit / 2);
        int index = editor->lineLength(line) / 2;
        if (key == Key::Brace) {
            while (line + 1 < editor->lines() &&
                   !editor->text(line).contains(QStringLiteral("set_val(")))
                ++line;
            index = static_cast<int>(
                editor->SendScintilla(QsciScintillaBase::SCI_GETLINEINDENTPOSITION, line) -
                editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
        }
        editor->setFocus();
        editor->setCursorPosition(line, index);
        editor->ensureCursorVisible();
        QApplication::processEvents();
        editor->viewport()->installEventFilter(&watch);
    }
    ~TypingWindow() { editor->viewport()->removeEventFilter(&watch); }

    void type(Key key) {
        switch (key) {
            case Key::Letter: Press(editor, Qt::Key_X, QStringLiteral("x")); break;
            case Key::Enter: Press(editor, Qt::Key_Return, QStringLiteral("\r")); break;
            case Key::Brace: Press(editor, Qt::Key_BraceLeft, QStringLiteral("{")); break;
        }
    }
    // Events are handled a round at a time until the editor paints: the clock stops at the
    // paint, not after the idle work that follows it.
    void untilPainted() {
        while (!watch.painted) QApplication::processEvents();
        watch.painted = false;
    }
    void counters(benchmark::State& state) const {
        state.counters["lines"] = static_cast<double>(editor->lines());
        state.counters["bytes"] = static_cast<double>(editor->length());
    }

    PaintWatch watch;
};

// One key typed in the edition-17 editor, from the key press to the editor's next paint, the
// model's part included; Backspace takes it back outside the measured time. A "{" opens a range
// and so raises the fold level of every line after it. Rows: the largest script, 1 MiB and
// 10 MiB.
void BM_EditorKeystroke(benchmark::State& state, Key key) {
    TypingWindow w(state.range(0), key);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.type(key);
        w.untilPainted();
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        Press(w.editor, Qt::Key_Backspace, QString());
        w.untilPainted();
    }
    w.counters(state);
}
BENCHMARK_CAPTURE(BM_EditorKeystroke, letter, Key::Letter)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorKeystroke, enter, Key::Enter)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorKeystroke, brace, Key::Brace)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first user action after a letter typed (an action that does nothing): the model takes
// the editor's text if it has not yet, and the window shows the model.
void BM_ActionAfterKeystroke(benchmark::State& state) {
    TypingWindow w(state.range(0), Key::Letter);
    for (auto _ : state) {
        w.type(Key::Letter);
        w.untilPainted();
        const auto start = std::chrono::steady_clock::now();
        w.dispatcher.act([](kw::Session& s) { s.guard([] {}); });
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        Press(w.editor, Qt::Key_Backspace, QString());
        w.untilPainted();
    }
    w.counters(state);
}
BENCHMARK(BM_ActionAfterKeystroke)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
