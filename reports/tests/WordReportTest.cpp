#include "reports/WordReport.h"

#include "core/base/Progress.h"
#include "core/base/ResultsFolder.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "diagrams/piping/PipingCalculation.h"
#include "platform/office/WordDocument.h"
#include "project/tests/ProjectBuilder.h"
#include "reports/ReportPictures.h"
#include "reports/WordWriter.h"
#include "reports/testing/ControllerChoices.h"
#include "reports/testing/PartsSystem.h"
#include "reports/testing/ThreeUnitSystem.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The document as lines: a paragraph as "<style>: <text>" (pictures as "[picture w x h]"),
// empty paragraphs left out; a table as "table <rows>x<columns>"; a section break as the
// orientation of the section it starts.
QStringList Outline(const WordDocument& document)
{
    QStringList lines;
    for (const WordBlock& block : document.blocks()) {
        if (const auto* paragraph = std::get_if<WordParagraph>(&block)) {
            QString text;
            for (const WordRun& run : paragraph->runs)
                text += run.picture ? QStringLiteral("[picture %1x%2]")
                                          .arg(run.picture->widthPoints)
                                          .arg(run.picture->heightPoints)
                                    : run.text;
            if (!text.isEmpty())
                lines << paragraph->style + QStringLiteral(": ") + text;
        } else if (const auto* table = std::get_if<WordTable>(&block)) {
            lines << QStringLiteral("table %1x%2").arg(table->rows()).arg(table->columns());
        } else {
            lines << (std::get<WordSectionBreak>(block).orientation == PageOrientation::Landscape
                          ? QStringLiteral("landscape")
                          : QStringLiteral("portrait"));
        }
    }
    return lines;
}

// The tables of the document in order.
std::vector<const WordTable*> Tables(const WordDocument& document)
{
    std::vector<const WordTable*> tables;
    for (const WordBlock& block : document.blocks())
        if (const auto* table = std::get_if<WordTable>(&block))
            tables.push_back(table);
    return tables;
}

QStringList Row(const WordTable& table, int row)
{
    QStringList cells;
    for (int column = 1; column <= table.columns(); ++column)
        cells << table.text(row, column);
    return cells;
}

// The rows of a table below its header row.
std::vector<QStringList> Lines(const WordTable& table)
{
    std::vector<QStringList> lines;
    for (int row = 2; row <= table.rows(); ++row)
        lines.push_back(Row(table, row));
    return lines;
}

// The first table behind the paragraph of this text; nullptr when there is none.
const WordTable* TableAfter(const WordDocument& document, const QString& caption)
{
    bool seen = false;
    for (const WordBlock& block : document.blocks()) {
        if (const auto* paragraph = std::get_if<WordParagraph>(&block))
            seen |= paragraph->runs.size() == 1 && paragraph->runs[0].text == caption;
        else if (const auto* table = std::get_if<WordTable>(&block); table && seen)
            return table;
    }
    return nullptr;
}

// A picture file of the size given, in the format its suffix names.
void WritePicture(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(path));
}

class WordReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Claimed as the window opens, before anything is drawn into it.
        ASSERT_EQ(ResultsFolderLabel(), QStringLiteral("result"));
        floor = project.AddFloor();
    }

    CUnitSystem* ThreeUnitSystem(const QString& name)
    {
        return ::ThreeUnitSystem(project, floor, name);
    }

    WordDocument Build()
    {
        WordDocument document(WordTable(12, 2));
        steps = 0;
        CountingProgress progress(&steps);
        BuildWordReport(document, project, catalogue, progress);
        return document;
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    CProject project;
    CFloor* floor = nullptr;
    CControllerCatalogue catalogue;
    int steps = 0;
};

} // namespace

TEST_F(WordReport, ChaptersSectionsAndTheirPages)
{
    CUnitSystem* system = ThreeUnitSystem(QStringLiteral("North"));
    system->m_dbCoolInletWaterTempature = 30;
    system->m_dbHeatInletWaterTempature = 20;
    WritePicture(folder.file(QStringLiteral("result/image/%1.bmp").arg(system->m_szKeyName)),
                 QSize(1736, 400));
    QFile emf(CPipingCalculation::ImagePath(*system));
    ASSERT_TRUE(emf.open(QIODevice::WriteOnly));
    emf.close();

    const WordDocument document = Build();
    EXPECT_EQ(Outline(document), (QStringList{"TITLE 2: 2.Material List",
                                              "table 9x3", // four units, two joints, two pipe sizes
                                              "TITLE 2: 3.North",
                                              "TITLE 2: 3.1 Material List",
                                              "table 9x3",
                                              "landscape",
                                              "TITLE 2: 3.2 Specifications",
                                              "table 5x14",
                                              "TEXT: (C)Water inlet temperature:30.0",
                                              "TEXT: (H)Water inlet temperature:20.0",
                                              "TEXT: RTC: Required total cooling capacity",
                                              "TEXT: ATC: Available total cooling capacity",
                                              "TEXT: RTH: Required total heating capacity",
                                              "TEXT: ATH: Available total heating capacity",
                                              "portrait",
                                              "TITLE 2: 3.3 Pipe And Refrigerant Distributors",
                                              "table 2x2",
                                              "TEXT: Pipe",
                                              "table 6x4",
                                              "TEXT: Distributor",
                                              "table 3x3",
                                              "landscape",
                                              "TITLE 2: 3.4 Drawing",
                                              ": [picture 651x150]",
                                              "portrait",
                                              "TITLE 2: 3.5 Optional controller"}))
        << Outline(document).join('\n').toStdString();
    // Two for the project's chapters, four in the system's chapter and one after it.
    EXPECT_EQ(steps, 7);
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(WordReport, ProjectTableAndTheDocumentsHeaders)
{
    project.m_szProjectName = QStringLiteral("Tower A");
    project.m_szWinterWet = QStringLiteral("-3.2");
    CUnitSystem* system = ThreeUnitSystem(QStringLiteral("S1"));
    auto* last = system->m_EquipmentAr.back().get();
    last->m_Pipe.m_szGasPipe1 = QStringLiteral("Φ15.88*1.0");

    WordDocument document = Build();
    const WordTable& data = *document.TemplateLastTable();
    EXPECT_EQ(Row(data, 1), (QStringList{"Project Name:", "Tower A"}));
    EXPECT_EQ(Row(data, 12), (QStringList{"Winter OutDoor Wet-bulb:", "-3.2"}));

    const std::vector<const WordTable*> tables = Tables(document);
    ASSERT_EQ(tables.size(), 6u);
    const WordTable& units = *tables[2];
    // Each unit on a line of its own below its word.
    EXPECT_EQ(Row(units, 1).mid(2, 9),
              (QStringList{"Model            ", "RTC\nkW", "ATC\nkW", "RTH\nkW", "ATH\nkW",
                           "Air Flow\nm^3/h", "Sound\ndBA", "Dimension  \nmm", "Weight\nkg"}));
    EXPECT_EQ(Row(units, 1).mid(11),
              (QStringList{"Static Pressure\nPa", "Power Supply", "Rated Load Amperes"}));
    EXPECT_TRUE(units.autoFit);
    EXPECT_EQ(Row(units, 2).mid(0, 4), (QStringList{"101-1", "Office", "IU-2.8", "2.8"}));
    EXPECT_EQ(Row(*tables[3], 2), (QStringList{"1 branch ", " 0.5m Copper pipe."}));
    // A three-pipe pipe's two gas sizes, the first one's first.
    const WordTable& pipes = *tables[4];
    EXPECT_EQ(Row(pipes, pipes.rows()),
              (QStringList{"(5)", "3.0m", "Φ15.88*1.0,Φ12.7*1.0", "Φ6.35*0.8"}));
    EXPECT_EQ(Row(*tables[5], 3), (QStringList{"(2)", "9.2", "J-1"}));
}

// A room number or name is text the user typed: placeholders in it are written as typed.
TEST_F(WordReport, RoomNumbersAndNamesAreWrittenAsTyped)
{
    TypePlaceholdersIntoOffice(*ThreeUnitSystem(QStringLiteral("S%1%2")));
    const WordDocument document = Build();
    const std::vector<const WordTable*> tables = Tables(document);
    ASSERT_GE(tables.size(), 3u);
    EXPECT_EQ(Row(*tables[2], 2).mid(0, 2), (QStringList{"R%1-1", "%2 Office"}));
    EXPECT_EQ(Row(*tables[2], 3).mid(0, 2), (QStringList{"R%1-2", "%2 Office"}));
}

TEST_F(WordReport, MaterialListNamesOnlyTheControllersTheProjectNeeds)
{
    // Without systems the units' controllers are counted 0 and unticked; of the others, the
    // ticked entries counted above 0.
    catalogue = MixedControllerChoices();
    const WordDocument document = Build();
    const std::vector<const WordTable*> tables = Tables(document);
    ASSERT_EQ(tables.size(), 1u);
    const WordTable& material = *tables[0];
    ASSERT_EQ(material.rows(), 3);
    EXPECT_EQ(Row(material, 1), (QStringList{"Model", "Qty", "Description"}));
    EXPECT_EQ(Row(material, 2), (QStringList{"CENTRAL", "2", "Name of CENTRAL"}));
    EXPECT_EQ(Row(material, 3), (QStringList{"BMS", "1", "Name of BMS"}));
}

TEST_F(WordReport, EmptyTablesAndSystemsWithoutTree)
{
    CUnitSystem* bare = build::System(project, QStringLiteral("Bare"));
    bare->DeleteAllEquipment();
    CUnitSystem* unsized = ThreeUnitSystem(QStringLiteral("Unsized"));
    unsized->m_ResultLines.clear();

    const WordDocument document = Build();
    const QStringList outline = Outline(document);
    // The system without a tree ends after its specifications' header, on a landscape page;
    // the next chapter follows.
    const qsizetype bareAt = outline.indexOf(QStringLiteral("TITLE 2: 3.2 Specifications"));
    ASSERT_GE(bareAt, 0);
    EXPECT_EQ(outline.mid(bareAt + 1, 2), (QStringList{"table 2x14", "TITLE 2: 4.Unsized"}));
    // A calculation without summary lines gives no table, and the chapter goes on.
    const qsizetype pipesAt =
        outline.indexOf(QStringLiteral("TITLE 2: 4.3 Pipe And Refrigerant Distributors"));
    ASSERT_GE(pipesAt, 0);
    EXPECT_EQ(outline.mid(pipesAt + 1, 2), (QStringList{"TEXT: Pipe", "table 6x4"}));
    EXPECT_TRUE(outline.contains(QStringLiteral("TITLE 2: 4.5 Optional controller")));
    // Two, then one in the bare chapter and one after it, then four and one.
    EXPECT_EQ(steps, 9);
}

// A system of one joint, one MS box and one four-way distributor, its lines written out by
// hand: each part counted once, under its own description and in its own table.
TEST_F(WordReport, EachPartOfASmallSystemIsListedOnceInItsOwnTable)
{
    PartsSystem(project, floor, QStringLiteral("Small"));
    const WordDocument document = Build();
    using Lines_ = std::vector<QStringList>;
    const Lines_ material = {
        {"OU-28.0", "1", "Outdoor Unit"},      {"IU-2.8", "3", "Indoor Unit"},
        {"J-1", "1", "Distributor"},           {"MS-1", "1", "MSBox"},
        {"FQ-01", "1", "Four divergence box"}, {"Φ12.7*1.0", "12.0m", "Copper Pipe"},
        {"Φ6.35*0.8", "12.0m", "Copper Pipe"}};
    const struct
    {
        const char* caption;
        Lines_ lines;
    } tables[] = {
        {"2.Material List", material},
        {"3.1 Material List", material},
        // Number, the capacity of the units behind the part, model.
        {"Distributor", {{"(1)", "8.4", "J-1"}}},
        {"MSBox", {{"(1)", "2.8", "MS-1"}}},
        {"Four divergence box", {{"(1)", "5.6", "FQ-01"}}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.caption);
        const WordTable* table = TableAfter(document, QString::fromUtf8(t.caption));
        ASSERT_TRUE(table);
        EXPECT_EQ(Lines(*table), t.lines);
    }
}

TEST_F(WordReport, MsBoxAndFourWayTablesOnlyWhereTheSystemHasThem)
{
    CUnitSystem* recovery = build::System(project, QStringLiteral("Recovery"));
    auto* box = build::Hang<CMSMap>(recovery, build::Root(recovery), 0);
    box->m_szModel = QStringLiteral("MS-1");
    box->m_nNo = 1;
    build::Unit(recovery, box, 0, build::Row(project, build::Room(floor, "R"), "4.5", "Recovery"));

    const QStringList outline = Outline(Build());
    const qsizetype at = outline.indexOf(QStringLiteral("TEXT: Distributor"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(outline.mid(at, 5), (QStringList{"TEXT: Distributor", "table 1x3", "TEXT: MSBox",
                                               "table 2x3", "landscape"}));
    EXPECT_FALSE(outline.contains(QStringLiteral("TEXT: Four divergence box")));
}

TEST(WordPictureSize, FittedIntoThePageBox)
{
    struct Case
    {
        bool landscape;
        QSize points, fitted;
    } cases[] = {
        {true, {1302, 300}, {651, 150}},  // wider than the box
        {false, {708, 1212}, {354, 606}}, // twice the box
        {true, {600, 225}, {600, 225}},   // fits: stays
        {false, {600, 225}, {354, 132}},  // too wide for a portrait page
        {true, {300, 708}, {150, 354}},   // too tall for a landscape page
        {false, {354, 606}, {354, 606}},  // exactly the box
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.points.width());
        EXPECT_EQ(FitWordPictureSize(k.landscape, k.points), k.fitted);
    }
}

// The report's PNG copy of a drawing, current while its bitmap keeps its time and size, is
// what the document holds, byte for byte: the bitmap is not encoded again.
TEST(WordPictureSize, ADrawingGoesInAsTheReportsCopyWhileItIsCurrent)
{
    TempProgramFolder folder;
    ASSERT_EQ(ResultsFolderLabel(), QStringLiteral("result"));
    const QString drawing = folder.file(QStringLiteral("result/image/System0.emf"));
    const QString bitmap = folder.file(QStringLiteral("result/image/System0.bmp"));
    const auto paint = [&](Qt::GlobalColor colour) {
        QImage image(80, 40, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(bitmap, "BMP");
    };
    ASSERT_TRUE(paint(Qt::red));
    ASSERT_EQ(PublishPicture(bitmap, QStringLiteral("System0")),
              QStringLiteral("image/System0.png"));
    QFile copy(folder.file(QStringLiteral("result/image/System0.png")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QByteArray copied = copy.readAll();
    // Repainted with its time kept: the copy's record still holds, so the copy goes in.
    const QDateTime made = QFileInfo(bitmap).lastModified();
    const auto repaint = [&](Qt::GlobalColor colour, QDateTime time) {
        QFile file(bitmap);
        return paint(colour) && file.open(QIODevice::ReadWrite) &&
               file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    struct Case
    {
        const char* what;
        Qt::GlobalColor colour;
        QDateTime time;
        QRgb shown;
    };
    const Case cases[] = {
        {"time kept", Qt::blue, made, qRgb(255, 0, 0)},
        {"drawn again", Qt::green, made.addSecs(10), qRgb(0, 255, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(repaint(c.colour, c.time)) << c.what;
        WordDocument document;
        CWordWriter writer(document);
        ASSERT_TRUE(writer.InsertWordPicture(drawing, true)) << c.what;
        const auto& run = std::get<WordParagraph>(document.blocks().front()).runs.front();
        ASSERT_TRUE(run.picture) << c.what;
        EXPECT_EQ(run.picture->png == copied, c.shown == qRgb(255, 0, 0)) << c.what;
        EXPECT_EQ(QImage::fromData(run.picture->png).pixel(40, 20), c.shown) << c.what;
        EXPECT_EQ(Outline(document), QStringList{": [picture 60x30]"}) << c.what;
    }
}

TEST(WordPictureSize, ADrawingIsMeasuredByItsBitmapTwin)
{
    TempProgramFolder folder;
    const QString drawing = folder.file(QStringLiteral("System0.emf"));
    QFile(drawing).open(QIODevice::WriteOnly); // no picture Qt reads
    // No twin and no readable drawing: no size, and no picture of a size made up.
    EXPECT_EQ(GetWordPictureSize(drawing), std::nullopt);
    WordDocument document;
    CWordWriter writer(document);
    EXPECT_FALSE(writer.InsertWordPicture(drawing, true));
    EXPECT_EQ(Outline(document), QStringList());

    WritePicture(folder.file(QStringLiteral("System0.bmp")), QSize(1736, 400));
    EXPECT_EQ(GetWordPictureSize(drawing), QSize(1302, 300));
    ASSERT_TRUE(writer.InsertWordPicture(drawing, true));
    const auto& run = std::get<WordParagraph>(document.blocks().front()).runs.front();
    ASSERT_TRUE(run.picture);
    // The bitmap goes in as PNG of its own pixels.
    EXPECT_TRUE(run.picture->png.startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(run.picture->png).size(), QSize(1736, 400));
    EXPECT_EQ(Outline(document), QStringList{": [picture 651x150]"});

    // A picture that is no drawing is measured itself.
    WritePicture(folder.file(QStringLiteral("unit.png")), QSize(800, 300));
    EXPECT_EQ(GetWordPictureSize(folder.file(QStringLiteral("unit.png"))), QSize(600, 225));
}
