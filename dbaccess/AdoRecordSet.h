#pragma once

#include "dbaccess/AdoRecordsetData.h"
#include "dbaccess/AdoVariant.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <concepts>

class CAdoConnection;

// One query on a CAdoConnection: its rows are read into memory at Open (a static cursor in
// table order), walked, read as text formatted by type, and written back by rowid with bound
// values. Queries that can write back are "select * From <table> [where ...]"; name the
// table with QuoteIdentifier and pass values through the binding form of Open.
// Nothing throws; the one message is the closed-recordset read of GetValueString.
class CAdoRecordSet
{
public:
    CAdoRecordSet();
    explicit CAdoRecordSet(CAdoConnection* connection); // not owned; must outlive the queries
    virtual ~CAdoRecordSet();
    CAdoRecordSet(const CAdoRecordSet&) = delete;

    void SetAdoConnection(CAdoConnection* connection);

    // 1 with records, 0 without, -1 on failure: no connection, a bad query, or a recordset
    // still open. Options, cursor and lock types are accepted as the programs pass them
    // (1, 3, 3); the cursor is always static. A query that fails because the database itself
    // is damaged or unreadable is also told to the user, once per connection (see
    // CAdoConnection::AdoConnect).
    long Open(const QString& sql) { return Open(sql, QVariantList()); }
    // A braced list never deduces Options, so Open(sql, {42}) is the binding form below and
    // binds 42, never options 42.
    template <std::integral Options>
    long Open(const QString& sql, Options options, long cursorType = 3, long lockType = 3)
    {
        return Open(sql, QVariantList(), long(options), cursorType, lockType);
    }
    // The same with the query's "?" placeholders bound to values, in order.
    long Open(const QString& sql, const QVariantList& values, long options = 1, long cursorType = 3,
              long lockType = 3);
    int Close(); // 1 when closed now or already closed, 0 on failure

    // Adopts a rowset (the schema rows of CAdoConnection::OpenSchema); the own one is closed.
    AdoRecordsetPtr& operator=(const AdoRecordsetPtr& recordset);
    AdoRecordsetPtr& GetRecordset() { return m_rs; }

    int AddNew();
    int Update(); // 0 when a value cannot be held by its field: nothing is written then
    int CancelUpdate();
    int Delete(long affect = 1); // 1 = the current record
    int CancelBatch(long affect = 3);

    int MoveFirst();
    int MoveLast();
    int MovePrevious();
    int MoveNext();
    int Move(long count, long start = 0); // start: 0 current, 1 first, 2 last record

    int IsEOF() const; // -1 after the last record, else 0
    int IsBOF() const; // -1 before the first record, else 0
    long GetRecordCount() const;
    long GetState() const;  // 0 closed, 1 open
    long GetStatus() const; // 1 added, 2 modified, 4 deleted, 8 unmodified; 0 without record

    // Null and -1 before the first Open. A closed recordset keeps the fields of its last query,
    // so that reading it tells the user the database is gone rather than failing silently.
    const AdoFields* GetFields() const;
    long GetFieldsCount() const;
    const AdoField* GetField(long index) const;
    QString GetFieldName(long index) const;
    unsigned long GetFieldType(long index) const;       // AdoDataType; 0 on failure
    unsigned long GetFieldAttributes(long index) const; // all bits set on failure
    long GetFieldDefineSize(long index) const;          // -1 on failure
    long GetFieldActualSize(long index) const;          // -1 on failure

    // The value of the current record as Format writes it, a value put since the last Update
    // included; 1, or 0 with out unchanged.
    int GetValueString(QString& out, long index);
    int GetValueString(QString& out, const QString& fieldName);

    // Sets a field of the current record; saved by Update. Always 0.
    int PutCollect(long index, const QVariant& value);
    // The value of a field of the current record, the one put since the last Update when
    // there is one (as the field would hold it); an empty variant without record or field.
    QVariant GetCollect(long index) const;

    static QString Format(const QVariant& value);

    QString GetLastError() const;
    int Cancel();

private:
    bool isOpen() const { return m_rs && m_rs->open; }
    bool hasCurrent() const;
    void dropPending();
    bool readValue(QString& out, long index);
    void fail(const QString& description, const QString& state, int native);

    CAdoConnection* m_connection = nullptr;
    AdoRecordsetPtr m_rs;
};

// Opens the whole of one table, in table order, its name quoted: 1 rows, 0 none, -1 failed.
long OpenTable(CAdoRecordSet& records, const QString& table);

// A field of the current record as GetValueString gives it, but a stored floating-point
// number in its shortest exact text instead of "%g": values the user types (prices) are shown
// as typed. Empty without record or field.
QString ExactValueString(const CAdoRecordSet& records, long index);

// Writes the text a user typed into a field of the current record and saves the record at
// once; a refused value is cancelled. `stored` gets what the field holds afterwards, so an
// editor shows the stored value, not the typed one. True when saved.
bool WriteTypedValue(CAdoRecordSet& records, long index, const QString& text, QString& stored);
