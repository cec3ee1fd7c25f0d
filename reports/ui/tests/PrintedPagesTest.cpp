// The printed pages as a reader of the PDF finds them on the sheet.
#include "core/base/tests/PrintQString.h"
#include "core/testing/OfficeSuite.h"
#include "reports/ui/ReportPrint.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// How wide the word is for how tall, on the PDF printed on the paper given: the first it holds.
double WidthForHeight(const QTextDocument& report, const QPageLayout& paper, const QString& word,
                      const QTemporaryDir& out)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(paper.pageSize().key() + QStringLiteral(".pdf")));
    printer.setPageLayout(paper);
    PrintReport(report, printer);
    for (const OfficeSuite::PdfWord& printed : OfficeSuite::PdfWords(printer.outputFileName()))
        if (printed.text == word)
            return printed.box.width() / printed.box.height();
    ADD_FAILURE() << "no \"" << word.toStdString() << "\" printed on "
                  << paper.pageSize().key().toStdString();
    return 0;
}

} // namespace

// Where the report is printed smaller for a table too wide for the paper, its letters keep their
// shapes: each word as wide for its height as on paper wide enough, the page larger in the
// paper's proportions (a page made only wider prints squeezed across).
TEST(PrintedPages, APagePrintedSmallerKeepsItsLettersShapes)
{
    if (const QString reason = OfficeSuite::ReaderReason(OfficeSuite::PdfReader::Poppler);
        !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QString wide;
    for (int column = 0; column < 16; ++column)
        wide += QStringLiteral("<td>Kältemittel</td>");
    QTextDocument report;
    report.setHtml(
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\"><tr>%1</tr></table>").arg(wide));
    const QMarginsF margins(12, 15, 12, 15);
    const QPageLayout narrow(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                             QPageLayout::Millimeter);
    const QPageLayout wideEnough(QPageSize(QPageSize::A3), QPageLayout::Landscape, margins,
                                 QPageLayout::Millimeter);
    // Printed smaller on A4 upright, not on A3 across.
    ASSERT_GT(PagedReport(report, narrow)->pageSize().width(),
              narrow.paintRect(QPageLayout::Point).width() * 4 / 3 * 1.2);
    ASSERT_LE(PagedReport(report, wideEnough)->pageSize().width(),
              wideEnough.paintRect(QPageLayout::Point).width() * 4 / 3 + 1);

    QTemporaryDir out;
    const QString word = QStringLiteral("Kältemittel");
    const double shape = WidthForHeight(report, wideEnough, word, out);
    EXPECT_NEAR(WidthForHeight(report, narrow, word, out), shape, shape * 0.02);
}
