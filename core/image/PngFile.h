#pragma once

#include <QImage>
#include <QString>

// Writes the picture as a PNG file, replacing an existing one only by a complete new one. An
// opaque 32-bit picture (a drawing) is written as 8-bit RGB with unfiltered rows at zlib's
// fastest level: a drawing is mostly white, which this packs about as small as the slower
// settings do, in a fraction of the time. Other pictures are written as Qt writes them.
// False when the file could not be written.
bool WritePngFile(const QString& path, const QImage& picture);
