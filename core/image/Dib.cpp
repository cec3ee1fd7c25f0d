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

} // namespace

int DibImageSize(int width, int height, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) & ~31) / 8 * height;
}

QByteArray BitmapToDib(const QImage& image, int bitsPerPixel)
{
    if (image.isNull() || (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)) {
        return {};
    }
    // Formats whose scan lines hold the DIB's byte order: indices, BGR, BGRX.
    const QImage src = bitsPerPixel == 8    ? image.convertToFormat(QImage::Format_Indexed8)
                       : bitsPerPixel == 24 ? image.convertToFormat(QImage::Format_BGR888)
                                            : image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width();
    const int h = src.height();
    const int entries = ColorTableEntries(bitsPerPixel);
    const int rowBytes = DibImageSize(w, 1, bitsPerPixel);
    const int imageSize = rowBytes * h;

    QByteArray dib(kInfoHeaderSize + 4 * entries + imageSize, '\0');
    Put32(dib, 0, kInfoHeaderSize);
    Put32(dib, 4, quint32(w));
    Put32(dib, 8, quint32(h)); // positive: rows bottom-up
    qToLittleEndian<quint16>(1, dib.data() + 12);
    qToLittleEndian<quint16>(quint16(bitsPerPixel), dib.data() + 14);
    Put32(dib, 20, quint32(imageSize)); // compression (16) none; the rest 0

    char* table = dib.data() + kInfoHeaderSize;
    const QList<QRgb> colors = src.colorTable();
    for (int i = 0; i < entries && i < colors.size(); ++i) {
        table[4 * i] = char(qBlue(colors[i]));
        table[4 * i + 1] = char(qGreen(colors[i]));
        table[4 * i + 2] = char(qRed(colors[i]));
    }
    char* pixels = table + 4 * entries;
    for (int y = 0; y < h; ++y) {
        const uchar* line = src.constScanLine(y);
        std::memcpy(pixels + (h - 1 - y) * rowBytes, line, size_t(w) * size_t(bitsPerPixel / 8));
    }
    return dib;
}

bool WriteDibFile(const QString& path, const QByteArray& dib)
{
    if (dib.size() < kInfoHeaderSize) {
        return false;
    }
    const int bitsPerPixel = qFromLittleEndian<quint16>(dib.constData() + 14);
    QByteArray header(kFileHeaderSize, '\0');
    header[0] = 'B';
    header[1] = 'M';
    Put32(header, 2, quint32(kFileHeaderSize + dib.size()));
    Put32(header, 10,
          quint32(kFileHeaderSize + kInfoHeaderSize + 4 * ColorTableEntries(bitsPerPixel)));
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
           file.write(dib) == dib.size() && file.commit();
}

QSize GetBitmapFileSize(const QString& path)
{
    const QSize size = QImageReader(ResolveAppPath(path, PathUse::Read)).size();
    return size.isValid() ? size : QSize(0, 0);
}
