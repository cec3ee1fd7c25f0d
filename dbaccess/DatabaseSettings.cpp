#include "dbaccess/DatabaseSettings.h"

#include "core/base/AppPaths.h"
#include "core/base/AppSettings.h"
#include "dbaccess/ConnectionText.h"

QString DatabasePassword()
{
    return RequiredAppSetting(QStringLiteral("Database/Password"));
}

QString ModifyDatabaseCode()
{
    return RequiredAppSetting(QStringLiteral("Database/ModifyCode"));
}

QString DatabaseConnectionText(const QString& fileName)
{
    return BuildConnectionText(GetAppDirectory() + QLatin1Char('\\') + fileName,
                               DatabasePassword());
}
