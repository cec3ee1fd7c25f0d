#include "platform/widgets/XInfoTip.h"

#include "core/testing/EventWait.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct LayoutCase
{
    const char* name;
    QSize text, icon, picture;
    QSize body;
    int textLeft;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class TipLayout : public ::testing::TestWithParam<LayoutCase>
{};

TEST_P(TipLayout, BodyWindowAndTextPlace)
{
    const LayoutCase& c = GetParam();
    const XInfoTipLayout l = ComputeXInfoTipLayout(c.text, c.icon, c.picture);
    EXPECT_EQ(l.body, c.body);
    EXPECT_EQ(l.window, QSize(c.body.width(), c.body.height() + 25));
    EXPECT_EQ(l.textLeft, c.textLeft);
    const int w = c.body.width(), h = c.body.height();
    EXPECT_EQ(l.leader, QPolygon({{w - 12, h - 10}, {w - 12, h + 15}, {w - 37, h - 10}}));
}

INSTANTIATE_TEST_SUITE_P(
    Tip, TipLayout,
    ::testing::Values(
        LayoutCase{"text only", {50, 14}, {}, {}, {74, 34}, 12},
        LayoutCase{"64 x 48 picture", {50, 14}, {}, {64, 48}, {74 + 69, 58}, 81},
        LayoutCase{"tall text beside a small picture", {50, 80}, {}, {10, 8}, {89, 18}, 27},
        LayoutCase{"icon taller than the text", {50, 14}, {32, 40}, {}, {111, 40}, 49}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

class TipWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path));
        tip.SetShowDelay(1);
    }
    QTemporaryDir dir;
    QString path = dir.filePath("unit.bmp");
    CXInfoTip tip;
};

TEST_F(TipWindow, PictureWidensTheTipUntilRemovedOrGone)
{
    tip.Show("Model\nsecond line");
    const XInfoTipLayout plain = tip.Layout();
    tip.SetTipPictureFile(path);
    const XInfoTipLayout withPicture = tip.Layout();
    EXPECT_EQ(withPicture.body.width() - plain.body.width(), 69);
    EXPECT_EQ(withPicture.body.height(), 58);
    EXPECT_EQ(withPicture.textLeft, 81);

    tip.SetTipPictureFile(QString());
    EXPECT_EQ(tip.Layout().body, plain.body);
    tip.SetTipPictureFile(path);
    QFile::remove(path);
    EXPECT_EQ(tip.Layout().body, plain.body) << "a deleted file gives the plain tip";
}

TEST_F(TipWindow, ShowsAfterTheDelayShapedWithThePicture)
{
    tip.SetTipPictureFile(path);
    tip.Show(QString(), QPoint(300, 300));
    QTest::qWait(20);
    EXPECT_FALSE(tip.isVisible()) << "an empty text shows nothing";

    tip.Show("VRF-280", QPoint(300, 300));
    EXPECT_FALSE(tip.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), kEventWaitMs);
    const XInfoTipLayout l = tip.Layout();
    EXPECT_EQ(tip.size(), l.window);
    EXPECT_EQ(tip.geometry().topLeft() + l.leaderTip, QPoint(300, 300));
    EXPECT_FALSE(tip.mask().contains(QPoint(0, 0))) << "rounded corner";
    EXPECT_TRUE(tip.mask().contains(l.leaderTip - QPoint(1, 3))) << "leader";

    const QImage shot = tip.grab().toImage();
    EXPECT_EQ(shot.pixelColor(5 + 32, 5 + 24), QColor(Qt::red));
    // The frame runs on the outermost pixels of the shape, inside the mask, on all sides.
    const int w = l.body.width(), h = l.body.height();
    for (const QPoint edge : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0),
                              QPoint(w / 2, h - 1), QPoint(w - 13, h + 5)}) {
        SCOPED_TRACE(testing::Message() << edge.x() << "," << edge.y());
        EXPECT_TRUE(tip.mask().contains(edge));
        EXPECT_EQ(shot.pixelColor(edge), tip.palette().color(QPalette::Text));
    }
    EXPECT_EQ(shot.pixelColor(w - 2, h / 2), tip.palette().color(QPalette::Base));
    tip.Hide();
    EXPECT_FALSE(tip.isVisible());
}

} // namespace
