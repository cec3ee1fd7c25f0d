#include "diagrams/ui/ResizeMode.h"

#include "diagrams/ui/DrawEntityWnd.h"

#include <algorithm>

DraggedEdges EdgesOfMarker(int code)
{
    DraggedEdges e;
    e.left = code == kHitTopLeft || code == kHitBottomLeft || code == kHitLeftMiddle;
    e.right = code == kHitTopRight || code == kHitBottomRight || code == kHitRightMiddle;
    e.top = code == kHitTopLeft || code == kHitTopMiddle || code == kHitTopRight;
    e.bottom = code == kHitBottomLeft || code == kHitBottomMiddle || code == kHitBottomRight;
    return e;
}

namespace {

// An edge dragged to v, the opposite edge at `other`, kept within the size limits (-1: none);
// `sign` is +1 for a right or bottom edge, -1 for a left or top one.
double LimitEdge(double v, double other, int minimum, int maximum, int sign)
{
    const double size = (v - other) * sign;
    if (minimum != -1 && size < minimum) {
        return other + sign * minimum;
    }
    if (maximum != -1 && size > maximum) {
        return other + sign * maximum;
    }
    return v;
}

} // namespace

CResizeMode::CResizeMode(CDrawEntityWnd& wnd, int marker, CEntity* entity)
    : CInteractionMode(wnd, kModeResize, marker), m_entity(entity)
{}

void CResizeMode::EntityRemoved(CEntity* entity)
{
    if (entity == m_entity) {
        m_entity = nullptr;
    }
}

void CResizeMode::Move(QPoint client)
{
    if (!m_entity) {
        return;
    }
    QPointF p = m_wnd.ScreenToVirtual(client);
    if (const std::optional<QRectF> area = m_wnd.RestraintArea()) {
        p = QPointF(std::clamp(p.x(), area->left(), area->right()),
                    std::clamp(p.y(), area->top(), area->bottom()));
    }
    const DraggedEdges edges = EdgesOfMarker(SubMode());
    const QSize minimum = m_entity->GetMinimumSize();
    const QSize maximum = m_entity->GetMaximumSize();
    double l = m_entity->Left(), t = m_entity->Top();
    double r = m_entity->Right(), b = m_entity->Bottom();
    if (edges.left) {
        l = LimitEdge(p.x(), r, minimum.width(), maximum.width(), -1);
    }
    if (edges.right) {
        r = LimitEdge(p.x(), l, minimum.width(), maximum.width(), +1);
    }
    if (edges.top) {
        t = LimitEdge(p.y(), b, minimum.height(), maximum.height(), -1);
    }
    if (edges.bottom) {
        b = LimitEdge(p.y(), t, minimum.height(), maximum.height(), +1);
    }
    m_entity->SetRect(l, t, r, b);
}

void CResizeMode::Release(QPoint)
{
    if (!m_wnd.m_bSnapToGrid) {
        m_wnd.Container()->SetModified(true);
        return;
    }
    const DraggedEdges edges = EdgesOfMarker(SubMode());
    CContainer& container = *m_wnd.Container();
    for (int i = 0; i < container.GetSize(); ++i) {
        CEntity* e = container.GetAt(i);
        if (!e->IsSelected()) {
            continue;
        }
        e->SetRect(edges.left ? m_wnd.Snap(e->Left(), 0) : e->Left(),
                   edges.top ? m_wnd.Snap(e->Top(), 1) : e->Top(),
                   edges.right ? m_wnd.Snap(e->Right(), 0) : e->Right(),
                   edges.bottom ? m_wnd.Snap(e->Bottom(), 1) : e->Bottom());
    }
    container.SetModified(true);
}
