// Whether a text view shows every character of its text across, for the GUI tests of the boxes
// and the update wizard, which break a word too long for a line.
#pragma once

#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace kw::test {

// Why `view` does not lay out its whole text within its width; empty when it does: each line no
// wider than the view's text area, and as many characters laid out as the text holds.
inline QString WhyNotWholeAcross(const QTextEdit& view) {
    QString why;
    const int room = view.viewport()->width();
    const QTextDocument& doc = *view.document();
    int characters = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            characters += line.textLength();
            if (line.naturalTextWidth() > room + 0.5)
                why += QStringLiteral("line of %1 px in %2 px; ")
                           .arg(line.naturalTextWidth())
                           .arg(room);
        }
        characters += block.next().isValid() ? 1 : 0;  // the line break between blocks
    }
    if (characters != doc.characterCount() - 1)
        why += QStringLiteral("%1 of %2 characters laid out; ")
                   .arg(characters)
                   .arg(doc.characterCount() - 1);
    return why;
}

}  // namespace kw::test
