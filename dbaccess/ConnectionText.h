#pragma once

#include <QString>

// The key=value form of a connection text, "Provider=...;Data Source=...;Jet OLEDB:Database
// Password=...". A value holding ';' or '"' is written in double quotes with inner quotes
// doubled, so any folder name and password survive the round trip.

struct ConnectionParts
{
    QString dataSource;
    QString password;
};

QString BuildConnectionText(const QString& dataSource, const QString& password);
// Keys compare without regard to case; "Password" and "Jet OLEDB:Database Password" both name
// the password. Unknown keys are ignored.
ConnectionParts ParseConnectionText(const QString& text);
