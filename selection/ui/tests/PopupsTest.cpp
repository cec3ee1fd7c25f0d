#include "core/base/Files.h"
#include "core/base/tests/PrintQString.h"
#include "platform/grid/GridCtrl.h"
#include "selection/ui/ListCtrlDlg.h"
#include "selection/ui/PicListDlg.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

QRect Screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(PictureList, APictureRowOfColumnZeroChoosesAndCloses)
{
    CPicListDlg list;
    list.SetPictures({"wall.bmp", "duct.bmp", "cassette.bmp"});
    ASSERT_EQ(list.Grid()->GetRowCount(), 3);
    EXPECT_EQ(list.Grid()->GetRowHeight(2), 36);
    EXPECT_EQ(list.Grid()->GetCellPicture(2, 0), GetBmpDirectory() + "cassette.bmp");
    std::vector<std::pair<int, int>> chosen;
    list.m_OnChoose = [&chosen](int line, int k) {
        chosen.push_back({line, k});
    };
    list.Open(7, Screen().topLeft() + QPoint(10, 10));
    // Outside the pictures nothing happens and the list stays open.
    for (const auto& [row, col] : {std::pair{3, 0}, std::pair{-1, 0}, std::pair{1, 1}}) {
        list.OnGridClick(row, col);
        EXPECT_TRUE(list.isVisible());
    }
    list.OnGridClick(2, 0);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{7, 2}}));
}

TEST(PictureList, NearTheScreensBottomItOpensAbove)
{
    CPicListDlg list;
    const QRect screen = Screen();
    const QPoint high = screen.topLeft() + QPoint(20, 20);
    list.Open(1, high);
    EXPECT_EQ(list.pos(), high);
    const QSize size = list.size();
    const QPoint low(screen.left() + 20, screen.bottom() - 10);
    list.Open(1, low);
    EXPECT_EQ(list.pos(), low - QPoint(0, size.height()));
    EXPECT_EQ(list.size(), size);
}

TEST(ModelListPopup, NearTheScreensBottomItOpensUpwardsFromTheCell)
{
    CListCtrlDlg list;
    const QRect screen = Screen();
    // Below a cell whose top is 40 pixels higher: the list's bottom comes one pixel below the
    // cell's top.
    const QPoint below(screen.left() + 30, screen.bottom() - 20);
    list.Open(QString(), 2.5, QString(), 3, below, below.y() - 40);
    EXPECT_EQ(list.geometry().bottom(), below.y() - 40);
    EXPECT_EQ(list.x(), below.x());
    list.hide();
    EXPECT_TRUE(list.m_szTable.isEmpty());
    const QPoint high = screen.topLeft() + QPoint(30, 30);
    list.Open("T", 2.5, QString(), 3, high, high.y() - 40);
    EXPECT_EQ(list.pos(), high);
}

} // namespace
