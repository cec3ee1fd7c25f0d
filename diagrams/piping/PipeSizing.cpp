#include "diagrams/piping/PipeSizing.h"

#include "core/base/CapacityIndex.h"
#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/services/Metric.h"
#include "core/services/Units.h"
#include "diagrams/piping/CalculationBatch.h"
#include "diagrams/piping/PipeCalRule.h"
#include "diagrams/piping/PipeMeasures.h"
#include "diagrams/piping/PipingTexts.h"
#include "project/UnitSystem.h"

namespace {

CBranchMap* AsBranch(CEquipmentMap* node)
{
    const int kind = node->m_nStyle;
    return kind == kBranchJoint || kind == kDistributor || kind == kMsBox
               ? static_cast<CBranchMap*>(node)
               : nullptr;
}

void SetSizes(PIPE& pipe, const QString& liquid, const QString& gas, const QString& gas1)
{
    pipe.m_szLiquitPipe = liquid;
    pipe.m_szGasPipe = gas;
    pipe.m_szGasPipe1 = gas1;
}

// An unsized pipe stays unsized: one size up from nothing would be the smallest size listed.
QString OneSizeUp(const QString& size)
{
    return size.isEmpty() ? size : NextLargerPipeSize(size);
}

const QString& Larger(const QString& first, const QString& second)
{
    return PipeSizeValue(second) > PipeSizeValue(first) ? second : first;
}

void SizeIndoorPipe(CInUnitMap& node, const CPipeCalRule& rule)
{
    CUnit* unit = node.m_pUnit;
    PipeSizes sizes;
    rule.FindPipeSizes(sizes, kRowIndoor,
                       unit ? LeadingNumber(unit->m_szCapacityCoolLoad) * 1000 : 0, 0);
    if ((sizes.liquid.isEmpty() || sizes.gas.isEmpty()) && unit) {
        unit->GetPipeDiameters();
        sizes.liquid = unit->m_szLiquidSide;
        sizes.gas = unit->m_szGasSide;
    }
    if (node.m_Pipe.m_dbLength > 10 && !rule.m_szName.contains(QLatin1String("MINI_VRF"))) {
        sizes.liquid = OneSizeUp(sizes.liquid);
        sizes.gas = OneSizeUp(sizes.gas);
    }
    SetSizes(node.m_Pipe, sizes.liquid, sizes.gas, QString());
}

void SizeJointPipe(CMP2Map& joint, const CPipeCalRule& rule)
{
    const double c = joint.GetConnectedCapacity() * 1000;
    PipeSizes sizes;
    if (JointRowStyle(joint) == kRowJointToMs) {
        rule.FindMsSizes(sizes, kRowJointToMs, c);
    } else {
        rule.FindPipeSizes(sizes, kRowJoint, c, 0);
        sizes.gas1.clear();
    }
    SetSizes(joint.m_Pipe, sizes.liquid, sizes.gas, sizes.gas1);
    joint.m_szModel = sizes.branchPart;
}

void SizeDistributorPipe(CMP4Map& distributor, const CPipeCalRule& rule)
{
    PipeSizes sizes;
    rule.FindPipeSizes(sizes, kRowJoint, distributor.GetConnectedCapacity() * 1000, 0);
    SetSizes(distributor.m_Pipe, sizes.liquid, sizes.gas, QString());
    distributor.m_szModel = QStringLiteral("HRZ7-52");
}

void SizeMsBoxPipe(CMSMap& box, const CPipeCalRule& rule)
{
    PipeSizes sizes;
    rule.FindMsSizes(sizes, kRowMsBox, box.GetConnectedCapacity() * 1000);
    SetSizes(box.m_Pipe, sizes.liquid, sizes.gas, sizes.gas1);
    box.m_szModel = sizes.branchPart;
}

// The pipe from the outdoor unit to the first node: as large as the outdoor unit's size class
// and the total indoor capacity each ask.
void SizeMainPipe(CUnitSystem& system, const CPipeCalRule& rule)
{
    CEquipmentMap* first = system.m_EquipmentAr[0]->Child(0);
    if (!first)
        return;
    PipeSizes byOutdoor;
    rule.FindPipeSizes(byOutdoor, kRowMainPipe,
                       GetCapacityIndex(system.m_OutUnit.m_szCapacityCoolLoad),
                       CPipeMeasures(&system).GetTotalPipeLength());
    PipeSizes byIndoor;
    const double indoor = system.GetNodesCoolCapacity() * 1000;
    if (system.m_bIsThree)
        rule.FindMsSizes(byIndoor, kRowJointToMs, indoor);
    else
        rule.FindPipeSizes(byIndoor, kRowJoint, indoor, 0);

    const bool indoorLarger = PipeSizeValue(byIndoor.liquid) > PipeSizeValue(byOutdoor.liquid) ||
                              PipeSizeValue(byIndoor.gas) > PipeSizeValue(byOutdoor.gas);
    const QString part = indoorLarger ? byIndoor.branchPart : byOutdoor.branchPart;
    const QString liquid = Larger(byOutdoor.liquid, byIndoor.liquid);
    const QString gas = Larger(byOutdoor.gas, byIndoor.gas);
    const QString gas1 = Larger(byOutdoor.gas1, byIndoor.gas1);

    first->m_Pipe.m_szLiquitPipe = liquid;
    first->m_Pipe.m_szGasPipe = gas;
    if (liquid.isEmpty() || gas.isEmpty())
        return;
    if (first->m_nStyle == kBranchJoint || first->m_nStyle == kIndoorUnit)
        first->m_Pipe.m_szGasPipe1 = gas1;
    // A row without a part must not leave the first joint without the model sizing gave it.
    if (first->m_nStyle == kBranchJoint && !part.isEmpty())
        static_cast<CMP2Map*>(first)->m_szModel = part;
}

} // namespace

void SizePipes(CUnitSystem& system)
{
    if (system.m_EquipmentAr.empty())
        return;
    CPipeCalRule& rule = PipeCalRuleOf(system.m_OutUnit);
    rule.LoadPipeDimensions(PipeRuleNameOf(system.m_OutUnit));
    for (const auto& held : system.m_EquipmentAr) {
        CEquipmentMap* node = held.get();
        switch (node->m_nStyle) {
        case kIndoorUnit:
            SizeIndoorPipe(*static_cast<CInUnitMap*>(node), rule);
            break;
        case kBranchJoint:
            SizeJointPipe(*static_cast<CMP2Map*>(node), rule);
            break;
        case kDistributor:
            SizeDistributorPipe(*static_cast<CMP4Map*>(node), rule);
            break;
        case kMsBox:
            SizeMsBoxPipe(*static_cast<CMSMap*>(node), rule);
            break;
        default:
            break;
        }
    }
    SizeMainPipe(system, rule);
}

void NumberPipes(CUnitSystem& system)
{
    int pipeNo = 0;
    int kindNo[5] = {0, 0, 0, 0, 0};
    for (const auto& held : system.m_EquipmentAr) {
        CEquipmentMap& node = *held;
        if (node.m_nStyle != kOutdoorUnit)
            node.m_Pipe.m_nPipeNo = ++pipeNo;
        // Distributors keep the number they have.
        if (node.m_nStyle >= kOutdoorUnit && node.m_nStyle <= kMsBox &&
            node.m_nStyle != kDistributor)
            node.m_nNo = ++kindNo[node.m_nStyle];
    }
}

void ClearPipeSizes(CUnitSystem& system)
{
    PipeCalRuleOf(system.m_OutUnit).LoadPipeDimensions(PipeRuleNameOf(system.m_OutUnit));
    for (size_t i = 1; i < system.m_EquipmentAr.size(); ++i) {
        PIPE& pipe = system.m_EquipmentAr[i]->m_Pipe;
        const int byHand = pipe.m_nSizedByHand;
        SetSizes(pipe, byHand & kHandLiquid ? pipe.m_szLiquitPipe : QString(),
                 byHand & kHandGas ? pipe.m_szGasPipe : QString(),
                 byHand & kHandGas1 ? pipe.m_szGasPipe1 : QString());
    }
}

int JointRowStyle(const CMP2Map& joint)
{
    return joint.HasMsBoxBelow() ? kRowJointToMs : kRowJoint;
}

bool CarriesSecondGas(const CUnitSystem& system, const CEquipmentMap& node)
{
    switch (node.m_nStyle) {
    case kMsBox:
        return true;
    case kBranchJoint:
        if (JointRowStyle(static_cast<const CMP2Map&>(node)) == kRowJointToMs)
            return true;
        [[fallthrough]];
    case kIndoorUnit:
        return system.m_bIsThree && !system.m_EquipmentAr.empty() &&
               system.m_EquipmentAr.front()->Child(0) == &node;
    default:
        return false;
    }
}

CHandChoices::CHandChoices(const CUnitSystem& system)
{
    for (const auto& held : system.m_EquipmentAr) {
        CEquipmentMap* node = held.get();
        if (node->m_nStyle == kOutdoorUnit || node->m_nStyle == kEmptySlot)
            continue;
        PIPE& pipe = node->m_Pipe;
        if (pipe.m_nSizedByHand)
            m_Sizes.push_back({node, pipe.m_nSizedByHand, pipe.m_szLiquitPipe, pipe.m_szGasPipe,
                               pipe.m_szGasPipe1});
        if (CBranchMap* branch = AsBranch(node); branch && branch->m_bModelByHand)
            m_Models.push_back({branch, branch->m_szModel});
    }
}

void CHandChoices::FitToTree(CUnitSystem& system)
{
    for (Sizes& kept : m_Sizes)
        if (kept.node->m_Pipe.m_szGasPipe1.isEmpty() && !CarriesSecondGas(system, *kept.node))
            kept.kinds &= ~kHandGas1;
    const CPipeCalRule& rule = PipeCalRuleOf(system.m_OutUnit);
    std::erase_if(m_Models, [&](const Model& kept) {
        if (kept.node->m_nStyle != kBranchJoint)
            return false;
        const int rows = JointRowStyle(static_cast<const CMP2Map&>(*kept.node));
        const int otherRows = rows == kRowJoint ? kRowJointToMs : kRowJoint;
        if (!rule.BranchParts(otherRows).contains(kept.model))
            return false;
        kept.node->m_bModelByHand = false;
        m_Replaced << FormatNumber("(%d) ", kept.node->m_nNo) + kept.model + QStringLiteral(" → ") +
                          kept.node->m_szModel;
        return true;
    });
}

void CHandChoices::Restore() const
{
    for (const Sizes& kept : m_Sizes) {
        PIPE& pipe = kept.node->m_Pipe;
        if (kept.kinds & kHandLiquid)
            pipe.m_szLiquitPipe = kept.liquid;
        if (kept.kinds & kHandGas)
            pipe.m_szGasPipe = kept.gas;
        if (kept.kinds & kHandGas1)
            pipe.m_szGasPipe1 = kept.gas1;
        pipe.m_nSizedByHand = kept.kinds;
    }
    for (const Model& kept : m_Models) {
        kept.node->m_szModel = kept.model;
        kept.node->m_bModelByHand = true;
    }
    if (!m_Replaced.isEmpty())
        ShowMessage(TranslateWithText("The branch joint models chosen by hand do not fit the "
                                      "pipes their joints now carry; the pipe rule's models are "
                                      "taken:\n%s",
                                      m_Replaced.join(QLatin1Char('\n'))));
}

void ForgetHandChoices(CUnitSystem& system)
{
    for (const auto& held : system.m_EquipmentAr) {
        held->m_Pipe.m_nSizedByHand = 0;
        if (CBranchMap* branch = AsBranch(held.get()))
            branch->m_bModelByHand = false;
    }
}

CEquipmentMap* FindUnsizedPipe(const CUnitSystem& system)
{
    for (size_t i = 1; i < system.m_EquipmentAr.size(); ++i) {
        CEquipmentMap* node = system.m_EquipmentAr[i].get();
        const PIPE& pipe = node->m_Pipe;
        if (pipe.m_szLiquitPipe.isEmpty() || pipe.m_szGasPipe.isEmpty() ||
            (pipe.m_szGasPipe1.isEmpty() && CarriesSecondGas(system, *node)))
            return node;
    }
    return nullptr;
}

bool SameSize(const QString& a, const QString& b)
{
    return UnifyDiameterSign(a) == UnifyDiameterSign(b);
}
