#include "reports/ui/PrintedLines.h"

#include "reports/ui/TableFit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

bool SteersLineBreaks(QChar c)
{
    return c == kWordJoiner || c == kBreakHere;
}

} // namespace

void FixLinesAsLaidOut(QTextDocument& document)
{
    document.pageCount(); // every block laid out
    QList<QTextBlock> steered;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (std::any_of(text.begin(), text.end(), SteersLineBreaks))
            steered << block;
    }
    QTextCursor edit(&document);
    edit.beginEditBlock();
    // The last first, so that the blocks still to come keep their places.
    for (auto block = steered.crbegin(); block != steered.crend(); ++block) {
        const QString text = block->text();
        const QTextLayout& layout = *block->layout();
        QList<int> lineStarts;
        for (int n = 1; n < layout.lineCount(); ++n)
            lineStarts << layout.lineAt(n).textStart();
        QTextCursor cursor(&document);
        for (int at = int(text.size()) - 1; at > 0; --at) {
            if (SteersLineBreaks(text[at])) {
                cursor.setPosition(block->position() + at);
                cursor.deleteChar();
            }
            if (lineStarts.contains(at) && text[at - 1] != QChar::LineSeparator) {
                cursor.setPosition(block->position() + at);
                cursor.insertText(QString(QChar::LineSeparator));
            }
        }
        if (SteersLineBreaks(text[0])) {
            cursor.setPosition(block->position());
            cursor.deleteChar();
        }
        QTextBlockFormat lines = block->blockFormat();
        lines.setNonBreakableLines(true);
        cursor.setPosition(block->position());
        cursor.setBlockFormat(lines);
    }
    edit.endEditBlock();
}
