#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QFont;
class QImage;
class QPainter;

// Drawing in canvas units. The wiring symbols compute every point, box and junction in canvas
// units and map them to pixels only as they draw, so the wires built from the junctions meet
// the terminals at every zoom and in the metafile drawn at zoom 1.
class CWiringPaint
{
public:
    CWiringPaint(QPainter& painter, double zoom) : m_painter(painter), m_zoom(zoom) {}

    QPoint Map(QPoint canvas) const;
    // A box given by its edges (left, top, right, bottom).
    QRect Map(int left, int top, int right, int bottom) const;
    QRect Map(const QRect& canvas) const;

    void Line(QPoint from, QPoint to);
    void Polyline(const QList<QPoint>& canvas);
    // A Windows Rectangle(): the edges drawn from left, top to one short of right, bottom,
    // filled with the brush.
    void Box(int left, int top, int right, int bottom);
    // The picture in the box given by its edges, keeping its proportions.
    void Picture(const QImage& picture, const QRect& canvasBox);
    // One line of text in the box with the alignment, in "Arial" of that cell height (canvas
    // units) at the zoom, over a transparent background.
    void Text(const QRect& canvasBox, int flags, const QString& text, int cellHeight);

    QPainter& Painter() { return m_painter; }

private:
    QPainter& m_painter;
    double m_zoom;
};

// The box (left, top, right, bottom) as a QRect.
inline QRect Edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// The right and bottom edges of a box, which lie just outside it.
inline int RightEdge(const QRect& box)
{
    return box.left() + box.width();
}
inline int BottomEdge(const QRect& box)
{
    return box.top() + box.height();
}

// Where a picture of that size lies when fitted into a canvas box keeping its proportions.
QRect FittedPicture(const QImage& picture, const QRect& canvasBox);

// "Arial" whose character cell is that many pixels high, as a font made with a positive
// height: the em is a little smaller than the cell.
QFont WiringFont(double cellPixels);
