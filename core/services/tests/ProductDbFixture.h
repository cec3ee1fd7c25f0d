#pragma once

#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"

#include <QString>
#include <gtest/gtest.h>

// A product database built from SQL text in a temporary program folder, installed as the
// services' product database for one test.
class ProductDbFixture : public ::testing::Test
{
protected:
    ~ProductDbFixture() override;

    // Builds Product.mdb from the SQL and opens it; fails the test when that does not work.
    void openProductDb(const QString& sql);

    TempProgramFolder m_folder;
    CAdoConnection m_db;
    QString m_connectionText;
};
