#include "app/script_editor.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/script_lexer.h"
#include "data/controls.h"
#include "data/lists.h"
#include "syntax/lines.h"

namespace kw::gui {

namespace {

constexpr int kFoldMargin = 2;
constexpr int kCompletionList = 1;  // the id of the user list Ctrl+E opens

bool IsWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Keys that only change what the next key means (Shift before Tab).
bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R: return true;
        default: return false;
    }
}

QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// A script editor without QScintilla's own accessibility, described as a plain editable text.
QAccessibleInterface* PlainAccessible(const QString&, QObject* object) {
    auto* editor = qobject_cast<ScriptEditor*>(object);
    if (!editor || !editor->plainAccessible()) return nullptr;
    return new QAccessibleWidget(editor, QAccessible::EditableText);
}

}  // namespace

ScriptEditor::ScriptEditor(QWidget* parent, bool editable, Kind kind)
    : QsciScintilla(parent),
      lexer_(new ScriptLexer(this)),
      editable_(editable),
      guides_(kind == Kind::Script) {
    setUtf8(true);
    setEolMode(EolUnix);
    if (kind == Kind::Script)
        setLexer(lexer_);
    else
        setFont(lexer_->defaultFont(0));  // the scripts' font, in one colour
    setReadOnly(!editable);
    setMinimumSize(300, 220);  // it scrolls its long lines itself
    setWrapMode(WrapNone);
    // The horizontal scroll bar follows the longest line shown so far.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setTabWidth(4);
    // Scintilla would draw the guides through lines of blanks too: paintEvent draws them.
    setIndentationGuides(false);
    if (kind == Kind::Script) setBraceMatching(SloppyBraceMatch);
    const QPalette pal = QApplication::palette();
    setSelectionBackgroundColor(pal.color(QPalette::Highlight));
    setSelectionForegroundColor(pal.color(QPalette::HighlightedText));
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    if (kind == Kind::Script) setFolding(BoxedTreeFoldStyle, kFoldMargin);
    SendScintilla(SCI_FOLDDISPLAYTEXTSETSTYLE, SC_FOLDDISPLAYTEXT_STANDARD);
    SendScintilla(SCI_SETAUTOMATICFOLD, SC_AUTOMATICFOLD_CHANGE);
    if (kind == Kind::Script && !QAccessible::isActive()) {
        // QScintilla tells a screen reader where each edit and each caret move is by counting
        // the characters from the text's start, whether a screen reader listens or not: a
        // keystroke in a long script would cost as much as the script is long. With no assistive
        // technology running when the editor is made, it leaves that out: Scintilla tells only
        // of edits about to be made (what the lexer and the bound view need), of fold changes
        // and of the replacements' undo markers, and the editor is described as a plain editable
        // text.
        plainAccessible_ = true;
        SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE |
                                               SC_MOD_CHANGEFOLD | SC_MOD_CONTAINER);
        static const bool installed = [] {
            QAccessible::installFactory(PlainAccessible);
            return true;
        }();
        (void)installed;
    }
    // The completion list keeps its device order.
    SendScintilla(SCI_AUTOCSETORDER, SC_ORDER_CUSTOM);
    SendScintilla(SCI_AUTOCSETMAXHEIGHT, 12);
    if (editable) {
        standardCommands()
            ->find(QsciCommand::Redo)
            ->setAlternateKey((Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined());
        // The editor's own keys win while it has the focus (QScintilla claims its bound keys);
        // elsewhere in the window these take over, a text field's own undo and redo excepted.
        const std::pair<QKeySequence, bool> steps[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_Z), false},
            {QKeySequence(Qt::CTRL | Qt::Key_Y), true},
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), true}};
        for (const auto& [keys, redo] : steps)
            new QShortcut(keys, this, [this, redo = redo] { step(redo, true); });
        // A replacement's step undone or redone: its view comes back once the step is done.
        ownConnections_.push_back(
            connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
                    [this](int, int type, const char*, int, int, int, int, int, int token, int) {
                        if (type & SC_MOD_CONTAINER)
                            replacementStepped(token, (type & SC_PERFORMED_UNDO) != 0);
                    }));
    }

    // A list closed: the text ends at its last line again.
    ownConnections_.push_back(connect(this, &QsciScintillaBase::SCN_AUTOCCANCELLED, this,
                                      [this] { scrollPastLastLine(false); }));
    ownConnections_.push_back(
        connect(this, &QsciScintilla::userListActivated, this, [this](int id, const QString& text) {
            scrollPastLastLine(false);
            if (id != kCompletionList) return;
            const QByteArray bytes = text.toUtf8();
            SendScintilla(SCI_SETTARGETRANGE, wordStart(), SendScintilla(SCI_GETCURRENTPOS));
            SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()),
                          bytes.constData());
            SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_GETTARGETEND));
        }));
    // Clicks on the fold margin fold through foldLine, which gives a brace range its text.
    disconnect(this, SIGNAL(SCN_MARGINCLICK(int, int, int)), this,
               SLOT(handleMarginClick(int, int, int)));
    ownConnections_.push_back(
        connect(this, &QsciScintillaBase::SCN_MARGINCLICK, this, &ScriptEditor::onMarginClick));
}

ScriptEditor::~ScriptEditor() {
    if (beforeDestroyed) beforeDestroyed();
    for (const QMetaObject::Connection& c : ownConnections_) disconnect(c);
}

long ScriptEditor::wordStart() {
    long at = SendScintilla(SCI_GETCURRENTPOS);
    while (at > 0 && IsWordByte(static_cast<char>(SendScintilla(SCI_GETCHARAT, at - 1)))) --at;
    return at;
}

bool ScriptEditor::expandTemplate() {
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long from = wordStart();
    std::string name;
    for (long p = from; p < caret; ++p) name += static_cast<char>(SendScintilla(SCI_GETCHARAT, p));
    const syntax::CodeTemplate* t = syntax::FindCodeTemplate(name);
    if (!t) return false;
    putTemplate(from, caret, *t);
    return true;
}

void ScriptEditor::insertTemplate(const syntax::CodeTemplate& t) {
    putTemplate(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND), t);
}

void ScriptEditor::putTemplate(long from, long to, const syntax::CodeTemplate& t) {
    const long line = SendScintilla(SCI_LINEFROMPOSITION, from);
    std::string indent;
    for (long p = SendScintilla(SCI_POSITIONFROMLINE, line); p < from; ++p) {
        const char c = static_cast<char>(SendScintilla(SCI_GETCHARAT, p));
        if (c != ' ' && c != '\t') break;
        indent += c;
    }
    const syntax::Expansion x = syntax::Expand(t, indent, "\n");
    beginUndoAction();
    SendScintilla(SCI_SETTARGETRANGE, from, to);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(x.text.size()), x.text.c_str());
    SendScintilla(SCI_GOTOPOS, from + static_cast<long>(x.caret));
    endUndoAction();
}

bool ScriptEditor::showCompletion() {
    const QStringList items = completionItems ? completionItems() : QStringList();
    if (items.isEmpty() || !caretOnAScreen()) return false;
    showUserList(kCompletionList, items);
    if (!isListActive()) return false;
    keepListOnItsScreen();
    return true;
}

void ScriptEditor::keepListOnItsScreen() {
    // QScintilla puts the list at the caret, also where the caret is too close to the screen's
    // edge for the list: it then goes in as far as it must.
    const QScreen* screen = QGuiApplication::screenAt(viewport()->mapToGlobal(caretPoint()));
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    for (QListWidget* list : findChildren<QListWidget*>()) {
        if (!list->isWindow() || !list->isVisible()) continue;
        // A window's position is its frame's.
        QRect at = list->frameGeometry();
        at.moveRight(std::min(at.right(), room.right()));
        at.moveLeft(std::max(at.left(), room.left()));
        at.moveBottom(std::min(at.bottom(), room.bottom()));
        at.moveTop(std::max(at.top(), room.top()));
        if (at != list->frameGeometry()) list->move(at.topLeft());
    }
}

QPoint ScriptEditor::caretPoint() {
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    return QPoint(static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0, caret)),
                  static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0, caret)));
}

bool ScriptEditor::caretOnAScreen() {
    SendScintilla(SCI_SCROLLCARET);
    if (QGuiApplication::screenAt(viewport()->mapToGlobal(caretPoint()))) return true;
    const QRect editor(viewport()->mapToGlobal(QPoint(0, 0)), viewport()->size());
    QRect shown;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect part = editor & screen->geometry();
        if (!part.isEmpty() && part.width() * part.height() > shown.width() * shown.height())
            shown = part;
    }
    if (shown.isEmpty()) return false;
    shown.translate(-editor.topLeft());
    const QPoint caret = caretPoint();
    const int height = static_cast<int>(SendScintilla(SCI_TEXTHEIGHT, 0));
    if (height > 0 && (caret.y() < shown.top() || caret.y() + height - 1 > shown.bottom())) {
        scrollPastLastLine(true);  // the last line may have to stand above the editor's bottom
        SendScintilla(SCI_LINESCROLL, 0, (caret.y() + height / 2 - shown.center().y()) / height);
    }
    if (caret.x() < shown.left() || caret.x() > shown.right())
        SendScintilla(SCI_SETXOFFSET,
                      std::max(0L, SendScintilla(SCI_GETXOFFSET) + caret.x() - shown.center().x()));
    if (QGuiApplication::screenAt(viewport()->mapToGlobal(caretPoint()))) return true;
    scrollPastLastLine(false);
    return false;
}

void ScriptEditor::scrollPastLastLine(bool past) {
    if (pastLastLine_ == past) return;
    pastLastLine_ = past;
    SendScintilla(SCI_SETENDATLASTLINE, past ? 0L : 1L);
}

void ScriptEditor::replaceText(const QByteArray& text, bool asUndoStep) {
    if (!asUndoStep) {
        const bool readOnly = isReadOnly();  // a read-only text takes no new text
        setReadOnly(false);
        SendScintilla(SCI_SETTEXT, text.constData());
        SendScintilla(SCI_EMPTYUNDOBUFFER);
        setReadOnly(readOnly);
        replacements_.clear();
        return;
    }
    const View before = currentView();
    const auto token = static_cast<unsigned long>(replacements_.size());
    SendScintilla(SCI_BEGINUNDOACTION);
    // A marker in the step, which Scintilla names when it undoes or redoes it.
    SendScintilla(SCI_ADDUNDOACTION, token, 0L);
    SendScintilla(SCI_SETTARGETRANGE, 0, SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, 0);
    replacements_.push_back({before, currentView()});
}

ScriptEditor::View ScriptEditor::currentView() {
    return {SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE)),
            SendScintilla(SCI_GETXOFFSET), SendScintilla(SCI_GETANCHOR),
            SendScintilla(SCI_GETCURRENTPOS)};
}

void ScriptEditor::showView(const View& v) {
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(v.anchor), v.caret);
    SendScintilla(SCI_SETFIRSTVISIBLELINE,
                  SendScintilla(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(v.firstLine)));
    SendScintilla(SCI_SETXOFFSET, static_cast<unsigned long>(v.xOffset));
}

void ScriptEditor::replacementStepped(int token, bool undone) {
    if (token < 0 || static_cast<std::size_t>(token) >= replacements_.size()) return;
    const Replacement& r = replacements_[static_cast<std::size_t>(token)];
    steppedView_ = undone ? r.before : r.after;
}

void ScriptEditor::step(bool redo, bool keepView) {
    View v = currentView();
    steppedView_.reset();
    SendScintilla(redo ? SCI_REDO : SCI_UNDO);
    if (steppedView_) {
        v = *steppedView_;
        steppedView_.reset();
    } else if (keepView) {
        const long lines = SendScintilla(SCI_GETLINECOUNT);
        const long line = std::min(SendScintilla(SCI_LINEFROMPOSITION, v.caret), lines - 1);
        v.anchor = v.caret = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    } else {
        return;
    }
    showView(v);
}

void ScriptEditor::undo() { step(false, false); }

void ScriptEditor::redo() { step(true, false); }

QMenu* ScriptEditor::buildContextMenu() {
    QMenu* menu = createStandardContextMenu();
    if (!menu) menu = new QMenu(this);
    if (editable_) {
        menu->addSeparator();
        QMenu* templates = menu->addMenu(QStringLiteral("Code templates"));
        templates->setObjectName(QStringLiteral("codeTemplates"));
        for (const syntax::CodeTemplate& t : syntax::CodeTemplates()) {
            QAction* action = templates->addAction(ToQString(t.description) + QLatin1Char('\t') +
                                                   ToQString(t.name));
            connect(action, &QAction::triggered, this, [this, &t] { insertTemplate(t); });
        }
    }
    return menu;
}

void ScriptEditor::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = buildContextMenu();
    menu->exec(event->globalPos());
    delete menu;
}

void ScriptEditor::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (leaving_ && !IsModifierKey(key)) {
        leaving_ = false;
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if ((key == Qt::Key_Tab && modifiers == Qt::NoModifier) ||
            (key == Qt::Key_Backtab && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier)) {
            // On along the window's Tab order, as Tab goes from any other control.
            QWidget::focusNextPrevChild(key == Qt::Key_Tab);
            event->accept();
            return;
        }
    }
    // An Esc that has nothing to close arms Tab and Shift+Tab; Scintilla gets it all the same.
    if (editable_ && key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        leaving_ = !isListActive() && !isCallTipActive();
    if (editable_ && event->modifiers() == Qt::ControlModifier &&
        (event->key() == Qt::Key_J || event->key() == Qt::Key_E)) {
        if (event->key() == Qt::Key_J)
            expandTemplate();
        else
            showCompletion();
        event->accept();
        return;
    }
    // Shift+F10, the keyboard's right click as the menu key is: the context menu, under the
    // caret (within the editor's view, when the caret is scrolled out of it).
    if (key == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        const int lineHeight = static_cast<int>(SendScintilla(SCI_TEXTHEIGHT, 0));
        const QRect view = viewport()->rect();
        const QPoint caret = caretPoint() + QPoint(0, lineHeight);
        const QPoint at(std::clamp(caret.x(), view.left(), view.right()),
                        std::clamp(caret.y(), view.top(), view.bottom()));
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&menu);
        event->accept();
        return;
    }
    // The keys of Undo and Redo, which would reach Scintilla's own.
    if (const QsciCommand* command =
            editable_ ? standardCommands()->boundTo(event->keyCombination().toCombined()) : nullptr;
        command &&
        (command->command() == QsciCommand::Undo || command->command() == QsciCommand::Redo)) {
        step(command->command() == QsciCommand::Redo, false);
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void ScriptEditor::focusOutEvent(QFocusEvent* event) {
    leaving_ = false;
    QsciScintilla::focusOutEvent(event);
}

void ScriptEditor::mousePressEvent(QMouseEvent* event) {
    leaving_ = false;
    QsciScintilla::mousePressEvent(event);
}

void ScriptEditor::foldLine(int line) {
    const char* text = nullptr;
    switch (lexer_->foldHead(line)) {
        case syntax::FoldHead::BraceHere: text = "... }"; break;
        case syntax::FoldHead::BraceBelow: text = "{ ... }"; break;
        default: QsciScintilla::foldLine(line); return;
    }
    SendScintilla(SCI_TOGGLEFOLDSHOWTEXT, static_cast<unsigned long>(line), text);
}

void ScriptEditor::paintEvent(QPaintEvent* event) {
    // An edit changes the fold levels of lines around it, shown or not.
    lexer_->settle();
    QsciScintilla::paintEvent(event);
    if (guides_) paintIndentationGuides();
}

void ScriptEditor::paintIndentationGuides() {
    const long step = SendScintilla(SCI_GETINDENT) > 0 ? SendScintilla(SCI_GETINDENT)
                                                       : SendScintilla(SCI_GETTABWIDTH);
    if (step <= 0) return;
    const long first = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long shown = SendScintilla(SCI_LINESONSCREEN) + 1;
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const int left = static_cast<int>(SendScintilla(SCI_GETMARGINLEFT)) +
                     static_cast<int>(SendScintilla(SCI_GETMARGINWIDTHN, 0)) +
                     static_cast<int>(SendScintilla(SCI_GETMARGINWIDTHN, 1)) +
                     static_cast<int>(SendScintilla(SCI_GETMARGINWIDTHN, 2));
    const long comment = ScriptLexer::styleOf(syntax::Format::Comment);
    QPainter p(viewport());
    p.setClipRect(QRect(left, 0, viewport()->width() - left, viewport()->height()));
    p.setPen(QPen(QColor(0xb8, 0xbe, 0xc8), 1, Qt::DotLine));
    for (long visible = first; visible < first + shown; ++visible) {
        const long line =
            SendScintilla(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(visible));
        if (line >= lines) break;
        const long indentEnd =
            SendScintilla(SCI_GETLINEINDENTPOSITION, static_cast<unsigned long>(line));
        if (indentEnd >= SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)))
            continue;  // nothing but blanks
        if (SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(indentEnd)) == comment)
            continue;  // a comment's text, as in the scripts' banners
        const long indent = SendScintilla(SCI_GETLINEINDENTATION, static_cast<unsigned long>(line));
        const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const int top = static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0, start));
        const int height =
            static_cast<int>(SendScintilla(SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
        for (long column = step; column < indent; column += step) {
            const long at = SendScintilla(SCI_FINDCOLUMN, static_cast<unsigned long>(line), column);
            const int x = static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0, at));
            p.drawLine(x, top, x, top + height - 1);
        }
    }
}

void ScriptEditor::onMarginClick(int position, int, int margin) {
    if (margin != kFoldMargin) return;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    if (SendScintilla(SCI_GETFOLDLEVEL, static_cast<unsigned long>(line)) & SC_FOLDLEVELHEADERFLAG)
        foldLine(static_cast<int>(line));
}

// --- the bound view -----------------------------------------------------------------------------

namespace {

// The memo's lines as the editor's text: lines joined by line feeds.
QByteArray Joined(const LineList& lines) {
    QByteArray text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += QByteArray::fromStdString(lines[i]);
    }
    return text;
}

// The editor's text as it is now: valid until the editor changes.
std::string_view EditorText(const QsciScintilla& editor) {
    const auto* text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(
        editor.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER)));
    return text ? std::string_view(text, static_cast<std::size_t>(editor.length()))
                : std::string_view();
}

// Whether the editor shows these lines (an empty list as an empty text).
bool Holds(const QsciScintilla& editor, const LineList& lines) {
    if (lines.empty()) return editor.length() == 0;
    if (editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) !=
        static_cast<long>(lines.size()))
        return false;
    const std::string_view text = EditorText(editor);
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const syntax::LineBounds bounds = syntax::NextLine(text, from);
        if (text.substr(from, bounds.end - from) != line) return false;
        from = bounds.next;
    }
    return true;
}

class ScriptEditorView : public BoundControl {
public:
    ScriptEditorView(Control& c, Dispatcher& d, QWidget* parent, bool editable)
        : BoundControl(c, d,
                       new ScriptEditor(
                           parent, editable,
                           editable ? ScriptEditor::Kind::Script : ScriptEditor::Kind::PlainText)),
          editor_(static_cast<ScriptEditor*>(widget_)),
          editable_(editable) {
        editor_->completionItems = [this] {
            QStringList items;
            if (const Control* list =
                    dispatcher_.model().find(controls::window::ButtonNameCompletion))
                for (const std::string& item : list->items) items << QString::fromStdString(item);
            return items;
        };
        if (editable) {
            const QMetaObject::Connection modified =
                QObject::connect(editor_, &QsciScintillaBase::SCN_MODIFIED, this,
                                 [this](int, int type, const char*, int length) {
                                     if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT)
                                         edited(length > 0 && editor_->length() <= 1);
                                     else if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE)
                                         edited(length >= editor_->length());
                                 });
            // An editor that goes with an edit the model has not taken yet hands it over first;
            // this view (a child of the editor, which outlives the editor's own classes) then
            // hears no more of it.
            editor_->beforeDestroyed = [this, modified] {
                if (pending_) dispatcher_.session().takeEditedTexts();
                QObject::disconnect(modified);
            };
        }
        watch(editor_);
        watch(editor_->viewport());
    }

protected:
    void refreshValue() override {
        // The editor holds a newer text than the model until the next action takes it.
        if (pending_) return;
        // Hidden texts are not copied until the model shows them.
        if (!control_.visible) return;
        if (Holds(*editor_, control_.items)) {
            filled_ = true;
            return;
        }
        // A new script or a cleared editor is one step that Ctrl+Z takes back; the first text
        // is none.
        editor_->replaceText(Joined(control_.items), editable_ && filled_);
        filled_ = true;
    }

private:
    // The user changes the text: the memo takes it when something may read it, at the start of
    // the next action, so that a keystroke costs the same however long the script. An edit that
    // may change whether the memo holds text (one that empties the editor, or fills an editor of
    // at most one character: empty, or the single blank a script view starts with) is handed
    // over as soon as it is made, so that what follows that in the model (the edition-16 copy
    // command) follows at once; the text is that short then, or the edit as long as the text.
    void edited(bool turns) {
        if (!pending_)
            pending_ = dispatcher_.act([this](Session& s) {
                s.editTextLater(control_, [this] {
                    pending_ = false;
                    return EditorText(*editor_);
                });
            });
        if (!pending_ || !turns || handOverQueued_) return;
        // Scintilla tells of the edit before it makes it.
        handOverQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                handOverQueued_ = false;
                if (pending_) dispatcher_.act([](Session& s) { s.takeEditedTextsNow(); });
            },
            Qt::QueuedConnection);
    }

    ScriptEditor* editor_;
    bool editable_;
    bool filled_ = false;          // the editor has shown the model's text
    bool pending_ = false;         // the editor holds an edit the model has not taken yet
    bool handOverQueued_ = false;  // the edit is handed over once the current event is done
};

}  // namespace

BoundControl* MakeScriptEditor(Control& c, Dispatcher& d, QWidget* parent) {
    // A memo with fixed lines is a help text, shown read-only; the script views are editable.
    return new ScriptEditorView(c, d, parent, data::ControlLines(c.name) == nullptr);
}

}  // namespace kw::gui
