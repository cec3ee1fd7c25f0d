#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"
#include "project/TwoPipeMap.h"
#include "project/tests/ProjectBuilder.h"

#include <gtest/gtest.h>

namespace {

CIndexContent IndexRow(const char* table, const char* product, const char* series,
                       const char* inOrOut, double maxRatio)
{
    CIndexContent row;
    row.m_szTableName = QString::fromLatin1(table);
    row.m_szProductName = QString::fromLatin1(product);
    row.m_szContents = QString::fromLatin1(series);
    row.m_szInOrOut = QString::fromLatin1(inOrOut);
    row.m_szStyle = QStringLiteral("VRF");
    row.m_szBmp = QString::fromLatin1(table).toLower() + QStringLiteral(".bmp");
    row.m_dbMaxRatio = maxRatio;
    return row;
}

class SystemRatios : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.SetHost(&host);
        index.m_arrIndexContent = {IndexRow("T_DUCT", "Duct", "V4+", "IN", 0.5),
                                   IndexRow("T_WALL", "Wall", "V4+", "IN", 0.0),
                                   IndexRow("T_D2", "Duct2", "V4", "IN", 0.0),
                                   IndexRow("T_O2", "Outdoor2", "V4", "OUT", 0.0)};
        g_pProductIndex = &index;
        room = build::Room(project.AddFloor(), QStringLiteral("Hall"));
        system = build::System(project, QStringLiteral("S"), "28.0");
        system->m_OutUnit.m_szProductName = QStringLiteral("Outdoor");
        system->m_OutUnit.m_szContents = QStringLiteral("V4+");
        mp4 = build::Hang<CMP4Map>(system, build::Root(system), 0);
    }
    void TearDown() override
    {
        g_pProductIndex = nullptr;
        SetProductDb(nullptr);
    }

    // A row of the product in the system, placed in the next distributor outlet when asked.
    CRowData* Unit(const char* product, const char* capacity, bool placed = true)
    {
        CRowData* row = build::Row(project, room, capacity, QStringLiteral("S"));
        row->m_Unit.m_szProductName = QString::fromLatin1(product);
        if (placed)
            build::Unit(system, mp4, outlet++, row);
        return row;
    }

    InteractionRecorder user;
    FakeHost host;
    CProject project;
    CProductIndex index;
    CRoom* room = nullptr;
    CUnitSystem* system = nullptr;
    CMP4Map* mp4 = nullptr;
    int outlet = 0;
};

TEST_F(SystemRatios, RatioCountsPlacedUnitsOnly)
{
    EXPECT_EQ(CUnitSystem(2).GetCombinationRatio(), 0.0);
    Unit("Duct", "14.0");
    Unit("Duct", "22.4");
    Unit("Duct", "9.0", false);
    EXPECT_DOUBLE_EQ(system->GetOutdoorCoolCapacity(), 28.0);
    EXPECT_DOUBLE_EQ(system->GetCombinationRatio(), 1.3);
}

TEST_F(SystemRatios, CapacityMessagesAreBuiltOnceEach)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> units; // product, capacity
        const char* unplacedWall;                               // capacity of a row only
        QStringList messages;
    };
    const Case cases[] = {
        {"share above the product's limit",
         {{"Duct", "3.0"}, {"Duct", "3.0"}},
         "4.0",
         {"V4+,Duct 's capacity exceed max ratio(50.0%) of System"}},
        {"whole system above 100%",
         {{"Duct", "8.4"}, {"Duct", "8.4"}, {"Duct", "8.4"}, {"Duct", "8.4"}},
         nullptr,
         {"Combination Ratio is:120%,and exceed 100%!"}},
        {"share exactly at the limit", {{"Duct", "3.0"}}, "3.0", {}},
        {"product without a limit", {{"Wall", "30.0"}}, nullptr, {}},
    };
    for (const Case& c : cases) {
        project.Clear();
        outlet = 0;
        SetUp();
        for (const auto& [product, capacity] : c.units)
            Unit(product, capacity);
        if (c.unplacedWall)
            Unit("Wall", c.unplacedWall, false);
        QStringList messages;
        EXPECT_EQ(system->CheckCapacityRatios(messages), c.messages.isEmpty() ? 0 : 1) << c.name;
        EXPECT_EQ(messages, c.messages) << c.name;
    }
}

TEST(RepeatedTexts, CountWholeTextsExactly)
{
    const QStringList list{"a", "b", "a", "A"};
    struct Case
    {
        const char* text;
        int repeated;
    };
    for (const Case& c : {Case{"a", 1}, Case{"b", 0}, Case{"A", 0}, Case{"c", 0}})
        EXPECT_EQ(IsRepeatedText(QString::fromLatin1(c.text), list), c.repeated) << c.text;
}

constexpr char kTwoPipeSql[] = R"(
CREATE TABLE "_3To2_INDEX" ("ID" INTEGER PRIMARY KEY, "_3ProductName" TEXT, "_3Contents" TEXT,
  "_3Model" TEXT, "_INOROUT" TEXT, "_2ProductName" TEXT, "_2Contents" TEXT, "_2Model" TEXT);
INSERT INTO "_3To2_INDEX" VALUES
 (1, 'Duct', 'V4+', 'IU-2.8', 'IN', 'Duct2', 'V4', 'D28'),
 (2, 'Outdoor', 'V4+', 'OU-28.0', 'OUT', 'Outdoor2', 'V4', 'O28');
CREATE TABLE "T_D2" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT,
  "Capacity+Cooling+kW" TEXT, "Capacity+Heating+kW" TEXT, "PipeDiameter+GasSide+mm" TEXT);
INSERT INTO "T_D2" VALUES (1, 'D28', '2.9', '3.2', 'Φ12.7');
CREATE TABLE "T_O2" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT,
  "Capacity+Cooling+kW" TEXT, "Capacity+Heating+kW" TEXT, "PipeDiameter+GasSide+mm" TEXT);
INSERT INTO "T_O2" VALUES (1, 'O28', '28.5', '31.5', 'Φ22.2');
)";

class TwoPipe : public SystemRatios
{
protected:
    void SetUp() override
    {
        SystemRatios::SetUp();
        const QString path = folder.file(QStringLiteral("Product.mdb"));
        ASSERT_TRUE(MakeFixtureDatabase(path, QString::fromUtf8(kTwoPipeSql)));
        ASSERT_EQ(db.AdoConnect(BuildConnectionText(path, DatabasePassword()), -1), 1);
        SetProductDb(&db);
        system->m_bIsThree = 1;
        // Outdoor unit, an MS box in the distributor's first outlet, a unit below the box.
        box = build::Hang<CMSMap>(system, mp4, outlet++);
        row = build::Row(project, room, "2.8", QStringLiteral("S"));
        below = build::Unit(system, box, 0, row);
    }

    TempProgramFolder folder;
    CAdoConnection db;
    CMSMap* box = nullptr;
    CRowData* row = nullptr;
    CInUnitMap* below = nullptr;
};

TEST_F(TwoPipe, AMissingEquivalentChangesNothing)
{
    system->m_OutUnit.m_szModel = QStringLiteral("OU-X");
    EXPECT_EQ(system->ConvertToTwoPipe(), 0);
    EXPECT_EQ(user.messageTexts(), QStringList{QStringLiteral("No find fit model:\n\nOU-X")});
    EXPECT_EQ(system->m_bIsThree, 1);
    EXPECT_EQ(system->GetMsBoxCount(), 1);
    EXPECT_EQ(row->m_Unit.m_szModel, QStringLiteral("IU-2.8"));
    EXPECT_EQ(row->m_Unit.m_szCapacityCoolLoad, QStringLiteral("2.8"));
}

TEST_F(TwoPipe, ConversionTakesWholeRecordsAndLiftsUnitsOutOfMsBoxes)
{
    EXPECT_EQ(system->ConvertToTwoPipe(), 1);
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_EQ(system->m_bIsThree, 0);
    EXPECT_EQ(system->GetMsBoxCount(), 0);
    EXPECT_EQ(system->m_szContents, QStringLiteral("V4"));
    EXPECT_EQ(row->m_Unit.m_szModel, QStringLiteral("D28"));
    EXPECT_EQ(row->m_Unit.m_szProductName, QStringLiteral("Duct2"));
    EXPECT_EQ(row->m_Unit.m_szCapacityCoolLoad, QStringLiteral("2.9"));
    EXPECT_EQ(row->m_Unit.m_szGasSide, QStringLiteral("Φ12.7"));
    EXPECT_EQ(row->m_szIUStyle, QStringLiteral("t_d2.bmp"));
    EXPECT_EQ(system->m_OutUnit.m_szModel, QStringLiteral("O28"));
    EXPECT_EQ(system->m_OutUnit.m_szCapacityCoolLoad, QStringLiteral("28.5"));
    EXPECT_EQ(below->m_pParent, mp4);
    EXPECT_EQ(mp4->Child(0), below);
}

// The box stood on the pipe from the distributor to the unit: without it that pipe still runs
// the whole way, its length and its fittings those of both stretches.
TEST_F(TwoPipe, AUnitLiftedOutOfABoxKeepsThePipeThatLedToTheBox)
{
    box->m_Pipe.m_dbLength = 4.5;
    box->m_Pipe.m_nBowCount = 1;
    box->m_Pipe.m_nOilElbowCount = 1;
    box->m_Pipe.m_nValveCount = 2;
    below->m_Pipe.m_dbLength = 3.0;
    below->m_Pipe.m_nBowCount = 2;
    ASSERT_EQ(system->ConvertToTwoPipe(), 1);
    ASSERT_EQ(mp4->Child(0), below);
    EXPECT_DOUBLE_EQ(below->m_Pipe.m_dbLength, 7.5);
    EXPECT_EQ(below->m_Pipe.m_nBowCount, 3);
    EXPECT_EQ(below->m_Pipe.m_nOilElbowCount, 1);
    EXPECT_EQ(below->m_Pipe.m_nValveCount, 2);
}

} // namespace
