#include "diagrams/framework/EquipmentEntity.h"

#include "core/base/Geometry.h"
#include "diagrams/framework/EntityPictures.h"
#include "diagrams/framework/PipeLineSegment.h"

#include <QImage>
#include <QPainter>

CEquipmentEntity::CEquipmentEntity()
{
    m_nKind = -1;
}

std::unique_ptr<CEntity> CEquipmentEntity::Clone() const
{
    auto clone = std::make_unique<CEquipmentEntity>();
    clone->Copy(*this);
    return clone;
}

void CEquipmentEntity::Draw(QPainter& painter, const DiagramRect& rect)
{
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    if (const QImage* picture = EntityPicture(m_szFileName)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(FitRectKeepAspect(picture->width(), picture->height(), rect.ToQRect()),
                          *picture);
    }
    if (!m_bShowTitle)
        return;
    const QFont font = painter.font();
    painter.setFont(DiagramLabelFont(m_dZoom));
    painter.setBackgroundMode(Qt::TransparentMode);
    const int top = rect.top - 1 - int(12 * m_dZoom);
    painter.drawText(QRect(rect.left, top, rect.Width(), rect.top - 1 - top),
                     Qt::AlignCenter | Qt::TextSingleLine, GetTitle());
    painter.setFont(font);
}

void CEquipmentEntity::DrawSelectionMarkers(QPainter& painter, const DiagramRect& rect)
{
    painter.setBrush(Qt::black);
    for (int marker : {kHitTopLeft, kHitTopRight, kHitBottomLeft, kHitBottomRight})
        DrawGdiRectangle(painter, *GetSelectionMarkerRect(marker, rect));
}
