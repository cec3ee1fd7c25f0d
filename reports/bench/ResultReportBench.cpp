// The results report of a large project on the delivered Product.mdb: 100 heat-pump systems
// of 16 cassettes each, calculated first, then the whole page written as the results step
// does (every unit's specifications read again). Goal: under 1 s.
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"
#include "reports/ResultReport.h"
#include "reports/testing/SampleProject.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSystems = 100;
constexpr int kUnits = 16;

void WriteTheReport(benchmark::State& state)
{
    const TempProgramFolder folder;
    if (!folder.copyFromBuild(QStringLiteral("Product.mdb")) ||
        !folder.copyFromBuild(QStringLiteral("style/Html.dat"))) {
        state.SkipWithError("no Product.mdb or template in the built program folder");
        return;
    }
    const SampleCatalogue catalogue;
    CProject project;
    BuildLargeProject(project, kSystems, kUnits);
    if (!catalogue.ok() || CalculateSampleProject(project) != kSystems) {
        state.SkipWithError("the project did not pass its calculation");
        return;
    }
    CControllerCatalogue controllers;
    for (auto _ : state) {
        if (WriteResultReport(project, controllers).isEmpty())
            state.SkipWithError("the report was not written");
    }
    state.counters["systems"] = kSystems;
}
BENCHMARK(WriteTheReport)->Unit(benchmark::kMillisecond);

} // namespace
