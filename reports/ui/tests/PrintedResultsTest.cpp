#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/testing/BrowserPrint.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/OfficeSuite.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "load/Room.h"
#include "project/Project.h"
#include "reports/ResultReport.h"
#include "reports/testing/SampleProject.h"
#include "reports/ui/ResultDlg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The words of the page's data cells that hold a digit, in scripts written with blanks
// between words: models, pipe sizes, dimensions, power supplies and figures, each as often as
// the cells hold it. (The heads' labels wrap where their language allows.)
QStringList CellWords(const QString& page)
{
    static const QRegularExpression cell(QStringLiteral("<TD\\b[^>]*>([^<]*)</TD>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    static const QRegularExpression unbroken(
        QStringLiteral("[\\p{Han}\\p{Hangul}\\p{Hiragana}\\p{Katakana}]"));
    QStringList words;
    for (const auto& m : cell.globalMatch(page)) {
        QString text = m.captured(1);
        text.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&#39;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
            if (word.contains(digit) && !word.contains(unbroken))
                words << word;
    }
    return words;
}

// The words printed fewer times whole (blanks or a line's ends either side) than the cells
// hold them: each broken at least once.
QStringList BrokenWords(const QString& printed, const QStringList& words)
{
    QStringList broken;
    for (const QString& word : words)
        if (!broken.contains(word) &&
            OfficeSuite::WholeWordCount(printed, word) < words.count(word))
            broken << word;
    return broken;
}

// A4 less the side margins of the template's page and of the Print button's paper.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kSideMarginMm = 12.0;
// Whatever reaches the page area's edge was cut there (or made the browser shrink the page to
// fit it): the page's own margin keeps its content this far within that edge.
constexpr double kInkClearanceMm = 0.5;
constexpr int kInkDpi = 100;

// What a printed PDF holds past its page area: each word ending past it, and each page drawn
// up to its edge (a table's lines and shading cut there).
QStringList PastThePageArea(const QString& pdf, const QDir& scratch)
{
    const QList<OfficeSuite::PdfWord> words = OfficeSuite::PdfWords(pdf);
    if (words.isEmpty())
        return {QStringLiteral("no words read from %1").arg(pdf)};
    QStringList past;
    for (const OfficeSuite::PdfWord& word : words) {
        const double edge = word.pageSize.width() - kSideMarginMm * kPointsPerMm;
        if (word.box.right() > edge)
            past << QStringLiteral("page %1: \"%2\" ends at %3 mm")
                        .arg(word.page)
                        .arg(word.text)
                        .arg(word.box.right() / kPointsPerMm, 0, 'f', 1);
    }
    const double pxPerMm = kInkDpi / 25.4;
    for (int page = 1; page <= words.last().page; ++page) {
        const QString png = scratch.filePath(QStringLiteral("page.png"));
        QFile::remove(png);
        QImage image;
        if (!OfficeSuite::RenderPage(pdf, page, png, kInkDpi) || !image.load(png)) {
            past << QStringLiteral("page %1 not rendered").arg(page);
            continue;
        }
        const int edge = int((image.width() / pxPerMm - kSideMarginMm) * pxPerMm);
        const int clear = int(edge - kInkClearanceMm * pxPerMm);
        int inked = -1;
        for (int x = edge; x >= clear && inked < 0; --x)
            for (int y = 0; y < image.height() && inked < 0; ++y)
                if (qGray(image.pixel(x, y)) < 250)
                    inked = x;
        if (inked >= 0)
            past << QStringLiteral("page %1: drawn up to %2 mm")
                        .arg(page)
                        .arg(inked / pxPerMm, 0, 'f', 1);
    }
    return past;
}

// A page to print: the sample in a language, with its first room's name where given.
struct PrintCase
{
    QString language;
    QString firstRoom;
};

QString CaseName(const PrintCase& c)
{
    return c.firstRoom.isEmpty() ? c.language
                                 : c.language + u'-' + QString::number(c.firstRoom.size());
}

// The sample office with its combined fourth system, calculated, its results page written in
// each language the catalogue offers.
class PrintedResults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
        for (const QString& style :
             QDir(BuiltProgramDir() + QStringLiteral("/style")).entryList(QDir::Files))
            ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("style/") + style))
                << style.toStdString();
        catalogue.emplace();
        ASSERT_TRUE(catalogue->ok());
        BuildSampleProject(project);
        AddCombinedSystem(project);
        ASSERT_EQ(CalculateSampleProject(project), 4)
            << user.messageTexts().join('\n').toStdString();
        firstRoom = project.Floors().front()->Rooms().front().get();
        sampleRoomName = firstRoom->m_szRoomName;
        for (const QString& language : LoadOfferedLanguages())
            cases.push_back({language, {}});
        ASSERT_EQ(cases.size(), 11u);
        // The longest words and a user's long names: names the specifications show.
        cases.push_back({QStringLiteral("German"), QStringLiteral("Besprechungszimmer")});
        cases.push_back(
            {QStringLiteral("German"), QStringLiteral("Geschäftsführungsbesprechungszimmerosten")});
        cases.push_back({QStringLiteral("English"),
                         QStringLiteral("Trainingandconferenceroomofthenorthwings")});
        cases.push_back({QStringLiteral("Russian"),
                         QStringLiteral("Переговорнаякомнатадляделегацийзаказчика")});
    }

    // The page written for the case; empty on failure.
    QString Write(const PrintCase& c)
    {
        firstRoom->m_szRoomName = c.firstRoom.isEmpty() ? sampleRoomName : c.firstRoom;
        CLanguage language(c.language);
        EXPECT_EQ(language.LoadTranslations(), 1);
        CLanguage* kept = g_pLanguage;
        g_pLanguage = &language;
        CControllerCatalogue controllers;
        const QString path = WriteResultReport(project, controllers);
        g_pLanguage = kept;
        Keep(path, QStringLiteral("results-%1.htm").arg(CaseName(c)));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << c.language.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    // A copy of the file where VANTRO_KEEP_DOCUMENTS asks, to be looked at.
    static void Keep(const QString& file, const QString& name)
    {
        if (const QString keep = qEnvironmentVariable("VANTRO_KEEP_DOCUMENTS"); !keep.isEmpty()) {
            QFile::remove(QDir(keep).filePath(name));
            QFile::copy(file, QDir(keep).filePath(name));
        }
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    QTemporaryDir out;
    std::optional<SampleCatalogue> catalogue;
    CProject project;
    CRoom* firstRoom = nullptr;
    QString sampleRoomName;
    std::vector<PrintCase> cases;
};

} // namespace

// Printed by a reader's browser on A4, the page breaks no model, size, dimension or power
// supply inside ("220-240/1/50" after its hyphen), and every table lies within the page area,
// in every language and with long room names.
TEST_F(PrintedResults, ABrowserPrintsEveryTableWithinThePageAndEveryValueWhole)
{
    if (const QString reason = BrowserPrint::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(CaseName(c).toStdString());
        const QString page = Write(c);
        const QStringList words = CellWords(page);
        ASSERT_TRUE(words.contains(QStringLiteral("220-240/1/50")));
        ASSERT_TRUE(words.contains(QStringLiteral("VCA-728")));
        const QString pdf = out.filePath(CaseName(c) + QStringLiteral("-browser.pdf"));
        QString error;
        ASSERT_TRUE(BrowserPrint::PrintToPdf(ResultReportPath(), pdf, &error))
            << error.toStdString();
        Keep(pdf, QStringLiteral("results-browser-%1.pdf").arg(CaseName(c)));
        EXPECT_EQ(BrokenWords(OfficeSuite::PdfText(pdf), words), QStringList());
        EXPECT_EQ(PastThePageArea(pdf, QDir(out.path())), QStringList());
    }
}

// Printed by the results page's Print button (through its preview), likewise.
TEST_F(PrintedResults, PrintKeepsEveryTableWithinThePageAndEveryValueWhole)
{
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(CaseName(c).toStdString());
        const QStringList words = CellWords(Write(c));
        ASSERT_TRUE(words.contains(QStringLiteral("220-240/1/50")));
        CResultDlg results;
        results.resize(1000, 700);
        results.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
        user.previewPdf = out.filePath(CaseName(c) + QStringLiteral("-print.pdf"));
        auto* print = results.findChild<QToolButton*>(QStringLiteral("print"));
        ASSERT_TRUE(print);
        QTest::mouseClick(print, Qt::LeftButton);
        Keep(user.previewPdf, QStringLiteral("results-print-%1.pdf").arg(CaseName(c)));
        EXPECT_EQ(BrokenWords(OfficeSuite::PdfText(user.previewPdf), words), QStringList());
        EXPECT_EQ(PastThePageArea(user.previewPdf, QDir(out.path())), QStringList());
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}
