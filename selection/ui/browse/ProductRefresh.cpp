#include "selection/ui/browse/ProductRefresh.h"

#include "core/services/ProductIndex.h"
#include "project/Project.h"
#include "selection/ModelList.h"

namespace {

void RefreshIndoor(CUnit& unit, const QString& table)
{
    if (unit.m_szModel.isEmpty() || unit.IndexTableName() != table)
        return;
    unit.LoadSpecifications();
    unit.GetPipeDiameters();
}

// An outdoor unit takes its rated capacities from the model list of its base table, as the
// outdoor-unit page gave them, and its limit of indoor units from the same row.
void RefreshOutdoor(COutUnit& unit, const QString& table)
{
    if (unit.m_szModel.isEmpty() ||
        (unit.BaseTableName() != table && unit.IndexTableName() != table))
        return;
    for (const ModelListItem& item : ReadModelList(unit.BaseTableName())) {
        if (item.model == unit.m_szModel) {
            unit.m_szCapacityCoolLoad = item.cool;
            unit.m_szCapacityHeatLoad = item.heat;
            break;
        }
    }
    unit.GetMaxIndoorUnitCount();
    unit.GetPipeDiameters();
}

} // namespace

void RefreshProductData(const QString& table, CProject* project)
{
    if (g_pProductIndex)
        g_pProductIndex->Load();
    if (!project || table.isEmpty())
        return;
    for (const auto& row : project->m_RowList)
        RefreshIndoor(row->m_Unit, table);
    for (const auto& system : project->UnitSystems()) {
        for (const auto& candidate : system->m_CandidateAr)
            RefreshIndoor(*candidate, table);
        RefreshOutdoor(system->m_OutUnit, table);
    }
}
