#include "diagrams/EquipmentMap.h"

CNodeView* CEquipmentMap::CreateView(IPipingCanvas& canvas)
{
    if (m_pView) {
        // Branch parts and free slots keep the view they have; units are drawn anew.
        if (m_nStyle != kOutdoorUnit && m_nStyle != kIndoorUnit)
            return m_pView;
        // Dropped through the canvas: freeing it here would leave the canvas holding it.
        canvas.RemoveObject(m_pView);
        m_pView = nullptr;
    }
    m_pView = canvas.CreateView(*this);
    return m_pView;
}

void CEquipmentMap::RemoveChildView(IPipingCanvas& canvas, int slot)
{
    CEquipmentMap* child = Child(slot);
    if (!child || !child->m_pView || child->m_nStyle == kDistributor)
        return;
    canvas.RemoveObject(child->m_pView);
    // The child may stay in the tree; it must not keep pointing at the freed view.
    child->m_pView = nullptr;
}
