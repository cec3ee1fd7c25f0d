#pragma once

#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"

#include <QList>
#include <QStringList>

// The price table of the price database, open while the editor runs: read whole in table
// order, written back one field at a time. Fields by position: key, series, product, model,
// unit price, ratio. Numbers read as typed, never rounded to "%g".
class CPriceList
{
public:
    enum Field
    {
        Key,
        Series,
        Product,
        Model,
        UnitPrice,
        Ratio,
        FieldCount
    };

    CPriceList();

    // Connects to price.mdb of the program folder; false when it cannot be opened.
    bool Connect();
    // Why the last connection or read failed, as the user is told it: in use by another
    // program, naming the file, or "Database error".
    QString FailureText() const { return m_connection.FailureText(); }
    // Every record as its field texts, in table order; empty without connection, table or
    // records.
    QList<QStringList> Load();
    // Stores text in a field of the record at 1-based position; false when the record is not
    // there or the database refuses the value. stored then holds the field's value as the
    // table has it now.
    bool Write(int record, int field, const QString& text, QString& stored);

private:
    CAdoConnection m_connection;
    CAdoRecordSet m_recordset;
};
