#pragma once

#include "diagrams/ui/InteractionMode.h"

// Mode 2: the leading entity (or the one selected) follows the pointer at the offset the
// press found, and every other selected entity moves with it; on release the entities take
// whole (and, when snapping, grid) positions.
class CMoveMode : public CInteractionMode
{
public:
    explicit CMoveMode(CDrawEntityWnd& wnd);

    void Move(QPoint client) override;
    void Release(QPoint client) override;
};
