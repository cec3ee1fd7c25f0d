// The annual energy of 100 systems (two rooms each, by the rooms' loads), each through the
// delivered Brenvi as the economics window's Calculate runs it. Goal: under 1 s.
#include "core/testing/TempProgramFolder.h"
#include "load/Room.h"
#include "project/Project.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AnnualEnergyOf100Systems(benchmark::State& state)
{
    TempProgramFolder folder;
    for (const char* name : {"libBrenvi.so", "uw.dat", "ut.dat"})
        if (!folder.copyFromBuild(QLatin1String(name))) {
            state.SkipWithError("Brenvi is not built");
            return;
        }
    CProject project;
    project.m_szLongitude = QStringLiteral("121.4"); // Shanghai
    project.m_szSummeryDry = QStringLiteral("34.4");
    project.m_szWinterDry = QStringLiteral("-2.2");
    CFloor* floor = project.AddFloor();
    for (int s = 0; s < 100; ++s) {
        auto owned = std::make_unique<CUnitSystem>(2);
        owned->m_szSystemName = QStringLiteral("System %1").arg(s + 1);
        CUnitSystem* system = project.AddUnitSystem(std::move(owned));
        for (int r = 0; r < 2; ++r) {
            CRoom* room = floor->AddRoom();
            room->m_szLoad = QStringLiteral("%1").arg(3000 + 100 * s);
            room->m_szHeatLoad = QStringLiteral("2000");
            room->m_szDryTemp = QStringLiteral("26");
            project.SetRoomUnitCount(room, 1);
            system->m_SystemRows.append(room->m_RowList.front());
        }
    }
    int computed = 0;
    for (auto _ : state) {
        computed = 0;
        for (const auto& system : project.UnitSystems())
            computed += system->CalcAnnualEnergy();
    }
    state.counters["systems computed"] = computed;
}
BENCHMARK(BM_AnnualEnergyOf100Systems)->Unit(benchmark::kMillisecond);

} // namespace
