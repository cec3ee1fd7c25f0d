#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Two pieces of geometry of the drawings. A box (left, top, right, bottom) is the QRect
// (left, top, right - left, bottom - top): its right edge is x() + width().

// Where a width x height picture is drawn inside box with a 1-pixel margin: as large as fits,
// keeping its proportions, centred. A picture about the size of the inner box (less than 2
// pixels off each way) fills it; a box without room inside, or a picture without size, gets
// the inner box.
QRect FitRectKeepAspect(int width, int height, const QRect& box);

// The corner points of a wiring connector from start to end. Level with each other, the
// connector arches 15 pixels above the two points (always listed from left to right); with
// end directly below start it runs around the box's right side (rightSide) or left side.
// Any other position gives no points. points is emptied first.
void RouteConnector(QList<QPoint>& points, bool rightSide, QPoint start, const QRect& box,
                    QPoint end);
