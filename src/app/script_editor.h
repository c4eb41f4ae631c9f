// The window's script views: a QScintilla editor over a memo control, highlighted by the
// script language's rules, with fold margins for braces and `#if` ranges, brace matching and
// indentation guides on the lines that hold code. The script editors of the edition-16 and
// edition-17 tabs are editable: what the user changes goes back into the memo's lines before the
// next action runs, so the tab's copy command copies what the editor shows; a new script or a
// cleared one replaces the text as one step of the editor's undo; they expand code templates
// (Ctrl+J, or the context menu) and offer the completion list (Ctrl+E). The help texts are
// read-only plain text. Undo and redo (Ctrl+Z; Ctrl+Y or Ctrl+Shift+Z) of an editable editor
// also answer from the rest of its window while its tab is shown: a GENERATE or CLEAR just
// clicked holds the focus; a text field keeps its own undo. Undoing a new or cleared script
// brings back the view the editor had before it, redoing it the view it gave.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/bound_controls.h"
#include "syntax/templates.h"

class QMenu;

namespace kw::gui {

class ScriptLexer;

class ScriptEditor : public QsciScintilla {
    Q_OBJECT
public:
    // A script view (highlighted, folding, with indentation guides), or a plain text view.
    enum class Kind { Script, PlainText };
    ScriptEditor(QWidget* parent, bool editable, Kind kind = Kind::Script);
    ~ScriptEditor() override;

    ScriptLexer* scriptLexer() const { return lexer_; }
    // Whether the editor leaves out QScintilla's accessibility (no assistive technology ran
    // when it was made).
    bool plainAccessible() const { return plainAccessible_; }

    // Ctrl+J: the template named by the word before the caret takes the word's place, and the
    // caret goes to the template's mark. False (and nothing changes) when no template has that
    // name.
    bool expandTemplate();
    // A template from the context menu, at the caret (in place of a selection).
    void insertTemplate(const syntax::CodeTemplate& t);
    // Ctrl+E: the completion list, when it has items; the pick takes the place of the word
    // before the caret. The list opens at the caret, scrolled onto the part of the editor that a
    // screen shows when it lies past the screen's edge; false when the list is empty or no
    // screen shows the caret's line (a window dragged off every screen) and nothing opens.
    bool showCompletion();
    // The completion list's items, asked for each time it opens.
    std::function<QStringList()> completionItems;
    // Called as the editor goes, while its text can still be read.
    std::function<void()> beforeDestroyed;

    // A new text in place of the whole text. As one step of the undo, the caret at the text's
    // start: undoing the step brings back the first shown line, the horizontal scroll and the
    // selection that the editor had before it, redoing it those it gave. Else with no undo
    // history, as a first text (a read-only editor's too).
    void replaceText(const QByteArray& text, bool asUndoStep);

    // The context menu's Undo and Redo.
    void undo() override;
    void redo() override;

    // The editor's context menu: the standard commands, then the code templates of an editable
    // editor. The caller owns it.
    QMenu* buildContextMenu();

    // Brace and function ranges fold to "{ ... }", `#if` ranges to their first line.
    void foldLine(int line) override;

protected:
    // Esc, then Tab or Shift+Tab, moves the focus to the next or the previous control, as in other
    // code editors; Tab alone indents. An Esc that closes an open list or call tip does not.
    // Shift+F10 opens the context menu, as the menu key does.
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The text as Scintilla draws it, then the indentation guides.
    void paintEvent(QPaintEvent* event) override;

private:
    // What the editor shows of its text: the first shown line (a line of the text, whatever is
    // folded), the horizontal scroll and the selection.
    struct View {
        long firstLine = 0;
        long xOffset = 0;
        long anchor = 0;
        long caret = 0;
    };
    // A whole-text replacement that the undo holds: the views before and after it.
    struct Replacement {
        View before;
        View after;
    };

    View currentView();
    void showView(const View& view);
    // Undo or redo. A replacement's step brings back its view; another step asked for outside
    // the editor (`keepView`) leaves the first shown line and the horizontal scroll as they
    // were and puts the caret at the start of its line, instead of following the change.
    void step(bool redo, bool keepView);
    // Scintilla undoes or redoes the marker of a replacement's step.
    void replacementStepped(int token, bool undone);

    // QScintilla places a list at the caret by the screen that holds the caret's top left corner
    // (and fails when none does). Brings that corner onto a screen: the caret scrolled into the
    // editor's view, then, when that part of the editor lies past a screen's edge, the text
    // scrolled so that the caret stands in the middle of the largest part that a screen shows.
    // False when no screen shows it even so.
    bool caretOnAScreen();
    // The open completion list lies whole on the screen that shows the caret.
    void keepListOnItsScreen();
    // The caret's top left corner in the viewport.
    QPoint caretPoint();
    // Whether the text may scroll on past its last line, as it may while the completion list
    // that caretOnAScreen placed is open.
    void scrollPastLastLine(bool past);
    // Replaces the text between two positions with a template's lines at the indentation of
    // the line they start on, and puts the caret on the mark.
    void putTemplate(long from, long to, const syntax::CodeTemplate& t);
    // Where the word (letters, digits, underscores) that ends at the caret begins.
    long wordStart();
    void onMarginClick(int position, int modifiers, int margin);
    // A dotted line at each indentation step inside the leading blanks of every shown line that
    // holds code; lines of blanks and comment lines (the scripts' banners) get none.
    void paintIndentationGuides();

    ScriptLexer* lexer_;
    bool editable_;
    bool guides_;
    bool plainAccessible_ = false;
    bool pastLastLine_ = false;
    // An Esc was the last key: Tab or Shift+Tab now leaves the editor.
    bool leaving_ = false;
    // The replacements in the undo history, by the token that marks their step.
    std::vector<Replacement> replacements_;
    // The view that the step being undone or redone brings back.
    std::optional<View> steppedView_;
    // The connections that run this class's code on the editor's own signals: cut as the editor
    // goes, before its base classes (which close an open list, and tell of it) are destroyed.
    std::vector<QMetaObject::Connection> ownConnections_;
};

// The widget of a memo control: a script editor bound to it.
BoundControl* MakeScriptEditor(Control& control, Dispatcher& dispatcher, QWidget* parent);

}  // namespace kw::gui
