#pragma once

#include "core/base/ReplaceFile.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Windows bitmap files: a packed device-independent bitmap (information header, colour table,
// pixel rows bottom-up) behind a 14-byte file header. The depth is fixed by the caller, never
// taken from the screen, so files are the same on every machine.

// Bytes of the pixel rows: each row padded to 32 bits.
int DibImageSize(int width, int height, int bitsPerPixel);

// The bytes of the file WriteBitmapFile writes of a picture of that size and depth.
qint64 BitmapFileSize(QSize size, int bitsPerPixel);

// Writes the image as a bitmap file at 8 (256-entry colour table), 24 or 32 bits per pixel,
// a row at a time, so a large picture is never held twice. False for a null image, another
// depth or a file that could not be written completely; an existing file is replaced only by
// a complete new one (ReplaceFile). A link at the path is replaced, never followed, as for
// every picture of the results.
bool WriteBitmapFile(const QString& path, const QImage& image, int bitsPerPixel,
                     DiskSync sync = DiskSync::Forced);

// The picture's width and height in pixels; 0 × 0 when the file cannot be read as a picture.
QSize GetBitmapFileSize(const QString& path);
