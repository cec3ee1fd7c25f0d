/*
 * Checks the annual energy and cost report of a project's unit systems in both its forms, an HTML
 * page and a Word document. The tests fill a project with systems, have the page or document made
 * in a temporary program folder, then read back what was written or built. Messages and opened
 * files land in a recorder, so a test can tell a silent success from a reported failure. The
 * templates must be copied into the folder before anything is written from them. Further tests
 * cover a results folder held by another process and the reasons the calculation gives for systems
 * it cannot work out.
 */
#include "reports/EconomicsReport.h"

#include "core/base/ResultsFolder.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "platform/office/WordDocument.h"
#include "project/Project.h"
#include "reports/testing/WrittenNotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A file that cannot be opened gives an empty string, so a missing page shows up as failed text
// checks in the caller.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Members are built in the order declared and destroyed in reverse, so the temporary folder is
// there before the recorder and the project and goes after them.
class EconomicsReport : public ::testing::Test
{
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs without the
    // page template.
    void SetUp() override { ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("style/Html.dat"))); }
    // The project takes ownership; the returned pointer lets a test fill in the system's fields
    // afterwards and must not be used once the project has deleted its systems.
    CUnitSystem* AddSystem(const QString& name)
    {
        auto owned = std::make_unique<CUnitSystem>(2);
        // Set before the move below, which leaves the local pointer null.
        owned->m_szSystemName = name;
        return project.AddUnitSystem(std::move(owned));
    }
    // Two systems with a year's figures and one without, between them.
    void ThreeSystems()
    {
        // Angle brackets and an ampersand make escaping visible: the page must write them as
        // entities, the Word document as plain characters.
        CUnitSystem* done = AddSystem(QStringLiteral("<b>North & South</b>"));
        done->m_szAnnualEnergy = QStringLiteral("1234.5");
        done->m_szAnnualCoolLoad = QStringLiteral("2800000"); // Wh
        // Not a round number of kWh, to show the rounding: 1150060 Wh is 1150.06 kWh, shown as
        // 1150.1.
        done->m_szAnnualHeatLoad = QStringLiteral("1150060");
        done->m_szAnnualCost = QStringLiteral("864");
        CUnitSystem* failed = AddSystem(QStringLiteral("East"));
        // This system gets a reason and no figures, so the report has to print the text in place
        // of a table and leave the system out of the sums.
        failed->m_szAnnualFailure = QStringLiteral("The EER must be a number above 0.");
        CUnitSystem* west = AddSystem(QStringLiteral("West"));
        west->m_szAnnualEnergy = QStringLiteral("100.0");
        west->m_szAnnualCoolLoad = QStringLiteral("320000");
        // Zero is a result like any other: it appears as 0.0 and does not turn the system into one
        // without figures.
        west->m_szAnnualHeatLoad = QStringLiteral("0");
        west->m_szAnnualCost = QStringLiteral("70");
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    CProject project;
};

} // namespace

TEST_F(EconomicsReport, EachSystemWithItsEnergyOrWhyItHasNoneAndTheProjectsTotal)
{
    ThreeSystems();
    const QString path = WriteEconomicsPage(project);
    const QFileInfo written(ShownPath(path));
    EXPECT_EQ(written.fileName(), QStringLiteral("Economics Analysis.htm"));
    // Compared in lower case because the folder's spelling on disk may differ; the next check
    // reuses the name as found for the same reason.
    EXPECT_EQ(written.dir().dirName().toLower(), QStringLiteral("result"));
    EXPECT_EQ(written.dir().absolutePath(),
              QDir(folder.path()).absoluteFilePath(written.dir().dirName()));
    const QString page = Read(path);
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Economics Analysis</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("size=\"4\" color=\"#808080\">Economics Analysis<")));
    // The name shows as typed, never as markup.
    EXPECT_TRUE(page.contains(QStringLiteral(">1.&lt;b&gt;North &amp; South&lt;/b&gt;:<")));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>North")));
    // Each figure labelled with its unit (energies: the loads' Wh shown as kWh), each system's
    // year, then the project's: 1234.5 + 100.0 kWh; 2800 + 320 and 1150.06 + 0 kWh; 864 + 70.
    const char* rows[][2] = {
        {"Electricity used (kWh)", "1234.5"}, {"Cooling load met (kWh)", "2800.0"},
        {"Heating load met (kWh)", "1150.1"}, {"Electricity cost", "864"},
        {"Electricity used (kWh)", "100.0"},  {"Cooling load met (kWh)", "320.0"},
        {"Heating load met (kWh)", "0.0"},    {"Electricity cost", "70"},
        {"Electricity used (kWh)", "1334.5"}, {"Cooling load met (kWh)", "3120.0"},
        {"Heating load met (kWh)", "1150.1"}, {"Electricity cost", "934"},
    };
    // Position of the last row found. Starting each search one past it pins the order and tells
    // equal rows apart: the third and the eleventh row are both heating load 1150.1, one for the
    // first system and one for the total.
    qsizetype at = -1;
    for (const auto& row : rows) {
        // A row of the template's text table: its label cell, then its value cell.
        const QRegularExpression html(
            QStringLiteral("<TR>\\s*<TD[^>]*>%1</TD>\\s*<TD[^>]*>%2</TD>\\s*</TR>")
                .arg(QRegularExpression::escape(QLatin1String(row[0])),
                     QRegularExpression::escape(QLatin1String(row[1]))));
        const qsizetype found = page.indexOf(html, at + 1);
        EXPECT_GT(found, at) << row[0] << " " << row[1];
        // A missing row gives -1; keeping the larger position lets the remaining rows still be
        // checked from the last match.
        at = std::max(at, found);
    }
    EXPECT_LT(page.indexOf(QStringLiteral(">3.West:<")),
              page.indexOf(QStringLiteral(">Project total<")));
    // A system without a result keeps its number in the list, so West after it is 3 and not 2.
    EXPECT_TRUE(page.contains(QStringLiteral(">2.East:<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">The EER must be a number above 0.<")));
    EXPECT_TRUE(
        page.contains(QStringLiteral(">Systems without a result are not in the total: East<")));
    // Three tables: North & South, West and the total.
    EXPECT_EQ(page.count(QStringLiteral(">Electricity used (kWh)<")), 3)
        << "no figures for the system without result";
    EXPECT_FALSE(page.contains(QStringLiteral("kWH")));
    EXPECT_TRUE(page.trimmed().endsWith(QStringLiteral("</html>")));
    // Writing the page succeeds silently, unlike the Word export, which leaves notices.
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(EconomicsReport, AFailedWriteSaysSo)
{
    // A file where the results folder should be: the page cannot be written.
    QFile blocker(folder.file(QStringLiteral("RESULT")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AddSystem(QStringLiteral("S1"))->m_szAnnualFailure = QStringLiteral("why");
    EXPECT_TRUE(WriteEconomicsPage(project).isEmpty());
    // Fatal, because the next check reads the first message and must not index an empty list.
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].text.startsWith(QStringLiteral("File save failed\n")))
        << user.messages[0].text.toStdString();
}

// A second window, opened while the first holds result\, writes its economics page and
// document into a folder of its own, and tells the document's place by its name.
TEST_F(EconomicsReport, ASecondWindowsPageAndDocumentLieInItsOwnFolder)
{
    // The Word export needs its own template besides the page's, which SetUp has already copied.
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("result/Economics Analysis.dotx")));
    HoldingChild first([](const std::function<void()>& held) {
        // Static, so that the claim outlives this call; a local one would be destroyed, and the
        // claim with it, as soon as the function returned.
        static std::unique_ptr<CResultsClaim> claim;
        claim = std::make_unique<CResultsClaim>();
        if (claim->Held())
            held();
    });
    ASSERT_TRUE(first.Holds());
    ThreeSystems();
    const QString window = folder.file(QStringLiteral("result/window 2"));
    const QString page = WriteEconomicsPage(project);
    EXPECT_EQ(ShownPath(page), window + QStringLiteral("/Economics Analysis.htm"));
    EXPECT_TRUE(Read(window + QStringLiteral("/Economics Analysis.htm")).contains("West"));
    const QString document = ExportEconomicsDocument(project);
    // One opening for two files written: the document is opened, the page is not.
    ASSERT_EQ(user.opened.size(), 1);
    EXPECT_EQ(QFileInfo(user.opened[0]).absolutePath(), window);
    EXPECT_TRUE(QFileInfo(user.opened[0]).isFile());
    EXPECT_EQ(user.messageTexts(), WrittenNotices({document}));
    // The folder held by the first window must stay untouched by the second one's page.
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("result/Economics Analysis.htm"))));
}

TEST_F(EconomicsReport, CalculationNamesTheSystemsWithoutResult)
{
    // A system without loads and one with an EER of 0: each says why, in list order.
    AddSystem(QStringLiteral("S1"));
    // S2 has no loads either, just like S1, yet its reason below is the EER: a bad EER is reported
    // ahead of missing loads, and one reason is given per system.
    AddSystem(QStringLiteral("S2"))->m_szEER = QStringLiteral("0");
    EXPECT_EQ(CalculateAnnualEnergy(project),
              (QStringList{QStringLiteral("S1: The system has no cooling or no heating load."),
                           QStringLiteral("S2: The EER must be a number above 0.")}));
}

namespace {

// The document's paragraphs and table rows ("cell|cell"), empty paragraphs left out.
QStringList Lines(const WordDocument& document)
{
    return document.plainText().split(u'\n', Qt::SkipEmptyParts);
}

// The styles of the paragraphs that hold text, in order.
QStringList Styles(const WordDocument& document)
{
    // Tables are passed over because they are not paragraphs. A paragraph counts as holding text
    // by its first run alone, so one that starts with an empty run is left out.
    QStringList styles;
    for (const WordBlock& block : document.blocks())
        if (const auto* paragraph = std::get_if<WordParagraph>(&block))
            if (!paragraph->runs.empty() && !paragraph->runs.front().text.isEmpty())
                styles << paragraph->style;
    return styles;
}

} // namespace

TEST_F(EconomicsReport, TheWordDocumentShowsWhatThePageShows)
{
    ThreeSystems();
    WordDocument document;
    BuildEconomicsDocument(document, project);
    // The whole list is compared, so an extra, missing or misplaced line fails too. The figures
    // equal the page's, while the first system's name stands here unescaped.
    EXPECT_EQ(Lines(document),
              (QStringList{
                  "Economics Analysis", "1.<b>North & South</b>:", "Electricity used (kWh)|1234.5",
                  "Cooling load met (kWh)|2800.0", "Heating load met (kWh)|1150.1",
                  "Electricity cost|864", "2.East:", "The EER must be a number above 0.",
                  "3.West:", "Electricity used (kWh)|100.0", "Cooling load met (kWh)|320.0",
                  "Heating load met (kWh)|0.0", "Electricity cost|70", "Project total",
                  "Electricity used (kWh)|1334.5", "Cooling load met (kWh)|3120.0",
                  "Heating load met (kWh)|1150.1", "Electricity cost|934",
                  "Systems without a result are not in the total: East"}))
        << Lines(document).join('\n').toStdString();
    // Seven styles for nineteen lines, since the twelve table rows carry none here. In order: the
    // title, North & South, East, its reason, West, the total, and the note on systems left out.
    EXPECT_EQ(Styles(document),
              (QStringList{"TITLE 1", "TITLE 2", "TITLE 2", "TEXT", "TITLE 2", "TITLE 2", "TEXT"}));
    EXPECT_TRUE(document.removeModelTable) << "the template's table is only a model";

    // Without systems: the title alone.
    project.DeleteAllUnitSystems();
    WordDocument empty;
    BuildEconomicsDocument(empty, project);
    EXPECT_EQ(Lines(empty), QStringList{"Economics Analysis"});
}

TEST_F(EconomicsReport, EachWordExportIsANewDocumentBelowResultOpenedWithTheDesktop)
{
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("result/Economics Analysis.dotx")));
    ThreeSystems();
    const QString first = ExportEconomicsDocument(project);
    const QString second = ExportEconomicsDocument(project);
    // Checked before the comparison below, where an empty first path could differ from the second
    // and pass for a new document.
    ASSERT_FALSE(first.isEmpty()) << user.messageTexts().join('\n').toStdString();
    EXPECT_NE(first, second);
    EXPECT_EQ(user.opened, (QStringList{ShownPath(first), ShownPath(second)}));
    for (const QString& path : {first, second}) {
        EXPECT_EQ(QFileInfo(ShownPath(path)).dir().dirName().toLower(), QStringLiteral("result"));
        // The blank after the base name shows that something follows it before the extension,
        // which lets two exports lie side by side in one folder.
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Economics Analysis ")));
        EXPECT_TRUE(path.endsWith(QLatin1String(".docx")));
        EXPECT_TRUE(QFileInfo(path).size() > 0);
    }
    // Both exports leave their notices, in the order they were made.
    EXPECT_EQ(user.messageTexts(), WrittenNotices({first, second}));
}
