#include "ziriza/lib/PerformanceTableList.h"

#include "core/services/PerformanceTableName.h"
#include "ziriza/lib/TableNames.h"
#include "ziriza/lib/TableStatements.h"
#include "ziriza/lib/ZirizaMessages.h"

CPerformanceTableList::CPerformanceTableList(CAdoConnection& connection) : m_connection(connection)
{}

QStringList CPerformanceTableList::Names()
{
    QStringList names;
    for (const QString& table : TableNames(m_connection))
        if (IsPerformanceTableName(table))
            names.append(table.toUpper());
    names.sort();
    return names;
}

QString CPerformanceTableList::newName(const QString& typedName, QObject* owner)
{
    const QString name = TypedTableName(typedName);
    switch (CheckNewTableName(m_connection, name)) {
    case NameCheck::EmptyOrTaken:
        ZirizaMessage(owner, kTableExistsOrEmpty);
        return {};
    case NameCheck::BadCharacters:
        ZirizaMessage(owner, kBadTableName);
        return {};
    case NameCheck::Fit:
        break;
    }
    // A table of any other name would not show in the list, and could not be found again here.
    if (!IsPerformanceTableName(name)) {
        ZirizaMessage(owner, QStringLiteral("表名须以_C(制冷)或_H(制热)结尾!"));
        return {};
    }
    return name;
}

bool CPerformanceTableList::Create(const QString& templateTable, const QString& typedName,
                                   QObject* owner)
{
    const QString name = newName(typedName, owner);
    if (name.isEmpty())
        return false;
    if (CopyTable(m_connection, templateTable, name))
        return true;
    ZirizaMessage(owner, kDatabaseError);
    return false;
}

bool CPerformanceTableList::Rename(const QString& table, const QString& typedName, QObject* owner)
{
    if (TypedTableName(typedName) == table.toUpper())
        return false;
    const QString name = newName(typedName, owner);
    if (name.isEmpty())
        return false;
    if (RenameTable(m_connection, table, name))
        return true;
    ZirizaMessage(owner, kDatabaseError);
    return false;
}

bool CPerformanceTableList::Delete(const QString& table, QObject* owner)
{
    if (!ZirizaConfirm(owner, QStringLiteral("确定删除表 %1 吗?").arg(table)))
        return false;
    if (DropTable(m_connection, table))
        return true;
    ZirizaMessage(owner, kDatabaseError);
    return false;
}

void CPerformanceTableSet::Read(CAdoConnection& connection)
{
    m_names.clear();
    for (const QString& table : TableNames(connection))
        if (IsPerformanceTableName(table))
            m_names.insert(table.toUpper());
}

bool CPerformanceTableSet::HasBoth(const QString& model) const
{
    return m_names.contains(PerformanceTableName(model, PerformanceKind::Cooling).toUpper()) &&
           m_names.contains(PerformanceTableName(model, PerformanceKind::Heating).toUpper());
}
