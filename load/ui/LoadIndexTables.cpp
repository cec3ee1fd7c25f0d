#include "load/ui/LoadIndexTables.h"

#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"

namespace {

const QString NationColumn = QStringLiteral("Nation");
const QString FunctionColumn = QStringLiteral("Function of room");
const QString CoolingColumn = QStringLiteral("Estimated Cooling load index by area");
const QString HeatingColumn = QStringLiteral("Estimated Heating load index by area");

bool DatabaseOpen()
{
    return ProductDb() && ProductDb()->IsOpen();
}

// The table's rows, its name quoted: false when it cannot be read or has none. The error
// texts are not shown: a missing language table is the common case.
bool OpenIndexTable(CAdoRecordSet& records, const QString& table)
{
    records.SetAdoConnection(ProductDb());
    return OpenTable(records, table) == 1;
}

// The position of a column from position 1 on (position 0 is the record key), -1 when absent.
long ColumnPosition(const CAdoRecordSet& records, const QString& name)
{
    for (long i = 1; i < records.GetFieldsCount(); ++i)
        if (records.GetFieldName(i) == name)
            return i;
    return -1;
}

QString Text(CAdoRecordSet& records, long column)
{
    QString text;
    if (column >= 0)
        records.GetValueString(text, column);
    return text;
}

} // namespace

QString LanguageLoadIndexTable(const QString& language)
{
    return QStringLiteral("_LoadIndex_") + language;
}

QString CommonLoadIndexTable()
{
    return QStringLiteral("_LoadIndex");
}

int LoadNations(const QString& table, QStringList& nations)
{
    if (!DatabaseOpen())
        return 0;
    CAdoRecordSet records;
    nations.clear();
    if (!OpenIndexTable(records, table))
        return 0;
    const long nation = ColumnPosition(records, NationColumn);
    for (records.MoveFirst(); nation >= 0 && !records.IsEOF(); records.MoveNext()) {
        const QString value = Text(records, nation);
        if (!nations.contains(value))
            nations << value;
    }
    return 1;
}

int FillIndexList(const QString& table, const QString& nation, QList<LoadIndexRow>& rows)
{
    if (!DatabaseOpen())
        return 0;
    CAdoRecordSet records;
    rows.clear();
    if (!OpenIndexTable(records, table))
        return 0;
    const long cooling = ColumnPosition(records, CoolingColumn);
    const long heating = ColumnPosition(records, HeatingColumn);
    const long function = ColumnPosition(records, FunctionColumn);
    const long nationColumn = ColumnPosition(records, NationColumn);
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        if (nationColumn >= 0 && Text(records, nationColumn) != nation)
            continue;
        if (function >= 0)
            rows.append({Text(records, function), Text(records, cooling), Text(records, heating)});
    }
    return 1;
}

QString ChooseLoadIndexTable(const QString& language, QStringList& nations)
{
    const QString own = LanguageLoadIndexTable(language);
    if (LoadNations(own, nations))
        return own;
    LoadNations(CommonLoadIndexTable(), nations);
    return CommonLoadIndexTable();
}
