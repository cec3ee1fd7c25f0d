#include "diagrams/piping/AdditionalCharge.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "diagrams/piping/CalculationBatch.h"
#include "diagrams/piping/ModulePipes.h"
#include "diagrams/piping/PipeMeasures.h"
#include "diagrams/piping/PipeRuleRecords.h"
#include "diagrams/piping/PipeSizing.h"
#include "diagrams/piping/PipingCalculationHost.h"
#include "diagrams/piping/PipingTexts.h"
#include "project/UnitSystem.h"

#include <cmath>

namespace {

std::optional<double> Refuse(const char* key)
{
    ShowMessage(Translate(QString::fromLatin1(key)));
    return std::nullopt;
}

} // namespace

std::optional<double> CalcAdditionalCharge(CUnitSystem* system, IPipingCalculationHost* host)
{
    if (!system)
        return std::nullopt;
    if (system->m_EquipmentAr.size() < 2)
        return Refuse("Pls collocate equipment firstly");
    const CPipeMeasures measures(system);
    const CEquipmentMap* root = system->m_EquipmentAr[0].get();
    for (const auto& node : system->m_EquipmentAr) {
        if (node->m_nStyle != kOutdoorUnit && node->m_Pipe.m_dbLength <= 0) {
            if (host)
                host->SelectNode(node.get());
            return Refuse("Pls input pipe length");
        }
    }
    for (const auto& node : system->m_EquipmentAr) {
        const double height = std::fabs(node->m_Coordinate[2] - root->m_Coordinate[2]);
        if (node->m_nStyle == kIndoorUnit && measures.GetActualLengthToOU(node.get()) < height) {
            if (host)
                host->SelectNode(node.get());
            return Refuse("The pipe length less than height between IU and OU");
        }
    }

    const QString setName = ChargeSetNameOf(system->m_OutUnit);
    const CPipeFillLoadData charges(setName);
    // Without its rows the charge would read as none at all, which is no result.
    if (charges.IsEmpty()) {
        ShowMessage(TranslateWithText(
            "The additional refrigerant data \"%s\" of the outdoor unit were not found.", setName));
        return std::nullopt;
    }
    RebuildModules(system->m_OutUnit);
    double charge = 0;
    for (const CPipeFill& row : charges.m_Liquid)
        charge += LeadingNumber(row.m_szVal) * GetLiquidPipeLength(*system, row.m_szPipetype);
    for (const CPipeFill& row : charges.m_Branch)
        charge += LeadingNumber(row.m_szVal) * CountBranchModel(*system, row.m_szPipetype);
    return charge;
}

double GetLiquidPipeLength(const CUnitSystem& system, const QString& size)
{
    double length = 0;
    // The outdoor unit has no pipe of its own.
    for (size_t i = 1; i < system.m_EquipmentAr.size(); ++i) {
        const PIPE& pipe = system.m_EquipmentAr[i]->m_Pipe;
        if (SameSize(pipe.m_szLiquitPipe, size))
            length += pipe.m_dbLength;
    }
    for (const ModulePipe& pipe : ModulePipesOf(system.m_OutUnit))
        if (pipe.length > 0 && pipe.sizes.size() == 2 && SameSize(pipe.sizes[1], size))
            length += pipe.length;
    return length;
}

int CountBranchModel(const CUnitSystem& system, const QString& model)
{
    int count = 0;
    for (const auto& node : system.m_EquipmentAr)
        if (node->m_nStyle == kBranchJoint && static_cast<const CMP2Map&>(*node).m_szModel == model)
            ++count;
    for (const auto& branch : system.m_OutUnit.m_BranchAr)
        if (branch->m_szPart == model)
            count += branch->m_nCount;
    return count;
}
