// The piping calculation of a large project on the delivered Product.mdb: 100 systems of 64
// indoor units each (a 224 kW combination, its units on a balanced tree of 63 branch joints),
// every one sized and checked in one batch as the system manager's Calculate All does. Goal:
// all 100 systems under 200 ms.
#include "core/services/testing/BenchCatalogue.h"
#include "diagrams/piping/CalculationBatch.h"
#include "diagrams/piping/PipingCalculation.h"
#include "diagrams/piping/PipingCalculationHost.h"
#include "project/Project.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSystems = 100;
constexpr int kUnits = 64;

// A subtree of n units below the parent's slot: a unit, or a joint splitting them in halves.
void Hang(CProject& project, CUnitSystem& system, CEquipmentMap* parent, int slot, int n)
{
    if (n == 1) {
        auto row = std::make_unique<CRowData>();
        row->m_szSystemName = system.m_szSystemName;
        CUnit& unit = row->m_Unit;
        unit.m_szModel = QStringLiteral("AC-36");
        unit.m_szProductName = QStringLiteral("4WAY-CASSETTE");
        unit.m_szContents = QStringLiteral("VRF-A");
        unit.m_szRefrigerant = QStringLiteral("R410A");
        unit.m_szCapacityCoolLoad = QStringLiteral("3.6");
        auto node = std::make_unique<CInUnitMap>();
        node->m_pUnit = &unit;
        parent->SetChild(slot, node.get());
        system.m_SystemRows.append(row.get());
        system.AddEquipment(std::move(node));
        project.m_RowList.push_back(std::move(row));
        return;
    }
    auto joint = std::make_unique<CMP2Map>();
    CMP2Map* added = joint.get();
    parent->SetChild(slot, added);
    system.AddEquipment(std::move(joint));
    Hang(project, system, added, CMP2Map::kLeft, n / 2);
    Hang(project, system, added, CMP2Map::kRight, n - n / 2);
}

void BuildProject(CProject& project)
{
    for (int s = 0; s < kSystems; ++s) {
        CUnitSystem* system = project.AddUnitSystem(std::make_unique<CUnitSystem>(2));
        system->m_szSystemName = QStringLiteral("System %1").arg(s + 1);
        COutUnit& outdoor = system->m_OutUnit;
        outdoor.m_szModel = QStringLiteral("VCA-2240");
        outdoor.m_szProductName = QStringLiteral("OUTDOOR-24-88HP");
        outdoor.m_szContents = QStringLiteral("VRF-A");
        outdoor.m_szRefrigerant = QStringLiteral("R410A");
        outdoor.m_szCapacityCoolLoad = QStringLiteral("224.0");
        auto root = std::make_unique<COutUnitMap>();
        root->m_pOutUnit = &outdoor;
        CEquipmentMap* top = root.get();
        system->AddEquipment(std::move(root));
        Hang(project, *system, top, 0, kUnits);
    }
}

// Sizes and checks only: no performance tables, no drawing.
class SizingOnly : public IPipingCalculationHost
{
public:
    void CalcAvailableCapacity(CUnitSystem&, bool) override {}
};

// Argument 1: in one batch, as Calculate All reads the product database once for all systems;
// 0: each system reading it for itself, as a single calculation does.
void SizeAndCheckEverySystem(benchmark::State& state)
{
    const BenchCatalogue catalogue;
    if (!catalogue.ok()) {
        state.SkipWithError("no Product.mdb in the built program folder");
        return;
    }
    CProject project;
    BuildProject(project);
    SizingOnly host;
    CPipingCalculation calculation(&host);
    int passed = 0;
    for (auto _ : state) {
        const std::unique_ptr<CCalculationBatch> batch =
            state.range(0) ? std::make_unique<CCalculationBatch>() : nullptr;
        passed = 0;
        for (const auto& system : project.UnitSystems())
            passed += calculation.CalculateSystem(system.get(), 1);
    }
    if (passed != kSystems)
        state.SkipWithError("a system did not pass its calculation");
    state.counters["systems"] = kSystems;
}
BENCHMARK(SizeAndCheckEverySystem)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
