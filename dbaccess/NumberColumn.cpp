/*
 * Decides whether a text may join a field's records; a field without records counts as all
 * numbers, so it takes numbers only.
 */
#include "dbaccess/NumberColumn.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

bool FitsNumberColumn(const QStringList& column, const QString& text)
{
    return IsNumber(text) || !std::all_of(column.begin(), column.end(), IsNumber);
}
