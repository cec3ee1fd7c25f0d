#include "OfficeTestFiles.h"
#include "core/testing/OfficeSuite.h"
#include "platform/office/DocxTemplate.h"
#include "platform/office/XlsxTemplate.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// What an office suite makes of our files: it opens them, shows the texts and tables, and
// calculates the formulas that are written without values.

TEST(OfficeSuiteReadBack, WordDocumentShowsItsHeadingsTablesAndBothTemplatesTexts)
{
    if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QTemporaryDir dir;
    for (const char* language : {"English", "Chinese"}) {
        QString error;
        const auto tmpl = DocxTemplate::load(
            BuiltTemplate(QStringLiteral("result/Calculate And Selection Result_%1.dotx")
                              .arg(QLatin1String(language))),
            {QStringLiteral("TITLE 2"), QStringLiteral("TEXT")}, &error);
        ASSERT_TRUE(tmpl) << error.toStdString();
        WordDocument doc(tmpl->lastTable());
        doc.TemplateLastTable()->SetCell(1, 1, QStringLiteral("Project Name:"));
        doc.TemplateLastTable()->SetCell(1, 1, QStringLiteral("Harbour Office"));
        doc.WriteText(QStringLiteral("3.System Alpha\n"), QStringLiteral("TITLE 2"));
        WordTable* table = doc.AddTable(3, 2);
        table->setText(1, 1, QStringLiteral("Model"));
        table->setText(2, 1, QStringLiteral("VX-224"));
        table->setText(3, 1, QStringLiteral("VX-224"));
        table->merge(2, 1, 3, 1);
        table->setText(2, 2, QStringLiteral("Φ19.05"));
        // A Chinese heading, each character an em wide, beside six columns of numbers: auto-fit
        // leaves it room for one line.
        WordTable* fitted = doc.AddTable(2, 7);
        fitted->autoFit = true;
        fitted->setText(1, 1, QStringLiteral("室内机型号"));
        fitted->setText(2, 1, QStringLiteral("VX-280"));
        for (int column = 2; column <= 7; ++column)
            fitted->setText(2, column, QStringLiteral("12345.67"));
        doc.InsertSectionBreak(PageOrientation::Landscape, SectionStart::NextPage);
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        doc.InsertPicture(*WordPicture::fromImage(image));
        doc.WriteText(QStringLiteral("after the drawing\n"), QStringLiteral("TEXT"));
        const QString docx =
            dir.filePath(QStringLiteral("report-%1.docx").arg(QLatin1String(language)));
        ASSERT_TRUE(tmpl->write(doc, docx, &error)) << error.toStdString();

        const QString pdf = OfficeSuite::Convert(docx, QStringLiteral("pdf"), dir.path(), &error);
        ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
        const QString text = OfficeSuite::PdfText(pdf);
        const QString title =
            QString::fromUtf8(language == std::string("English") ? "Calculate And Selection Result"
                                                                 : "计算与选型结果");
        for (const QString& expected :
             {title, QStringLiteral("Harbour Office"), QStringLiteral("3.System Alpha"),
              QStringLiteral("VX-224"), QStringLiteral("Φ19.05"),
              QStringLiteral("after the drawing"), QStringLiteral("室内机型号")})
            EXPECT_TRUE(text.contains(expected)) << language << ": " << expected.toStdString();
        // The merged run shows its model once; the section break starts a second page.
        EXPECT_EQ(text.count(QStringLiteral("VX-224")), 1) << language;
        EXPECT_GE(text.count(u'\f'), 2) << language;
    }
}

TEST(OfficeSuiteReadBack, WorkbookFormulasAreCalculatedOnOpening)
{
    if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QTemporaryDir dir;
    QString error;
    const auto tmpl =
        XlsxTemplate::load(BuiltTemplate(QStringLiteral("Quotation_English.xlsx")), &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    SheetModel model;
    model.SetCell(1, 7, 3, QStringLiteral("System 1"));
    model.SetCell(3, 3, 4, QStringLiteral("1/4"));
    model.SetCell(4, 4, 4, QStringLiteral("3"));
    model.SetCell(6, 6, 4, QStringLiteral("1234567.5"));
    model.SetCell(7, 7, 4, QStringLiteral("0.5"));
    model.SetCell(8, 8, 4, QStringLiteral("= D4 * F4 * G4"));
    model.SetCell(4, 4, 5, QStringLiteral("2"));
    model.SetCell(6, 6, 5, QStringLiteral("10"));
    model.SetCell(7, 7, 5, QStringLiteral("1"));
    model.SetCell(8, 8, 5, QStringLiteral("= D5 * F5 * G5"));
    model.SetCell(1, 5, 7, QStringLiteral("Total Amount"));
    model.SetCell(8, 8, 7, QStringLiteral("=H4+H5+H6"));
    const QString xlsx = dir.filePath("quotation.xlsx");
    ASSERT_TRUE(tmpl->write(model, xlsx, &error)) << error.toStdString();
    const QString csv = OfficeSuite::Convert(
        xlsx, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path(), &error);
    ASSERT_FALSE(csv.isEmpty()) << error.toStdString();
    const QList<QStringList> rows = OfficeSuite::ReadCsv(csv);
    ASSERT_GE(rows.size(), 7);
    EXPECT_EQ(rows[3][2], QStringLiteral("1/4")); // a text, not the 4th of January
    EXPECT_EQ(rows[3][7].toDouble(), 3 * 1234567.5 * 0.5);
    EXPECT_EQ(rows[4][7].toDouble(), 20.0);
    EXPECT_EQ(rows[6][0], QStringLiteral("Total Amount"));
    EXPECT_EQ(rows[6][7].toDouble(), 3 * 1234567.5 * 0.5 + 20.0);
}
