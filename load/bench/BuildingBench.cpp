// Calculating a building of 1,000 rooms, each with one load item of every kind, in detailed
// mode.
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
    std::vector<std::unique_ptr<CRoom>> building;
    for (int n = 0; n < 1000; ++n) {
        building.push_back(std::make_unique<CRoom>());
        FillRoom(*building.back(), n);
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
