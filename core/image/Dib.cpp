#include "core/image/Dib.h"

#include "core/base/AppPaths.h"

#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

void Put32(QByteArray& out, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, out.data() + at);
}

int ColorTableEntries(int bitsPerPixel)
{
    return bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
}

// The image in a format whose scan lines hold the file's byte order (indices, BGR, BGRX); a
// 32-bit RGB picture is taken apart a row at a time instead of converted whole.
QImage RowSource(const QImage& image, int bitsPerPixel)
{
    if (bitsPerPixel == 8) {
        return image.convertToFormat(QImage::Format_Indexed8);
    }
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
        const auto* pixels = reinterpret_cast<const QRgb*>(line);
        for (int x = 0; x < src.width(); ++x) {
            out[3 * x] = char(qBlue(pixels[x]));
            out[3 * x + 1] = char(qGreen(pixels[x]));
            out[3 * x + 2] = char(qRed(pixels[x]));
        }
        return;
    }
    std::memcpy(out, line, size_t(src.width()) * size_t(bitsPerPixel / 8));
}

} // namespace

int DibImageSize(int width, int height, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) & ~31) / 8 * height;
}

bool WriteBitmapFile(const QString& path, const QImage& image, int bitsPerPixel)
{
    if (image.isNull() || (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)) {
        return false;
    }
    const QImage src = RowSource(image, bitsPerPixel);
    const int w = src.width();
    const int h = src.height();
    const int entries = ColorTableEntries(bitsPerPixel);
    const int rowBytes = DibImageSize(w, 1, bitsPerPixel);

    QByteArray head(kFileHeaderSize + kInfoHeaderSize + 4 * entries, '\0');
    head[0] = 'B';
    head[1] = 'M';
    Put32(head, 2, quint32(head.size() + rowBytes * h));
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size()) {
        return false;
    }
    QByteArray row(rowBytes, '\0');
    for (int y = h - 1; y >= 0; --y) {
        FileRow(src, y, bitsPerPixel, row.data());
        if (file.write(row) != rowBytes) {
            return false;
        }
    }
    return file.commit();
}

QSize GetBitmapFileSize(const QString& path)
{
    const QSize size = QImageReader(ResolveAppPath(path, PathUse::Read)).size();
    return size.isValid() ? size : QSize(0, 0);
}
