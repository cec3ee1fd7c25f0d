#include "core/services/PriceTable.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/OfficeSuite.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "reports/Quotation.h"
#include "reports/testing/QuotationAmount.h"
#include "reports/testing/SampleProject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

double Number(const QString& text)
{
    return text.isEmpty() ? 0 : text.toDouble();
}

} // namespace

// The quotation of the sample office as an office suite shows it: models, quantities, every
// line's amount and the total.
TEST(QuotationOfficeSuite, TheSampleOfficesQuotationShowsItsLinesAndComputedTotal)
{
    if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    TempProgramFolder folder;
    InteractionRecorder user;
    for (const char* name : {"Product.mdb", "Price.mdb", "Quotation.xlsx"})
        ASSERT_TRUE(folder.copyFromBuild(QLatin1String(name))) << name;
    const SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.ok());
    CProject project;
    BuildSampleProject(project);
    ASSERT_EQ(CalculateSampleProject(project), 3);
    LoadPriceTable(project.m_PriceTable);
    CControllerCatalogue controllers;
    LoadControllerCatalogue(controllers);
    project.CountControllers(controllers);
    const QString xlsx = CPrintExcel::ExportQuotation(project, controllers);
    ASSERT_FALSE(xlsx.isEmpty()) << user.messageTexts().join('\n').toStdString();

    QTemporaryDir out;
    QString error;
    const QString csv = OfficeSuite::Convert(
        xlsx, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), out.path(), &error);
    ASSERT_FALSE(csv.isEmpty()) << error.toStdString();
    const QString pdf = OfficeSuite::Convert(xlsx, QStringLiteral("pdf"), out.path(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    if (const QString keep = qEnvironmentVariable("VANTRO_KEEP_DOCUMENTS"); !keep.isEmpty())
        QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("quotation.pdf")));

    const QList<QStringList> rows = OfficeSuite::ReadCsv(csv);
    const QString text = OfficeSuite::PdfText(pdf);
    int lines = 0;
    double sum = 0, total = -1;
    for (const QStringList& row : rows) {
        ASSERT_GE(row.size(), 8);
        if (row[0] == QStringLiteral("Total Amount"))
            total = Number(row[7]);
        bool numbered = false;
        row[0].toInt(&numbered);
        if (!numbered)
            continue;
        ++lines;
        // Each line's formula as the suite calculated it: quantity × price × ratio.
        const double amount = Number(row[3]) * Number(row[5]) * Number(row[6]);
        EXPECT_NEAR(Number(row[7]), amount, 1e-6 * std::max(1.0, amount))
            << row.join(',').toStdString();
        sum += Number(row[7]);
        EXPECT_TRUE(text.contains(row[2])) << row[2].toStdString();
    }
    EXPECT_GT(lines, 10);
    const double expected = PricedUnitAmount(project);
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(total, expected, 1e-6 * expected);
    EXPECT_NEAR(sum, expected, 1e-6 * expected);
    EXPECT_TRUE(text.contains(QStringLiteral("Total Amount")));
    EXPECT_TRUE(text.contains(rows.last()[7])) << rows.last().join(',').toStdString();
    for (const auto& system : project.UnitSystems()) {
        EXPECT_TRUE(text.contains(system->m_szSystemName));
        EXPECT_TRUE(text.contains(system->m_OutUnit.m_szModel))
            << system->m_OutUnit.m_szModel.toStdString();
    }
}
