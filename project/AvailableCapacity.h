#pragma once

#include <functional>

class CEquipmentMap;
class CPerformanceTables;
class CProject;
class CUnitSystem;

// The available capacities of a refrigerant system at the project's design conditions: the
// outdoor unit's total cooling, sensible cooling and total heating capacity (ATC, ASC, ATH)
// from its model's performance tables at the system's combination ratio, and each indoor
// unit's share of them by its rated capacity, corrected for its own pipe run. The results are
// the units' unsaved texts m_szAvailable*Load (kW) and factors m_db*Factor.

// The equivalent pipe length (m) from an indoor-unit node to the outdoor unit; the piping
// calculation measures it.
using PipeRunLength = std::function<double(const CEquipmentMap& node)>;

// Stores both pipe correction factors in the unit of every indoor-unit node.
void CalcPipeCorrectionFactors(CUnitSystem& system, const PipeRunLength& length);

// Air-source series read the tables at the outdoor design dry bulbs, water-source series at
// the system's water inlet temperatures. Cooling is read at the indoor wet bulb (the first
// row's room in a detailed calculation), heating at the project's indoor heating temperature.
// 1 when every capacity is known. 0 when a table could not give a figure: those capacities
// are then empty texts (unknown, never 0 kW) and the tables are named in one message, shown
// at once, or left in the batch's reader when a caller calculates several systems.
int CalcAvailableCapacity(CUnitSystem& system, const CProject& project, const PipeRunLength& length,
                          CPerformanceTables* batch = nullptr);
int CalcAvailableCapacityWater(CUnitSystem& system, const CProject& project,
                               const PipeRunLength& length, CPerformanceTables* batch = nullptr);
