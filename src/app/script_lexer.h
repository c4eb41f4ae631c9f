// The script editors' lexer: styles an editor's lines from the core's tokens, one style per
// format of the highlighting rules, and gives each line its fold level. The analysis is kept line
// by line and follows the editor's edits: an edit analyses the lines from the changed one until
// the state settles or a screen below the shown lines, and only the lines whose fold levels
// changed are refolded. The lines an edit leaves are analysed when they are styled (shown), as
// the editor styles its lines, or when a line is folded; not when the editor is idle, for an
// edit's analysis goes at least as far as the last one got, so analysing ahead would make the
// next keystroke the slower.
//
// The lexer hears of an edit before it is made (all the editor has to tell when it leaves out
// the notices after an edit, see ScriptEditor) and takes it into the analysis once it is made:
// at the next edit, before painting, styling or folding, or shortly after when the editor paints
// nothing.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QMetaObject>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "syntax/analyzer.h"
#include "syntax/line_analysis.h"

namespace kw::gui {

class ScriptLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit ScriptLexer(QObject* parent = nullptr);
    ~ScriptLexer() override;

    const char* language() const override { return "Brixom script"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    void setEditor(QsciScintilla* editor) override;
    void styleText(int start, int end) override;

    // How the fold that a line heads folds (the whole text analysed first, as the fold's extent
    // may depend on any later line).
    syntax::FoldHead foldHead(int line);
    // Takes the edit announced last into the analysis, now that it is made (before the editor
    // paints its fold margin, say).
    void settle();

    // The style number of a format.
    static int styleOf(syntax::Format format) { return static_cast<int>(format); }

private:
    class EditorLines;
    // The editor is about to insert or delete text at `position`.
    void modifying(int position, int type);
    // Analyses the lines up to `line`, that one included.
    void analyseTo(std::size_t line);
    // Refolds the lines whose fold levels changed and has the lines whose tokens changed
    // restyled.
    void apply(const syntax::LineChanges& changes);
    // The last line the analysis of an edit goes to: a screen below the last line shown.
    std::size_t shownEnd() const;

    struct Edit {
        long position;
        std::size_t linesBefore;
    };
    std::optional<Edit> edit_;  // announced, not analysed yet
    std::unique_ptr<EditorLines> lines_;
    syntax::LineAnalysis analysis_;
    QTimer settleTimer_;  // settles an edit the editor does not paint
    QMetaObject::Connection modifiedConnection_;
    std::vector<syntax::Token> tokens_;
    std::string styles_;  // the styles of the lines being styled, a byte each
};

}  // namespace kw::gui
