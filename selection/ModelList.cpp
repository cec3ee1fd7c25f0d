#include "selection/ModelList.h"

#include "core/base/Numbers.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"

#include <cmath>

QList<QStringList> ReadNamedColumns(const QString& table, const QStringList& columns)
{
    QList<QStringList> rows;
    CAdoRecordSet records(ProductDb());
    if (!ProductDb() || table.isEmpty() || columns.isEmpty() || OpenTable(records, table) != 1)
        return rows;
    QList<long> fields(columns.size(), -1);
    for (long i = 1; i < records.GetFieldsCount(); ++i)
        if (const qsizetype at = columns.indexOf(records.GetFieldName(i)); at >= 0)
            fields[at] = i;
    if (fields.front() < 0)
        return rows;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        QStringList row;
        for (const long field : fields) {
            QString value;
            if (field >= 0)
                records.GetValueString(value, field);
            row << value;
        }
        rows << row;
    }
    return rows;
}

QList<ModelListItem> ReadModelList(const QString& table)
{
    QList<ModelListItem> items;
    for (const QStringList& row : ReadNamedColumns(
             table, {QStringLiteral("Model+Model+Model"), QStringLiteral("Capacity+Cooling+kW"),
                     QStringLiteral("Capacity+Heating+kW"), QStringLiteral("_PRICE")}))
        items.append({row[0], row[1], row[2], row[3]});
    return items;
}

ModelMarks MarkModels(const QList<ModelListItem>& items, double target, const QString& current)
{
    ModelMarks marks;
    double best = 1e11;
    for (int i = 0; i < items.size(); ++i) {
        const double d = std::fabs(target - LeadingNumber(items[i].cool));
        if (d < best) {
            best = d;
            marks.nearest = i;
        }
        if (items[i].model == current)
            marks.current = i;
    }
    return marks;
}
