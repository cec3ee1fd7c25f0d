#include "reports/ui/CellWidths.h"

#include "reports/ui/TableFit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <functional>

namespace {

// An object no handler draws: Qt sets it no width and no height.
constexpr int kNothing = QTextFormat::UserObject + 1;
// Marks the block that holds its cell's width.
constexpr int kHeldWidth = QTextFormat::UserProperty + 1;

// Whether Qt may measure the block narrower than it lays it out: where its script or its format
// changes inside it. A block whose lines never wrap is measured by its whole lines.
bool MeasuredInParts(const QTextBlock& block)
{
    if (block.blockFormat().nonBreakableLines())
        return false;
    if (block.textFormats().size() > 1)
        return true;
    QChar::Script first = QChar::Script_Common;
    for (const QChar c : block.text()) {
        const QChar::Script script = c.script();
        if (script <= QChar::Script_Common) // unknown, inherited or common to all: no change
            continue;
        if (first == QChar::Script_Common)
            first = script;
        else if (script != first)
            return true;
    }
    return false;
}

struct Runs
{
    qreal widest = 0;   // as laid out
    qreal measured = 0; // as Qt measures it for a table's column
};

// The block's text laid out as in a cell, each line as narrow as it may be: a run each.
Runs LayOutRuns(const QTextBlock& block)
{
    const QTextDocument& document = *block.document();
    QTextLayout layout(block.text(), document.defaultFont());
    layout.setFormats(block.textFormats());
    layout.setTextOption(document.defaultTextOption());
    Runs runs;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        runs.widest = std::max(runs.widest, line.horizontalAdvance());
    }
    layout.endLayout();
    runs.measured = layout.minimumWidth();
    return runs;
}

void ForEachTable(QTextFrame& frame, const std::function<void(QTextTable&)>& visit)
{
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            visit(*table);
        ForEachTable(*child, visit);
    }
}

QTextBlockFormat HeldWidth(qreal width)
{
    QTextBlockFormat held;
    held.setProperty(kHeldWidth, true);
    held.setLeftMargin(width);
    return held;
}

} // namespace

qreal NarrowestWidth(const QTextBlock& block)
{
    const qreal measured = block.layout()->minimumWidth();
    return MeasuredInParts(block) ? std::max(measured, LayOutRuns(block).widest) : measured;
}

void HoldCellWidths(QTextDocument& document, HeldCells cells)
{
    struct Strut
    {
        int position;
        qreal width;
    };
    QList<Strut> struts;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    ForEachTable(*document.rootFrame(), [&](QTextTable& table) {
        for (int row = 0; row < table.rows(); ++row)
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (cell.row() != row || cell.column() != column)
                    continue;
                QTextBlock held;
                QList<QTextBlock> text;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock block = it.currentBlock();
                    if (block.isValid() && block.blockFormat().hasProperty(kHeldWidth))
                        held = block;
                    else if (block.isValid())
                        text << block;
                }
                if (cells == HeldCells::WithBreaks &&
                    std::none_of(text.begin(), text.end(), [](const QTextBlock& block) {
                        return block.text().contains(kBreakHere);
                    }))
                    continue;
                qreal widest = 0;
                bool under = false;
                for (const QTextBlock& block : text)
                    if (MeasuredInParts(block)) {
                        const Runs runs = LayOutRuns(block);
                        const QTextBlockFormat format = block.blockFormat();
                        widest = std::max(widest,
                                          runs.widest + format.leftMargin() + format.rightMargin());
                        under = under || runs.widest > runs.measured;
                    }
                if (held.isValid())
                    QTextCursor(held).setBlockFormat(HeldWidth(widest));
                else if (under)
                    struts.append({cell.lastCursorPosition().position(), widest});
            }
    });
    // The last first, so that the cells still to come keep their places.
    std::sort(struts.begin(), struts.end(),
              [](const Strut& a, const Strut& b) { return a.position > b.position; });
    QTextCharFormat nothing;
    nothing.setObjectType(kNothing);
    for (const Strut& strut : struts) {
        QTextCursor cursor(&document);
        cursor.setPosition(strut.position);
        cursor.insertBlock(HeldWidth(strut.width), QTextCharFormat());
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), nothing);
    }
    edit.endEditBlock();
}
