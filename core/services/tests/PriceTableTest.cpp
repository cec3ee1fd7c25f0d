#include "core/services/PriceTable.h"

#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"
#include "dbaccess/testing/UnreadableDatabases.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

const char* const kPriceSql = R"sql(
CREATE TABLE "price" ("ID" INTEGER PRIMARY KEY, "Series" TEXT, "Product" TEXT, "Model" TEXT,
  "UnitPrice" REAL, "Ratio" REAL);
INSERT INTO "price" VALUES (1, 'S1', 'P1', 'M1', 100, 1.0), (2, 'S1', 'P1', 'M2', 200, 0.9),
 (3, 'S1', 'P1', 'M2', 250, 0.8), (4, 'A_B', 'C', 'D', 1, 1), (5, 'A', 'B_C', 'D', 2, 1),
 (6, '', '', '', 3, 1), (7, 'S2', 'P2', 'M7', 12345.67, 0.875), (8, 'S2', 'P2', 'M8', 1234567, 1);
)sql";

class PriceTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeFixtureDatabase(m_folder.file("Price.mdb"), QString::fromUtf8(kPriceSql)));
    }

    TempProgramFolder m_folder;
    InteractionRecorder m_user;
};

TEST_F(PriceTableTest, FindsByTheThreeTextsExactly)
{
    CPriceTable table;
    EXPECT_TRUE(LoadPriceTable(table));
    EXPECT_EQ(table.m_bLoaded, 1);
    const CPriceInfo* m2 = FindPrice(table, "S1", "P1", "M2");
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->m_szPrice, "250") << "the later of two rows wins";
    EXPECT_EQ(m2->m_szRatio, "0.8");
    EXPECT_EQ(FindPrice(table, "S1", "P1", "m2"), nullptr);
    // Texts that join to the same "A_B_C_D" are two models with two prices.
    EXPECT_EQ(FindPrice(table, "A_B", "C", "D")->m_szPrice, "1");
    EXPECT_EQ(FindPrice(table, "A", "B_C", "D")->m_szPrice, "2");
    EXPECT_EQ(FindPrice(table, "", "", "")->m_szPrice, "3");
    // Every digit, as typed in the price editor: "%g" would give 12345.7 and 1.23457e+06.
    EXPECT_EQ(FindPrice(table, "S2", "P2", "M7")->m_szPrice, "12345.67");
    EXPECT_EQ(FindPrice(table, "S2", "P2", "M7")->m_szRatio, "0.875");
    EXPECT_EQ(FindPrice(table, "S2", "P2", "M8")->m_szPrice, "1234567");
    EXPECT_TRUE(m_user.messages.isEmpty());
}

TEST_F(PriceTableTest, ReloadShowsTheTableAsItIsNow)
{
    CPriceTable table;
    LoadPriceTable(table);
    {
        CAdoConnection db;
        ASSERT_EQ(db.AdoConnect(DatabaseConnectionText("Price.mdb"), -1), 1);
        ASSERT_EQ(db.Execute(R"(DELETE FROM "price" WHERE "Model" = ?)", {"M1"}), 1);
    }
    LoadPriceTable(table);
    EXPECT_EQ(FindPrice(table, "S1", "P1", "M1"), nullptr);
    EXPECT_NE(FindPrice(table, "S1", "P1", "M2"), nullptr);
}

// A reload that cannot read the table tells why, and forgets the prices of the earlier read:
// the quotation must never take them for the list as it is now.
TEST_F(PriceTableTest, ReloadThatCannotReadTheTableForgetsThePrices)
{
    std::optional<LockingProgram> ledgra;
    for (const UnreadableDatabase& c : UnreadablePriceLists(ledgra)) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MakeFixtureDatabase(m_folder.file("Price.mdb"), QString::fromUtf8(kPriceSql)));
        CPriceTable table;
        ASSERT_TRUE(LoadPriceTable(table));
        ASSERT_EQ(table.Count(), 7);
        c.spoil();
        EXPECT_FALSE(LoadPriceTable(table));
        EXPECT_EQ(table.m_bLoaded, 0);
        EXPECT_EQ(table.Count(), 0);
        EXPECT_EQ(FindPrice(table, "S1", "P1", "M1"), nullptr);
        EXPECT_EQ(m_user.messageTexts(), QStringList{c.message});
        ledgra.reset();
        m_user.messages.clear();
    }
}

TEST_F(PriceTableTest, MissingDatabaseIsReportedOnce)
{
    ASSERT_TRUE(QFile::remove(m_folder.file("Price.mdb")));
    CPriceTable table;
    table.Add("S", "P", "M", "1", "1");
    EXPECT_FALSE(LoadPriceTable(table));
    ASSERT_EQ(m_user.messages.size(), 1);
    EXPECT_TRUE(m_user.messageTexts()[0].startsWith("The price list cannot be read:\n" +
                                                    m_folder.file("Price.mdb") + "\n"));
    EXPECT_EQ(table.m_bLoaded, 0);
    EXPECT_EQ(table.Count(), 0) << "no price of an earlier read";
}

} // namespace
