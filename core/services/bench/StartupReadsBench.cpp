// The product-database reads of start-up (translation table of one language with the unit
// tables, product index, city list) on the delivered Product.mdb. Goal: all of them together
// under 50 ms.
#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/services/ReferenceTables.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"

#include <benchmark/benchmark.h>

namespace {

// The delivered catalogue in a temporary program folder, installed as the product database
// while it lives; not ok when the build has none.
class DeliveredCatalogue
{
public:
    DeliveredCatalogue()
    {
        m_ok = m_folder.copyFromBuild(QStringLiteral("Product.mdb")) &&
               m_db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1) == 1;
        if (m_ok)
            SetProductDb(&m_db);
    }
    ~DeliveredCatalogue() { SetProductDb(nullptr); }
    bool ok() const { return m_ok; }

private:
    TempProgramFolder m_folder;
    CAdoConnection m_db;
    bool m_ok = false;
};

// Whether the catalogue is there; the benchmark is skipped, saying why, when it is not.
bool Delivered(benchmark::State& state, const DeliveredCatalogue& catalogue)
{
    if (!catalogue.ok())
        state.SkipWithError("no Product.mdb in the built program folder");
    return catalogue.ok();
}

void StartupReads(benchmark::State& state, const char* language)
{
    const DeliveredCatalogue catalogue;
    if (!Delivered(state, catalogue))
        return;
    for (auto _ : state) {
        CLanguage service(QString::fromUtf8(language));
        g_pLanguage = &service;
        service.LoadTranslations();
        CProductIndex index;
        LoadProductIndex(index);
        CCityList cities;
        cities.LoadCities();
        benchmark::DoNotOptimize(cities.m_arrCity.size() + index.m_arrIndexContent.size());
        state.counters["texts"] = double(service.m_mapTexts.size());
        state.counters["products"] = double(index.m_arrIndexContent.size());
        state.counters["cities"] = double(cities.m_arrCity.size());
        g_pLanguage = nullptr;
        g_pProductIndex = nullptr;
    }
}

void TableReads(benchmark::State& state, int which)
{
    const DeliveredCatalogue catalogue;
    if (!Delivered(state, catalogue))
        return;
    CLanguage service(QStringLiteral("English"));
    g_pLanguage = &service;
    for (auto _ : state) {
        if (which == 0) {
            service.LoadTranslations();
        } else if (which == 1) {
            service.m_Metric.Load();
        } else if (which == 2) {
            CProductIndex index;
            index.Load();
        } else {
            CCityList cities;
            cities.LoadCities();
        }
    }
    g_pLanguage = nullptr;
}

// A project opened names its place: the city list read and the file's nation and city found,
// named as the list shows them (English) or in another language (German), which reads the
// names of every language offered. Goal: under 20 ms either way.
void PlaceOfAProject(benchmark::State& state, const char* nation, const char* city)
{
    const DeliveredCatalogue catalogue;
    if (!Delivered(state, catalogue))
        return;
    CLanguage service(QStringLiteral("English"));
    g_pLanguage = &service;
    service.LoadTranslations();
    for (auto _ : state) {
        CCityList cities;
        cities.LoadCities();
        CITY_PARAMETER found;
        if (!cities.FindNamedCity(QString::fromUtf8(nation), QString::fromUtf8(city), found))
            state.SkipWithError("the place was not found");
    }
    g_pLanguage = nullptr;
}

} // namespace

BENCHMARK_CAPTURE(PlaceOfAProject, English, "United Kingdom", "London")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceOfAProject, German, "Vereinigtes Königreich", "London")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupReads, English, "English")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupReads, Chinese, "Chinese")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableReads, Translations, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableReads, Metric, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableReads, ProductIndex, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableReads, Cities, 3)->Unit(benchmark::kMillisecond);
