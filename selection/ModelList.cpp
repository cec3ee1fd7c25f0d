#include "selection/ModelList.h"

#include "core/base/Numbers.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"

#include <cmath>

QList<ModelListItem> ReadModelList(const QString& table)
{
    QList<ModelListItem> items;
    CAdoRecordSet records(ProductDb());
    if (!ProductDb() || OpenTable(records, table) != 1)
        return items;
    long model = -1, cool = -1, heat = -1, price = -1;
    for (long i = 1; i < records.GetFieldsCount(); ++i) {
        const QString name = records.GetFieldName(i);
        if (name == QLatin1String("Model+Model+Model"))
            model = i;
        else if (name == QLatin1String("Capacity+Cooling+kW"))
            cool = i;
        else if (name == QLatin1String("Capacity+Heating+kW"))
            heat = i;
        else if (name == QLatin1String("_PRICE"))
            price = i;
    }
    if (model < 0)
        return items;
    const auto text = [&records](long field) {
        QString value;
        if (field >= 0)
            records.GetValueString(value, field);
        return value;
    };
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
        items.append({text(model), text(cool), text(heat), text(price)});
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
