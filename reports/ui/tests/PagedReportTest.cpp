// Print's layout of the report's tables on paper of any width and height: a name too long for
// its column breaks after its hyphens, as few times as its column needs; a table that fits
// keeps its words whole; a row a page's foot would split moves whole to the next page.
#include "core/base/tests/PrintQString.h"
#include "reports/ui/ReportBrowser.h"
#include "reports/ui/ReportPrint.h"
#include "reports/ui/tests/PagedRows.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Paper of the size given in the layout's pixels (whole points, so up to 4/3 pixel larger),
// printed to its edges.
QPageLayout Paper(qreal width, qreal height)
{
    return QPageLayout(
        QPageSize(QSizeF(std::ceil(width * 0.75), std::ceil(height * 0.75)), QPageSize::Point),
        QPageLayout::Portrait, QMarginsF());
}

// Cells of a word no line breaks, so many that their row is too wide for a narrow paper.
QString WordCells(int columns)
{
    QString cells;
    for (int column = 0; column < columns; ++column)
        cells += QStringLiteral("<td>Kältemittel</td>");
    return cells;
}

// The text grown by `more` until one line of it is wider than `width` in the document's font.
QString WiderThan(const QTextDocument& document, QString text, const QString& more, qreal width)
{
    while (QFontMetricsF(document.defaultFont()).horizontalAdvance(text) < width)
        text += more;
    return text;
}

// A text as printed: without the marks print lays into words, nor the separators that end its
// lines, which print nothing.
QString Printed(QString text)
{
    return text.remove(QChar(0x2060)).remove(QChar(0x200B)).remove(QChar::LineSeparator);
}

// The first block of the document that holds text.
QTextBlock FirstText(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty())
            return block;
    return {};
}

// The block's lines as printed.
QStringList PrintedLines(const QTextBlock& block)
{
    QStringList lines;
    for (int n = 0; n < block.layout()->lineCount(); ++n) {
        const QTextLine line = block.layout()->lineAt(n);
        lines << Printed(block.text().mid(line.textStart(), line.textLength()));
    }
    return lines;
}

// A table of the report whose only cell holds a name, as the results page reads it.
class NameTable
{
public:
    explicit NameTable(const QString& name)
    {
        m_report.setHtml(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" "
                                        "style=\"border-collapse: collapse\"><tr><td "
                                        "style=\"border: 1px solid #8a9aa8\">%1</td></tr></table>")
                             .arg(name));
        // On paper wide enough for the name whole: how far the table then reaches, and how wide
        // the name stands in it.
        const std::unique_ptr<QTextDocument> wide =
            PagedReport(*m_report.document(), Paper(3000, 800));
        m_reach = wide->idealWidth() - wide->documentMargin();
        const QTextBlock block = FirstText(*wide);
        m_font = QTextCursor(block).charFormat().font();
        m_width = block.layout()->lineAt(0).naturalTextWidth();
    }

    // How far the table reaches with the name whole.
    qreal Reach() const { return m_reach; }
    qreal Width(const QString& text) const { return QFontMetricsF(m_font).horizontalAdvance(text); }
    // The lines the name is printed in where the page leaves its column the room given (a
    // table made to fit ends within the page's own margin).
    QStringList LinesIn(qreal room, PrintedOn on = PrintedOn::Paper) const
    {
        return LinesOn(m_reach - m_width + room + 4, on);
    }
    // The lines the name is printed in on paper of the width given. A file's text holds none of
    // the marks.
    QStringList LinesOn(qreal width, PrintedOn on = PrintedOn::Paper) const
    {
        const std::unique_ptr<QTextDocument> pages =
            PagedReport(*m_report.document(), Paper(width, 800), on);
        const QTextBlock block = FirstText(*pages);
        if (on == PrintedOn::File) {
            EXPECT_FALSE(block.text().contains(QChar(0x2060))) << block.text().toStdString();
            EXPECT_FALSE(block.text().contains(QChar(0x200B))) << block.text().toStdString();
        }
        return PrintedLines(block);
    }

private:
    CReportBrowser m_report;
    QFont m_font;
    qreal m_reach = 0, m_width = 0;
};

struct HyphenCase
{
    const char* name;
    std::vector<const char*> lines;
    const char* room = nullptr; // how wide the name's column is made, where not its widest line
};

// Where the name's column is made a little wider than the text given.
const HyphenCase kHyphenCases[] = {
    // Once, after its first hyphen, where both pieces fit.
    {"Besprechungszimmer-Geschäftsführung-Ost", {"Besprechungszimmer-", "Geschäftsführung-Ost"}},
    // A line holds as many parts as fit.
    {"Besprechungszimmer-Geschäftsführung-Ost", {"Besprechungszimmer-Geschäftsführung-", "Ost"}},
    // Never before a number, where the hyphen may be its sign.
    {"Besprechungszimmer-Geschäftsführung-2.OG",
     {"Besprechungszimmer-", "Geschäftsführung-2.OG"},
     "Besprechungszimmer-Geschäftsführung-"},
    {"Abc-Abc-Abc-Abc-Abc-Abc", {"Abc-Abc-Abc-", "Abc-Abc-Abc"}},
    {"Nord-Besprechungszimmer-Süd", {"Nord-", "Besprechungszimmer-", "Süd"}},
    // Latin letters joined with Hangul, which Qt measures apart, though no line breaks there.
    {"Headquarters본사사옥-Geschäftsführung-Ost",
     {"Headquarters본사사옥-", "Geschäftsführung-Ost"}},
    {"DataCenter서버실-본관지하2층", {"DataCenter서버실-", "본관지하2층"}},
};

// What print lays pages out for.
const PrintedOn kPrintedOn[] = {PrintedOn::Paper, PrintedOn::File};

} // namespace

// A name too long for its column breaks after its hyphens only, each line holding as many of its
// parts as the column takes: no line shorter than it needs to be. On paper and in a file alike.
TEST(PagedReport, ANameTooLongBreaksAfterItsHyphensInTheFewestLines)
{
    for (const PrintedOn on : kPrintedOn)
        for (const HyphenCase& c : kHyphenCases) {
            SCOPED_TRACE(on == PrintedOn::File ? "file" : "paper");
            const QString name = QString::fromUtf8(c.name);
            SCOPED_TRACE(name.toStdString());
            QStringList lines;
            for (const char* line : c.lines)
                lines << QString::fromUtf8(line);
            const NameTable table(name);
            qreal room = c.room ? table.Width(QString::fromUtf8(c.room)) : 0;
            for (const QString& line : lines)
                room = std::max(room, table.Width(line));
            EXPECT_EQ(table.LinesIn(room + 3, on), lines);
        }
}

// A part of a name longer than its column breaks inside, into lines as full as the column takes;
// its other parts stay whole.
TEST(PagedReport, APartTooLongAloneBreaksInside)
{
    const QString name = QStringLiteral("Ost-Geschäftsführungsbesprechungszimmer-Süd");
    const NameTable table(name);
    const qreal room = table.Width(QStringLiteral("Geschäftsführungs")) + 3;
    const QStringList lines = table.LinesIn(room);
    ASSERT_GE(lines.size(), 3) << lines.join(u'/').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Ost-"));
    EXPECT_EQ(lines[1], QStringLiteral("Geschäftsführungs"));
    EXPECT_EQ(lines.join(QString()), name);
    for (const QString& line : lines)
        EXPECT_LE(table.Width(line), room) << line.toStdString();
    // Never where the next line would start with a mark ("-2.OG" reads as a number below zero).
    const QString part = QStringLiteral("Besprechungszimmerdergeschäftsführung");
    const NameTable floor(part + QStringLiteral("-2.OG"));
    for (const QString& line : floor.LinesIn(floor.Width(part) + 2))
        EXPECT_FALSE(line.front().isPunct()) << line.toStdString();
}

// A table that ends within the page, in the page's own margin too, keeps its name whole; a
// pixel past the page, it breaks.
TEST(PagedReport, ATableThatFitsThePageKeepsItsNameWhole)
{
    const QString name = QStringLiteral("Besprechungszimmer-Geschäftsführung-Ost");
    const NameTable table(name);
    EXPECT_EQ(table.LinesOn(table.Reach()), QStringList{name});
    EXPECT_EQ(table.LinesOn(table.Reach() - 2),
              (QStringList{QStringLiteral("Besprechungszimmer-Geschäftsführung-"),
                           QStringLiteral("Ost")}));
}

// Where the page must print smaller anyway (words kept whole fill it), a name's parts between
// its hyphens stay whole all the same: it breaks only after its hyphens.
TEST(PagedReport, WhereThePagePrintsSmallerANamesShortPartsStayWhole)
{
    const QString name = QStringLiteral("Besprechungszimmer-Geschäftsführung-Ost");
    const QString row = QStringLiteral("<td>%1</td>").arg(name) + WordCells(8);
    CReportBrowser report;
    report.setHtml(
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\"><tr>%1</tr></table>").arg(row));
    const QPageLayout paper = Paper(500, 800);
    const std::unique_ptr<QTextDocument> pages = PagedReport(*report.document(), paper);
    EXPECT_GT(pages->pageSize().width(), paper.paintRect(QPageLayout::Point).width() * 4 / 3);
    const QStringList lines = PrintedLines(FirstText(*pages));
    ASSERT_EQ(lines.join(QString()), name);
    EXPECT_GT(lines.size(), 1);
    for (int n = 0; n + 1 < lines.size(); ++n)
        EXPECT_TRUE(lines[n].endsWith(u'-')) << lines.join(u'/').toStdString();
}

// A name too long for the paper but not for the page the report is printed smaller on, for
// another table's sake, stays whole and unmarked.
TEST(PagedReport, ANameThePagePrintedSmallerHoldsStaysWhole)
{
    CReportBrowser report;
    const QString row = WordCells(10);
    // Wider than the paper's 500 pixels.
    const QString name =
        WiderThan(*report.document(), QStringLiteral("Nord"), QStringLiteral("-Nord"), 520);
    report.setHtml(
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\"><tr>%1</tr></table>"
                       "<table cellspacing=\"0\" cellpadding=\"3\"><tr><td>1</td><td>%2</td>"
                       "</tr></table>")
            .arg(row, name));
    const std::unique_ptr<QTextDocument> pages = PagedReport(*report.document(), Paper(500, 800));
    ASSERT_GT(pages->pageSize().width(), 560);
    QStringList names;
    for (QTextBlock block = pages->begin(); block.isValid(); block = block.next())
        if (Printed(block.text()) == name) {
            names = PrintedLines(block);
            // Nor does it hold a mark where it might break, invisible in the printed text.
            EXPECT_FALSE(block.text().contains(QChar(0x200B)));
        }
    EXPECT_EQ(names, QStringList{name});
}

namespace {

// A table of rows of two kinds, as the report's lists hold them: a name in three lines beside a
// word in one, and a line of a taller script beside a shorter one.
QString RowsOfTwoKinds()
{
    QString rows;
    for (int row = 0; row < 40; ++row)
        rows +=
            row % 2
                ? QStringLiteral("<tr><td>R%1</td><td>Served by the outdoor unit on the<span "
                                 "style=\"font-size: 20pt\">"
                                 "Hoch</span></td></tr>")
                      .arg(row)
                : QStringLiteral(
                      "<tr><td>R%1</td><td>Served by the outdoor unit on the<br>zweite Zeile<br>"
                      "dritte Zeile</td></tr>")
                      .arg(row);
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: "
                          "collapse\"><thead><tr><th>Raum</th><th>Text</th></tr></thead>"
                          "<tbody>%1</tbody></table>")
        .arg(rows);
}

// A table of rows whose words print keeps whole with a mark (after a hyphen, a slash), in the
// report's font, which lacks the mark: a font of its own sets its line taller until a file's
// marks are taken out.
QString RowsOfMarkedWords()
{
    QString rows;
    for (int row = 0; row < 40; ++row)
        rows += QStringLiteral("<tr><td>R%1</td><td>Dry-bulb 21.5<br>Wet-bulb 19.5<br>Air "
                               "velocity (m/s)</td></tr>")
                    .arg(row);
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: "
                          "collapse; font-family: Arial; font-size: 9pt\"><thead><tr><th>Raum</th>"
                          "<th>Text</th></tr></thead><tbody>%1</tbody></table>")
        .arg(rows);
}

// A row that starts a page below the row before it, and whether it would have ended above the
// page's foot had it stayed below that row, as far from it as laid out on one long page.
struct PageStart
{
    int row;
    bool fitted;
};

// The rows from `from` on, but the last, that start a page.
QList<PageStart> RowsStartingAPage(const QTextDocument& pages, const QList<PagedRow>& rows,
                                   const QList<PagedRow>& unmoved, int from)
{
    const qreal page = pages.pageSize().height(), foot = page - pages.documentMargin();
    QList<PageStart> starts;
    for (int r = from; r + 1 < rows.size(); ++r) {
        const int before = rows[r - 1].pages.back();
        if (rows[r].pages.front() != before)
            starts.append({r, rows[r - 1].top + unmoved[r + 1].top - unmoved[r - 1].top <=
                                  before * page + foot - 2});
    }
    return starts;
}

} // namespace

// On pages of any height each row lies on one page, moved whole to the next page where the
// page's foot would split it, and looks as it does where nothing moves: each row as far below the
// row before it on a page. On paper and in a file alike, whose rows stand lower once its marks
// are taken out.
TEST(PagedReport, EveryRowLiesWholeOnOnePage)
{
    const std::pair<const char*, QString> tables[] = {{"two kinds", RowsOfTwoKinds()},
                                                      {"marked words", RowsOfMarkedWords()}};
    for (const auto& [kind, html] : tables) {
        SCOPED_TRACE(kind);
        CReportBrowser report;
        report.setHtml(html);
        for (const PrintedOn on : kPrintedOn) {
            SCOPED_TRACE(on == PrintedOn::File ? "file" : "paper");
            const QList<PagedRow> unmoved =
                PagedRows(*PagedReport(*report.document(), Paper(400, 20000), on));
            ASSERT_EQ(unmoved.size(), 40);
            for (int height = 150; height < 320; height += 7) {
                SCOPED_TRACE(height);
                const std::unique_ptr<QTextDocument> pages =
                    PagedReport(*report.document(), Paper(400, height), on);
                EXPECT_EQ(SplitRows(*pages), QStringList());
                const QList<PagedRow> rows = PagedRows(*pages);
                ASSERT_EQ(rows.size(), unmoved.size());
                for (int r = 1; r < rows.size(); ++r) {
                    if (rows[r].pages.front() == rows[r - 1].pages.back()) {
                        EXPECT_NEAR(rows[r].top - rows[r - 1].top,
                                    unmoved[r].top - unmoved[r - 1].top, 0.5)
                            << "row " << r;
                    }
                }
            }
        }
    }
}

// On paper a row moves to the next page only where the page's foot would split it: a row that fits
// stays as it is, no line added to its cells, and a row led down by one starts its page.
TEST(PagedReport, OnPaperOnlyARowThePageWouldSplitMoves)
{
    CReportBrowser report;
    report.setHtml(RowsOfTwoKinds());
    const QList<PagedRow> unmoved = PagedRows(*PagedReport(*report.document(), Paper(400, 20000)));
    ASSERT_EQ(unmoved.size(), 40);
    qsizetype led = 0;
    for (int height = 150; height < 320; height += 7) {
        SCOPED_TRACE(height);
        const std::unique_ptr<QTextDocument> pages =
            PagedReport(*report.document(), Paper(400, height));
        const QList<PagedRow> rows = PagedRows(*pages);
        ASSERT_EQ(rows.size(), unmoved.size());
        qsizetype starting = 0;
        for (const PageStart& start : RowsStartingAPage(*pages, rows, unmoved, 1)) {
            EXPECT_FALSE(start.fitted) << "row " << start.row;
            starting += rows[start.row].led;
        }
        const qsizetype all = std::count_if(rows.begin() + 1, rows.end() - 1,
                                            [](const PagedRow& row) { return row.led; });
        EXPECT_EQ(all, starting);
        led += all;
    }
    EXPECT_GT(led, 0);
}

// Where a table further down is too wide for the paper, the report is printed smaller on a larger
// page, and the rows above that table are kept whole as laid out there, their text in fewer lines
// than on the paper's width: none splits, and only a row that would split moves.
TEST(PagedReport, RowsAboveATableThatEnlargesThePageAreKeptWholeOnIt)
{
    CReportBrowser report;
    // Too wide for one line of the paper's width (400 pixels), not for the page's.
    const QString text =
        WiderThan(*report.document(), QStringLiteral("Served"), QStringLiteral(" by unit"), 420);
    QString rows;
    for (int row = 0; row < 40; ++row)
        rows += QStringLiteral("<tr><td>R%1</td><td>%2</td></tr>").arg(row).arg(text);
    const QString wide = WordCells(11);
    report.setHtml(
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: "
                       "collapse\"><tbody>%1</tbody></table>"
                       "<table cellspacing=\"0\" cellpadding=\"3\"><tr>%2</tr></table>")
            .arg(rows, wide));
    const QList<PagedRow> unmoved = PagedRows(*PagedReport(*report.document(), Paper(400, 40000)));
    ASSERT_EQ(unmoved.size(), 41);
    for (int height = 150; height < 320; height += 7) {
        SCOPED_TRACE(height);
        const std::unique_ptr<QTextDocument> pages =
            PagedReport(*report.document(), Paper(400, height));
        ASSERT_GT(pages->pageSize().width(), 500);
        EXPECT_EQ(SplitRows(*pages), QStringList());
        const QList<PagedRow> printed = PagedRows(*pages);
        ASSERT_EQ(printed.size(), unmoved.size());
        for (const PageStart& start : RowsStartingAPage(*pages, printed, unmoved, 1))
            EXPECT_FALSE(start.fitted) << "row " << start.row;
        // Each row one line there, as the rows beside it: none is led down by a line.
        for (const PagedRow& row : printed)
            EXPECT_FALSE(row.led) << "row " << row.row;
    }
}

// Rows of a name too long for its column lie each on one page whatever the page's height, every
// cell's text whole: a row is kept whole as it stands once its name breaks, as tall as the lines
// the breaks give it. On paper and in a file alike.
TEST(PagedReport, RowsOfANameThatBreaksLieWholeOnOnePage)
{
    const QString name = QStringLiteral("Kältemittel-Verteilerstation-Technikzentrale");
    QString rows;
    for (int row = 0; row < 30; ++row)
        rows += QStringLiteral("<tr><td>R%1</td><td>%2</td></tr>").arg(row).arg(name);
    CReportBrowser report;
    report.setHtml(
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: "
                       "collapse\"><thead><tr><th>Raum</th><th>Name</th></tr></thead>"
                       "<tbody>%1</tbody></table>")
            .arg(rows));
    for (const PrintedOn on : kPrintedOn) {
        SCOPED_TRACE(on == PrintedOn::File ? "file" : "paper");
        for (int height = 150; height < 150 + 36 * 7; height += 7) {
            SCOPED_TRACE(height);
            const std::unique_ptr<QTextDocument> pages =
                PagedReport(*report.document(), Paper(260, height), on);
            EXPECT_EQ(SplitRows(*pages), QStringList());
            const QList<PagedRow> printed = PagedRows(*pages);
            ASSERT_EQ(printed.size(), 30);
            for (const PagedRow& row : printed)
                EXPECT_EQ(Printed(row.texts.join(u'|')),
                          QStringLiteral("R%1|%2").arg(row.row - 1).arg(name));
            // The name breaks: its rows stand taller than a line.
            for (QTextBlock block = pages->begin(); block.isValid(); block = block.next()) {
                if (Printed(block.text()) == name) {
                    ASSERT_GT(block.layout()->lineCount(), 1);
                }
            }
        }
    }
}

// Where the report is printed smaller on a larger page, for a table too wide for the paper, a
// row moves to the next page only where it does not fit on the page as laid out there, though
// its text takes more lines on the paper's width.
TEST(PagedReport, WhereThePageIsLargerARowMovesOnlyWhereItDoesNotFit)
{
    CReportBrowser report;
    // Too wide for one line of the paper's width (500 pixels), not for the page's.
    const QString text =
        WiderThan(*report.document(), QStringLiteral("Served"), QStringLiteral(" by unit"), 490);
    const QString wide = WordCells(11);
    QString rows;
    for (int row = 0; row < 40; ++row)
        rows += QStringLiteral("<tr><td>R%1</td><td>%2</td></tr>").arg(row).arg(text);
    report.setHtml(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\"><tr>%1</tr></table>"
                                  "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "style=\"border-collapse: collapse\"><tbody>%2</tbody></table>")
                       .arg(wide, rows));
    const QList<PagedRow> unmoved = PagedRows(*PagedReport(*report.document(), Paper(500, 20000)));
    ASSERT_EQ(unmoved.size(), 41);
    qsizetype moved = 0;
    for (int height = 300; height < 600; height += 11) {
        SCOPED_TRACE(height);
        const std::unique_ptr<QTextDocument> pages =
            PagedReport(*report.document(), Paper(500, height));
        ASSERT_GT(pages->pageSize().width(), 600);
        const QList<PagedRow> printed = PagedRows(*pages);
        ASSERT_EQ(printed.size(), unmoved.size());
        const QList<PageStart> starts = RowsStartingAPage(*pages, printed, unmoved, 2);
        for (const PageStart& start : starts)
            EXPECT_FALSE(start.fitted) << "row " << start.row;
        moved += starts.size();
    }
    EXPECT_GT(moved, 0);
}

// A value a cell keeps on its line ("6.0m", "220-240/1/50") is printed as written: no mark that
// keeps a word whole lies in it, which would set its line taller in a font of its own.
TEST(PagedReport, AValueKeptOnItsLineIsPrintedAsWritten)
{
    CReportBrowser report;
    report.setHtml(QStringLiteral("<table><tr><td style=\"white-space: nowrap\">6.0m</td>"
                                  "<td style=\"white-space: nowrap\">220-240/1/50</td>"
                                  "<td>Kupferrohr</td></tr></table>"));
    const std::unique_ptr<QTextDocument> pages = PagedReport(*report.document(), Paper(400, 300));
    QStringList texts;
    QList<qreal> heights;
    for (QTextBlock block = pages->begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty()) {
            texts << block.text();
            heights << block.layout()->lineAt(0).height();
        }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("6.0m"), QStringLiteral("220-240/1/50"),
                                  QStringLiteral("Kupferrohr")}));
    ASSERT_EQ(heights.size(), 3);
    EXPECT_EQ(heights[0], heights[2]);
    EXPECT_EQ(heights[1], heights[2]);
}

namespace {

// Names a user types joining Latin letters with Hangul or Han, long and short, and a Cyrillic
// one: Qt measures each run of a script apart, though a line breaks inside none of them.
const char* const kMixedNames[] = {
    "DataCenter서버실-본관지하2층",
    "Headquarters본사사옥-12층-대표이사실",
    "总部-Headquarters-Nordflügel",
    "Lobby로비",
    "A동-회의실",
    "Serverraum서버실",
    "Büro-Офис-Nord",
    "Besprechungszimmer",
};

// A table of the units' specifications as the results page holds it: sixteen columns under a
// head, the names in two of them.
QString SpecificationsOf(const QStringList& names)
{
    QString head = QStringLiteral("<th>Nr.</th><th>Raum</th><th>Name</th><th>Modell</th>");
    for (int column = 4; column < 16; ++column)
        head += QStringLiteral("<th>Wert %1</th>").arg(column);
    QString rows;
    for (qsizetype n = 0; n < names.size(); ++n) {
        QString row = QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td>VCA-728</td>")
                          .arg(n + 1)
                          .arg(names[names.size() - 1 - n], names[n]);
        for (int column = 4; column < 16; ++column)
            row += QStringLiteral("<td>%1.0</td>").arg(column);
        rows += QStringLiteral("<tr>%1</tr>").arg(row);
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: "
                          "collapse\"><thead><tr>%1</tr></thead><tbody>%2</tbody></table>")
        .arg(head, rows);
}

// What of the document's tables lies past the page or runs past its column: each table ending
// past the page's width, and each line of a cell ending past the next cell's text (less the
// padding before it) or the table's edge.
QStringList PastTheirColumns(QTextDocument& pages)
{
    EXPECT_GT(pages.pageCount(), 0); // laid out whole
    const QAbstractTextDocumentLayout& layout = *pages.documentLayout();
    QStringList past;
    for (QTextFrame* frame : pages.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        const qreal padding = table->format().cellPadding();
        // A table's bounding rectangle stands at its first cell's text; the table at the margin.
        const qreal right = pages.documentMargin() + layout.frameBoundingRect(table).width();
        if (right > pages.pageSize().width())
            past << QStringLiteral("table ends at %1 of a page %2 wide")
                        .arg(right)
                        .arg(pages.pageSize().width());
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (cell.column() != column || cell.row() != row)
                    continue;
                const int next = column + cell.columnSpan();
                const qreal edge =
                    next < table->columns()
                        ? layout.blockBoundingRect(
                                    table->cellAt(row, next).firstCursorPosition().block())
                                  .left() -
                              padding
                        : right - padding;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock block = it.currentBlock();
                    const qreal left = layout.blockBoundingRect(block).left();
                    for (int n = 0; n < block.layout()->lineCount(); ++n) {
                        const QTextLine line = block.layout()->lineAt(n);
                        const qreal end = left + line.x() + line.naturalTextWidth();
                        if (end > edge + 0.5)
                            past << QStringLiteral("\"%1\" ends at %2, its column at %3")
                                        .arg(Printed(
                                            block.text().mid(line.textStart(), line.textLength())))
                                        .arg(end, 0, 'f', 1)
                                        .arg(edge, 0, 'f', 1);
                    }
                }
            }
    }
    return past;
}

} // namespace

// Names joining Latin letters with Hangul or Han lie within their columns on every paper from A5
// to A3 either way round, the table within the page, on paper and in a file, whose lines are
// fixed as they came out.
TEST(PagedReport, NamesMixingScriptsStayWithinTheirColumns)
{
    QStringList names;
    for (const char* name : kMixedNames)
        names << QString::fromUtf8(name);
    CReportBrowser report;
    report.setHtml(SpecificationsOf(names));
    for (const QPageSize::PageSizeId size : {QPageSize::A5, QPageSize::A4, QPageSize::A3})
        for (const QPageLayout::Orientation orientation :
             {QPageLayout::Portrait, QPageLayout::Landscape})
            for (const PrintedOn on : kPrintedOn) {
                const QPageLayout paper(QPageSize(size), orientation, QMarginsF(12, 15, 12, 15),
                                        QPageLayout::Millimeter);
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(QPageSize(size).key(),
                                      orientation == QPageLayout::Portrait ? "upright" : "across",
                                      on == PrintedOn::File ? "file" : "paper")
                                 .toStdString());
                const std::unique_ptr<QTextDocument> pages =
                    PagedReport(*report.document(), paper, on);
                EXPECT_EQ(PastTheirColumns(*pages), QStringList());
            }
}

// A table's headings are labels, never names: a heading's long word stays whole where the
// table's names break for it to fit the page.
TEST(PagedReport, AHeadingsLongWordStaysWhole)
{
    const QString heading = QStringLiteral("Kältemittelrohrleitungslänge");
    ASSERT_EQ(heading.size(), 28);
    const QString name = QStringLiteral("Besprechungszimmer-Geschäftsführung-Nordflügel");
    QString head = QStringLiteral("<th>%1</th>").arg(heading),
            row = QStringLiteral("<td>%1</td>").arg(name);
    for (int column = 1; column < 6; ++column) {
        head += QStringLiteral("<th>Wert</th>");
        row += QStringLiteral("<td>%1</td>").arg(name);
    }
    CReportBrowser report;
    report.setHtml(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\"><thead><tr>%1</tr>"
                                  "</thead><tbody><tr>%2</tr><tr>%2</tr></tbody></table>")
                       .arg(head, row));
    const std::unique_ptr<QTextDocument> pages = PagedReport(*report.document(), Paper(900, 800));
    QStringList headings, names;
    for (QTextBlock block = pages->begin(); block.isValid(); block = block.next())
        if (Printed(block.text()) == heading)
            headings << PrintedLines(block).join(u'/');
        else if (Printed(block.text()) == name)
            names << PrintedLines(block).join(u'/');
    EXPECT_EQ(headings, QStringList{heading});
    ASSERT_EQ(names.size(), 12);
    EXPECT_NE(names.front(), name) << "the names stand whole: the table needs no break";
}

// A name breaking inside a part too long for any column breaks into pieces no narrower than the
// widest word its table keeps whole, a word of Latin letters and Hangul too.
TEST(PagedReport, ANamesPiecesAreNoNarrowerThanAWordOfTwoScriptsBesideIt)
{
    const QString word = QStringLiteral("Lobby본사사옥로비");
    const QString name = QStringLiteral("Kältemittelrohrleitungslängenmessung");
    CReportBrowser report;
    report.setHtml(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\"><tr><td>%1</td></tr>"
                                  "<tr><td>%2</td></tr></table>")
                       .arg(word, name));
    // Too narrow for the word whole, though not for its two parts of a script each.
    const std::unique_ptr<QTextDocument> pages = PagedReport(*report.document(), Paper(100, 800));
    qreal column = 0;
    QTextBlock named;
    for (QTextBlock block = pages->begin(); block.isValid(); block = block.next()) {
        if (Printed(block.text()) == word)
            column = block.layout()->lineAt(0).naturalTextWidth();
        if (Printed(block.text()) == name)
            named = block;
    }
    ASSERT_TRUE(named.isValid());
    const QTextLayout& lines = *named.layout();
    ASSERT_GT(lines.lineCount(), 1) << PrintedLines(named).join(u'/').toStdString();
    for (int n = 0; n + 1 < lines.lineCount(); ++n) {
        // At least as full as the word's width holds: the next line's first letter would not fit.
        const QTextLine line = lines.lineAt(n), next = lines.lineAt(n + 1);
        const qreal letter =
            next.cursorToX(next.textStart() + 1) - next.cursorToX(next.textStart());
        EXPECT_GT(line.naturalTextWidth() + letter, column)
            << PrintedLines(named).join(u'/').toStdString();
    }
}
