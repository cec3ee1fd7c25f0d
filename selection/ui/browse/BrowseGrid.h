#pragma once

#include <QList>
#include <QStringList>

// How the browser lays a product table out: one grid row per shown field, the field's name
// levels in the first three columns (merged where they repeat), one column per record.

// The fields shown, by index, in field order: every field but the key (field 0), "_BMP" and
// "PERMITTEDCALRULE".
QList<int> BrowseShownFields(const QStringList& fieldNames);

// The three name cells of a field: its levels split at "+", each translated; a fourth level
// and more stay with the third ("kW+Mid"), so that no two fields look alike; missing levels
// are empty.
QStringList BrowseNameCells(const QString& fieldName);

struct BrowseMerge
{
    int minRow, minCol, maxRow, maxCol;
    bool operator==(const BrowseMerge&) const = default;
};

// The merges of the name columns, in the order the grid makes them (a later merge undoes the
// blocks it overlaps): row 0's three name cells; in column 0 from row 1, every run of two or
// more equal texts; then each row from 1 whose first two cells are equal, over its three cells
// when the third is equal too, else over the two.
QList<BrowseMerge> BrowseNameMerges(const QList<QStringList>& nameCells);
