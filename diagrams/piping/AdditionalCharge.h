#pragma once

#include <QString>
#include <optional>

class CUnitSystem;
class IPipingCalculationHost;

// The additional refrigerant (kg) of the system's charge set: per metre of each liquid size
// and per branch part. None when the system is not ready for it or its charge set is missing;
// the user has been told why (the offending node shown selected through the host).
std::optional<double> CalcAdditionalCharge(CUnitSystem* system, IPipingCalculationHost* host);

// Metres of liquid pipe of the size: the tree's pipes and the outdoor unit's module pipes.
double GetLiquidPipeLength(const CUnitSystem& system, const QString& size);
// Branch joints of the model in the tree and among the outdoor unit's module parts.
int CountBranchModel(const CUnitSystem& system, const QString& model);
