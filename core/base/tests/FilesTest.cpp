#include "core/base/Files.h"

#include "core/base/tests/PrintQString.h"
#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A program folder with bmp/Unit.bmp (3 x 2 pixels) and a file that is no picture.
class PictureFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkdir("bmp"));
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.file("bmp/Unit.bmp"), "BMP"));
        QFile broken(folder.file("bmp/Broken.bmp"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }

    TempProgramFolder folder;
};

} // namespace

TEST_F(PictureFolder, BmpDirectoryEndsWithSeparator)
{
    EXPECT_EQ(GetBmpDirectory(), folder.path() + "/bmp/");
}

TEST_F(PictureFolder, FileExists)
{
    struct Case
    {
        QString path;
        bool want;
    };
    const Case cases[] = {
        {GetBmpDirectory() + "Unit.bmp", true},
        {GetBmpDirectory() + "UNIT.BMP", true},    // names from the tables, any case
        {folder.path() + "\\BMP\\unit.bmp", true}, // written with backslashes
        {GetBmpDirectory(), true},                 // a folder counts
        {GetBmpDirectory() + "Missing.bmp", false},
        {GetBmpDirectory() + "*.bmp", false}, // no wildcards from data
        {GetBmpDirectory() + "Unit.bm?", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileExists(c.path), c.want) << c.path.toStdString();
}

TEST_F(PictureFolder, LoadBitmapFile)
{
    const std::unique_ptr<QImage> image = LoadBitmapFile(GetBmpDirectory() + "unit.BMP");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(3, 2));
    EXPECT_EQ(image->pixelColor(0, 0), QColor(Qt::red));

    EXPECT_EQ(LoadBitmapFile(GetBmpDirectory() + "Missing.bmp"), nullptr);
    EXPECT_EQ(LoadBitmapFile(GetBmpDirectory() + "Broken.bmp"), nullptr);
    EXPECT_EQ(LoadBitmapFile(""), nullptr);
}

TEST_F(PictureFolder, LoadBitmapIntoLeavesTheImageOnFailure)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::blue);
    EXPECT_FALSE(LoadBitmapInto(GetBmpDirectory() + "Broken.bmp", image));
    EXPECT_EQ(image.size(), QSize(1, 1));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));

    EXPECT_TRUE(LoadBitmapInto(GetBmpDirectory() + "Unit.bmp", image));
    EXPECT_EQ(image.size(), QSize(3, 2));
}
