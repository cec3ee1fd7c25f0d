// Painting a diagram of 2,000 entities at zoom 1 must fit in one frame (16 ms): boxes and
// labelled polylines packed onto a 1600 x 1000 client area, with the piping editor's grid.
#include "diagrams/framework/PipeLineSegment.h"
#include "diagrams/ui/DrawEntityWnd.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void BM_PaintDiagram2000(benchmark::State& state)
{
    CContainer container;
    container.SetPaperSize(QSize(15000, 15000));
    for (int row = 0; row < 40; ++row) {
        for (int col = 0; col < 25; ++col) {
            const int x = col * 64, y = row * 25;
            auto box = std::make_unique<CEntity>();
            box->SetRect(x + 2, y + 2, x + 30, y + 20);
            container.Add(std::move(box));
            auto line = std::make_unique<CPipeLineSegment>();
            line->SetPoints({{x + 30, y + 11}, {x + 50, y + 11}, {x + 50, y + 24}});
            line->SetColorState(1);
            line->SetTitle(QStringLiteral("PG-%1").arg(row * 25 + col));
            container.Add(std::move(line));
        }
    }
    CDrawEntityWnd wnd;
    wnd.Create(QRect(0, 0, 1600, 1000), &container);
    wnd.SetGridSize(QSize(50, 50));
    wnd.SetGridColor(QColor(240, 230, 230));
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        wnd.Draw(painter, image.rect());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["entities"] = container.GetSize();
}

} // namespace

BENCHMARK(BM_PaintDiagram2000)->Unit(benchmark::kMillisecond);
