#pragma once

#include "diagrams/ui/InteractionMode.h"

// Mode 4: a template is armed; a press on the paper places a copy of it there as a point and
// sizes it by dragging (resize mode with the bottom-right marker).
class CDrawMode : public CInteractionMode
{
public:
    explicit CDrawMode(CDrawEntityWnd& wnd);

    bool Press(QPoint client) override;
    void Move(QPoint client) override;
    void Release(QPoint client) override;
};
