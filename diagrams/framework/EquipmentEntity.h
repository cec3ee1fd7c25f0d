#pragma once

#include "diagrams/framework/Entity.h"

// The drawn box of a piece of equipment: its picture fitted into the box and, when asked, its
// title above it. The base of the piping views and of the wiring diagram's units.
class CEquipmentEntity : public CEntity
{
public:
    CEquipmentEntity();

    // A plain equipment box with the entity data only: no picture, no title shown.
    std::unique_ptr<CEntity> Clone() const override;
    void Draw(QPainter& painter, const DiagramRect& rect) override;
    // The four corner markers only.
    void DrawSelectionMarkers(QPainter& painter, const DiagramRect& rect) override;

    // The full path of the picture file; empty for none.
    void SetFileName(const QString& path) { m_szFileName = path; }
    QString GetFileName() const { return m_szFileName; }

    int m_bShowTitle = 0;

protected:
    QString m_szFileName;
};
