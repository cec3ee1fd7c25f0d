#include "selection/PerformanceTable.h"

#include "core/base/tests/PrintQString.h"
#include "core/services/ProductDatabase.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(FindBracket, BracketsAndClampsWithoutExtrapolating)
{
    struct Case
    {
        std::vector<double> values;
        double x, lower, upper;
    };
    const Case cases[] = {
        {{50, 100, 130}, 80, 50, 100},   // between
        {{50, 100, 130}, 100, 100, 100}, // exact hit
        {{50, 100, 130}, 130, 130, 130}, // exact hit on the last value
        {{50, 100, 130}, 40, 50, 50},    // below: the first value
        {{50, 100, 130}, 150, 130, 130}, // above: the last value
        {{130, 50, 100}, 115, 100, 130}, // header order is sorted first
        {{7}, 7, 7, 7},
        {{7}, 9, 7, 7},
    };
    for (const Case& c : cases) {
        std::vector<double> values = c.values;
        double lower = -1, upper = -1;
        FindBracket(values, c.x, lower, upper);
        EXPECT_EQ(lower, c.lower) << c.x;
        EXPECT_EQ(upper, c.upper) << c.x;
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }
    std::vector<double> none;
    double lower = -1, upper = -1;
    FindBracket(none, 3, lower, upper);
    EXPECT_EQ(lower, -1);
    EXPECT_EQ(upper, -1);
}

// The figures of model FX-10: total cooling TC = b(pre) * f(DB) * h(T) with b = 10, 20, 24 at
// 50, 100, 130 %, f = 1, 0.8, 0.7 at 25, 35, 43 °C and h = 0.9, 1, 1.1 at 16, 19, 22 °C, its
// columns in the header order 22, 16, 19; sensible SC = 0.75 TC. Heating: 8, 12 at 50 % and
// -5, 7 °C, 16, 24 at 100 %; at 18 °C one less.
const char* const kTables = R"(
CREATE TABLE "FX_10_C" (ID INTEGER PRIMARY KEY, pre REAL, DB REAL, "22TC" REAL, "22SC" REAL,
  "16TC" REAL, "16SC" REAL, "19TC" REAL, "19SC" REAL, "19PI" REAL);
INSERT INTO "FX_10_C" (pre, DB, "22TC", "22SC", "16TC", "16SC", "19TC", "19SC", "19PI") VALUES
  (50, 25, 11, 8.25, 9, 6.75, 10, 7.5, 3),
  (50, 35, 8.8, 6.6, 7.2, 5.4, 8, 6, 3),
  (50, 43, 7.7, 5.775, 6.3, 4.725, 7, 5.25, 3),
  (100, 25, 22, 16.5, 18, 13.5, 20, 15, 3),
  (100, 35, 17.6, 13.2, 14.4, 10.8, 16, 12, 3),
  (100, 43, 15.4, 11.55, 12.6, 9.45, 14, 10.5, 3),
  (130, 25, 26.4, 19.8, 21.6, 16.2, 24, 18, 3),
  (130, 35, 21.12, 15.84, 17.28, 12.96, 19.2, 14.4, 3),
  (130, 43, 18.48, 13.86, 15.12, 11.34, 16.8, 12.6, 3);
CREATE TABLE "FX_10_H" (ID INTEGER PRIMARY KEY, pre REAL, DB REAL, "20TC" REAL, "18TC" REAL);
INSERT INTO "FX_10_H" (pre, DB, "20TC", "18TC") VALUES
  (50, -5, 8, 7), (50, 7, 12, 11), (100, -5, 16, 15), (100, 7, 24, 23);
CREATE TABLE "WX_1_C" (ID INTEGER PRIMARY KEY, pre REAL, Water_Inlet_Temperature REAL,
  Water_Flow REAL, "19TC" REAL);
INSERT INTO "WX_1_C" (pre, Water_Inlet_Temperature, Water_Flow, "19TC") VALUES
  (100, 20, 5, 30), (100, 30, 5, 28);
CREATE TABLE "EMPTY_C" (ID INTEGER PRIMARY KEY, pre REAL, DB REAL, "19TC" REAL);
CREATE TABLE "BARE_C" (ID INTEGER PRIMARY KEY, pre REAL, DB REAL, "Cooling" REAL);
INSERT INTO "BARE_C" (pre, DB, "Cooling") VALUES (100, 35, 20);
CREATE TABLE "HOLE_C" (ID INTEGER PRIMARY KEY, pre REAL, DB REAL, "19TC" REAL);
INSERT INTO "HOLE_C" (pre, DB, "19TC") VALUES (50, 25, 10), (50, 35, 8), (100, 25, 20);
CREATE TABLE "BLANK_C" (ID INTEGER PRIMARY KEY, pre REAL, DB REAL, "19TC" REAL);
INSERT INTO "BLANK_C" (pre, DB, "19TC") VALUES (100, 25, 20), (100, 35, NULL);
)";

class PerformanceTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = m_folder.file(QStringLiteral("Product.mdb"));
        ASSERT_TRUE(MakeFixtureDatabase(path, QString::fromUtf8(kTables)));
        ASSERT_EQ(m_db.AdoConnect(BuildConnectionText(path, DatabasePassword()), -1), 1);
        SetProductDb(&m_db);
    }
    void TearDown() override { SetProductDb(nullptr); }

    TempProgramFolder m_folder;
    CAdoConnection m_db;
    InteractionRecorder m_user;
    CPerformanceTables m_tables;
};

struct ReadCase
{
    const char* what;
    double ratio, outdoor, indoor;
    double total;    // TC
    double sensible; // SC
};

TEST_F(PerformanceTables, CoolingInterpolatesOutdoorThenRatioThenIndoor)
{
    const ReadCase cases[] = {
        // Every axis on a table value: the table's figure unchanged.
        {"grid point", 130, 43, 22, 18.48, 13.86},
        // E = (10 + 8) / 2 = 9 at 50 %, F = (20 + 16) / 2 = 18 at 100 %,
        // G = 9 + (18 - 9) * 30 / 50 = 14.4.
        {"between ratios and outdoor values", 80, 30, 19, 14.4, 10.8},
        // At 22 °C G = 9.9 + 9.9 * 0.6 = 15.84; half way from 14.4: 15.12. A lookup that took
        // the figures by their sorted position would mix in the 16 °C column.
        {"between indoor columns listed out of order", 80, 30, 20.5, 15.12, 11.34},
        // 16 °C: E = 14.4 - 1.8 / 2 = 13.5, F = 17.28 - 2.16 / 2 = 16.2, G = 13.5 + 2.7 / 2
        // = 14.85; 19 °C: E = 15, F = 18, G = 16.5; at 17.5 °C: (14.85 + 16.5) / 2 = 15.675.
        {"every axis between", 115, 39, 17.5, 15.675, 11.75625},
        {"ratio above the table", 150, 35, 19, 19.2, 14.4},
        {"ratio below the table", 40, 43, 16, 6.3, 4.725},
        {"outdoor below the table", 100, 20, 19, 20, 15},
        {"indoor above the table", 100, 35, 25, 17.6, 13.2},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto total = m_tables.ReadCoolingCapacity(QStringLiteral("FX-10"), c.ratio, c.outdoor,
                                                        c.indoor, OutdoorAxis::DryBulb);
        const auto sensible = m_tables.ReadCoolingSensibleCapacity(
            QStringLiteral("FX-10"), c.ratio, c.outdoor, c.indoor, OutdoorAxis::DryBulb);
        ASSERT_TRUE(total && sensible);
        EXPECT_NEAR(*total, c.total, 1e-9);
        EXPECT_NEAR(*sensible, c.sensible, 1e-9);
    }
    EXPECT_TRUE(m_tables.Problems().isEmpty());
}

TEST_F(PerformanceTables, HeatingAndWaterSourceTables)
{
    // E = 8 + (12 - 8) * 6 / 12 = 10, F = 16 + 8 / 2 = 20, G = 10 + 10 * 0.6 = 16; at 19 °C
    // half way to the 18 °C column (one less): 15.5.
    const auto heat =
        m_tables.ReadHeatingCapacity(QStringLiteral("FX-10"), 80, 1, 19, OutdoorAxis::DryBulb);
    ASSERT_TRUE(heat);
    EXPECT_NEAR(*heat, 15.5, 1e-9);
    // Water-source tables are keyed by the water inlet temperature: 30 - 2 * 0.3 at 23 °C.
    const auto water =
        m_tables.ReadCoolingCapacity(QStringLiteral("WX-1"), 100, 23, 19, OutdoorAxis::WaterInlet);
    ASSERT_TRUE(water);
    EXPECT_NEAR(*water, 29.4, 1e-9);
    EXPECT_TRUE(m_tables.Problems().isEmpty());
    // Read as an air-source table it has no outdoor dry-bulb column.
    EXPECT_FALSE(
        m_tables.ReadCoolingCapacity(QStringLiteral("WX-1"), 100, 23, 19, OutdoorAxis::DryBulb));
    EXPECT_EQ(m_tables.Problems(), QStringList{"The performance table WX_1_C is incomplete."});
}

TEST_F(PerformanceTables, TablesThatCannotGiveAFigureAreNamedOnceAndTheFigureIsUnknown)
{
    const char* const models[] = {"NONE", "EMPTY", "BARE", "HOLE", "BLANK", "NONE"};
    for (const char* model : models) {
        SCOPED_TRACE(model);
        // HOLE lacks the point (100 %, 35 °C); BLANK has no figure there.
        EXPECT_FALSE(m_tables.ReadCoolingCapacity(QString::fromLatin1(model), 80, 30, 19,
                                                  OutdoorAxis::DryBulb));
        EXPECT_FALSE(m_tables.ReadCoolingSensibleCapacity(QString::fromLatin1(model), 80, 30, 19,
                                                          OutdoorAxis::DryBulb));
    }
    const QStringList problems{
        "The performance table NONE_C is missing or empty.",
        "The performance table EMPTY_C is missing or empty.",
        "pls check BARE_C table of prodct.mdb.",
        "The performance table HOLE_C is incomplete.",
        "The performance table BLANK_C is incomplete.",
    };
    EXPECT_EQ(m_tables.Problems(), problems);

    m_tables.ReportProblems();
    ASSERT_EQ(m_user.messages.size(), 1);
    EXPECT_EQ(m_user.messageTexts().front(),
              problems.join('\n') + "\nThe available capacity is unknown.");
    EXPECT_FALSE(m_user.messageTexts().front().contains("select", Qt::CaseInsensitive));
    m_tables.ReportProblems(); // reported: nothing more to tell
    EXPECT_EQ(m_user.messages.size(), 1);
}

} // namespace
