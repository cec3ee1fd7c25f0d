#include "reports/ResultReport.h"

#include "core/base/Progress.h"
#include "core/base/ResultsFolder.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/NoWriteRight.h"
#include "core/testing/SmallDisk.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/wiring/WiringImages.h"
#include "project/tests/ProjectBuilder.h"
#include "reports/testing/ControllerChoices.h"
#include "reports/testing/ThreeUnitSystem.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

// The tables of a page, each as its rows of cell texts (as written, escapes kept); fails the
// test when a table, row or cell is left open.
QList<Rows> Tables(const QString& page)
{
    QList<Rows> tables;
    static const QRegularExpression table(QStringLiteral("<TABLE[^>]*>(.*?)</TABLE>"),
                                          QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression row(QStringLiteral("<TR>(.*?)</TR>"),
                                        QRegularExpression::DotMatchesEverythingOption |
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cell(QStringLiteral("<T([DH])[^>]*>(.*?)</T\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    EXPECT_EQ(page.count(QStringLiteral("<TABLE"), Qt::CaseInsensitive),
              page.count(QStringLiteral("</TABLE>"), Qt::CaseInsensitive));
    for (const auto& t : table.globalMatch(page)) {
        Rows rows;
        const QString body = t.captured(1);
        static const QRegularExpression opening(QStringLiteral("<TR[ >]"),
                                                QRegularExpression::CaseInsensitiveOption);
        EXPECT_EQ(body.count(opening), body.count(QStringLiteral("</TR>"), Qt::CaseInsensitive));
        for (const auto& r : row.globalMatch(body)) {
            QStringList cells;
            for (const auto& c : cell.globalMatch(r.captured(1)))
                cells << c.captured(2);
            rows << cells;
        }
        tables << rows;
    }
    return tables;
}

// The table that the title leads (in the table's head) or the first after it, or none; the
// title rows themselves are not among the rows.
Rows TableAfter(const QString& page, const QString& title)
{
    qsizetype at = page.indexOf(QStringLiteral("color=\"#808080\">") + title + '<');
    if (at < 0)
        return {};
    const qsizetype open = page.lastIndexOf(QStringLiteral("<TABLE"), at);
    if (open >= 0 && page.indexOf(QStringLiteral("</TABLE>"), open) > at)
        at = open;
    const QList<Rows> tables = Tables(page.mid(at));
    return tables.isEmpty() ? Rows{} : tables.front();
}

class ResultReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("style/Html.dat")));
        QDir(folder.path()).mkpath(QStringLiteral("result/image"));
        SetProgressOpener([this](const QString&, int steps) {
            range = steps;
            return std::make_unique<CountingProgress>(&this->steps);
        });
        floor = project.AddFloor();
    }
    void TearDown() override { SetProgressOpener({}); }

    // The shared system, with heating loads, the units' dimensions and available capacities
    // and a room name that must be escaped.
    CUnitSystem* ThreeUnitSystem(const QString& name)
    {
        CUnitSystem* system =
            ::ThreeUnitSystem(project, floor, name, QStringLiteral("Hall & <Lobby>"));
        for (CRowData* row : system->m_SystemRows) {
            row->m_szHeatLoad = QStringLiteral("3.0");
            row->m_Unit.m_szDimension = QStringLiteral("840*230*450");
            row->m_Unit.m_szAvailableCoolLoad = QStringLiteral("2.5");
        }
        system->m_OutUnit.m_szAvailableCoolLoad = QStringLiteral("11.2");
        system->m_ResultLines.insert(1, QStringLiteral("Additional Refrigerant:0.9kg"));
        return system;
    }

    QString Write()
    {
        const QString path = WriteResultReport(project, catalogue);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The report written again with a change, while something keeps it from the disk: told as
    // not saved, with its path, and the report written before stays whole for the browser.
    void ExpectTheLastReportKept(const QString& path, const QByteArray& before)
    {
        project.m_szProjectName = QStringLiteral("Harbour Offices");
        EXPECT_EQ(WriteResultReport(project, catalogue), QString());
        EXPECT_EQ(user.messageTexts(), QStringList{"File save failed\n" + ShownPath(path)});
        EXPECT_EQ(Contents(path), before);
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    CProject project;
    CFloor* floor = nullptr;
    CControllerCatalogue catalogue;
    int range = -1;
    int steps = 0;
};

} // namespace

TEST_F(ResultReport, ProjectDataAndTheChosenControllersWithoutSystems)
{
    project.m_szProjectName = QStringLiteral("Tower <A> & B");
    project.m_szSummeryDry = QStringLiteral("34.4");
    // WIRED is chosen, but no unit uses it; DEFAULT and GATEWAY are ticked by the catalogue's
    // default, but counted 0: nobody chose them.
    catalogue = MixedControllerChoices();

    const QString page = Write();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains(QStringLiteral(">Calculate And Selection Result<")));
    // The project names the page, and so the printed pages.
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Tower &lt;A&gt; &amp; B</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral(">1.Project Parameter<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">2.Material List<")));
    const Rows data = TableAfter(page, QStringLiteral("1.Project Parameter"));
    ASSERT_EQ(data.size(), 12);
    EXPECT_EQ(data[0], (QStringList{"Project Name:", "Tower &lt;A&gt; &amp; B"}));
    EXPECT_EQ(data[1], (QStringList{"Nation:", "China"}));
    EXPECT_EQ(data[8], (QStringList{"Summer OutDoor Dry-bulb:", "34.4"}));
    EXPECT_EQ(data[3], (QStringList{"Address:", "&nbsp;"}));
    EXPECT_FALSE(page.contains(QStringLiteral("<A>")));

    EXPECT_EQ(TableAfter(page, QStringLiteral("2.Material List")),
              (Rows{{"Model", "Qty", "Description"},
                    {"CENTRAL", "2", "Name of CENTRAL"},
                    {"BMS", "1", "Name of BMS"}}));
    EXPECT_EQ(catalogue.m_ControllerAr[0].m_bSelect, 0);
    EXPECT_EQ(range, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(page.trimmed().endsWith(QStringLiteral("</html>")));
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(ResultReport, SystemChapterTablesInMetresAndFeet)
{
    struct Case
    {
        int unit;
        const char* length;
        const char* dimension;
        const char* dimensionHeader;
    } cases[] = {
        {0, "3.0m", "840*230*450", "Dimension mm"},
        {1, "9.8ft", "33-5/64*9-1/16*17-23/32", "Dimension Inch"},
    };
    ThreeUnitSystem(QStringLiteral("North <wing>"));
    project.m_szProjectName = QStringLiteral(" ");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.unit);
        project.m_nUnit = k.unit;
        steps = 0;
        const QString page = Write();
        EXPECT_TRUE(page.contains(QStringLiteral("<title>Calculate And Selection Result</title>")))
            << "a project without name";
        EXPECT_TRUE(page.contains(QStringLiteral(">3.North &lt;wing&gt;<")));
        EXPECT_EQ(range, 7);
        EXPECT_EQ(steps, 7);

        const Rows material = TableAfter(page, QStringLiteral("3.1 Material List"));
        ASSERT_GE(material.size(), 2);
        EXPECT_EQ(material[0], (QStringList{"Model", "Qty", "Description"}));

        const Rows specs = TableAfter(page, QStringLiteral("3.2 Specifications"));
        ASSERT_EQ(specs.size(), 5); // header, three indoor units, the outdoor unit
        ASSERT_EQ(specs[0].size(), 14) << "no sensible figures, no sensible columns";
        EXPECT_EQ(specs[0][9], QLatin1String(k.dimensionHeader));
        EXPECT_EQ(specs[0][3], QStringLiteral("RTC kW"));
        // Two units serve room 101: each is numbered by its place among the room's rows.
        EXPECT_EQ(specs[1].mid(0, 5), (QStringList{"101-1", "Office", "IU-2.8", "2.8", "2.5"}));
        EXPECT_EQ(specs[2].mid(0, 3), (QStringList{"101-2", "Office", "IU-3.6"}));
        EXPECT_EQ(specs[3].mid(0, 3), (QStringList{"102", "Hall &amp; &lt;Lobby&gt;", "IU-5.6"}));
        EXPECT_EQ(specs[1][9], QLatin1String(k.dimension));
        EXPECT_EQ(specs[1][10], QStringLiteral("N/A"));
        // The outdoor unit's required capacities are the sums of the rows' loads; its
        // available capacity is unknown (no performance table) and shows empty, not 0.
        EXPECT_EQ(specs[4].mid(0, 7),
                  (QStringList{"Outdoor", "Outdoor Unit", "OU-28.0", "12", "11.2", "9", "&nbsp;"}));

        EXPECT_EQ(TableAfter(page, QStringLiteral("3.3 Pipe And Refrigerant Distributors")),
                  (Rows{{"Total pipe length", "18.0m"},
                        {"Additional Refrigerant", "0.9kg"},
                        {"1 branch ", " 0.5m Copper pipe."}}));
        const Rows pipes = TableAfter(page, QStringLiteral("Pipe"));
        ASSERT_EQ(pipes.size(), 6);
        EXPECT_EQ(pipes[0], (QStringList{"No", "Length", "Gas Pipe", "Liquid Pipe"}));
        EXPECT_EQ(pipes[1], (QStringList{"(1)", k.length, "Φ12.7*1.0", "Φ6.35*0.8"}));
        EXPECT_EQ(pipes[5][0], QStringLiteral("(5)"));
        // The first joint carries all three units, the second the last two.
        EXPECT_EQ(TableAfter(page, QStringLiteral("Distributor")),
                  (Rows{{"No", "Load kW", "Model"}, {"(1)", "12", "J-2"}, {"(2)", "9.2", "J-1"}}));
        EXPECT_FALSE(page.contains(QStringLiteral(">MSBox<")));
        EXPECT_FALSE(page.contains(QStringLiteral(">Four divergence box<")));
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

// A room number or name is text the user typed: placeholders in it are written as typed.
TEST_F(ResultReport, RoomNumbersAndNamesAreWrittenAsTyped)
{
    TypePlaceholdersIntoOffice(*ThreeUnitSystem(QStringLiteral("S%1%2")));
    const QString page = Write();
    EXPECT_TRUE(page.contains(QStringLiteral(">3.S%1%2<")));
    const Rows specs = TableAfter(page, QStringLiteral("3.2 Specifications"));
    ASSERT_GE(specs.size(), 3);
    EXPECT_EQ(specs[1].mid(0, 2), (QStringList{"R%1-1", "%2 Office"}));
    EXPECT_EQ(specs[2].mid(0, 2), (QStringList{"R%1-2", "%2 Office"}));
}

// A required sensible capacity is the rooms' own load, never the rating of the unit chosen for
// it: where a room has none (its loads typed in), the cell says so, and the outdoor unit's sum
// is given only where every room has one.
TEST_F(ResultReport, SensibleColumnsAndDrawnProjects)
{
    struct Case
    {
        const char* name;
        int selection;
        const char* rowSensible; // the first row's
        const char* otherRowsSensible;
        const char* unitSensible;
        int columns;
        const char* first;    // room, description, model
        const char* required; // the sensible cells of the first row, the second, the outdoor unit
    } cases[] = {
        {"no sensible figures", 0, "", "", "0", 14, "101-1|Office|IU-2.8", ""},
        {"a row's sensible load", 0, "2.1", "0.00", "", 16, "101-1|Office|IU-2.8", "2.1|N/A|N/A"},
        {"every row's sensible load", 0, "2.1", "2.5", "", 16, "101-1|Office|IU-2.8",
         "2.1|2.5|7.1"},
        {"a unit's available sensible capacity", 0, "", "", "1.9", 16, "101-1|Office|IU-2.8",
         "N/A|N/A|N/A"},
        {"drawn directly: node numbers", 1, "", "", "", 14, "IU-1|Indoor Unit|IU-2.8", ""},
    };
    const auto cells = [](const char* joined) {
        return QString::fromLatin1(joined).split(QLatin1Char('|'));
    };
    CUnitSystem* system = ThreeUnitSystem(QStringLiteral("S1"));
    CRowData* first = system->m_SystemRows.front();
    for (CRowData* row : system->m_SystemRows)
        row->m_Unit.m_szCapacitySCoolLoad = QStringLiteral("2.07"); // each unit's rating
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        project.m_nSelection = k.selection;
        for (CRowData* row : system->m_SystemRows)
            row->m_szSCoolLoad = QLatin1String(k.otherRowsSensible);
        first->m_szSCoolLoad = QLatin1String(k.rowSensible);
        first->m_Unit.m_szAvailableSCoolLoad = QLatin1String(k.unitSensible);
        const QString page = Write();
        const Rows specs = TableAfter(page, QStringLiteral("3.2 Specifications"));
        ASSERT_EQ(specs.size(), 5);
        EXPECT_EQ(specs[0].size(), k.columns);
        EXPECT_EQ(specs[1].mid(0, 3), cells(k.first));
        const bool sensible = k.columns == 16;
        EXPECT_EQ(page.contains(QStringLiteral("RSC: Required sensible cooling capacity")),
                  sensible);
        EXPECT_EQ(page.contains(QStringLiteral("ASC: Available sensible cooling capacity")),
                  sensible);
        if (sensible) {
            EXPECT_EQ(specs[0].mid(3, 4), (QStringList{"RTC kW", "RSC kW", "ATC kW", "ASC kW"}));
            EXPECT_EQ((QStringList{specs[1][4], specs[2][4], specs[4][4]}), cells(k.required));
        }
    }
}

TEST_F(ResultReport, MsBoxesThreePipesAndASystemWithoutTree)
{
    CUnitSystem* empty = build::System(project, QStringLiteral("Empty"));
    empty->DeleteAllEquipment();
    CUnitSystem* recovery = build::System(project, QStringLiteral("Recovery"));
    auto* box = build::Hang<CMSMap>(recovery, build::Root(recovery), 0);
    box->m_szModel = QStringLiteral("MS-1");
    box->m_nNo = 1;
    box->m_Pipe = {QStringLiteral("Φ9.52*0.8"),
                   QStringLiteral("Φ15.88*1.0"),
                   QStringLiteral("Φ12.7*1.0"),
                   0,
                   0,
                   0,
                   12.5,
                   1};
    build::Unit(recovery, box, 0, build::Row(project, build::Room(floor, "R"), "4.5", "Recovery"));

    const QString page = Write();
    // The empty system is told and the report goes on with the next one.
    EXPECT_TRUE(page.contains(QStringLiteral(">3.Empty<")));
    EXPECT_TRUE(page.contains(QStringLiteral("The system has no piping drawing.")));
    EXPECT_TRUE(page.contains(QStringLiteral(">4.Recovery<")));
    EXPECT_EQ(steps, range);
    const Rows pipes = TableAfter(page, QStringLiteral("Pipe"));
    ASSERT_GE(pipes.size(), 2);
    EXPECT_EQ(pipes[1], (QStringList{"(1)", "12.5m", "Φ12.7*1.0/Φ15.88*1.0", "Φ9.52*0.8"}));
    EXPECT_EQ(TableAfter(page, QStringLiteral("MSBox")),
              (Rows{{"No", "Load kW", "Model"}, {"(1)", "4.5", "MS-1"}}));
    // Without branch joints the joints' table is still there, with its header only.
    EXPECT_EQ(TableAfter(page, QStringLiteral("Distributor")), (Rows{{"No", "Load kW", "Model"}}));
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(ResultReport, DrawingsOnlyWhenWrittenForTheSystemAsItIs)
{
    CUnitSystem* system = ThreeUnitSystem(QStringLiteral("S1"));
    const QString key = system->m_szKeyName;
    auto write = [&](const QString& name) {
        QFile file(folder.file(QStringLiteral("result/image/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (name.endsWith(QStringLiteral(".bmp"))) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::red);
            ASSERT_TRUE(picture.save(&file, "BMP"));
        } else {
            file.write("metafile");
        }
    };
    QString page = Write();
    EXPECT_TRUE(page.contains(QStringLiteral("The drawing %1.bmp is missing.").arg(key)));
    EXPECT_TRUE(page.contains(QStringLiteral("The drawing %1_Electric.bmp is missing.").arg(key)));
    EXPECT_FALSE(page.contains(QStringLiteral("<IMG")));

    // A wiring drawing left on disk by another project or an earlier state is not shown.
    write(key + QStringLiteral(".bmp"));
    write(key + QStringLiteral("_Electric.bmp"));
    write(key + QStringLiteral("_Electric.emf"));
    page = Write();
    // Shown from its PNG copy beside the bitmap, linked from the page's folder.
    EXPECT_TRUE(page.contains(QStringLiteral("<IMG src=\"image/%1.png\"").arg(key)));
    EXPECT_TRUE(page.contains(QStringLiteral("The drawing %1_Electric.bmp is missing.").arg(key)));
    // A drawing not shown gets no copy either.
    EXPECT_FALSE(
        QFile::exists(folder.file(QStringLiteral("result/image/%1_Electric.png").arg(key))));
    const QImage copy(folder.file(QStringLiteral("result/image/%1.png").arg(key)), "PNG");
    EXPECT_EQ(copy.size(), QSize(40, 30));
    EXPECT_EQ(copy.pixelColor(20, 15), QColor(Qt::red));

    const QString emf = WiringImagePath(key, QStringLiteral(".emf"));
    RecordWiringImage(emf, WiringSignature(*system, project));
    page = Write();
    EXPECT_TRUE(page.contains(QStringLiteral("<IMG src=\"image/%1_Electric.png\"").arg(key)));
    EXPECT_FALSE(page.contains(QStringLiteral("is missing")));

    // A bitmap that cannot be read is named as missing, never linked.
    QFile::remove(folder.file(QStringLiteral("result/image/%1.png").arg(key)));
    QFile damaged(folder.file(QStringLiteral("result/image/%1.bmp").arg(key)));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM damaged");
    damaged.close();
    page = Write();
    EXPECT_TRUE(page.contains(QStringLiteral("The drawing %1.bmp is missing.").arg(key)));
    EXPECT_FALSE(page.contains(QStringLiteral("image/%1.png").arg(key)));
}

TEST_F(ResultReport, AFailedWriteSaysSo)
{
    // A file where the results folder should be: the report cannot be written.
    QDir(folder.file(QStringLiteral("result"))).removeRecursively();
    QFile blocker(folder.file(QStringLiteral("result")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ThreeUnitSystem(QStringLiteral("S1"));
    EXPECT_TRUE(WriteResultReport(project, catalogue).isEmpty());
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].text.startsWith(QStringLiteral("File save failed\n")));
    EXPECT_EQ(steps, range) << "the progress window runs to its end";
}

// A report that does not fit on the disk is told as not saved, and the report written before
// stays whole for the browser.
TEST_F(ResultReport, OnAFullDiskTheLastReportStaysWhole)
{
    SmallDisk disk(folder.file(QStringLiteral("result")));
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    QDir(disk.path()).mkpath(QStringLiteral("image"));
    const QString path = WriteResultReport(project, catalogue);
    ASSERT_FALSE(path.isEmpty());
    const QByteArray before = Contents(path);
    ASSERT_TRUE(disk.fill());
    ExpectTheLastReportKept(path, before);
}

// A report the user made read-only is told as not saved, with its path, and stays as it was.
TEST_F(ResultReport, AReadOnlyReportStaysAsItWas)
{
    ThreeUnitSystem(QStringLiteral("S1"));
    const QString path = WriteResultReport(project, catalogue);
    ASSERT_FALSE(path.isEmpty());
    const QByteArray before = Contents(path);
    NoWriteRight readOnly(path);
    if (!readOnly.taken())
        GTEST_SKIP() << readOnly.reason().toStdString();
    ExpectTheLastReportKept(path, before);
}
