#include "diagrams/pipedraw/TreeQueries.h"

#include "core/base/Numbers.h"
#include "core/services/Unit.h"
#include "diagrams/EquipmentMap.h"

namespace {

const CEquipmentMap* FirstAbove(const CEquipmentMap& node, int style)
{
    for (const CEquipmentMap* up = node.m_pParent; up && up->m_nStyle != kOutdoorUnit;
         up = up->m_pParent)
        if (up->m_nStyle == style)
            return up;
    return nullptr;
}

int PlacesOf(const CEquipmentMap* node)
{
    switch (node ? node->m_nStyle : kEmptySlot) {
    case kIndoorUnit:
    case kEmptySlot:
        return 1;
    case kDistributor:
        return static_cast<const CMP4Map*>(node)->m_nCount;
    case kBranchJoint:
        return PlacesOf(node->Child(CMP2Map::kRight)) + PlacesOf(node->Child(CMP2Map::kLeft));
    default:
        return 0;
    }
}

double UnitCapacity(const CEquipmentMap& node)
{
    const CUnit* unit = static_cast<const CInUnitMap&>(node).m_pUnit;
    return unit ? LeadingNumber(unit->m_szCapacityCoolLoad) : 0.0;
}

} // namespace

bool DistributorAbove(const CEquipmentMap& node)
{
    return FirstAbove(node, kDistributor) != nullptr;
}

int IndoorPlacesBelow(const CEquipmentMap& msBox)
{
    return PlacesOf(msBox.Child(0));
}

double CapacityBelow(const CEquipmentMap& msBox)
{
    const CEquipmentMap* child = msBox.Child(0);
    if (!child)
        return 0.0;
    if (child->m_nStyle == kIndoorUnit)
        return UnitCapacity(*child);
    if (child->m_nStyle == kBranchJoint)
        return child->GetConnectedCapacity();
    return 0.0;
}

double CapacityOfSubtree(const CEquipmentMap& node)
{
    return node.m_nStyle == kIndoorUnit ? UnitCapacity(node) : node.GetConnectedCapacity();
}

QList<CUnit*> UnitsOfSubtree(const CEquipmentMap& node)
{
    QList<CUnit*> units;
    if (node.m_nStyle == kIndoorUnit) {
        if (CUnit* unit = static_cast<const CInUnitMap&>(node).m_pUnit)
            units.append(unit);
        return units;
    }
    for (const CEquipmentMap* child : node.RealChildren())
        units += UnitsOfSubtree(*child);
    return units;
}
