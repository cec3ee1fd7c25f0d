#include "diagrams/pipedraw/DropRule.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/Placement.h"
#include "diagrams/pipedraw/PlacementRules.h"
#include "project/UnitSystem.h"

DropOutcome CDropRule::Drop(int tileKind, CUnit* unit, CEquipmentMap& target)
{
    const QString refusal = DropRefusal(tileKind, target, OutdoorFeatures::Of(m_System.m_OutUnit),
                                        m_System.m_bIsThree != 0);
    if (!refusal.isEmpty()) {
        ShowMessage(Translate(refusal));
        return {nullptr, true};
    }
    if (target.m_nStyle == kOutdoorUnit || target.m_nStyle == kDistributor)
        return {};
    const SlotPlan plan = SlotPlan::Of(target);
    if (!plan.Valid() || !SlotAccepts(*plan.parent, tileKind))
        return {};
    if (tileKind == kTileIndoorUnit && !unit)
        return {};
    CPlacement placement(m_System, m_Host);
    if (!placement.ConfirmReplacement(plan))
        return {};
    std::unique_ptr<CEquipmentMap> node;
    if (tileKind == kTileIndoorUnit)
        node = placement.NewIndoorUnit(plan, *unit, true);
    else
        node = CreateEquipmentNode(tileKind);
    if (!node)
        return {};
    return {placement.Carry(plan, std::move(node)), false};
}
