/*
 * Supplies table-driven tests with ways to spoil a database file, each paired with the message
 * expected from its reader. Building the list changes nothing: a case does its damage when the
 * test calls its spoil function. The price list cases extend the general ones and replace the
 * message for damage.
 */
#include "dbaccess/testing/UnreadableDatabases.h"

#include "core/base/AppPaths.h"
#include "core/base/AppSettings.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The first case keeps a reference to `holder`, so the optional must outlive the returned list;
// the names are captured by value.
std::vector<UnreadableDatabase> UnreadableDatabases(const QString& file,
                                                    std::optional<LockingProgram>& holder)
{
    const QString path = ResolveAppPath(file);
    return {
        {"held past the wait",
         [file, &holder] {
             SetAppSetting(QStringLiteral("Database/BusyTimeout"), 0);
             holder.emplace(DatabaseConnectionText(file));
             ASSERT_TRUE(holder->held());
         },
         InUseMessage(path)},
        {"damaged",
         [path] {
             // Opening for writing empties the file, and what replaces it has no page that the key
             // can authenticate.
             QFile damaged(path);
             ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
             damaged.write(QByteArray(8192, 'x'));
         },
         QStringLiteral("Database error")},
    };
}

std::vector<UnreadableDatabase> UnreadablePriceLists(std::optional<LockingProgram>& holder)
{
    const QString file = QStringLiteral("Price.mdb");
    const QString path = ResolveAppPath(file);
    const QString unreadable =
        QStringLiteral("The price list cannot be read:\n%1\nRestore the price list, or choose NO "
                       "for \"Output price\" in the main menu's \"Unit selection\" to write the "
                       "quotation without prices.")
            .arg(QDir::toNativeSeparators(path));
    std::vector<UnreadableDatabase> cases = UnreadableDatabases(file, holder);
    // Relies on the damaged case being second in the list above; the held case keeps its in-use
    // message.
    cases[1].message = unreadable;
    cases.push_back({"missing", [path] { ASSERT_TRUE(QFile::remove(path)); }, unreadable});
    cases.push_back({"without its table",
                     [file] {
                         CAdoConnection db;
                         // The file stays sound and correctly keyed, so opening it succeeds and
                         // the failure comes when the table is read.
                         ASSERT_EQ(db.AdoConnect(DatabaseConnectionText(file), -1), 1);
                         ASSERT_EQ(db.Execute(QStringLiteral(R"(DROP TABLE "price")")), 1);
                     },
                     unreadable});
    return cases;
}
