#include "diagrams/piping/ResultLines.h"

#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "diagrams/piping/PipeRuleRecords.h"
#include "project/Project.h"

namespace {

constexpr double kFeetPerMetre = 3.2808398950131;

QString T(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

// "label: value/limit" in the project's length unit.
QString LengthLine(const char* label, double value, double limit)
{
    if (g_pProject && g_pProject->m_nUnit != 0)
        return T(label) +
               FormatNumber(": %.1fft/%.1fft", value * kFeetPerMetre, limit * kFeetPerMetre);
    return T(label) + FormatNumber(": %gm/%gm", value, limit);
}

// A capacity the performance tables could not give stays unknown, never 0 kW. The unit's
// text brings its own leading space.
QString CapacityLine(const char* label, const QString& kw)
{
    const QString shown = kw.isEmpty() ? QString() : CapacityToDisplay(kw) + GetPowerUnitSuffix();
    return T(label) + QStringLiteral(": ") + shown;
}

} // namespace

QStringList BuildResultLines(const CUnitSystem& system, const ResultValues& v,
                             const CPipePermittedPara& limits)
{
    QStringList lines;
    lines << T("IU quantity") + FormatNumber(": %d/%d", v.unitCount, v.maxUnits);
    lines << T("Combination Ratio") + FormatNumber(": %.2f%%", v.ratio * 100);
    lines << T("Additional Refrigerant") + FormatNumber(": %.3fkg", v.charge);
    lines << LengthLine("Total pipe length", v.total, v.totalLimit);
    lines << LengthLine("Furthest Actual", v.farthestActual, limits.m_dbFarthestActual);
    lines << LengthLine("Furthest equivalent", v.farthestEquivalent, limits.m_dbFarthestEquivalent);
    lines << LengthLine("Drop height between IU and IU", v.spread, limits.m_dbDropInIn);
    if (!limits.m_bDnCheck)
        lines << LengthLine("After first branch length", v.afterFirstBranch,
                            limits.m_dbFromFirstBranch);
    if (v.rise > 0)
        lines << LengthLine("Drop height between IU and OU(Above OU)", v.rise, limits.m_dbDropDown);
    if (v.drop > 0)
        lines << LengthLine("Drop height between IU and OU(Below OU)", v.drop, v.dropLimit);
    if (v.rise == 0 && v.drop == 0)
        lines << LengthLine("Drop height between IU and OU", 0, v.dropLimit);
    lines << CapacityLine("Available Capacity Cooling", system.m_OutUnit.m_szAvailableCoolLoad);
    lines << CapacityLine("Available Capacity Heating", system.m_OutUnit.m_szAvailableHeatLoad);
    const bool feet = g_pProject && g_pProject->m_nUnit != 0;
    lines << T(feet ? "1 branch = 1.64ft Copper pipe." : "1 branch = 0.5m Copper pipe.");
    return lines;
}
