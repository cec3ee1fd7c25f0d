#include "ziriza/lib/TableRecords.h"

#include "ziriza/lib/tests/ZirizaTest.h"

namespace {

// Keys out of step with positions, a number with more digits than "%g" shows, empty values.
const char* kSchema = R"(
    CREATE TABLE "T" ("ID" INTEGER PRIMARY KEY, "Model" TEXT,
                      "Value" REAL CHECK ("Value" IS NULL OR typeof("Value") IN ('integer', 'real')),
                      "Note" TEXT);
    INSERT INTO "T" VALUES (10, 'A', 12.345678, NULL), (20, 'B', NULL, 'x'), (30, 'C', 3, 'y');)";

class TableRecordsTest : public ZirizaTest
{
protected:
    void SetUp() override
    {
        open(kSchema);
        ASSERT_EQ(records.Open("T"), 1);
    }

    CTableRecords records{db};
};

TEST_F(TableRecordsTest, ReadsByPositionAndShowsNumbersToTheLastDigit)
{
    EXPECT_EQ(records.FieldCount(), 4);
    EXPECT_EQ(records.FieldName(2), "Value");
    EXPECT_EQ(records.RecordCount(), 3);
    EXPECT_EQ(records.Text(1, 2), "12.345678");
    EXPECT_EQ(records.Text(2, 1), "B");
    EXPECT_EQ(records.Text(2, 2), "");
    EXPECT_EQ(records.Text(4, 1), "") << "no such record";
    EXPECT_EQ(records.Text(0, 1), "");
}

TEST_F(TableRecordsTest, WritesATextAndRefusesWhatTheFieldCannotHold)
{
    QString stored;
    EXPECT_TRUE(records.Write(3, 2, "4.5", stored));
    EXPECT_EQ(stored, "4.5");
    EXPECT_FALSE(records.Write(1, 2, "abc", stored));
    EXPECT_EQ(stored, "12.345678") << "the stored value, to be shown again";
    EXPECT_FALSE(records.Write(1, 0, "99", stored)) << "the key is never written";
    EXPECT_FALSE(records.Write(4, 1, "X", stored));
    EXPECT_EQ(rows("T"), QStringList({"10|A|12.345678|", "20|B||x", "30|C|4.5|y"}));
}

// Through texts, the empty value of B would be refused by the number field and A's value
// would stay in both records.
TEST_F(TableRecordsTest, SwapExchangesStoredValuesAndKeepsTheKeys)
{
    ASSERT_TRUE(records.Swap(1, 2));
    EXPECT_EQ(rows("T"), QStringList({"10|B||x", "20|A|12.345678|", "30|C|3|y"}));
    EXPECT_EQ(records.Text(1, 1), "B");
    EXPECT_FALSE(records.Swap(3, 4));
    EXPECT_EQ(rows("T").last(), "30|C|3|y");
}

TEST_F(TableRecordsTest, ASwapThatFailsHalfWayChangesNothing)
{
    // The second record cannot take the first one's value.
    ASSERT_TRUE(db.Execute(
        R"(CREATE TRIGGER t BEFORE UPDATE ON "T" WHEN NEW."ID" = 20 AND NEW."Model" = 'A' BEGIN SELECT RAISE(ABORT, 'no'); END)"));
    EXPECT_FALSE(records.Swap(1, 2));
    EXPECT_EQ(rows("T"), QStringList({"10|A|12.345678|", "20|B||x", "30|C|3|y"}));
    EXPECT_EQ(records.Text(1, 1), "A") << "the records in memory are the table's again";
}

TEST_F(TableRecordsTest, PastedValuesLeaveTheFieldsBeforeTheFirstOneGiven)
{
    const QVariantList copied = records.Values(1);
    ASSERT_EQ(copied.size(), 3);
    ASSERT_TRUE(records.PutValues(3, copied, 2));
    EXPECT_EQ(rows("T").last(), "30|C|12.345678|");
    EXPECT_FALSE(records.PutValues(3, {}, 2));
}

TEST_F(TableRecordsTest, AppendAndDelete)
{
    ASSERT_TRUE(records.Append());
    EXPECT_EQ(records.RecordCount(), 4);
    EXPECT_EQ(records.Text(4, 0), "31");
    ASSERT_TRUE(records.Delete(2));
    EXPECT_EQ(records.Text(2, 1), "C");
    EXPECT_FALSE(records.Delete(0));
    EXPECT_EQ(rows("T"), QStringList({"10|A|12.345678|", "30|C|3|y", "31|||"}));
}

// The catalogue's tables keep their numbers as texts: a column of numbers in every record
// takes only numbers, since the programs compute with it and would read any other text as 0.
TEST_F(TableRecordsTest, ATextColumnOfNumbersTakesOnlyNumbers)
{
    ASSERT_TRUE(db.Execute(R"(CREATE TABLE "S" ("ID" INTEGER PRIMARY KEY, "Model" TEXT,
        "Capacity+Cooling+kW" TEXT, "Note" TEXT))"));
    ASSERT_TRUE(db.Execute(
        R"(INSERT INTO "S" VALUES (1, 'VOA-160', '16.0', '1'), (2, 'VOA-224', '22.4', 'x'))"));
    struct Case
    {
        int field;
        const char* typed;
        bool written;
    };
    const Case cases[] = {
        {2, "abc", false},  {2, "", false},         {2, "inf", false},
        {2, "16,5", false}, {2, "18.5", true},      {2, " 1e2 ", true},
        {3, "abc", true},   {1, "Wall unit", true}, {2, "-0.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CTableRecords table(db);
        ASSERT_EQ(table.Open("S"), 1);
        const QString before = table.Text(2, c.field);
        QString stored;
        EXPECT_EQ(table.Write(2, c.field, c.typed, stored), c.written);
        EXPECT_EQ(stored, c.written ? QString::fromUtf8(c.typed) : before);
        CTableRecords after(db);
        after.Open("S");
        EXPECT_EQ(after.Text(2, c.field), stored) << "the table holds what is shown";
    }
}

TEST_F(TableRecordsTest, AMissingTableHasNoRecordsToChange)
{
    CTableRecords missing(db);
    EXPECT_EQ(missing.Open("NONE"), -1);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.FieldCount(), 0);
    EXPECT_FALSE(missing.Append());
    QString stored;
    EXPECT_FALSE(missing.Write(1, 1, "x", stored));
    EXPECT_TRUE(user.messages.isEmpty());
}

} // namespace
