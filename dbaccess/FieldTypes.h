#pragma once

#include "dbaccess/AdoRecordsetData.h"

#include <QVariant>

struct sqlite3_stmt;

// The declared types of the schemas turned into field types, stored values into variants
// (see AdoVariant.h for the table), and variants back into values a field can hold.

// The field of a column from its declared type ("VARCHAR(50)", "DOUBLE", "").
AdoField FieldOfDeclared(const QString& name, const QString& declaredType);

// Column `column` of the current row of `stmt` as stored; its bytes live until the next step.
StoredValue ColumnValue(sqlite3_stmt* stmt, int column);

// A stored value as the variant of its field's type.
QVariant FieldValue(const StoredValue& value, const AdoField& field);

// `value` converted to what the field stores (qlonglong, double, QString, QByteArray or
// null); false when the field cannot hold it: a text that is no number in a numeric column,
// a number out of the column's range, a text longer than VARCHAR(n), an unknown date.
bool ToStored(const QVariant& value, const AdoField& field, QVariant& stored);

// A value put into a field as the field reads it once saved; as given when the field cannot
// hold it (Update will refuse it).
QVariant PendingFieldValue(const QVariant& value, const AdoField& field);

// Binds a variant to parameter `index` (from 1) by its own type. SQLITE_OK or an error.
int BindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

// True when what sqlite3_prepare left after the first statement holds no other statement.
bool IsBlankTail(const char* tail);
