#pragma once

#include "diagrams/framework/DiagramLine.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QFont;

// Where a polyline's label goes: the middle of its longest segment.
struct LabelPosition
{
    bool found = false;
    double orientation = 0.0; // 0 for a vertical segment, 90 otherwise
    QPoint midpoint;
    QPoint from, to; // the segment's ends
};

// The font of line labels and node titles: "Arial" at 12 pixels times the zoom, normal weight.
QFont DiagramLabelFont(double zoom, double pixelsAtZoomOne = 12.0);

// A polyline with a label on its longest segment; the base of pipe lines and wires. Its points
// are canvas pixels at the zoom in force when the line was built (the editors rebuild their
// lines when the zoom changes) and are drawn unscaled. The rectangle is the label box.
class CPipeLineSegment : public CDiagramLine
{
public:
    CPipeLineSegment();

    std::unique_ptr<CEntity> Clone() const override;
    // Also the points, label and colour, so a clone draws as its source.
    void Copy(const CEntity& source) override;
    // The polyline in the colour of its state, and the title over its label point.
    void Draw(QPainter& painter, const DiagramRect& rect) override;
    // Canvas units: 1 near the rectangle's diagonal, 2 on a point's marker or the label.
    int GetHitCode(QPoint point) const override;
    // A client point of the window whose view is given, in that window's canvas pixels:
    // 1 near the rectangle's diagonal; 2 on a point's marker, the label box or the band along
    // a level or upright segment.
    int GetHitCode(QPoint point, const DiagramRect& rect, const CCanvasView& view) const override;
    // A marker at every point and one at the label, whatever rectangle is given.
    void DrawSelectionMarkers(QPainter& painter, const DiagramRect& rect) override;
    // The marker around the point with that index (callers pass indexes inside the list).
    virtual DiagramRect GetPointMarkerRect(int index) const;

    // The middle of the longest segment (the first of equals); the last segment instead when
    // minimumLast is not 0, there are more than two points and the last is longer than it.
    // Not found with fewer than two points.
    LabelPosition GetLabelPosition(double minimumLast = 0.0) const;
    // The box the title is drawn in at a zoom: centred over the label point, one
    // round(12 × zoom) per character wide; none without a label point.
    std::optional<QRect> TitleBox(double zoom) const;

    const QList<QPoint>& Points() const { return m_points; }
    void SetPoints(const QList<QPoint>& points) { m_points = points; }
    int GetColorState() const { return m_nColorState; }
    void SetColorState(int state) { m_nColorState = state; }
    bool GetShowLabel() const { return m_bShowLabel; }
    void SetShowLabel(bool show) { m_bShowLabel = show; }
    QPoint GetLabelPos() const { return m_labelPos; }
    QSize GetLabelSize() const { return m_labelSize; }

    // 0 black, 1 blue, 2 red; any other value black.
    static QColor ColorOfState(int state);

    // A label text in the diagrams' label font, centred on one line in the box, over what lies
    // below it.
    static void DrawLabel(QPainter& painter, double zoom, const QRect& box, const QString& text);

protected:
    // Points and label of this line drawn with the pen given.
    void DrawPolyline(QPainter& painter, const QColor& color) const;

    bool m_bShowLabel = true;
    int m_nColorState = 0;
    QPoint m_labelPos;
    QSize m_labelSize;
    QList<QPoint> m_points;
};
