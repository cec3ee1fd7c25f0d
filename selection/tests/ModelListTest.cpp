#include "selection/ModelList.h"

#include "core/base/tests/PrintQString.h"
#include "core/services/ProductDatabase.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"

#include <gtest/gtest.h>

namespace {

// NOMODEL has capacities but no model column; FREE has neither heating nor price column.
const char* const kTables = R"(
CREATE TABLE WALL (ID INTEGER PRIMARY KEY, "Model+Model+Model" TEXT, "Capacity+Cooling+kW" REAL,
  "Capacity+Heating+kW" REAL, "_PRICE" REAL);
INSERT INTO WALL ("Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW", "_PRICE")
  VALUES ('W-22', 2.2, 2.5, 3100), ('W-28', 2.8, 3.2, 3300), ('W-36', 3.6, 4.0, 3600);
CREATE TABLE NOMODEL (ID INTEGER PRIMARY KEY, "Capacity+Cooling+kW" REAL);
INSERT INTO NOMODEL ("Capacity+Cooling+kW") VALUES (2.2);
CREATE TABLE FREE (ID INTEGER PRIMARY KEY, "Model+Model+Model" TEXT, "Capacity+Cooling+kW" REAL);
INSERT INTO FREE VALUES (1, 'F-1', 7.1);
CREATE TABLE EMPTY (ID INTEGER PRIMARY KEY, "Model+Model+Model" TEXT);
)";

class ModelList : public ::testing::Test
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
};

TEST_F(ModelList, ReadsTheModelsOfATableInTableOrder)
{
    const QList<ModelListItem> wall = ReadModelList(QStringLiteral("WALL"));
    ASSERT_EQ(wall.size(), 3);
    EXPECT_EQ(wall[1].model, "W-28");
    EXPECT_EQ(wall[1].cool, "2.8");
    EXPECT_EQ(wall[1].heat, "3.2");
    EXPECT_EQ(wall[1].price, "3300");

    const QList<ModelListItem> free = ReadModelList(QStringLiteral("FREE"));
    ASSERT_EQ(free.size(), 1);
    EXPECT_EQ(free[0].heat, "");
    EXPECT_EQ(free[0].price, "");

    EXPECT_TRUE(ReadModelList(QStringLiteral("NOMODEL")).isEmpty());
    EXPECT_TRUE(ReadModelList(QStringLiteral("EMPTY")).isEmpty());
    EXPECT_TRUE(ReadModelList(QStringLiteral("MISSING")).isEmpty());
}

TEST(ModelMarks, NearestIsTheFirstOfEquallyNearModels)
{
    const QList<ModelListItem> items = {
        {"W-22", "2.2", "", ""}, {"W-28", "2.8", "", ""}, {"W-36", "3.6", "", ""}};
    struct Case
    {
        double target;
        const char* current;
        int nearest, currentIndex;
    };
    const Case cases[] = {
        {2.5, "W-36", 0, 2}, // 2.2 and 2.8 lie 0.3 away: the earlier wins
        {2.9, "W-28", 1, 1}, // the current model may be the nearest
        {9.0, "", 2, -1},
        {0.0, "W-99", 0, -1},
    };
    for (const Case& c : cases) {
        const ModelMarks marks = MarkModels(items, c.target, QString::fromLatin1(c.current));
        EXPECT_EQ(marks.nearest, c.nearest) << c.target;
        EXPECT_EQ(marks.current, c.currentIndex) << c.target;
    }
    EXPECT_EQ(MarkModels({}, 2.5, "W-22").nearest, -1);
}

} // namespace
