#include "diagrams/wiring/WiringPaint.h"

#include "core/base/Geometry.h"
#include "diagrams/framework/DiagramRect.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

// Arial's character cell (ascent plus descent) per em, in font units: 2355 / 2048.
constexpr double kEmPerCell = 2048.0 / 2355.0;

} // namespace

QPoint CWiringPaint::Map(QPoint canvas) const
{
    return QPoint(RoundHalfUp(canvas.x() * m_zoom), RoundHalfUp(canvas.y() * m_zoom));
}

QRect CWiringPaint::Map(int left, int top, int right, int bottom) const
{
    const QPoint a = Map(QPoint(left, top));
    const QPoint b = Map(QPoint(right, bottom));
    return Edges(a.x(), a.y(), b.x(), b.y());
}

QRect CWiringPaint::Map(const QRect& canvas) const
{
    return Map(canvas.left(), canvas.top(), canvas.left() + canvas.width(),
               canvas.top() + canvas.height());
}

void CWiringPaint::Line(QPoint from, QPoint to)
{
    m_painter.drawLine(Map(from), Map(to));
}

void CWiringPaint::Polyline(const QList<QPoint>& canvas)
{
    QList<QPoint> pixels;
    pixels.reserve(canvas.size());
    for (const QPoint& p : canvas)
        pixels << Map(p);
    m_painter.drawPolyline(pixels.constData(), int(pixels.size()));
}

void CWiringPaint::Box(int left, int top, int right, int bottom)
{
    const QRect r = Map(left, top, right, bottom);
    if (r.width() > 0 && r.height() > 0)
        m_painter.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
}

void CWiringPaint::Picture(const QImage& picture, const QRect& canvasBox)
{
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(Map(FittedPicture(picture, canvasBox)), picture);
}

void CWiringPaint::Text(const QRect& canvasBox, int flags, const QString& text, int cellHeight)
{
    const QFont font = m_painter.font();
    const Qt::BGMode mode = m_painter.backgroundMode();
    m_painter.setFont(WiringFont(cellHeight * m_zoom));
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.drawText(Map(canvasBox), flags | Qt::TextSingleLine | Qt::TextDontClip, text);
    m_painter.setFont(font);
    m_painter.setBackgroundMode(mode);
}

QRect FittedPicture(const QImage& picture, const QRect& canvasBox)
{
    return FitRectKeepAspect(picture.width(), picture.height(), canvasBox);
}

QFont WiringFont(double cellPixels)
{
    QFont font(QStringLiteral("Arial"));
    // The cell height rounds first, as a font is made for a whole number of pixels.
    font.setPixelSize(std::max(1, RoundHalfUp(RoundHalfUp(cellPixels) * kEmPerCell)));
    font.setWeight(QFont::Normal);
    return font;
}
