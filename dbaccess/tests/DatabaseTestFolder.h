#pragma once

#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A program folder with one database "Test.mdb" made from the test's SQL and a connection
// to it; every message lands in the recorder.
class DatabaseTest : public ::testing::Test
{
protected:
    void open(const QString& sql)
    {
        ASSERT_TRUE(MakeFixtureDatabase(folder.file("Test.mdb"), sql));
        ASSERT_EQ(db.AdoConnect(DatabaseConnectionText("Test.mdb"), -1), 1)
            << db.GetLastError().toStdString();
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    CAdoConnection db;
};
