#include "diagrams/ui/PaperMode.h"

#include "diagrams/ui/DrawEntityWnd.h"
#include "diagrams/ui/ResizeMode.h"

#include <algorithm>
#include <cmath>

CPaperMode::CPaperMode(CDrawEntityWnd& wnd, int marker) : CInteractionMode(wnd, kModePaper, marker)
{}

void CPaperMode::Move(QPoint client)
{
    const QPoint p = m_wnd.ScreenToVirtual(client);
    const DraggedEdges edges = EdgesOfMarker(SubMode());
    QSize paper = m_wnd.GetVirtualSize();
    int least = 1, leastHeight = 1;
    if (m_wnd.m_nRestraint != 0) {
        // Not inside the entities' extent (and the right and bottom margins under restraint 2).
        const CContainer& container = *m_wnd.Container();
        double right = 0, bottom = 0;
        for (int i = 0; i < container.GetSize(); ++i) {
            const CEntity* e = container.GetAt(i);
            right = std::max({right, e->Left(), e->Right()});
            bottom = std::max({bottom, e->Top(), e->Bottom()});
        }
        const QMargins& m = m_wnd.m_margins;
        const bool inMargins = m_wnd.m_nRestraint == 2;
        least = std::max(
            {least, int(std::ceil(right)) + (inMargins ? m.right() : 0), m.left() + m.right()});
        leastHeight = std::max({leastHeight, int(std::ceil(bottom)) + (inMargins ? m.bottom() : 0),
                                m.top() + m.bottom()});
    }
    // Markers on the right (4, 7, 9) move the width, markers at the bottom (5, 6, 7) the height.
    if (edges.right) {
        paper.setWidth(std::max(least, p.x()));
    }
    if (edges.bottom) {
        paper.setHeight(std::max(leastHeight, p.y()));
    }
    m_wnd.SetVirtualSize(paper);
}

void CPaperMode::Release(QPoint) {}
