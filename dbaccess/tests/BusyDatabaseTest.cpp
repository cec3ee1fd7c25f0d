#include "core/base/AppSettings.h"
#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/testing/LockingProgram.h"
#include "dbaccess/tests/DatabaseTestFolder.h"

namespace {

class BusyDatabase : public DatabaseTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeFixtureDatabase(folder.file("Test.mdb"),
                                        QStringLiteral("CREATE TABLE t (name TEXT);"
                                                       "INSERT INTO t VALUES ('a'), ('b');")));
    }
    void TearDown() override { SetBusyWaitObserver({}); }
    QString text() const { return DatabaseConnectionText(QStringLiteral("Test.mdb")); }
    long readRows(CAdoConnection& connection)
    {
        CAdoRecordSet records(&connection);
        return records.Open(QStringLiteral("select * From \"t\"")) == 1 ? records.GetRecordCount()
                                                                        : -1;
    }
};

// Opening and reading wait while another program holds the file, and carry on once it lets go:
// the program releases the lock only after the reader has begun to wait.
TEST_F(BusyDatabase, IsWaitedForWhileAnotherProgramHoldsIt)
{
    for (const bool openFirst : {false, true}) {
        CAdoConnection reader;
        if (openFirst) {
            ASSERT_EQ(reader.AdoConnect(text()), 1);
        }
        LockingProgram other(text());
        ASSERT_TRUE(other.held());
        int waits = 0;
        SetBusyWaitObserver([&](const QString& path) {
            EXPECT_EQ(path, folder.file("Test.mdb"));
            ++waits;
            other.release();
        });
        if (!openFirst) {
            ASSERT_EQ(reader.AdoConnect(text()), 1) << reader.GetLastError().toStdString();
        }
        EXPECT_EQ(readRows(reader), 2) << openFirst;
        EXPECT_GE(waits, 1) << openFirst;
        EXPECT_TRUE(user.messages.isEmpty()) << openFirst;
    }
}

// A file that stays locked past the wait is told as in use by another program, naming it, and
// never as a damaged database.
// Ziriza or Ledgra writing a large change holds the file for some seconds: under the default
// wait a reader outlasts a hold of 3 s from the moment it began to wait.
TEST_F(BusyDatabase, TheDefaultWaitOutlastsAHoldOfSomeSeconds)
{
    CAdoConnection reader;
    ASSERT_EQ(reader.AdoConnect(text()), 1);
    LockingProgram other(text());
    ASSERT_TRUE(other.held());
    int waits = 0;
    SetBusyWaitObserver([&](const QString&) {
        if (waits++ == 0)
            other.releaseAfter(std::chrono::seconds(3));
    });
    EXPECT_EQ(readRows(reader), 2);
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(BusyDatabase, StayingLockedIsToldAsInUse)
{
    SetAppSetting(QStringLiteral("Database/BusyTimeout"), 0);
    const QString inUse = InUseMessage(folder.file("Test.mdb"));
    CAdoConnection reader;
    ASSERT_EQ(reader.AdoConnect(text()), 1);
    LockingProgram other(text());
    ASSERT_TRUE(other.held());

    EXPECT_EQ(readRows(reader), -1);
    EXPECT_EQ(user.messageTexts(), QStringList{inUse});

    CAdoConnection starting;
    EXPECT_EQ(starting.AdoConnect(text()), 0);
    EXPECT_TRUE(starting.GetLastError().contains(QStringLiteral("SQLITE_BUSY")))
        << starting.GetLastError().toStdString();
    EXPECT_EQ(starting.FailureText(), inUse);
    EXPECT_EQ(user.messages.size(), 1); // the connection itself shows nothing
}

} // namespace
