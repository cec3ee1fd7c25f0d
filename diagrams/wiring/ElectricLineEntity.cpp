#include "diagrams/wiring/ElectricLineEntity.h"

#include "diagrams/wiring/WiringPaint.h"

#include <QPainter>
#include <cstdlib>

namespace {

constexpr int kCableTextHeight = 12;

// Whether the point lies within `reach` of the segment's box: the wires run level and upright.
bool NearSegment(QPoint p, QPoint a, QPoint b, int reach)
{
    return p.x() >= std::min(a.x(), b.x()) - reach && p.x() <= std::max(a.x(), b.x()) + reach &&
           p.y() >= std::min(a.y(), b.y()) - reach && p.y() <= std::max(a.y(), b.y()) + reach;
}

} // namespace

CElectricLineEntity::CElectricLineEntity(const QList<QPoint>& points)
{
    SetPoints(points);
    if (!points.isEmpty())
        SetRect(DiagramRect{points.front().x(), points.front().y(), points.front().x(),
                            points.front().y()});
    SetShowLabel(false);
}

std::optional<QRect> CElectricLineEntity::CableTextBox() const
{
    const LabelPosition label = GetLabelPosition();
    if (!label.found)
        return std::nullopt;
    const QPoint m = label.midpoint;
    return Edges(m.x() + 2, m.y() - 13, m.x() + 152, m.y());
}

void CElectricLineEntity::Draw(QPainter& painter, const DiagramRect&)
{
    SetColorState(2);
    CWiringPaint paint(painter, m_dZoom);
    painter.setPen(
        QPen(ColorOfState(GetColorState()), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    paint.Polyline(Points());
    painter.setPen(QPen(Qt::black, 0));
    if (const std::optional<QRect> box = CableTextBox())
        paint.Text(*box, Qt::AlignLeft | Qt::AlignBottom, GetTitle(), kCableTextHeight);
}

void CElectricLineEntity::DrawSelectionMarkers(QPainter&, const DiagramRect&) {}

int CElectricLineEntity::GetHitCode(QPoint point) const
{
    const int reach = m_markerSize.width() / 2;
    const QList<QPoint>& points = Points();
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
        if (NearSegment(point, points[i], points[i + 1], reach))
            return kHitBody;
    return kHitNone;
}

int CElectricLineEntity::GetHitCode(QPoint point, const DiagramRect&, const CCanvasView& view) const
{
    return GetHitCode(view.ScreenToVirtual(point));
}
