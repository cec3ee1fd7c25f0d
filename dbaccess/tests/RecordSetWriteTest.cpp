#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/tests/DatabaseTestFolder.h"

#include <QLocale>
#include <clocale>

namespace {

// Every value of a table, row by row, as the programs read them.
QStringList tableText(CAdoConnection& db, const QString& table)
{
    CAdoRecordSet rs(&db);
    QStringList rows;
    if (rs.Open("select * From " + QuoteIdentifier(table)) != 1)
        return rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList values;
        for (long i = 0; i < rs.GetFieldsCount(); ++i) {
            QString value;
            rs.GetValueString(value, i);
            values << value;
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

const QString kPrices =
    QStringLiteral("INSERT INTO price (Series, Product, Model, UnitPrice, Ratio)"
                   " VALUES ('S1', 'P1', 'M1', 100, 1.0),"
                   " ('S1', 'P1', 'M2', 200, 0.9);");

class PriceTest : public DatabaseTest
{
protected:
    void SetUp() override { open(PriceSchemaSql() + kPrices); }
};

TEST_F(PriceTest, PricesReadAsPlainNumbers)
{
    EXPECT_EQ(tableText(db, QStringLiteral("Price")),
              QStringList({"1|S1|P1|M1|100|1", "2|S1|P1|M2|200|0.9"}));
}

TEST_F(PriceTest, EditedTextIsStoredAsANumber)
{
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From price")), 1);
    rs.MoveNext();
    rs.PutCollect(4, QStringLiteral("250.5"));
    rs.PutCollect(5, QStringLiteral(" 0.85 "));
    EXPECT_EQ(rs.GetStatus(), 2);
    EXPECT_EQ(rs.Update(), 1);
    EXPECT_EQ(rs.GetStatus(), 8);
    EXPECT_EQ(tableText(db, QStringLiteral("price")),
              QStringList({"1|S1|P1|M1|100|1", "2|S1|P1|M2|250.5|0.85"}));
}

TEST_F(PriceTest, ExactTextsShowEveryDigitOfAPrice)
{
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From price")), 1);
    EXPECT_EQ(ExactValueString(rs, 3), QStringLiteral("M1")); // texts stay texts
    EXPECT_EQ(ExactValueString(rs, 4), QStringLiteral("100"));
    rs.PutCollect(4, QStringLiteral("1234567"));
    EXPECT_EQ(rs.GetCollect(4), QVariant(1234567.0)) << "the value put, as the field holds it";
    EXPECT_EQ(ExactValueString(rs, 4), QStringLiteral("1234567"));
    ASSERT_EQ(rs.Update(), 1);
    EXPECT_EQ(rs.GetCollect(4), QVariant(1234567.0));
    // "%g" would give "1.23457e+06".
    EXPECT_EQ(ExactValueString(rs, 4), QStringLiteral("1234567"));
    EXPECT_FALSE(rs.GetCollect(99).isValid());
    rs.MoveLast();
    rs.MoveNext(); // past the end: no record
    EXPECT_FALSE(rs.GetCollect(4).isValid());
    EXPECT_TRUE(ExactValueString(rs, 4).isEmpty());
}

TEST_F(PriceTest, NumbersIgnoreADecimalCommaDesktop)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    QLocale::setDefault(QLocale(QLocale::German));
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From price")), 1);
    rs.PutCollect(5, QStringLiteral("0.75"));
    const int updated = rs.Update();
    QString ratio;
    rs.GetValueString(ratio, 5);
    QString refused = QStringLiteral("0,75");
    rs.PutCollect(5, refused);
    const int refusedUpdate = rs.Update();
    std::setlocale(LC_ALL, previous.c_str());
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(ratio, QStringLiteral("0.75"));
    EXPECT_EQ(refusedUpdate, 0);
}

TEST_F(PriceTest, RefusedValuesLeaveTheRecordAsItWas)
{
    struct Case
    {
        long field;
        QVariant value;
    } cases[] = {
        {4, QStringLiteral("abc")},
        {4, QStringLiteral("")},
        {4, QStringLiteral("12abc")},
        {5, QStringLiteral("nan")},
        {5, QStringLiteral("-0.5")},
        {4, QVariant(QByteArray("1"))},
        {3, QVariant()}, // the model may not be empty of a value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        CAdoRecordSet rs(&db);
        ASSERT_EQ(rs.Open(QStringLiteral("select * From price")), 1);
        rs.PutCollect(c.field, c.value);
        EXPECT_EQ(rs.Update(), 0);
        EXPECT_FALSE(rs.GetLastError().isEmpty());
        QString shown;
        rs.GetValueString(shown, c.field); // what was put stays until it is given up
        EXPECT_EQ(shown, CAdoRecordSet::Format(c.value));
        EXPECT_EQ(rs.CancelUpdate(), 1);
        rs.GetValueString(shown, c.field);
        EXPECT_EQ(shown, c.field == 3 ? "M1" : c.field == 4 ? "100" : "1");
        EXPECT_EQ(rs.Update(), 1); // nothing left to write
    }
    EXPECT_EQ(tableText(db, QStringLiteral("price")),
              QStringList({"1|S1|P1|M1|100|1", "2|S1|P1|M2|200|0.9"}));
}

TEST_F(PriceTest, TheSchemaRefusesTextsWrittenAroundTheLayer)
{
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE price SET UnitPrice = ? WHERE ID = 1"),
                         {QStringLiteral("abc")}),
              0);
    EXPECT_TRUE(db.GetLastError().contains(QStringLiteral("CHECK constraint failed")));
}

TEST_F(DatabaseTest, ValuesTheFieldsCannotHoldAreRefused)
{
    open(QStringLiteral(
        "CREATE TABLE v (ID INTEGER PRIMARY KEY, i INTEGER, s SMALLINT, b TINYINT, r REAL,"
        " vc VARCHAR(3), yes BOOLEAN, dt DATETIME);"
        "INSERT INTO v VALUES (1, 1, 1, 1, 1, 'abc', 0, '2000-01-01');"));
    struct Case
    {
        long field;
        QVariant value;
        const char* shown; // after Update; "" when refused
    } cases[] = {
        {1, QStringLiteral("12"), "12"},
        {1, QStringLiteral("2147483648"), ""},
        {1, QStringLiteral("x"), ""},
        {1, QVariant(2.6), "3"},
        {2, QStringLiteral("-32768"), "-32768"},
        {2, QStringLiteral("40000"), ""},
        {3, QStringLiteral("300"), ""},
        {4, QStringLiteral("1e3"), "1000"},
        {4, QStringLiteral("inf"), ""},
        {4, QVariant(), ""}, // NULL is a value every nullable field holds
        {5, QStringLiteral("xyz"), "xyz"},
        {5, QStringLiteral("wxyz"), ""},
        {5, QVariant(7), "7"},
        {6, QStringLiteral("true"), "TRUE"},
        {6, QStringLiteral("0"), "FALSE"},
        {6, QStringLiteral("maybe"), ""},
        {7, QStringLiteral("2008-05-01"), "2008-05-01 00:00:00"},
        {7, QStringLiteral("2008-05-01 10:20"), "2008-05-01 10:20:00"},
        {7, QStringLiteral("yesterday"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        CAdoRecordSet rs(&db);
        ASSERT_EQ(rs.Open(QStringLiteral("select * From v")), 1);
        QString before, after;
        rs.GetValueString(before, c.field);
        rs.PutCollect(c.field, c.value);
        const bool refused = *c.shown == 0 && c.value.isValid();
        EXPECT_EQ(rs.Update(), refused ? 0 : 1);
        rs.Close();
        rs.Open(QStringLiteral("select * From v"));
        rs.GetValueString(after, c.field);
        EXPECT_EQ(after, refused ? before : QString::fromUtf8(c.shown));
    }
}

// A value put reads back at once, as its field will hold it once saved.
TEST_F(DatabaseTest, PutValuesReadBackBeforeUpdate)
{
    open(QStringLiteral(
        "CREATE TABLE v (ID INTEGER PRIMARY KEY, i INTEGER, r REAL, vc VARCHAR(3), yes BOOLEAN,"
        " dt DATETIME);"
        "INSERT INTO v VALUES (1, 1, 1, 'abc', 0, '2000-01-01');"));
    struct Case
    {
        long field;
        QVariant value;
        const char* pending;
        const char* stored;
    } cases[] = {
        {1, QVariant(2.6), "3", "1"},
        {1, QStringLiteral("x"), "x", "1"}, // refused by Update, shown as put
        {2, QStringLiteral(" 250.5 "), "250.5", "1"},
        {3, QStringLiteral("xyz"), "xyz", "abc"},
        {4, QStringLiteral("true"), "TRUE", "FALSE"},
        {5, QStringLiteral("2008-05-01"), "2008-05-01 00:00:00", "2000-01-01 00:00:00"},
        {2, QVariant(), "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        CAdoRecordSet rs(&db);
        ASSERT_EQ(rs.Open(QStringLiteral("select * From v")), 1);
        rs.PutCollect(c.field, c.value);
        QString byIndex, byName;
        EXPECT_EQ(rs.GetValueString(byIndex, c.field), 1);
        EXPECT_EQ(rs.GetValueString(byName, rs.GetFieldName(c.field)), 1);
        EXPECT_EQ(byIndex, QString::fromUtf8(c.pending));
        EXPECT_EQ(byName, QString::fromUtf8(c.pending));
        rs.CancelUpdate();
        rs.GetValueString(byIndex, c.field);
        EXPECT_EQ(byIndex, QString::fromUtf8(c.stored));
    }
}

TEST_F(DatabaseTest, AddsChangesAndDeletesRecords)
{
    open(QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT, n REAL DEFAULT 1);"
                        "INSERT INTO t (name) VALUES ('a'), ('b'), ('c');"));
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t")), 1);

    ASSERT_EQ(rs.AddNew(), 1);
    EXPECT_EQ(rs.GetStatus(), 1);
    EXPECT_EQ(rs.GetRecordCount(), 4);
    rs.PutCollect(1, QStringLiteral("d"));
    ASSERT_EQ(rs.Update(), 1);
    QString key, n;
    rs.GetValueString(key, 0); // the key and the default come back from the database
    rs.GetValueString(n, 2);
    EXPECT_EQ(key, QStringLiteral("4"));
    EXPECT_EQ(n, QStringLiteral("1"));

    ASSERT_EQ(rs.AddNew(), 1);
    rs.PutCollect(1, QStringLiteral("dropped"));
    EXPECT_EQ(rs.CancelUpdate(), 1);
    EXPECT_EQ(rs.GetRecordCount(), 4);

    rs.MoveFirst();
    rs.PutCollect(1, QStringLiteral("A"));
    rs.MoveNext(); // a move drops what was not saved
    rs.PutCollect(1, QStringLiteral("B"));
    ASSERT_EQ(rs.Update(), 1);

    // After Delete the next move lands on the record that followed the deleted one.
    ASSERT_EQ(rs.Delete(1), 1);
    EXPECT_EQ(rs.GetStatus(), 4);
    QString out = QStringLiteral("<unchanged>");
    EXPECT_EQ(rs.GetValueString(out, 1), 0);
    EXPECT_EQ(rs.IsEOF(), 0);
    ASSERT_EQ(rs.MoveNext(), 1);
    rs.GetValueString(out, 1);
    EXPECT_EQ(out, QStringLiteral("c"));
    EXPECT_EQ(rs.GetRecordCount(), 3);

    rs.MoveLast();
    ASSERT_EQ(rs.Delete(1), 1);
    EXPECT_EQ(rs.MoveNext(), 1);
    EXPECT_EQ(rs.IsEOF(), -1);
    EXPECT_EQ(rs.Delete(1), 0);

    EXPECT_EQ(tableText(db, QStringLiteral("t")), QStringList({"1|a|1", "3|c|1"}));
}

TEST_F(DatabaseTest, DeletingKeepsTheRowsOfALongTableInOrder)
{
    // More rows than one block of the row store, so rows move across blocks.
    open(QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT);"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                        " WHERE i < 2100) INSERT INTO t SELECT i, 'row ' || i FROM n;"));
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t")), 1);
    ASSERT_EQ(rs.Move(5, 1), 1);
    ASSERT_EQ(rs.Delete(1), 1);
    ASSERT_EQ(rs.MoveLast(), 1);
    ASSERT_EQ(rs.Delete(1), 1);
    EXPECT_EQ(rs.GetRecordCount(), 2098);
    struct Case
    {
        long position;
        const char* name;
    } cases[] = {
        {4, "row 5"}, {5, "row 7"}, {1022, "row 1024"}, {1023, "row 1025"}, {2097, "row 2099"}};
    for (const Case& c : cases) {
        ASSERT_EQ(rs.Move(c.position, 1), 1);
        QString name;
        rs.GetValueString(name, 1);
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.position;
    }
    rs.PutCollect(1, QStringLiteral("changed"));
    ASSERT_EQ(rs.Update(), 1);
    const QStringList rows = tableText(db, QStringLiteral("t"));
    ASSERT_EQ(rows.size(), 2098);
    EXPECT_EQ(rows.back(), QStringLiteral("2099|changed"));
}

// Deletes at the front, across block edges and at the end, with records added and given up
// between them: the walk still meets every other record once, in order, with its own values.
TEST_F(DatabaseTest, DeletesAnywhereLeaveTheOtherRecordsInOrder)
{
    open(QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT);"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                        " WHERE i < 2100) INSERT INTO t SELECT i, 'row ' || i FROM n;"));
    QStringList expected;
    for (int i = 1; i <= 2100; ++i)
        expected << QStringLiteral("%1|row %1").arg(i);
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t")), 1);
    for (long position : {0L, 0L, 0L, 1020L, 1020L, 2000L, 2092L, 500L}) {
        ASSERT_EQ(rs.Move(position, 1), 1);
        ASSERT_EQ(rs.Delete(1), 1);
        expected.removeAt(position);
        if (position == 1020) {
            ASSERT_EQ(rs.AddNew(), 1);
            rs.PutCollect(1, QStringLiteral("given up"));
            ASSERT_EQ(rs.CancelUpdate(), 1);
        }
    }
    ASSERT_EQ(rs.AddNew(), 1);
    rs.PutCollect(1, QStringLiteral("added"));
    ASSERT_EQ(rs.Update(), 1);
    expected << QStringLiteral("2101|added");
    ASSERT_EQ(rs.Move(999, 1), 1);
    rs.PutCollect(1, QStringLiteral("changed"));
    ASSERT_EQ(rs.Update(), 1);
    expected[999] = expected[999].section(QLatin1Char('|'), 0, 0) + QStringLiteral("|changed");

    QStringList walked;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QString id, name;
        rs.GetValueString(id, 0);
        rs.GetValueString(name, 1);
        walked << id + QLatin1Char('|') + name;
    }
    EXPECT_EQ(rs.GetRecordCount(), expected.size());
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(tableText(db, QStringLiteral("t")), expected);
}

TEST_F(DatabaseTest, WritesFollowAChangedKeyAndMissRemovedRecordsLoudly)
{
    open(QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT);"
                        "INSERT INTO t (name) VALUES ('a'), ('b');"));
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t")), 1);
    rs.PutCollect(0, QStringLiteral("99"));
    ASSERT_EQ(rs.Update(), 1);
    rs.PutCollect(1, QStringLiteral("x"));
    ASSERT_EQ(rs.Update(), 1);
    EXPECT_EQ(tableText(db, QStringLiteral("t")), QStringList({"2|b", "99|x"}));

    // Another program (or recordset) removed the second record meanwhile.
    ASSERT_EQ(db.Execute(QStringLiteral("DELETE FROM t WHERE ID = 2")), 1);
    rs.MoveNext();
    rs.PutCollect(1, QStringLiteral("lost"));
    EXPECT_EQ(rs.Update(), 0);
    EXPECT_TRUE(rs.GetLastError().contains(QStringLiteral("no longer in the table")));
    EXPECT_EQ(rs.CancelUpdate(), 1);
    EXPECT_EQ(rs.Delete(1), 0);

    // Nor is a write without a connection to carry it.
    rs.MoveFirst();
    db.Disconnect();
    rs.PutCollect(1, QStringLiteral("y"));
    EXPECT_EQ(rs.Update(), 0);
    rs.SetAdoConnection(nullptr);
    EXPECT_EQ(rs.Update(), 0);
    EXPECT_EQ(rs.Delete(1), 0);
}

TEST_F(DatabaseTest, OddNamesAreQuoted)
{
    const QString table = QStringLiteral("5HP+x ^\"y\"");
    const QString column = QStringLiteral("Capacity+Cooling+kW");
    open("CREATE TABLE " + QuoteIdentifier(table) + " (ID INTEGER PRIMARY KEY, " +
         QuoteIdentifier(column) + " REAL); INSERT INTO " + QuoteIdentifier(table) + " (" +
         QuoteIdentifier(column) + ") VALUES (22.4);");
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open("select * From " + QuoteIdentifier(table) + " where " +
                          QuoteIdentifier(column) + " > ?",
                      QVariantList{20}),
              1);
    EXPECT_EQ(rs.GetFieldName(1), column);
    rs.PutCollect(1, QStringLiteral("28"));
    ASSERT_EQ(rs.Update(), 1);
    EXPECT_EQ(tableText(db, table), QStringList({"1|28"}));
}

TEST_F(DatabaseTest, QueriesOfSeveralTablesAreReadOnly)
{
    open(QStringLiteral("CREATE TABLE a (ID INTEGER PRIMARY KEY, x TEXT);"
                        "CREATE TABLE b (ID INTEGER PRIMARY KEY, y TEXT);"
                        "INSERT INTO a (x) VALUES ('1'); INSERT INTO b (y) VALUES ('2');"));
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From a, b")), 1);
    EXPECT_EQ(rs.GetFieldsCount(), 4);
    rs.PutCollect(1, QStringLiteral("z"));
    EXPECT_EQ(rs.Update(), 0);
    EXPECT_EQ(rs.AddNew(), 0);
    EXPECT_EQ(rs.Delete(1), 0);
}

} // namespace
