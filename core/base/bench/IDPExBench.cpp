// Save and load speed of the node-tree store on a project-sized tree.
#include "core/base/IDPEx.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 10,000 rows of ten nodes each: a row node with a text value and nine members of the three
// kinds the models write.
void FillTree(CIDPEx& tree)
{
    for (int row = 0; row < 10000; ++row) {
        const QString key = QString::asprintf("RowList\\Row%d", row);
        tree.SetString(key, QString::asprintf("Row %d", row));
        CIDPEx* r = tree.GetChild(key);
        r->SetInt("m_nIndex", row);
        r->SetInt("m_nCount", row % 7);
        r->SetInt("m_bSelected", row & 1);
        r->SetDouble("m_dbCapacity", row * 0.25);
        r->SetDouble("m_dbPower", row / 3.0);
        r->SetDouble("m_dbLength", 12.5);
        r->SetString("m_szModel", QString::asprintf("AVR-%05d", row));
        r->SetString("m_szRoom", QString::fromUtf8("办公室 %1").arg(row));
        r->SetString("m_szRemark", "indoor unit under the ceiling");
    }
}

struct Fixture
{
    Fixture()
    {
        FillTree(tree);
        path = dir.filePath("bench.csp");
    }
    QTemporaryDir dir;
    QString path;
    CIDPEx tree;
};

void BM_SaveFile(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        if (!f.tree.SaveFile(f.path))
            state.SkipWithError("save failed");
    state.SetBytesProcessed(state.iterations() * QFileInfo(f.path).size());
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadFile(benchmark::State& state)
{
    Fixture f;
    f.tree.SaveFile(f.path);
    for (auto _ : state) {
        CIDPEx loaded;
        if (!loaded.LoadFile(f.path))
            state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(f.path).size());
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
