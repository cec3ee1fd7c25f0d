#include "selection/ui/browse/BrowseTable.h"

#include "core/base/tests/PrintQString.h"
#include "dbaccess/AdoRecordSet.h"
#include "selection/ui/browse/tests/BrowseFixture.h"

namespace {

// A product table with a quote in its name, as a product database may hold one.
const char* kTable = "Wall \"A\"";
const char* kSql = R"(
    CREATE TABLE "Wall ""A""" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT,
        "Capacity+Cooling+kW" TEXT, "NetDimension+WxHxD+mm" TEXT, "_BMP" TEXT);
    INSERT INTO "Wall ""A""" VALUES (1, 'AW-22', '2.2', '800*280*200', 'wall.bmp');
    INSERT INTO "Wall ""A""" VALUES (2, 'AW-28', '2.8', '800*280*200', 'wall.bmp');
    INSERT INTO "Wall ""A""" VALUES (3, 'AW-36', '3.6', '900*300*220', 'wall.bmp');)";

enum Field
{
    Model = 1,
    Cooling = 2,
    Dimension = 3
};

class BrowseTableTest : public BrowseFixture
{
protected:
    void SetUp() override
    {
        Open(QString::fromUtf8(kSql) + extraSql);
        ASSERT_EQ(table.Open(QString::fromUtf8(kTable)), 1);
    }

    // The table as stored: "key:model:cooling:dimension" per record, in key order.
    QStringList Stored()
    {
        CAdoRecordSet records(&db);
        QStringList lines;
        if (OpenTable(records, QString::fromUtf8(kTable)) != 1)
            return lines;
        for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
            QStringList values;
            for (int field = 0; field < 4; ++field)
                values.append(ExactValueString(records, field));
            lines.append(values.join(QLatin1Char(':')));
        }
        return lines;
    }

    QString extraSql;
    CBrowseTable table{&db};
    QString why;
};

// Another program changed the table after the browser read it: the write still reaches the
// record the user sees, found by its key.
TEST_F(BrowseTableTest, WriteReachesTheRecordShownAfterTheTableChanged)
{
    ASSERT_EQ(db.Execute(QStringLiteral("DELETE FROM \"Wall \"\"A\"\"\" WHERE \"ID\" = 1")), 1);
    ASSERT_EQ(db.Execute(QStringLiteral("INSERT INTO \"Wall \"\"A\"\"\" VALUES "
                                        "(0, 'AW-15', '1.5', '700*250*190', 'wall.bmp')")),
              1);
    EXPECT_EQ(table.Write(2, Cooling, QStringLiteral("3.7"), why), CBrowseTable::Outcome::Stored);
    EXPECT_EQ(table.Text(2, Cooling), "3.7");
    EXPECT_EQ(Stored(), (QStringList{"0:AW-15:1.5:700*250*190", "2:AW-28:2.8:800*280*200",
                                     "3:AW-36:3.7:900*300*220"}));
    // A record deleted meanwhile is not written, and nothing else is.
    EXPECT_EQ(table.Write(0, Cooling, QStringLiteral("2.3"), why), CBrowseTable::Outcome::Failed);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Stored().size(), 3);
}

TEST_F(BrowseTableTest, TextsAreStoredAsTyped)
{
    const QString typed = QStringLiteral("9'00*3\"00; DROP TABLE \"_INDEX\"; --");
    EXPECT_EQ(table.Write(1, Dimension, typed, why), CBrowseTable::Outcome::Stored);
    EXPECT_EQ(Stored().value(1), "2:AW-28:2.8:" + typed);
    EXPECT_EQ(table.Write(1, Cooling, QStringLiteral(" 2.9 "), why), CBrowseTable::Outcome::Stored);
    EXPECT_EQ(table.Text(1, Cooling), " 2.9 ");
}

TEST_F(BrowseTableTest, ValuesTheProductDataCannotTakeAreRefused)
{
    struct
    {
        int field;
        const char* text;
        CBrowseTable::Outcome outcome;
    } const cases[] = {
        {Model, "", CBrowseTable::Outcome::Refused},
        {Model, "  ", CBrowseTable::Outcome::Refused},
        {Model, "AW-36", CBrowseTable::Outcome::Refused}, // another record's model
        {Model, "AW-28", CBrowseTable::Outcome::Unchanged},
        {Cooling, "abc", CBrowseTable::Outcome::Refused}, // every record holds a number here
        {Cooling, "", CBrowseTable::Outcome::Refused},
        {Cooling, "2.8 kW", CBrowseTable::Outcome::Refused},
        {Cooling, "inf", CBrowseTable::Outcome::Refused},
        {Dimension, "", CBrowseTable::Outcome::Stored}, // texts take any text
    };
    for (const auto& c : cases) {
        const QStringList before = Stored();
        why.clear();
        const auto outcome = table.Write(1, c.field, QString::fromUtf8(c.text), why);
        EXPECT_EQ(outcome, c.outcome) << c.field << " " << c.text;
        if (outcome == CBrowseTable::Outcome::Refused) {
            EXPECT_FALSE(why.isEmpty()) << c.text;
            EXPECT_EQ(Stored(), before) << c.text;
            EXPECT_EQ(table.Text(1, c.field), before[1].split(':')[c.field]) << c.text;
        }
    }
}

class RefusingTable : public BrowseTableTest
{
protected:
    void SetUp() override
    {
        extraSql = QStringLiteral(R"(
            CREATE TRIGGER frozen BEFORE UPDATE ON "Wall ""A""" BEGIN
                SELECT RAISE(ABORT, 'frozen'); END;)");
        BrowseTableTest::SetUp();
    }
};

TEST_F(RefusingTable, AFailedWriteSaysSoAndKeepsTheStoredValue)
{
    EXPECT_EQ(table.Write(2, Cooling, QStringLiteral("3.9"), why), CBrowseTable::Outcome::Failed);
    EXPECT_EQ(why, "The value could not be saved; the product database keeps its stored value.");
    EXPECT_EQ(table.Text(2, Cooling), "3.6");
    EXPECT_EQ(Stored().value(2), "3:AW-36:3.6:900*300*220");
    // The text it holds already is no change: nothing is written, so nothing fails.
    EXPECT_EQ(table.Write(2, Cooling, QStringLiteral("3.6"), why),
              CBrowseTable::Outcome::Unchanged);
}

TEST_F(BrowseTableTest, AddedRecordsTakeTheNextFreeModelName)
{
    // Seven records: the new one is Model8, or Model9 when Model8 is taken.
    for (int i = 4; i <= 7; ++i)
        ASSERT_EQ(
            db.Execute(QStringLiteral("INSERT INTO \"Wall \"\"A\"\"\" (\"Model+Model+Model\") "
                                      "VALUES (?)"),
                       {i == 5 ? QStringLiteral("Model8") : QStringLiteral("AW-%1").arg(i)}),
            1);
    ASSERT_TRUE(table.Reload());
    EXPECT_EQ(table.NewModelName(), "Model9");
    ASSERT_TRUE(table.AddRecord());
    EXPECT_EQ(table.RecordCount(), 8);
    EXPECT_EQ(table.Text(7, Model), "Model9");
    EXPECT_EQ(Stored().last(), "8:Model9::");
    EXPECT_EQ(table.NewModelName(), "Model10");
}

TEST_F(BrowseTableTest, AnEmptyTableGetsNoRecord)
{
    ASSERT_EQ(
        db.Execute(QStringLiteral(
            "CREATE TABLE \"Empty\" (\"ID\" INTEGER PRIMARY KEY, \"Model+Model+Model\" TEXT)")),
        1);
    CBrowseTable empty(&db);
    EXPECT_EQ(empty.Open(QStringLiteral("Empty")), 0);
    EXPECT_FALSE(empty.AddRecord());
    EXPECT_EQ(table.Open(QStringLiteral("Empty")), 0);
    EXPECT_EQ(table.TableName(), QString::fromUtf8(kTable)) << "keeps the table it shows";
    EXPECT_EQ(table.RecordCount(), 3);
}

// Two records of one model name: deleting the second record's column deletes that record.
TEST_F(BrowseTableTest, DeleteRemovesTheRecordOfItsColumn)
{
    ASSERT_EQ(db.Execute(QStringLiteral("UPDATE \"Wall \"\"A\"\"\" SET \"Model+Model+Model\" = "
                                        "'AW-28' WHERE \"ID\" = 3")),
              1);
    ASSERT_TRUE(table.Reload());
    ASSERT_TRUE(table.DeleteRecord(2));
    EXPECT_EQ(Stored(), (QStringList{"1:AW-22:2.2:800*280*200", "2:AW-28:2.8:800*280*200"}));
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_FALSE(table.DeleteRecord(2));
    EXPECT_FALSE(table.DeleteRecord(-1));
}

} // namespace
