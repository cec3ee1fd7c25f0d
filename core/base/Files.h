#pragma once

#include <QImage>
#include <QString>
#include <memory>

// Picture files and existence checks. Paths may be written the program's way, with
// backslashes and in any letter case ("<program folder>\bmp\Unit.BMP"); they are resolved
// against what exists on disk.

// The picture folder of the program folder, with a trailing separator, so that picture names
// from the product tables can be appended.
QString GetBmpDirectory();

// True when a file or folder exists at the path. The name is taken literally: "*" and "?" in
// a name from the data match nothing but themselves.
bool FileExists(const QString& path);

// The picture of a bitmap file; null when it cannot be loaded.
std::unique_ptr<QImage> LoadBitmapFile(const QString& path);

// Loads the picture into image; false (and image untouched) when it cannot be loaded.
bool LoadBitmapInto(const QString& path, QImage& image);
