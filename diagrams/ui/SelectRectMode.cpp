#include "diagrams/ui/SelectRectMode.h"

#include "diagrams/ui/DrawEntityWnd.h"

#include <QPainter>

CSelectRectMode::CSelectRectMode(CDrawEntityWnd& wnd, QPoint anchor)
    : CInteractionMode(wnd, kModeSelectRect, 0), m_anchor(anchor), m_corner(anchor)
{}

void CSelectRectMode::Move(QPoint client)
{
    m_corner = client;
}

void CSelectRectMode::Scrolled(QPoint delta)
{
    m_anchor -= delta;
}

void CSelectRectMode::Release(QPoint)
{
    CContainer& container = *m_wnd.Container();
    container.UnselectAll();
    DiagramRect area = m_wnd.ScreenToVirtual(
        DiagramRect{m_anchor.x(), m_anchor.y(), m_corner.x(), m_corner.y()}.Normalized());
    if (area.Width() == 0 && area.Height() == 0) {
        area = DiagramRect{area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
    }
    for (int i = 0; i < container.GetSize(); ++i) {
        CEntity* entity = container.GetAt(i);
        if (entity->BodyInRect(area)) {
            entity->Select(true);
        }
    }
}

void CSelectRectMode::Paint(QPainter& painter)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(m_anchor, m_corner).normalized());
    painter.restore();
}
