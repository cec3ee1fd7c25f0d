#include "gridext/ColumnFit.h"

#include "platform/grid/GridCtrl.h"

#include <QFontMetrics>
#include <QStyle>

namespace {

// The grid's room between a cell's edges and its text, its line on the right, and a pixel for
// a text whose extent passes its advance.
constexpr int kTextMargin = 4;
constexpr int kLineAndRounding = 2;

} // namespace

int ColumnTextWidth(const CGridCtrl& grid, int col, int firstRow)
{
    int widest = 0;
    for (int row = std::max(0, firstRow); row < grid.GetRowCount(); ++row) {
        const CGridCellBase* cell = grid.GetCell(row, col);
        // Blocks and texts of several lines are laid out by their own rules.
        if (!cell || cell->text.isEmpty() || !cell->IsUnmerged() || cell->IsMergedWithOthers() ||
            cell->text.contains(QLatin1Char('\n')))
            continue;
        int width = QFontMetrics(cell->font.value_or(grid.font())).horizontalAdvance(cell->text) +
                    2 * kTextMargin + kLineAndRounding;
        if (cell->type == GridCellType::Check)
            width += grid.style()->pixelMetric(QStyle::PM_IndicatorWidth) + kTextMargin;
        widest = std::max(widest, width);
    }
    return widest;
}

void WidenColumnsToTexts(CGridCtrl& grid, int firstRow)
{
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        if (grid.GetColumnWidth(col) > 0)
            grid.SetColumnWidth(
                col, std::max(grid.GetColumnWidth(col), ColumnTextWidth(grid, col, firstRow)));
}
