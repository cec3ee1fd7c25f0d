#pragma once

#include "diagrams/ui/InteractionMode.h"

// Mode 1: a rectangle from the press point to the pointer; on release every entity whose body
// touches it is selected (a click without moving takes the 2 x 2 square around the point).
class CSelectRectMode : public CInteractionMode
{
public:
    CSelectRectMode(CDrawEntityWnd& wnd, QPoint anchor);

    void Move(QPoint client) override;
    void Release(QPoint client) override;
    void Paint(QPainter& painter) override;
    void Scrolled(QPoint delta) override;

private:
    QPoint m_anchor; // client pixels
    QPoint m_corner;
};
