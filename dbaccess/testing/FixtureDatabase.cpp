/*
 * Gives tests their encrypted databases by passing SQL text to BuildDatabase as a single source
 * and turning its error text into a gtest result.
 */
#include "dbaccess/testing/FixtureDatabase.h"

#include "core/testing/TempProgramFolder.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/cipher/DatabaseBuilder.h"

#include <QFile>

::testing::AssertionResult MakeFixtureDatabase(const QString& path, const QString& sql)
{
    return MakeFixtureDatabase(path, sql, DatabasePassword());
}

::testing::AssertionResult MakeFixtureDatabase(const QString& path, const QString& sql,
                                               const QString& password)
{
    // The source name shows up in a failure: an error in the second line of the SQL reads
    // "fixture:2: ..." after the path of the database.
    const std::string error =
        BuildDatabase(QFile::encodeName(path).toStdString(), password.toStdString(),
                      {{"fixture", sql.toStdString()}});
    if (error.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "fixture database " << path.toStdString() << ": " << error;
}

QString PriceSchemaSql()
{
    QFile file(SourceDir() + QStringLiteral("/data/price/00-schema.sql"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
