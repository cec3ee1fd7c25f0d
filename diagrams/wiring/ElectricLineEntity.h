#pragma once

#include "diagrams/framework/PipeLineSegment.h"

// A run of the signal wire between two units: a red polyline with the cable's text beside its
// longest segment. Its points are canvas units, like the units' junctions it joins, and are
// scaled when drawn and hit-tested, so a wire never comes apart from its terminals at another
// zoom. A selected wire shows no markers.
class CElectricLineEntity : public CPipeLineSegment
{
public:
    explicit CElectricLineEntity(const QList<QPoint>& points);

    void Draw(QPainter& painter, const DiagramRect& rect) override;
    void DrawSelectionMarkers(QPainter& painter, const DiagramRect& rect) override;
    // Canvas units: 1 on or beside a segment.
    int GetHitCode(QPoint point) const override;
    // A client point of the window whose view is given: 1 on or beside a segment.
    int GetHitCode(QPoint point, const DiagramRect& rect, const CCanvasView& view) const override;

    // The box of the cable text in canvas units: beside the middle of the longest segment,
    // 150 wide, its bottom on that point; none with fewer than two points.
    std::optional<QRect> CableTextBox() const;
};
