#pragma once

#include "diagrams/framework/Entity.h"

#include <QList>
#include <QPoint>

// The pixels of a line from start to end, the end itself left out (a line of no length has
// none), stepping one pixel along the longer axis.
QList<QPoint> LinePixels(QPoint start, QPoint end);

// Whether the point lies within one pixel, in x and in y, of a pixel of the line.
bool NearLine(QPoint point, QPoint start, QPoint end);

// A straight line between two corners of the entity's rectangle: from (left, top) to (right,
// bottom) as stored, in that direction, so the rectangle is never put in order.
class CDiagramLine : public CEntity
{
public:
    CDiagramLine();

    std::unique_ptr<CEntity> Clone() const override;
    // Stores the edges as passed: no ordering, no size limits, no dialog.
    void SetRect(const DiagramRect& rect) override;
    using CEntity::SetRect;
    bool BodyInRect(const DiagramRect& rect) const override;
    // The line between the rectangle's corners, in the entity's own direction: 1 near it, 2 on
    // its start marker, 7 on its end marker.
    int GetHitCode(QPoint point, const DiagramRect& rect, const CCanvasView& view) const override;
    int GetHitCode(QPoint point) const override;
    void Draw(QPainter& painter, const DiagramRect& rect) override;
    std::optional<Qt::CursorShape> GetCursor(int hitCode) const override;
    void DrawSelectionMarkers(QPainter& painter, const DiagramRect& rect) override;

protected:
    // The rectangle with its corners in the entity's own direction.
    DiagramRect Directed(const DiagramRect& rect) const;
};
