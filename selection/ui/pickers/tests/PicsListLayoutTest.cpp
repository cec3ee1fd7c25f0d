#include "selection/ui/pickers/PicsListLayout.h"

#include <gtest/gtest.h>

namespace {

// Tiles 48 x 40 pixels, so the pitch is 51 across and 43 down. Tile i stands for the unit at
// list position 100 + i, so that positions never pass for indices.
constexpr QSize kTile(48, 40);
constexpr int kAcross = 51;
constexpr int kDown = 43;

CPicsListLayout Layout(int tiles, std::initializer_list<int> used = {})
{
    QList<CPicsListLayout::Tile> list;
    for (int i = 0; i < tiles; ++i)
        list.append({100 + i, std::find(used.begin(), used.end(), i) != used.end()});
    return CPicsListLayout(list, kTile);
}

TEST(PicsListLayout, TwentyPicturesMakeThreeRowsNineWide)
{
    const CPicsListLayout layout = Layout(20);
    EXPECT_EQ(layout.WindowSize(), QSize(9 * kAcross, 3 * kDown));
    struct
    {
        int j;
        QPoint point;
    } const cases[] = {
        {0, {0, kDown / 2}},
        {8, {8 * kAcross, kDown / 2}},
        {9, {0, kDown + kDown / 2}},
        {19, {kAcross, 2 * kDown + kDown / 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.PicturePoint(c.j), c.point) << c.j;
    // Pictures past the seventh row follow the same rule.
    EXPECT_EQ(Layout(80).PicturePoint(70), QPoint(7 * kAcross, 7 * kDown + kDown / 2));
}

TEST(PicsListLayout, UsedTilesTakeNoPlaceButCountForTheHeight)
{
    // 20 tiles of which 3 are used: 17 offered pictures fill two rows, the window has three.
    const CPicsListLayout layout = Layout(20, {0, 5, 12});
    EXPECT_EQ(layout.OfferedCount(), 17);
    EXPECT_EQ(layout.WindowSize(), QSize(9 * kAcross, 3 * kDown));
    EXPECT_EQ(layout.OfferedIndexOfTile(0), -1);
    EXPECT_EQ(layout.OfferedIndexOfTile(1), 0);
    EXPECT_EQ(layout.OfferedIndexOfTile(6), 4);
    EXPECT_EQ(layout.OfferedPosition(4), 106);
    EXPECT_EQ(Layout(0).WindowSize(), QSize(0, 0));
}

// The row under the cursor is counted from the top of the client area, where the pictures
// start: the lowest pixel of a row still belongs to it.
TEST(PicsListLayout, RowUnderTheCursorIsThePicturesRow)
{
    const CPicsListLayout layout = Layout(20);
    struct
    {
        int y;
        int row;
    } const cases[] = {
        {-1, -1}, {0, 0}, {kDown - 1, 0}, {kDown, 1}, {2 * kDown - 1, 1}, {2 * kDown + 5, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.RowAt(c.y), c.row) << c.y;
    EXPECT_EQ(layout.RowTop(2), 2 * kDown);
    EXPECT_EQ(layout.RowBottom(2), 3 * kDown);
    EXPECT_EQ(Layout(0).RowAt(10), -1);
}

TEST(PicsListLayout, RowsAndGroupsStartAtAnOfferedPicture)
{
    const CPicsListLayout all = Layout(20);
    // Tile 0 is placed (used): no look-up may start the strip there.
    const CPicsListLayout placedFirst = Layout(20, {0});
    struct
    {
        const char* what;
        const CPicsListLayout& layout;
        int row;
        int first;
    } const rows[] = {
        {"first row", all, 0, 100},
        {"third row, in its empty part: the nineteenth picture", all, 2, 118},
        {"a row below the last picture", all, 3, 100},
        {"a row below the last picture, first tile placed", placedFirst, 3, 101},
        {"second row, first tile placed", placedFirst, 1, 110},
    };
    for (const auto& c : rows)
        EXPECT_EQ(c.layout.RowFirstPicture(c.row), c.first) << c.what;

    struct
    {
        const char* what;
        const CPicsListLayout& layout;
        int position;
        int first;
    } const groups[] = {
        {"any of the first nine", all, 104, 100},
        {"the fifteenth picture: the tenth", all, 114, 109},
        {"the last picture", all, 119, 118},
        {"a position no picture has: the first offered", all, 7, 100},
        {"a placed unit's position: the first offered", placedFirst, 100, 101},
        {"the tenth offered with the first placed", placedFirst, 112, 110},
    };
    for (const auto& c : groups)
        EXPECT_EQ(c.layout.GroupFirstPicture(c.position), c.first) << c.what;

    const CPicsListLayout nothingOffered = Layout(2, {0, 1});
    EXPECT_EQ(nothingOffered.RowFirstPicture(0), 0);
    EXPECT_EQ(nothingOffered.GroupFirstPicture(100), 0);
}

} // namespace
