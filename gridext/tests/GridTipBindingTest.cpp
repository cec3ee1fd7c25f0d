#include "gridext/GridTipBinding.h"

#include "core/testing/EventWait.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/XInfoTip.h"

#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class GridTips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.resize(300, 200);
        grid.SetRowCount(5);
        grid.SetColumnCount(3);
        grid.SetFixedRowCount(1);
        for (int c = 0; c < 3; ++c)
            grid.SetColumnWidth(c, 60);
        for (int r = 0; r < 5; ++r)
            grid.SetRowHeight(r, 20);
        grid.MergeCellRange(2, 1, 4, 1);
        grid.show();
        tip.SetShowDelay(1);
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(dir.filePath("iu.bmp"));
    }

    void moveTo(QPoint at)
    {
        QMouseEvent e(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &e);
    }

    QTemporaryDir dir;
    CGridCtrl grid;
    CXInfoTip tip;
    std::vector<std::tuple<int, int, int>> asked;
    CGridTipBinding binding{&grid, &tip, [this](int mode, int row, int col) {
                                asked.emplace_back(mode, row, col);
                                return col == 1 ? GridTip{"IU", dir.filePath("iu.bmp")} : GridTip{};
                            }};
};

TEST_F(GridTips, ModeMinusOneShowsNoTips)
{
    moveTo({90, 70});
    EXPECT_TRUE(asked.empty());
    QTest::qWait(20);
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(GridTips, CoveredCellAsksForTheOwnersTipWithPicture)
{
    grid.m_nTipMode = 3;
    moveTo({90, 90}); // row 4, column 1: covered by the block of row 2
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_tuple(3, 2, 1));
    EXPECT_EQ(tip.GetTipPictureFile(), dir.filePath("iu.bmp"));
    QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), kEventWaitMs);

    moveTo({150, 30}); // column 2: no text, the tip goes
    EXPECT_FALSE(tip.isVisible());
    QTest::qWait(20);
    EXPECT_FALSE(tip.isVisible());
}

} // namespace
