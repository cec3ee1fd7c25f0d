#include "ziriza/lib/ProductIndexEdit.h"

#include "core/base/AppPaths.h"
#include "core/base/Texts.h"
#include "core/services/PerformanceTableName.h"
#include "dbaccess/AdoConnection.h"
#include "ziriza/lib/TableNames.h"
#include "ziriza/lib/TableStatements.h"
#include "ziriza/lib/ZirizaMessages.h"

#include <QFileInfo>
#include <QSet>

namespace {

const QString kIndexTable = QStringLiteral("_INDEX");

// The models a table lists (its field 1), upper-cased as table names are matched.
QSet<QString> ModelsOf(CAdoConnection& connection, const QString& table)
{
    QSet<QString> models;
    CTableRecords records(connection);
    if (records.Open(table) == 1)
        for (int r = 1; r <= records.RecordCount(); ++r)
            models.insert(records.Text(r, 1).toUpper());
    return models;
}

QSet<QString> UpperSet(const QStringList& names)
{
    QSet<QString> set;
    for (const QString& name : names)
        set.insert(name.toUpper());
    return set;
}

} // namespace

IndexRowMark MarkOfIndexRow(const QString& tableName, const QString& inOrOut, const QString& style)
{
    if (inOrOut != QLatin1String("OUT") || style.toUpper() != QLatin1String("VRF"))
        return IndexRowMark::None;
    return IsCombinationTable(tableName) ? IndexRowMark::CombinationOutdoor
                                         : IndexRowMark::SingleOutdoor;
}

bool IsPictureMissing(const QString& pictureName)
{
    return pictureName.isEmpty() ||
           !QFileInfo(ResolveAppPath(QStringLiteral("bmp\\") + pictureName)).isFile();
}

CProductIndexEdit::CProductIndexEdit(CAdoConnection& connection, CTableRecords& records)
    : m_connection(connection), m_records(records)
{}

long CProductIndexEdit::Load()
{
    return m_records.Open(kIndexTable);
}

bool CProductIndexEdit::NewProduct(int templateRecord, const AskName& askName, QObject* owner)
{
    const QString templ = m_records.Text(templateRecord, kIndexTableName).toUpper();
    if (templ.isEmpty()) {
        ZirizaMessage(owner, QStringLiteral("请先选中一行做为新建表的模板。"));
        return false;
    }
    const std::optional<QString> typed = askName();
    if (!typed)
        return false;
    QString name = TypedTableName(*typed);
    QString moduleTemplate, moduleName;
    if (IsCombinationTable(templ) && !name.isEmpty()) {
        moduleTemplate = ModuleTableOf(templ);
        moduleName = name + QLatin1Char('_');
        name += QStringLiteral("_COMBINATION");
    }
    QStringList newTables{name};
    if (!moduleName.isEmpty())
        newTables.append(moduleName);
    for (const QString& table : newTables) {
        switch (CheckNewTableName(m_connection, table)) {
        case NameCheck::Fit:
            continue;
        case NameCheck::EmptyOrTaken:
            ZirizaMessage(owner, kTableExistsOrEmpty);
            return false;
        case NameCheck::BadCharacters:
            ZirizaMessage(owner, kBadTableName);
            return false;
        }
    }
    {
        CTransaction transaction(m_connection);
        const int last = m_records.RecordCount() + 1;
        QString stored;
        if (transaction.IsOpen() && CopyTable(m_connection, templ, name) &&
            (moduleName.isEmpty() || CopyTable(m_connection, moduleTemplate, moduleName)) &&
            m_records.Append() && m_records.Write(last, kIndexTableName, name, stored) &&
            transaction.Commit())
            return true;
    }
    Load();
    ZirizaMessage(owner, kDatabaseError);
    return false;
}

QStringList CProductIndexEdit::tablesOfRecord(int record)
{
    const QString table = m_records.Text(record, kIndexTableName);
    QStringList tables{table};
    if (IsCombinationTable(table.toUpper()))
        tables.append(ModuleTableOf(table.toUpper()));
    return tables;
}

QStringList CProductIndexEdit::TablesDroppedWith(int record)
{
    if (record < 1 || record > m_records.RecordCount())
        return {};
    const QString table = m_records.Text(record, kIndexTableName);
    QSet<QString> othersTables;
    for (int r = 1; r <= m_records.RecordCount(); ++r) {
        if (r == record)
            continue;
        if (EqualsNoCase(m_records.Text(r, kIndexTableName), table))
            return {}; // another product shares the tables
        othersTables += UpperSet(tablesOfRecord(r));
    }
    const QSet<QString> existing = UpperSet(TableNames(m_connection));
    QStringList dropped;
    QSet<QString> models;
    for (const QString& own : tablesOfRecord(record)) {
        if (!existing.contains(own.toUpper()))
            continue;
        dropped.append(own);
        models += ModelsOf(m_connection, own);
    }
    for (const QString& other : othersTables)
        models -= ModelsOf(m_connection, other);
    QStringList performance;
    for (const QString& model : models)
        for (PerformanceKind kind : {PerformanceKind::Cooling, PerformanceKind::Heating}) {
            const QString name = PerformanceTableName(model, kind);
            if (!model.isEmpty() && existing.contains(name.toUpper()))
                performance.append(name);
        }
    performance.sort();
    return dropped + performance;
}

bool CProductIndexEdit::DeleteProduct(int record, QObject* owner)
{
    if (record < 1 || record > m_records.RecordCount())
        return false;
    const QStringList tables = TablesDroppedWith(record);
    QString question =
        QStringLiteral("确定删除产品 %1 吗?").arg(m_records.Text(record, kIndexTableName));
    if (!tables.isEmpty())
        question += QStringLiteral("\n将同时删除以下 %1 个表:\n").arg(tables.size()) +
                    tables.join(QStringLiteral(", "));
    if (!ZirizaConfirm(owner, question))
        return false;
    {
        CTransaction transaction(m_connection);
        bool done = transaction.IsOpen();
        for (const QString& table : tables)
            done = done && DropTable(m_connection, table);
        if (done && m_records.Delete(record) && transaction.Commit())
            return true;
    }
    Load();
    ZirizaMessage(owner, kDatabaseError);
    return false;
}
