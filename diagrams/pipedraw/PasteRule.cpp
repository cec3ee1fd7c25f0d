#include "diagrams/pipedraw/PasteRule.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/Placement.h"
#include "diagrams/pipedraw/PlacementRules.h"
#include "project/UnitSystem.h"

namespace {

bool SameFamily(const CUnit& unit, const COutUnit& outdoor)
{
    return unit.m_szContents.compare(outdoor.m_szContents, Qt::CaseInsensitive) == 0 &&
           unit.m_szRefrigerant.compare(outdoor.m_szRefrigerant, Qt::CaseInsensitive) == 0;
}

} // namespace

CEquipmentMap* CPasteRule::Paste(const CUnit& copy, CEquipmentMap& target)
{
    if (!CPlacement::DrawingDirectly())
        return nullptr;
    if (target.m_nStyle != kEmptySlot && target.m_nStyle != kIndoorUnit &&
        target.m_nStyle != kBranchJoint)
        return nullptr;
    const SlotPlan plan = SlotPlan::Of(target);
    if (!plan.Valid())
        return nullptr;
    if (!SameFamily(copy, m_System.m_OutUnit)) {
        ShowMessage(Translate(QStringLiteral(
            "The copied indoor unit is of another series or refrigerant than this system.")));
        return nullptr;
    }
    const QString refusal = DropRefusal(
        kTileIndoorUnit, target, OutdoorFeatures::Of(m_System.m_OutUnit), m_System.m_bIsThree != 0);
    if (!refusal.isEmpty()) {
        ShowMessage(Translate(refusal));
        return nullptr;
    }
    CPlacement placement(m_System, m_Host);
    if (!placement.ConfirmReplacement(plan))
        return nullptr;
    CUnit unit(copy);
    std::unique_ptr<CInUnitMap> node = placement.NewIndoorUnit(plan, unit, false);
    return node ? placement.Carry(plan, std::move(node)) : nullptr;
}
