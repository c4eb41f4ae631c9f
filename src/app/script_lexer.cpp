#include "app/script_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "app/bound_controls.h"

namespace kw::gui {

namespace {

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

ScriptLexer::ScriptLexer(QObject* parent) : QsciLexerCustom(parent) {}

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

const syntax::Analysis& ScriptLexer::analysis() {
    if (stale_) analyse();
    return analysis_;
}

void ScriptLexer::analyse() {
    stale_ = false;
    QsciScintilla* e = editor();
    if (!e) {
        analysis_ = {};
        return;
    }
    const auto* text =
        reinterpret_cast<const char*>(e->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    const auto length = static_cast<std::size_t>(e->length());
    syntax::Analyze(std::string_view(text ? text : "", text ? length : 0), analysis_);
    setFoldLevels();
}

void ScriptLexer::styleText(int start, int end) {
    const std::vector<syntax::Token>& tokens = analysis().tokens;
    const auto from = static_cast<std::size_t>(start), to = static_cast<std::size_t>(end);
    auto it = std::partition_point(tokens.begin(), tokens.end(),
                                   [&](const syntax::Token& t) { return t.end() <= from; });
    startStyling(start);
    std::size_t at = from;
    for (; it != tokens.end() && it->begin < to; ++it) {
        const std::size_t begin = std::max(at, it->begin);
        const std::size_t stop = std::min(to, it->end());
        if (begin > at) setStyling(static_cast<int>(begin - at), styleOf(syntax::Format::None));
        setStyling(static_cast<int>(stop - begin), styleOf(it->format));
        at = stop;
    }
    if (to > at) setStyling(static_cast<int>(to - at), styleOf(syntax::Format::None));
}

// A line heads a fold when more ranges are open after it than at its lowest point; a header's
// fold level is the number of ranges open at that point, so that a line that closes one range and
// opens the next ("} else {") heads the new one. Any other line keeps the level it starts with:
// the line that closes a range folds away with it.
void ScriptLexer::setFoldLevels() {
    QsciScintilla* e = editor();
    std::vector<std::pair<std::size_t, int>> changes;  // (text position, +1 open / -1 close)
    changes.reserve(analysis_.ranges.size() * 2);
    for (const syntax::Range& r : analysis_.ranges) {
        changes.emplace_back(r.begin, 1);
        if (r.closed) changes.emplace_back(r.end - 1, -1);
    }
    std::sort(changes.begin(), changes.end());
    const int lines = e->lines();
    auto lineOf = [&](std::size_t pos) {
        return static_cast<int>(e->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                 static_cast<unsigned long>(pos)));
    };
    std::size_t next = 0;
    int nextLine = changes.empty() ? lines : lineOf(changes[0].first);
    int open = 0;
    for (int line = 0; line < lines; ++line) {
        const int start = open;
        int lowest = open;
        while (nextLine == line) {
            open += changes[next].second;
            lowest = std::min(lowest, open);
            nextLine = ++next < changes.size() ? lineOf(changes[next].first) : lines;
        }
        const bool header = open > lowest;
        int level = QsciScintillaBase::SC_FOLDLEVELBASE + (header ? lowest : start);
        if (header) level |= QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
        if (e->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, line) != level)
            e->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, line, level);
    }
}

}  // namespace kw::gui
