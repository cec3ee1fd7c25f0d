#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The data behind a CAdoRecordSet: the rows of one query read into memory in table order
// (a static cursor), their rowids for writing back, and the pending edit of the current row.

struct AdoError
{
    QString description;
    QString state;
    int native = 0;
    QString source;
};

// Data type numbers of the fields, as the programs compare them.
enum AdoDataType : unsigned long
{
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBoolean = 11,
    adDecimal = 14,
    adUnsignedTinyInt = 17,
    adBigInt = 20,
    adVarBinary = 204,
    adVarWChar = 202,
};

struct AdoField
{
    QString name;
    QString declaredType; // as the schema writes it, "VARCHAR(50)"; empty for expressions
    AdoDataType type = adEmpty;
    long definedSize = 0; // the n of VARCHAR(n), else the size of the type
};

class AdoFields
{
public:
    long GetCount() const { return long(m_fields.size()); }
    const AdoField* GetItem(long index) const;
    const AdoField* GetItem(const QString& name) const; // without regard to case
    long IndexOf(const QString& name) const;            // -1 when missing

    std::vector<AdoField> m_fields;
};

// One value as the database stores it: a number, or the bytes of a text (UTF-8) or blob.
struct StoredValue
{
    enum Kind : quint8
    {
        Null,
        Integer,
        Real,
        Text,
        Blob
    };
    Kind kind = Null;
    qint64 integer = 0;
    double real = 0;
    const char* bytes = nullptr;
    qsizetype length = 0;
};

// The rows of a query, with each row's rowid (0 for a record added but not saved yet). Values
// are kept as stored, 16 bytes each, texts in one byte block per block of rows, and become
// variants of their field's type when read: a large table costs few allocations.
//
// Rows are addressed by their position among the rows still there. A deleted row stays where
// it is stored and only leaves the count of live rows (a Fenwick tree), so deleting costs the
// same wherever the row stands; its bytes are freed with the rows.
class AdoRows
{
public:
    explicit AdoRows(long width = 0) : m_width(width) {}

    long size() const { return m_live; }
    bool empty() const { return m_live == 0; }
    qint64 rowid(long row) const { return m_rowids[size_t(stored(row))]; }
    void setRowid(long row, qint64 rowid) { m_rowids[size_t(stored(row))] = rowid; }

    void append(qint64 rowid); // a row of nulls at the end
    void set(long row, long column, const StoredValue& value);
    StoredValue stored(long row, long column) const;
    void copyRow(long row, const AdoRows& from, long fromRow);
    void erase(long row);
    void clear();

private:
    struct Cell
    {
        StoredValue::Kind kind = StoredValue::Null;
        quint32 length = 0;
        union {
            qint64 integer = 0;
            double real;
            quint64 offset; // of a text's bytes in the block's byte store
        };
    };
    struct Block
    {
        std::vector<Cell> cells;
        std::string bytes;
    };
    static constexpr long kBlockRows = 1024;

    // Where the row-th live row is stored.
    long stored(long row) const;
    Cell& cell(long row, long column);
    const Cell& cell(long row, long column) const;

    long m_width;
    long m_live = 0;
    std::vector<qint64> m_rowids;                        // by stored row, deleted ones too
    std::vector<long> m_liveTree = std::vector<long>(1); // Fenwick tree of live stored rows
    std::vector<Block> m_blocks;
};

struct AdoRecordset
{
    bool open = false;
    QString table; // quoted name of the one table the query reads; empty: read-only
    AdoFields fields;
    AdoRows rows;
    long position = 0;                // -1 before the first row, rows.size() after the last
    bool currentDeleted = false;      // the current record was deleted; position is its successor
    bool adding = false;              // the last row is a record added and not saved yet
    long positionBeforeAdd = 0;       // where a cancelled new record returns to
    std::map<long, QVariant> pending; // field index -> value put since the last Update
};

using AdoRecordsetPtr = std::shared_ptr<AdoRecordset>;
