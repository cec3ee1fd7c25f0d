#include "diagrams/framework/PipeLineSegment.h"

#include <QFont>
#include <QPainter>
#include <cmath>

QFont DiagramLabelFont(double zoom, double pixelsAtZoomOne)
{
    QFont font(QStringLiteral("Arial"));
    // A label never vanishes into a zero-pixel font at the smallest zooms.
    font.setPixelSize(std::max(1, RoundHalfUp(pixelsAtZoomOne * zoom)));
    font.setWeight(QFont::Normal);
    return font;
}

CPipeLineSegment::CPipeLineSegment()
{
    SetType(QStringLiteral("PIPELINE"));
    SetTitle(QString());
    SetMinimumSize(QSize(-1, -1));
}

std::unique_ptr<CEntity> CPipeLineSegment::Clone() const
{
    auto clone = std::make_unique<CPipeLineSegment>();
    clone->Copy(*this);
    return clone;
}

void CPipeLineSegment::Copy(const CEntity& source)
{
    CDiagramLine::Copy(source);
    if (const auto* line = dynamic_cast<const CPipeLineSegment*>(&source)) {
        m_bShowLabel = line->m_bShowLabel;
        m_nColorState = line->m_nColorState;
        m_labelPos = line->m_labelPos;
        m_labelSize = line->m_labelSize;
        m_points = line->m_points;
        // The label box as it was: a pipe line's box is taller than its size limits allow.
        SetLeft(line->m_dLeft);
        SetTop(line->m_dTop);
        SetRight(line->m_dRight);
        SetBottom(line->m_dBottom);
    }
}

QColor CPipeLineSegment::ColorOfState(int state)
{
    switch (state) {
    case 1:
        return QColor(0, 90, 245);
    case 2:
        return QColor(255, 0, 0);
    default:
        return QColor(0, 0, 0);
    }
}

LabelPosition CPipeLineSegment::GetLabelPosition(double minimumLast) const
{
    LabelPosition found;
    if (m_points.size() < 2) {
        return found;
    }
    const auto length = [this](qsizetype i) {
        const QPoint d = m_points[i + 1] - m_points[i];
        return std::sqrt(double(d.x()) * d.x() + double(d.y()) * d.y());
    };
    qsizetype best = 0;
    for (qsizetype i = 1; i + 1 < m_points.size(); ++i) {
        if (length(i) > length(best)) {
            best = i;
        }
    }
    const qsizetype last = m_points.size() - 2;
    if (minimumLast != 0.0 && m_points.size() > 2 && length(last) > minimumLast) {
        best = last;
    }
    const QPoint a = m_points[best];
    const QPoint b = m_points[best + 1];
    found.found = true;
    found.midpoint = QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    found.from = a;
    found.to = b;
    found.orientation = std::abs(a.x() - b.x()) <= 0.00001 ? 0.0 : 90.0;
    return found;
}

std::optional<QRect> CPipeLineSegment::TitleBox(double zoom) const
{
    const LabelPosition label = GetLabelPosition();
    if (!label.found) {
        return std::nullopt;
    }
    const int d = RoundHalfUp(12 * zoom);
    const int length = int(GetTitle().size());
    const int left = label.midpoint.x() - length * d / 2;
    const int top = label.midpoint.y() - int(12 * zoom) - 1;
    return QRect(left, top, d * length, label.midpoint.y() - 1 - top);
}

void CPipeLineSegment::DrawPolyline(QPainter& painter, const QColor& color) const
{
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::black);
    if (!m_points.isEmpty()) {
        painter.drawPolyline(m_points.constData(), int(m_points.size()));
    }
    painter.setPen(QPen(Qt::black, 0));
}

void CPipeLineSegment::Draw(QPainter& painter, const DiagramRect&)
{
    DrawPolyline(painter, ColorOfState(m_nColorState));
    if (!m_bShowLabel || GetTitle().isEmpty()) {
        return;
    }
    const std::optional<QRect> box = TitleBox(m_dZoom);
    if (!box) {
        return;
    }
    DrawLabel(painter, m_dZoom, *box, GetTitle());
}

void CPipeLineSegment::DrawLabel(QPainter& painter, double zoom, const QRect& box,
                                 const QString& text)
{
    // The painter's font and background mode are put back; a whole save would cost more than
    // the text on a diagram of thousands of labels.
    const QFont font = painter.font();
    const Qt::BGMode mode = painter.backgroundMode();
    painter.setFont(DiagramLabelFont(zoom));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.setFont(font);
    painter.setBackgroundMode(mode);
}

DiagramRect CPipeLineSegment::GetPointMarkerRect(int index) const
{
    return DiagramRect::Around(m_points[index], m_markerSize.width(), m_markerSize.height());
}

int CPipeLineSegment::GetHitCode(QPoint point) const
{
    const DiagramRect r = GetRect();
    int code =
        NearLine(point, QPoint(r.left, r.top), QPoint(r.right, r.bottom)) ? kHitBody : kHitNone;
    for (int i = 0; i < m_points.size(); ++i) {
        if (GetPointMarkerRect(i).Contains(point)) {
            code = kHitTopLeft;
        }
    }
    const LabelPosition label = GetLabelPosition();
    if (label.found &&
        DiagramRect::Around(label.midpoint, m_markerSize.width(), m_markerSize.height())
            .Contains(point)) {
        code = kHitTopLeft;
    }
    return code;
}

int CPipeLineSegment::GetHitCode(QPoint client, const DiagramRect& rect,
                                 const CCanvasView& view) const
{
    // The points are canvas pixels, so the pointer and the rectangle are taken there too.
    const QPoint point = view.ScreenToCanvasPixels(client);
    const DiagramRect d = Directed(rect.Translated(view.scroll.x(), view.scroll.y()));
    int code =
        NearLine(point, QPoint(d.left, d.top), QPoint(d.right, d.bottom)) ? kHitBody : kHitNone;
    const int mw = m_markerSize.width();
    const int mh = m_markerSize.height();
    for (int i = 0; i < m_points.size(); ++i) {
        if (GetPointMarkerRect(i).Contains(point)) {
            code = kHitTopLeft;
        }
    }
    const LabelPosition label = GetLabelPosition();
    if (label.found &&
        DiagramRect::Around(label.midpoint, (mw / 2) * 10 * 2, (mh / 2) * 4 * 2).Contains(point)) {
        code = kHitTopLeft;
    }
    for (int i = 0; i + 1 < m_points.size(); ++i) {
        const QPoint a = m_points[i];
        const QPoint b = m_points[i + 1];
        DiagramRect band;
        if (a.y() == b.y()) {
            band = {std::min(a.x(), b.x()), a.y() - mw, std::max(a.x(), b.x()), a.y() + mw};
        } else if (a.x() == b.x()) {
            band = {a.x() - mw, std::min(a.y(), b.y()), a.x() + mw, std::max(a.y(), b.y())};
        } else {
            continue; // sloping segments have no band
        }
        if (band.Contains(point)) {
            code = kHitTopLeft;
        }
    }
    return code;
}

void CPipeLineSegment::DrawSelectionMarkers(QPainter& painter, const DiagramRect&)
{
    painter.setBrush(Qt::black);
    for (int i = 0; i < m_points.size(); ++i) {
        DrawGdiRectangle(painter, GetPointMarkerRect(i));
    }
    const LabelPosition label = GetLabelPosition();
    if (label.found) {
        DrawGdiRectangle(painter, DiagramRect::Around(label.midpoint, m_markerSize.width(),
                                                      m_markerSize.height()));
    }
}
