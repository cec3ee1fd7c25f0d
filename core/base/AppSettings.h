#pragma once

#include <QString>
#include <QVariant>

// The settings file of the program folder ("settings.ini", INI format): the database
// password and the access code for editing the product database. Secrets live here, never in
// the code that uses them.

QString AppSettingsPath();
QVariant AppSetting(const QString& key, const QVariant& defaultValue = QVariant());
void SetAppSetting(const QString& key, const QVariant& value);

// A setting the programs cannot do without. A missing or unreadable file, or a setting that is
// absent or empty, is told to the user (naming the file and the setting) and gives an empty text.
QString RequiredAppSetting(const QString& key);
