#include "platform/widgets/TreeListCtrl.h"

#include "core/base/tests/PrintQString.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A room row with two item rows below it, under the four columns of the room editor.
class TreeList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QWidget::connect(&list, &CTreeListCtrl::clickNotified,
                         [this] { selectedAtClick = list.GetItemText(list.GetSelectedItem(), 0); });
        list.resize(420, 200);
        int widths[] = {130, 80, 80, 80};
        const char* titles[] = {"Type of system", "CoolLoad", "HeatLoad", "Sensible CoolLoad"};
        for (int c = 0; c < 4; ++c)
            list.InsertColumn(c, titles[c], widths[c]);
        room = list.InsertItem("1001");
        wall = list.InsertItem("EAST Wall", room);
        list.SetItemText(wall, 1, "1500");
        list.SetItemData(wall, &payload);
        roof = list.InsertItem("Roof", room);
        list.Expand(room);
        list.show();
    }

    CTreeListCtrl list;
    QTreeWidgetItem* room = nullptr;
    QTreeWidgetItem* wall = nullptr;
    QTreeWidgetItem* roof = nullptr;
    int payload = 7;
    QString selectedAtClick;
};

} // namespace

TEST_F(TreeList, ColumnsKeepTitlesAndWidthsInOrder)
{
    ASSERT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.GetColumnText(0), "Type of system");
    EXPECT_EQ(list.GetColumnText(3), "Sensible CoolLoad");
    EXPECT_EQ(list.columnWidth(0), 130);
    EXPECT_EQ(list.columnWidth(2), 80);

    // A column put in front moves the others without losing their widths.
    EXPECT_EQ(list.InsertColumn(0, "first", 30), 0);
    EXPECT_EQ(list.GetColumnText(1), "Type of system");
    EXPECT_EQ(list.columnWidth(0), 30);
    EXPECT_EQ(list.columnWidth(1), 130);
    EXPECT_EQ(list.InsertColumn(99, "last", 20), 5);

    list.SetColumnText(2, "CoolLoad W");
    EXPECT_EQ(list.GetColumnText(2), "CoolLoad W");
    list.SetColumnText(9, "nowhere"); // ignored
}

TEST_F(TreeList, RowsNestAndCarryTextsAndData)
{
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(room->childCount(), 2);
    EXPECT_EQ(room->child(0), wall); // appended as last children, in order
    EXPECT_EQ(room->child(1), roof);
    EXPECT_TRUE(room->isExpanded());
    EXPECT_EQ(list.GetItemText(wall, 1), "1500");
    EXPECT_EQ(list.GetItemData(wall), &payload);
    EXPECT_EQ(list.GetItemData(room), nullptr);
    EXPECT_EQ(list.GetItemData(nullptr), nullptr);

    list.DeleteAllItems();
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(list.GetSelectedItem(), nullptr);
}

TEST_F(TreeList, ClickAndKeyAreReportedAfterTheSelectionMoved)
{
    QSignalSpy keys(&list, &CTreeListCtrl::keyNotified);
    EXPECT_EQ(list.GetSelectedItem(), nullptr);

    const QRect wallRect = list.visualItemRect(wall);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, wallRect.center());
    EXPECT_EQ(selectedAtClick, "EAST Wall");

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(keys.count(), 1);
    EXPECT_EQ(list.GetSelectedItem(), roof);

    list.SelectItem(nullptr);
    EXPECT_EQ(list.GetSelectedItem(), nullptr);
}

// A column as wide as its texts shows each of them whole, the widest in a child row scrolled
// out of view too.
TEST_F(TreeList, AColumnAsWideAsItsTextsShowsEveryRowWhole)
{
    for (int i = 0; i < 40; ++i)
        list.InsertItem("Roof", room);
    QTreeWidgetItem* last = list.InsertItem("Roof over the unheated attic of the east wing", room);
    list.SetItemText(last, 1, "1234567.89 of sensible cooling");
    ASSERT_GT(list.visualItemRect(last).top(), list.viewport()->height());
    for (int c = 0; c < 2; ++c)
        list.setColumnWidth(c, list.ColumnTextWidth(c));
    list.scrollToItem(last);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    for (int c = 0; c < 2; ++c) {
        const QModelIndex index =
            list.model()->index(room->indexOfChild(last), c, list.model()->index(0, 0));
        EXPECT_EQ(index.data().toString(), last->text(c));
        EXPECT_LE(list.itemDelegateForIndex(index)->sizeHint(option, index).width(),
                  list.visualRect(index).width())
            << c;
    }
}
