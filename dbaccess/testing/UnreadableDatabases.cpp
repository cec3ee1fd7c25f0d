#include "dbaccess/testing/UnreadableDatabases.h"

#include "core/base/AppPaths.h"
#include "core/base/AppSettings.h"
#include "dbaccess/DatabaseSettings.h"

#include <QFile>
#include <gtest/gtest.h>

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
             QFile damaged(path);
             ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
             damaged.write(QByteArray(8192, 'x'));
         },
         QStringLiteral("Database error")},
    };
}
