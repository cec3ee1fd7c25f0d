#include "selection/ui/SelectionGrid.h"

#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "load/Room.h"
#include "platform/grid/GridCtrl.h"
#include "selection/RowData.h"

#include <QFontMetrics>

namespace {

// A title's room in its cell: the grid's text margins, its line and a pixel of rounding.
constexpr int kTitleMargins = 2 * 4 + 1 + 1;

// The text broken between words into lines no wider than the width, where a word allows.
QStringList Wrapped(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        lines << line;
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

void SetGridTitles(CGridCtrl& grid, const GridTitle* titles, int count)
{
    const QFontMetrics metrics(grid.font());
    int tallest = 0;
    for (int c = 0; c < count; ++c) {
        QString title = titles[c].key[0] ? Translate(QString::fromUtf8(titles[c].key)) : QString();
        if (titles[c].withUnit)
            title += GetPowerUnitSuffix();
        // A shown column is at least as wide as the longest word of its title: words of
        // longer languages are not broken.
        if (grid.GetColumnWidth(c) > 0) {
            int widest = 0;
            for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = std::max(widest, metrics.horizontalAdvance(word));
            grid.SetColumnWidth(c, std::max(grid.GetColumnWidth(c), widest + kTitleMargins));
        }
        const int width = grid.GetColumnWidth(c) - kTitleMargins;
        if (width > 0 && metrics.horizontalAdvance(title) > width)
            title = Wrapped(title, metrics, width).join(QLatin1Char('\n'));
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
