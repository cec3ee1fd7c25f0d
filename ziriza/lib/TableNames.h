#pragma once

#include <QString>
#include <QStringList>

class CAdoConnection;

// Table names of the product database as the editors see them.

// The names of every table, as the database spells them, read anew at each call so that they
// follow creations and drops.
QStringList TableNames(CAdoConnection& connection);
// Whether a table of that name exists, without regard to letter case (as names are matched).
bool TableExists(CAdoConnection& connection, const QString& name);

// A name the user typed made fit for a table: upper case, then the rule that names
// performance tables ("/", "-", ".", "(" and ")" become "_", blanks go).
QString TypedTableName(const QString& typed);

enum class NameCheck
{
    Fit,
    EmptyOrTaken, // empty, or a table of that name exists
    BadCharacters // anything but letters, digits and "_"
};
NameCheck CheckNewTableName(CAdoConnection& connection, const QString& name);

// A cooling or heating table: its name in upper case ends in "_C" or "_H".
bool IsPerformanceTableName(const QString& name);

// Parallel-module products: the index names "<P>_COMBINATION"; its second table is "<P>_",
// the name up to and including the underscore before "_COMBINATION" (letter case as given).
bool IsCombinationTable(const QString& name);
QString ModuleTableOf(const QString& combinationTable);
