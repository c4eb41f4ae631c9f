// The script editors' lexer: styles an editor's text from the core's tokens, one style per
// format of the highlighting rules, and gives each line its fold level from the core's ranges.
#pragma once

#include <Qsci/qscilexercustom.h>

#include "syntax/analyzer.h"

namespace kw::gui {

class ScriptLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit ScriptLexer(QObject* parent = nullptr);

    const char* language() const override { return "Brixom script"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;

    // The editor's text changed: the next styling analyses it again.
    void textChanged() { stale_ = true; }
    // The tokens and ranges of the editor's text as it is now.
    const syntax::Analysis& analysis();

    // The style number of a format.
    static int styleOf(syntax::Format format) { return static_cast<int>(format); }

private:
    void analyse();
    void setFoldLevels();

    syntax::Analysis analysis_;
    bool stale_ = true;
};

}  // namespace kw::gui
