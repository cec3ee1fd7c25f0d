#include "ziriza/lib/TableNames.h"

#include "core/base/Texts.h"
#include "core/services/PerformanceTableName.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"

namespace {
const QString kCombination = QStringLiteral("_COMBINATION");
}

QStringList TableNames(CAdoConnection& connection)
{
    constexpr int kTablesSchema = 20;
    QStringList names;
    const AdoRecordsetPtr rows = connection.OpenSchema(kTablesSchema);
    if (!rows)
        return names;
    CAdoRecordSet schema;
    schema = rows;
    for (schema.MoveFirst(); !schema.IsEOF(); schema.MoveNext()) {
        QString name;
        schema.GetValueString(name, QStringLiteral("TABLE_NAME"));
        names.append(name);
    }
    return names;
}

bool TableExists(CAdoConnection& connection, const QString& name)
{
    const QStringList names = TableNames(connection);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& table) { return EqualsNoCase(table, name); });
}

QString TypedTableName(const QString& typed)
{
    return PerformanceTableStem(typed.toUpper());
}

NameCheck CheckNewTableName(CAdoConnection& connection, const QString& name)
{
    if (name.isEmpty())
        return NameCheck::EmptyOrTaken;
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return NameCheck::BadCharacters;
    return TableExists(connection, name) ? NameCheck::EmptyOrTaken : NameCheck::Fit;
}

bool IsPerformanceTableName(const QString& name)
{
    const QString upper = name.toUpper();
    return upper.endsWith(QLatin1String("_C")) || upper.endsWith(QLatin1String("_H"));
}

bool IsCombinationTable(const QString& name)
{
    return name.contains(kCombination);
}

QString ModuleTableOf(const QString& combinationTable)
{
    const qsizetype at = combinationTable.indexOf(kCombination);
    return at < 0 ? QString() : combinationTable.left(at + 1);
}
