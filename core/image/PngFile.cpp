/*
 * Writes pictures as PNG files, by libpng directly where the pixels are opaque and already lie as
 * blue, green, red bytes, and by Qt's image writer otherwise. Both direct ways describe their
 * pixels as a Rows with a function that finds row y from the top, so WriteRows need not know
 * whether it reads a mapped bitmap file or a QImage. CopyPictureAsPng tries the mapped file first
 * and loads the whole picture only when that does not apply.
 */
#include "core/image/PngFile.h"

#include "core/image/Dib.h"

#include <QFile>
#include <QIODevice>
#include <QImageWriter>
#include <QtEndian>
#include <atomic>
#include <csetjmp>
#include <optional>
#include <png.h>

namespace {

// Counts the copies that could not be made from mapped rows; atomic, as copies run on worker
// threads.
std::atomic<int> g_readWhole = 0;

// Rows of blue, green, red bytes (each followed by a filler byte when padded) and what the
// copy says of their resolution.
struct Rows
{
    int width = 0;
    int height = 0;
    bool padded = false;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    // Gets source back as its first argument; the two must match, BitmapRow with a BitmapRows and
    // PictureRow with a QImage.
    const uchar* (*row)(const void* source, int y) = nullptr;
    const void* source = nullptr;
};

void WriteBytes(png_structp png, png_bytep data, size_t length)
{
    auto* file = static_cast<QIODevice*>(png_get_io_ptr(png));
    // png_error does not return: it jumps to the setjmp in WriteRows, so a short write ends the
    // whole picture.
    if (file->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
        png_error(png, "write failed");
}

// Needed though empty: given no flush function, libpng falls back on one that takes the io pointer
// for a C FILE.
void Flush(png_structp) {}

// libpng reports its errors by a long jump to here; nothing in this frame needs destroying.
bool WriteRows(png_structp png, png_infop info, const Rows& rows, QIODevice& file)
{
    // Returns 0 when first called and another value when libpng jumps back here after an error.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &file, WriteBytes, Flush);
    png_set_IHDR(png, info, png_uint_32(rows.width), png_uint_32(rows.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (rows.dotsPerMeterX > 0 || rows.dotsPerMeterY > 0)
        png_set_pHYs(png, info, png_uint_32(rows.dotsPerMeterX), png_uint_32(rows.dotsPerMeterY),
                     PNG_RESOLUTION_METER);
    // Unfiltered rows at compression level 1 trade a larger file for a faster write.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // These describe the rows handed in, not the file, which the header declares as plain RGB:
    // libpng swaps blue and red, and drops the filler byte of padded rows, as it takes each row.
    png_set_bgr(png);
    if (rows.padded)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < rows.height; ++y)
        png_write_row(png, rows.row(rows.source, y));
    png_write_end(png, info);
    return true;
}

bool WriteOpaque(const QString& path, const Rows& rows, DiskSync sync)
{
    return ReplaceFile(path, sync, LinkAtName::Replaced, [&](QIODevice& file) {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        const bool written = info && WriteRows(png, info, rows, file);
        // Reached after a failure too, since WriteRows catches libpng's jump. A struct that could
        // not be created is null, which this call accepts.
        png_destroy_write_struct(&png, &info);
        return written;
    });
}

// A mapped 24-bit bitmap file: its rows lie bottom-up, each padded to 32 bits.
struct BitmapRows
{
    const uchar* pixels = nullptr;
    int rowBytes = 0;
    int height = 0;
};

const uchar* BitmapRow(const void* source, int y)
{
    const auto* bitmap = static_cast<const BitmapRows*>(source);
    // Row 0 of the picture is the last in the file: with a height of 3 it starts two rows in.
    return bitmap->pixels + qsizetype(bitmap->height - 1 - y) * bitmap->rowBytes;
}

const uchar* PictureRow(const void* source, int y)
{
    return static_cast<const QImage*>(source)->constScanLine(y);
}

// The resolution Qt gives a picture read from a bitmap file that states none.
int DefaultDotsPerMeter(bool x)
{
    // Made once; only its default resolution is used.
    static const QImage blank(1, 1, QImage::Format_RGB32);
    return x ? blank.dotsPerMeterX() : blank.dotsPerMeterY();
}

// The copy of an uncompressed bottom-up 24-bit bitmap file from its rows; nullopt for a file
// of another kind.
std::optional<bool> CopyBitmapRows(QFile& file, const QString& target)
{
    const qint64 size = file.size();
    // The two headers take 14 + 40 = 54 bytes, so a shorter file cannot hold the fields read
    // below.
    const uchar* bytes = size >= 54 ? file.map(0, size) : nullptr;
    if (!bytes)
        return std::nullopt;
    const auto u16 = [&](int at) {
        return qFromLittleEndian<quint16>(bytes + at);
    };
    const auto i32 = [&](int at) {
        return qFromLittleEndian<qint32>(bytes + at);
    };
    const qint64 offset = qFromLittleEndian<quint32>(bytes + 10);
    const int width = i32(18);
    const int height = i32(22);
    // A negative height, which marks rows stored top-down, is left to the other way too. The limit
    // on the width keeps the row size within an int.
    if (bytes[0] != 'B' || bytes[1] != 'M' || i32(14) != 40 || u16(26) != 1 || u16(28) != 24 ||
        i32(30) != 0 || width <= 0 || height <= 0 || width > (1 << 20) || height > (1 << 20))
        return std::nullopt;
    const int rowBytes = DibImageSize(width, 1, 24);
    // The last row must end inside the mapping: 2 by 2 pixels take 8 bytes a row, so a file with
    // offset 54 needs 70 bytes.
    if (offset < 54 || offset + qint64(rowBytes) * height > size)
        return std::nullopt;
    const BitmapRows bitmap{bytes + offset, rowBytes, height};
    const int xPerMeter = i32(38);
    const int yPerMeter = i32(42);
    Rows rows{width,
              height,
              false,
              xPerMeter > 0 ? xPerMeter : DefaultDotsPerMeter(true),
              yPerMeter > 0 ? yPerMeter : DefaultDotsPerMeter(false),
              BitmapRow,
              &bitmap};
    // Rows points to the local bitmap and into the mapping, so both must last until this returns.
    // A failed write comes back as false, not nullopt, and the caller does not try the other way.
    return WriteOpaque(target, rows, DiskSync::Deferred);
}

} // namespace

bool WritePngFile(const QString& path, const QImage& picture, DiskSync sync)
{
    if (picture.isNull())
        return false;
    // This format has no alpha, only a filler byte, so nothing is lost by writing plain RGB. Other
    // formats, those with transparency included, go to Qt's writer.
    if (picture.format() == QImage::Format_RGB32) {
        const Rows rows{picture.width(),         picture.height(), true,    picture.dotsPerMeterX(),
                        picture.dotsPerMeterY(), PictureRow,       &picture};
        return WriteOpaque(path, rows, sync);
    }
    return ReplaceFile(path, sync, LinkAtName::Replaced,
                       [&](QIODevice& file) { return QImageWriter(&file, "png").write(picture); });
}

bool CopyPictureAsPng(const QString& source, const QString& target)
{
    QFile file(source);
    if (file.open(QIODevice::ReadOnly))
        if (const std::optional<bool> copied = CopyBitmapRows(file, target))
            return *copied;
    ++g_readWhole;
    // A source that cannot be opened or decoded gives a null image, which WritePngFile answers
    // with false before touching the target.
    return WritePngFile(target, QImage(source), DiskSync::Deferred);
}

int PicturesReadWhole()
{
    return g_readWhole;
}
