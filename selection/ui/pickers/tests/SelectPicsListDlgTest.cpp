#include "selection/ui/pickers/SelectPicsListDlg.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A palette tile as the drawing page makes it: 48 x 40, the unit of a list position.
class Tile : public QLabel, public IPicsListTile
{
public:
    Tile(int position, bool used) : m_position(position), m_used(used) { resize(48, 40); }
    QWidget* TileWidget() override { return this; }
    bool IsUsed() const override { return m_used; }
    int ListPosition() const override { return m_position; }
    void SetPosition(const QPoint& leftMiddle) override
    {
        move(leftMiddle - QPoint(0, height() / 2));
    }

private:
    int m_position;
    bool m_used;
};

constexpr int kDown = 43; // tile height + 3

class PicsList : public ::testing::Test
{
protected:
    // Tiles for list positions 100, 101, ...; those listed as used are placed units.
    void Fill(int count, std::initializer_list<int> used = {})
    {
        for (int i = 0; i < count; ++i)
            list.AddTile(new Tile(100 + i, std::find(used.begin(), used.end(), i) != used.end()));
    }
    void Show()
    {
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QWidget* TileAt(int i) { return list.Tiles()[i]->TileWidget(); }

    CSelectPicsListDlg list;
    QList<int> chosen;
};

TEST_F(PicsList, ShowingLaysTheOfferedPicturesOutNineToARow)
{
    Fill(20, {3});
    list.m_OnRowChosen = [this](int first) {
        chosen.append(first);
    };
    Show();
    EXPECT_EQ(g_pSelectPicsListDlg, &list);
    EXPECT_FALSE(TileAt(3)->isVisible()) << "a used tile is not shown";
    // Left-middle points at (51 * column, 43 * row + 21): a 40 pixel tile's top is 20 higher.
    EXPECT_EQ(TileAt(4)->pos(), QPoint(3 * 51, 1));
    EXPECT_EQ(TileAt(10)->pos(), QPoint(0, kDown + 1));
    EXPECT_EQ(TileAt(19)->pos(), QPoint(0, 2 * kDown + 1));
    EXPECT_EQ(list.size(), QSize(9 * 51, 3 * kDown));
}

// Pressing beside the pictures frames the row under the cursor, releasing starts the strip
// with that row and closes the list; the lowest pixels of a row belong to that row.
TEST_F(PicsList, PressFramesAndReleaseChoosesTheRowUnderTheCursor)
{
    Fill(20);
    list.m_OnRowChosen = [this](int first) {
        chosen.append(first);
    };
    struct
    {
        int y;
        int firstPosition;
    } const cases[] = {{5, 100}, {kDown - 1, 100}, {kDown, 109}, {2 * kDown + 20, 118}};
    for (const auto& c : cases) {
        Show();
        const QPoint at(8 * 51 + 49, c.y); // between the last picture of a row and the edge
        QTest::mousePress(&list, Qt::LeftButton, {}, at);
        const int row = c.y / kDown;
        EXPECT_EQ(list.RowFrame().top(), row * kDown) << c.y;
        EXPECT_EQ(list.RowFrame().bottom(), (row + 1) * kDown) << c.y;
        QTest::mouseRelease(&list, Qt::LeftButton, {}, at);
        EXPECT_FALSE(list.isVisible()) << c.y;
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.takeLast(), c.firstPosition) << c.y;
    }
}

TEST_F(PicsList, TilesAskForTheirGroupAndDieWithTheList)
{
    auto* list = new CSelectPicsListDlg;
    QPointer<QWidget> tile;
    for (int i = 0; i < 12; ++i)
        list->AddTile(new Tile(40 + i, i == 0));
    tile = list->Tiles()[5]->TileWidget();
    EXPECT_EQ(list->GetGroupFirstPicture(50), 50) << "the tenth offered picture starts its group";
    EXPECT_EQ(list->GetGroupFirstPicture(45), 41);
    EXPECT_EQ(list->GetRowFirstPicture(0), 41);
    list->DeleteTiles();
    EXPECT_TRUE(tile.isNull());
    EXPECT_TRUE(list->Tiles().isEmpty());
    list->AddTile(new Tile(1, false));
    tile = list->Tiles()[0]->TileWidget();
    delete list;
    EXPECT_TRUE(tile.isNull());
    EXPECT_EQ(g_pSelectPicsListDlg, nullptr);
}

} // namespace
