#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The load index tables of the product database: typical cooling and heating loads per m² of
// floor area by function of room, grouped by nation. A table per language may stand in front
// of the common one.

// The language's table ("_LoadIndex_" and the language name) and the common table.
QString LanguageLoadIndexTable(const QString& language);
QString CommonLoadIndexTable();

struct LoadIndexRow
{
    QString function;
    QString cooling; // W/m², as the table holds it
    QString heating;
};

// The distinct nations of a table in the order of their first row: 1 when the table was read,
// 0 when it is missing, empty or the database is closed.
int LoadNations(const QString& table, QStringList& nations);
// The rows of a nation (compared exactly), in table order: 1 when the table was read, else 0.
int FillIndexList(const QString& table, const QString& nation, QList<LoadIndexRow>& rows);

// The table the list shows for the language, and its nations: the language's own when it has
// rows, else the common one (whose nations may be none).
QString ChooseLoadIndexTable(const QString& language, QStringList& nations);
