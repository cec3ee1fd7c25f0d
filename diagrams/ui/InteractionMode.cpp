#include "diagrams/ui/InteractionMode.h"

CInteractionMode::CInteractionMode(CDrawEntityWnd& wnd, int id, int subMode)
    : m_wnd(wnd), m_id(id), m_subMode(subMode)
{}

bool CInteractionMode::Press(QPoint)
{
    return false;
}

void CInteractionMode::Paint(QPainter&) {}

void CInteractionMode::Scrolled(QPoint) {}

void CInteractionMode::EntityRemoved(CEntity*) {}
