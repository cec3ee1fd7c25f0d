#pragma once

#include "core/base/ReplaceFile.h"

#include <QImage>
#include <QString>

// Writes the picture as a PNG file, replacing an existing one only by a complete new one, and
// a link at the path by the file, never following it, as for every picture of the results. An
// opaque 32-bit picture (a drawing) is written as 8-bit RGB with unfiltered rows at zlib's
// fastest level: a drawing is mostly white, which this packs about as small as the slower
// settings do, in a fraction of the time. Other pictures are written as Qt writes them.
// False when the file could not be written.
bool WritePngFile(const QString& path, const QImage& picture, DiskSync sync = DiskSync::Forced);

// Writes the picture file at source as WritePngFile writes the picture read from it, byte for
// byte. A 24-bit bitmap file (a drawing's twin) goes from its rows straight into the copy
// without being read into a picture first, which takes longer than the encoding. The copies
// are the report's pictures, made again from their drawings whenever missing: they are not
// forced to disk (DiskSync::Deferred).
bool CopyPictureAsPng(const QString& source, const QString& target);

// How many pictures CopyPictureAsPng read whole; for tests.
int PicturesReadWhole();
