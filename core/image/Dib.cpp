/*
 * Builds Windows bitmap files byte by byte and works out their sizes. WriteBitmapFile brings the
 * picture into a layout FileRow can copy from, lays out both headers and the colour table in one
 * zeroed block, then hands the rows to ReplaceFile in batches, bottom row first. The size
 * functions share the row arithmetic with the writer, so a size computed beforehand matches the
 * file written.
 */
#include "core/image/Dib.h"

#include "core/base/AppPaths.h"
#include "core/base/ReplaceFile.h"

#include <QIODevice>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kRowsBytesAtOnce = 1 << 20;

void Put32(QByteArray& out, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, out.data() + at);
}

int ColorTableEntries(int bitsPerPixel)
{
    // 8 bits give 256 entries of four bytes each; 24 and 32 bits have no table.
    return bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
}

// The image in a format whose scan lines hold the file's byte order (indices, BGR, BGRX); a
// 32-bit RGB picture is taken apart a row at a time instead of converted whole.
QImage RowSource(const QImage& image, int bitsPerPixel)
{
    if (bitsPerPixel == 8) {
        return image.convertToFormat(QImage::Format_Indexed8);
    }
    // Passed on without a converted copy; FileRow tests for the same depth and format and leaves
    // out each pixel's fourth byte.
    if (bitsPerPixel == 24 && image.format() == QImage::Format_RGB32) {
        return image;
    }
    return image.convertToFormat(bitsPerPixel == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
}

// Row y of the source in the file's byte order; the padding is left as it is.
void FileRow(const QImage& src, int y, int bitsPerPixel, char* out)
{
    const uchar* line = src.constScanLine(y);
    if (bitsPerPixel == 24 && src.format() == QImage::Format_RGB32) {
        const auto* pixel = reinterpret_cast<const QRgb*>(line);
        const QRgb* end = pixel + src.width();
        for (; pixel != end; ++pixel, out += 3) {
            out[0] = char(qBlue(*pixel));
            out[1] = char(qGreen(*pixel));
            out[2] = char(qRed(*pixel));
        }
        return;
    }
    std::memcpy(out, line, size_t(src.width()) * size_t(bitsPerPixel / 8));
}

} // namespace

int DibImageSize(int width, int height, int bitsPerPixel)
{
    // Rounds the row's bits up to a multiple of 32 before turning them into bytes: 3 pixels at 24
    // bits are 72 bits, rounded to 96, so 12 bytes.
    return ((width * bitsPerPixel + 31) & ~31) / 8 * height;
}

qint64 BitmapFileSize(QSize size, int bitsPerPixel)
{
    // Only one row is sized in int; the product with the height is taken in 64 bits.
    return kFileHeaderSize + kInfoHeaderSize + 4 * ColorTableEntries(bitsPerPixel) +
           qint64(DibImageSize(size.width(), 1, bitsPerPixel)) * size.height();
}

bool WriteBitmapFile(const QString& path, const QImage& image, int bitsPerPixel, DiskSync sync)
{
    if (image.isNull() || (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)) {
        return false;
    }
    const QImage src = RowSource(image, bitsPerPixel);
    const int w = src.width();
    const int h = src.height();
    const int entries = ColorTableEntries(bitsPerPixel);
    const int rowBytes = DibImageSize(w, 1, bitsPerPixel);

    // Fields not set below stay zero, as do the colour table entries beyond the picture's own
    // colours.
    QByteArray head(kFileHeaderSize + kInfoHeaderSize + 4 * entries, '\0');
    head[0] = 'B';
    head[1] = 'M';
    Put32(head, 2, quint32(head.size() + rowBytes * h));
    // Where the pixel rows start: 54 at 24 and 32 bits, 1078 at 8 bits with its 1024-byte table.
    Put32(head, 10, quint32(head.size()));
    Put32(head, kFileHeaderSize, kInfoHeaderSize);
    Put32(head, kFileHeaderSize + 4, quint32(w));
    Put32(head, kFileHeaderSize + 8, quint32(h)); // positive: rows bottom-up
    qToLittleEndian<quint16>(1, head.data() + kFileHeaderSize + 12);
    qToLittleEndian<quint16>(quint16(bitsPerPixel), head.data() + kFileHeaderSize + 14);
    Put32(head, kFileHeaderSize + 20, quint32(rowBytes * h)); // compression (16) none; rest 0

    char* table = head.data() + kFileHeaderSize + kInfoHeaderSize;
    const QList<QRgb> colors = src.colorTable();
    for (int i = 0; i < entries && i < colors.size(); ++i) {
        table[4 * i] = char(qBlue(colors[i]));
        table[4 * i + 1] = char(qGreen(colors[i]));
        table[4 * i + 2] = char(qRed(colors[i]));
    }
    // Rows go to the file a megabyte at a time: one write for each row would cost more than
    // converting it.
    const int rowsAtOnce = std::clamp(kRowsBytesAtOnce / std::max(rowBytes, 1), 1, std::max(h, 1));
    return ReplaceFile(path, sync, LinkAtName::Replaced, [&](QIODevice& file) {
        if (file.write(head) != head.size())
            return false;
        // The buffer is zeroed once and used again for each batch. FileRow never touches the
        // padding, so it stays zero in each row.
        QByteArray rows(qsizetype(rowBytes) * rowsAtOnce, '\0');
        for (int y = h - 1; y >= 0;) {
            char* out = rows.data();
            // Fills one batch, moving up the picture: with 10 rows and 4 at once, rows 9 to 6, 5
            // to 2, then 1 and 0. The last batch may be short, so the bytes to write are counted
            // from where out stopped.
            for (const int last = std::max(y - rowsAtOnce + 1, 0); y >= last; --y, out += rowBytes)
                FileRow(src, y, bitsPerPixel, out);
            const qint64 bytes = out - rows.constData();
            if (file.write(rows.constData(), bytes) != bytes)
                return false;
        }
        return true;
    });
}

QSize GetBitmapFileSize(const QString& path)
{
    // Asks the reader for the size alone, without decoding the pixels into an image. An unreadable
    // file gives an invalid size of -1 by -1, which is turned into 0 by 0.
    const QSize size = QImageReader(ResolveAppPath(path, PathUse::Read)).size();
    return size.isValid() ? size : QSize(0, 0);
}
