#include "core/base/tests/PrintQString.h"
#include "core/testing/OfficeSuite.h"
#include "reports/ui/PdfGlyphNames.h"
#include "reports/ui/ReportPrint.h"

#include <QFile>
#include <QFontDatabase>
#include <QPrintPreviewWidget>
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

namespace {

// A font's character map as Qt's PDF writer puts it in a file: glyphs named one by one, in
// lists, and counted up from the first of a run; the font named as the writer names it.
QByteArray PdfWithMap(const QByteArray& entries, const QByteArray& filter = {},
                      const QByteArray& font = "NotoSansCJKsc-Regular")
{
    return "%PDF-1.4\n7 0 obj\n<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + font +
           "\n/ToUnicode 8 0 R>>\nendobj\n8 0 obj\n<< " + filter +
           "/Length 99 >>\nstream\nbegincmap\n3 beginbfrange\n" + entries +
           "endbfrange\nendcmap\nendstream\nendobj\n%%EOF\n";
}

// The file's bytes as text, for a readable difference.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Glyphs a CJK font shares between a radical and an ideograph are named by the ideograph, as
// Unicode's table of equivalent ideographs has it, and the blank's glyph by the blank; each name
// as long as before, so the file's every offset holds. A run counted up from its first name, and
// a map compressed, are left as they are.
TEST(PrintedText, GlyphsAreNamedAsPrinted)
{
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no CJK font: scripts/install-deps.sh installs fonts-noto-cjk";
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("map.pdf"));
    const QByteArray entries = "<0001> <0004> [<2EDB> <0041> <0009> <91CF> ]\n"
                               "<0005> <0005> <2F64>\n"
                               "<0006> <0006> <2f24>\n"
                               "<0010> <0019> <2F00>\n";
    ASSERT_TRUE(Write(pdf, PdfWithMap(entries)));
    EXPECT_TRUE(NameGlyphsAsPrinted(pdf));
    EXPECT_EQ(Read(pdf),
              QString::fromLatin1(PdfWithMap("<0001> <0004> [<98CE> <0041> <0020> <91CF> ]\n"
                                             "<0005> <0005> <7528>\n"
                                             "<0006> <0006> <5927>\n"
                                             "<0010> <0019> <2F00>\n")));

    const QByteArray compressed = PdfWithMap(entries, "/Filter /FlateDecode ");
    ASSERT_TRUE(Write(pdf, compressed));
    EXPECT_TRUE(NameGlyphsAsPrinted(pdf));
    EXPECT_EQ(Read(pdf), QString::fromLatin1(compressed));

    // A font that draws no radical as an ideograph (a Latin one) keeps its radicals' names: only
    // its blank's glyph is renamed.
    ASSERT_TRUE(Write(pdf, PdfWithMap(entries, {}, "LiberationSans")));
    EXPECT_TRUE(NameGlyphsAsPrinted(pdf));
    EXPECT_EQ(Read(pdf), QString::fromLatin1(PdfWithMap(
                             "<0001> <0004> [<2EDB> <0041> <0020> <91CF> ]\n"
                             "<0005> <0005> <2F64>\n<0006> <0006> <2f24>\n<0010> <0019> <2F00>\n",
                             {}, "LiberationSans")));
}

// A file gone by the time its glyphs are named (moved or deleted meanwhile) is not made again,
// empty, under its name.
TEST(PrintedText, AFileGoneBeforeItsGlyphsAreNamedStaysGone)
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("gone.pdf"));
    EXPECT_FALSE(NameGlyphsAsPrinted(pdf));
    EXPECT_FALSE(QFile::exists(pdf));
}

// A preview draws on the printer without writing the file it names: a file already there, one
// the user keeps, stays as it was.
TEST(PrintedText, APreviewLeavesTheFileAtThePrintersNameAsItIs)
{
    QTemporaryDir out;
    QPrinter printer(QPrinter::HighResolution);
    SetReportPage(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("kept.pdf")));
    const QByteArray kept = PdfWithMap("<0001> <0001> <2EDB>\n");
    ASSERT_TRUE(Write(printer.outputFileName(), kept));

    QTextDocument report;
    report.setHtml(QStringLiteral("<p>风量 用电</p>"));
    int drawn = 0;
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* target) {
        PrintReport(report, *target);
        ++drawn;
    });
    preview.updatePreview();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(Read(printer.outputFileName()), QString::fromLatin1(kept));
}
