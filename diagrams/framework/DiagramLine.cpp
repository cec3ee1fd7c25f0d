#include "diagrams/framework/DiagramLine.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

QList<QPoint> LinePixels(QPoint start, QPoint end)
{
    QList<QPoint> pixels;
    const int dx = end.x() - start.x();
    const int dy = end.y() - start.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    pixels.reserve(steps);
    for (int i = 0; i < steps; ++i) {
        // Nearest pixel to the exact point, halves rounded away from the start.
        const int x = start.x() + (2 * i * dx + (dx >= 0 ? steps : -steps)) / (2 * steps);
        const int y = start.y() + (2 * i * dy + (dy >= 0 ? steps : -steps)) / (2 * steps);
        pixels.append(QPoint(x, y));
    }
    return pixels;
}

bool NearLine(QPoint point, QPoint start, QPoint end)
{
    for (const QPoint& pixel : LinePixels(start, end)) {
        if (std::abs(point.x() - pixel.x()) <= 1 && std::abs(point.y() - pixel.y()) <= 1) {
            return true;
        }
    }
    return false;
}

CDiagramLine::CDiagramLine()
{
    SetType(QStringLiteral("line"));
    SetMinimumSize(QSize(-1, -1));
}

std::unique_ptr<CEntity> CDiagramLine::Clone() const
{
    auto clone = std::make_unique<CDiagramLine>();
    clone->Copy(*this);
    return clone;
}

void CDiagramLine::SetRect(const DiagramRect& rect)
{
    SetLeft(rect.left);
    SetTop(rect.top);
    SetRight(rect.right);
    SetBottom(rect.bottom);
}

bool CDiagramLine::BodyInRect(const DiagramRect& rect) const
{
    const DiagramRect area = rect.Normalized();
    const DiagramRect r = GetRect();
    for (const QPoint& pixel : LinePixels(QPoint(r.left, r.top), QPoint(r.right, r.bottom))) {
        if (area.Contains(pixel)) {
            return true;
        }
    }
    return false;
}

DiagramRect CDiagramLine::Directed(const DiagramRect& rect) const
{
    DiagramRect d = rect;
    if (m_dRight < m_dLeft) {
        std::swap(d.left, d.right);
    }
    if (m_dBottom < m_dTop) {
        std::swap(d.top, d.bottom);
    }
    return d;
}

int CDiagramLine::GetHitCode(QPoint point, const DiagramRect& rect, const CCanvasView&) const
{
    const DiagramRect d = Directed(rect);
    int code =
        NearLine(point, QPoint(d.left, d.top), QPoint(d.right, d.bottom)) ? kHitBody : kHitNone;
    if (GetSelectionMarkerRect(kHitTopLeft, d)->Contains(point)) {
        code = kHitTopLeft;
    }
    if (GetSelectionMarkerRect(kHitBottomRight, d)->Contains(point)) {
        code = kHitBottomRight;
    }
    return code;
}

int CDiagramLine::GetHitCode(QPoint point) const
{
    // Put in order as a window's rectangle is, so the direction is taken from the entity.
    return GetHitCode(point, GetRect().Normalized(), CCanvasView());
}

void CDiagramLine::Draw(QPainter& painter, const DiagramRect& rect)
{
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(rect.left, rect.top, rect.right, rect.bottom);
}

std::optional<Qt::CursorShape> CDiagramLine::GetCursor(int hitCode) const
{
    if (hitCode == kHitBody || hitCode == kHitTopLeft || hitCode == kHitBottomRight) {
        return Qt::SizeAllCursor;
    }
    return std::nullopt;
}

void CDiagramLine::DrawSelectionMarkers(QPainter& painter, const DiagramRect& rect)
{
    painter.setBrush(Qt::black);
    DrawGdiRectangle(painter, *GetSelectionMarkerRect(kHitTopLeft, rect));
    DrawGdiRectangle(painter, *GetSelectionMarkerRect(kHitBottomRight, rect));
}
