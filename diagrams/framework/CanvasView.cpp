#include "diagrams/framework/CanvasView.h"

QPoint CCanvasView::ScreenToVirtual(QPoint client) const
{
    return QPoint(RoundHalfUp((client.x() + scroll.x()) / zoom),
                  RoundHalfUp((client.y() + scroll.y()) / zoom));
}

DiagramRect CCanvasView::ScreenToVirtual(const DiagramRect& client) const
{
    const QPoint a = ScreenToVirtual(QPoint(client.left, client.top));
    const QPoint b = ScreenToVirtual(QPoint(client.right, client.bottom));
    return DiagramRect{a.x(), a.y(), b.x(), b.y()}.Normalized();
}

DiagramRect CCanvasView::VirtualToScreen(double left, double top, double right, double bottom) const
{
    return DiagramRect{RoundHalfUp(left * zoom) - scroll.x(), RoundHalfUp(top * zoom) - scroll.y(),
                       RoundHalfUp(right * zoom) - scroll.x(),
                       RoundHalfUp(bottom * zoom) - scroll.y()}
        .Normalized();
}

DiagramRect CCanvasView::VirtualToScreen(const DiagramRect& canvas) const
{
    return VirtualToScreen(canvas.left, canvas.top, canvas.right, canvas.bottom);
}

QPoint CCanvasView::ScreenToCanvasPixels(QPoint client) const
{
    const QPoint unit = ScreenToVirtual(client);
    if (zoom == 1.0) {
        return unit;
    }
    return QPoint(int(unit.x() * zoom), int(unit.y() * zoom));
}

double SnapToGrid(double value, int spacing)
{
    if (spacing < 1) {
        return value;
    }
    return double(RoundHalfUp(value / spacing)) * spacing;
}
