/*
 * Checks the arithmetic that fits a picture into a grid cell and the cell state that comes with a
 * picture. The fit is tested as plain numbers, without a grid; the other tests build a small
 * CGridCtrl and read back state, range, text and picture path through its getters.
 */
#include "platform/grid/GridCtrl.h"
#include "platform/grid/PictureFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase
{
    QSize picture;
    QRect expected;
};

class PictureFit : public ::testing::TestWithParam<FitCase>
{};

// Drawing rectangle (10, 20) - (110, 120): 100 x 100 by the right - left rule.
TEST_P(PictureFit, FitsAtNinetyFivePercentCentred)
{
    EXPECT_EQ(FitPictureInCell(GetParam().picture, 10, 20, 110, 120), GetParam().expected);
}

// A 200 x 100 picture becomes 95 x 47 (47.5 cut), placed at 10 + 5 / 2 = 12 and 20 + 53 / 2 = 46.
// A smaller picture is enlarged, and an empty one gives a null rectangle.
INSTANTIATE_TEST_SUITE_P(Grid, PictureFit,
                         ::testing::Values(FitCase{{200, 100}, QRect(12, 46, 95, 47)},
                                           FitCase{{100, 200}, QRect(36, 22, 47, 95)},
                                           FitCase{{40, 40}, QRect(12, 22, 95, 95)},
                                           FitCase{{0, 10}, QRect()}));

TEST(PictureCell, PathSwitchesReadOnlyAndKeepsOtherStateBits)
{
    CGridCtrl grid;
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    grid.SetItemState(1, 1, GVIS_SELECTED | GVIS_FOCUSED);

    grid.SetCellPicture(1, 1, "bmp/unit.bmp");
    EXPECT_EQ(grid.GetItemState(1, 1), unsigned(GVIS_SELECTED | GVIS_FOCUSED | GVIS_READONLY));
    EXPECT_FALSE(grid.IsCellEditable(1, 1));
    EXPECT_EQ(grid.GetSelectedCellRange(), (CCellRange{1, 1, 1, 1}));

    // An empty path takes back the read-only bit alone.
    grid.SetCellPicture(1, 1, QString());
    EXPECT_EQ(grid.GetItemState(1, 1), unsigned(GVIS_SELECTED | GVIS_FOCUSED));
    EXPECT_TRUE(grid.IsCellEditable(1, 1));
}

TEST(PictureCell, NewCellTypeDropsThePicture)
{
    CGridCtrl grid;
    grid.SetRowCount(1);
    grid.SetColumnCount(1);
    grid.SetCellPicture(0, 0, "bmp/unit.bmp");
    grid.SetCellType(0, 0, GridCellType::Check);
    EXPECT_TRUE(grid.GetCellPicture(0, 0).isEmpty());
}

TEST(PictureCell, OutsideTheGridIsIgnored)
{
    CGridCtrl grid;
    grid.SetRowCount(1);
    grid.SetColumnCount(1);
    grid.SetCellPicture(3, 0, "x.bmp");
    grid.SetItemText(-1, 0, "x");
    EXPECT_TRUE(grid.GetItemText(3, 0).isEmpty());
}

} // namespace
