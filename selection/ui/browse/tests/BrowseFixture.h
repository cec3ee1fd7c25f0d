#pragma once

#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"

#include <gtest/gtest.h>

// A small product database in a temporary program folder, installed for the services with
// its index loaded; the user answers from the recorder.
class BrowseFixture : public ::testing::Test
{
protected:
    // _INDEX rows: table, product, series, refrigerant, IN/OUT, style, hidden.
    static QString IndexSql(const QString& rows)
    {
        return QStringLiteral(
                   "CREATE TABLE \"_INDEX\" (\"ID\" INTEGER PRIMARY KEY, \"_TableName\" TEXT, "
                   "\"_ProductName\" TEXT, \"_Contents\" TEXT, \"_Refrigerant\" TEXT, "
                   "\"_INOROUT\" TEXT, \"_STYLE\" TEXT, \"ISHIDE\" TEXT);\n") +
               rows;
    }

    void Open(const QString& sql)
    {
        ASSERT_TRUE(MakeFixtureDatabase(folder.file(QStringLiteral("Product.mdb")), sql));
        ASSERT_EQ(db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb"))), 1);
        SetProductDb(&db);
        LoadProductIndex(index);
    }

    void TearDown() override { SetProductDb(nullptr); }

    TempProgramFolder folder;
    InteractionRecorder user;
    CAdoConnection db;
    CProductIndex index;
};
