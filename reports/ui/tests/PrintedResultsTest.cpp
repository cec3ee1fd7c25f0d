#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/testing/BrowserPrint.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/OfficeSuite.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "load/Room.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "reports/ResultReport.h"
#include "reports/testing/SampleProject.h"
#include "reports/ui/ReportBrowser.h"
#include "reports/ui/ReportPrint.h"
#include "reports/ui/ResultDlg.h"
#include "reports/ui/tests/PagedRows.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Scripts whose lines break between any two characters, or whose words a printed PDF may
// hold without their characters (the CJK font's).
const QRegularExpression kCjk(QStringLiteral(
    "[\\p{Han}\\p{Hangul}\\p{Hiragana}\\p{Katakana}\\x{3000}-\\x{303f}\\x{ff00}-\\x{ffef}]"));

// Every word of the page's tables, heads, titles and cells alike, each as often as they hold
// it: labels, headings, units, names, models, sizes and figures, in scripts written with
// blanks between words.
QStringList TableWords(const QString& page)
{
    static const QRegularExpression cell(QStringLiteral("<T([DH])\\b[^>]*>(.*?)</T\\1>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words;
    for (const auto& m : cell.globalMatch(page)) {
        QString text = m.captured(2);
        text.replace(tag, QStringLiteral(" "))
            .replace(QLatin1String("&nbsp;"), QLatin1String(" "))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&#39;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
            if (!word.contains(kCjk))
                words << word;
    }
    return words;
}

// The words printed fewer times whole (blanks or a line's ends either side) than the tables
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

// A name longer than its column breaks into few pieces, not a few letters a line: what of it
// the first line of its cell holds.
qsizetype FirstPiece(const QString& printed, const QString& name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    qsizetype longest = 0;
    for (const QString& word : printed.split(blanks, Qt::SkipEmptyParts))
        if (name.startsWith(word))
            longest = std::max(longest, word.size());
    return longest;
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

// A word of Liberation Sans stands as tall as 2288/2048 of its size in a PDF's word boxes.
constexpr double kHeightPerPoint = 2288.0 / 2048.0;
// The sizes the page's style sets (9 pt in the tables, 6 pt printed in the wide ones) and the
// titles' and notes' HTML font sizes 1 to 7 (10 to 48 CSS pixels).
constexpr double kPageSizes[] = {6.0, 7.5, 9.0, 9.75, 12.0, 13.5, 18.0, 24.0, 36.0};

// The words of a browser's PDF set at a size the page never asks for: a browser that shrinks
// a page too wide for the paper sets all it holds smaller.
QStringList ShrunkWords(const QString& pdf)
{
    QStringList shrunk;
    for (const OfficeSuite::PdfWord& word : OfficeSuite::PdfWords(pdf)) {
        if (word.text.contains(kCjk))
            continue;
        const double points = word.box.height() / kHeightPerPoint;
        if (std::none_of(std::begin(kPageSizes), std::end(kPageSizes),
                         [&](double size) { return std::abs(points - size) < size * 1e-3; }))
            shrunk << QStringLiteral("page %1: \"%2\" at %3 pt")
                          .arg(word.page)
                          .arg(word.text)
                          .arg(points, 0, 'f', 3);
    }
    return shrunk.mid(0, 5);
}

// A page to print: the sample in a language, with its first room's name where given, and
// whether that name is longer than any column can hold it.
struct PrintCase
{
    QString language;
    QString firstRoom;
    bool longerThanAColumn = false;
};

QString CaseName(const PrintCase& c)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    if (c.firstRoom.isEmpty())
        return c.language;
    return c.language + u'-' + QString::number(c.firstRoom.size()) +
           (c.firstRoom.contains(digit) ? QStringLiteral("-numbered") : QString());
}

// Whether the name stands in the printed text broken only after its hyphens: each of its
// parts between them printed whole in a piece of it.
bool BrokenAtHyphensOnly(const QString& printed, const QString& name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<qsizetype> ends = {0};
    for (qsizetype at = name.indexOf(u'-'); at >= 0; at = name.indexOf(u'-', at + 1))
        ends << at + 1;
    ends << name.size();
    QList<bool> printedParts(ends.size() - 1, false);
    for (const QString& piece : printed.split(blanks, Qt::SkipEmptyParts))
        for (qsizetype from = name.indexOf(piece); from >= 0; from = name.indexOf(piece, from + 1))
            if (ends.contains(from) && ends.contains(from + piece.size()))
                for (qsizetype part = ends.indexOf(from); ends[part] < from + piece.size(); ++part)
                    printedParts[part] = true;
    return !printedParts.contains(false);
}

// How a printer may break a user's room name.
enum class NameBreaks
{
    Never,       // but a name longer than any column
    AfterHyphens // as browsers do where the column is narrower
};

// Every word of the tables printed whole, but for the room name where its printer breaks it,
// and a name longer than any column, which breaks into a few pieces (a quarter of it on its
// first line at least).
void ExpectWordsWhole(const PrintCase& c, const QString& printed, const QStringList& words,
                      NameBreaks names)
{
    QStringList broken = BrokenWords(printed, words);
    if (broken.contains(c.firstRoom)) {
        if (c.longerThanAColumn) {
            broken.removeAll(c.firstRoom);
            EXPECT_GE(FirstPiece(printed, c.firstRoom), c.firstRoom.size() / 4)
                << printed.toStdString();
        } else if (names == NameBreaks::AfterHyphens && BrokenAtHyphensOnly(printed, c.firstRoom)) {
            broken.removeAll(c.firstRoom);
        }
    }
    EXPECT_EQ(broken, QStringList());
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
        // The longest words and a user's long names, some with a floor's number: names the
        // specifications show.
        cases.push_back({QStringLiteral("German"), QStringLiteral("Besprechungszimmer")});
        cases.push_back({QStringLiteral("German"), QStringLiteral("Geschäftsführung-Büro-3.OG")});
        cases.push_back({QStringLiteral("Russian"), QStringLiteral("Переговорная-комната-2-этаж")});
        cases.push_back({QStringLiteral("German"),
                         QStringLiteral("Geschäftsführungsbesprechungszimmerosten"), true});
        cases.push_back({QStringLiteral("German"),
                         QStringLiteral("Besprechungszimmer-Geschäftsführung-2.OG"), true});
        cases.push_back({QStringLiteral("English"),
                         QStringLiteral("Trainingandconferenceroomofthenorthwings"), true});
        cases.push_back({QStringLiteral("Russian"),
                         QStringLiteral("Переговорнаякомнатадляделегацийзаказчика"), true});
        // Printed whole where its table fits A4's page area across.
        cases.push_back({QStringLiteral("Polish"),
                         QStringLiteral("Pomieszczenie-socjalno-wypoczynkowe-piętro-3")});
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

    // The PDF the results page's Print button makes of the case's page, on the paper the user
    // chooses in its preview (the paper it opens with where none); empty on failure.
    QString PrintThroughPreview(const PrintCase& c, const std::optional<QPageLayout>& paper = {},
                                const QString& kept = {})
    {
        CResultDlg results;
        results.resize(1000, 700);
        results.show();
        if (!QTest::qWaitForWindowExposed(&results)) {
            ADD_FAILURE() << "the results page is not shown";
            return {};
        }
        const QString name = CaseName(c) + kept;
        user.previewPdf = out.filePath(name + QStringLiteral("-print.pdf"));
        user.previewPage = paper;
        auto* print = results.findChild<QToolButton*>(QStringLiteral("print"));
        if (!print) {
            ADD_FAILURE() << "no Print button";
            return {};
        }
        QTest::mouseClick(print, Qt::LeftButton);
        Keep(user.previewPdf, QStringLiteral("results-print-%1.pdf").arg(name));
        return user.previewPdf;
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

// Printed by a reader's browser on A4, the page breaks no word of its tables (a heading, a
// label, a unit, a model, a size, a power supply), but a name longer than any column; every
// table lies within the page area and the browser shrinks no page to fit, in every language
// and with long room names.
TEST_F(PrintedResults, ABrowserPrintsEveryTableWithinThePageAndEveryWordWhole)
{
    if (const QString reason = BrowserPrint::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(CaseName(c).toStdString());
        const QStringList words = TableWords(Write(c));
        ASSERT_TRUE(words.contains(QStringLiteral("220-240/1/50")));
        ASSERT_TRUE(words.contains(QStringLiteral("VCA-728")));
        ASSERT_TRUE(words.contains(QStringLiteral("m^3/h")));
        const QString pdf = out.filePath(CaseName(c) + QStringLiteral("-browser.pdf"));
        QString error;
        ASSERT_TRUE(BrowserPrint::PrintToPdf(ResultReportPath(), pdf, &error))
            << error.toStdString();
        Keep(pdf, QStringLiteral("results-browser-%1.pdf").arg(CaseName(c)));
        ExpectWordsWhole(c, OfficeSuite::PdfText(pdf), words, NameBreaks::AfterHyphens);
        EXPECT_EQ(PastThePageArea(pdf, QDir(out.path())), QStringList());
        EXPECT_EQ(ShrunkWords(pdf), QStringList());
    }
}

// Printed by the results page's Print button (through its preview), likewise.
TEST_F(PrintedResults, PrintKeepsEveryTableWithinThePageAndEveryWordWhole)
{
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(CaseName(c).toStdString());
        const QStringList words = TableWords(Write(c));
        ASSERT_TRUE(words.contains(QStringLiteral("220-240/1/50")));
        ASSERT_TRUE(words.contains(QStringLiteral("m^3/h")));
        const QString pdf = PrintThroughPreview(c);
        ASSERT_FALSE(pdf.isEmpty());
        ExpectWordsWhole(c, OfficeSuite::PdfText(pdf), words, NameBreaks::Never);
        EXPECT_EQ(PastThePageArea(pdf, QDir(out.path())), QStringList());
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

namespace {

// The papers the preview's page setup offers the report on, each either way round, with the
// margins of the Print button's paper.
std::vector<QPageLayout> Papers()
{
    std::vector<QPageLayout> papers;
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter})
        for (const QPageLayout::Orientation orientation :
             {QPageLayout::Portrait, QPageLayout::Landscape})
            papers.emplace_back(QPageSize(size), orientation, QMarginsF(12, 15, 12, 15),
                                QPageLayout::Millimeter);
    return papers;
}

QString PaperName(const QPageLayout& paper)
{
    return paper.pageSize().key() + (paper.orientation() == QPageLayout::Portrait
                                         ? QStringLiteral("-upright")
                                         : QStringLiteral("-across"));
}

const QString kLongMeetingRoom = QStringLiteral("Besprechungszimmer-Geschäftsführung-2.OG");

} // namespace

// On every paper the preview offers, either way round, every table lies within the page area and
// every word is printed whole: where the units' specifications are too wide for the paper in
// whole words (A4 and Letter upright), the report is printed smaller, as browsers print it, and
// a name too long for its column breaks only after its hyphens.
TEST_F(PrintedResults, PrintFitsEveryPaperEitherWayRound)
{
    const std::vector<PrintCase> printed = {{QStringLiteral("English"), {}},
                                            {QStringLiteral("German"), {}},
                                            {QStringLiteral("German"), kLongMeetingRoom}};
    for (const QPageLayout& paper : Papers())
        for (const PrintCase& c : printed) {
            SCOPED_TRACE((PaperName(paper) + u' ' + CaseName(c)).toStdString());
            const QStringList words = TableWords(Write(c));
            const QString pdf = PrintThroughPreview(c, paper, u'-' + PaperName(paper));
            ASSERT_FALSE(pdf.isEmpty());
            ExpectWordsWhole(c, OfficeSuite::PdfText(pdf), words, NameBreaks::AfterHyphens);
            EXPECT_EQ(PastThePageArea(pdf, QDir(out.path())), QStringList());
        }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

// On Letter turned upright in the preview, the long meeting room's name is a little too long for
// its column: it breaks once, after its first hyphen, where each of its two pieces fits.
TEST_F(PrintedResults, ANameALittleTooLongBreaksOnceAfterItsFirstHyphen)
{
    const PrintCase c{QStringLiteral("German"), kLongMeetingRoom};
    const QStringList words = TableWords(Write(c));
    const QString pdf =
        PrintThroughPreview(c,
                            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                        QMarginsF(12, 15, 12, 15), QPageLayout::Millimeter),
                            QStringLiteral("-Letter"));
    const QString printed = OfficeSuite::PdfText(pdf);
    const qsizetype names = words.count(c.firstRoom);
    ASSERT_GT(names, 0);
    const qsizetype whole = OfficeSuite::WholeWordCount(printed, c.firstRoom);
    EXPECT_LT(whole, names) << printed.toStdString();
    EXPECT_EQ(OfficeSuite::WholeWordCount(printed, QStringLiteral("Besprechungszimmer-")),
              names - whole);
    EXPECT_EQ(OfficeSuite::WholeWordCount(printed, QStringLiteral("Geschäftsführung-2.OG")),
              names - whole);
}

// A system's name wider than the page, as its chapter's heading, breaks after its hyphens only:
// each of its parts printed whole.
TEST_F(PrintedResults, ASystemNameWiderThanThePageBreaksAfterItsHyphens)
{
    const QString name =
        QStringLiteral("Verwaltungsgebäude-Nordflügel-Erdgeschoss-Technikzentrale-Lüftungsanlagen-"
                       "Besprechungsräume-Geschäftsführung-Konferenzzentrum-Nebenräumen-Sanitär");
    project.UnitSystems().front()->m_szSystemName = name;
    const PrintCase c{QStringLiteral("German"), {}};
    ASSERT_TRUE(Write(c).contains(QStringLiteral("3.") + name));
    const QString printed = OfficeSuite::PdfText(PrintThroughPreview(c));
    EXPECT_EQ(OfficeSuite::WholeWordCount(printed, QStringLiteral("3.") + name), 0);
    EXPECT_TRUE(BrokenAtHyphensOnly(printed, QStringLiteral("3.") + name)) << printed.toStdString();
}

// Every row of every table lies on one page, in Chinese and Korean too, whose lines stand taller
// than the Latin ones beside them, on every paper either way round: a row a page's foot would
// split moves whole to the next page.
TEST_F(PrintedResults, PrintKeepsEveryRowOnOnePage)
{
    // The copper pipes' description in each language, a row of the material lists.
    const std::pair<const char*, const char*> languages[] = {{"Chinese", "铜管"},
                                                             {"Korean", "동관"}};
    for (const auto& [language, pipe] : languages) {
        SCOPED_TRACE(language);
        const PrintCase c{QLatin1String(language), {}};
        ASSERT_TRUE(Write(c).contains(QString::fromUtf8(pipe)));
        // As the results page reads it.
        CReportBrowser report;
        report.setSource(QUrl::fromLocalFile(ResultReportPath()));
        for (const QPageLayout& paper : Papers()) {
            SCOPED_TRACE(PaperName(paper).toStdString());
            EXPECT_EQ(SplitRows(*PagedReport(*report.document(), paper)), QStringList());
        }
        // On paper no copper pipe's description stands in a line of its own, apart from the size
        // and length of its row.
        const QString pdf = PrintThroughPreview(c);
        ASSERT_FALSE(pdf.isEmpty());
        for (const QString& line : OfficeSuite::PdfText(pdf).split(u'\n'))
            EXPECT_NE(line.trimmed(), QString::fromUtf8(pipe));
    }
}
