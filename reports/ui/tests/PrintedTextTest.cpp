#include "core/base/tests/PrintQString.h"
#include "core/testing/OfficeSuite.h"
#include "reports/ui/ReportPrint.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A cell's text, and its Korean word a reader of the printed PDF must find whole.
struct Word
{
    const char* page;
    const char* read;
};

// Korean words as print lays them out: between blanks, next to a unit and to a model, led by
// a number, holding a unit, or a file's name.
const Word kWords[] = {
    {"계산", "계산"},
    {"실외기", "실외기"},
    {"선정 결과", "결과"},
    {"냉방능력 kW", "냉방능력"},
    {"실내기 VCA-728", "실내기"},
    {"1.프로젝트", "1.프로젝트"},
    {"대기압(Pa):", "대기압(Pa):"},
    {"System0.bmp이(가)", "System0.bmp이(가)"},
};

} // namespace

// Printed to a PDF, Korean words are read whole by poppler, MuPDF and pdfminer alike: no tab,
// blank or invisible character between their syllables.
TEST(PrintedText, EveryReaderReadsKoreanWordsWhole)
{
    for (const OfficeSuite::PdfReader reader : OfficeSuite::kPdfReaders)
        if (const QString reason = OfficeSuite::ReaderReason(reader); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
    QString rows;
    for (const Word& word : kWords)
        rows += QStringLiteral("<TR><TD>%1</TD><TD>kW</TD></TR>")
                    .arg(QString::fromUtf8(word.page).toHtmlEscaped());
    QTextDocument report;
    report.setHtml(QStringLiteral("<html><body><TABLE width=\"100%\">") + rows +
                   QStringLiteral("</TABLE></body></html>"));

    QTemporaryDir out;
    QPrinter printer(QPrinter::HighResolution);
    SetReportPage(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("words.pdf")));
    PrintReport(report, printer);

    for (const OfficeSuite::PdfReader reader : OfficeSuite::kPdfReaders) {
        SCOPED_TRACE(OfficeSuite::ReaderName(reader).toStdString());
        const QString printed = OfficeSuite::PdfText(printer.outputFileName(), reader);
        ASSERT_FALSE(printed.trimmed().isEmpty());
        EXPECT_FALSE(printed.contains(OfficeSuite::Invisible())) << printed.toStdString();
        for (const Word& word : kWords)
            EXPECT_EQ(OfficeSuite::WholeWordCount(printed, QString::fromUtf8(word.read)), 1)
                << word.read << '\n'
                << printed.toStdString();
    }
}
