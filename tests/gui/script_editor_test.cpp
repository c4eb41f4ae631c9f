// The script editors in the real window: a generated script highlighted in the edition-17
// editor, code templates by Ctrl+J and by the context menu, the completion list that only the
// Xbox One pick fills, folding, the edits going back into the model, undo over a new or cleared
// script and the view it brings back, indentation guides, and the read-only help texts. Runs on
// the offscreen platform.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/script_editor.h"
#include "app/script_lexer.h"
#include "program/session.h"
#include "support/shown_program.h"
#include "support/tab_stops.h"
#include "syntax/analyzer.h"
#include "syntax/lines.h"

using kw::Control;
using kw::gui::ScriptEditor;
using kw::gui::ScriptLexer;
using kw::syntax::Format;

namespace {

// The program with its window, started and shown.
struct Program : kw::test::ShownProgram {
    // A memo's lines as the next action's handlers read them.
    const kw::LineList& lines(const char* name) {
        act([](kw::Session& s) { s.guard([] {}); });
        return control(name).items;
    }
    void act(const std::function<void(kw::Session&)>& action) {
        QVERIFY(window.dispatcher().act(action));
        window.refresh();
    }
    // The tab of a script view, open, with its editor focused.
    ScriptEditor* editorOf(const char* memo) {
        window.pages()->tab(control(memo).page)->click();
        auto* editor = qobject_cast<ScriptEditor*>(window.widgetOf(memo));
        if (editor) editor->setFocus();
        return editor;
    }
    ScriptEditor* edition17() { return editorOf("SyntaxMemo17"); }
    // The same with the window active, as a user's is; nullptr when it does not become active.
    ScriptEditor* activeEditorOf(const char* memo) {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window) ? editorOf(memo) : nullptr;
    }
    // A control worked from the keyboard: focused as Tab does, then Space. Whether the focus
    // went to it and stayed there.
    bool press(const QString& control) {
        QWidget* w = window.widgetOf(control.toStdString());
        if (!w) return false;
        w->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != w) return false;
        QTest::keyClick(w, Qt::Key_Space);
        return QApplication::focusWidget() == w;
    }
    // The edition-17 tab, open, with its script generated into its editor.
    ScriptEditor* generatedEdition17() {
        ScriptEditor* editor = edition17();
        act([&](kw::Session& s) { s.click(control("img_Generate")); });
        return editor;
    }
};

long Send(ScriptEditor* e, unsigned int message, unsigned long w = 0, long l = 0) {
    return e->SendScintilla(message, w, l);
}

// The first line of the editor that begins with `prefix`, -1 when none does.
int LineStarting(ScriptEditor* e, const QString& prefix) {
    for (int line = 0; line < e->lines(); ++line)
        if (e->text(line).startsWith(prefix)) return line;
    return -1;
}

int StyleAt(ScriptEditor* e, int line, int index) {
    return static_cast<int>(
        Send(e, QsciScintillaBase::SCI_GETSTYLEAT,
             static_cast<unsigned long>(e->positionFromLineIndex(line, index))));
}

bool LineVisible(ScriptEditor* e, int line) {
    return Send(e, QsciScintillaBase::SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)) != 0;
}

// What an editor shows of its text: each byte's style, each line's fold level and header flag,
// and the text each fold header's fold shows ("" for the first line alone).
struct Shown {
    std::vector<int> styles;
    std::vector<int> levels;
    std::vector<QString> foldTexts;
};

int FoldLevel(std::uint32_t level, bool header) {
    return (QsciScintillaBase::SC_FOLDLEVELBASE + static_cast<int>(level)) |
           (header ? QsciScintillaBase::SC_FOLDLEVELHEADERFLAG : 0);
}

// What the editors showed when they analysed the whole text at each change: each token's format
// on its bytes; a line's fold level the number of ranges open at its start, or at its lowest
// point when more are open after it (a fold header); a header folds as the first range begun on
// it that ends on a later line: "... }" with its "{" on the line, "{ ... }" with the "{" below,
// an `#if` range to its first line.
Shown WholeText(std::string_view text) {
    const kw::syntax::TextLines lines(text);
    const std::size_t count = lines.lineCount();
    auto lineOf = [&](std::size_t pos) {
        std::size_t lo = 0, hi = count;
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            (lines.start(mid) <= pos ? lo : hi) = mid;
        }
        return lo;
    };
    const kw::syntax::Analysis a = kw::syntax::Analyze(text);
    Shown out;
    out.styles.assign(text.size(), ScriptLexer::styleOf(Format::None));
    for (const kw::syntax::Token& t : a.tokens)
        std::fill_n(out.styles.begin() + static_cast<std::ptrdiff_t>(t.begin), t.length,
                    ScriptLexer::styleOf(t.format));
    std::vector<std::pair<std::size_t, int>> changes;
    for (const kw::syntax::Range& r : a.ranges) {
        changes.emplace_back(r.begin, 1);
        if (r.closed) changes.emplace_back(r.end - 1, -1);
    }
    std::sort(changes.begin(), changes.end());
    std::size_t next = 0;
    std::uint32_t open = 0;
    for (std::size_t line = 0; line < count; ++line) {
        std::uint32_t lowest = open;
        const std::uint32_t start = open;
        for (; next < changes.size() && lineOf(changes[next].first) == line; ++next) {
            open += changes[next].second;
            lowest = std::min(lowest, open);
        }
        const bool header = open > lowest;
        out.levels.push_back(FoldLevel(header ? lowest : start, header));
        QString fold;
        for (const kw::syntax::Range& r : a.ranges) {
            if (!header || lineOf(r.begin) != line || r.end == r.begin || lineOf(r.end - 1) == line)
                continue;
            if (r.kind != kw::syntax::RangeKind::Conditional)
                fold =
                    lineOf(r.brace) == line ? QStringLiteral("... }") : QStringLiteral("{ ... }");
            break;
        }
        out.foldTexts.push_back(fold);
    }
    return out;
}

// What the editor shows: the styles of its first `styledBytes` bytes, its fold levels and, when
// asked for, its fold texts (which have the whole text analysed first).
Shown InEditor(ScriptEditor* e, std::size_t styledBytes, bool foldTexts) {
    Shown out;
    for (std::size_t pos = 0; pos < styledBytes; ++pos)
        out.styles.push_back(static_cast<int>(Send(e, QsciScintillaBase::SCI_GETSTYLEAT, pos)));
    for (int line = 0; line < e->lines(); ++line) {
        const int level = static_cast<int>(
            Send(e, QsciScintillaBase::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line)));
        out.levels.push_back(level & (QsciScintillaBase::SC_FOLDLEVELNUMBERMASK |
                                      QsciScintillaBase::SC_FOLDLEVELHEADERFLAG));
        QString fold;
        if (foldTexts && (level & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG)) {
            switch (e->scriptLexer()->foldHead(line)) {
                case kw::syntax::FoldHead::BraceHere: fold = QStringLiteral("... }"); break;
                case kw::syntax::FoldHead::BraceBelow: fold = QStringLiteral("{ ... }"); break;
                default: break;
            }
        }
        out.foldTexts.push_back(fold);
    }
    return out;
}

// The first place where two lists differ, or "" when they agree on the first `n` items.
template <class T>
QString FirstDifference(const char* what, const std::vector<T>& got, const std::vector<T>& want,
                        std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (i >= got.size() || i >= want.size() || got[i] != want[i])
            return QStringLiteral("%1 at %2").arg(QLatin1String(what)).arg(i);
    return QString();
}

// The caret's top left corner on the screen: where QScintilla places a list.
QPoint CaretOnScreen(ScriptEditor* e) {
    const long caret = Send(e, QsciScintillaBase::SCI_GETCURRENTPOS);
    return e->viewport()->mapToGlobal(
        QPoint(static_cast<int>(Send(e, QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, caret)),
               static_cast<int>(Send(e, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, caret))));
}

// A key pressed where the focus is, as the keyboard does (shortcuts included).
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The caret at the end of the text, on a line of its own.
void CaretOnNewLastLine(ScriptEditor* e) {
    e->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    QTest::keyClick(e, Qt::Key_Return);
}

}  // namespace

class ScriptEditorTest : public QObject {
    Q_OBJECT

private slots:
    void aGeneratedScriptIsHighlighted() {
        Program p;
        ScriptEditor* e = p.generatedEdition17();
        QVERIFY(e);
        QVERIFY(e->lines() > 100);
        e->recolor();
        const int declaration = LineStarting(e, QStringLiteral("int "));
        QVERIFY(declaration >= 0);
        QCOMPARE(StyleAt(e, declaration, 0), ScriptLexer::styleOf(Format::ReservedWord));
        QCOMPARE(StyleAt(e, declaration, 4), ScriptLexer::styleOf(Format::Identifier));
        const int comment = LineStarting(e, QStringLiteral("//"));
        QVERIFY(comment >= 0);
        for (int index : {0, 2, static_cast<int>(e->text(comment).trimmed().size()) - 1})
            QCOMPARE(StyleAt(e, comment, index), ScriptLexer::styleOf(Format::Comment));
        // The format table's looks reach the editor.
        QCOMPARE(e->lexer()->color(ScriptLexer::styleOf(Format::ReservedWord)), QColor(Qt::blue));
        QVERIFY(e->lexer()->font(ScriptLexer::styleOf(Format::ReservedWord)).bold());
        QCOMPARE(QFontInfo(e->lexer()->font(0)).pixelSize(), 13);
        QVERIFY(e->lexer()->font(ScriptLexer::styleOf(Format::Preprocessor)).italic());
    }

    void aComboFoldsToItsFirstLine() {
        Program p;
        ScriptEditor* e = p.generatedEdition17();
        e->recolor();
        const int combo = LineStarting(e, QStringLiteral("combo "));
        QVERIFY(combo >= 0);
        QVERIFY(LineVisible(e, combo + 1));
        e->foldLine(combo);
        QVERIFY(LineVisible(e, combo));
        QVERIFY(!LineVisible(e, combo + 1));
        e->foldLine(combo);
        QVERIFY(LineVisible(e, combo + 1));

        // A click on the fold margin folds the same way.
        e->setFirstVisibleLine(combo);
        QApplication::processEvents();
        const int y = static_cast<int>(Send(
            e, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0,
            Send(e, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(combo))));
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, QPoint(4, y + 4));
        QVERIFY(!LineVisible(e, combo + 1));
    }

    void templatesExpandWithTheCaretAtTheirMark() {
        Program p;
        ScriptEditor* e = p.generatedEdition17();
        CaretOnNewLastLine(e);
        QTest::keyClicks(e, QStringLiteral("  ifb"));
        QTest::keyClick(e, Qt::Key_J, Qt::ControlModifier);
        const int last = e->lines() - 1;
        QCOMPARE(e->text(last - 3), QStringLiteral("  if  (  )\n"));
        QCOMPARE(e->text(last), QStringLiteral("  }"));
        int line = 0, index = 0;
        e->getCursorPosition(&line, &index);
        QCOMPARE(line, last - 3);
        QCOMPARE(index, 8);
        // The edit reaches the model: the copy commands copy what the editor holds.
        const kw::LineList& lines = p.lines("SyntaxMemo17");
        QCOMPARE(static_cast<int>(lines.size()), e->lines());
        QCOMPARE(lines[lines.size() - 4], std::string("  if  (  )"));
        QCOMPARE(lines.back(), std::string("  }"));

        // A word that names no template stays as it is.
        CaretOnNewLastLine(e);
        QTest::keyClicks(e, QStringLiteral("ifx"));
        QTest::keyClick(e, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(e->text(e->lines() - 1), QStringLiteral("ifx"));

        // The context menu lists every template; a pick inserts it at the caret.
        CaretOnNewLastLine(e);
        std::unique_ptr<QMenu> menu(e->buildContextMenu());
        auto* templates = menu->findChild<QMenu*>(QStringLiteral("codeTemplates"));
        QVERIFY(templates);
        QCOMPARE(templates->actions().size(), 15);
        QCOMPARE(templates->actions().at(7)->text(), QStringLiteral("set_val ( )\tsetV"));
        templates->actions().at(7)->trigger();
        QCOMPARE(e->text(e->lines() - 1), QStringLiteral("set_val( )"));
        QCOMPARE(p.lines("SyntaxMemo17").back(), std::string("set_val( )"));
    }

    void theCopyCommandCopiesWhatTheEditorHolds() {
        Program p;
        ScriptEditor* e = p.generatedEdition17();
        CaretOnNewLastLine(e);
        QTest::keyClicks(e, QStringLiteral("int edited;"));
        p.act([&](kw::Session& s) { s.click(p.control("img_copy")); });
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(e->text(0).trimmed()));
        QVERIFY2(copied.endsWith(QStringLiteral("\r\nint edited;")), qPrintable(copied.right(40)));
    }

    // A window that goes with an edit the model has not taken yet hands the edit over first.
    void aWindowThatGoesHandsItsEditOver() {
        kw::gui::QtPlatform platform;
        kw::Session session(platform);
        auto window = std::make_unique<kw::gui::MainWindow>(session);
        platform.setWindow(window.get());
        window->startUp();
        window->show();
        Control& memo = session.model().at("SyntaxMemo17");
        window->pages()->tab(memo.page)->click();
        auto* e = qobject_cast<ScriptEditor*>(window->widgetOf("SyntaxMemo17"));
        QVERIFY(e);
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("int kept;"));
        const kw::LineList shown{e->text().toStdString()};
        QVERIFY(shown[0].starts_with("int kept;"));
        QCOMPARE_NE(memo.items, shown);  // not taken yet
        platform.setWindow(nullptr);
        window.reset();
        QCOMPARE(memo.items, shown);
    }

    // Clearing the editor and generating over an edited script are steps of the editor's undo:
    // Ctrl+Z brings the text back, into the model too, so the copy command copies it.
    void clearAndGenerateCanBeUndone() {
        Program p;
        ScriptEditor* e = p.generatedEdition17();
        const QString script = e->text();
        QVERIFY(e->lines() > 100);
        p.act([&](kw::Session& s) { s.click(p.control("img_clear")); });
        QCOMPARE(e->text(), QString());
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), script);
        QCOMPARE(static_cast<int>(p.lines("SyntaxMemo17").size()), e->lines());

        CaretOnNewLastLine(e);
        QTest::keyClicks(e, QStringLiteral("int edited;"));
        const QString edited = e->text();
        p.act([&](kw::Session& s) { s.click(p.control("img_Generate")); });
        QVERIFY(!e->text().contains(QStringLiteral("int edited;")));
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), edited);
        QCOMPARE(p.lines("SyntaxMemo17").back(), std::string("int edited;"));
    }

    // Edits anywhere in a script (CR, LF and CR LF line ends mixed), undone and redone now and
    // then, the editor scrolled here and there: what the editor has styled once it paints, and
    // the fold levels of those lines, are what an analysis of the whole text gives; so are all
    // styles, fold levels and fold texts once the whole text is shown. The editor without
    // QScintilla's accessibility hears of edits only before they are made; with it, after too.
    void editsShowWhatTheWholeTextGives_data() {
        QTest::addColumn<bool>("everyNotice");
        QTest::newRow("edits told before they are made") << false;
        QTest::newRow("and after") << true;
    }
    void editsShowWhatTheWholeTextGives() {
        QFETCH(bool, everyNotice);
        ScriptEditor e(nullptr, true);
        if (everyNotice)
            Send(&e, QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MODEVENTMASKALL);
        e.resize(500, 300);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        std::string text;
        for (int i = 0; i < 60; ++i)
            text +=
                "main {\n  if (a) {\n    x = 1; /* a note */\n  }\n}\n#if A\nf(x)\n{\n  "
                "g(\"}\");\n}\n#endif\n";
        Send(&e, QsciScintillaBase::SCI_SETTEXT, 0, reinterpret_cast<long>(text.c_str()));
        const char* const pieces[] = {"{",      "}",    "(",   ")",    "f",    "\n",
                                      "\r",     "\r\n", "/*",  "*/",   "//",   "#if B",
                                      "#endif", "\"",   " x ", "g\n(", ")\n{", "#define A \\"};
        std::mt19937 rng(28);
        for (int step = 0; step < 400; ++step) {
            if (step % 10 == 9) {
                Send(&e,
                     step % 20 == 9 ? QsciScintillaBase::SCI_UNDO : QsciScintillaBase::SCI_REDO);
            } else {
                const auto length = static_cast<std::size_t>(e.length());
                const std::size_t at = rng() % (length + 1);
                const std::size_t cut = std::min<std::size_t>(rng() % 6, length - at);
                std::string piece;
                for (unsigned k = rng() % 3; k > 0; --k) piece += pieces[rng() % std::size(pieces)];
                Send(&e, QsciScintillaBase::SCI_SETTARGETRANGE, at, static_cast<long>(at + cut));
                Send(&e, QsciScintillaBase::SCI_REPLACETARGET, piece.size(),
                     reinterpret_cast<long>(piece.c_str()));
            }
            if (step % 7 == 0) e.setFirstVisibleLine(static_cast<int>(rng() % e.lines()));
            if (step % 3 != 0) continue;
            const QByteArray now = e.text().toUtf8();
            const Shown want = WholeText(std::string_view(now.constData(), now.size()));
            // Painted: the shown lines are styled, analysed first.
            e.viewport()->repaint();
            const auto styled =
                static_cast<std::size_t>(Send(&e, QsciScintillaBase::SCI_GETENDSTYLED));
            QVERIFY(styled > 0);
            const auto styledLines =
                static_cast<std::size_t>(Send(&e, QsciScintillaBase::SCI_LINEFROMPOSITION, styled));
            Shown got = InEditor(&e, styled, false);
            QString wrong = FirstDifference("style", got.styles, want.styles, styled);
            if (wrong.isEmpty())
                wrong = FirstDifference("fold level", got.levels, want.levels, styledLines);
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(QStringLiteral("step %1: %2").arg(step).arg(wrong)));
            // Now and then the whole text shown (styled), which has every line analysed; the
            // edits between leave lines unanalysed.
            if (step % 12 != 0) continue;
            e.recolor();
            got = InEditor(&e, want.styles.size(), true);
            wrong = FirstDifference("style", got.styles, want.styles, want.styles.size());
            if (wrong.isEmpty())
                wrong = FirstDifference("fold level", got.levels, want.levels, want.levels.size());
            if (wrong.isEmpty())
                wrong = FirstDifference("fold text", got.foldTexts, want.foldTexts,
                                        want.foldTexts.size());
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(QStringLiteral("step %1: %2").arg(step).arg(wrong)));
        }
    }

    // The editor's fold levels end at 0xFFF: lines nested deeper stay there, their flags intact.
    void deepNestingStaysWithinTheFoldLevels() {
        ScriptEditor e(nullptr, true);
        std::string text;
        for (int i = 0; i < 3100; ++i) text += "{\n";
        Send(&e, QsciScintillaBase::SCI_SETTEXT, 0, reinterpret_cast<long>(text.c_str()));
        e.recolor();
        const auto level = [&](int line) {
            return Send(&e, QsciScintillaBase::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line));
        };
        QCOMPARE(level(3), static_cast<long>(FoldLevel(3, true)));
        QCOMPARE(level(3070), static_cast<long>(FoldLevel(0xBFE, true)));
        QCOMPARE(level(3099), static_cast<long>(FoldLevel(0xBFF, true)));
        QCOMPARE(level(3100), static_cast<long>(FoldLevel(0xBFF, false)));
    }

    // Indentation guides stand in the leading blanks of lines that hold code, never in a line of
    // blanks or of comment (the scripts' banners are made of both).
    void indentationGuidesOnlyOnLinesWithCode() {
        Program p;
        ScriptEditor* e = p.edition17();
        const std::string blanks(12, ' ');
        p.act([&](kw::Session& s) {
            s.editText(p.control("SyntaxMemo17"),
                       "main {\n        x = 1;\n" + blanks + "\n        // a note\n}");
        });
        QCOMPARE(e->lines(), 5);
        e->setFirstVisibleLine(0);
        QApplication::processEvents();
        const QImage image = e->viewport()->grab().toImage();
        auto guided = [&](int line) {  // a dotted guide at column 4
            const long at =
                Send(e, QsciScintillaBase::SCI_FINDCOLUMN, static_cast<unsigned long>(line), 4);
            const int x =
                static_cast<int>(Send(e, QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, at));
            const int y =
                static_cast<int>(Send(e, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, at));
            const int height = static_cast<int>(Send(e, QsciScintillaBase::SCI_TEXTHEIGHT, 0));
            for (int dy = 0; dy < height; ++dy)
                if (image.pixelColor(x, y + dy) != image.pixelColor(x + 2, y + dy)) return true;
            return false;
        };
        QVERIFY(guided(1));
        QVERIFY(!guided(2));
        QVERIFY(!guided(3));
    }

    void completionOffersTheXboxOneIdentifiersOnceXboxOneIsPicked() {
        Program p;
        ScriptEditor* e = p.edition17();
        CaretOnNewLastLine(e);
        QTest::keyClick(e, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!e->isListActive());  // empty until the Xbox One pick

        p.act([&](kw::Session& s) { s.click(p.control("LMDImg_XB1")); });
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("XB1_"));
        QTest::keyClick(e, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(e->isListActive());
        QTest::keyClick(e, Qt::Key_Home);
        QCOMPARE(Send(e, QsciScintillaBase::SCI_AUTOCGETCURRENT), 0L);
        QTest::keyClick(e, Qt::Key_End);
        QCOMPARE(Send(e, QsciScintillaBase::SCI_AUTOCGETCURRENT), 24L);  // 25 items
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(!e->isListActive());
        // The pick takes the place of the word typed before it; the list is in device order.
        QCOMPARE(e->text(e->lines() - 1), QStringLiteral("XB1_PL2"));

        // Another console's pick leaves the list as it was.
        p.act([&](kw::Session& s) { s.click(p.control("LMDImg_PS4")); });
        e->setFocus();
        QTest::keyClick(e, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(e->isListActive());
    }

    // Ctrl+E with the window dragged past the screen's edge: the list opens on the part of the
    // editor that the screen shows, the text scrolled to bring the caret there (and back within
    // its last line once the list closes), or not at all when no screen shows the editor. Typing
    // there opens no list of QScintilla's own either.
    void completionWithTheCaretPastTheScreensEdge_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QPoint>("past");  // how far past the screen's bottom right the caret is
        QTest::addColumn<bool>("opens");
        const QString longLine =
            QStringLiteral("x = 1; // ") + QString(160, QLatin1Char('a')) + QStringLiteral(" XB1_");
        QTest::newRow("below the bottom edge") << QStringLiteral("XB1_") << QPoint(0, 5) << true;
        QTest::newRow("past the right edge") << longLine << QPoint(5, 0) << true;
        QTest::newRow("off every screen") << QStringLiteral("XB1_") << QPoint(2000, 2000) << false;
    }
    void completionWithTheCaretPastTheScreensEdge() {
        QFETCH(QString, line);
        QFETCH(QPoint, past);
        QFETCH(bool, opens);
        Program p;
        ScriptEditor* e = p.generatedEdition17();
        p.act([&](kw::Session& s) { s.click(p.control("LMDImg_XB1")); });
        e->setFocus();
        CaretOnNewLastLine(e);
        QTest::keyClicks(e, line);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint caret = CaretOnScreen(e);
        QPoint to = p.window.pos();
        if (past.x()) to.rx() += screen.right() + past.x() - caret.x();
        if (past.y()) to.ry() += screen.bottom() + past.y() - caret.y();
        p.window.move(to);
        QVERIFY(!QGuiApplication::screenAt(CaretOnScreen(e)));
        QTest::keyClicks(e, QStringLiteral("(a"));
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_Backspace);

        QTest::keyClick(e, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(e->isListActive(), opens);
        if (!opens) return;
        QVERIFY(QGuiApplication::screenAt(CaretOnScreen(e)));
        const QListWidget* list = e->findChild<QListWidget*>();
        QVERIFY(list && list->isVisible());
        QVERIFY(QGuiApplication::screenAt(CaretOnScreen(e))
                    ->availableGeometry()
                    .contains(list->frameGeometry()));
        QTest::keyClick(e, Qt::Key_Escape);
        QVERIFY(!e->isListActive());
        QCOMPARE(Send(e, QsciScintillaBase::SCI_GETENDATLASTLINE), 1L);
        QVERIFY(e->text(e->lines() - 1).endsWith(QStringLiteral("XB1_")));
    }

    // GENERATE and CLEAR worked from the keyboard, the focus left on their button (edition 16)
    // or picture (edition 17): Ctrl+Z takes the step back without a click into the editor;
    // Ctrl+Shift+Z and Ctrl+Y take it again. The edition-16 copy button follows the text at once.
    void undoAndRedoFromTheTabsButtons_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("generate");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("copy");  // a copy button enabled only while there is text
        QTest::newRow("edition 16")
            << QStringLiteral("SyntaxMemo13") << QStringLiteral("LMDSpBtn_Z16_Generate")
            << QStringLiteral("LMDSpeedButton104") << QStringLiteral("LMDSpBtn_Z16_Copy");
        QTest::newRow("edition 17")
            << QStringLiteral("SyntaxMemo17") << QStringLiteral("img_Generate")
            << QStringLiteral("img_clear") << QString();
    }
    void undoAndRedoFromTheTabsButtons() {
        QFETCH(QString, memo);
        QFETCH(QString, generate);
        QFETCH(QString, clear);
        QFETCH(QString, copy);
        Program p;
        ScriptEditor* e = p.activeEditorOf(qPrintable(memo));
        QVERIFY(e);
        auto shows = [&](const QString& text, bool copyEnabled) {
            QApplication::processEvents();
            QCOMPARE(e->text(), text);
            if (copy.isEmpty()) return;
            QCOMPARE(p.control(qPrintable(copy)).enabled, copyEnabled);
            QCOMPARE(p.window.widgetOf(copy.toStdString())->isEnabled(), copyEnabled);
        };

        QVERIFY(p.press(generate));
        const QString script = e->text();
        QVERIFY(e->lines() > 100);
        QVERIFY(p.press(clear));
        shows(QString(), false);
        Key(Qt::Key_Z, Qt::ControlModifier);
        shows(script, true);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        shows(QString(), false);
        Key(Qt::Key_Z, Qt::ControlModifier);
        shows(script, true);
        Key(Qt::Key_Y, Qt::ControlModifier);
        shows(QString(), false);
        Key(Qt::Key_Z, Qt::ControlModifier);
        shows(script, true);
        QCOMPARE(p.lines(qPrintable(memo)).size(), static_cast<std::size_t>(e->lines()));

        // A new GENERATE over an edited script.
        e->setFocus();
        CaretOnNewLastLine(e);
        QTest::keyClicks(e, QStringLiteral("int edited;"));
        const QString edited = e->text();
        p.act([&](kw::Session& s) { s.click(p.control("LMDImg_XB1")); });  // another script
        QVERIFY(p.press(generate));
        QVERIFY(e->text() != edited);
        Key(Qt::Key_Z, Qt::ControlModifier);
        shows(edited, true);
        QCOMPARE(p.lines(qPrintable(memo)).back(), std::string("int edited;"));
    }

    // Undoing a GENERATE or a CLEAR brings back what the editor showed before it: the first shown
    // line (a line of the text, though a fold above it has gone with the old text), the
    // horizontal scroll and the selection; redoing it, the top of the new or cleared text that
    // the command showed. From the button just pressed, from the editor's own keys and from its
    // context menu alike.
    void undoBringsBackTheViewBeforeTheCommand_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("generate");
        QTest::addColumn<QString>("command");
        const QString memo16 = QStringLiteral("SyntaxMemo13");
        const QString generate16 = QStringLiteral("LMDSpBtn_Z16_Generate");
        const QString memo17 = QStringLiteral("SyntaxMemo17");
        const QString generate17 = QStringLiteral("img_Generate");
        QTest::newRow("edition 16, generate") << memo16 << generate16 << generate16;
        QTest::newRow("edition 16, clear")
            << memo16 << generate16 << QStringLiteral("LMDSpeedButton104");
        QTest::newRow("edition 17, generate") << memo17 << generate17 << generate17;
        QTest::newRow("edition 17, clear") << memo17 << generate17 << QStringLiteral("img_clear");
    }
    void undoBringsBackTheViewBeforeTheCommand() {
        QFETCH(QString, memo);
        QFETCH(QString, generate);
        QFETCH(QString, command);
        Program p;
        ScriptEditor* e = p.activeEditorOf(qPrintable(memo));
        QVERIFY(e);
        p.act([&](kw::Session& s) { s.click(p.control(qPrintable(generate))); });
        QVERIFY(e->lines() > 100);
        // The first shown line (of the text), the horizontal scroll, the selection.
        auto view = [&] {
            QApplication::processEvents();
            const long first = Send(e, QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                                    Send(e, QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
            return QStringLiteral("line %1, x %2, selection %3-%4")
                .arg(first)
                .arg(Send(e, QsciScintillaBase::SCI_GETXOFFSET))
                .arg(Send(e, QsciScintillaBase::SCI_GETANCHOR))
                .arg(Send(e, QsciScintillaBase::SCI_GETCURRENTPOS));
        };

        // A fold, and a long line typed below it, the view scrolled down to that line and to its
        // right, part of the line selected.
        e->recolor();
        int fold = 0;
        while (fold < e->lines() &&
               !(Send(e, QsciScintillaBase::SCI_GETFOLDLEVEL, static_cast<unsigned long>(fold)) &
                 QsciScintillaBase::SC_FOLDLEVELHEADERFLAG))
            ++fold;
        const int line = static_cast<int>(Send(e, QsciScintillaBase::SCI_GETLASTCHILD,
                                               static_cast<unsigned long>(fold), -1)) +
                         12;
        QVERIFY(fold > 0 && line < e->lines());
        e->setCursorPosition(line, 0);
        QTest::keyClicks(e, QStringLiteral("// ") + QString(300, QLatin1Char('x')));
        QTest::keyClick(e, Qt::Key_Return);
        const QString edited = e->text();
        e->foldLine(fold);
        QVERIFY(!LineVisible(e, fold + 1));
        Send(e, QsciScintillaBase::SCI_SETSEL,
             static_cast<unsigned long>(e->positionFromLineIndex(line, 150)),
             e->positionFromLineIndex(line, 120));
        Send(e, QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
             Send(e, QsciScintillaBase::SCI_VISIBLEFROMDOCLINE,
                  static_cast<unsigned long>(line - 7)));
        Send(e, QsciScintillaBase::SCI_SETXOFFSET, 400);
        const QString before = view();
        QCOMPARE(before, QStringLiteral("line %1, x 400, selection %2-%3")
                             .arg(line - 7)
                             .arg(e->positionFromLineIndex(line, 150))
                             .arg(e->positionFromLineIndex(line, 120)));
        const QString top = QStringLiteral("line 0, x 0, selection 0-0");

        QVERIFY(p.press(command));
        QVERIFY(e->text() != edited);
        QCOMPARE(view(), top);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), edited);
        QCOMPARE(view(), before);
        Key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(e->text() != edited);
        QCOMPARE(view(), top);

        e->setFocus();
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), edited);
        QCOMPARE(view(), before);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(view(), top);

        std::unique_ptr<QMenu> menu(e->buildContextMenu());
        const QList<QAction*> actions = menu->actions();
        const auto undo = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
            return a->text().remove(QLatin1Char('&')) == QStringLiteral("Undo");
        });
        QVERIFY(undo != actions.end());
        (*undo)->trigger();
        QCOMPARE(e->text(), edited);
        QCOMPARE(view(), before);
        // The typed line is then an ordinary step, which the editor's undo takes back as ever.
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!e->text().contains(QString(300, QLatin1Char('x'))));
    }

    // The edition-16 copy button follows the editor as the user empties it and types into it,
    // before the next action: at the start too, where the editor holds a single blank.
    void edition16CopyFollowsTyping() {
        Program p;
        ScriptEditor* e = p.editorOf("SyntaxMemo13");
        QWidget* copy = p.window.widgetOf("LMDSpBtn_Z16_Copy");
        QVERIFY(copy && !copy->isEnabled());
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_X);
        QApplication::processEvents();
        QVERIFY(copy->isEnabled());
        p.act([&](kw::Session& s) { s.click(p.control("LMDSpeedButton104")); });
        QVERIFY(!copy->isEnabled());
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("int a;"));
        QApplication::processEvents();
        QVERIFY(copy->isEnabled());
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QApplication::processEvents();
        QVERIFY(!copy->isEnabled());
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY(copy->isEnabled());
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("int a;"));
    }

    // Undo and redo in the editor itself, and in a text field of the tab, which keeps its own.
    void undoAndRedoInTheEditorAndInATextField() {
        Program p;
        ScriptEditor* e = p.activeEditorOf("SyntaxMemo13");
        QVERIFY(e);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, QStringLiteral("abc"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral(" "));
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e->text(), QStringLiteral(" abc"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral(" abc"));

        auto* field = qobject_cast<QLineEdit*>(p.window.widgetOf("LMDEdit28"));
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_5);
        QCOMPARE(field->text(), QStringLiteral("3005"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("300"));
        QCOMPARE(e->text(), QStringLiteral(" abc"));
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("3005"));
        QCOMPARE(e->text(), QStringLiteral(" abc"));
    }

    // Esc, then Tab or Shift+Tab, leaves an editor for the next or the previous stop of the
    // window's Tab order: the editor is its page's last stop, with CLEAR just before it. Tab alone
    // indents and Shift+Tab unindents; an Esc followed by another key, or by the focus leaving
    // and coming back, is forgotten; an Esc that closes the completion list or a call tip keeps
    // the focus in the editor, and Tab then indents.
    void escThenTabLeavesTheEditor() {
        const struct {
            const char* memo;
            const char* before;  // the stop before the editor
        } editors[] = {{"SyntaxMemo17", "img_clear"}, {"SyntaxMemo13", "LMDSpeedButton104"}};
        for (const auto& c : editors) {
            Program p;
            ScriptEditor* e = p.activeEditorOf(c.memo);
            QVERIFY(e);
            QWidget* before = p.window.widgetOf(c.before);
            QVERIFY(before);
            const QByteArray memo(c.memo);
            auto lastLine = [e] { return e->text(e->lines() - 1); };
            // Whether the focus and the editor's last line are as expected after a step.
            auto at = [&](QWidget* focus, const QString& line) {
                return QApplication::focusWidget() == focus && lastLine() == line;
            };
            CaretOnNewLastLine(e);
            Key(Qt::Key_Tab);
            QVERIFY2(at(e, QStringLiteral("\t")), memo + ": Tab");
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(at(e, QString()), memo + ": Shift+Tab");
            Key(Qt::Key_Escape);
            QTest::keyClicks(e, QStringLiteral("x"));
            Key(Qt::Key_Tab);
            QVERIFY2(at(e, QStringLiteral("x\t")), memo + ": Esc, x, Tab");
            Key(Qt::Key_Backspace);
            Key(Qt::Key_Backspace);
            Key(Qt::Key_Escape);
            before->setFocus(Qt::MouseFocusReason);
            e->setFocus(Qt::MouseFocusReason);
            Key(Qt::Key_Tab);
            QVERIFY2(at(e, QStringLiteral("\t")), memo + ": Esc, away and back, Tab");
            Key(Qt::Key_Backspace);

            // Esc, Shift+Tab: to CLEAR, whose Tab leads back into the editor.
            Key(Qt::Key_Escape);
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(at(before, QString()), memo + ": Esc, Shift+Tab");
            Key(Qt::Key_Tab);
            QVERIFY2(at(e, QString()), memo + ": Tab from the stop before");
            // Esc, Tab: on as Tab goes from the page's last stop.
            QWidget* next = kw::test::NextTabStop(e);
            QVERIFY(next != e && !p.window.pages()->stack()->currentWidget()->isAncestorOf(next));
            Key(Qt::Key_Escape);
            Key(Qt::Key_Tab);
            QVERIFY2(at(next, QString()), memo + ": Esc, Tab");
            QCOMPARE(p.session.focused(), &p.control(next->objectName().toUtf8().constData()));

            // The completion list and a call tip close first.
            p.act([&](kw::Session& s) { s.click(p.control("LMDImg_XB1")); });
            e->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(e, QStringLiteral("XB1_"));
            Key(Qt::Key_E, Qt::ControlModifier);
            QVERIFY(e->isListActive());
            Key(Qt::Key_Escape);
            QVERIFY(!e->isListActive());
            Key(Qt::Key_Tab);
            QVERIFY2(at(e, QStringLiteral("XB1_\t")), memo + ": Esc closing the list, Tab");
            Key(Qt::Key_Backspace);
            Send(e, QsciScintillaBase::SCI_CALLTIPSHOW,
                 static_cast<unsigned long>(Send(e, QsciScintillaBase::SCI_GETCURRENTPOS)),
                 reinterpret_cast<long>("tip"));
            QVERIFY(e->isCallTipActive());
            Key(Qt::Key_Escape);
            QVERIFY(!e->isCallTipActive());
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(at(e, QStringLiteral("XB1_")), memo + ": Esc closing a call tip, Shift+Tab");
            // A second Esc arms the keys.
            Key(Qt::Key_Escape);
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(at(before, QStringLiteral("XB1_")), memo + ": Esc, Esc, Shift+Tab");
        }
    }

    // Shift+F10 opens an editor's context menu from the keyboard, as the menu key does, under the
    // caret: the keys then pick a code template, which goes in at the caret.
    void shiftF10OpensTheContextMenu() {
        Program p;
        ScriptEditor* e = p.activeEditorOf("SyntaxMemo13");
        QVERIFY(e);
        CaretOnNewLastLine(e);
        const QPoint under =
            CaretOnScreen(e) +
            QPoint(0, static_cast<int>(Send(e, QsciScintillaBase::SCI_TEXTHEIGHT)));
        QPoint at;
        QStringList picked;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            at = menu->pos();
            // Up to the last entry, the templates; Right opens them on their first, Enter picks it.
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Right);
            auto* templates = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (templates && templates != menu && templates->activeAction()) {
                picked << templates->activeAction()->text();
                QTest::keyClick(templates, Qt::Key_Return);
            }
            if (menu->isVisible()) menu->close();
        });
        Key(Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(at.y(), under.y());  // the screen's edge may push it to the left
        QCOMPARE(picked, QStringList{QStringLiteral("begin end\tbe")});
        const kw::LineList& lines = p.lines("SyntaxMemo13");
        QCOMPARE(kw::LineList(lines.end() - 3, lines.end()), (kw::LineList{"{", "   ", "}"}));
    }

    // Help texts are English, not script: read-only plain text with no highlighting.
    void helpTextsAreReadOnlyPlainText() {
        Program p;
        auto* help = qobject_cast<ScriptEditor*>(p.window.widgetOf("SyMemoRead"));
        QVERIFY(help);
        QVERIFY(help->isReadOnly());
        QVERIFY(!help->lexer());
        p.act([&](kw::Session& s) { s.guard([&] { p.control("SyMemoRead").visible = true; }); });
        QCOMPARE(help->lines(), p.control("SyMemoRead").count());
        QCOMPARE(help->text(0).toStdString(), p.control("SyMemoRead").items[0] + "\n");
        QTest::keyClicks(help, QStringLiteral("be"));
        QTest::keyClick(help, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(help->lines(), p.control("SyMemoRead").count());
        // The hidden script buffer has no widget.
        QVERIFY(!p.window.widgetOf("SyntaxMemo1"));
    }
};

QTEST_MAIN(ScriptEditorTest)
#include "script_editor_test.moc"
