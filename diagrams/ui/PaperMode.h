#pragma once

#include "diagrams/ui/InteractionMode.h"

// Mode 5: the paper's right and/or bottom edge follows the pointer (by the marker dragged),
// never below 1 and, under restraint, never inside the entities or the margins.
class CPaperMode : public CInteractionMode
{
public:
    CPaperMode(CDrawEntityWnd& wnd, int marker);

    void Move(QPoint client) override;
    void Release(QPoint client) override;
};
