#include "ledgra/lib/PriceList.h"

#include "dbaccess/DatabaseSettings.h"

CPriceList::CPriceList() : m_recordset(&m_connection) {}

bool CPriceList::Connect()
{
    m_connection.Disconnect();
    return m_connection.AdoConnect(DatabaseConnectionText(QStringLiteral("price.mdb")), -1) == 1;
}

QList<QStringList> CPriceList::Load()
{
    QList<QStringList> rows;
    m_recordset.Close();
    if (OpenTable(m_recordset, QStringLiteral("price")) != 1)
        return rows;
    for (m_recordset.MoveFirst(); !m_recordset.IsEOF(); m_recordset.MoveNext()) {
        QStringList row;
        for (int f = 0; f < FieldCount; ++f)
            row.append(ExactValueString(m_recordset, f));
        rows.append(row);
    }
    return rows;
}

bool CPriceList::Write(int record, int field, const QString& text, QString& stored)
{
    stored.clear();
    if (record < 1 || record > m_recordset.GetRecordCount() || field < 0 || field >= FieldCount)
        return false;
    m_recordset.Move(record - 1, 1);
    return WriteTypedValue(m_recordset, field, text, stored);
}
