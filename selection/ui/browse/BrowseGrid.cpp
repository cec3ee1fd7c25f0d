#include "selection/ui/browse/BrowseGrid.h"

#include "core/base/Translate.h"

QList<int> BrowseShownFields(const QStringList& fieldNames)
{
    QList<int> shown;
    for (int i = 1; i < fieldNames.size(); ++i)
        if (fieldNames[i] != QLatin1String("_BMP") &&
            fieldNames[i] != QLatin1String("PERMITTEDCALRULE"))
            shown.append(i);
    return shown;
}

QStringList BrowseNameCells(const QString& fieldName)
{
    const QStringList levels = fieldName.split(QLatin1Char('+'));
    QStringList cells;
    for (int i = 0; i < 3; ++i) {
        QStringList parts;
        const int last = i < 2 ? i : int(levels.size()) - 1;
        for (int k = i; k <= last && k < levels.size(); ++k)
            parts.append(Translate(levels[k]));
        cells.append(parts.join(QLatin1Char('+')));
    }
    return cells;
}

QList<BrowseMerge> BrowseNameMerges(const QList<QStringList>& nameCells)
{
    QList<BrowseMerge> merges;
    if (nameCells.isEmpty())
        return merges;
    merges.append({0, 0, 0, 2});
    const int rows = int(nameCells.size());
    for (int first = 1; first < rows;) {
        int last = first;
        while (last + 1 < rows && nameCells[last + 1][0] == nameCells[first][0])
            ++last;
        if (last > first)
            merges.append({first, 0, last, 0});
        first = last + 1;
    }
    for (int r = 1; r < rows; ++r) {
        const QStringList& cells = nameCells[r];
        if (cells[0] == cells[1])
            merges.append({r, 0, r, cells[2] == cells[0] ? 2 : 1});
    }
    return merges;
}
