#include "core/services/Language.h"
#include "core/services/PriceTable.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/OfficeSuite.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "platform/office/OfficePackage.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "reports/Quotation.h"
#include "reports/testing/QuotationAmount.h"
#include "reports/testing/SampleProject.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

double Number(const QString& text)
{
    return text.isEmpty() ? 0 : text.toDouble();
}

// The lines of a rendered page along one direction: each run of adjacent dark pixel rows (or
// columns) as its first and last index.
using Lines = QList<std::pair<int, int>>;

void AddLine(Lines& lines, int at)
{
    if (!lines.isEmpty() && lines.last().second + 1 == at)
        lines.last().second = at;
    else
        lines.append({at, at});
}

bool Dark(const QImage& page, int x, int y)
{
    return qGray(page.pixel(x, y)) < 128;
}

// Every heading of the first page lies within the borders of its cell in the headings' row,
// clear of them, as the page is printed: the row's top and bottom borders are the first two
// lines across most of the page (the title above has none), its cells' borders the lines
// through the whole row. A heading too tall for the row runs into or across its borders.
void ExpectHeadingsWithinTheirCells(const QString& pdf)
{
    constexpr int dpi = 144;
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("page.png"));
    ASSERT_TRUE(OfficeSuite::RenderPage(pdf, 1, png, dpi));
    const QImage page(png);
    ASSERT_FALSE(page.isNull());
    Lines across;
    for (int y = 0; y < page.height() && across.size() <= 2; ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < page.width(); ++x)
            longest = std::max(longest, run = Dark(page, x, y) ? run + 1 : 0);
        if (longest > page.width() * 6 / 10)
            AddLine(across, y);
    }
    ASSERT_GE(across.size(), 2) << "no bordered headings' row";
    const int top = across[0].second, bottom = across[1].first;
    Lines through;
    for (int x = 0; x < page.width(); ++x) {
        int dark = 0;
        for (int y = top + 1; y < bottom; ++y)
            dark += Dark(page, x, y);
        if (dark * 10 >= (bottom - top - 1) * 9)
            AddLine(through, x);
    }
    ASSERT_EQ(through.size(), 9) << "eight cells in the headings' row";
    int headings = 0;
    for (const OfficeSuite::PdfWord& word : OfficeSuite::PdfWords(pdf)) {
        if (word.page != 1)
            continue;
        const QRectF box(word.box.topLeft() * dpi / 72, word.box.bottomRight() * dpi / 72);
        if (box.center().y() <= top || box.center().y() >= bottom)
            continue;
        ++headings;
        const auto right = std::find_if(through.begin(), through.end(), [&](const auto& line) {
            return line.first > box.center().x();
        });
        ASSERT_TRUE(right != through.begin() && right != through.end()) << word.text.toStdString();
        // the box reaches from the font's highest to its lowest point, above and below the
        // letters' own, so a tenth of it is air between the letters and a border; beside them,
        // where the box is the letters' own, a quarter
        const double clear = box.height() / 10;
        EXPECT_GE(box.top() - top, clear) << word.text.toStdString() << " meets the top border";
        EXPECT_GE(bottom - box.bottom(), clear)
            << word.text.toStdString() << " meets the bottom border";
        EXPECT_GE(box.left() - std::prev(right)->second, 2.5 * clear)
            << word.text.toStdString() << " meets its cell's left border";
        EXPECT_GE(right->first - box.right(), 2.5 * clear)
            << word.text.toStdString() << " meets its cell's right border";
    }
    EXPECT_GE(headings, 8);
}

// The sample office calculated, priced and its controllers counted, in a program folder holding
// the catalogues and the quotation's templates.
class QuotationOfficeSuite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        for (const QString& name : QDir(BuiltProgramDir()).entryList({"*.mdb", "Quotation*.xlsx"}))
            ASSERT_TRUE(folder.copyFromBuild(name)) << name.toStdString();
        catalogue.emplace();
        ASSERT_TRUE(catalogue->ok());
        BuildSampleProject(project);
        ASSERT_EQ(CalculateSampleProject(project), 3);
        LoadPriceTable(project.m_PriceTable);
        LoadControllerCatalogue(controllers);
        project.CountControllers(controllers);
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    std::optional<SampleCatalogue> catalogue;
    CProject project;
    CControllerCatalogue controllers;
};

} // namespace

// The quotation of the sample office as an office suite shows it: models, quantities, every
// line's amount and the total.
TEST_F(QuotationOfficeSuite, TheSampleOfficesQuotationShowsItsLinesAndComputedTotal)
{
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

// Texts with hyphens, slashes and a caret, as a user names the systems: exactly those
// characters in the workbook's cells and as the office suite reads them, with nothing invisible
// between them.
TEST_F(QuotationOfficeSuite, TextsWithHyphensAndSlashesAreWrittenExactly)
{
    const QStringList names = {QStringLiteral("Split 220-240/1/50"),
                               QStringLiteral("Zuluft 1200 m^3/h")};
    for (qsizetype n = 0; n < names.size(); ++n)
        project.UnitSystems()[size_t(n)]->m_szSystemName = names[n];
    const QString xlsx = CPrintExcel::ExportQuotation(project, controllers);
    ASSERT_FALSE(xlsx.isEmpty()) << user.messageTexts().join('\n').toStdString();

    OfficePackage package;
    QString error;
    ASSERT_TRUE(package.load(xlsx, &error)) << error.toStdString();
    QStringList texts;
    for (const QString& part : package.partNames()) {
        if (!part.startsWith(QLatin1String("xl/")) || !part.endsWith(QLatin1String(".xml")))
            continue;
        const QByteArray xml = package.part(part);
        EXPECT_FALSE(QString::fromUtf8(xml).contains(OfficeSuite::Invisible()))
            << part.toStdString();
        texts << OfficeSuite::XmlTexts(xml);
    }

    QTemporaryDir out;
    const QString csv = OfficeSuite::Convert(
        xlsx, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), out.path(), &error);
    ASSERT_FALSE(csv.isEmpty()) << error.toStdString();
    QStringList cells;
    for (const QStringList& row : OfficeSuite::ReadCsv(csv))
        cells << row;
    EXPECT_FALSE(cells.join(u'\n').contains(OfficeSuite::Invisible()));
    for (const QString& name : names) {
        EXPECT_TRUE(texts.contains(name)) << name.toStdString();
        EXPECT_TRUE(cells.contains(name)) << name.toStdString();
    }
}

// The quotation in every language the catalogue offers, printed by an office suite: each
// word of its title and column headings whole on its line (a heading wraps at its blanks
// only) and within its cell, and every language on as many pages.
TEST_F(QuotationOfficeSuite, EveryHeadingIsPrintedWholeInEveryLanguage)
{
    const QStringList languages = LoadOfferedLanguages();
    ASSERT_EQ(languages.size(), 11) << languages.join(' ').toStdString();
    QStringList quotations;
    QList<QStringList> headings;
    for (const QString& name : languages) {
        // The headings as the template's texts give them.
        QFile texts(SourceDir() + QStringLiteral("/data/office/texts/%1.txt").arg(name));
        ASSERT_TRUE(texts.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
        QStringList own;
        for (const QString& line : QString::fromUtf8(texts.readAll()).split(u'\n'))
            if (line.startsWith(QLatin1String("quotation.")))
                own << line.section(u'\t', 1);
        ASSERT_EQ(own.size(), 9) << name.toStdString();
        headings << own;
        CLanguage language(name);
        ASSERT_EQ(language.LoadTranslations(), 1);
        CLanguage* kept = g_pLanguage;
        g_pLanguage = &language;
        quotations << CPrintExcel::ExportQuotation(project, controllers);
        g_pLanguage = kept;
        ASSERT_FALSE(quotations.last().isEmpty()) << user.messageTexts().join('\n').toStdString();
    }
    QTemporaryDir out;
    QString error;
    const QStringList pdfs =
        OfficeSuite::Convert(quotations, QStringLiteral("pdf"), out.path(), &error);
    ASSERT_EQ(pdfs.size(), languages.size()) << error.toStdString();
    for (qsizetype i = 0; i < languages.size(); ++i) {
        SCOPED_TRACE(languages[i].toStdString());
        if (const QString keep = qEnvironmentVariable("VANTRO_KEEP_DOCUMENTS"); !keep.isEmpty()) {
            const QString kept = QDir(keep).filePath("quotation-" + languages[i] + ".pdf");
            QFile::remove(kept);
            QFile::copy(pdfs[i], kept);
        }
        const QString text = OfficeSuite::PdfText(pdfs[i]);
        for (const QString& heading : headings[i])
            for (const QString& word : heading.split(u' ', Qt::SkipEmptyParts))
                EXPECT_GE(OfficeSuite::WholeWordCount(text, word), 1) << word.toStdString();
        ExpectHeadingsWithinTheirCells(pdfs[i]);
        EXPECT_EQ(text.count(u'\f'), OfficeSuite::PdfText(pdfs[0]).count(u'\f'));
    }
}
