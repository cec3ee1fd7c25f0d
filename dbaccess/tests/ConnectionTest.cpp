/*
 * Tests the database connection from its text to its transactions. The first tests turn connection
 * texts and the settings file into a file path and a password. The next ones open sound, missing,
 * damaged and wrongly keyed files, and check which failures the connection tells the user itself
 * and which it leaves to its caller through GetLastError. The last ones use an open connection for
 * the table list, nested transactions and bound values. Most write a fresh database into the
 * test's folder before they connect.
 */
#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/tests/DatabaseTestFolder.h"

#include <QDir>
#include <QFile>

namespace {

// Holds one row, so the counts in the tests below start from 1.
const QString kTable = QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT);"
                                      "INSERT INTO t (name) VALUES ('a');");

// Semicolons, quotes, equals signs and outer blanks would cut or trim an unquoted value. Going
// through both functions checks that they agree, without fixing how the text is quoted.
TEST(ConnectionText, KeepsAnyFolderAndPassword)
{
    const QString source = QStringLiteral("/tmp/a;b \"c\"\\Product.mdb");
    const QString password = QStringLiteral(" p;w\"=x ");
    const ConnectionParts parts = ParseConnectionText(BuildConnectionText(source, password));
    EXPECT_EQ(parts.dataSource, source);
    EXPECT_EQ(parts.password, password);
}

// A text written by hand without quotes must be read too, with its unrelated Provider entry passed
// over and the blanks inside the key names kept.
TEST(ConnectionText, ReadsThePlainForm)
{
    const ConnectionParts parts = ParseConnectionText(
        QStringLiteral("Provider=Vantro.SQLCipher;Data Source=C:\\x\\price.mdb;Jet OLEDB:Database "
                       "Password=abc"));
    EXPECT_EQ(parts.dataSource, QStringLiteral("C:\\x\\price.mdb"));
    EXPECT_EQ(parts.password, QStringLiteral("abc"));
}

// Writes the program folder's settings.ini as given, or removes it when contents is null.
void WriteSettings(const TempProgramFolder& folder, const char* contents)
{
    // The old file goes first, so null contents leave no settings file at all, which is a
    // different case from an empty one.
    const QString path = folder.file(QStringLiteral("settings.ini"));
    QFile::remove(path);
    if (!contents)
        return;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The secrets come from the settings file alone: a database keyed with the file's password
// opens, and the access code is the file's.
TEST_F(DatabaseTest, TheSettingsFileKeysTheConnection)
{
    WriteSettings(folder, "[Database]\nPassword=other1234\nModifyCode=code\n");
    // The password is passed explicitly here, so the fixture does not depend on the setting under
    // test; the connection text below must find the same one by itself.
    ASSERT_TRUE(MakeFixtureDatabase(folder.file("Price.mdb"), kTable, "other1234"));
    EXPECT_EQ(ModifyDatabaseCode(), QStringLiteral("code"));
    const QString text = DatabaseConnectionText(QStringLiteral("Price.mdb"));
    EXPECT_EQ(ParseConnectionText(text).password, QStringLiteral("other1234"));
    EXPECT_TRUE(ParseConnectionText(text).dataSource.startsWith(folder.path()));
    EXPECT_EQ(db.AdoConnect(text, -1), 1) << db.GetLastError().toStdString();
    EXPECT_TRUE(user.messages.isEmpty());
}

// A missing file or setting is told, naming what is missing and where, and opens nothing:
// no password of the program's own stands in.
TEST_F(DatabaseTest, AMissingSettingIsToldAndOpensNothing)
{
    // Made before the settings are changed, because this form of the call takes the password in
    // force, which the loop below takes away.
    ASSERT_TRUE(MakeFixtureDatabase(folder.file("Product.mdb"), kTable));
    const QString file = QDir::toNativeSeparators(folder.file("settings.ini"));
    struct Case
    {
        const char* settings; // null: no file
        const char* message;
    };
    // An empty value counts as missing, and so does a password that stands under another section.
    const Case cases[] = {
        {nullptr, "The settings file %1 is missing."},
        {"[Database]\nModifyCode=code\n", "The setting Database/Password is missing from %1."},
        {"[Database]\nPassword=\nModifyCode=code\n",
         "The setting Database/Password is missing from %1."},
        {"[Other]\nPassword=qorvt7351\n", "The setting Database/Password is missing from %1."},
    };
    for (const Case& c : cases) {
        WriteSettings(folder, c.settings);
        user.messages.clear();
        EXPECT_EQ(DatabasePassword(), QString()) << c.message;
        EXPECT_EQ(user.messageTexts(), QStringList{QString::fromLatin1(c.message).arg(file)});
        user.messages.clear();
        // Building the text and trying to connect may give one message between them: the missing
        // setting is told, and the failed opening adds nothing to it.
        EXPECT_EQ(db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1), 0);
        EXPECT_EQ(user.messages.size(), 1) << c.message;
    }
    // Now the password is there and the code is not, which shows that the two settings are checked
    // separately.
    WriteSettings(folder, "[Database]\nPassword=qorvt7351\n");
    user.messages.clear();
    EXPECT_EQ(ModifyDatabaseCode(), QString());
    EXPECT_EQ(user.messageTexts(),
              QStringList{
                  QStringLiteral("The setting Database/ModifyCode is missing from %1.").arg(file)});
}

// A password in the settings that is not the database's fails the connection with SQLite's
// error, which never shows either password.
TEST_F(DatabaseTest, AWrongPasswordInTheSettingsFailsToOpen)
{
    // The two passwords differ from each other and from ordinary error wording, so the searches in
    // the error text below can tell whether either one leaks.
    ASSERT_TRUE(MakeFixtureDatabase(folder.file("Product.mdb"), kTable, "right9876"));
    WriteSettings(folder, "[Database]\nPassword=wrong5432\nModifyCode=code\n");
    EXPECT_EQ(db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1), 0);
    EXPECT_EQ(db.IsOpen(), 0);
    const QString error = db.GetLastError();
    // SQLite has no error of its own for a wrong key: the first read finds pages it cannot make
    // sense of and reports a file that is not a database.
    EXPECT_TRUE(error.contains(QStringLiteral("SQLITE_NOTADB"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("wrong5432")));
    EXPECT_FALSE(error.contains(QStringLiteral("right9876")));
    EXPECT_TRUE(user.messages.isEmpty());
}

// The file is created as "Price.mdb" but asked for as "\price.mdb", so both the backslash and the
// lower-case name have to be resolved to the real file.
TEST_F(DatabaseTest, OpensWithTheDatabasePasswordAndFindsNamesWithoutCase)
{
    ASSERT_TRUE(MakeFixtureDatabase(folder.file("Price.mdb"), kTable));
    // One program appends "\price.mdb" to the folder itself.
    const QString text =
        BuildConnectionText(folder.path() + QStringLiteral("\\price.mdb"), DatabasePassword());
    EXPECT_EQ(db.AdoConnect(text, -1), 1) << db.GetLastError().toStdString();
    EXPECT_EQ(db.IsOpen(), 1);
    EXPECT_NE(db.GetConnection(), nullptr);
    EXPECT_EQ(db.GetLastError(), QString());
    EXPECT_EQ(db.Disconnect(), 1);
    EXPECT_EQ(db.IsOpen(), 0);
    // Nothing is open any more, so a second Disconnect reports 0 instead of repeating the 1.
    EXPECT_EQ(db.Disconnect(), 0);
}

// Nothing connects `db` here. Callers can rely on these results: BeginTrans gives -1, as its
// positive results are nesting levels, and the error text stays empty because no database call has
// failed.
TEST_F(DatabaseTest, WithoutConnectionEveryMemberFails)
{
    EXPECT_EQ(db.Disconnect(), 0);
    EXPECT_EQ(db.IsOpen(), 0);
    EXPECT_EQ(db.GetConnection(), nullptr);
    EXPECT_EQ(db.GetLastError(), QString());
    EXPECT_EQ(db.SetConnectTimeOut(5), 0);
    EXPECT_EQ(db.OpenSchema(20), nullptr);
    EXPECT_EQ(db.BeginTrans(), -1);
    EXPECT_EQ(db.CommitTrans(), 0);
    EXPECT_EQ(db.RollbackTrans(), 0);
    EXPECT_EQ(db.Cancel(), 0);
    EXPECT_EQ(db.Execute(QStringLiteral("DROP TABLE t")), 0);
}

TEST_F(DatabaseTest, RefusesFilesItCannotOpen)
{
    ASSERT_TRUE(MakeFixtureDatabase(folder.file("Good.mdb"), kTable));
    QFile damaged(folder.file("Damaged.mdb"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    // Closing writes the buffered bytes out, so that the connection finds a full page of 4096
    // bytes and not an empty file.
    damaged.close();
    // SQLite takes a file of no length for a new, empty database, so refusing it needs a check
    // beyond SQLite's own.
    QFile empty(folder.file("Empty.mdb"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    const QString wrongPassword = QStringLiteral("wrong9999");
    struct Case
    {
        const char* name;
        QString text;
    } cases[] = {
        {"missing file", DatabaseConnectionText(QStringLiteral("Missing.mdb"))},
        {"wrong password", BuildConnectionText(folder.file("Good.mdb"), wrongPassword)},
        {"damaged file", DatabaseConnectionText(QStringLiteral("Damaged.mdb"))},
        {"empty file", DatabaseConnectionText(QStringLiteral("Empty.mdb"))},
        {"no data source", QStringLiteral("Provider=x;Jet OLEDB:Database Password=y")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection for each case keeps the error text of one case from satisfying the
        // checks of the next.
        CAdoConnection connection;
        EXPECT_EQ(connection.AdoConnect(c.text, -1), 0);
        EXPECT_EQ(connection.IsOpen(), 0);
        const QString error = connection.GetLastError();
        EXPECT_TRUE(error.startsWith(QStringLiteral("Description: "))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("\r\n\r\nState: "))) << error.toStdString();
        EXPECT_TRUE(error.endsWith(QStringLiteral("Source: SQLCipher\r\n")));
        EXPECT_FALSE(error.contains(wrongPassword));
        EXPECT_FALSE(error.contains(DatabasePassword()));
    }
    // SQLite can create a file that it does not find; a mistyped name must not leave an empty
    // database behind.
    EXPECT_FALSE(QFile::exists(folder.file("Missing.mdb")));
}

// Compares the whole block, because the other tests look at parts of it: description, blank line,
// then state name, native code and source, with CRLF line ends.
TEST_F(DatabaseTest, ErrorBlockCarriesSqliteCodes)
{
    open(kTable);
    CAdoRecordSet rs(&db);
    EXPECT_EQ(rs.Open(QStringLiteral("select * From nothere")), -1);
    EXPECT_EQ(db.GetLastError(), QStringLiteral("Description: no such table: nothere\r\n\r\n"
                                                "State: SQLITE_ERROR, Native: 1, "
                                                "Source: SQLCipher\r\n"));
}

// A file whose key and table list are sound but whose table pages are damaged opens; its
// reads fail, and the user hears of it once, not once per reader, nor never.
TEST_F(DatabaseTest, DamagedTablePagesAreToldOnceAConnection)
{
    ASSERT_TRUE(MakeFixtureDatabase(
        folder.file("Test.mdb"),
        kTable + QStringLiteral("CREATE TABLE big (ID INTEGER PRIMARY KEY, name TEXT);"
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                                " WHERE i < 3000) INSERT INTO big SELECT i, 'a longer row ' || i"
                                " FROM n;")));
    QFile file(folder.file("Test.mdb"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // More than eight pages of 4096 bytes puts the damage below far from the schema and from table
    // "t", which must both stay readable.
    ASSERT_GT(file.size(), 8 * 4096);
    file.seek(file.size() - 2000); // inside the last page, which holds rows of "big"
    file.write(QByteArray(64, '\xff'));
    file.close();

    ASSERT_EQ(db.AdoConnect(DatabaseConnectionText("Test.mdb"), -1), 1);
    CAdoRecordSet rs(&db);
    EXPECT_EQ(rs.Open(QStringLiteral("select * From big")), -1);
    EXPECT_TRUE(db.GetLastError().contains(QStringLiteral("SQLITE_CORRUPT")))
        << db.GetLastError().toStdString();
    EXPECT_EQ(user.messageTexts(), QStringList{"Database error"});
    // Another query on the damaged table fails again, but the message count below stays at one.
    EXPECT_EQ(rs.Open(QStringLiteral("select * From big where ID > ?"), {10}), -1);
    EXPECT_EQ(rs.Open(QStringLiteral("select * From missing")), -1); // only wrong: quiet
    // The damage is confined to one page, so a table stored elsewhere still opens on the same
    // connection.
    EXPECT_EQ(rs.Open(QStringLiteral("select * From t")), 1);
    EXPECT_EQ(user.messages.size(), 1);

    // Opened again, the database may have been mended; a failure is told again.
    ASSERT_EQ(db.AdoConnect(DatabaseConnectionText("Test.mdb"), -1), 1);
    CAdoRecordSet again(&db);
    EXPECT_EQ(again.Open(QStringLiteral("select * From big")), -1);
    EXPECT_EQ(user.messageTexts(), QStringList({"Database error", "Database error"}));
}

// A file damaged past its first pages opens; reading it whole finds the damage, wherever it
// lies, before a reader loses what the damaged pages held.
TEST_F(DatabaseTest, ReadingTheWholeFileFindsAPageDamagedPastTheFirst)
{
    struct Case
    {
        const char* what;
        qint64 fromEnd; // where the damage starts, counted from the file's end; 0: none
        int whole;
    };
    // The middle case starts 5 * 4096 + 100 = 20580 bytes before the end. The 64 bytes written
    // there end 20516 before it, still above 20480, so they stay inside the sixth page from the
    // end.
    const Case cases[] = {
        {"an intact file", 0, 1},
        {"the last page", 2000, 0},
        {"a page in the middle", 5 * 4096 + 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is renamed over the old file, so a connection left open from the previous
        // round would go on reading the old one. In the first round nothing is open and the result
        // 0 is ignored.
        db.Disconnect();
        ASSERT_TRUE(MakeFixtureDatabase(
            folder.file("Test.mdb"),
            kTable + QStringLiteral("CREATE TABLE big (ID INTEGER PRIMARY KEY, name TEXT);"
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                                    "n WHERE i < 3000) INSERT INTO big SELECT i, 'a longer row ' "
                                    "|| i FROM n;")));
        if (c.fromEnd) {
            QFile file(folder.file("Test.mdb"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_GT(file.size(), 10 * 4096);
            file.seek(file.size() - c.fromEnd);
            file.write(QByteArray(64, '\xff'));
        }
        // Opening succeeds in all three cases, since it does not reach the damaged pages;
        // CheckWholeFile has to find them.
        ASSERT_EQ(db.AdoConnect(DatabaseConnectionText("Test.mdb"), -1), 1);
        EXPECT_EQ(db.CheckWholeFile(), c.whole);
        // Compares two truths, so the intact file must also be free of this error.
        EXPECT_EQ(db.GetLastError().contains(QStringLiteral("SQLITE_CORRUPT")), c.whole == 0)
            << db.GetLastError().toStdString();
        EXPECT_TRUE(user.messages.isEmpty()) << "the caller tells the user";
    }
    db.Disconnect();
    // The result 0 covers both damage and a missing connection, so a caller that needs the
    // difference has to ask IsOpen.
    EXPECT_EQ(db.CheckWholeFile(), 0) << "nothing open";
}

// The tables are created as "b+c", then "a", and come back in the order of their names. Kind 20
// gives the list, while kind 4 gives a null pointer.
TEST_F(DatabaseTest, SchemaListsTheTables)
{
    open(QStringLiteral("CREATE TABLE \"b+c\" (x TEXT); CREATE TABLE a (x TEXT);"));
    CAdoRecordSet rs(&db);
    EXPECT_EQ(db.OpenSchema(4), nullptr);
    rs = db.OpenSchema(20);
    ASSERT_EQ(rs.GetState(), 1);
    QStringList names;
    for (QString name; !rs.IsEOF() && rs.GetValueString(name, QStringLiteral("TABLE_NAME"));
         rs.MoveNext())
        names << name;
    EXPECT_EQ(names, QStringList({"a", "b+c"}));
    QString type;
    // The loop above has run to the end of the records, so the first one must be made current
    // again before a value is read.
    rs.MoveFirst();
    EXPECT_EQ(rs.GetValueString(type, QStringLiteral("TABLE_TYPE")), 1);
    EXPECT_EQ(type, QStringLiteral("TABLE"));
}

// BeginTrans returns the depth it reaches, 1 and then 2. With "a" from the table, "b" from the
// outer level and "c" dropped with the inner one, the count is 2, and it stays 2 after the commit.
TEST_F(DatabaseTest, TransactionsCommitRollBackAndNest)
{
    open(kTable);
    const QString insert = QStringLiteral("INSERT INTO t (name) VALUES (?)");
    // A new record set for each count reads the table again; on the same connection it also sees
    // rows that are not committed yet.
    auto count = [&] {
        CAdoRecordSet rs(&db);
        rs.Open(QStringLiteral("select * From t"));
        return rs.GetRecordCount();
    };
    EXPECT_EQ(db.BeginTrans(), 1);
    EXPECT_EQ(db.Execute(insert, {QStringLiteral("b")}), 1);
    EXPECT_EQ(db.BeginTrans(), 2);
    EXPECT_EQ(db.Execute(insert, {QStringLiteral("c")}), 1);
    EXPECT_EQ(db.RollbackTrans(), 1); // drops "c" only
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(db.CommitTrans(), 1);
    // The outer transaction has ended, so there is nothing left to commit and the result is 0.
    EXPECT_EQ(db.CommitTrans(), 0);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(db.BeginTrans(), 1);
    EXPECT_EQ(db.Execute(insert, {QStringLiteral("d")}), 1);
    // At depth 1 the rollback ends the whole transaction and takes "d" with it.
    EXPECT_EQ(db.RollbackTrans(), 1);
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseTest, ExecuteRunsOneStatementWithBoundValues)
{
    open(kTable);
    // A value that looks like SQL stays a value.
    const QString hostile = QStringLiteral("x'); DROP TABLE t; --");
    EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO t (name) VALUES (?)"), {hostile}), 1);
    // A text with two statements is refused as a whole: the row inserted above is still found
    // below, so not even the DELETE has run.
    EXPECT_EQ(db.Execute(QStringLiteral("DELETE FROM t; DROP TABLE t")), 0);
    // A placeholder without a value is an error here, whereas SQLite by itself would bind NULL and
    // insert the row.
    EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO t (name) VALUES (?)")), 0);
    CAdoRecordSet rs(&db);
    // Finding the text by equality shows that it was stored unchanged and that the table still
    // exists.
    ASSERT_EQ(rs.Open(QStringLiteral("select * From t where name = ?"), {hostile}), 1);
    EXPECT_EQ(rs.GetRecordCount(), 1);
}

} // namespace
