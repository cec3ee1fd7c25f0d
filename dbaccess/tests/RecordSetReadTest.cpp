#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/tests/DatabaseTestFolder.h"

#include <QDateTime>

namespace {

const QString kThreeRows = QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT);"
                                          "CREATE TABLE e (ID INTEGER PRIMARY KEY, name TEXT);"
                                          "INSERT INTO t (name) VALUES ('a'), ('b'), ('c');");

QString valueAt(CAdoRecordSet& rs, long index)
{
    QString out = QStringLiteral("<unchanged>");
    rs.GetValueString(out, index);
    return out;
}

TEST(RecordSetFormat, ByVariantType)
{
    struct Case
    {
        QVariant value;
        const char* text;
    } cases[] = {
        {QVariant(), ""},
        {QVariant::fromValue(nullptr), ""},
        {QVariant(0.5), "0.5"},
        {QVariant(100.0), "100"},
        {QVariant(1234567.0), "1.23457e+06"},
        {QVariant(0.00001), "1e-05"},
        {QVariant(float(0.25)), "0.25"},
        {QVariant::fromValue(short(-3)), "-3"},
        {QVariant::fromValue(ushort(65535)), "65535"},
        {QVariant(-7), "-7"},
        {QVariant(4294967295u), "-1"},
        {QVariant(qlonglong(4294967296LL + 5)), "5"},
        {QVariant(qulonglong(4294967295ULL)), "-1"},
        {QVariant(true), "TRUE"},
        {QVariant(false), "FALSE"},
        {QVariant(QDateTime(QDate(2008, 5, 1), QTime(0, 0))), "2008-05-01 00:00:00"},
        {QVariant(QDateTime(QDate(2008, 5, 1), QTime(13, 4, 5))), "2008-05-01 13:04:05"},
        {QVariant(QStringLiteral("Φ6.35*0.8")), "Φ6.35*0.8"},
        {QVariant::fromValue(AdoDecimal{12.5}), "12.5000"},
        {QVariant::fromValue(AdoCurrency{12.5}), "UN_KNOW"},
        {QVariant::fromValue(uchar(7)), "UN_KNOW"},
        {QVariant::fromValue(qint8(7)), "UN_KNOW"},
        {QVariant(QByteArray("x")), "UN_KNOW"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAdoRecordSet::Format(c.value), QString::fromUtf8(c.text)) << c.value.typeName();
}

TEST_F(DatabaseTest, DeclaredTypesChooseTheFormat)
{
    open(QStringLiteral(
        "CREATE TABLE v (ID INTEGER PRIMARY KEY, i INTEGER, s SMALLINT, b TINYINT, r REAL,"
        " d DOUBLE, tx TEXT, vc VARCHAR(20), yes BOOLEAN, no BOOLEAN, dt DATETIME, dec DECIMAL,"
        " cur CURRENCY, big BIGINT, nul TEXT, untyped, weird TEXT);"
        "INSERT INTO v VALUES (1, 42, -3, 7, 0.5, 1234567, 'x y', 'Φ9.52*0.8', 1, 0,"
        " '2008-05-01', 12.5, 3, 4294967301, NULL, 2.5, 'kept');"));
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From v")), 1);
    const QStringList expected = {"1",
                                  "42",
                                  "-3",
                                  "UN_KNOW",
                                  "0.5",
                                  "1.23457e+06",
                                  "x y",
                                  "Φ9.52*0.8",
                                  "TRUE",
                                  "FALSE",
                                  "2008-05-01 00:00:00",
                                  "12.5000",
                                  "UN_KNOW",
                                  "5",
                                  "",
                                  "2.5",
                                  "kept"};
    ASSERT_EQ(rs.GetFieldsCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(valueAt(rs, i), expected[i]) << rs.GetFieldName(i).toStdString();
    EXPECT_EQ(rs.GetFieldType(2), adSmallInt);
    EXPECT_EQ(rs.GetFieldType(10), adDate);
    EXPECT_EQ(rs.GetFieldDefineSize(7), 20);
    EXPECT_EQ(rs.GetFieldType(99), 0u);
    EXPECT_EQ(rs.GetFieldAttributes(99), ~0UL);
    EXPECT_EQ(rs.GetFieldDefineSize(-1), -1);
}

TEST_F(DatabaseTest, OpenResults)
{
    open(kThreeRows);
    CAdoRecordSet unbound;
    EXPECT_EQ(unbound.Open(QStringLiteral("select * From t")), -1);
    EXPECT_EQ(unbound.GetLastError(), QString());

    struct Case
    {
        const char* sql;
        long result;
    } cases[] = {
        {"select * From t", 1},
        {"select * From e", 0},
        {"select * From t where name = 'zz'", 0},
        {"select * From missing", -1},
        {"delete from t", -1},
        {"select * From t; delete from t", -1},
        {"select * From \"t\" where name > 'a'", 1},
        {"select * From [t]", 1},
    };
    for (const Case& c : cases) {
        CAdoRecordSet rs(&db);
        EXPECT_EQ(rs.Open(QString::fromUtf8(c.sql), 1, 3, 3), c.result) << c.sql;
    }
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t")), 1);
    EXPECT_EQ(rs.GetRecordCount(), 3); // nothing was deleted by the refused texts
    EXPECT_EQ(rs.Open(QStringLiteral("select * From t")), -1);
    EXPECT_EQ(rs.Close(), 1);
    EXPECT_EQ(rs.Open(QStringLiteral("select * From e")), 0);
}

TEST_F(DatabaseTest, BoundValuesSelectRows)
{
    open(kThreeRows);
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t where name >= ? and ID < ?"),
                      {QStringLiteral("b"), 10}),
              1);
    EXPECT_EQ(rs.GetRecordCount(), 2);
    EXPECT_EQ(valueAt(rs, 1), QStringLiteral("b"));
    rs.Close();
    EXPECT_EQ(rs.Open(QStringLiteral("select * From t where name = ?"), {}), -1);

    // One value in braces is a value to bind, never the options.
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t where ID = ?"), {2}), 1);
    EXPECT_EQ(valueAt(rs, 1), QStringLiteral("b"));
    rs.Close();
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t where ID = ?"), {3}, 1, 3, 3), 1);
    EXPECT_EQ(valueAt(rs, 1), QStringLiteral("c"));
}

TEST_F(DatabaseTest, WalksInTableOrder)
{
    open(kThreeRows + QStringLiteral("UPDATE t SET name = 'A' WHERE ID = 1;"));
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t")), 1);
    EXPECT_EQ(rs.IsBOF(), 0);
    QStringList names;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        names << valueAt(rs, 1);
    EXPECT_EQ(names, QStringList({"A", "b", "c"}));
    EXPECT_EQ(rs.IsEOF(), -1);
    EXPECT_EQ(rs.MoveNext(), 0);
    EXPECT_EQ(rs.MovePrevious(), 1);
    EXPECT_EQ(valueAt(rs, 1), QStringLiteral("c"));
    EXPECT_EQ(rs.Move(1, 1), 1);
    EXPECT_EQ(valueAt(rs, 1), QStringLiteral("b"));
    EXPECT_EQ(rs.Move(-5), 1);
    EXPECT_EQ(rs.IsBOF(), -1);
    EXPECT_EQ(rs.MovePrevious(), 0);
    EXPECT_EQ(rs.MoveLast(), 1);
    EXPECT_EQ(valueAt(rs, 1), QStringLiteral("c"));

    CAdoRecordSet empty(&db);
    ASSERT_EQ(empty.Open(QStringLiteral("select * From e")), 0);
    EXPECT_EQ(empty.IsEOF(), -1);
    EXPECT_EQ(empty.IsBOF(), -1);
    EXPECT_EQ(empty.MoveFirst(), 0);
    EXPECT_EQ(empty.GetRecordCount(), 0);
}

TEST_F(DatabaseTest, FailedReadsKeepTheTextAndStayQuiet)
{
    open(kThreeRows);
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t")), 1);
    EXPECT_EQ(valueAt(rs, -1), QStringLiteral("<unchanged>"));
    EXPECT_EQ(valueAt(rs, rs.GetFieldsCount()), QStringLiteral("<unchanged>"));
    QString out = QStringLiteral("<unchanged>");
    EXPECT_EQ(rs.GetValueString(out, QStringLiteral("nosuch")), 0);
    EXPECT_EQ(rs.GetValueString(out, QStringLiteral("NAME")), 1); // names ignore case
    EXPECT_EQ(out, QStringLiteral("a"));
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_EQ(valueAt(rs, 1), QStringLiteral("<unchanged>"));
    CAdoRecordSet never(&db);
    EXPECT_EQ(never.Close(), 1);
    EXPECT_EQ(valueAt(never, 0), QStringLiteral("<unchanged>"));
    EXPECT_EQ(never.IsEOF(), 0);
    EXPECT_EQ(never.GetFieldsCount(), -1);
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(DatabaseTest, ReadingAClosedRecordsetTellsTheUser)
{
    open(kThreeRows);
    CAdoRecordSet rs(&db);
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t")), 1);
    ASSERT_EQ(rs.Close(), 1);
    EXPECT_EQ(valueAt(rs, 1), QStringLiteral("<unchanged>"));
    QString out;
    EXPECT_EQ(rs.GetValueString(out, QStringLiteral("name")), 0);
    ASSERT_EQ(user.messages.size(), 2);
    const MessageRequest& m = user.messages.front();
    EXPECT_EQ(m.caption, QStringLiteral("提示"));
    EXPECT_EQ(m.text, QStringLiteral("数据库可能已经断开,\r\n请重新连接、然后重试."));
    EXPECT_EQ(m.icon, MessageIcon::Information);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_EQ(m.owner, nullptr);
}

} // namespace
