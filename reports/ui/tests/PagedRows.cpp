/*
 * Walks a laid-out text document and turns each table row below the heads into a record of its
 * texts and the pages its lines fall on. SplitRows builds on PagedRows, reporting rows whose
 * lowest and highest page differ. Both depend on the document having a positive page height, since
 * pages come from dividing by it.
 */
#include "reports/ui/tests/PagedRows.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>

QList<PagedRow> PagedRows(QTextDocument& pages)
{
    QList<PagedRow> rows;
    const qreal height = pages.pageSize().height();
    const QAbstractTextDocumentLayout& layout = *pages.documentLayout();
    int number = 0;
    for (QTextFrame* frame : pages.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        ++number;
        for (int row = table->format().headerRowCount(); row < table->rows(); ++row) {
            // The top starts at the largest qreal so the first line with text lowers it; a row
            // without text keeps that value and an empty page list.
            PagedRow paged{number, row, {}, std::numeric_limits<qreal>::max(), {}, false};
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // A cell spanning columns comes back for every column it covers, so it is read
                // only at its first.
                if (cell.column() != column)
                    continue;
                // A wholly empty cell has equal first and last positions and does not count as
                // led.
                paged.led = paged.led || (cell.firstCursorPosition().block().text().isEmpty() &&
                                          cell.lastPosition() > cell.firstPosition());
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock block = it.currentBlock();
                    const qreal top = layout.blockBoundingRect(block).top();
                    for (int n = 0; n < block.layout()->lineCount(); ++n)
                        if (const QTextLine line = block.layout()->lineAt(n);
                            line.textLength() > 0) {
                            // With a height of 800, a line at 1650 gives page 2.
                            paged.pages << int((top + line.y()) / height);
                            paged.top = std::min(paged.top, top + line.y());
                        }
                    if (!block.text().isEmpty())
                        paged.texts
                            << block.text().remove(QChar(0x2060)).remove(QChar::LineSeparator);
                }
            }
            rows << paged;
        }
    }
    return rows;
}

QStringList SplitRows(QTextDocument& pages)
{
    QStringList split;
    // The empty check must come first, as min_element would otherwise return an end iterator to
    // dereference.
    for (const PagedRow& row : PagedRows(pages))
        if (!row.pages.isEmpty() && *std::min_element(row.pages.begin(), row.pages.end()) !=
                                        *std::max_element(row.pages.begin(), row.pages.end()))
            split << QStringLiteral("table %1 row %2: %3")
                         .arg(row.table)
                         .arg(row.row)
                         .arg(row.texts.join(QStringLiteral(" | ")));
    return split;
}
