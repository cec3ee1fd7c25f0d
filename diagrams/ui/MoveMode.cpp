#include "diagrams/ui/MoveMode.h"

#include "diagrams/ui/DrawEntityWnd.h"

#include <algorithm>

CMoveMode::CMoveMode(CDrawEntityWnd& wnd) : CInteractionMode(wnd, kModeMove, 0) {}

void CMoveMode::Move(QPoint client)
{
    CEntity* lead = m_wnd.MovingObject() ? m_wnd.MovingObject() : m_wnd.GetSelectedObject();
    if (!lead) {
        return;
    }
    const QPoint target = m_wnd.ScreenToVirtual(client - m_wnd.MoveOffset());
    double dx = target.x() - std::min(lead->Left(), lead->Right());
    double dy = target.y() - std::min(lead->Top(), lead->Bottom());
    CContainer& container = *m_wnd.Container();
    if (const std::optional<QRectF> area = m_wnd.RestraintArea()) {
        // The whole selection stays inside.
        QRectF box;
        for (int i = 0; i < container.GetSize(); ++i) {
            const CEntity* e = container.GetAt(i);
            if (e->IsSelected()) {
                box |= QRectF(QPointF(e->Left(), e->Top()), QPointF(e->Right(), e->Bottom()))
                           .normalized();
            }
        }
        dx = std::max(area->left() - box.left(), std::min(dx, area->right() - box.right()));
        dy = std::max(area->top() - box.top(), std::min(dy, area->bottom() - box.bottom()));
    }
    for (int i = 0; i < container.GetSize(); ++i) {
        CEntity* e = container.GetAt(i);
        if (e->IsSelected()) {
            e->MoveRect(dx, dy);
        }
    }
}

void CMoveMode::Release(QPoint)
{
    CContainer& container = *m_wnd.Container();
    for (int i = 0; i < container.GetSize(); ++i) {
        CEntity* e = container.GetAt(i);
        if (!e->IsSelected()) {
            continue;
        }
        DiagramRect r = e->GetRect();
        const int left = int(m_wnd.Snap(r.left, 0));
        const int top = int(m_wnd.Snap(r.top, 1));
        r = r.Translated(left - r.left, top - r.top);
        m_wnd.MoveObject(e, r);
    }
    container.SetModified(true);
}
