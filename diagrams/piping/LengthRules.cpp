#include "diagrams/piping/LengthRules.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/services/Metric.h"
#include "core/services/Units.h"
#include "diagrams/piping/CalculationBatch.h"
#include "diagrams/piping/PipeMeasures.h"
#include "diagrams/piping/PipeRuleRecords.h"
#include "diagrams/piping/PipingTexts.h"
#include "project/UnitSystem.h"

#include <functional>
#include <vector>

namespace {

// One kind of size of a pipe and the mark that tells it was chosen by hand.
struct SizeKind
{
    QString PIPE::*size;
    int byHand;
};
constexpr SizeKind kLiquid{&PIPE::m_szLiquitPipe, kHandLiquid};
constexpr SizeKind kEverySize[] = {
    kLiquid, {&PIPE::m_szGasPipe, kHandGas}, {&PIPE::m_szGasPipe1, kHandGas1}};

bool ChosenByHand(const PIPE& pipe, SizeKind kind)
{
    return pipe.m_nSizedByHand & kind.byHand;
}

// An unsized pipe stays unsized, and a size the user chose stays as chosen.
void OneSizeUp(PIPE& pipe, SizeKind kind)
{
    QString& size = pipe.*kind.size;
    if (!size.isEmpty() && !ChosenByHand(pipe, kind))
        size = NextLargerPipeSize(size);
}

// Down until no larger than the parent's size, or until no smaller size is listed. A parent
// without that size sets no limit; a size the user chose is not limited.
void StepDownTo(PIPE& pipe, const PIPE& parent, SizeKind kind)
{
    QString& size = pipe.*kind.size;
    const QString& limit = parent.*kind.size;
    if (limit.isEmpty() || ChosenByHand(pipe, kind))
        return;
    while (PipeSizeValue(size) > PipeSizeValue(limit)) {
        const QString smaller = NextSmallerPipeSize(size);
        if (smaller == size)
            return;
        size = smaller;
    }
}

// Every joint below the joint reached through joints, each with the joint it hangs from,
// parents before their children, left side first.
void ForEachJointBelow(CMP2Map& top,
                       const std::function<void(CMP2Map& joint, CMP2Map& parent)>& visit)
{
    std::vector<CMP2Map*> pending{&top};
    while (!pending.empty()) {
        CMP2Map* parent = pending.back();
        pending.pop_back();
        std::vector<CMP2Map*> children;
        for (int slot : {CMP2Map::kLeft, CMP2Map::kRight})
            if (CEquipmentMap* child = parent->Child(slot); child->m_nStyle == kBranchJoint)
                children.push_back(static_cast<CMP2Map*>(child));
        for (CMP2Map* child : children)
            visit(*child, *parent);
        // Taken from the back: the left child's subtree comes first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(*it);
    }
}

} // namespace

QString ChoosePermittedRuleName(const COutUnit& unit)
{
    const QString permitted = PermittedRuleNameOf(unit);
    if (!permitted.isEmpty())
        return permitted;
    const QString rule = PipeRuleNameOf(unit);
    const double c = LeadingNumber(unit.m_szCapacityCoolLoad);
    if (rule == QLatin1String("R22_H5")) {
        if (c <= 13)
            return QStringLiteral("R22_H5_10");
        if (c < 15)
            return QStringLiteral("R22_H5_14");
    } else if (rule == QLatin1String("R410A_K7") && c <= 16) {
        return QStringLiteral("R22_H5_10");
    }
    return rule;
}

CMP2Map* FindFirstBranchJoint(const CUnitSystem& system)
{
    for (const auto& node : system.m_EquipmentAr)
        if (node->m_nStyle == kBranchJoint)
            return static_cast<CMP2Map*>(node.get());
    return nullptr;
}

void EnlargeBranchPipes(CMP2Map& joint)
{
    ForEachJointBelow(joint, [](CMP2Map& below, CMP2Map&) {
        for (SizeKind kind : kEverySize)
            OneSizeUp(below.m_Pipe, kind);
    });
}

void EnlargeBranchLiquid(CMP2Map& joint)
{
    ForEachJointBelow(joint, [](CMP2Map& below, CMP2Map&) { OneSizeUp(below.m_Pipe, kLiquid); });
}

void LimitBranchLiquid(CMP2Map& joint)
{
    ForEachJointBelow(joint, [](CMP2Map& below, CMP2Map& parent) {
        StepDownTo(below.m_Pipe, parent.m_Pipe, kLiquid);
    });
}

void LimitBranchPipes(CMP2Map& joint)
{
    for (int slot : {CMP2Map::kLeft, CMP2Map::kRight}) {
        CEquipmentMap* child = joint.Child(slot);
        if (child->m_nStyle != kBranchJoint)
            continue;
        for (SizeKind kind : kEverySize)
            StepDownTo(child->m_Pipe, joint.m_Pipe, kind);
        LimitBranchLiquid(*static_cast<CMP2Map*>(child));
    }
}

int CheckPipeLengthRules(CUnitSystem& system, QString& output, Enlarge enlarge)
{
    if (system.m_EquipmentAr.empty())
        return 0;
    return CheckPipeLengthRules(
        system, CPipePermittedPara(ChoosePermittedRuleName(system.m_OutUnit)), output, enlarge);
}

int CheckPipeLengthRules(CUnitSystem& system, const CPipePermittedPara& limits, QString& output,
                         Enlarge enlarge)
{
    if (system.m_EquipmentAr.empty() || !limits.m_bDnCheck)
        return 0;
    const PipeDnLimits p = DnLimitsOf(limits);
    auto fail = [&output](const QString& lines) {
        output += lines;
        ShowMessage(output);
        return 0;
    };

    for (const auto& node : system.m_EquipmentAr)
        if (node->m_nStyle == kIndoorUnit && node->m_Pipe.m_dbLength > p.p0)
            return fail(TranslateWithNumber("The length should be less than %gm.", p.p0));

    const CPipeMeasures measures(&system);
    const double afterFirst = measures.GetLengthAfterFirstBranch();
    CMP2Map* first = FindFirstBranchJoint(system);
    const bool resize = enlarge == Enlarge::Yes && first;
    if (afterFirst <= p.p1a) {
        const double rise = measures.GetMaxRiseAboveOU();
        if (rise <= p.p2a)
            return 1;
        if (rise < p.p2b) {
            if (resize) {
                EnlargeBranchLiquid(*first);
                LimitBranchLiquid(*first);
            }
            return 1;
        }
        return fail(TranslateWithNumber(
            "The height of the indoor units above the outdoor unit should be less than %gm.",
            p.p2b));
    }
    if (afterFirst < p.p1b) {
        const double spread = afterFirst - measures.GetShortestLengthAfterFirstBranch();
        if (spread <= p.p3) {
            if (resize) {
                EnlargeBranchPipes(*first);
                LimitBranchPipes(*first);
            }
            return 1;
        }
        return fail(TranslateWithNumber("The length difference between the first branch joint to "
                                        "the farthest IDU and the first branch joint to the "
                                        "nearest IDU should be less than %gm",
                                        p.p3));
    }
    return fail(QStringLiteral("\n") +
                TranslateWithNumber("Error: The length from the first branch joint to the farthest "
                                    "indoor unit should be less than %gm.",
                                    p.p1b));
}
