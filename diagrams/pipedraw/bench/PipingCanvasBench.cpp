// Rebuilding the piping drawing of a 64-unit system from its tree and painting it must stay
// under 30 ms: a chain of 63 branch joints, an indoor unit on each joint's left and two on the
// last, laid out, with views and pipe lines made or moved and every entity painted at zoom 1.
#include "diagrams/EquipmentMap.h"
#include "diagrams/framework/Container.h"
#include "diagrams/framework/DiagramPicture.h"
#include "diagrams/pipedraw/PipingDrawing.h"
#include "project/UnitSystem.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kUnits = 64;

void AddUnit(CUnitSystem& system, CEquipmentMap& parent, int slot, CUnit& unit)
{
    auto node = std::make_unique<CInUnitMap>();
    node->m_pUnit = &unit;
    CEquipmentMap* added = node.get();
    system.AddEquipment(std::move(node));
    parent.SetChild(slot, added);
}

void BM_RebuildAndPaint64Units(benchmark::State& state)
{
    CUnitSystem system(2);
    system.m_OutUnit.m_szModel = QStringLiteral("VOA-224");
    system.m_OutUnit.m_szAvailableCoolLoad = QStringLiteral("22.4");
    std::vector<CUnit> units(kUnits);
    for (int i = 0; i < kUnits; ++i) {
        units[size_t(i)].m_szModel = QStringLiteral("AW-%1").arg(22 + i % 4 * 6);
        units[size_t(i)].m_szAvailableCoolLoad = QStringLiteral("2.8");
    }
    auto root = std::make_unique<COutUnitMap>();
    root->m_pOutUnit = &system.m_OutUnit;
    CEquipmentMap* parent = root.get();
    system.AddEquipment(std::move(root));
    int slot = 0;
    for (int i = 0; i < kUnits - 1; ++i) {
        auto joint = std::make_unique<CMP2Map>();
        CEquipmentMap* added = joint.get();
        system.AddEquipment(std::move(joint));
        parent->SetChild(slot, added);
        AddUnit(system, *added, CMP2Map::kLeft, units[size_t(i)]);
        parent = added;
        slot = CMP2Map::kRight;
    }
    AddUnit(system, *parent, CMP2Map::kRight, units.back());

    CContainer container;
    container.SetPaperSize(QSize(15000, 15000));
    CPipingDrawing drawing(container);
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        drawing.Rebuild(&system);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintDiagram(painter, container, 1.0);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["entities"] = container.GetSize();
    drawing.Detach(&system);
}

} // namespace

BENCHMARK(BM_RebuildAndPaint64Units)->Unit(benchmark::kMillisecond);
