#include "diagrams/pipedraw/TreeSurgery.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/TreeQueries.h"
#include "project/UnitSystem.h"

QList<CUnit*> RemoveSubtree(CUnitSystem& system, CEquipmentMap& node)
{
    const QList<CUnit*> units = UnitsOfSubtree(node);
    system.RemoveEquipment(&node);
    return units;
}

CEquipmentMap* InsertIntoSlot(CUnitSystem& system, CEquipmentMap& parent, int slot,
                              std::unique_ptr<CEquipmentMap> node)
{
    CEquipmentMap* added = node.get();
    if (const CEquipmentMap* place = parent.Child(slot))
        added->SetPosition(place->m_LeftPt.x(), place->m_LeftPt.y());
    system.AddEquipment(std::move(node));
    parent.SetChild(slot, added);
    return added;
}

void CollapseJoint(CUnitSystem& system, CEquipmentMap& joint)
{
    CEquipmentMap* parent = joint.m_pParent;
    const std::vector<CEquipmentMap*> remaining = joint.RealChildren();
    if (!parent || remaining.size() > 1)
        return;
    const int slot = parent->FindSlot(&joint);
    if (remaining.empty()) {
        system.RemoveEquipment(&joint);
        return;
    }
    CEquipmentMap* survivor = remaining.front();
    survivor->m_Pipe.m_dbLength += joint.m_Pipe.m_dbLength;
    // Moving the survivor leaves an empty slot in the joint and unhooks the joint.
    parent->SetChild(slot, survivor);
    system.RemoveEquipmentNode(&joint);
}
