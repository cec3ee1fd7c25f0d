#include "platform/widgets/ReportCtrl.h"

#include "core/base/tests/PrintQString.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A list of three rows under two columns: model and capacity.
class ReportList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list.InsertColumn(0, "Model", Qt::AlignHCenter, 100);
        list.InsertColumn(1, "Capacity", Qt::AlignHCenter, 80);
        for (const char* model : {"A", "B", "C"}) {
            const int row = list.InsertItem(list.GetItemCount(), model);
            list.SetItemText(row, 1, QString::number(row + 1));
        }
    }

    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts << list.GetItemText(row, c);
        return texts;
    }

    CReportCtrl list;
};

} // namespace

TEST_F(ReportList, RowsInsertAtTheEndOrOnTop)
{
    EXPECT_EQ(column(0), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(list.InsertItem(0, "top"), 0);
    EXPECT_EQ(list.InsertItem(-1, "end"), 4);
    EXPECT_EQ(list.InsertItem(99, "end2"), 5);
    EXPECT_EQ(column(0), (QStringList{"top", "A", "B", "C", "end", "end2"}));
    EXPECT_EQ(list.GetItemText(0, 1), ""); // new cells start empty

    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_FALSE(list.DeleteItem(9));
    EXPECT_EQ(list.GetItemCount(), 5);
    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnCount(), 2); // columns stay
}

TEST_F(ReportList, CellsOutsideTheListAreRefused)
{
    EXPECT_FALSE(list.SetItemText(3, 0, "x"));
    EXPECT_FALSE(list.SetItemText(0, 2, "x"));
    EXPECT_FALSE(list.SetItemTextColor(-1, 0, Qt::red));
    EXPECT_EQ(list.GetItemText(0, -1), "");
    EXPECT_EQ(list.GetItemData(7), nullptr);
}

TEST_F(ReportList, ColumnsAddedLaterGetCells)
{
    EXPECT_EQ(list.InsertColumn(1, "Price", Qt::AlignRight, 0), 1);
    EXPECT_TRUE(list.SetItemText(2, 1, "990"));
    EXPECT_EQ(list.GetItemText(2, 2), "3"); // the capacity moved right
    EXPECT_EQ(list.GetColumnWidth(1), 0);   // width 0 hides the column, texts stay
    EXPECT_EQ(list.GetItemText(2, 1), "990");
    list.SetColumnHeading(1, "Cost");
    EXPECT_EQ(list.GetColumnHeading(1), "Cost");
    list.SetColumnWidth(1, 120);
    EXPECT_EQ(list.GetColumnWidth(1), 120);
}

TEST_F(ReportList, ColoursSitBesideItemData)
{
    int rowObject = 0;
    ASSERT_TRUE(list.SetItemData(1, &rowObject));
    ASSERT_TRUE(list.SetItemBkColor(1, 0, QColor(49, 106, 197)));
    ASSERT_TRUE(list.SetItemTextColor(1, 0, Qt::white));
    EXPECT_EQ(list.GetItemData(1), &rowObject);
    EXPECT_EQ(list.GetItemBkColor(1, 0), QColor(49, 106, 197));
    EXPECT_EQ(list.GetItemTextColor(1, 0), QColor(Qt::white));
    EXPECT_FALSE(list.GetItemBkColor(1, 1).isValid()); // other cells keep the default

    list.InsertItem(0, "new"); // data and colours move with their row
    EXPECT_EQ(list.GetItemData(2), &rowObject);
    EXPECT_EQ(list.GetItemBkColor(2, 0), QColor(49, 106, 197));

    list.SetItemBkColor(2, 0, QColor()); // back to the default
    EXPECT_FALSE(list.GetItemBkColor(2, 0).isValid());
    EXPECT_EQ(list.GetItemData(2), &rowObject);
}

TEST_F(ReportList, Selection)
{
    EXPECT_EQ(list.GetFirstSelectedItem(), -1);
    list.SetItemSelected(2, true);
    list.SetItemSelected(0, true);
    EXPECT_EQ(list.GetSelectedItems(), (QList<int>{0, 2}));
    EXPECT_EQ(list.GetFirstSelectedItem(), 0);

    list.SetSingleSelection(true);
    list.SetItemSelected(1, true);
    EXPECT_EQ(list.GetSelectedItems(), (QList<int>{1}));
    list.SetItemSelected(1, false);
    EXPECT_EQ(list.GetFirstSelectedItem(), -1);
}

TEST_F(ReportList, ClicksReportTheirCell)
{
    list.resize(300, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicked(&list, &CReportCtrl::rowClicked);
    QSignalSpy doubleClicked(&list, &CReportCtrl::rowDoubleClicked);

    const QPoint cellB = list.visualRect(list.model()->index(1, 1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellB);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0], (QList<QVariant>{1, 1}));
    EXPECT_EQ(list.GetFirstSelectedItem(), 1); // the whole row is selected

    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cellB);
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked[0], (QList<QVariant>{1, 1}));
}

TEST_F(ReportList, RightClickReportsTheCellOrNone)
{
    list.resize(300, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy rightClicked(&list, &CReportCtrl::rowRightClicked);

    const QPoint cellC = list.visualRect(list.model()->index(2, 0)).center();
    const QPoint below(cellC.x(), list.viewport()->height() - 2); // under the last row
    for (const QPoint& at : {cellC, below}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &event);
    }
    ASSERT_EQ(rightClicked.count(), 2);
    EXPECT_EQ(rightClicked[0].mid(0, 2), (QList<QVariant>{2, 0}));
    EXPECT_EQ(rightClicked[1].mid(0, 2), (QList<QVariant>{-1, -1}));
}

// A heading longer than its column, as another language writes it, widens the column and the
// list; a short one keeps the column's own width.
TEST(ReportCtrl, ColumnsGrowToTheirHeadings)
{
    CReportCtrl list;
    for (int column = 0; column < 3; ++column)
        list.InsertColumn(column, QString(), Qt::AlignHCenter, 100);
    list.SetColumnHeading(0, QStringLiteral("Модель"));
    list.SetColumnHeading(1, QStringLiteral("Холодопроизводительность"));
    list.SetColumnHeading(2, QStringLiteral("Теплопроизводительность"));
    const int before = list.minimumWidth();
    list.FitColumnsToHeadings();
    QHeaderView& header = *list.horizontalHeader();
    EXPECT_EQ(list.columnWidth(0), 100);
    int sum = 0;
    for (int column = 0; column < 3; ++column) {
        EXPECT_GE(list.columnWidth(column), header.sectionSizeHint(column)) << column;
        sum += list.columnWidth(column);
    }
    EXPECT_GT(list.columnWidth(1), 100);
    EXPECT_GE(list.minimumWidth(), std::max(before, sum));
}
