// Columns widened to their texts: each text then shows whole, not elided, as the grid draws it.
#include "gridext/ColumnFit.h"

#include "platform/grid/GridCtrl.h"

#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString kLong = QStringLiteral("Besprechungsraum");

// The room the grid draws a cell's text in: its width less the line and both text margins,
// and a check box with its margin.
int TextRoom(const CGridCtrl& grid, int width, bool check)
{
    return width - 1 - 2 * 4 -
           (check ? grid.style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4 : 0);
}

struct FitCase
{
    const char* what;
    int width;         // the column's width before
    int row;           // where the text is
    bool check;        // a check-box cell
    int pixelSize;     // the cell's own font; 0: the grid's
    bool multiLine;    // a text of two lines
    int expectedWidth; // -1: as wide as the text needs, else exactly this
};

const FitCase kCases[] = {
    {"a narrow column takes its text's width", 30, 2, false, 0, false, -1},
    {"a wide column keeps its width", 400, 2, false, 0, false, 400},
    {"a hidden column stays hidden", 0, 2, false, 0, false, 0},
    {"a check cell makes room for its box", 30, 2, true, 0, false, -1},
    {"a cell's larger font counts", 30, 2, false, 30, false, -1},
    {"rows above the first one are left out", 30, 0, false, 0, false, 30},
    {"a text of several lines is left to its wrapping", 30, 2, false, 0, true, 30},
};

TEST(ColumnFit, EveryTextOfAWidenedColumnShowsWhole)
{
    for (const FitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CGridCtrl grid;
        grid.SetRowCount(4);
        grid.SetColumnCount(2);
        grid.SetFixedRowCount(1);
        grid.SetColumnWidth(1, c.width);
        const QString text = c.multiLine ? QStringLiteral("Besprechungs\nraum") : kLong;
        grid.SetItemText(c.row, 1, text);
        grid.SetItemText(3, 1, QStringLiteral("x")); // a short text beside does not narrow it
        if (c.check)
            grid.SetCellType(c.row, 1, GridCellType::Check);
        QFont font = grid.font();
        if (c.pixelSize) {
            font.setPixelSize(c.pixelSize);
            grid.SetItemFont(c.row, 1, font);
        }
        WidenColumnsToTexts(grid, 1);
        const int width = grid.GetColumnWidth(1);
        if (c.expectedWidth >= 0) {
            EXPECT_EQ(width, c.expectedWidth);
            continue;
        }
        const QFontMetrics metrics(font);
        const int room = TextRoom(grid, width, c.check);
        EXPECT_EQ(metrics.elidedText(text, Qt::ElideRight, room), text) << width;
        // No wider than the text needs, give or take a pixel of rounding.
        EXPECT_LE(room - metrics.horizontalAdvance(text), 2) << width;
    }
}

// Blocks of merged cells draw their text across the whole block, as row headings do.
struct BlockCase
{
    const char* what;
    CCellRange block;
    int before[3];   // the columns' widths before
    int expected[3]; // -1: as the text needs, else exactly this
};

const BlockCase kBlocks[] = {
    {"a block down one column widens it", {1, 0, 2, 0}, {30, 30, 30}, {-1, 30, 30}},
    {"a block over columns widens its last one by what it lacks",
     {1, 0, 1, 1},
     {30, 40, 30},
     {30, -1, 30}},
    {"a block over wide enough columns changes none", {1, 0, 2, 1}, {200, 200, 30}, {200, 200, 30}},
    {"a block over a hidden column widens the shown one", {1, 1, 1, 2}, {30, 0, 30}, {30, 0, -1}},
};

TEST(ColumnFit, AMergedBlocksTextShowsWholeAcrossItsColumns)
{
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(c.what);
        CGridCtrl grid;
        grid.SetRowCount(4);
        grid.SetColumnCount(3);
        grid.SetFixedRowCount(1);
        for (int col = 0; col < 3; ++col)
            grid.SetColumnWidth(col, c.before[col]);
        grid.SetItemText(c.block.minRow, c.block.minCol, kLong);
        grid.MergeCellRange(c.block.minRow, c.block.minCol, c.block.maxRow, c.block.maxCol);
        WidenColumnsToTexts(grid, 1);
        int blockWidth = 0;
        for (int col = 0; col < 3; ++col) {
            const int width = grid.GetColumnWidth(col);
            if (c.expected[col] >= 0) {
                EXPECT_EQ(width, c.expected[col]) << col;
            }
            if (col >= c.block.minCol && col <= c.block.maxCol)
                blockWidth += width;
        }
        const QFontMetrics metrics(grid.font());
        const int room = TextRoom(grid, blockWidth, false);
        EXPECT_EQ(metrics.elidedText(kLong, Qt::ElideRight, room), kLong) << blockWidth;
        // A widened block is no wider than its text needs, give or take a pixel of rounding.
        if (std::count(std::begin(c.expected), std::end(c.expected), -1) > 0) {
            EXPECT_LE(room - metrics.horizontalAdvance(kLong), 2) << blockWidth;
        }
    }
}

// A text repeated down a long column is measured once; a cell with a font of its own is
// measured in it, whatever the same text measured in the grid's font.
TEST(ColumnFit, ATextRepeatedDownAColumnIsMeasuredOnce)
{
    constexpr int kRows = 300;
    CGridCtrl grid;
    grid.SetRowCount(kRows + 3);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    grid.SetColumnWidth(1, 30);
    grid.SetItemText(1, 1, kLong);
    for (int row = 2; row < kRows + 2; ++row)
        grid.SetItemText(row, 1, row % 2 ? QStringLiteral("Office") : QStringLiteral("Room"));
    QFont large = grid.font();
    large.setPixelSize(30);
    grid.SetItemText(kRows + 2, 1, kLong);
    grid.SetItemFont(kRows + 2, 1, large);

    const int measured = ColumnTextsMeasured();
    WidenColumnsToTexts(grid, 1);
    EXPECT_EQ(ColumnTextsMeasured() - measured, 4);
    const QFontMetrics metrics(large);
    const int room = TextRoom(grid, grid.GetColumnWidth(1), false);
    EXPECT_EQ(metrics.elidedText(kLong, Qt::ElideRight, room), kLong);
    EXPECT_LE(room - metrics.horizontalAdvance(kLong), 2);
}

} // namespace
