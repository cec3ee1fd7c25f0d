#pragma once

#include <QString>
#include <gtest/gtest.h>

// Writes an encrypted database file from SQL text for a test, keyed with the database
// password in force (the default unless the test's settings say otherwise), so
// CAdoConnection opens it as it opens the delivered files.
::testing::AssertionResult MakeFixtureDatabase(const QString& path, const QString& sql);
::testing::AssertionResult MakeFixtureDatabase(const QString& path, const QString& sql,
                                               const QString& password);

// The SQL that makes the delivered price database's table (data/price/00-schema.sql of the
// source tree); empty when it cannot be read.
QString PriceSchemaSql();
