#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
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

struct AdoRow
{
    qint64 rowid = 0; // 0 for a record added but not saved yet
    std::vector<QVariant> values;
};

struct AdoRecordset
{
    bool open = false;
    QString table; // quoted name of the one table the query reads; empty: read-only
    AdoFields fields;
    std::vector<AdoRow> rows;
    long position = 0;                // -1 before the first row, rows.size() after the last
    bool currentDeleted = false;      // the current record was deleted; position is its successor
    bool adding = false;              // the last row is a record added and not saved yet
    long positionBeforeAdd = 0;       // where a cancelled new record returns to
    std::map<long, QVariant> pending; // field index -> value put since the last Update
};

using AdoRecordsetPtr = std::shared_ptr<AdoRecordset>;
