/*
 * Computes where a picture sits inside a box and which corner points a wiring line passes through,
 * in pixel coordinates and with no state kept between calls.
 */
#include "core/base/Geometry.h"

#include <algorithm>
#include <cstdlib>

QRect FitRectKeepAspect(int width, int height, const QRect& box)
{
    const int innerW = box.width() - 2;
    const int innerH = box.height() - 2;
    const QRect inner(box.left() + 1, box.top() + 1, innerW, innerH);
    if (std::abs(innerW - width) < 2 && std::abs(innerH - height) < 2)
        return inner;
    if (innerW <= 0 || innerH <= 0 || width <= 0 || height <= 0)
        return inner; // the scale below would divide by zero
    // The larger ratio wins, so both sides fit: 200 x 100 in an inner 100 x 100 gives ratios 2 and
    // 1, scale 2 and a 100 x 50 picture, placed 25 pixels below the inner top.
    const double scale =
        std::max(static_cast<double>(width) / innerW, static_cast<double>(height) / innerH);
    const int fitW = static_cast<int>(width / scale);
    const int fitH = static_cast<int>(height / scale);
    return QRect((innerW - fitW) / 2 + box.left() + 1, (innerH - fitH) / 2 + box.top() + 1, fitW,
                 fitH);
}

void RouteConnector(QList<QPoint>& points, bool rightSide, QPoint start, const QRect& box,
                    QPoint end)
{
    points.clear();
    const int x1 = start.x(), y1 = start.y(), x2 = end.x(), y2 = end.y();
    const int dx = x2 - x1, dy = y2 - y1;
    if (dy == 0 && dx > 0) {
        points << start << QPoint(x1 + 15, y1 - 15) << QPoint(x2 - 15, y2 - 15) << end;
    } else if (dy == 0 && dx < 0) {
        points << end << QPoint(x2 + 15, y2 - 15) << QPoint(x1 - 15, y1 - 15) << start;
    } else if (dx == 0 && dy > 0) {
        // s mirrors the horizontal offsets, so one point list serves both sides.
        const int s = rightSide ? 1 : -1;
        // QRect::right() would be one pixel short, since it returns x() + width() - 1.
        const int edge = rightSide ? box.x() + box.width() : box.x();
        points << start << QPoint(x1 + s * 15, y1 - 15) << QPoint(edge + s * 5, y1 - 15)
               << QPoint(edge + s * 10, y1 - 10) << QPoint(edge + s * 10, y2 - 20)
               << QPoint(edge + s * 5, y2 - 15) << QPoint(x2 + s * 15, y2 - 15) << end;
    }
}
