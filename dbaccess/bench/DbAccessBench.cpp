// Speed of the database layer: a large encrypted table walked value by value, deletes at the
// front of tables of growing length, and the opening of the delivered product database.
#include "core/base/AppPaths.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/cipher/DatabaseBuilder.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;

// 100,000 rows of ten columns of the kinds the product tables hold.
const char* const kLargeTable = R"sql(
CREATE TABLE big (ID INTEGER PRIMARY KEY, "Model+Model+Model" TEXT, "_BMP" TEXT, "PIPE" TEXT,
    "Capacity+Cooling+kW" REAL, "Capacity+Heating+kW" REAL, "Power+Cooling+kW" REAL,
    "Airflow" REAL, "Sound" SMALLINT, "ISHIDE" TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO big SELECT i, 'MODEL-' || i, 'unit' || (i % 50) || '.bmp', 'Φ9.52*0.8',
    i * 0.1, i * 0.11, 2.5, 1200 + i % 300, 40 + i % 20, 'NO' FROM n;
)sql";

void BM_OpenAndWalkLargeTable(benchmark::State& state)
{
    TempProgramFolder dir;
    const QString path = dir.file(QStringLiteral("Big.mdb"));
    const std::string error =
        BuildDatabase(QFile::encodeName(path).toStdString(), DatabasePassword().toStdString(),
                      {{"large table", kLargeTable}});
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        CAdoConnection db;
        db.AdoConnect(DatabaseConnectionText(QStringLiteral("Big.mdb")), -1);
        CAdoRecordSet rs(&db);
        rs.Open(QStringLiteral("select * From big"));
        QString value;
        qint64 characters = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            for (long i = 0; i < kColumns; ++i) {
                rs.GetValueString(value, i);
                characters += value.size();
            }
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_OpenAndWalkLargeTable)->Unit(benchmark::kMillisecond);

// 200 deletes at the front of a table of state.range(0) rows, inside a transaction that is
// rolled back, so each round starts from the same table. The cost of a delete must not grow
// with the rows behind it.
void BM_DeleteAtFront(benchmark::State& state)
{
    constexpr int kDeletes = 200;
    const long rows = long(state.range(0));
    TempProgramFolder dir;
    const QString path = dir.file(QStringLiteral("Rows.mdb"));
    const std::string sql = "CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT, model TEXT);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                            "WHERE i < " +
                            std::to_string(rows) +
                            ") INSERT INTO t SELECT i, 'row ' || i, 'MODEL-' || i FROM n;";
    const std::string error = BuildDatabase(QFile::encodeName(path).toStdString(),
                                            DatabasePassword().toStdString(), {{"rows", sql}});
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    CAdoConnection db;
    db.AdoConnect(DatabaseConnectionText(QStringLiteral("Rows.mdb")), -1);
    for (auto _ : state) {
        state.PauseTiming();
        CAdoRecordSet rs(&db);
        db.BeginTrans();
        rs.Open(QStringLiteral("select * From t"));
        state.ResumeTiming();
        for (int i = 0; i < kDeletes; ++i) {
            rs.MoveFirst();
            rs.Delete(1);
        }
        state.PauseTiming();
        rs.Close();
        db.RollbackTrans();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kDeletes);
}
BENCHMARK(BM_DeleteAtFront)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_ConnectProductDatabase(benchmark::State& state)
{
    SetAppDirectory(BuiltProgramDir());
    for (auto _ : state) {
        CAdoConnection db;
        if (!db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1)) {
            state.SkipWithError("Product.mdb does not open");
            break;
        }
    }
    SetAppDirectory(QString());
}
BENCHMARK(BM_ConnectProductDatabase)->Unit(benchmark::kMillisecond);

} // namespace
