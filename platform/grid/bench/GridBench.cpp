// Filling a large grid and painting one screen of it; each should stay well under 100 ms.
#include "platform/grid/GridCtrl.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 8;

void Fill(CGridCtrl& grid)
{
    grid.SetRowCount(kRows + 1);
    grid.SetColumnCount(kCols);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            grid.SetItemText(r, c, QString::number(r * kCols + c));
    // Runs of ten rows merged in column 1, as a price list merges its series.
    for (int r = 1; r + 9 <= kRows; r += 10)
        grid.MergeCellRange(r, 1, r + 9, 1);
}

void BM_FillGrid(benchmark::State& state)
{
    for (auto _ : state) {
        CGridCtrl grid;
        Fill(grid);
        benchmark::DoNotOptimize(grid.GetItemText(kRows, kCols - 1));
    }
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond);

void BM_PaintOneScreen(benchmark::State& state)
{
    CGridCtrl grid;
    grid.resize(1280, 800);
    Fill(grid);
    grid.show();
    grid.EnsureVisible(kRows / 2, 1); // the owner of the visible block may be scrolled out
    QImage screen(grid.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid.viewport()->render(&screen);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMillisecond);

} // namespace
