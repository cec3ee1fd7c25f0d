#include "dbaccess/cipher/DatabaseBuilder.h"

#include "core/testing/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(DatabaseBuilder, AFailedBuildKeepsTheOldFileAndSaysWhere)
{
    TempProgramFolder folder;
    const std::string path = folder.file("Out.mdb").toStdString();
    ASSERT_EQ(BuildDatabase(path, "pw", {{"a.sql", "CREATE TABLE t (x);"}}), "");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    EXPECT_FALSE(good.contains("CREATE TABLE")); // encrypted

    const std::string error = BuildDatabase(
        path, "pw",
        {{"a.sql", "CREATE TABLE t (x);"}, {"b.sql", "\n\nINSERT INTO nosuch VALUES (1);"}});
    EXPECT_EQ(error, "b.sql:3: no such table: nosuch");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), good);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Out.mdb", "settings.ini"}));
}

} // namespace
