#pragma once

#include "platform/emf/EmfRecordWriter.h"

#include <QBrush>
#include <QFont>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <optional>

// Turns QPainter calls into metafile records. Coordinates are mapped through the painter's
// transform here and written as device pixels, so players need no world-transform support.
// Gradients and patterns are written as the brush's colour; images are composed on white.
class EmfPaintEngine : public QPaintEngine
{
public:
    EmfPaintEngine();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    Type type() const override { return User; }

    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;

    // The metafile of the last painting that ended; empty before.
    QByteArray result() const { return m_result; }

private:
    enum class Dc
    {
        Unknown,
        Stock,
        Ours
    };

    bool axisAligned() const;
    int devicePenWidth() const;
    void addBounds(const QRectF& deviceRect, bool stroked);
    // Deletes one of our objects; when the device context holds it, the stock object is
    // selected in its place first.
    void deleteObject(qint32 handle, Dc& selected, qint32 stock);
    // Selects our pen or brush when used, the stock null object otherwise.
    void selectPen(bool use);
    void selectBrush(bool use);
    void selectFont(const QFont& font, double angle);
    void setFillMode(Qt::FillRule rule);
    void writePolygons(EmfRecordType type, const QList<QPolygonF>& polygons);
    void writeClip();

    EmfRecordWriter m_out;
    QByteArray m_result;
    QRect m_bounds;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    bool m_penDirty = true;
    bool m_brushDirty = true;
    bool m_penMade = false;
    bool m_brushMade = false;
    std::optional<QPainterPath> m_clip; // device coordinates; none: no clipping
    bool m_clipEnabled = false;

    // What the metafile's device context holds now.
    Dc m_dcPen = Dc::Unknown;
    Dc m_dcBrush = Dc::Unknown;
    Dc m_dcFont = Dc::Unknown;
    std::optional<QRgb> m_dcTextColor;
    std::optional<Qt::FillRule> m_dcFillRule;
    QString m_fontKey; // the font our handle holds, or empty
};
