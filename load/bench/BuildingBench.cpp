// Calculating a building of 10 floors x 100 rooms, each room with one load item of every kind,
// in detailed mode.
#include "core/project/Floor.h"
#include "load/LoadItems.h"
#include "load/LoadProject.h"
#include "load/Room.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

void FillRoom(CRoom& room, int n)
{
    room.m_szArea = QString::number(15 + n % 20);
    room.m_szDryTemp = QStringLiteral("26");
    room.m_szWetTemp = QStringLiteral("19.5");
    const char* directions[] = {"EAST", "SOUTH", "WEST", "NORTH"};
    for (int kind = FirstItemKind; kind <= LastItemKind; ++kind) {
        CParameterBase* item = room.AddItem(CreateLoadItem(kind));
        const QList<ItemInput> inputs = item->Inputs();
        for (const ItemInput& input : inputs)
            *input.text = QString::number(1 + n % 7);
        if (kind == ItemWall || kind == ItemWindow)
            *inputs[2].text = QString::fromLatin1(directions[n % 4]);
        if (HourSeries* schedule = item->Schedule())
            for (int h = 8; h < 18; ++h)
                (*schedule)[h] = 100.0;
    }
}

void BM_CalculateBuilding(benchmark::State& state)
{
    CLoadDesignData project;
    project.m_nLoadCalculation = 0;
    SetLoadProject(&project);
    std::vector<std::unique_ptr<CFloor>> building;
    for (int f = 1; f <= 10; ++f) {
        auto floor = std::make_unique<CFloor>();
        floor->m_nFloorNo = f;
        for (int r = 0; r < 100; ++r)
            FillRoom(*floor->AddRoom(), f * 100 + r);
        building.push_back(std::move(floor));
    }
    for (auto _ : state) {
        for (const auto& floor : building)
            floor->Calculate();
        benchmark::DoNotOptimize(building.front()->m_dbCoolLoad);
    }
    state.counters["rooms"] = 1000;
    SetLoadProject(nullptr);
}
BENCHMARK(BM_CalculateBuilding)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
