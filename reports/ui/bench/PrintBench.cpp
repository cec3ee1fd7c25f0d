// Print's layout of the results report: the copy of the report laid out in the paper's pages
// (PagedReport), as the preview and the printer each make it, and that copy printed to a PDF.
// The report is read as the results page reads it, on A4 across. Projects: 208 rooms in 13
// systems named "Besprechungszimmer-Geschaeftsfuehrung-<0 to 59 e's>-2.OG"; 48, 96 and 192
// rooms of hyphen-joined names of 27 to 77 letters; 192 rooms named in English words with
// blanks; the sample office in English, German and Chinese. Goal: long names within 1.2 times,
// the sample within 1.1 times of a layout that breaks no word, and the time growing no faster
// than the rooms.
// Also the results page read into the viewer, as every visit to the results step reads it, with
// 96, 192 and 384 rooms of hyphen-joined names besides: within 1.1 times of a viewer that knew no
// names' widths.
#include "core/services/Language.h"
#include "diagrams/Controllers.h"
#include "load/Room.h"
#include "project/Floor.h"
#include "reports/ResultReport.h"
#include "reports/bench/LargeProject.h"
#include "reports/ui/ReportBrowser.h"
#include "reports/ui/ReportPrint.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <functional>
#include <initializer_list>

namespace {

constexpr int kUnitsPerSystem = 16;

// Each room of the project named by its number, counted from 0.
void NameRooms(CProject& project, const std::function<QString(int)>& name)
{
    int room = 0;
    for (const auto& floor : project.Floors())
        for (const auto& r : floor->Rooms())
            r->m_szRoomName = name(room++);
}

QString MeetingRoom(int room)
{
    return QStringLiteral("Besprechungszimmer-Geschaeftsfuehrung-%1-2.OG")
        .arg(QString(room % 60, u'e'));
}

// Of 27 to 77 letters, spread evenly over the rooms, each of its own letters.
QString HyphenJoined(int room, int rooms)
{
    static const char* const parts[] = {
        "Besprechungsraum", "Geschaeftsfuehrung", "Empfang", "Nord",    "Verwaltung",   "Lager",
        "Technikzentrale",  "Konferenz",          "Sued",    "Kantine", "Personalbuero"};
    const int letters = 27 + (rooms > 1 ? room * 50 / (rooms - 1) : 0);
    QString name;
    for (int k = 0; name.size() < letters; ++k) {
        if (!name.isEmpty())
            name += u'-';
        name += QLatin1String(parts[(room + 3 * k) % std::size(parts)]);
    }
    name.truncate(letters);
    if (name.endsWith(u'-'))
        name.back() = u'x';
    return name;
}

// Of five to nine English words, long enough that the names take two or three lines in the units'
// table, where a page's foot may split their rows.
QString InWords(int room)
{
    static const char* const uses[] = {"Office of the head of the sales department",
                                       "Meeting room for the project teams",
                                       "Open plan office for the engineers and drafters",
                                       "Kitchen and dining room for the staff",
                                       "Server room and telephone exchange",
                                       "Reception and waiting area for visitors",
                                       "Archive of drawings and contracts",
                                       "Training room for the service technicians"};
    static const char* const wings[] = {"north wing", "east", "south wing", "west"};
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(uses[room % std::size(uses)]),
             QLatin1String(wings[room / std::size(uses) % std::size(wings)]))
        .arg(room + 1);
}

// A project calculated, its results report written in the language and read by a browser as
// the results page reads it.
class PrintedReport
{
public:
    bool Prepare(benchmark::State& state, const QString& language,
                 const std::function<void(CProject&)>& build)
    {
        if (!CopyProgramFiles(state, m_folder, {"Product.mdb"}))
            return false;
        for (const QString& style :
             QDir(BuiltProgramDir() + QStringLiteral("/style")).entryList(QDir::Files))
            if (!m_folder.copyFromBuild(QStringLiteral("style/") + style)) {
                state.SkipWithError("a style file is missing from the built program folder");
                return false;
            }
        m_catalogue.emplace();
        build(m_project);
        const int systems = int(m_project.UnitSystems().size());
        if (!m_catalogue->ok() || CalculateSampleProject(m_project) != systems) {
            state.SkipWithError("the project did not pass its calculation");
            return false;
        }
        CLanguage translation(language);
        if (translation.LoadTranslations() != 1) {
            state.SkipWithError("the language is not in the catalogue");
            return false;
        }
        CLanguage* kept = g_pLanguage;
        g_pLanguage = &translation;
        CControllerCatalogue controllers;
        const QString path = WriteResultReport(m_project, controllers);
        g_pLanguage = kept;
        if (path.isEmpty()) {
            state.SkipWithError("the report was not written");
            return false;
        }
        m_browser.setSource(QUrl::fromLocalFile(path));
        return true;
    }

    const QTextDocument& Report() const { return *m_browser.document(); }
    void ReadAgain() { m_browser.reload(); }

private:
    TempProgramFolder m_folder;
    std::optional<SampleCatalogue> m_catalogue;
    CProject m_project;
    CReportBrowser m_browser;
};

std::function<void(CProject&)> LargeWith(int rooms, const std::function<QString(int)>& name)
{
    return [=](CProject& project) {
        BuildLargeProject(project, rooms / kUnitsPerSystem, kUnitsPerSystem);
        NameRooms(project, name);
    };
}

void Sample(CProject& project)
{
    BuildSampleProject(project);
    AddCombinedSystem(project);
}

QPageLayout ReportPage()
{
    QPrinter printer;
    SetReportPage(printer);
    return printer.pageLayout();
}

void LayOutForPaper(benchmark::State& state, const QString& language,
                    const std::function<void(CProject&)>& build)
{
    PrintedReport report;
    if (!report.Prepare(state, language, build))
        return;
    const QPageLayout page = ReportPage();
    int pages = 0;
    for (auto _ : state)
        pages = PagedReport(report.Report(), page)->pageCount();
    state.counters["pages"] = pages;
}

void PrintToPdf(benchmark::State& state, const QString& language,
                const std::function<void(CProject&)>& build)
{
    PrintedReport report;
    if (!report.Prepare(state, language, build))
        return;
    QTemporaryDir out;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        SetReportPage(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("report.pdf")));
        PrintReport(report.Report(), printer);
    }
}

void ReadIntoViewer(benchmark::State& state, const QString& language,
                    const std::function<void(CProject&)>& build)
{
    PrintedReport report;
    if (!report.Prepare(state, language, build))
        return;
    for (auto _ : state)
        report.ReadAgain();
}

void Register(const char* name,
              void (*run)(benchmark::State&, const QString&, const std::function<void(CProject&)>&),
              std::initializer_list<int> hyphenJoinedRooms)
{
    const QString english = QStringLiteral("English");
    const auto add = [&](const std::string& what, const QString& language,
                         const std::function<void(CProject&)>& build) {
        benchmark::RegisterBenchmark((name + ("/" + what)).c_str(), run, language, build)
            ->Unit(benchmark::kMillisecond);
    };
    add("MeetingRooms208", english, LargeWith(208, MeetingRoom));
    for (const int rooms : hyphenJoinedRooms)
        add("HyphenJoined" + std::to_string(rooms), english,
            LargeWith(rooms, [rooms](int room) { return HyphenJoined(room, rooms); }));
    add("InWords192", english, LargeWith(192, InWords));
    for (const char* language : {"English", "German", "Chinese"})
        add(std::string("Sample") + language, QLatin1String(language), Sample);
}

const bool registered = [] {
    Register("LayOutForPaper", LayOutForPaper, {48, 96, 192});
    Register("PrintToPdf", PrintToPdf, {48, 96, 192});
    Register("ReadIntoViewer", ReadIntoViewer, {96, 192, 384});
    return true;
}();

} // namespace
