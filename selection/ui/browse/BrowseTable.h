#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class CAdoConnection;
class CAdoRecordSet;

// One product table as the browser shows it: its records read in table order, each kept with
// its key (field 0), so that a write or a delete reaches the record the user sees even when
// the table changed order or contents meanwhile. Every statement names the table and its key
// quoted and passes values bound.
class CBrowseTable
{
public:
    explicit CBrowseTable(CAdoConnection* connection); // not owned

    // Reads a table: 1 with records, 0 without, -1 when it cannot be read. Only a read with
    // records replaces what the object holds.
    long Open(const QString& table);
    // Reads the table held again; false when it gave no records (the object keeps them).
    bool Reload();

    const QString& TableName() const { return m_szTable; }
    const QStringList& FieldNames() const { return m_Fields; }
    int RecordCount() const { return int(m_Texts.size()); }
    // The stored text of a field of a record (as the user typed it); empty outside the table.
    QString Text(int record, int field) const;

    enum class Outcome
    {
        Stored,
        Unchanged, // the text was the stored one: nothing written
        Refused,   // a value the product data cannot take; nothing written
        Failed,    // the database did not store it
    };
    // Writes the text into a field (1 on) of a record. Refused and Failed leave the message to
    // show in why; afterwards Text gives what the table holds now.
    Outcome Write(int record, int field, const QString& text, QString& why);

    // Appends a record whose model (field 1) is "Model%d", the number one above the record
    // count or, when that name is taken, the next free one; the other fields take the
    // table's defaults. Nothing on a table without records. True when added.
    bool AddRecord();
    // The name AddRecord gives.
    QString NewModelName() const;
    // Deletes that record (by its key); true when it was deleted.
    bool DeleteRecord(int record);

private:
    // Why the product data cannot take the text; empty when it can.
    QString refusal(int record, int field, const QString& text) const;
    // The record alone, found by its key; false when the table no longer has it.
    bool openRecord(CAdoRecordSet& records, int record) const;
    // Reads the record's texts again; false when the table no longer has it.
    bool readRecord(int record);

    CAdoConnection* m_pConnection;
    QString m_szTable;
    QStringList m_Fields;
    QList<QVariant> m_Keys;
    QList<QStringList> m_Texts; // per record, every field
};
