// A walk through every page of the wizard in the real main window, on a large building opened
// from its file: 1,000 rooms on ten floors, 100 systems of ten cassettes with their piping
// drawn, calculated and wired. The walk opens the file, shows each page with the step buttons
// and NEXT (on the piping page every system opened from the system list and calculated),
// then writes the Word report and the quotation from the results page. Goals: each page
// shown under 100 ms, the walk without the documents under 5 s, each document under 2 s, the
// peak memory under 500 MB. The figures are the counters, in milliseconds, in walk order.
#include "core/base/WizardSteps.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/WizardPages.h"
#include "platform/widgets/ProgressWnd.h"
#include "project/Project.h"
#include "reports/testing/SampleProject.h"
#include "vantro/pages/PageFactory.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/VantroDlg.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kSystems = 100;
constexpr int kUnitsPerSystem = 10;

template <class T = QWidget> T* Find(const QWidget* parent, const char* name)
{
    return parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// The largest resident size since the last reset, in MB; the reset lets the walk's own peak
// be seen apart from the preparation's.
void ResetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double PeakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0.0;
}

double LoadAverage()
{
    double load = 0.0;
    return getloadavg(&load, 1) == 1 ? load : -1.0;
}

// The main window of a fresh start, on the start screen.
std::unique_ptr<CVantroDlg> StartWindow(const CVantroPageFactory& pages)
{
    auto dlg = std::make_unique<CVantroDlg>(pages);
    if (!dlg->OnInitDialog())
        return nullptr;
    dlg->show();
    QApplication::processEvents();
    return dlg;
}

// The program folder and the project file, as a user has them: the project built, its piping
// calculated and saved, then opened once in the main window, which lands on the results and
// lays out the wiring, and saved again from there.
struct LargeBuilding
{
    LargeBuilding()
    {
        if (!folder.copyWholeBuild())
            return;
        path = folder.file(QStringLiteral("Large building.csp"));
        {
            SampleCatalogue catalogue;
            CProject project;
            project.m_szProjectName = QStringLiteral("Large building");
            BuildLargeProject(project, kSystems, kUnitsPerSystem);
            if (!catalogue.ok() || CalculateSampleProject(project) != kSystems)
                return;
            for (int* reached :
                 {&project.m_bLoad, &project.m_bSelect, &project.m_bIUGroup, &project.m_bOUSelect,
                  &project.m_bPipeDraw, &project.m_bControlSelct, &project.m_bElectricDraw,
                  &project.m_bResult})
                *reached = 1;
            if (!project.Save(path))
                return;
        }
        recorder.files.push_back({path});
        const std::unique_ptr<CVantroDlg> dlg = StartWindow(pages);
        if (!dlg)
            return;
        QTest::mouseClick(Find<QToolButton>(dlg->OpenPage(), "OPEN"), Qt::LeftButton);
        ok = dlg->Step() == kStepResult && recorder.messages.isEmpty() && dlg->Project().Save(path);
    }

    TempProgramFolder folder;
    InteractionRecorder recorder;
    CVantroPageFactory pages;
    QString path;
    bool ok = false;
};

// Times steps of the walk and keeps each one's figure as a counter.
class Stopwatch
{
public:
    explicit Stopwatch(benchmark::State& state) : m_state(state) {}

    // The action, with the events it leaves for the window (layouts, painting), in ms.
    template <class Action> double time(Action action)
    {
        QElapsedTimer timer;
        timer.start();
        action();
        QApplication::processEvents();
        return double(timer.nsecsElapsed()) / 1e6;
    }
    // A page shown, counted under its name and in the walk.
    template <class Action> void page(const char* name, Action action)
    {
        const double ms = time(action);
        m_walk += ms;
        count(name, ms);
    }
    void count(const char* name, double value)
    {
        m_state.counters[name] = benchmark::Counter(value, benchmark::Counter::kAvgIterations);
    }
    double walk() const { return m_walk; }

private:
    benchmark::State& m_state;
    double m_walk = 0.0;
};

void BM_WalkLargeBuilding(benchmark::State& state)
{
    static LargeBuilding building;
    if (!building.ok) {
        state.SkipWithError("the large building could not be made and opened");
        return;
    }
    InstallProgressWindows();
    InteractionRecorder& recorder = building.recorder;
    const auto reached = [&](const std::unique_ptr<CVantroDlg>& dlg, int step, const char* what) {
        if (dlg->Step() == step && recorder.messages.isEmpty())
            return true;
        const std::string said = recorder.messageTexts().join(u'\n').toStdString();
        state.SkipWithError((std::string(what) + " was not reached: " + said).c_str());
        return false;
    };
    for (auto _ : state) {
        std::unique_ptr<CVantroDlg> dlg = StartWindow(building.pages);
        if (!dlg) {
            state.SkipWithError("start-up failed");
            break;
        }
        recorder.messages.clear();
        recorder.opened.clear();
        ResetPeakMemory();
        Stopwatch watch(state);
        const auto next = [&] {
            QTest::mouseClick(dlg->NavButton(CVantroDlg::kNextButton), Qt::LeftButton);
        };

        recorder.files.push_back({building.path});
        watch.page("01_open", [&] {
            QTest::mouseClick(Find<QToolButton>(dlg->OpenPage(), "OPEN"), Qt::LeftButton);
        });
        if (!reached(dlg, kStepResult, "the results of the opened file"))
            break;
        // The report is laid out while the program waits for input; a scroll to its end
        // needs all of it.
        auto* report = Find<QTextBrowser>(dlg->Page(WizardPageId::Result), "browser");
        const auto layOut = [&] {
            report->document()->documentLayout()->documentSize();
        };
        watch.count("01_open_report_laid_out", watch.time(layOut));
        watch.page("02_project", [&] {
            QTest::mouseClick(dlg->NavButton(CVantroDlg::kProjectButton), Qt::LeftButton);
        });
        watch.page("03_load", next);
        watch.page("04_indoor", next);
        watch.page("05_grouping", next);
        watch.page("06_outdoor", next);
        watch.page("07_piping", next);
        if (!reached(dlg, kStepPiping, "the piping page"))
            break;

        // Every system opened from the list and calculated from the manager's button.
        QWidget* manager = dlg->SystemManager() ? dlg->SystemManager()->Widget() : nullptr;
        auto* list = Find<QTableWidget>(manager, "SystemList");
        auto* calculate = Find<QPushButton>(manager, "Calculate");
        if (!list || !calculate || list->rowCount() != kSystems) {
            state.SkipWithError("the system list does not show every system");
            break;
        }
        double longest = 0.0;
        double systems = 0.0;
        for (int row = 0; row < list->rowCount(); ++row) {
            const double ms = watch.time([&] {
                QTableWidgetItem* line = list->item(row, 0);
                list->scrollToItem(line);
                // Through the window, as X11 sends it: a press and release come before the
                // double-click, and the list opens only the row that was pressed.
                QWidget* top = list->window();
                QTest::mouseDClick(
                    top->windowHandle(), Qt::LeftButton, {},
                    list->viewport()->mapTo(top, list->visualItemRect(line).center()));
                QTest::mouseClick(calculate, Qt::LeftButton);
            });
            longest = std::max(longest, ms);
            systems += ms;
        }
        watch.count("07_system_max", longest);
        watch.count("07_system_avg", systems / kSystems);
        watch.count("07_systems", systems);

        watch.page("08_controllers", next);
        watch.page("09_wiring", next);
        watch.page("10_results", next);
        if (!reached(dlg, kStepResult, "the results page"))
            break;
        watch.count("10_results_report_laid_out", watch.time(layOut));
        watch.count("walk", watch.walk() + systems);
        state.SetIterationTime((watch.walk() + systems) / 1e3);

        QWidget* results = dlg->Page(WizardPageId::Result);
        watch.count("word",
                    watch.time([&] { QTest::mouseClick(Find(results, "word"), Qt::LeftButton); }));
        watch.count("quotation",
                    watch.time([&] { QTest::mouseClick(Find(results, "excel"), Qt::LeftButton); }));
        if (recorder.opened.size() != 2) {
            state.SkipWithError("the Word report and the quotation were not both written");
            break;
        }
        for (const QString& written : recorder.opened)
            QFile::remove(written);
        watch.count("peak_MB", PeakMemoryMb());
        watch.count("load_average", LoadAverage());
        state.PauseTiming(); // closing is not part of the walk
        dlg.reset();
        state.ResumeTiming();
    }
    SetProgressOpener({});
}
BENCHMARK(BM_WalkLargeBuilding)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
