#include "ziriza/lib/GridFind.h"

bool CellMatches(const QString& cell, const QString& sought, MatchMode mode)
{
    switch (mode) {
    case MatchMode::WholeField:
        return cell == sought;
    case MatchMode::AnyPart:
        return cell.contains(sought);
    case MatchMode::FieldStart:
        return cell.startsWith(sought);
    }
    return false;
}
