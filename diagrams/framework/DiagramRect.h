#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

// Pixel rounding of the drawings: add 0.5 and cut toward zero, as every scaled edge, marker
// and label of a diagram is rounded. Image files depend on it; do not replace by std::round.
inline int RoundHalfUp(double value)
{
    return int(value + 0.5);
}

// An integer rectangle given by its edges, as the diagrams hit-test and draw it: the right and
// bottom edges lie outside, and a rectangle whose edges are not in order has no inside. Kept
// apart from QRect, whose right() is one less and which orders its edges in places.
struct DiagramRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(QPoint p) const
    {
        return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom;
    }
    DiagramRect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
    DiagramRect Translated(int dx, int dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    // Empty when the two do not overlap.
    DiagramRect Intersected(const DiagramRect& o) const
    {
        const DiagramRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                            std::min(bottom, o.bottom)};
        return r.IsEmpty() ? DiagramRect{} : r;
    }
    // The same area for Qt's painting and widgets; only for normalised rectangles.
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    // A rectangle centred on a point, halves of the size taken with integer division.
    static DiagramRect Around(QPoint centre, int width, int height)
    {
        return {centre.x() - width / 2, centre.y() - height / 2, centre.x() + width / 2,
                centre.y() + height / 2};
    }

    bool operator==(const DiagramRect&) const = default;
};
