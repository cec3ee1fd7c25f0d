#include "reports/ui/ReportBrowser.h"

#include "reports/ui/ReportPrint.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <memory>

// A specifications table of many columns in a narrow view: each cell's word or value stays on
// one line, the column as wide as it; the page scrolls sideways instead.
TEST(ReportBrowser, ATableCellKeepsItsWordsAndValuesWhole)
{
    CReportBrowser browser;
    browser.resize(360, 240);
    QString row;
    for (const char* cell : {"Sala", "Descrição", "Dimensões mm", "Alimentação elétrica",
                             "840*245*840", "220-240/1/50", "Corrente"})
        row += QStringLiteral("<td>%1</td>").arg(QString::fromUtf8(cell));
    browser.setHtml(QStringLiteral("<table border=1><tr>%1</tr></table>").arg(row));
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    int cells = 0;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        ++cells;
        const int words = block.text().split(' ').size();
        EXPECT_LE(block.layout()->lineCount(), words) << block.text().toStdString();
    }
    EXPECT_EQ(cells, 7);
    EXPECT_GT(browser.document()->size().width(), browser.viewport()->width());
}

// Paper does not scroll: printed, a table too wide for the page in whole words lies within the
// page, printed smaller, each of its words whole.
TEST(ReportBrowser, APrintedTableWiderThanThePageFitsIt)
{
    CReportBrowser browser;
    QString row;
    for (int i = 0; i < 24; ++i)
        row += QStringLiteral("<td>Alimentação</td>");
    browser.setHtml(QStringLiteral("<table border=1><tr>%1</tr></table>").arg(row));
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                           QMarginsF(12, 15, 12, 15), QPageLayout::Millimeter);
    const std::unique_ptr<QTextDocument> pages = PagedReport(*browser.document(), page);
    // The page's own margin beside the table, as beside any table as wide as the page.
    EXPECT_LE(pages->size().width(), pages->pageSize().width() + 1);
    int cells = 0;
    for (QTextBlock block = pages->begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty()) {
            ++cells;
            EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        }
    EXPECT_EQ(cells, 24);
}
