#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <optional>

// Constants and the header of enhanced metafiles ([MS-EMF]) as our writer and reader use them.

// The reference screen of every metafile we write and of every bitmap we make from one: a fixed
// 96 pixels per inch, so files do not depend on the machine. 1920 pixels are exactly 508 mm.
constexpr int kEmfScreenPixelsX = 1920;
constexpr int kEmfScreenPixelsY = 1440;
constexpr int kEmfScreenMillimetersX = 508;
constexpr int kEmfScreenMillimetersY = 381;
constexpr int kEmfDpi = 96;

enum EmfRecordType : quint32
{
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_SELECTCLIPPATH = 67,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    EMR_EXTCREATEPEN = 95,
};

// What the header record tells about a metafile.
struct EmfHeader
{
    QRect bounds;       // device pixels, inclusive
    QRect frame;        // 0.01 mm, inclusive: left, top, right, bottom as stored
    QSize devicePixels; // the reference device
    QSize deviceMillimeters;
    quint32 bytes = 0;
    quint32 records = 0;
    quint16 handles = 0;
};

// The header of a metafile's bytes; nothing when they do not begin with a valid header record.
std::optional<EmfHeader> ReadEmfHeader(const QByteArray& data);

// The size in pixels of a metafile's picture at the reference screen, taken from its frame
// only: each coordinate becomes trunc(coordinate × pixels / (millimetres × 100)).
QSize EmfFramePixelSize(const EmfHeader& header);

// The frame coordinate (0.01 mm) that the size rule above turns back into exactly `pixels`.
int EmfFrameUnitsForPixels(int pixels, int screenPixels, int screenMillimeters);
