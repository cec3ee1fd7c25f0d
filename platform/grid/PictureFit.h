#pragma once

#include <QRect>
#include <QSize>

// Where a picture cell draws a picture of the given size in the drawing rectangle (left, top,
// right, bottom, with width right - left): fitted keeping its proportions, shrunk to 95 % and
// centred. An empty picture or rectangle gives an empty result.
QRect FitPictureInCell(const QSize& picture, int left, int top, int right, int bottom);
