#pragma once

#include <QString>
#include <QVariant>

// The settings file of the program folder ("settings.ini", INI format): the database
// password, the access code for editing the product database, the progress window's place.
// Secrets live here, never in the code that uses them.

QString AppSettingsPath();
QVariant AppSetting(const QString& key, const QVariant& defaultValue = QVariant());
void SetAppSetting(const QString& key, const QVariant& value);
