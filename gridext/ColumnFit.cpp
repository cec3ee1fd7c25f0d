#include "gridext/ColumnFit.h"

#include "core/base/TextWrap.h"
#include "platform/grid/GridCtrl.h"

#include <QFontMetrics>
#include <QHash>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <algorithm>

namespace {

// The grid's room between a cell's edges and its text, its line on the right, and a pixel for
// a text whose extent passes its advance.
constexpr int kTextMargin = 4;
constexpr int kLineAndRounding = 2;
constexpr int kTitleMargins = 2 * kTextMargin + kLineAndRounding;

int g_measured = 0;

// The width a one-line text needs in a cell as the grid draws it; 0 for a text laid out by
// its own rules (several lines). Measuring a text takes far longer than finding it again, and
// the texts of a column repeat down a grid of a thousand rows: the widths in the grid's own
// font are kept while one fitting lasts.
class CellTextWidths
{
public:
    explicit CellTextWidths(const CGridCtrl& grid) : m_grid(grid), m_metrics(grid.font()) {}

    int of(const CGridCellBase& cell)
    {
        if (cell.text.isEmpty() || cell.text.contains(QLatin1Char('\n')))
            return 0;
        int width = textWidth(cell) + 2 * kTextMargin + kLineAndRounding;
        if (cell.type == GridCellType::Check)
            width += m_grid.style()->pixelMetric(QStyle::PM_IndicatorWidth) + kTextMargin;
        return width;
    }

private:
    int textWidth(const CGridCellBase& cell)
    {
        if (cell.font && *cell.font != m_grid.font()) {
            ++g_measured;
            return QFontMetrics(*cell.font).horizontalAdvance(cell.text);
        }
        auto known = m_widths.constFind(cell.text);
        if (known == m_widths.constEnd()) {
            ++g_measured;
            known = m_widths.insert(cell.text, m_metrics.horizontalAdvance(cell.text));
        }
        return *known;
    }

    const CGridCtrl& m_grid;
    const QFontMetrics m_metrics;
    QHash<QString, int> m_widths;
};

// The width the last column of blocks that span several columns and end in `col` needs, so
// that their texts show whole across the block; the columns before it count as they are.
int BlockShareWidth(const CGridCtrl& grid, CellTextWidths& widths, int col, int firstRow)
{
    int widest = 0;
    for (int row = std::max(0, firstRow); row < grid.GetRowCount(); ++row) {
        const CGridCellBase* cell = grid.GetCell(row, col);
        if (!cell || !cell->IsMergedWithOthers())
            continue;
        const CCellID owner = cell->GetMergeOwner();
        const CGridCellBase* first = grid.GetCell(owner.row, owner.col);
        // Counted once, on the block's first row.
        if (!first || owner.row != row)
            continue;
        const CCellRange block = first->GetMergeRange();
        if (block.maxCol != col || block.minCol == col)
            continue;
        int others = 0;
        for (int c = block.minCol; c < col; ++c)
            others += grid.GetColumnWidth(c);
        widest = std::max(widest, widths.of(*first) - others);
    }
    return widest;
}

} // namespace

int GridWidthShowing(const CGridCtrl& grid, int columns)
{
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < (columns < 0 ? grid.GetColumnCount() : columns); ++c)
        width += grid.GetColumnWidth(c);
    return width;
}

namespace {

int ColumnTextWidth(const CGridCtrl& grid, CellTextWidths& widths, int col, int firstRow)
{
    int widest = 0;
    for (int row = std::max(0, firstRow); row < grid.GetRowCount(); ++row) {
        const CGridCellBase* cell = grid.GetCell(row, col);
        if (!cell || cell->IsMergedWithOthers())
            continue;
        // A block down this column alone draws its text across the column's width; a block
        // over several columns is left to them.
        if (!cell->IsUnmerged() && cell->GetMergeRange().maxCol != col)
            continue;
        widest = std::max(widest, widths.of(*cell));
    }
    return widest;
}

} // namespace

int ColumnTextWidth(const CGridCtrl& grid, int col, int firstRow)
{
    CellTextWidths widths(grid);
    return ColumnTextWidth(grid, widths, col, firstRow);
}

int ColumnTextsMeasured()
{
    return g_measured;
}

void WidenColumnsToTexts(CGridCtrl& grid, int firstRow)
{
    CellTextWidths widths(grid);
    // Left to right, so that a block's last column makes up what the ones before it lack.
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        if (grid.GetColumnWidth(col) > 0)
            grid.SetColumnWidth(col, std::max({grid.GetColumnWidth(col),
                                               ColumnTextWidth(grid, widths, col, firstRow),
                                               BlockShareWidth(grid, widths, col, firstRow)}));
}

void SetTitleRow(CGridCtrl& grid, const QStringList& titles)
{
    const QFontMetrics metrics(grid.font());
    int tallest = 0;
    for (int c = 0; c < titles.size(); ++c) {
        QString title = titles[c];
        // A shown column is at least as wide as the longest word of its title: words of
        // longer languages are not broken.
        if (grid.GetColumnWidth(c) > 0) {
            grid.SetColumnWidth(
                c, std::max(grid.GetColumnWidth(c), WidestWord(title, metrics) + kTitleMargins));
        }
        const int width = grid.GetColumnWidth(c) - kTitleMargins;
        if (width > 0 && metrics.horizontalAdvance(title) > width)
            title = WrappedLines(title, metrics, width).join(QLatin1Char('\n'));
        if (width > 0)
            tallest =
                std::max(tallest, metrics
                                      .boundingRect(QRect(0, 0, width, 100000),
                                                    Qt::AlignHCenter | Qt::TextWordWrap, title)
                                      .height());
        grid.SetItemText(0, c, title);
    }
    grid.SetRowHeight(0, std::max(grid.GetDefaultRowHeight(), tallest + 6));
    grid.Refresh();
}
