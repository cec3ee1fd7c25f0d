/*
 * Checks bitmap files byte by byte against the BMP layout, and the size helpers against the files
 * written. One picture of 3 × 2 pixels serves most tests: its width makes 8-bit and 24-bit rows
 * need padding, and its six different colours show any swap of rows, columns or colour channels.
 */
#include "core/image/Dib.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// BMP fields are little-endian whatever the machine, and the read works at offsets that are not
// multiples of four, such as 2 or 10.
quint32 U32(const QByteArray& d, int at)
{
    return qFromLittleEndian<quint32>(d.constData() + at);
}

quint16 U16(const QByteArray& d, int at)
{
    return qFromLittleEndian<quint16>(d.constData() + at);
}

// 3 × 2: top row red, green, blue; bottom row white, black, grey.
QImage Sample()
{
    QImage img(3, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(0, 255, 0));
    img.setPixel(2, 0, qRgb(0, 0, 255));
    img.setPixel(0, 1, qRgb(255, 255, 255));
    img.setPixel(1, 1, qRgb(0, 0, 0));
    img.setPixel(2, 1, qRgb(128, 128, 128));
    return img;
}

// The bytes are read before the temporary folder is removed at the end of the function.
QByteArray WrittenFile(const QImage& image, int bits)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.bmp");
    EXPECT_TRUE(WriteBitmapFile(path, image, bits));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(DibFile, HeaderFieldsByDepth)
{
    struct Case
    {
        int bits;
        quint32 pixelOffset;
        quint32 imageSize; // rows of 3 pixels padded to 4 bytes
    };
    // At 8 bits the pixels start after 54 bytes of headers and a palette of 256 × 4 bytes, at
    // 1078. A row of 3 pixels takes 3 bytes padded to 4 at 8 bits, 9 padded to 12 at 24 bits, and
    // exactly 12 at 32 bits.
    for (const Case& c : {Case{8, 1078, 4 * 2}, Case{24, 54, 12 * 2}, Case{32, 54, 12 * 2}}) {
        SCOPED_TRACE(c.bits);
        const QByteArray file = WrittenFile(Sample(), c.bits);
        ASSERT_EQ(file.size(), int(c.pixelOffset + c.imageSize));
        EXPECT_EQ(BitmapFileSize(QSize(3, 2), c.bits), file.size());
        EXPECT_EQ(file.left(2), "BM");
        EXPECT_EQ(U32(file, 2), quint32(file.size()));
        EXPECT_EQ(U32(file, 6), 0u); // both reserved words
        EXPECT_EQ(U32(file, 10), c.pixelOffset);
        EXPECT_EQ(U32(file, 14), 40u);
        EXPECT_EQ(U32(file, 18), 3u);
        EXPECT_EQ(U32(file, 22), 2u); // positive: bottom-up
        EXPECT_EQ(U16(file, 26), 1);
        EXPECT_EQ(U16(file, 28), c.bits);
        EXPECT_EQ(U32(file, 30), 0u); // no compression
        EXPECT_EQ(U32(file, 34), c.imageSize);
        // The last four header fields, resolution both ways and the two colour counts, are zero.
        for (int at = 38; at < 54; at += 4) {
            EXPECT_EQ(U32(file, at), 0u) << at;
        }
        // Qt's own reader sees the same picture.
        QImage back;
        ASSERT_TRUE(back.loadFromData(file, "BMP"));
        EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(back.pixel(2, 1), qRgb(128, 128, 128));
    }
}

// The same rows whatever the picture's format in memory: a 32-bit RGB picture's rows are taken
// apart one at a time, the others converted first.
TEST(DibFile, RowsAreStoredBottomUpInBlueGreenRedOrder)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                        QImage::Format_RGB888, QImage::Format_BGR888}) {
        SCOPED_TRACE(int(format));
        const QByteArray file = WrittenFile(Sample().convertToFormat(format), 24);
        ASSERT_EQ(file.size(), 54 + 24);
        // Each row is 9 bytes of colour and 3 of padding, so the second starts at 54 + 12 = 66.
        const QByteArray firstRow = file.mid(54, 12);
        const QByteArray secondRow = file.mid(66, 12);
        EXPECT_EQ(firstRow, QByteArray("\xff\xff\xff\x00\x00\x00\x80\x80\x80\x00\x00\x00", 12));
        // Red is stored as 00 00 ff, and the padding bytes are zero.
        EXPECT_EQ(secondRow, QByteArray("\x00\x00\xff\x00\xff\x00\xff\x00\x00\x00\x00\x00", 12));
    }
}

TEST(DibFile, ImageSizeFormula)
{
    // One pixel's 3 bytes are padded to 4.
    EXPECT_EQ(DibImageSize(1, 1, 24), 4);
    // 4 × 3 = 12 bytes need no padding, times 3 rows.
    EXPECT_EQ(DibImageSize(4, 3, 24), 36);
    // 5 bytes are padded to 8, times 2 rows.
    EXPECT_EQ(DibImageSize(5, 2, 8), 16);
    EXPECT_EQ(DibImageSize(7, 1, 32), 28);
}

TEST(DibFile, RefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    EXPECT_FALSE(WriteBitmapFile(dir.filePath("x.bmp"), QImage(), 24));
    EXPECT_FALSE(WriteBitmapFile(dir.filePath("x.bmp"), Sample(), 16));
    // Neither refusal leaves a file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.bmp")));
    EXPECT_FALSE(WriteBitmapFile(dir.filePath("no/such/folder/x.bmp"), Sample(), 24));
}

TEST(DibFile, SizeOfABitmapFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.bmp");
    ASSERT_TRUE(WriteBitmapFile(path, Sample(), 32));
    EXPECT_EQ(GetBitmapFileSize(path), QSize(3, 2));
    EXPECT_EQ(GetBitmapFileSize(dir.path() + "\\X.BMP"), QSize(3, 2)) << "named the program's way";
    EXPECT_EQ(GetBitmapFileSize(dir.filePath("missing.bmp")), QSize(0, 0));
}
