// Calculating a building of 1,000 rooms, each with one load item of every kind, in detailed
// mode.
#include "load/LoadProject.h"
#include "load/Room.h"
#include "load/testing/BusyRoom.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

void BM_CalculateBuilding(benchmark::State& state)
{
    CLoadDesignData project;
    project.m_nLoadCalculation = 0;
    SetLoadProject(&project);
    std::vector<std::unique_ptr<CRoom>> building;
    for (int n = 0; n < 1000; ++n) {
        building.push_back(std::make_unique<CRoom>());
        FillBusyRoom(*building.back(), n);
    }
    for (auto _ : state) {
        for (const auto& room : building)
            room->Calculate();
        benchmark::DoNotOptimize(building.front()->m_dbCoolLoad);
    }
    state.counters["rooms"] = 1000;
    SetLoadProject(nullptr);
}
BENCHMARK(BM_CalculateBuilding)->Unit(benchmark::kMillisecond);

} // namespace
