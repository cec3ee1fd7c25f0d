/*
 * Checks ReportViewText, which moves the inline styles of table cells into one style sheet in
 * front of the body and gives those cells a class instead. A table of pages with their expected
 * texts pins down the exact output, including pages that must come back unchanged. Two further
 * tests look at the effect: one loads the result into a QTextDocument and reads the cell borders
 * Qt arrived at, the other builds a long page and takes the sheet and the cells apart with regular
 * expressions.
 */
#include "reports/ReportView.h"

#include "core/base/tests/PrintQString.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// The texts are UTF-8 and are compared in full, so spacing, letter case and attribute order all
// count. Adjacent literals join with nothing between them: a line break is expected only where \n
// is written.
struct ViewCase
{
    const char* what;
    const char* page;
    const char* view; // nullptr: the page as it is
};

// Classes are numbered by first appearance: in the first case cells a and b share cellstyle0 and c
// gets cellstyle1. A style holding a brace stays inline, since "x: 1} td {y: 2" would close its
// rule early and open another. A style made only of a custom property still gets a class, with an
// empty rule.
const ViewCase kViewCases[] = {
    {"cells of one style share one rule, other attributes stay in their places",
     R"(<html><head><style>td { padding: 3px; }</style></head><body bgcolor="#fff"><table><tr>)"
     R"(<td style="border-left: 1px solid #8a9aa8;">a</td>)"
     R"(<TD bgcolor="#f2f5f7" align="left" style="border-left: 1px solid #8a9aa8;">b</TD>)"
     R"(<TH style="border-top: 1px  #8a9aa8;" align="center">c</TH></tr></table></body></html>)",
     "<html><head><style>td { padding: 3px; }</style></head><style>\n"
     "td.cellstyle0, th.cellstyle0 { border-left: 1px solid #8a9aa8; }\n"
     "td.cellstyle1, th.cellstyle1 { border-top: 1px  #8a9aa8; }\n"
     R"(</style>)"
     "\n"
     R"(<body bgcolor="#fff"><table><tr>)"
     R"(<td class="cellstyle0">a</td>)"
     R"(<TD bgcolor="#f2f5f7" align="left" class="cellstyle0">b</TD>)"
     R"(<TH class="cellstyle1" align="center">c</TH></tr></table></body></html>)"},
    {"a cell with a class keeps its style beside the class, another cell changes",
     R"(<body><table><tr><td class="x" style="color: red">a</td><td style="color: red">b</td>)"
     R"(</tr></table></body>)",
     "<style>\ntd.cellstyle0, th.cellstyle0 { color: red }\n</style>\n"
     R"(<body><table><tr><td class="x" style="color: red">a</td><td class="cellstyle0">b</td>)"
     R"(</tr></table></body>)"},
    {"styles of other elements stay",
     R"(<body><table style="color: red"><thead style="color: red"><tr style="color: red">)"
     R"(<td><p style="color: red">a</p></td></tr></thead></table></body>)",
     nullptr},
    {"a style with an entity or braces stays",
     R"(<body><td style="font-family: &quot;Arial&quot;">a</td><td style="x: 1} td {y: 2">)"
     R"(b</td></body>)",
     nullptr},
    {"a custom property, which only a browser reads, stays out of the sheet",
     R"(<body><td style="overflow-wrap: anywhere; --name-width: 31.2em; color: red;">a</td>)"
     R"(<td style="--name-width:9.7em">b</td></body>)",
     "<style>\ntd.cellstyle0, th.cellstyle0 { overflow-wrap: anywhere; color: red; }\n"
     "td.cellstyle1, th.cellstyle1 {  }\n</style>\n"
     R"(<body><td class="cellstyle0">a</td><td class="cellstyle1">b</td></body>)"},
    {"a style in single quotes stays", R"(<body><td style='color: red'>a</td></body>)", nullptr},
    {"a page without a body", R"(<table><tr><td style="color: red">a</td></tr></table>)", nullptr},
};

} // namespace

TEST(ReportView, CellStylesGoIntoOneSheetBeforeTheBody)
{
    for (const ViewCase& c : kViewCases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace tells which case a failure
        // belongs to.
        SCOPED_TRACE(c.what);
        const QString page = QString::fromUtf8(c.page);
        EXPECT_EQ(ReportViewText(page), c.view ? QString::fromUtf8(c.view) : page);
    }
}

// Read by Qt, a page whose first cell holds a name with its width for a browser's print: every
// cell keeps its borders, the name's and those of the cells after it.
TEST(ReportView, ANamesWidthForBrowsersLeavesEveryCellItsBorders)
{
    const QString border = QStringLiteral("border-left: 1px solid #8a9aa8; border-bottom: 1px "
                                          "solid #8a9aa8;");
    // The one arg call fills all four %1 marks, so the cells have the same borders. In the first
    // cell they come after --name-width, where a parser that stumbled on that property would lose
    // them.
    const QString page =
        QStringLiteral("<html><body><table style=\"border-collapse: collapse\"><tr>"
                       "<td style=\"overflow-wrap: anywhere; --name-width: 31.2em; %1\">"
                       "Stadtwerke-Verwaltungsgebaeude</td><td style=\"%1\">London</td></tr>"
                       "<tr><td style=\"white-space: nowrap; %1\">Nation:</td>"
                       "<td style=\"%1\">United Kingdom</td></tr></table></body></html>")
            .arg(border);
    QTextDocument view;
    view.setHtml(ReportViewText(page));
    // Without a child frame value(0) is null and the cast passes that on, so the assertion below
    // stops the test before the table is used.
    const auto* table = qobject_cast<QTextTable*>(view.rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCellFormat cell =
                table->cellAt(row, column).format().toTableCellFormat();
            EXPECT_EQ(cell.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid)
                << row << ' ' << column;
            EXPECT_EQ(cell.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Solid)
                << row << ' ' << column;
        }
}

// A page whose names each have a width of their own for a browser's print: the sheet Qt reads
// holds one rule per style of the page, not one per width, and every cell names one of them.
TEST(ReportView, NamesOfManyWidthsShareTheirCellsRule)
{
    const QString border = QStringLiteral("border-left: 1px solid #8a9aa8;");
    QString page = QStringLiteral("<html><body><table>");
    // The widths run from 10.0em in row 0 to 29.9em in row 199, all different, so a rule per width
    // would give 200 extra rules.
    for (int row = 0; row < 200; ++row)
        page += QStringLiteral("<tr><td style=\"overflow-wrap: anywhere; --name-width: %1em; %2\">"
                               "Besprechungsraum-%3</td><td style=\"%2\">%3</td></tr>")
                    .arg(10 + row / 10.0, 0, 'f', 1)
                    .arg(border)
                    .arg(row);
    page += QStringLiteral("</table></body></html>");
    const QString view = ReportViewText(page);
    const qsizetype body = view.indexOf(QLatin1String("<body>"));
    // first(body) below needs a length that is not negative, and indexOf gives -1 when the tag is
    // not found.
    ASSERT_GT(body, 0);
    static const QRegularExpression rule(QStringLiteral(R"((td\.\w+), th\.\w+ \{([^}]*)\})"));
    QStringList rules;
    QStringList classes;
    for (const QRegularExpressionMatch& m : rule.globalMatch(view.first(body))) {
        rules << m.captured(2).trimmed();
        // Drops the leading "td.", leaving the bare name, such as cellstyle0, that a class
        // attribute holds.
        classes << m.captured(1).mid(3);
    }
    // The order counts too: row 0 brings the name cell's style first, then the plain border.
    EXPECT_EQ(rules, QStringList({QStringLiteral("overflow-wrap: anywhere; ") + border, border}));
    // The delimiter "re" is needed because the pattern itself contains )" and would end a plain
    // raw string.
    static const QRegularExpression cellClass(QStringLiteral(R"re(<td class="(\w+)">)re"));
    int cells = 0;
    for (const QRegularExpressionMatch& m : cellClass.globalMatch(view, body)) {
        EXPECT_TRUE(classes.contains(m.captured(1))) << m.captured(1).toStdString();
        ++cells;
    }
    // 200 rows of two cells. A cell that kept its inline style would not match the pattern, and
    // the count would fall short.
    EXPECT_EQ(cells, 400);
}
