#pragma once

#include <QString>

// The performance tables of an outdoor model are found by its model text alone: "/", "-",
// ".", "(" and ")" become "_" and blanks go, then "_C" names the cooling table and "_H" the
// heating table. Vantro reads and Ziriza writes the tables, so both name them here.

enum class PerformanceKind
{
    Cooling,
    Heating
};

// The text made fit for a table name; a whole table name ("..._C") keeps its suffix.
QString PerformanceTableStem(const QString& text);
QString PerformanceTableName(const QString& model, PerformanceKind kind);
