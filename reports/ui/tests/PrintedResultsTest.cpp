#include "core/base/Table.h"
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
#include "reports/HtmlFile.h"
#include "reports/ReportParts.h"
#include "reports/ResultReport.h"
#include "reports/testing/SampleProject.h"
#include "reports/ui/ReportBrowser.h"
#include "reports/ui/ReportPrint.h"
#include "reports/ui/ResultDlg.h"
#include "reports/ui/tests/PagedRows.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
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
// up to its edge (a table's lines and shading cut there), closer than the clearance given.
QStringList PastThePageArea(const QString& pdf, const QDir& scratch,
                            double clearanceMm = kInkClearanceMm)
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
        const int clear = int(edge - clearanceMm * pxPerMm);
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
// whether that name is longer than any column can hold it; or, named by its label, with names
// of the project, of the fourth system and of its first rooms (their numbers and names, in its
// table of all sixteen columns) where given, and whether that table holds those rooms' names
// whole within the page.
struct PrintCase
{
    QString language = {};
    QString firstRoom = {};
    bool longerThanAColumn = false;
    QString label = {};
    QString project = {};
    QString system = {};
    QStringList roomNumbers = {};
    QStringList roomNames = {};
    bool roomsFit = false;
};

QString CaseName(const PrintCase& c)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    if (!c.label.isEmpty())
        return c.language + u'-' + c.label;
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

// A name of a word this long stays whole; a longer one may break where its table must.
constexpr qsizetype kLongestWholeName = 10;

// Every word of the tables printed whole, but for the room name where its printer breaks it,
// and a name longer than any column, or than a name keeps whole where the case gives it and
// its table does not fit them, which breaks into a few pieces (a quarter of it on its first line
// at least).
void ExpectWordsWhole(const PrintCase& c, const QString& printed, const QStringList& words,
                      NameBreaks names)
{
    QStringList broken = BrokenWords(printed, words);
    QStringList mayBreak = {c.project, c.system};
    if (!c.roomsFit)
        mayBreak << c.roomNumbers + c.roomNames;
    for (const QString& name : mayBreak) {
        if (name.size() <= kLongestWholeName)
            continue;
        // As printed: a system's name in its chapter's heading, after the chapter's number.
        for (const QString& word : QStringList(broken))
            if (word.contains(name)) {
                broken.removeAll(word);
                EXPECT_GE(FirstPiece(printed, word), word.size() / 4) << printed.toStdString();
            }
    }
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

// The page's text as a browser shows it: titles, tables and notes.
QString PageText(const QString& page)
{
    QTextDocument document;
    document.setHtml(page);
    return document.toPlainText();
}

// Every word of the page's text, each as often as it holds it, in scripts written with blanks
// between words.
QStringList PageWords(const QString& text)
{
    static const QRegularExpression apart(QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words;
    for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
        if (!word.contains(apart))
            words << word;
    return words;
}

// What a reader takes for other characters than the page printed: a tab for a blank, a radical
// for the ideograph drawn with the same glyph ("⻛" for "风"), or an ideograph of the page not
// found at all.
QStringList Misread(const QString& read, const QString& text)
{
    static const QRegularExpression suspects(QStringLiteral("[\\t\\x{2e80}-\\x{2fdf}]"));
    static const QRegularExpression ideograph(QStringLiteral("\\p{Han}"));
    QStringList misread;
    for (const QRegularExpressionMatch& m : suspects.globalMatch(read))
        if (!text.contains(m.captured()) && !misread.contains(m.captured()))
            misread << m.captured();
    for (const QRegularExpressionMatch& m : ideograph.globalMatch(text))
        if (!read.contains(m.captured()) && !misread.contains(m.captured()))
            misread << m.captured();
    return misread;
}

// The words a reader of the printed text finds fewer times than the page holds them: a gap
// inside them (a tab, a blank, something invisible) where print drew nothing. Readers may run a
// word into the next cell's, so a word counts wherever it stands.
QStringList GappedWords(const QString& read, const QStringList& words, const PrintCase& c)
{
    QStringList gapped;
    for (const QString& word : words)
        if (!gapped.contains(word) && read.count(word) < words.count(word) &&
            !(c.longerThanAColumn && word == c.firstRoom))
            gapped << word;
    return gapped;
}

// Eight German names of rooms, of 21 to 24 letters.
QStringList LongRoomNames()
{
    return {QStringLiteral("Besprechungszimmernorden"), QStringLiteral("Geschäftsführerbüroost"),
            QStringLiteral("Konferenzraumwestflügel"),  QStringLiteral("Schulungsraumerdgeschoss"),
            QStringLiteral("Empfangsbereichsüdseite"),  QStringLiteral("Technikzentralekeller"),
            QStringLiteral("Aufenthaltsraumpersonal"),  QStringLiteral("Serverraumrechenzentrum")};
}

// A copy of the file where VANTRO_KEEP_DOCUMENTS asks, to be looked at.
void Keep(const QString& file, const QString& name)
{
    if (const QString keep = qEnvironmentVariable("VANTRO_KEEP_DOCUMENTS"); !keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath(name));
        QFile::copy(file, QDir(keep).filePath(name));
    }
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
        sampleProjectName = project.m_szProjectName;
        combined = project.UnitSystems().back().get();
        sampleSystemName = combined->m_szSystemName;
        for (const auto& room : project.Floors().back()->Rooms())
            combinedRooms.push_back({room.get(), room->m_szRoomNo, room->m_szRoomName});
        ASSERT_EQ(combinedRooms.size(), 12u);
        for (const QString& language : LoadOfferedLanguages())
            cases.push_back({.language = language});
        ASSERT_EQ(cases.size(), 11u);
        // The longest words and a user's long names, some with a floor's number: names the
        // specifications show.
        cases.push_back({.language = QStringLiteral("German"),
                         .firstRoom = QStringLiteral("Besprechungszimmer")});
        cases.push_back({.language = QStringLiteral("German"),
                         .firstRoom = QStringLiteral("Geschäftsführung-Büro-3.OG")});
        cases.push_back({.language = QStringLiteral("Russian"),
                         .firstRoom = QStringLiteral("Переговорная-комната-2-этаж")});
        cases.push_back({.language = QStringLiteral("German"),
                         .firstRoom = QStringLiteral("Geschäftsführungsbesprechungszimmerosten"),
                         .longerThanAColumn = true});
        cases.push_back({.language = QStringLiteral("German"),
                         .firstRoom = QStringLiteral("Besprechungszimmer-Geschäftsführung-2.OG"),
                         .longerThanAColumn = true});
        cases.push_back({.language = QStringLiteral("English"),
                         .firstRoom = QStringLiteral("Trainingandconferenceroomofthenorthwings"),
                         .longerThanAColumn = true});
        cases.push_back({.language = QStringLiteral("Russian"),
                         .firstRoom = QStringLiteral("Переговорнаякомнатадляделегацийзаказчика"),
                         .longerThanAColumn = true});
        // Printed whole where its table fits A4's page area across.
        cases.push_back(
            {.language = QStringLiteral("Polish"),
             .firstRoom = QStringLiteral("Pomieszczenie-socjalno-wypoczynkowe-piętro-3")});

        // Names of any length, for a reader's browser: both name columns of the table of sixteen
        // columns full of names too long to stand whole beside the rest of the table, of names
        // of ten capitals that stay whole there, and of twelve, which would not; a project's
        // long names with numbers (the project data table's widest text), a system's long name
        // without a blank.
        const QStringList german = LongRoomNames();
        const QStringList russian = {
            QStringLiteral("Переговорнаякомнатасевер"), QStringLiteral("Кабинетдиректорафилиала"),
            QStringLiteral("Конференцзалзападноекрыло"), QStringLiteral("Учебныйкласспервыйэтаж")};
        const QStringList capitals = {QStringLiteral("BIBLIOTHEK"), QStringLiteral("WERKSTATT1"),
                                      QStringLiteral("LABORRAUM2"), QStringLiteral("LAGERRAUM3"),
                                      QStringLiteral("GARDEROBE1"), QStringLiteral("ARCHIVRAUM"),
                                      QStringLiteral("KANTINE-OG"), QStringLiteral("SERVERRAUM")};
        const QStringList twelveCapitals = {
            QStringLiteral("EMPFANGSRAUM"), QStringLiteral("BESPRECHUNG1"),
            QStringLiteral("KONFERENZ-OG"), QStringLiteral("LABORRAUM-12"),
            QStringLiteral("SCHULUNG-OST"), QStringLiteral("WERKSTATT-NO"),
            QStringLiteral("BIBLIOTHEK-2"), QStringLiteral("SERVERRAUM-1")};
        QStringList reversed = german;
        std::reverse(reversed.begin(), reversed.end());
        named.push_back({.language = QStringLiteral("German"),
                         .label = QStringLiteral("rooms-21-24"),
                         .roomNumbers = reversed,
                         .roomNames = german});
        named.push_back({.language = QStringLiteral("Russian"),
                         .label = QStringLiteral("rooms-22-25"),
                         .roomNumbers = russian,
                         .roomNames = russian});
        named.push_back({.language = QStringLiteral("German"),
                         .label = QStringLiteral("rooms-10-capitals"),
                         .roomNumbers = capitals,
                         .roomNames = capitals});
        named.push_back({.language = QStringLiteral("German"),
                         .label = QStringLiteral("rooms-12-capitals"),
                         .roomNumbers = twelveCapitals,
                         .roomNames = twelveCapitals});
        // Names of 23 and 24 letters beside a room number that its table holds whole within A4's
        // page, if a little wider than a browser's own margin leaves it.
        named.push_back({.language = QStringLiteral("German"),
                         .label = QStringLiteral("room-23-fits"),
                         .roomNumbers = {QStringLiteral("OG2-R117")},
                         .roomNames = {QStringLiteral("Besprechungszimmerosten")},
                         .roomsFit = true});
        named.push_back({.language = QStringLiteral("German"),
                         .label = QStringLiteral("room-24-fits"),
                         .roomNumbers = {QStringLiteral("EG-0123")},
                         .roomNames = {QStringLiteral("Besprechungszimmernorden")},
                         .roomsFit = true});
        named.push_back({.language = QStringLiteral("Russian"),
                         .label = QStringLiteral("room-24-fits"),
                         .roomNumbers = {QStringLiteral("Кабинет-2-этаж")},
                         .roomNames = {QStringLiteral("Конференцзалдиректорский")},
                         .roomsFit = true});
        const QString project101 =
            QStringLiteral("BV-2024-0117-Stadtwerke-Neubau-Verwaltungsgebäude-Nordflügel-"
                           "Klimatisierung-Lüftung-Bauabschnitt-3.OG");
        named.push_back({.language = QStringLiteral("German"),
                         .label = QStringLiteral("project-101"),
                         .project = project101});
        named.push_back({.language = QStringLiteral("German"),
                         .label = QStringLiteral("project-126-system-78"),
                         .project = project101 + QStringLiteral("-Kältetechnik-Sanierungen"),
                         .system = QStringLiteral("VRF_Verwaltungsgebäude_Nordflügel_Erdgeschoss_"
                                                  "Besprechungszimmer_Ost_Bauteil_2")});
    }

    // The page written for the case; empty on failure.
    QString Write(const PrintCase& c)
    {
        firstRoom->m_szRoomName = c.firstRoom.isEmpty() ? sampleRoomName : c.firstRoom;
        project.m_szProjectName = c.project.isEmpty() ? sampleProjectName : c.project;
        combined->m_szSystemName = c.system.isEmpty() ? sampleSystemName : c.system;
        for (qsizetype n = 0; n < qsizetype(combinedRooms.size()); ++n) {
            const SampleRoom& room = combinedRooms[size_t(n)];
            room.room->m_szRoomNo = n < c.roomNumbers.size() ? c.roomNumbers[n] : room.number;
            room.room->m_szRoomName = n < c.roomNames.size() ? c.roomNames[n] : room.name;
        }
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

    TempProgramFolder folder;
    InteractionRecorder user;
    QTemporaryDir out;
    std::optional<SampleCatalogue> catalogue;
    CProject project;
    CRoom* firstRoom = nullptr;
    QString sampleRoomName;
    QString sampleProjectName;
    // The fourth system, its rooms and their names as the sample gives them.
    struct SampleRoom
    {
        CRoom* room;
        QString number, name;
    };
    CUnitSystem* combined = nullptr;
    QString sampleSystemName;
    std::vector<SampleRoom> combinedRooms;
    std::vector<PrintCase> cases;
    std::vector<PrintCase> named; // the browser's only
};

} // namespace

// Printed by a reader's browser on A4, the page breaks no word of its tables (a heading, a
// label, a unit, a model, a size, a power supply), but a name longer than any column or too
// long to stand whole beside the rest of its table; every table lies within the page area and
// the browser shrinks no page to fit, in every language and with names of any length.
TEST_F(PrintedResults, ABrowserPrintsEveryTableWithinThePageAndEveryWordWhole)
{
    if (const QString reason = BrowserPrint::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    std::vector<PrintCase> all = cases;
    all.insert(all.end(), named.begin(), named.end());
    for (const PrintCase& c : all) {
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
        const QString page = Write(c);
        const QString text = PageText(page);
        const QStringList words = TableWords(page), pageWords = PageWords(text);
        ASSERT_TRUE(words.contains(QStringLiteral("220-240/1/50")));
        ASSERT_TRUE(words.contains(QStringLiteral("m^3/h")));
        const QString pdf = PrintThroughPreview(c);
        ASSERT_FALSE(pdf.isEmpty());
        ExpectWordsWhole(c, OfficeSuite::PdfText(pdf), words, NameBreaks::Never);
        EXPECT_EQ(PastThePageArea(pdf, QDir(out.path())), QStringList());
        // Read as viewers and search tools read it, every word of the page is whole.
        for (const OfficeSuite::PdfReader reader : OfficeSuite::kPdfReaders) {
            SCOPED_TRACE(OfficeSuite::ReaderName(reader).toStdString());
            const QString read = OfficeSuite::PdfText(pdf, reader);
            ASSERT_FALSE(read.trimmed().isEmpty());
            EXPECT_FALSE(read.contains(OfficeSuite::Invisible()))
                << read.mid(read.indexOf(OfficeSuite::Invisible()) - 40, 80).toStdString();
            EXPECT_EQ(GappedWords(read, pageWords, c), QStringList());
            EXPECT_EQ(Misread(read, text), QStringList());
        }
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

namespace {

// Every line of the document as laid out in pages that prints text: its text (but for joiners
// and line separators), how wide it is and how far from the page's left edge. Not how high: a
// joiner's glyph comes from a taller font, and the empty lines that keep rows whole stand where
// a row would split.
QStringList LaidOutLines(QTextDocument& document)
{
    EXPECT_GT(document.pageCount(), 0); // laid out whole
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF at = document.documentLayout()->blockBoundingRect(block).topLeft();
        const QTextLayout& layout = *block.layout();
        for (int n = 0; n < layout.lineCount(); ++n) {
            const QTextLine line = layout.lineAt(n);
            const QString text = block.text()
                                     .mid(line.textStart(), line.textLength())
                                     .remove(QChar(0x2060))
                                     .remove(QChar::LineSeparator);
            if (!text.isEmpty())
                lines << QStringLiteral("\"%1\" %2 wide at %3")
                             .arg(text)
                             .arg(line.naturalTextWidth(), 0, 'f', 3)
                             .arg(at.x() + line.x(), 0, 'f', 3);
        }
    }
    return lines;
}

// Lays a word joiner wherever print once did: at each place inside a word where the lines of
// a text may break by Unicode's rules, between Hangul syllables too. How many it laid.
int JoinAsOnce(QTextDocument& document)
{
    static const QRegularExpression apart(
        QStringLiteral("[\\s\\x{fffc}\\p{Han}\\p{Hiragana}\\p{Katakana}]"));
    QList<int> joins;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size();
             at = lines.toNextBoundary())
            if (!apart.match(text.mid(at - 1, 2)).hasMatch())
                joins << block.position() + int(at);
    }
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (auto join = joins.crbegin(); join != joins.crend(); ++join) {
        QTextCursor cursor(&document);
        cursor.setPosition(*join);
        cursor.insertText(QString(QChar(0x2060)));
    }
    edit.endEditBlock();
    return int(joins.size());
}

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

// Korean lines break between words only, as they did while print joined the syllables of
// Korean words and Korean to what stands next to it: every line of the pages holds the same
// text, as wide, in the same column.
TEST_F(PrintedResults, PrintBreaksKoreanLinesAsWhenItJoinedTheSyllables)
{
    QPrinter printer;
    SetReportPage(printer);
    QTextDocument report;
    report.setHtml(Write({QStringLiteral("Korean"), {}}));
    const std::unique_ptr<QTextDocument> joined = PagedReport(report, printer.pageLayout());
    ASSERT_GT(JoinAsOnce(*joined), 100);
    const QStringList was = LaidOutLines(*joined);
    // On paper and in a file, whose lines are fixed as they came out.
    for (const PrintedOn on : {PrintedOn::Paper, PrintedOn::File}) {
        const QStringList lines = LaidOutLines(*PagedReport(report, printer.pageLayout(), on));
        ASSERT_EQ(lines.size(), was.size());
        QStringList moved;
        for (qsizetype n = 0; n < lines.size(); ++n)
            if (lines[n] != was[n])
                moved << lines[n] + QStringLiteral(", was ") + was[n];
        EXPECT_EQ(moved, QStringList());
    }
}

// A table whose widest text is a model no browser may break, beside eight names too long to
// stand whole in it: printed by a reader's browser, the names break as far as the table must to
// lie within the page, into a few pieces each; the model and every other word stay whole, and
// the browser shrinks no page to fit.
TEST(BrowserPrintedTable, NamesBreakSoThatALongModelsTableLiesWithinThePage)
{
    for (const QString& reason : {BrowserPrint::Reason(), OfficeSuite::Reason()})
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
    TempProgramFolder folder;
    InteractionRecorder user;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("style/Html.dat")));
    const QString model = QStringLiteral("VCA-728+VCA-728+VCA-728+VCA-728+VCA-728-R410A");
    ASSERT_EQ(model.size(), 45);
    const QStringList names = LongRoomNames();
    const int columns = 2 + int(names.size());
    CTable table(3, columns);
    table.SetItem(0, 0, QStringLiteral("Nr."));
    table.SetItem(0, 1, QStringLiteral("Modell"));
    QList<int> nameColumns;
    for (int n = 0; n < names.size(); ++n) {
        const int column = 2 + n;
        nameColumns << column;
        table.SetItem(0, column, QStringLiteral("Raum %1").arg(n + 1));
        table.SetItem(1, column, names[n]);
        table.SetItem(2, column, names[names.size() - 1 - n]);
    }
    table.SetItem(1, 0, QStringLiteral("1"));
    table.SetItem(1, 1, model);
    table.SetItem(2, 0, QStringLiteral("2"));
    table.SetItem(2, 1, QStringLiteral("AD-56"));

    QTemporaryDir out;
    const QString htm = out.filePath(QStringLiteral("names.htm"));
    CHtmlFile page(folder.file(QStringLiteral("style/Html.dat")));
    ASSERT_EQ(page.Open(htm, QStringLiteral("Names")), 1);
    WriteTextTable(page, table, 1, nameColumns);
    ASSERT_EQ(page.Close(), 1);
    const QString pdf = out.filePath(QStringLiteral("names.pdf"));
    QString error;
    ASSERT_TRUE(BrowserPrint::PrintToPdf(htm, pdf, &error)) << error.toStdString();
    Keep(pdf, QStringLiteral("names-browser.pdf"));

    QFile written(htm);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString printed = OfficeSuite::PdfText(pdf);
    QStringList broken = BrokenWords(printed, TableWords(QString::fromUtf8(written.readAll())));
    EXPECT_FALSE(broken.isEmpty()) << "the names stand whole: the table needs no break";
    for (const QString& name : names) {
        if (broken.removeAll(name) > 0) {
            EXPECT_GE(FirstPiece(printed, name), name.size() / 4) << printed.toStdString();
        }
    }
    EXPECT_EQ(broken, QStringList()) << printed.toStdString();
    EXPECT_EQ(OfficeSuite::WholeWordCount(printed, model), 1);
    EXPECT_EQ(PastThePageArea(pdf, QDir(out.path())), QStringList());
    EXPECT_EQ(ShrunkWords(pdf), QStringList());
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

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
            for (const PrintedOn on : {PrintedOn::Paper, PrintedOn::File})
                EXPECT_EQ(SplitRows(*PagedReport(*report.document(), paper, on)), QStringList());
        }
        // On paper no copper pipe's description stands in a line of its own, apart from the size
        // and length of its row.
        const QString pdf = PrintThroughPreview(c);
        ASSERT_FALSE(pdf.isEmpty());
        for (const QString& line : OfficeSuite::PdfText(pdf).split(u'\n'))
            EXPECT_NE(line.trimmed(), QString::fromUtf8(pipe));
    }
}

namespace {

// Room names joining Latin letters with Hangul or Han, long ones and short ones.
const QStringList kMixedRoomNames = {
    QStringLiteral("DataCenter서버실-본관지하2층"),
    QStringLiteral("Headquarters본사사옥-12층-대표이사실"),
    QStringLiteral("总部-Headquarters-Nordflügel"),
    QStringLiteral("Lobby로비"),
    QStringLiteral("Serverraum서버실-B2"),
    QStringLiteral("会议室Konferenzraum-3"),
};

constexpr int kBorderDpi = 150;

// The lines a page draws down across at least a few rows of a table: where each stands across
// and from how far down to how far down, in pixels at kBorderDpi.
struct Border
{
    int x, top, bottom;
};

QList<Border> Borders(const QImage& page)
{
    // Taller than any glyph: the borders of three rows of the smallest table text.
    const int tallest = kBorderDpi / 4;
    QList<Border> borders;
    for (int x = 0; x < page.width(); ++x)
        for (int y = 0, top = -1; y <= page.height(); ++y) {
            const bool drawn = y < page.height() && qGray(page.pixel(x, y)) < 200;
            if (drawn && top < 0)
                top = y;
            if (!drawn && top >= 0) {
                if (y - top >= tallest)
                    borders.append({x, top, y});
                top = -1;
            }
        }
    return borders;
}

// The words of a printed PDF that cross a line its pages draw down between a table's columns:
// text run on past its column.
QStringList WordsAcrossBorders(const QString& pdf, const QDir& scratch)
{
    const QList<OfficeSuite::PdfWord> words = OfficeSuite::PdfWords(pdf);
    if (words.isEmpty())
        return {QStringLiteral("no words read from %1").arg(pdf)};
    QStringList across;
    QList<Border> borders;
    const double scale = kBorderDpi / 72.0;
    for (int page = 1; page <= words.last().page; ++page) {
        const QString png = scratch.filePath(QStringLiteral("page.png"));
        QFile::remove(png);
        QImage image;
        if (!OfficeSuite::RenderPage(pdf, page, png, kBorderDpi) || !image.load(png))
            return {QStringLiteral("page %1 not rendered").arg(page)};
        borders = Borders(image);
        for (const OfficeSuite::PdfWord& word : words) {
            if (word.page != page)
                continue;
            const double middle = word.box.center().y() * scale;
            for (const Border& border : borders)
                if (border.top < middle && middle < border.bottom &&
                    word.box.left() * scale + 1 < border.x &&
                    border.x < word.box.right() * scale - 1) {
                    across << QStringLiteral("page %1: \"%2\" crosses the line at %3 mm")
                                  .arg(page)
                                  .arg(word.text)
                                  .arg(border.x / scale / kPointsPerMm, 0, 'f', 1);
                    break;
                }
        }
    }
    return across;
}

} // namespace

// Room names joining Latin letters with Hangul or Han in the units' specifications, its table of
// sixteen columns, on A5 to A3 either way round: printed to a file through the preview and as on
// paper, every table lies within the page area and every name within its column, each of its
// words whole or broken only after its hyphens.
TEST_F(PrintedResults, NamesMixingScriptsStayWithinTheirColumns)
{
    PrintCase c{.language = QStringLiteral("English"),
                .label = QStringLiteral("mixed-scripts"),
                .roomNumbers = kMixedRoomNames,
                .roomNames = kMixedRoomNames};
    std::reverse(c.roomNumbers.begin(), c.roomNumbers.end());
    ASSERT_TRUE(Write(c).contains(kMixedRoomNames.front()));
    CReportBrowser report;
    report.setSource(QUrl::fromLocalFile(ResultReportPath()));
    for (const QPageSize::PageSizeId size : {QPageSize::A5, QPageSize::A4, QPageSize::A3})
        for (const QPageLayout::Orientation orientation :
             {QPageLayout::Portrait, QPageLayout::Landscape}) {
            const QPageLayout paper(QPageSize(size), orientation, QMarginsF(12, 15, 12, 15),
                                    QPageLayout::Millimeter);
            SCOPED_TRACE(PaperName(paper).toStdString());
            const QString file = PrintThroughPreview(c, paper, u'-' + PaperName(paper));
            ASSERT_FALSE(file.isEmpty());
            // As a printer gets it, its marks steering line breaks and all.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(
                out.filePath(PaperName(paper) + QStringLiteral("-paper.pdf")));
            printer.setPageLayout(paper);
            PagedReport(*report.document(), paper, PrintedOn::Paper)->print(&printer);
            Keep(printer.outputFileName(),
                 QStringLiteral("results-mixed-scripts-%1-paper.pdf").arg(PaperName(paper)));
            for (const QString& pdf : {file, printer.outputFileName()}) {
                SCOPED_TRACE(pdf.toStdString());
                // Printed this much smaller, the page's own margin is narrower than half a
                // millimetre: only ink at the very edge was cut there.
                EXPECT_EQ(PastThePageArea(pdf, QDir(out.path()), 0.25), QStringList());
                EXPECT_EQ(WordsAcrossBorders(pdf, QDir(out.path())), QStringList());
            }
            // Hangul and Latin letters stay together; Han breaks between any two characters.
            const QString printed = OfficeSuite::PdfText(file);
            for (const QString& name : kMixedRoomNames)
                if (!name.contains(QRegularExpression(QStringLiteral("\\p{Han}"))))
                    EXPECT_TRUE(BrokenAtHyphensOnly(printed, name)) << name.toStdString() << '\n'
                                                                    << printed.toStdString();
        }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}
