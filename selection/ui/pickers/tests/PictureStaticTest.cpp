#include "selection/ui/pickers/PictureStatic.h"

#include "core/testing/TempProgramFolder.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The controller strip as its items see it.
struct Strip : IPictureStaticOwner
{
    void OnPictureClicked(CPictureStatic* item) override { clicked.append(item->m_nPosition); }
    void ShowTip(const QString& text) override { tips.append(text); }
    void HideTip() override { ++hidden; }

    QList<int> clicked;
    QStringList tips;
    int hidden = 0;
};

class PictureItems : public ::testing::Test
{
protected:
    // One item per notice, 120 x 36 pixels, stacked; only the first has its picture file.
    void Make(const QStringList& notices, int clickMode = 1)
    {
        for (int i = 0; i < notices.size(); ++i) {
            const QString path = i == 0 ? BuiltProgramDir() + QStringLiteral("/bmp/wall.bmp")
                                        : QStringLiteral("/nowhere/missing.bmp");
            items.push_back(std::make_unique<CPictureStatic>(&strip, path, clickMode, 120, 36));
            CPictureStatic& item = *items.back();
            item.m_nPosition = i;
            item.SetNotice(notices[i]);
            item.CreateAt(&window, 0, 36 * i + 18);
            item.show();
        }
        window.resize(120, 36 * int(notices.size()));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    Strip strip;
    QWidget window;
    std::vector<std::unique_ptr<CPictureStatic>> items;
};

TEST_F(PictureItems, PlacedByTheirLeftMiddlePoint)
{
    Make({"", ""});
    EXPECT_EQ(items[1]->geometry(), QRect(0, 36, 120, 36));
    items[1]->MoveTo(10, 100);
    EXPECT_EQ(items[1]->geometry(), QRect(10, 82, 120, 36));
}

TEST_F(PictureItems, ClicksReachTheStripEvenWithoutAPicture)
{
    Make({"", ""});
    ASSERT_FALSE(items[0]->pixmap().isNull()) << "wall.bmp of the program folder";
    EXPECT_TRUE(items[1]->pixmap().isNull()) << "a missing file shows no picture";
    QTest::mouseClick(items[1].get(), Qt::LeftButton);
    QTest::mouseClick(items[0].get(), Qt::LeftButton);
    EXPECT_EQ(strip.clicked, (QList<int>{1, 0}));
    EXPECT_EQ(strip.hidden, 2) << "a press hides the tip";
}

// Each item shows the notice of the controller it shows, whatever list the strip was filled
// from; an item without notice shows no tip.
TEST_F(PictureItems, HoveringShowsTheItemsOwnNotice)
{
    Make({"Wired controller\nUp to 16 units", "", "Central controller\nUp to 64 units"});
    QTest::mouseMove(items[2].get(), QPoint(10, 10));
    QTest::mouseMove(items[1].get(), QPoint(10, 10));
    QTest::mouseMove(items[0].get(), QPoint(12, 10));
    EXPECT_EQ(strip.tips, (QStringList{"Central controller\nUp to 64 units",
                                       "Wired controller\nUp to 16 units"}));
}

TEST_F(PictureItems, APlainPictureNeitherReportsNorTips)
{
    Make({"Wired controller"}, 0);
    QTest::mouseMove(items[0].get(), QPoint(10, 10));
    QTest::mouseClick(items[0].get(), Qt::LeftButton);
    EXPECT_TRUE(strip.tips.isEmpty());
    EXPECT_TRUE(strip.clicked.isEmpty());
}

TEST_F(PictureItems, ThePictureIsReadAgainAtEveryShow)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("bmp/wall.bmp")));
    const QString path = folder.file(QStringLiteral("bmp/wall.bmp"));
    CPictureStatic item(&strip, path, 1, 120, 36);
    item.CreateAt(&window, 0, 18);
    window.show();
    item.show();
    EXPECT_FALSE(item.pixmap().isNull());
    item.hide();
    ASSERT_TRUE(QFile::remove(path));
    item.show();
    EXPECT_TRUE(item.pixmap().isNull());
}

} // namespace
