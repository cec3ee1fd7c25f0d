#include "data/tests/BuiltCatalogue.h"

#include "core/base/Numbers.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/ConnectionText.h"

#include <QDir>

namespace {

// The rows of an open record set from where it stands; `columns`, when given, gets the names.
QList<BuiltCatalogue::Row> ReadRows(CAdoRecordSet& rs, QStringList* columns)
{
    QList<BuiltCatalogue::Row> rows;
    QStringList names;
    for (long i = 0; i < rs.GetFieldsCount(); ++i)
        names << rs.GetFieldName(i);
    if (columns)
        *columns = names;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        BuiltCatalogue::Row row;
        for (long i = 0; i < names.size(); ++i) {
            QString value;
            rs.GetValueString(value, i);
            row.insert(names[i], value);
        }
        rows << row;
    }
    return rows;
}

} // namespace

BuiltCatalogue& BuiltCatalogue::Product()
{
    static BuiltCatalogue db(QStringLiteral("Product.mdb"));
    return db;
}

BuiltCatalogue& BuiltCatalogue::Price()
{
    static BuiltCatalogue db(QStringLiteral("Price.mdb"));
    return db;
}

BuiltCatalogue::BuiltCatalogue(const QString& fileName) : m_db(std::make_unique<CAdoConnection>())
{
    const QString path = QDir(BuiltProgramDir()).filePath(fileName);
    if (m_db->AdoConnect(
            BuildConnectionText(path, BuiltSetting(QStringLiteral("Database/Password")))) != 1)
        return;
    for (const Row& row :
         select(QStringLiteral("select name From sqlite_master where type = 'table'")))
        m_tables << row.value(QStringLiteral("name"));
}

BuiltCatalogue::~BuiltCatalogue() = default;

bool BuiltCatalogue::isOpen() const
{
    return m_db->IsOpen() == 1 && !m_tables.isEmpty();
}

QStringList BuiltCatalogue::tables() const
{
    return m_tables;
}

bool BuiltCatalogue::hasTable(const QString& name) const
{
    return m_tables.contains(name, Qt::CaseInsensitive);
}

QStringList BuiltCatalogue::columns(const QString& table)
{
    read(table);
    return m_columns.value(table);
}

QList<BuiltCatalogue::Row> BuiltCatalogue::rows(const QString& table)
{
    read(table);
    return m_rows.value(table);
}

QList<BuiltCatalogue::Row> BuiltCatalogue::rowsWhere(const QString& table, const QString& column,
                                                     const QString& value)
{
    QList<Row> out;
    for (const Row& row : rows(table)) {
        if (row.value(column) == value)
            out << row;
    }
    return out;
}

QList<BuiltCatalogue::Row> BuiltCatalogue::select(const QString& sql)
{
    CAdoRecordSet rs(m_db.get());
    return rs.Open(sql) < 0 ? QList<Row>() : ReadRows(rs, nullptr);
}

void BuiltCatalogue::read(const QString& table)
{
    if (m_rows.contains(table))
        return;
    QList<Row>& rows = m_rows[table];
    CAdoRecordSet rs(m_db.get());
    if (hasTable(table) && OpenTable(rs, table) >= 0)
        rows = ReadRows(rs, &m_columns[table]);
}

namespace catalogue {

QList<Row> VisibleIndex()
{
    QList<Row> out;
    for (const Row& row : BuiltCatalogue::Product().rows(QStringLiteral("_INDEX"))) {
        if (row.value(QStringLiteral("ISHIDE")).toUpper() != QLatin1String("YES"))
            out << row;
    }
    return out;
}

QString BaseTable(const QString& table)
{
    const qsizetype at = table.indexOf(QLatin1String("COMBINATION"));
    return at > 0 ? table.left(at) : table;
}

bool IsCombinationTable(const QString& table)
{
    return BaseTable(table) != table;
}

QStringList ProductTables(const Row& index)
{
    const QString table = index.value(QStringLiteral("_TableName"));
    QStringList tables = {BaseTable(table)};
    if (IsCombinationTable(table))
        tables << table;
    return tables;
}

QStringList ProductModels(const Row& index)
{
    QStringList models;
    for (const QString& table : ProductTables(index)) {
        for (const Row& row : BuiltCatalogue::Product().rows(table))
            models << row.value(kModel);
    }
    return models;
}

QStringList CombinationModels(const QString& table)
{
    QStringList models;
    if (!IsCombinationTable(table))
        return models;
    for (const Row& row : BuiltCatalogue::Product().rows(BaseTable(table))) {
        if (row.value(QStringLiteral("_Model")).split('+', Qt::SkipEmptyParts).size() >= 2)
            models << row.value(kModel);
    }
    return models;
}

QList<Row> OutdoorModelsWithTables()
{
    BuiltCatalogue& db = BuiltCatalogue::Product();
    QList<Row> out;
    QStringList seen;
    for (const Row& index : db.rowsWhere(QStringLiteral("_INDEX"), QStringLiteral("_INOROUT"),
                                         QStringLiteral("OUT"))) {
        const QString table = index.value(QStringLiteral("_TableName"));
        if (seen.contains(table))
            continue;
        seen << table;
        const QStringList combinations = CombinationModels(table);
        for (Row row : db.rows(table)) {
            if (combinations.contains(row.value(kModel)))
                continue;
            for (const char* column : {"ISWSERIES", "_Refrigerant", "_ProductName"})
                row.insert(QLatin1String(column), index.value(QLatin1String(column)));
            out << row;
        }
    }
    return out;
}

double CapacityIndex(double kw)
{
    for (const Row& row : BuiltCatalogue::Product().rows(QStringLiteral("_Metric"))) {
        if (!row.value(QStringLiteral("kW")).isEmpty() &&
            std::abs(LeadingNumber(row.value(QStringLiteral("kW"))) - kw) < 0.1)
            return LeadingNumber(row.value(QStringLiteral("Horse")));
    }
    return -1;
}

QString PerformanceStem(QString model)
{
    for (const QChar c : QStringLiteral("/-.()"))
        model.replace(c, QLatin1Char('_'));
    return model.remove(QLatin1Char(' '));
}

double Diameter(const QString& size)
{
    return LeadingNumber(size.mid(1));
}

} // namespace catalogue
