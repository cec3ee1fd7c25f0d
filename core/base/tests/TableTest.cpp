/*
 * Checks how a table of text cells is flattened into one string: row by row, with an "@" written
 * after each cell, the last one included. The cases cover tables without cells, cells beyond the
 * edges, and a cell that holds the separator itself.
 */
#include "core/base/Table.h"

#include "core/base/tests/PrintQString.h"

#include <QPoint>
#include <gtest/gtest.h>

TEST(Table, ToStringJoinsCellsRowByRow)
{
    CTable table(2, 2);
    table.SetItem(0, 0, "a");
    table.SetItem(0, 1, "b");
    table.SetItem(1, 0, "c");
    table.SetItem(1, 1, "d");
    EXPECT_EQ(table.ToString(), "a@b@c@d@");

    CTable blank(2, 3);
    blank.SetItem(1, 1, "x");
    EXPECT_EQ(blank.ToString(), "@@@@x@@");
}

TEST(Table, EmptyTablesGiveEmptyText)
{
    EXPECT_EQ(CTable(0, 3).ToString(), "");
    EXPECT_EQ(CTable(3, 0).ToString(), "");
    // Two negative counts multiply to 1, so a size check on the product alone would let one cell
    // through here.
    EXPECT_EQ(CTable(-1, -1).ToString(), "");
}

TEST(Table, CellsOutsideAreRefused)
{
    CTable table(2, 2);
    // Here x holds the row and y the column.
    const QPoint outside[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}};
    for (const QPoint& cell : outside) {
        EXPECT_FALSE(table.SetItem(cell.x(), cell.y(), "x")) << cell.x() << "," << cell.y();
        EXPECT_EQ(table.GetItem(cell.x(), cell.y()), "");
    }
    EXPECT_EQ(table.ToString(), "@@@@");
}

TEST(Table, AtSignInACellKeepsTheCellCount)
{
    CTable table(1, 3);
    table.SetItem(0, 0, "Room");
    table.SetItem(0, 1, "j.doe@example.com");
    table.SetItem(0, 2, "@");
    const QString text = table.ToString();
    // Readers cut at every "@" and drop what follows the last one.
    QStringList cells = text.split('@');
    cells.removeLast();
    EXPECT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[1], QString::fromUtf8("j.doe＠example.com"));
    EXPECT_EQ(table.GetItem(0, 1), "j.doe@example.com"); // the cell itself is unchanged
}
