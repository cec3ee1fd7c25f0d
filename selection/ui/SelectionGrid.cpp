#include "selection/ui/SelectionGrid.h"

#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "gridext/ColumnFit.h"
#include "load/Room.h"
#include "platform/grid/GridCtrl.h"
#include "selection/RowData.h"

void SetGridTitles(CGridCtrl& grid, const GridTitle* titles, const int* widths, int count)
{
    QStringList shown;
    for (int c = 0; c < count; ++c) {
        QString title = titles[c].key[0] ? Translate(QString::fromUtf8(titles[c].key)) : QString();
        if (titles[c].withUnit)
            title += GetPowerUnitSuffix();
        shown << title;
        if (grid.GetColumnWidth(c) > 0) // a hidden column stays hidden
            grid.SetColumnWidth(c, widths[c]);
    }
    // The titles break at the columns' widths for the lines.
    WidenColumnsToTexts(grid, 1);
    SetTitleRow(grid, shown);
}

void InitSelectionGrid(CGridCtrl& grid, const int* widths, int count)
{
    grid.SetColumnCount(count);
    grid.SetRowCount(1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int c = 0; c < count; ++c)
        grid.SetColumnWidth(c, widths[c]);
}

void FormatDataLine(CGridCtrl& grid, int line, int editableColumn, const QFont& font)
{
    grid.SetRowHeight(line, 40);
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
        grid.SetItemFont(line, c, font);
        grid.SetItemState(line, c, c == editableColumn ? 0u : unsigned(GVIS_READONLY));
    }
}

QString RowRoomLabel(const CRowData& row)
{
    return row.m_pRoom && row.m_pRoom->m_RowList.size() >= 2
               ? row.m_szRoomName + FormatNumber("-%d", row.m_nPosition)
               : row.m_szRoomName;
}

void FillRowUnitCells(CGridCtrl& grid, int line, const CRowData& row)
{
    const CUnit& unit = row.m_Unit;
    grid.SetItemText(line, 4, CapacityToDisplay(row.m_szCoolLoad));
    grid.SetItemText(line, 5, CapacityToDisplay(row.m_szHeatLoad));
    grid.SetCellPicture(line, 6, unit.GetIndexPicturePath());
    grid.SetItemText(line, 7, unit.m_szModel);
    grid.SetItemText(line, 8, CapacityToDisplay(unit.m_szCapacityCoolLoad));
    grid.SetItemText(line, 9, CapacityToDisplay(unit.m_szCapacityHeatLoad));
}
