#include "core/base/AppSettings.h"

#include "core/base/AppPaths.h"
#include "core/base/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString RequiredAppSetting(const QString& key)
{
    // Not translated: the texts are in the database these settings open.
    const QString path = AppSettingsPath();
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        ShowMessage(QStringLiteral("The settings file %1 is missing.").arg(shown));
        return {};
    }
    // QSettings reads a file it cannot open as an empty one.
    if (QFile file(path); !file.open(QIODevice::ReadOnly)) {
        ShowMessage(QStringLiteral("The settings file %1 cannot be read.").arg(shown));
        return {};
    }
    const QString value = AppSetting(key).toString();
    if (value.isEmpty())
        ShowMessage(QStringLiteral("The setting %1 is missing from %2.").arg(key, shown));
    return value;
}
