// The floor and room page over a building of 1,000 rooms (10 floors of 100), each room with
// one load item of every kind: filling its tree, and recalculating every room through the
// page, as choosing each room in the tree does.
#include "load/Room.h"
#include "load/testing/BusyRoom.h"
#include "load/ui/LoadDialog.h"
#include "project/Project.h"

#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

void BuildBuilding(CProject& project)
{
    project.m_nLoadCalculation = 0;
    for (int f = 0; f < 10; ++f) {
        CFloor* floor = project.AddFloor();
        for (int r = 0; r < 100; ++r)
            FillBusyRoom(*floor->AddRoom(), f * 100 + r);
    }
}

void BM_FillTree(benchmark::State& state)
{
    CProject project;
    BuildBuilding(project);
    CLoadDialog page;
    for (auto _ : state)
        page.FillTree();
    state.counters["rooms"] = 1000;
}
BENCHMARK(BM_FillTree)->Unit(benchmark::kMillisecond);

void BM_RecalculateEveryRoomFromThePage(benchmark::State& state)
{
    CProject project;
    BuildBuilding(project);
    CLoadDialog page;
    page.resize(1000, 600);
    page.show();
    // A click selects an item in view; choosing them one by one here must not scroll the tree.
    page.Tree()->setAutoScroll(false);
    std::vector<QTreeWidgetItem*> rooms;
    for (QTreeWidgetItemIterator it(page.Tree()); *it; ++it)
        if (CLoadDialog::GetItemLevel(*it) == 2)
            rooms.push_back(*it);
    for (auto _ : state) {
        for (QTreeWidgetItem* room : rooms) {
            page.SelectItem(room);
            page.OnTreeClick();
        }
    }
    state.counters["rooms"] = double(rooms.size());
}
BENCHMARK(BM_RecalculateEveryRoomFromThePage)->Unit(benchmark::kMillisecond);

} // namespace
