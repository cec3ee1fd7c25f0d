#include "diagrams/pipedraw/PlacementRules.h"

#include "core/services/OutUnit.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/TreeQueries.h"
#include "diagrams/properties/IndoorUnitEdit.h"

namespace {

bool TargetIs(const CEquipmentMap& target, std::initializer_list<int> styles)
{
    for (int style : styles)
        if (target.m_nStyle == style)
            return true;
    return false;
}

// A new unit or branch would add one more place below the MS box above the target.
bool MsBoxFull(const CEquipmentMap& target, int added)
{
    const CEquipmentMap* ms = MsBoxAbove(target);
    return ms && IndoorPlacesBelow(*ms) + added > kMsBoxPlaces;
}

} // namespace

OutdoorFeatures OutdoorFeatures::Of(const COutUnit& unit)
{
    return {!unit.GetPipeCalRuleName().isEmpty(), unit.IsThreePipe() != 0,
            unit.SupportsFourWay() != 0};
}

QString DropRefusal(int tileKind, const CEquipmentMap& target, const OutdoorFeatures& outdoor,
                    bool threePipeSystem)
{
    const auto no = [](const char* key) {
        return QString::fromLatin1(key);
    };
    switch (tileKind) {
    case kTileMsBox:
        if (!outdoor.hasPipeRule)
            return no("Pls first layout outdoor unit.");
        if (!outdoor.threePipe)
            return no("This series isn't support three pipe.");
        if (TargetIs(target, {kIndoorUnit, kBranchJoint, kDistributor, kEmptySlot}) &&
            MsBoxAbove(target))
            return no("MS already exists.");
        return {};
    case kTileDistributor:
        if (!outdoor.hasPipeRule)
            return no("Pls first layout outdoor unit.");
        if (!outdoor.fourWay)
            return no("This series isn't support MP4.");
        if (TargetIs(target, {kIndoorUnit, kBranchJoint, kDistributor, kEmptySlot}) &&
            DistributorAbove(target))
            return no("Another four-divergence box cannot be connected to below "
                      "thefour-divergence box.");
        if (TargetIs(target, {kIndoorUnit, kEmptySlot}) && MsBoxFull(target, 1))
            return no("Indoor unit count is greater than 4.");
        return {};
    case kTileJoint:
        if (threePipeSystem && TargetIs(target, {kIndoorUnit, kEmptySlot}) && MsBoxFull(target, 1))
            return no("Indoor unit count is greater than 4.");
        return {};
    case kTileIndoorUnit:
        if (!threePipeSystem || !TargetIs(target, {kIndoorUnit, kBranchJoint, kEmptySlot}))
            return {};
        if (!MsBoxAbove(target))
            return no("No ms.");
        if (MsBoxFull(target, 0))
            return no("Indoor unit count is greater than 4.");
        return {};
    default:
        return {};
    }
}

bool SlotAccepts(const CEquipmentMap& parent, int tileKind)
{
    if (parent.m_nStyle == kDistributor)
        return tileKind == kTileIndoorUnit;
    return parent.m_nStyle == kOutdoorUnit || parent.m_nStyle == kBranchJoint ||
           parent.m_nStyle == kMsBox;
}
