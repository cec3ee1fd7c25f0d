#include "reports/EconomicsReport.h"

#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "project/Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class EconomicsReport : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("style/Html.dat"))); }
    CUnitSystem* AddSystem(const QString& name)
    {
        auto owned = std::make_unique<CUnitSystem>(2);
        owned->m_szSystemName = name;
        return project.AddUnitSystem(std::move(owned));
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    CProject project;
};

} // namespace

TEST_F(EconomicsReport, EachSystemWithItsEnergyOrWhyItHasNone)
{
    CUnitSystem* done = AddSystem(QStringLiteral("<b>North & South</b>"));
    done->m_szAnnualEnergy = QStringLiteral("1234.5");
    done->m_szAnnualCoolLoad = QStringLiteral("4380000"); // Wh
    done->m_szAnnualHeatLoad = QStringLiteral("2190050");
    done->m_szAnnualCost = QStringLiteral("864");
    CUnitSystem* failed = AddSystem(QStringLiteral("East"));
    failed->m_szAnnualFailure = QStringLiteral("The EER must be a number above 0.");

    const QString path = WriteEconomicsPage(project);
    const QFileInfo written(path);
    EXPECT_EQ(written.fileName(), QStringLiteral("Economics Analysis.htm"));
    EXPECT_EQ(written.dir().dirName().toLower(), QStringLiteral("result"));
    EXPECT_EQ(written.dir().absolutePath(),
              QDir(folder.path()).absoluteFilePath(written.dir().dirName()));
    const QString page = Read(path);
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Economics Analysis</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("size=\"4\" color=\"#808080\">Economics Analysis<")));
    // The name shows as typed, never as markup.
    EXPECT_TRUE(page.contains(QStringLiteral(">1.&lt;b&gt;North &amp; South&lt;/b&gt;:<")));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>North")));
    // The annual sums are energies: Wh shown as kWh, labelled so.
    const char* rows[][2] = {
        {"Power kWH", "1234.5"},
        {"CoolLoad kWh", "4380.0"},
        {"HeatLoad kWh", "2190.1"},
        {"Electric power changes", "864"},
    };
    int at = 0;
    for (const auto& row : rows) {
        // A row of the template's text table: its label cell, then its value cell.
        const QRegularExpression html(
            QStringLiteral("<TR>\\s*<TD[^>]*>%1</TD>\\s*<TD[^>]*>%2</TD>\\s*</TR>")
                .arg(QRegularExpression::escape(QLatin1String(row[0])),
                     QRegularExpression::escape(QLatin1String(row[1]))));
        const int found = int(page.indexOf(html));
        EXPECT_GT(found, at) << row[0];
        at = std::max(at, found);
    }
    EXPECT_TRUE(page.contains(QStringLiteral(">2.East:<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">The EER must be a number above 0.<")));
    EXPECT_EQ(page.count(QStringLiteral("<table"), Qt::CaseInsensitive), 1)
        << "no table for the system without result";
    EXPECT_TRUE(page.trimmed().endsWith(QStringLiteral("</html>")));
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
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].text.startsWith(QStringLiteral("File save failed\n")))
        << user.messages[0].text.toStdString();
}

TEST_F(EconomicsReport, CalculationNamesTheSystemsWithoutResult)
{
    // A system without loads and one with an EER of 0: each says why, in list order.
    AddSystem(QStringLiteral("S1"));
    AddSystem(QStringLiteral("S2"))->m_szEER = QStringLiteral("0");
    EXPECT_EQ(CalculateAnnualEnergy(project),
              (QStringList{QStringLiteral("S1: The system has no cooling or no heating load."),
                           QStringLiteral("S2: The EER must be a number above 0.")}));
}
