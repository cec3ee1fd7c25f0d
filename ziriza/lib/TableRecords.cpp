#include "ziriza/lib/TableRecords.h"

#include "dbaccess/AdoConnection.h"
#include "dbaccess/NumberColumn.h"
#include "ziriza/lib/TableStatements.h"

CTableRecords::CTableRecords(CAdoConnection& connection)
    : m_connection(connection), m_records(&connection)
{}

long CTableRecords::Open(const QString& table)
{
    m_table = table;
    m_records.Close();
    return OpenTable(m_records, table);
}

int CTableRecords::FieldCount() const
{
    return IsOpen() ? int(m_records.GetFieldsCount()) : 0;
}

QString CTableRecords::FieldName(int field) const
{
    return m_records.GetFieldName(field);
}

bool CTableRecords::moveTo(int record)
{
    return IsOpen() && record >= 1 && record <= RecordCount() && m_records.Move(record - 1, 1);
}

QString CTableRecords::Text(int record, int field)
{
    return moveTo(record) ? ExactValueString(m_records, field) : QString();
}

bool CTableRecords::Write(int record, int field, const QString& text, QString& stored)
{
    stored.clear();
    if (!moveTo(record) || field < 1 || field >= FieldCount())
        return false;
    QStringList column;
    for (int other = 1; other <= RecordCount(); ++other)
        column.append(Text(other, field));
    if (!FitsNumberColumn(column, text)) {
        stored = column[record - 1];
        return false;
    }
    moveTo(record);
    return WriteTypedValue(m_records, field, text, stored);
}

bool CTableRecords::Append()
{
    if (!IsOpen() || !m_records.AddNew())
        return false;
    if (m_records.Update() == 1)
        return true;
    m_records.CancelUpdate();
    return false;
}

bool CTableRecords::Delete(int record)
{
    return moveTo(record) && m_records.Delete(1) == 1;
}

QVariantList CTableRecords::Values(int record)
{
    QVariantList values;
    if (moveTo(record))
        for (int field = 1; field < FieldCount(); ++field)
            values.append(m_records.GetCollect(field));
    return values;
}

bool CTableRecords::put(int record, const QVariantList& values, int firstField)
{
    if (!moveTo(record) || firstField < 1 || values.size() != FieldCount() - 1)
        return false;
    for (int field = firstField; field < FieldCount(); ++field)
        m_records.PutCollect(field, values[field - 1]);
    if (m_records.Update() == 1)
        return true;
    m_records.CancelUpdate();
    return false;
}

// After a rolled-back change the records in memory may hold what the table no longer does.
void CTableRecords::reopen()
{
    Open(m_table);
}

bool CTableRecords::Swap(int first, int second)
{
    const QVariantList a = Values(first);
    const QVariantList b = Values(second);
    if (a.isEmpty() || b.isEmpty())
        return false;
    {
        CTransaction transaction(m_connection);
        if (transaction.IsOpen() && put(first, b, 1) && put(second, a, 1) && transaction.Commit())
            return true;
    }
    reopen();
    return false;
}

bool CTableRecords::PutValues(int record, const QVariantList& values, int firstField)
{
    return put(record, values, firstField);
}
