#pragma once

#include "diagrams/framework/Container.h"

#include <QList>
#include <QStringList>

class CElectricInEntity;
class CElectricLineEntity;
class CElectricOutEntity;
class CProject;
class CUnitSystem;

// The wiring diagram of one system, rebuilt from its piping tree whenever it is shown: the
// outdoor unit at the top left, the indoor units in rows of three below it, and the signal
// wire from the outdoor unit through the indoor units in turn. The diagram is not stored;
// building it writes the system's wiring drawings for the reports.
//
// The container owns the entities; this diagram, and each unit node through its wiring link,
// only point at them. Every road by which an entity goes (a rebuild, the Delete key) passes
// through EntityRemoved, which drops both pointers, so neither ever dangles. The diagram reads
// the nodes only through its system's node list: a node freed while the diagram stands is
// never touched, and the system itself is let go of before the project frees it.
class CWiringDiagram : public IEntityHolder
{
public:
    explicit CWiringDiagram(CContainer& container);
    ~CWiringDiagram() override;
    CWiringDiagram(const CWiringDiagram&) = delete;
    CWiringDiagram& operator=(const CWiringDiagram&) = delete;

    CUnitSystem* System() const { return m_pUnitSystem; }
    // Shows another system (or none): the present diagram is taken apart first.
    void SetSystem(CUnitSystem* system);
    // The units give their places back to their nodes, which forget their entities; the
    // diagram is emptied. The system stays.
    void DetachSystem();
    // The system is being freed with its nodes: the diagram is emptied without touching them.
    void ForgetSystem();

    // Makes and places the entities of the system's units: the outdoor unit, then the indoor
    // units that have a unit, each in its place of the rows of three. Nothing for a system
    // without nodes.
    void LayoutUnits(const CProject& project);
    // Every unit's entity shows its node again (title, picture, controller); those the last
    // layout made show it already.
    void RefreshUnits(const CProject& project);
    // Replaces the wires and writes the system's drawings; false when there is no outdoor unit
    // or a drawing could not be written.
    bool BuildWires(const CProject& project);
    // Its two halves: the wires alone (false without an outdoor unit), then the drawings.
    bool RouteWires(const CProject& project);
    bool WriteDrawings(const CProject& project);
    // The metafile's path when the last BuildWires wrote or tried to write the drawings, else
    // empty; whether it wrote both.
    QString ImagePath() const { return m_szImagePath; }
    bool ImageWritten() const { return m_bImageWritten; }
    bool WriteFailed() const { return !m_szImagePath.isEmpty() && !m_bImageWritten; }

    // The labels of the indoor-unit nodes the last layout found without a unit: each kept its
    // place, empty, in the rows.
    const QStringList& UnitsWithoutUnit() const { return m_MissingUnits; }

    CElectricOutEntity* OutEntity() const { return m_pOutEntity; }
    const QList<CElectricInEntity*>& InEntities() const { return m_InEntities; }
    const QList<CElectricLineEntity*>& Wires() const { return m_Wires; }

    void EntityRemoved(CEntity* entity) override;
    void ContainerGone(CContainer* container) override;

private:
    void ClearDiagram();
    void RemoveWires();
    QList<const class CElectricEntity*> Units() const;
    // The node of the system linked to the entity forgets it.
    void UnlinkNode(const CEntity* entity);

    CContainer* m_pContainer;
    CElectricOutEntity* m_pOutEntity = nullptr;
    QList<CElectricInEntity*> m_InEntities;
    QList<CElectricLineEntity*> m_Wires;
    CUnitSystem* m_pUnitSystem = nullptr;
    QStringList m_MissingUnits;
    // The entities the last layout made, until the next refresh: they show their nodes.
    QList<const CElectricEntity*> m_Fresh;
    bool m_bImageWritten = false;
    QString m_szImagePath;
    // What the drawings last written show: the system's fingerprint and where its units stood.
    QByteArray m_WrittenDrawing;
};
