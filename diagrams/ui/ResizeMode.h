#pragma once

#include "diagrams/ui/InteractionMode.h"

// Mode 3: the edges of the dragged marker (the sub-mode, a hit code 2-9) follow the pointer,
// within the entity's size limits and the restraint; on release the dragged edges of every
// selected entity snap to the grid when snapping.
class CResizeMode : public CInteractionMode
{
public:
    CResizeMode(CDrawEntityWnd& wnd, int marker, CEntity* entity);

    void Move(QPoint client) override;
    void Release(QPoint client) override;
    void EntityRemoved(CEntity* entity) override;

private:
    CEntity* m_entity; // the entity being sized; not owned
};

// Which edges a marker drags.
struct DraggedEdges
{
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};
DraggedEdges EdgesOfMarker(int hitCode);
