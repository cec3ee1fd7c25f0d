#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/testing/BrowserPrint.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/OfficeSuite.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"
#include "reports/ResultReport.h"
#include "reports/testing/SampleProject.h"
#include "reports/ui/ResultDlg.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The words of the page's data cells that hold a digit, in scripts written with blanks
// between words: models, pipe sizes, dimensions, power supplies and figures, each as often as
// the cells hold it. (The heads' labels wrap where their language allows.)
QStringList CellWords(const QString& page)
{
    static const QRegularExpression cell(QStringLiteral("<TD\\b[^>]*>([^<]*)</TD>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    static const QRegularExpression unbroken(
        QStringLiteral("[\\p{Han}\\p{Hangul}\\p{Hiragana}\\p{Katakana}]"));
    QStringList words;
    for (const auto& m : cell.globalMatch(page)) {
        QString text = m.captured(1);
        text.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&#39;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
            if (word.contains(digit) && !word.contains(unbroken))
                words << word;
    }
    return words;
}

// The words printed fewer times whole (blanks or a line's ends either side) than the cells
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
        languages = LoadOfferedLanguages();
        ASSERT_EQ(languages.size(), 11) << languages.join(' ').toStdString();
    }

    // The page written in the language; empty on failure.
    QString Write(const QString& name)
    {
        CLanguage language(name);
        EXPECT_EQ(language.LoadTranslations(), 1);
        CLanguage* kept = g_pLanguage;
        g_pLanguage = &language;
        CControllerCatalogue controllers;
        const QString path = WriteResultReport(project, controllers);
        g_pLanguage = kept;
        Keep(path, QStringLiteral("results-%1.htm").arg(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    // A copy of the file where VANTRO_KEEP_DOCUMENTS asks, to be looked at.
    static void Keep(const QString& file, const QString& name)
    {
        if (const QString keep = qEnvironmentVariable("VANTRO_KEEP_DOCUMENTS"); !keep.isEmpty()) {
            QFile::remove(QDir(keep).filePath(name));
            QFile::copy(file, QDir(keep).filePath(name));
        }
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    QTemporaryDir out;
    std::optional<SampleCatalogue> catalogue;
    CProject project;
    QStringList languages;
};

} // namespace

// Printed by a reader's browser, the page breaks no model, size, dimension or power supply
// inside ("220-240/1/50" after its hyphen), in any language.
TEST_F(PrintedResults, ABrowserPrintsEveryModelSizeAndSupplyWhole)
{
    if (const QString reason = BrowserPrint::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const QString page = Write(language);
        const QStringList words = CellWords(page);
        ASSERT_TRUE(words.contains(QStringLiteral("220-240/1/50")));
        ASSERT_TRUE(words.contains(QStringLiteral("VCA-728")));
        const QString pdf = out.filePath(language + QStringLiteral("-browser.pdf"));
        QString error;
        ASSERT_TRUE(BrowserPrint::PrintToPdf(ResultReportPath(), pdf, &error))
            << error.toStdString();
        Keep(pdf, QStringLiteral("results-browser-%1.pdf").arg(language));
        EXPECT_EQ(BrokenWords(OfficeSuite::PdfText(pdf), words), QStringList());
    }
}

// Printed by the results page's Print button (through its preview), likewise.
TEST_F(PrintedResults, PrintKeepsEveryModelSizeAndSupplyWhole)
{
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const QStringList words = CellWords(Write(language));
        ASSERT_TRUE(words.contains(QStringLiteral("220-240/1/50")));
        CResultDlg results;
        results.resize(1000, 700);
        results.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
        user.previewPdf = out.filePath(language + QStringLiteral("-print.pdf"));
        auto* print = results.findChild<QToolButton*>(QStringLiteral("print"));
        ASSERT_TRUE(print);
        QTest::mouseClick(print, Qt::LeftButton);
        Keep(user.previewPdf, QStringLiteral("results-print-%1.pdf").arg(language));
        EXPECT_EQ(BrokenWords(OfficeSuite::PdfText(user.previewPdf), words), QStringList());
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}
