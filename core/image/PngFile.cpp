#include "core/image/PngFile.h"

#include <QImageWriter>
#include <QSaveFile>
#include <csetjmp>
#include <png.h>

namespace {

void WriteBytes(png_structp png, png_bytep data, size_t length)
{
    auto* file = static_cast<QSaveFile*>(png_get_io_ptr(png));
    if (file->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
        png_error(png, "write failed");
}

void Flush(png_structp) {}

// libpng reports its errors by a long jump to here; nothing in this frame needs destroying.
bool WriteRows(png_structp png, png_infop info, const QImage& picture, QSaveFile& file)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &file, WriteBytes, Flush);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (picture.dotsPerMeterX() > 0 || picture.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(picture.dotsPerMeterX()),
                     png_uint_32(picture.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // A 32-bit RGB pixel lies in memory as blue, green, red and a filler byte.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < picture.height(); ++y)
        png_write_row(png, picture.constScanLine(y));
    png_write_end(png, info);
    return true;
}

bool WriteOpaque(const QImage& picture, QSaveFile& file)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WriteRows(png, info, picture, file);
    png_destroy_write_struct(&png, &info);
    return written;
}

} // namespace

bool WritePngFile(const QString& path, const QImage& picture)
{
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (picture.format() == QImage::Format_RGB32) {
        if (!WriteOpaque(picture, file))
            return false;
    } else {
        QImageWriter writer(&file, "png");
        if (!writer.write(picture))
            return false;
    }
    return file.commit();
}
