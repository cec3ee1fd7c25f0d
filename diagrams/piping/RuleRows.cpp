#include "diagrams/piping/RuleRows.h"

#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"

long OpenRuleRows(CAdoRecordSet& records, const char* table, const char* column,
                  const QString& value)
{
    if (!ProductDb())
        return -1;
    // Only the rows asked for are read: a calculation reads its rules every time.
    const QString sql = QStringLiteral("select * From ") +
                        QuoteIdentifier(QString::fromLatin1(table)) + QStringLiteral(" where ") +
                        QuoteIdentifier(QString::fromLatin1(column)) + QStringLiteral(" = ?");
    return records.Open(sql, QVariantList{value});
}
