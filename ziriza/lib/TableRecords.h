#pragma once

#include "dbaccess/AdoRecordSet.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class CAdoConnection;

// The whole of one table while its editor is open: records by position from 1 in table
// order, fields by position, field 0 the table's key, never shown or written. Values are
// shown as stored (numbers to their last digit, never rounded to "%g") and written as bound
// values; records are moved and copied as stored values, never through their texts.
class CTableRecords
{
public:
    explicit CTableRecords(CAdoConnection& connection);

    // Reads the table anew: 1 with records, 0 without, -1 when it cannot be read.
    long Open(const QString& table);
    bool IsOpen() const { return m_records.GetState() == 1; }
    const QString& TableName() const { return m_table; }

    int FieldCount() const;
    QString FieldName(int field) const;
    int RecordCount() const { return int(m_records.GetRecordCount()); }
    // The text of a field of a record; empty for a record or field that is not there.
    QString Text(int record, int field);

    // Stores a text in a field of a record; false when the record is not there, the database
    // refuses the value or the field holds a number in every record and the text is none.
    // stored then holds the field's text as the table has it now.
    bool Write(int record, int field, const QString& text, QString& stored);
    // Appends a record with what the database fills in itself (key, defaults).
    bool Append();
    bool Delete(int record);
    // Exchanges the stored values of two records, fields 1 on; each key stays with its record.
    // All or nothing.
    bool Swap(int first, int second);
    // The stored values of fields 1 on; empty for a record that is not there.
    QVariantList Values(int record);
    // Writes values taken by Values into a record, from field firstField on. All or nothing.
    bool PutValues(int record, const QVariantList& values, int firstField);

private:
    bool moveTo(int record);
    bool put(int record, const QVariantList& values, int firstField);
    void reopen();

    CAdoConnection& m_connection;
    CAdoRecordSet m_records;
    QString m_table;
};
