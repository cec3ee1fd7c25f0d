// The available capacities of a large project on the delivered Product.mdb: 100 systems of
// 10 indoor units each, single outdoor units and two-module combinations. Goal: under 50 ms
// for all 100 systems calculated together (AllSystemsInOneBatch), as calculating every
// system does; EachSystemAlone shows what 100 separate calculations cost.
#include "core/services/testing/BenchCatalogue.h"
#include "load/Room.h"
#include "project/AvailableCapacity.h"
#include "project/Project.h"
#include "selection/PerformanceTable.h"

#include <benchmark/benchmark.h>

namespace {

struct Outdoor
{
    const char* model;
    const char* product;
    double cool;
};
const Outdoor kOutdoor[] = {
    {"VOA-224", "OUTDOOR-6-22HP", 22.4},  {"VOA-280", "OUTDOOR-6-22HP", 28.0},
    {"VOA-335", "OUTDOOR-6-22HP", 33.5},  {"VOA-400", "OUTDOOR-6-22HP", 40.0},
    {"VOA-450", "OUTDOOR-6-22HP", 45.0},  {"VCA-670", "OUTDOOR-24-88HP", 67.0},
    {"VCA-784", "OUTDOOR-24-88HP", 78.4},
};

void BuildProject(CProject& project)
{
    CFloor* floor = project.AddFloor();
    for (int s = 0; s < 100; ++s) {
        const Outdoor& out = kOutdoor[s % std::size(kOutdoor)];
        auto owned = std::make_unique<CUnitSystem>(2);
        CUnitSystem* system = project.AddUnitSystem(std::move(owned));
        system->m_szSystemName = QStringLiteral("System %1").arg(s + 1);
        system->m_OutUnit.m_szModel = QString::fromLatin1(out.model);
        system->m_OutUnit.m_szProductName = QString::fromLatin1(out.product);
        system->m_OutUnit.m_szContents = QStringLiteral("VRF-A");
        system->m_OutUnit.m_szRefrigerant = QStringLiteral("R410A");
        system->m_OutUnit.m_szCapacityCoolLoad = QString::number(out.cool);
        auto root = std::make_unique<COutUnitMap>();
        root->m_pOutUnit = &system->m_OutUnit;
        CEquipmentMap* parent = root.get();
        int slot = 0;
        system->AddEquipment(std::move(root));
        for (int u = 0; u < 10; ++u) {
            CRoom* room = floor->AddRoom();
            project.SetRoomUnitCount(room, 1);
            CRowData* row = project.m_RowList.back().get();
            row->m_szSystemName = system->m_szSystemName;
            row->m_Unit.m_szCapacityCoolLoad = QString::number(out.cool * 0.09);
            row->m_Unit.m_szCapacityHeatLoad = QString::number(out.cool * 0.1);
            system->m_SystemRows.append(row);
            auto joint = std::make_unique<CMP2Map>();
            auto unit = std::make_unique<CInUnitMap>();
            unit->m_pUnit = &row->m_Unit;
            parent->SetChild(slot, joint.get());
            joint->SetChild(CMP2Map::kLeft, unit.get());
            parent = joint.get();
            slot = CMP2Map::kRight;
            system->AddEquipment(std::move(joint));
            system->AddEquipment(std::move(unit));
        }
    }
}

double Length(const CEquipmentMap&)
{
    return 40.0;
}

// Each system on its own, as the piping calculation of one system reads its tables.
void EachSystemAlone(benchmark::State& state)
{
    const BenchCatalogue catalogue;
    if (!catalogue.ok()) {
        state.SkipWithError("no Product.mdb in the built program folder");
        return;
    }
    CProject project;
    BuildProject(project);
    int known = 0;
    for (auto _ : state) {
        known = 0;
        for (const auto& system : project.UnitSystems())
            known += CalcAvailableCapacity(*system, project, Length);
    }
    // Every figure read from a table, none unknown: else the benchmark measures no reading.
    if (known != int(project.UnitSystems().size()))
        state.SkipWithError("a performance table of the catalogue is missing");
    state.counters["systems"] = double(project.UnitSystems().size());
}
BENCHMARK(EachSystemAlone)->Unit(benchmark::kMillisecond);

// All systems in one calculation, each table read once.
void AllSystemsInOneBatch(benchmark::State& state)
{
    const BenchCatalogue catalogue;
    if (!catalogue.ok()) {
        state.SkipWithError("no Product.mdb in the built program folder");
        return;
    }
    CProject project;
    BuildProject(project);
    for (auto _ : state) {
        CPerformanceTables batch;
        for (const auto& system : project.UnitSystems())
            benchmark::DoNotOptimize(CalcAvailableCapacity(*system, project, Length, &batch));
        if (!batch.Problems().isEmpty()) {
            state.SkipWithError("a performance table of the catalogue is missing");
            break;
        }
    }
}
BENCHMARK(AllSystemsInOneBatch)->Unit(benchmark::kMillisecond);

} // namespace
