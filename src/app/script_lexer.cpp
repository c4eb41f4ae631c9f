#include "app/script_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/bound_controls.h"

namespace kw::gui {

namespace {

// An edit the editor does not paint is analysed this long after it.
constexpr int kUnpaintedMs = 20;
// Styles are handed to the editor in pieces of about this many bytes.
constexpr std::size_t kStylePiece = 64 * 1024;

const syntax::FormatStyle* StyleRow(int style) {
    for (const syntax::FormatStyle& f : syntax::Formats())
        if (static_cast<int>(f.format) == style) return &f;
    return nullptr;
}

// A font of that height in pixels; the editor takes sizes in points, so the height is turned
// into points at the screen's resolution.
QFont PixelFont(const QString& family, int pixels, QFont::StyleHint hint) {
    QFont font(family);
    font.setStyleHint(hint);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(pixels * 72.0 / dpi);
    return font;
}

}  // namespace

ScriptLexer::ScriptLexer(QObject* parent) : QsciLexerCustom(parent) {
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kUnpaintedMs);
    connect(&settleTimer_, &QTimer::timeout, this, &ScriptLexer::settle);
}

QString ScriptLexer::description(int style) const {
    if (style == styleOf(syntax::Format::None)) return QStringLiteral("Default");
    const syntax::FormatStyle* row = StyleRow(style);
    return row ? QString::fromUtf8(row->name.data(), static_cast<int>(row->name.size()))
               : QString();
}

QColor ScriptLexer::defaultColor(int style) const {
    if (style == styleOf(syntax::Format::MarkedBlock))
        return QApplication::palette().color(QPalette::HighlightedText);
    if (const syntax::FormatStyle* row = StyleRow(style)) return FromColorRef(row->color);
    return QApplication::palette().color(QPalette::Text);
}

QColor ScriptLexer::defaultPaper(int style) const {
    return QApplication::palette().color(
        style == styleOf(syntax::Format::MarkedBlock) ? QPalette::Highlight : QPalette::Base);
}

QFont ScriptLexer::defaultFont(int style) const {
    QFont font = PixelFont(
        QString::fromUtf8(syntax::kFontFamily.data(), static_cast<int>(syntax::kFontFamily.size())),
        syntax::kFontPixels, QFont::TypeWriter);
    font.setFixedPitch(true);
    if (const syntax::FormatStyle* row = StyleRow(style)) {
        font.setBold(row->bold);
        font.setItalic(row->italic);
    }
    return font;
}

// The editor's lines, read where the editor keeps them: a line's range only, so that the gap of
// the editor's buffer stays near the caret.
class ScriptLexer::EditorLines : public syntax::LineSource {
public:
    explicit EditorLines(QsciScintilla& editor) : editor_(editor) {}
    std::size_t lineCount() const override {
        return static_cast<std::size_t>(send(QsciScintillaBase::SCI_GETLINECOUNT));
    }
    std::string_view line(std::size_t i) const override {
        const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, i);
        long end = send(QsciScintillaBase::SCI_POSITIONFROMLINE, i + 1);
        if (end < start) end = send(QsciScintillaBase::SCI_GETLENGTH);
        if (end <= start) return {};
        const long text = send(QsciScintillaBase::SCI_GETRANGEPOINTER,
                               static_cast<std::size_t>(start), end - start);
        return {reinterpret_cast<const char*>(static_cast<std::intptr_t>(text)),
                static_cast<std::size_t>(end - start)};
    }

private:
    long send(unsigned int message, std::size_t w = 0, long l = 0) const {
        return editor_.SendScintilla(message, static_cast<unsigned long>(w), l);
    }
    QsciScintilla& editor_;
};

ScriptLexer::~ScriptLexer() = default;

void ScriptLexer::setEditor(QsciScintilla* editor) {
    if (modifiedConnection_) disconnect(modifiedConnection_);
    settleTimer_.stop();
    edit_.reset();
    lines_.reset();
    analysis_ = syntax::LineAnalysis();
    QsciLexerCustom::setEditor(editor);
    if (!editor) return;
    lines_ = std::make_unique<EditorLines>(*editor);
    modifiedConnection_ = connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
                                  [this](int position, int type) { modifying(position, type); });
    apply(analysis_.reset(*lines_));
}

std::size_t ScriptLexer::shownEnd() const {
    const QsciScintilla* e = editor();
    const long screen = e->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    const long below = e->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE) + 2 * screen;
    return static_cast<std::size_t>(e->SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                                                     static_cast<unsigned long>(below)));
}

void ScriptLexer::modifying(int position, int type) {
    if (!(type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE)))
        return;
    settle();
    edit_ = Edit{position, lines_->lineCount()};
    settleTimer_.start();
}

void ScriptLexer::settle() {
    if (!edit_) return;
    const Edit edit = *edit_;
    edit_.reset();
    settleTimer_.stop();
    const QsciScintilla* e = editor();
    auto lineOf = [e](long pos) {
        return static_cast<std::size_t>(e->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                         static_cast<unsigned long>(pos)));
    };
    // One line became 1 + added lines, or 1 + removed lines became one.
    const std::size_t lines = lines_->lineCount();
    std::size_t first = lineOf(edit.position);
    std::size_t removed = 1 + (lines < edit.linesBefore ? edit.linesBefore - lines : 0);
    std::size_t inserted = 1 + (lines > edit.linesBefore ? lines - edit.linesBefore : 0);
    // Right after a lone CR, the line that the CR ends changed as well: a line feed inserted
    // there joins it into a CR LF, text inserted between a CR and its line feed parts them.
    if (edit.position > 0 &&
        e->SendScintilla(QsciScintillaBase::SCI_GETCHARAT,
                         static_cast<unsigned long>(edit.position - 1)) == '\r') {
        const std::size_t crLine = lineOf(edit.position - 1);
        if (crLine < first) {
            removed += first - crLine;
            inserted += first - crLine;
            first = crLine;
        }
    }
    apply(analysis_.edit(*lines_, first, removed, inserted, std::max(shownEnd(), first)));
}

void ScriptLexer::analyseTo(std::size_t line) {
    settle();
    if (line >= analysis_.analysedTo()) apply(analysis_.analyse(*lines_, line));
}

syntax::FoldHead ScriptLexer::foldHead(int line) {
    if (!lines_ || line < 0) return syntax::FoldHead::None;
    settle();
    if (analysis_.analysedTo() < analysis_.lineCount()) apply(analysis_.analyse(*lines_));
    const auto l = static_cast<std::size_t>(line);
    return l < analysis_.lineCount() ? analysis_.foldHead(l) : syntax::FoldHead::None;
}

// A line's fold level is the number of ranges open at its start, or, for a fold header, at its
// lowest point (see LineAnalysis); the editor's levels end at 0xFFF, so deeper lines stay there.
void ScriptLexer::apply(const syntax::LineChanges& changes) {
    QsciScintilla* e = editor();
    for (std::size_t line = changes.folds.first; line < changes.folds.end; ++line) {
        const syntax::FoldLevel fold = analysis_.foldLevel(line);
        long level = QsciScintillaBase::SC_FOLDLEVELBASE +
                     static_cast<long>(std::min<std::uint32_t>(fold.level, 0xBFF));
        if (fold.header) level |= QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
        e->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, static_cast<unsigned long>(line),
                         level);
    }
    if (changes.tokens.empty()) return;
    // Lines the editor has styled already are styled again when next shown.
    const long from = e->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                       static_cast<unsigned long>(changes.tokens.first));
    if (from < e->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED)) {
        e->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(from));
        e->viewport()->update();
    }
}

void ScriptLexer::styleText(int start, int end) {
    QsciScintilla* e = editor();
    if (!e || !lines_ || end <= start) return;
    auto lineOf = [e](long pos) {
        return static_cast<std::size_t>(e->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                         static_cast<unsigned long>(pos)));
    };
    const std::size_t last = lineOf(end - 1);
    analyseTo(last);
    // The analysis may have found earlier lines to restyle.
    std::size_t line =
        lineOf(std::min<long>(start, e->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED)));
    startStyling(static_cast<int>(e->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                   static_cast<unsigned long>(line))));
    auto hand = [&] {
        e->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX,
                         static_cast<std::uintptr_t>(styles_.size()), styles_.data());
        styles_.clear();
    };
    for (; line <= last; ++line) {
        const std::string_view text = lines_->line(line);
        analysis_.tokens(line, text, tokens_);
        const std::size_t at = styles_.size();
        styles_.append(text.size(), static_cast<char>(styleOf(syntax::Format::None)));
        for (const syntax::Token& t : tokens_)
            styles_.replace(at + t.begin, t.length, t.length, static_cast<char>(styleOf(t.format)));
        if (styles_.size() >= kStylePiece) hand();
    }
    if (!styles_.empty()) hand();
}

}  // namespace kw::gui
