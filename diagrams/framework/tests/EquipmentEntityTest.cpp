#include "diagrams/framework/EquipmentEntity.h"

#include "core/testing/TempProgramFolder.h"
#include "diagrams/framework/EntityPictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QImage Paint(CEntity& entity)
{
    QImage image(200, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    entity.DrawObject(painter, 1.0);
    return image;
}

bool AnyDark(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                return true;
    return false;
}

} // namespace

// The picture fills the box keeping its proportions, the title stands above the box, a
// selected box shows its corner markers only; a clone is a bare box.
TEST(EquipmentEntity, PictureTitleAndCornersButNotInAClone)
{
    TempProgramFolder folder;
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString path = folder.file("unit.bmp");
    ASSERT_TRUE(blue.save(path, "BMP"));

    CEquipmentEntity unit;
    unit.SetRect(40, 60, 140, 120);
    unit.SetFileName(path);
    unit.SetTitle(QStringLiteral("OU-1"));
    unit.m_bShowTitle = 1;
    unit.Select(true);
    const QImage image = Paint(unit);
    EXPECT_EQ(image.pixelColor(90, 90), QColor(Qt::blue));  // the middle of the box
    EXPECT_EQ(image.pixelColor(90, 63), QColor(Qt::white)); // above the 2:1 picture
    EXPECT_TRUE(AnyDark(image, QRect(60, 47, 60, 12)));     // the title above the box
    EXPECT_TRUE(AnyDark(image, QRect(38, 58, 4, 4)));       // a corner marker
    EXPECT_FALSE(AnyDark(image, QRect(88, 58, 4, 4)));      // no marker at the middle of an edge

    const std::unique_ptr<CEntity> clone = unit.Clone();
    clone->Select(false);
    const QImage bare = Paint(*clone);
    EXPECT_EQ(bare.pixelColor(90, 90), QColor(Qt::white));
    EXPECT_FALSE(AnyDark(bare, QRect(60, 47, 60, 12)));
    EXPECT_EQ(clone->GetKind(), -1);
}

// A picture is read again when its file changes, and a file that goes draws nothing.
TEST(EquipmentEntity, PicturesFollowTheirFiles)
{
    TempProgramFolder folder;
    const QString path = folder.file("p.bmp");
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(path, "BMP"));
    ASSERT_TRUE(EntityPicture(path));
    EXPECT_EQ(EntityPicture(path)->size(), QSize(4, 4));
    QThread::msleep(20);
    QImage large(8, 6, QImage::Format_RGB32);
    large.fill(Qt::red);
    ASSERT_TRUE(large.save(path, "BMP"));
    EXPECT_EQ(EntityPicture(path)->size(), QSize(8, 6));
    QFile::remove(path);
    EXPECT_EQ(EntityPicture(path), nullptr);
    EXPECT_EQ(EntityPicture(QString()), nullptr);
}
