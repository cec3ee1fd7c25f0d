#include "diagrams/wiring/WiringDiagram.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/framework/DiagramPicture.h"
#include "diagrams/wiring/ElectricInEntity.h"
#include "diagrams/wiring/ElectricLineEntity.h"
#include "diagrams/wiring/ElectricOutEntity.h"
#include "diagrams/wiring/UnitLabel.h"
#include "diagrams/wiring/WiringImages.h"
#include "diagrams/wiring/WiringLayout.h"
#include "diagrams/wiring/WiringNodes.h"
#include "project/Project.h"

#include <QFileInfo>

CWiringDiagram::CWiringDiagram(CContainer& container) : m_pContainer(&container)
{
    m_pContainer->AddHolder(this);
}

CWiringDiagram::~CWiringDiagram()
{
    DetachSystem();
    if (m_pContainer)
        m_pContainer->RemoveHolder(this);
}

void CWiringDiagram::SetSystem(CUnitSystem* system)
{
    DetachSystem();
    m_pUnitSystem = system;
}

void CWiringDiagram::DetachSystem()
{
    if (m_pUnitSystem) {
        for (const auto& node : m_pUnitSystem->m_EquipmentAr) {
            CElectricEntity** link = nullptr;
            QPoint* place = nullptr;
            bool* placed = nullptr;
            if (node->m_nStyle == kOutdoorUnit) {
                auto& out = static_cast<COutUnitMap&>(*node);
                link = &out.m_pWiring;
                place = &out.m_ElePoint;
                placed = &out.m_bHasElePoint;
            } else if (node->m_nStyle == kIndoorUnit) {
                auto& in = static_cast<CInUnitMap&>(*node);
                link = &in.m_pWiring;
                place = &in.m_ElePoint;
                placed = &in.m_bHasElePoint;
            }
            if (link && *link) {
                *place = (*link)->Anchor();
                *placed = true;
                *link = nullptr;
            }
        }
    }
    ClearDiagram();
}

void CWiringDiagram::ForgetSystem()
{
    m_pUnitSystem = nullptr;
    ClearDiagram();
}

void CWiringDiagram::ClearDiagram()
{
    m_pOutEntity = nullptr;
    m_InEntities.clear();
    m_Wires.clear();
    m_Fresh.clear();
    if (m_pContainer)
        m_pContainer->RemoveAll();
}

void CWiringDiagram::LayoutUnits(const CProject& project)
{
    m_MissingUnits.clear();
    m_Fresh.clear();
    if (!m_pUnitSystem || m_pUnitSystem->m_EquipmentAr.empty() || !m_pContainer)
        return;
    CEquipmentMap* first = m_pUnitSystem->m_EquipmentAr.front().get();
    if (first->m_nStyle == kOutdoorUnit) {
        auto& root = static_cast<COutUnitMap&>(*first);
        if (!root.m_pWiring) {
            root.m_ElePoint = kOutdoorWiringPosition;
            root.m_bHasElePoint = true;
            m_pOutEntity =
                static_cast<CElectricOutEntity*>(m_pContainer->Add(CreateWiringEntity(root)));
            m_Fresh << m_pOutEntity;
        }
    }
    int place = 0;
    for (const auto& node : m_pUnitSystem->m_EquipmentAr) {
        if (node->m_nStyle != kIndoorUnit)
            continue;
        auto& in = static_cast<CInUnitMap&>(*node);
        const QPoint position = IndoorWiringPosition(place++);
        if (!in.m_pUnit) {
            m_MissingUnits << IndoorUnitLabel(in, project.m_nSelection);
            continue;
        }
        in.m_ElePoint = position;
        in.m_bHasElePoint = true;
        if (in.m_pWiring)
            continue;
        std::unique_ptr<CElectricInEntity> entity = CreateWiringEntity(in, project);
        entity->SetPosition(position.x(), position.y());
        m_InEntities << static_cast<CElectricInEntity*>(m_pContainer->Add(std::move(entity)));
        m_Fresh << m_InEntities.back();
    }
}

void CWiringDiagram::RefreshUnits(const CProject& project)
{
    const QList<const CElectricEntity*> fresh = m_Fresh;
    m_Fresh.clear();
    if (!m_pUnitSystem)
        return;
    // Entities the layout has just made show their nodes already: reading a unit's pictures
    // from the product database again would only slow down drawing many systems.
    for (const auto& node : m_pUnitSystem->m_EquipmentAr) {
        if (node->m_nStyle == kOutdoorUnit) {
            auto& out = static_cast<COutUnitMap&>(*node);
            if (!fresh.contains(out.m_pWiring))
                UpdateWiringEntity(out);
        } else if (node->m_nStyle == kIndoorUnit) {
            auto& in = static_cast<CInUnitMap&>(*node);
            if (!fresh.contains(in.m_pWiring))
                UpdateWiringEntity(in, project);
        }
    }
}

void CWiringDiagram::RemoveWires()
{
    const QList<CElectricLineEntity*> wires = m_Wires;
    m_Wires.clear();
    if (m_pContainer)
        for (CElectricLineEntity* wire : wires)
            m_pContainer->Remove(wire);
}

bool CWiringDiagram::BuildWires(const CProject& project)
{
    m_bImageWritten = false;
    m_szImagePath.clear();
    return RouteWires(project) && WriteDrawings(project);
}

bool CWiringDiagram::RouteWires(const CProject& project)
{
    RemoveWires();
    if (!m_pOutEntity || !m_pContainer || !m_pUnitSystem)
        return false;
    const QString cable = CableText(project.m_nUnit != 0);
    for (int i = 0; i < m_InEntities.size(); ++i) {
        const CElectricInEntity* target = m_InEntities[i];
        QList<QPoint> points;
        if (i == 0) {
            points = FirstWirePoints(m_pOutEntity->Junction(), target->Junction());
        } else {
            const CElectricInEntity* source = m_InEntities[i - 1];
            points =
                NextWirePoints(i, source->Junction(), source->CanvasRect(), target->Junction());
        }
        if (points.isEmpty())
            continue;
        auto wire = std::make_unique<CElectricLineEntity>(points);
        wire->SetTitle(cable);
        wire->SetColorState(1);
        m_Wires << static_cast<CElectricLineEntity*>(m_pContainer->Add(std::move(wire)));
    }
    return true;
}

bool CWiringDiagram::WriteDrawings(const CProject& project)
{
    m_bImageWritten = false;
    m_szImagePath.clear();
    if (!m_pOutEntity || !m_pContainer || !m_pUnitSystem)
        return false;
    m_szImagePath = WiringImagePath(m_pUnitSystem->m_szKeyName, QStringLiteral(".emf"));
    const QByteArray signature = WiringSignature(*m_pUnitSystem, project);
    // A click that changed nothing drawn leaves the drawings as they are: painting a drawing
    // into its bitmap takes a while.
    QByteArray drawn = signature;
    for (const CElectricEntity* unit : Units())
        drawn += QByteArray::number(unit->Left()) + ',' + QByteArray::number(unit->Top()) + ';';
    if (drawn == m_WrittenDrawing && IsWiringImageFresh(m_szImagePath, signature) &&
        QFileInfo::exists(WiringImagePath(m_pUnitSystem->m_szKeyName, QStringLiteral(".bmp")))) {
        m_bImageWritten = true;
        return true;
    }
    m_bImageWritten = WriteDiagramWithBmp(*m_pContainer, m_szImagePath);
    m_WrittenDrawing = m_bImageWritten ? drawn : QByteArray();
    if (m_bImageWritten)
        RecordWiringImage(m_szImagePath, signature);
    return m_bImageWritten;
}

QList<const CElectricEntity*> CWiringDiagram::Units() const
{
    QList<const CElectricEntity*> units;
    if (m_pOutEntity)
        units << m_pOutEntity;
    for (const CElectricInEntity* unit : m_InEntities)
        units << unit;
    return units;
}

void CWiringDiagram::UnlinkNode(const CEntity* entity)
{
    if (!m_pUnitSystem)
        return;
    for (const auto& node : m_pUnitSystem->m_EquipmentAr) {
        if (node->m_nStyle == kOutdoorUnit) {
            auto& out = static_cast<COutUnitMap&>(*node);
            if (out.m_pWiring == entity)
                out.m_pWiring = nullptr;
        } else if (node->m_nStyle == kIndoorUnit) {
            auto& in = static_cast<CInUnitMap&>(*node);
            if (in.m_pWiring == entity)
                in.m_pWiring = nullptr;
        }
    }
}

void CWiringDiagram::EntityRemoved(CEntity* entity)
{
    if (entity == m_pOutEntity)
        m_pOutEntity = nullptr;
    m_InEntities.removeAll(entity);
    m_Wires.removeAll(entity);
    m_Fresh.removeAll(entity);
    UnlinkNode(entity);
}

void CWiringDiagram::ContainerGone(CContainer* container)
{
    if (container == m_pContainer)
        m_pContainer = nullptr;
}
