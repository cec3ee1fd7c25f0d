#include "diagrams/pipedraw/Placement.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/EditHost.h"
#include "diagrams/pipedraw/PlacementRules.h"
#include "diagrams/pipedraw/TreeQueries.h"
#include "diagrams/pipedraw/TreeSurgery.h"
#include "diagrams/piping/PipeCalRule.h"
#include "diagrams/properties/IndoorUnitEdit.h"
#include "project/Project.h"

SlotPlan SlotPlan::Of(CEquipmentMap& target)
{
    CEquipmentMap* parent = target.m_pParent;
    const int slot = parent ? parent->FindSlot(&target) : -1;
    if (slot < 0)
        return {};
    return {parent, slot, target.m_nStyle == kEmptySlot ? nullptr : &target};
}

CPlacement::CPlacement(CUnitSystem& system, IPipingEditHost& host) : m_System(system), m_Host(host)
{}

CPlacement::~CPlacement() = default;

bool CPlacement::DrawingDirectly()
{
    return g_pProject && g_pProject->Host().SelectionMode() == 1;
}

bool CPlacement::FitsDistributor(const SlotPlan& plan, const CUnit& unit) const
{
    if (plan.parent->m_nStyle != kDistributor ||
        LeadingNumber(unit.m_szCapacityCoolLoad) <= kDistributorUnitLimit)
        return true;
    ShowMessage(Translate(QStringLiteral("The indoor unit capacity can't exceed 7.1kW")));
    return false;
}

bool CPlacement::FitsMsBox(const SlotPlan& plan, const CUnit& unit) const
{
    if (plan.parent->m_nStyle != kBranchJoint && plan.parent->m_nStyle != kMsBox)
        return true;
    const CEquipmentMap* ms = MsBoxAbove(*plan.parent->Child(plan.slot));
    if (!ms)
        return true;
    CPipeCalRule& rule = PipeCalRuleOf(m_System.m_OutUnit);
    rule.LoadPipeDimensions(m_System.m_OutUnit.GetPipeCalRuleName());
    const double most = rule.GetMaxMsCapacity();
    // The node replaced leaves before the new one comes.
    const double leaving = plan.replaced ? CapacityOfSubtree(*plan.replaced) : 0.0;
    if (CapacityBelow(*ms) - leaving + LeadingNumber(unit.m_szCapacityCoolLoad) <= most)
        return true;
    ShowMessage(Translate(QStringLiteral("The indoor unit capacitay below the MS exceed the MS "
                                         "maximum capacity range.")) +
                FormatNumber("\nMax is: %.1f", most));
    return false;
}

std::unique_ptr<CInUnitMap> CPlacement::NewIndoorUnit(const SlotPlan& plan, CUnit& unit,
                                                      bool editFirst)
{
    auto node = std::make_unique<CInUnitMap>();
    if (!DrawingDirectly()) {
        node->m_pUnit = &unit;
        if (!FitsDistributor(plan, unit) || !FitsMsBox(plan, unit))
            return nullptr;
        return node;
    }
    m_Copies.push_back(std::make_unique<CUnit>(unit));
    CUnit& copy = *m_Copies.back();
    node->m_pUnit = &copy;
    node->m_nNo = plan.parent->m_nStyle == kOutdoorUnit ? 1 : m_System.GetIndoorUnitCount() + 1;
    if (editFirst) {
        do {
            if (!m_Host.EditNewIndoorUnit(*node))
                return nullptr;
        } while (!FitsDistributor(plan, copy));
    } else if (!FitsDistributor(plan, copy)) {
        return nullptr;
    }
    if (!FitsMsBox(plan, copy))
        return nullptr;
    return node;
}

bool CPlacement::ConfirmReplacement(const SlotPlan& plan) const
{
    return !plan.replaced || AskOkCancel(nullptr, Translate(QStringLiteral("Warning")),
                                         Translate(QStringLiteral("Delete, Confirm?")));
}

CEquipmentMap* CPlacement::Carry(const SlotPlan& plan, std::unique_ptr<CEquipmentMap> node)
{
    if (plan.replaced) {
        m_Host.DetachWiring(m_System);
        m_Host.ReleaseUnitTiles(RemoveSubtree(m_System, *plan.replaced));
    }
    return InsertIntoSlot(m_System, *plan.parent, plan.slot, std::move(node));
}
