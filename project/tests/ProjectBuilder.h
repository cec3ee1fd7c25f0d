#pragma once

#include "core/base/IDPEx.h"
#include "diagrams/Controllers.h"
#include "load/Room.h"
#include "project/Project.h"

#include <QByteArray>

// A host that records what the project asked of the windows.
class FakeHost : public IProjectHost
{
public:
    int PagesReady() const override { return ready; }
    void SetLastSaveTime(const QDateTime& time) override { lastSave = time; }
    void RefreshTitle() override { ++titles; }
    int SaveStyle() const override { return saveStyle; }
    int SelectionMode() const override { return selectionMode; }
    void SetSelectionMode(int mode) override { selectionMode = mode; }
    void SetDetailedCalculation(int checked) override { detailed = checked; }
    void ForgetSystems() override { ++forgets; }
    CControllerCatalogue* ControllerCatalogue() override { return &catalogue; }

    int ready = 1;
    QDateTime lastSave;
    int titles = 0;
    int saveStyle = 0;
    int selectionMode = 0;
    int detailed = -1;
    int forgets = 0;
    CControllerCatalogue catalogue;
};

// Small projects built the way the pages build them.
namespace build {

inline CRoom* Room(CFloor* floor, const QString& name, const char* coolWatts = "3000")
{
    CRoom* room = floor->AddRoom();
    room->m_szRoomName = name;
    room->m_bLoadCalculate = 0;
    room->m_szLoad = QString::fromLatin1(coolWatts);
    return room;
}

// One more row of the room, with a chosen unit.
inline CRowData* Row(CProject& project, CRoom* room, const char* capacity = "2.8",
                     const QString& system = QString())
{
    project.SetRoomUnitCount(room, project.CountRoomRows(room) + 1);
    CRowData* row = room->m_RowList.back();
    row->m_szSystemName = system;
    row->m_Unit.m_szModel = QStringLiteral("IU-") + QString::fromLatin1(capacity);
    row->m_Unit.m_szContents = QStringLiteral("V4+");
    row->m_Unit.m_szProductName = QStringLiteral("Duct");
    row->m_Unit.m_nStyle = 2;
    row->m_Unit.m_szCapacityCoolLoad = QString::fromLatin1(capacity);
    if (CUnitSystem* owner = project.FindUnitSystem(system))
        owner->m_SystemRows.append(row);
    return row;
}

inline CUnitSystem* System(CProject& project, const QString& name, const char* outdoor = "28.0")
{
    auto system = std::make_unique<CUnitSystem>(2);
    system->m_szSystemName = name;
    system->m_OutUnit.m_szModel = QStringLiteral("OU-") + QString::fromLatin1(outdoor);
    system->m_OutUnit.m_szCapacityCoolLoad = QString::fromLatin1(outdoor);
    auto root = std::make_unique<COutUnitMap>();
    root->m_pOutUnit = &system->m_OutUnit;
    system->AddEquipment(std::move(root));
    CUnitSystem* added = project.AddUnitSystem(std::move(system));
    project.RenumberUnitSystems();
    return added;
}

inline CEquipmentMap* Root(CUnitSystem* system)
{
    return system->m_EquipmentAr.front().get();
}

// A node of the kind hung into the parent's slot.
template <typename Node> Node* Hang(CUnitSystem* system, CEquipmentMap* parent, int slot)
{
    auto node = std::make_unique<Node>();
    Node* added = node.get();
    system->AddEquipment(std::move(node));
    parent->SetChild(slot, added);
    return added;
}

inline CInUnitMap* Unit(CUnitSystem* system, CEquipmentMap* parent, int slot, CRowData* row)
{
    CInUnitMap* node = Hang<CInUnitMap>(system, parent, slot);
    node->m_pUnit = &row->m_Unit;
    return node;
}

} // namespace build

// Key paths whose values or children differ between two trees; empty when equal.
inline QStringList TreeDifferences(const CInterDpData& a, const CInterDpData& b,
                                   const QString& path = QString())
{
    QStringList differences;
    if (a.Value() != b.Value())
        differences << path;
    QStringList names;
    for (int i = 0; i < a.ChildCount(); ++i)
        names << a.ChildName(i);
    for (int i = 0; i < b.ChildCount(); ++i)
        if (!names.contains(b.ChildName(i)))
            names << b.ChildName(i);
    for (const QString& name : names) {
        const CIDPEx* x = static_cast<const CIDPEx&>(a).GetChild(name);
        const CIDPEx* y = static_cast<const CIDPEx&>(b).GetChild(name);
        const QString at = path + QLatin1Char('\\') + name;
        if (!x || !y)
            differences << at;
        else
            differences << TreeDifferences(*x, *y, at);
    }
    return differences;
}

// Saves the project and reads the file back as a tree; false when either failed.
inline bool SavedTree(CProject& project, const QString& path, CIDPEx& tree)
{
    return project.Save(path) && tree.LoadFile(path);
}
