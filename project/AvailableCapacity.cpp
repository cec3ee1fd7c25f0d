#include "project/AvailableCapacity.h"

#include "core/base/Numbers.h"
#include "project/Project.h"
#include "selection/PerformanceTable.h"
#include "selection/PipeCorrection.h"

#include <optional>

namespace {

using Capacity = std::optional<double>;

struct Conditions
{
    double ratio;       // %
    double coolOutdoor; // °C
    double heatOutdoor; // °C
    double coolIndoor;  // wet bulb, °C
    double heatIndoor;  // dry bulb, °C
    OutdoorAxis axis;
};

Conditions DesignConditions(const CUnitSystem& system, const CProject& project, OutdoorAxis axis)
{
    Conditions c{};
    c.axis = axis;
    c.coolIndoor = project.m_dbCoolTemp;
    c.heatIndoor = project.m_dbHeatTemp;
    if (project.m_nSelection != 1 && project.m_nLoadCalculation != 1 &&
        !system.m_SystemRows.isEmpty()) {
        const double t = system.m_SystemRows.front()->RowIndoorTemperature();
        if (t > 0)
            c.coolIndoor = t;
    }
    if (axis == OutdoorAxis::DryBulb) {
        c.coolOutdoor = LeadingNumber(project.m_szSummeryDry);
        c.heatOutdoor = LeadingNumber(project.m_szWinterDry);
    } else {
        c.coolOutdoor = system.m_dbCoolInletWaterTempature;
        c.heatOutdoor = system.m_dbHeatInletWaterTempature;
    }
    c.ratio = std::min(system.GetCombinationRatio() * 100.0, 150.0);
    return c;
}

// Sum over the modules; unknown as soon as one module is.
Capacity SumModules(const QStringList& modules,
                    const std::function<Capacity(const QString& module)>& read)
{
    double sum = 0.0;
    bool known = true;
    for (const QString& module : modules) {
        const Capacity value = read(module); // every module is read, so every problem is named
        if (value)
            sum += *value;
        else
            known = false;
    }
    return known ? Capacity(sum) : std::nullopt;
}

QString Text(const Capacity& value, const char* format)
{
    return value ? FormatNumber(format, *value) : QString();
}

// The unit's part of a system figure: its factor times its rated share. A system whose rows
// rate nothing gives every unit 0.
Capacity Share(const Capacity& total, double factor, double rated, double ratedSum)
{
    if (!total)
        return std::nullopt;
    return ratedSum == 0.0 ? 0.0 : factor * rated * *total / ratedSum;
}

int Calculate(CUnitSystem& system, const CProject& project, const PipeRunLength& length,
              OutdoorAxis axis, CPerformanceTables* batch)
{
    CalcPipeCorrectionFactors(system, length);
    const Conditions c = DesignConditions(system, project, axis);

    CPerformanceTables own;
    CPerformanceTables& tables = batch ? *batch : own;
    const QStringList modules = tables.ModulesOf(system.m_OutUnit);
    const Capacity atc = SumModules(modules, [&](const QString& m) {
        return tables.ReadCoolingCapacity(m, c.ratio, c.coolOutdoor, c.coolIndoor, c.axis);
    });
    const Capacity asc = SumModules(modules, [&](const QString& m) {
        return tables.ReadCoolingSensibleCapacity(m, c.ratio, c.coolOutdoor, c.coolIndoor, c.axis);
    });
    const Capacity ath = SumModules(modules, [&](const QString& m) {
        return tables.ReadHeatingCapacity(m, c.ratio, c.heatOutdoor, c.heatIndoor, c.axis);
    });

    const auto giveOutdoor = [&](CUnit& unit) {
        unit.m_szAvailableCoolLoad = Text(atc, "%.1f");
        unit.m_szAvailableSCoolLoad = Text(asc, "%.1f");
        unit.m_szAvailableHeatLoad = Text(ath, "%.1f");
    };
    giveOutdoor(system.m_OutUnit);
    const double coolSum = system.GetRowsUnitCoolCapacity();
    const double heatSum = system.GetRowsUnitHeatCapacity();
    for (const auto& node : system.m_EquipmentAr) {
        if (node->m_nStyle == kOutdoorUnit) {
            if (COutUnit* unit = static_cast<COutUnitMap&>(*node).m_pOutUnit)
                giveOutdoor(*unit);
        } else if (node->m_nStyle == kIndoorUnit) {
            CUnit* unit = static_cast<CInUnitMap&>(*node).m_pUnit;
            if (!unit)
                continue;
            const double cool = LeadingNumber(unit->m_szCapacityCoolLoad);
            const double heat = LeadingNumber(unit->m_szCapacityHeatLoad);
            unit->m_szAvailableCoolLoad =
                Text(Share(atc, unit->m_dbCoolFactor, cool, coolSum), "%.3f");
            unit->m_szAvailableSCoolLoad =
                Text(Share(asc, unit->m_dbCoolFactor, cool, coolSum), "%.3f");
            unit->m_szAvailableHeatLoad =
                Text(Share(ath, unit->m_dbHeatFactor, heat, heatSum), "%.3f");
        }
    }
    if (!batch)
        own.ReportProblems();
    return atc && asc && ath ? 1 : 0;
}

} // namespace

void CalcPipeCorrectionFactors(CUnitSystem& system, const PipeRunLength& length)
{
    if (system.m_EquipmentAr.empty())
        return;
    const double outdoorHeight = system.m_EquipmentAr.front()->m_Coordinate[2];
    for (const auto& node : system.m_EquipmentAr) {
        if (node->m_nStyle != kIndoorUnit)
            continue;
        CUnit* unit = static_cast<CInUnitMap&>(*node).m_pUnit;
        if (!unit)
            continue;
        const double l = length(*node);
        const double h = outdoorHeight - node->m_Coordinate[2];
        unit->m_dbCoolFactor = CoolingPipeFactor(l, h);
        unit->m_dbHeatFactor = HeatingPipeFactor(l, h);
    }
}

int CalcAvailableCapacity(CUnitSystem& system, const CProject& project, const PipeRunLength& length,
                          CPerformanceTables* batch)
{
    return Calculate(system, project, length, OutdoorAxis::DryBulb, batch);
}

int CalcAvailableCapacityWater(CUnitSystem& system, const CProject& project,
                               const PipeRunLength& length, CPerformanceTables* batch)
{
    return Calculate(system, project, length, OutdoorAxis::WaterInlet, batch);
}
