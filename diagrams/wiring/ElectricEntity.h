#pragma once

#include "diagrams/framework/EquipmentEntity.h"

#include <QPoint>
#include <QRect>

// A unit of the wiring diagram: an equipment box of a fixed symbol size placed by its anchor
// (left edge, middle height), with the junction where the signal wire attaches. Everything is
// in canvas units; the wire builder reads the junction before the unit is first drawn.
class CElectricEntity : public CEquipmentEntity
{
public:
    // The rectangle from the anchor: half the symbol's height above it and its height below,
    // cut to the symbol's size, so in effect the anchor is the middle of the left edge.
    void SetPosition(int x, int y);
    // The rectangle's left edge and middle height.
    QPoint Anchor() const;
    // The rectangle in canvas units, its edges cut toward zero.
    QRect CanvasRect() const;
    // Where the signal wire attaches.
    virtual QPoint Junction() const = 0;

    int m_bRefreshable = 0;

protected:
    CElectricEntity(int width, int height);
    // A new symbol size: the size limits follow and the unit keeps its anchor.
    void SetSymbolSize(int width, int height);

    int m_nWidth;
    int m_nHeight;
};
