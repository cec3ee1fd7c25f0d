#pragma once

#include <QStringList>

class CPipePermittedPara;
class CUnitSystem;

// What a calculation measured and computed, for its result lines.
struct ResultValues
{
    int unitCount = 0;
    int maxUnits = 0;
    double ratio = 0;  // combination ratio, a fraction
    double charge = 0; // kg
    double total = 0, totalLimit = 0;
    double farthestActual = 0;
    double farthestEquivalent = 0;
    double spread = 0;           // between indoor units
    double afterFirstBranch = 0; // farthest indoor unit from the first branch
    double rise = 0;             // highest indoor unit above the outdoor unit
    double drop = 0;             // deepest indoor unit below it, as a distance
    double dropLimit = 0;
};

// The lines a successful calculation leaves in the system: counts, ratio, charge, every length
// and height against its limit (metres, or feet as the project shows lengths), and the
// outdoor unit's available capacities as the host has just computed them.
QStringList BuildResultLines(const CUnitSystem& system, const ResultValues& values,
                             const CPipePermittedPara& limits);
