#include "core/base/AppSettings.h"

#include "core/base/AppPaths.h"

#include <QSettings>

QString AppSettingsPath()
{
    return ResolveAppPath(QStringLiteral("settings.ini"));
}

QVariant AppSetting(const QString& key, const QVariant& defaultValue)
{
    QSettings settings(AppSettingsPath(), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

void SetAppSetting(const QString& key, const QVariant& value)
{
    QSettings settings(AppSettingsPath(), QSettings::IniFormat);
    settings.setValue(key, value);
}
