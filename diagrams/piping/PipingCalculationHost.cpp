#include "diagrams/piping/PipingCalculationHost.h"

#include "diagrams/piping/PipeMeasures.h"
#include "project/AvailableCapacity.h"
#include "project/Project.h"

void IPipingCalculationHost::CalcAvailableCapacity(CUnitSystem& system, bool waterSource)
{
    if (!g_pProject)
        return;
    const CPipeMeasures measures(&system);
    const PipeRunLength run = [&measures](const CEquipmentMap& node) {
        return measures.GetEquivalentLengthToOU(&node);
    };
    if (waterSource)
        CalcAvailableCapacityWater(system, *g_pProject, run);
    else
        ::CalcAvailableCapacity(system, *g_pProject, run);
}
