/*
 * Checks the bytes and pixels of the PNG files that WritePngFile and CopyPictureAsPng make. A
 * small chunk reader takes a file apart, so the tests can look at the header, the resolution and
 * the compressed rows without Qt's PNG decoder. A painted colour ramp is the sample for the layout
 * and copy tests. The copy test holds CopyPictureAsPng to the output of WritePngFile and uses the
 * counter PicturesReadWhole to tell which way a source was read.
 */
#include "core/image/PngFile.h"

#include "core/image/Dib.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// The chunks of a PNG file after its signature, by type; IDAT chunks joined.
struct PngChunks
{
    bool signature = false;
    QByteArray ihdr, phys, idat;
};

// A file that cannot be opened gives the default result: no signature and empty chunks. Checksums
// are stepped over, not checked.
PngChunks ReadChunks(const QString& path)
{
    QFile file(path);
    PngChunks chunks;
    if (!file.open(QIODevice::ReadOnly))
        return chunks;
    const QByteArray bytes = file.readAll();
    chunks.signature = bytes.startsWith("\x89PNG\r\n\x1a\n");
    // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte checksum, so
    // 12 bytes is the smallest one. The walk starts behind the 8-byte signature and ends when less
    // than that is left.
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        // The cut stops at the end of the file, so a length that runs past it gives shorter data.
        const QByteArray data = bytes.mid(at + 8, length);
        if (type == "IHDR")
            chunks.ihdr = data;
        else if (type == "pHYs")
            chunks.phys = data;
        else if (type == "IDAT")
            chunks.idat += data;
        // An IHDR at 8 with 13 data bytes puts the next chunk at 8 + 12 + 13 = 33. The length is
        // widened before the sum, as a 32-bit sum could wrap and step too little.
        at += 12 + qsizetype(length);
    }
    return chunks;
}

// A line drawing's kind of picture: white, with a coloured ramp that a filtering writer would
// store as differences.
QImage Drawing()
{
    QImage picture(64, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Red climbs from 0 to 252, green falls from 255 to 66, and blue wraps at 256: at x 63, y 14
    // it is 882 % 256 = 114. Rows 0 to 4 and 15 to 19 stay white.
    for (int x = 0; x < 64; ++x)
        for (int y = 5; y < 15; ++y)
            picture.setPixel(x, y, qRgb(4 * x, 255 - 3 * x, (x * y) % 256));
    // The two axes differ by one, so a writer that swaps them is caught.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3779);
    return picture;
}

} // namespace

// A drawing is written as 8-bit RGB, every row unfiltered, at zlib's fastest level, with its
// resolution; the pixels are the picture's.
TEST(PngFile, ADrawingIsWrittenUnfilteredAtTheFastestLevel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("System1.png");
    const QImage picture = Drawing();
    ASSERT_TRUE(WritePngFile(path, picture));
    const PngChunks png = ReadChunks(path);
    ASSERT_TRUE(png.signature);
    // Width and height take four bytes each and five single-byte fields follow. The size is
    // asserted first because the reads below use fixed offsets.
    ASSERT_EQ(png.ihdr.size(), 13);
    EXPECT_EQ(qFromBigEndian<quint32>(png.ihdr.constData()), 64u);
    EXPECT_EQ(qFromBigEndian<quint32>(png.ihdr.constData() + 4), 20u);
    // Bit depth 8, colour type 2, then compression, filter method and interlacing, each 0. The
    // length 5 is given because the zero bytes would otherwise end the text.
    EXPECT_EQ(png.ihdr.mid(8), QByteArray("\x08\x02\x00\x00\x00", 5)) << "8-bit RGB, not laced";
    ASSERT_EQ(png.phys.size(), 9);
    EXPECT_EQ(qFromBigEndian<quint32>(png.phys.constData()), 3780u);
    EXPECT_EQ(qFromBigEndian<quint32>(png.phys.constData() + 4), 3779u);
    EXPECT_EQ(png.phys.at(8), 1) << "per metre";
    // The zlib header (RFC 1950): deflate, and the level field says "fastest".
    ASSERT_GE(png.idat.size(), 2);
    EXPECT_EQ(quint8(png.idat[0]) & 0x0f, 8);
    EXPECT_EQ(quint8(png.idat[1]) >> 6, 0);
    // A PNG row is one filter byte and then three bytes a pixel, here 1 + 192 = 193; the 20 rows
    // make 3860 bytes.
    const int rowBytes = 1 + 3 * 64;
    QByteArray sized(4, '\0');
    // qUncompress expects the unpacked size as four big-endian bytes before the zlib stream. PNG
    // data has none, so it is put in front here.
    qToBigEndian<quint32>(quint32(rowBytes * 20), sized.data());
    const QByteArray rows = qUncompress(sized + png.idat);
    ASSERT_EQ(rows.size(), rowBytes * 20);
    for (int y = 0; y < 20; ++y) {
        // Filter type 0 stores a row's bytes as they are; only then can they be compared with the
        // pixels below.
        EXPECT_EQ(rows[y * rowBytes], 0) << "row " << y << " is filtered";
        for (int x = 0; x < 64; ++x) {
            const char* rgb = rows.constData() + y * rowBytes + 1 + 3 * x;
            ASSERT_EQ(qRgb(quint8(rgb[0]), quint8(rgb[1]), quint8(rgb[2])), picture.pixel(x, y))
                << x << "," << y;
        }
    }
}

// Pictures of other kinds keep what they are: transparency, a colour table.
TEST(PngFile, OtherPicturesKeepTheirKind)
{
    QImage clear(8, 4, QImage::Format_ARGB32);
    clear.fill(qRgba(10, 20, 30, 40));
    QImage indexed(8, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // Index 1 is the blue entry, so a lost or reordered colour table shows in the pixel read back.
    indexed.fill(1);
    struct Case
    {
        const char* what;
        QImage picture;
        char colourType;
    };
    for (const Case& c : {Case{"transparent", clear, 6}, Case{"colour table", indexed, 3}}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.png");
        ASSERT_TRUE(WritePngFile(path, c.picture)) << c.what;
        // Byte 9 of the header, after the two sizes and the bit depth, is the colour type: 6 is
        // RGB with alpha, 3 is a palette.
        EXPECT_EQ(ReadChunks(path).ihdr.at(9), c.colourType) << c.what;
        // One pixel stands for the whole, as each picture is filled with a single colour.
        EXPECT_EQ(QImage(path).pixel(3, 2), c.picture.pixel(3, 2)) << c.what;
    }
}

// Two ways to fail: a null picture for a good path, and a good picture for a folder that does not
// exist.
TEST(PngFile, WhatCannotBeWrittenLeavesNoFile)
{
    QTemporaryDir dir;
    EXPECT_FALSE(WritePngFile(dir.filePath("x.png"), QImage()));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
    EXPECT_FALSE(WritePngFile(dir.filePath("no/such/folder/x.png"), Drawing()));
}

// A picture file copied as PNG is the file WritePngFile makes of the picture read from it, byte
// for byte; a 24-bit bitmap goes from its rows without being read whole, any other file is
// read whole, and one that holds no picture gives no copy.
TEST(PngFile, APictureFileIsCopiedAsItsPictureWouldBeWritten)
{
    QTemporaryDir dir;
    const QImage drawing = Drawing();
    // The same pixels with another resolution, so a copy has to take its resolution from the
    // source file.
    QImage stated = drawing;
    stated.setDotsPerMeterX(2835);
    stated.setDotsPerMeterY(1417);
    // Both helpers return an empty path when the source could not be written; the loop asserts on
    // that, so a failed set-up is told by its case.
    const auto ours = [&](const char* name, int bits) {
        const QString path = dir.filePath(QLatin1String(name));
        return WriteBitmapFile(path, drawing, bits) ? path : QString();
    };
    const auto qts = [&](const char* name, const char* format) {
        const QString path = dir.filePath(QLatin1String(name));
        return stated.save(path, format) ? path : QString();
    };
    QString truncated = ours("truncated.bmp", 24);
    QFile cut(truncated);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite) && cut.resize(cut.size() - 10));
    cut.close();
    const QString junk = dir.filePath("junk.bmp");
    QFile text(junk);
    // The text begins with the two letters that mark a bitmap, but no valid header follows.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("BM not a picture") > 0);
    text.close();
    struct Case
    {
        const char* what;
        QString source;
        // How much PicturesReadWhole must grow during the copy.
        int readWhole;
        bool copied;
    };
    const Case cases[] = {
        {"a drawing's 24-bit twin", ours("twin.bmp", 24), 0, true},
        {"a 24-bit bitmap stating its resolution", qts("stated.bmp", "BMP"), 0, true},
        {"an 8-bit bitmap", ours("indexed.bmp", 8), 1, true},
        {"a 32-bit bitmap", ours("deep.bmp", 32), 1, true},
        {"a PNG file", qts("picture.png", "PNG"), 1, true},
        {"a bitmap cut short, as Qt reads it", truncated, 1, true},
        {"no picture", junk, 1, false},
        {"no file", dir.filePath("missing.bmp"), 1, false},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.source.isEmpty()) << c.what;
        const QString copy = dir.filePath("copy.png");
        const QString expected = dir.filePath("expected.png");
        // The cases share one target name. Without this, a copy left by an earlier case would fail
        // the check that no file is made.
        QFile::remove(copy);
        const int before = PicturesReadWhole();
        EXPECT_EQ(CopyPictureAsPng(c.source, copy), c.copied) << c.what;
        // The count is checked before the expected file is built below, so reading the source
        // there cannot disturb it.
        EXPECT_EQ(PicturesReadWhole() - before, c.readWhole) << c.what;
        if (!c.copied) {
            EXPECT_FALSE(QFile::exists(copy)) << c.what;
            continue;
        }
        ASSERT_TRUE(WritePngFile(expected, QImage(c.source))) << c.what;
        QFile made(copy), wanted(expected);
        ASSERT_TRUE(made.open(QIODevice::ReadOnly) && wanted.open(QIODevice::ReadOnly));
        EXPECT_EQ(made.readAll(), wanted.readAll()) << c.what;
    }
}
