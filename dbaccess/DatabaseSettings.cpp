#include "dbaccess/DatabaseSettings.h"

#include "core/base/AppPaths.h"
#include "core/base/AppSettings.h"
#include "dbaccess/ConnectionText.h"

QString DatabasePassword()
{
    return AppSetting(QStringLiteral("Database/Password"),
                      QStringLiteral(VANTRO_DATABASE_PASSWORD_DEFAULT))
        .toString();
}

QString ModifyDatabaseCode()
{
    return AppSetting(QStringLiteral("Database/ModifyCode"), QStringLiteral("pelnoruk")).toString();
}

QString DatabaseConnectionText(const QString& fileName)
{
    return BuildConnectionText(GetAppDirectory() + QLatin1Char('\\') + fileName,
                               DatabasePassword());
}
