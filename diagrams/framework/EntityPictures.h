#pragma once

#include <QString>

class QImage;

// The picture files the diagrams' entities draw. A file is read once and read again only when
// it changes on disk, so that repainting a diagram of many units does not read every picture
// each time. Paths are resolved as the program writes them (any letter case, backslashes).

// The picture, or none when the file is missing or is no picture. Valid until the next call
// for the same path.
const QImage* EntityPicture(const QString& path);
