// Vantro's start-up, from the program folder to the start screen on view: the resource file,
// the product database, the translations, the product index, every page and step bar, the
// background pictures and the settings. Goal: under 300 ms.
#include "core/base/AppPaths.h"
#include "core/base/Interaction.h"
#include "core/image/ResourceLibrary.h"
#include "core/testing/TempProgramFolder.h"
#include "vantro/pages/PageFactory.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/VantroDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Nothing is expected to be shown; should anything be, it is answered at once.
class Quiet : public UserInteraction
{
public:
    MessageAnswer message(const MessageRequest&) override { return MessageAnswer::Cancel; }
    QStringList chooseFiles(const FileRequest&) override { return {}; }
    bool choosePrinter(QObject*, QPrinter*) override { return false; }
    bool openWithDesktop(const QString&) override { return false; }
};

void BM_StartUp(benchmark::State& state)
{
    TempProgramFolder folder;
    for (const char* name : {"Product.mdb", "Price.mdb", "Resource.rcc", "setup.bmp", "main.bmp"})
        if (!folder.copyFromBuild(QString::fromLatin1(name))) {
            state.SkipWithError("the built program folder is incomplete");
            return;
        }
    Quiet quiet;
    SetInteraction(&quiet);
    const CVantroPageFactory pages;
    std::unique_ptr<CVantroDlg> dlg;
    for (auto _ : state) {
        state.PauseTiming(); // closing the last one is not start-up
        dlg.reset();
        UnloadResourceLibrary();
        state.ResumeTiming();
        dlg = std::make_unique<CVantroDlg>(pages);
        if (!dlg->OnInitDialog()) {
            state.SkipWithError("start-up failed");
            break;
        }
        dlg->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dlg->OpenPage()->isVisible());
    }
    dlg.reset();
    SetInteraction(nullptr);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

} // namespace
