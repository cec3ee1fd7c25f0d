#include "diagrams/wiring/ElectricEntity.h"

CElectricEntity::CElectricEntity(int width, int height) : m_nWidth(width), m_nHeight(height)
{
    SetType(QStringLiteral("EQUIPMENT"));
    SetConstraints(QSize(width, height), QSize(width, height));
    m_bShowTitle = 1;
    SetPosition(0, 0);
}

void CElectricEntity::SetPosition(int x, int y)
{
    SetRect(double(x), double(y - m_nHeight / 2), double(x + m_nWidth), double(y + m_nHeight));
}

QPoint CElectricEntity::Anchor() const
{
    const QRect r = CanvasRect();
    return QPoint(r.left(), (r.top() + r.top() + r.height()) / 2);
}

QRect CElectricEntity::CanvasRect() const
{
    const DiagramRect r = GetRect().Normalized();
    return r.ToQRect();
}

void CElectricEntity::SetSymbolSize(int width, int height)
{
    const QPoint anchor = Anchor();
    m_nWidth = width;
    m_nHeight = height;
    SetConstraints(QSize(width, height), QSize(width, height));
    SetPosition(anchor.x(), anchor.y());
}
