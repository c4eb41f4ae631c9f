// The script editors in the real window: a generated script highlighted in the edition-17
// editor, code templates by Ctrl+J and by the context menu, the completion list that only the
// Xbox One pick fills, folding, the edits going back into the model, undo over a new or cleared
// script, indentation guides, and the read-only help texts. Runs on the offscreen platform.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QtTest>
#include <string>

#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/script_editor.h"
#include "app/script_lexer.h"
#include "program/session.h"

using kw::Control;
using kw::gui::ScriptEditor;
using kw::gui::ScriptLexer;
using kw::syntax::Format;

namespace {

// The program with its window, started and shown; message boxes get their first button.
struct Program {
    Program() : session(platform), window(session) {
        platform.setWindow(&window);
        platform.setAnswerer(
            [](const kw::gui::MessageRequest& box) { return box.buttons.front(); });
        window.startUp();
        window.show();
    }

    Control& control(const char* name) { return session.model().at(name); }
    void act(const std::function<void(kw::Session&)>& action) {
        QVERIFY(window.dispatcher().act(action));
        window.refresh();
    }
    // The edition-17 tab, open, with its editor.
    ScriptEditor* edition17() {
        window.pages()->tab(control("SyntaxMemo17").page)->click();
        auto* editor = qobject_cast<ScriptEditor*>(window.widgetOf("SyntaxMemo17"));
        if (editor) editor->setFocus();
        return editor;
    }
    // The edition-17 tab, open, with its script generated into its editor.
    ScriptEditor* generatedEdition17() {
        ScriptEditor* editor = edition17();
        act([&](kw::Session& s) { s.click(control("img_Generate")); });
        return editor;
    }

    kw::gui::QtPlatform platform;
    kw::Session session;
    kw::gui::MainWindow window;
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
        // The edit is in the model: the copy commands copy what the editor holds.
        const kw::LineList& lines = p.control("SyntaxMemo17").items;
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
        QCOMPARE(p.control("SyntaxMemo17").items.back(), std::string("set_val( )"));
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
        QCOMPARE(static_cast<int>(p.control("SyntaxMemo17").items.size()), e->lines());

        CaretOnNewLastLine(e);
        QTest::keyClicks(e, QStringLiteral("int edited;"));
        const QString edited = e->text();
        p.act([&](kw::Session& s) { s.click(p.control("img_Generate")); });
        QVERIFY(!e->text().contains(QStringLiteral("int edited;")));
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), edited);
        QCOMPARE(p.control("SyntaxMemo17").items.back(), std::string("int edited;"));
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
