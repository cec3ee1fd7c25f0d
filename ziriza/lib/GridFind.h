#pragma once

#include <QString>

// How the find dialog compares a cell with the text sought; letter case counts.
enum class MatchMode
{
    WholeField,
    AnyPart,
    FieldStart,
};

bool CellMatches(const QString& cell, const QString& sought, MatchMode mode);
