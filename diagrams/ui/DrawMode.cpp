#include "diagrams/ui/DrawMode.h"

#include "diagrams/ui/DrawEntityWnd.h"

CDrawMode::CDrawMode(CDrawEntityWnd& wnd) : CInteractionMode(wnd, kModeDraw, 0) {}

bool CDrawMode::Press(QPoint client)
{
    const QPoint p = m_wnd.ScreenToVirtual(client);
    const std::optional<QRectF> area = m_wnd.RestraintArea();
    if ((area && !area->contains(p)) || !m_wnd.GetDrawingObject()) {
        m_wnd.SetInteractMode(kModeIdle); // frees this mode
        return false;
    }
    CDrawEntityWnd& wnd = m_wnd; // this mode ends below
    wnd.Container()->Snapshot();
    wnd.UnselectAll();
    std::unique_ptr<CEntity> entity = wnd.GetDrawingObject()->Clone();
    const double x = wnd.Snap(p.x(), 0);
    const double y = wnd.Snap(p.y(), 1);
    entity->SetRect(x, y, x, y);
    entity->Select(true);
    wnd.AddObject(std::move(entity));
    // Resize mode takes the topmost selected entity: the new one.
    wnd.SetInteractMode(kModeResize, kHitBottomRight);
    return true;
}

void CDrawMode::Move(QPoint) {}

void CDrawMode::Release(QPoint) {}
