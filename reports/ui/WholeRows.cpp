#include "reports/ui/WholeRows.h"

#include "reports/ui/TableFit.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A cell's text as laid out: how tall, and in how many lines.
struct CellText
{
    qreal height = 0;
    int lines = 0;
};

// Breaks to come: sorted positions.
using Breaks = QList<int>;

qsizetype BreaksWithin(const Breaks& breaks, int from, int to)
{
    return std::lower_bound(breaks.begin(), breaks.end(), to) -
           std::lower_bound(breaks.begin(), breaks.end(), from);
}

// As many as a line may end after: words between blanks, characters of scripts written without.
int Words(const QString& text)
{
    const QString words = text.simplified();
    return int(std::count(words.begin(), words.end(), u' ') +
               std::count_if(words.begin(), words.end(), WrittenWithoutBlanks)) +
           1;
}

// As Qt stacks a cell's lines, each line's height rounded up, on any page. A block that will
// break holds a line more for each break, and one for each of its words at most.
std::optional<CellText> Measure(const QTextTableCell& cell, const Breaks& breaks)
{
    CellText text;
    QTextBlockFormat previous;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            return std::nullopt; // a table within the cell, laid out as Qt lays it out
        const QTextBlock block = it.currentBlock();
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            return std::nullopt;
        if (text.lines > 0)
            text.height += std::max(block.blockFormat().topMargin(), previous.bottomMargin());
        qreal tallest = 0;
        for (int n = 0; n < layout->lineCount(); ++n) {
            const qreal line = std::ceil(layout->lineAt(n).height());
            text.height += line;
            tallest = std::max(tallest, line);
        }
        int lines = layout->lineCount();
        if (const qsizetype more =
                BreaksWithin(breaks, block.position(), block.position() + block.length())) {
            const int most = std::max(lines, int(more) + Words(block.text()));
            text.height += (most - lines) * tallest;
            lines = most;
        }
        text.lines += lines;
        previous = block.blockFormat();
    }
    return text;
}

// Whether the row's lines stand on more pages than one.
bool Splits(const QTextTable& table, int row)
{
    const QTextDocument& document = *table.document();
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    const qreal pageHeight = document.pageSize().height();
    int first = -1;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.column() != column)
            continue;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            const qreal top = layout.blockBoundingRect(block).top();
            for (int n = 0; n < block.layout()->lineCount(); ++n) {
                const int page = int((top + block.layout()->lineAt(n).y()) / pageHeight);
                if (first >= 0 && page != first)
                    return true;
                first = page;
            }
        }
    }
    return false;
}

qreal Padding(const QTextTable& table, const QTextTableCell& cell)
{
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    const qreal padding = table.format().cellPadding();
    return (format.hasProperty(QTextFormat::TableCellTopPadding) ? format.topPadding() : padding) +
           (format.hasProperty(QTextFormat::TableCellBottomPadding) ? format.bottomPadding()
                                                                    : padding);
}

// The struts a row needs to move whole: none where each cell is one line, all as tall (Qt moves
// such a row whole), nor in a row that shares a cell with another.
QList<RowStrut> Struts(const QTextTable& table, int row, const Breaks& breaks)
{
    struct Cell
    {
        int position;
        qreal padding;
        CellText text;
    };
    QList<Cell> cells;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.rowSpan() > 1)
            return {};
        if (cell.column() != column)
            continue;
        const std::optional<CellText> text = Measure(cell, breaks);
        if (!text)
            return {};
        cells.append({cell.firstPosition(), Padding(table, cell), *text});
    }
    const auto tall = [](const Cell& c) {
        return c.text.height + c.padding;
    };
    const auto [lowest, tallest] =
        std::minmax_element(cells.begin(), cells.end(),
                            [&](const Cell& a, const Cell& b) { return tall(a) < tall(b); });
    if (cells.isEmpty() ||
        (std::all_of(cells.begin(), cells.end(), [](const Cell& c) { return c.text.lines == 1; }) &&
         tall(*tallest) - tall(*lowest) < 0.5))
        return {};
    QList<RowStrut> struts;
    for (const Cell& cell : cells)
        struts.append({cell.position + int(BreaksWithin(breaks, 0, cell.position)),
                       tall(*tallest) - cell.padding});
    return struts;
}

// An empty line as tall as the row leads the cell, and the cell's text is drawn up over it by a
// margin as much less than none: Qt checks whether that line fits the page before the text.
void InsertStrut(QTextDocument& document, const RowStrut& strut)
{
    QTextCursor cursor(&document);
    cursor.setPosition(strut.position);
    QTextBlockFormat text = cursor.blockFormat();
    QTextBlockFormat lead = text;
    lead.setLineHeight(strut.height, QTextBlockFormat::MinimumHeight);
    lead.setBottomMargin(-strut.height);
    text.setTopMargin(-strut.height);
    cursor.insertBlock(text, cursor.blockCharFormat());
    cursor.movePosition(QTextCursor::PreviousBlock);
    cursor.setBlockFormat(lead);
}

} // namespace

QList<RowStrut> RowStruts(const QTextDocument& document, const QList<int>& breaks, int moved)
{
    Breaks sorted = breaks;
    std::sort(sorted.begin(), sorted.end());
    QList<RowStrut> struts;
    bool from = false;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        // A table whose names break is laid out again whole, its columns as wide as they then are;
        // where lines may stand otherwise, rows that did not split before may split.
        from = from || BreaksWithin(sorted, table->firstPosition(), table->lastPosition()) > 0 ||
               table->lastPosition() >= moved;
        for (int row = table->format().headerRowCount(); row < table->rows(); ++row) {
            const QList<RowStrut> needs = Struts(*table, row, sorted);
            // Where the layout changes from, every row that could split is made to move whole.
            from = from || (!needs.isEmpty() && Splits(*table, row));
            if (from)
                struts += needs;
        }
    }
    return struts;
}

void InsertStruts(QTextDocument& document, QList<RowStrut> struts)
{
    if (struts.isEmpty())
        return;
    std::sort(struts.begin(), struts.end(),
              [](const RowStrut& a, const RowStrut& b) { return a.position > b.position; });
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (const RowStrut& strut : struts)
        InsertStrut(document, strut);
    // The edit reaches to the document's end: after an edit Qt lays out again only the blocks it
    // covers and moves the rest as they stand, so that in pages laid out only as far as asked for
    // a block past that would be left without lines.
    QTextCursor(document.lastBlock()).mergeBlockFormat(QTextBlockFormat());
    edit.endEditBlock();
}

void KeepRowsWhole(QTextTable& table)
{
    for (int row = table.format().headerRowCount(); row < table.rows(); ++row) {
        const QList<RowStrut> needs = Struts(table, row, {});
        if (!needs.isEmpty() && Splits(table, row))
            InsertStruts(*table.document(), needs);
    }
}
