#include "dbaccess/FieldTypes.h"

#include "dbaccess/AdoVariant.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace {

struct DeclaredType
{
    const char* name;
    AdoDataType type;
    long size;
};

// The declared types the schemas use; see AdoVariant.h.
constexpr DeclaredType kDeclaredTypes[] = {
    {"INTEGER", adInteger, 4},
    {"INT", adInteger, 4},
    {"LONG", adInteger, 4},
    {"COUNTER", adInteger, 4},
    {"SMALLINT", adSmallInt, 2},
    {"SHORT", adSmallInt, 2},
    {"BIGINT", adBigInt, 8},
    {"TINYINT", adUnsignedTinyInt, 1},
    {"BYTE", adUnsignedTinyInt, 1},
    {"REAL", adDouble, 8},
    {"DOUBLE", adDouble, 8},
    {"DOUBLE PRECISION", adDouble, 8},
    {"FLOAT", adDouble, 8},
    {"SINGLE", adSingle, 4},
    {"TEXT", adVarWChar, 0},
    {"VARCHAR", adVarWChar, 0},
    {"NVARCHAR", adVarWChar, 0},
    {"CHAR", adVarWChar, 0},
    {"NCHAR", adVarWChar, 0},
    {"MEMO", adVarWChar, 0},
    {"BOOLEAN", adBoolean, 2},
    {"BIT", adBoolean, 2},
    {"YESNO", adBoolean, 2},
    {"DATETIME", adDate, 8},
    {"DATE", adDate, 8},
    {"DECIMAL", adDecimal, 16},
    {"NUMERIC", adDecimal, 16},
    {"CURRENCY", adCurrency, 8},
    {"MONEY", adCurrency, 8},
    {"BLOB", adVarBinary, 0},
};

// SQLite's own affinity rules for a type name the table does not know.
AdoDataType typeByAffinity(const QString& name)
{
    if (name.contains(QLatin1String("INT")))
        return adInteger;
    if (name.contains(QLatin1String("CHAR")) || name.contains(QLatin1String("CLOB")) ||
        name.contains(QLatin1String("TEXT")))
        return adVarWChar;
    if (name.contains(QLatin1String("BLOB")))
        return adVarBinary;
    if (name.contains(QLatin1String("REAL")) || name.contains(QLatin1String("FLOA")) ||
        name.contains(QLatin1String("DOUB")))
        return adDouble;
    return adEmpty;
}

QString textOf(const StoredValue& value)
{
    return QString::fromUtf8(value.bytes, value.length);
}

QVariant byStorage(const StoredValue& value)
{
    switch (value.kind) {
    case StoredValue::Integer:
        if (value.integer >= std::numeric_limits<int>::min() &&
            value.integer <= std::numeric_limits<int>::max())
            return QVariant(int(value.integer));
        return QVariant(qlonglong(value.integer));
    case StoredValue::Real:
        return QVariant(value.real);
    case StoredValue::Text:
        return QVariant(textOf(value));
    case StoredValue::Blob:
        return QVariant(QByteArray(value.bytes, value.length));
    default:
        return QVariant();
    }
}

// "2008-05-01 00:00:00", "2008-05-01T00:00", "2008-05-01"; an invalid QDateTime otherwise.
// Times are kept as written, without a time zone, so no daylight-saving gap can lose one.
QDateTime parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    const QDate date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return {};
    if (t.size() == 10)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    if (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T'))
        return {};
    const QString timeText = t.mid(11);
    QTime time = QTime::fromString(timeText, QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(timeText, QStringLiteral("HH:mm"));
    return time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

QString dateText(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Kinds of variant that hold a whole number within 64 signed bits (a bool as 0 or 1).
bool isWholeNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isNumericType(AdoDataType type)
{
    switch (type) {
    case adInteger:
    case adSmallInt:
    case adBigInt:
    case adUnsignedTinyInt:
    case adDouble:
    case adSingle:
    case adDecimal:
    case adCurrency:
    case adBoolean:
        return true;
    default:
        return false;
    }
}

// The number a value stands for; false for a text that is no number and for other kinds.
bool numberOf(const QVariant& value, AdoDataType type, double& number, qint64& whole, bool& isWhole)
{
    isWhole = false;
    const int id = value.typeId();
    if (id == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (type == adBoolean) {
            static const QStringList yes = {"TRUE", "YES", "ON"}, no = {"FALSE", "NO", "OFF"};
            if (yes.contains(text, Qt::CaseInsensitive) || no.contains(text, Qt::CaseInsensitive)) {
                whole = yes.contains(text, Qt::CaseInsensitive) ? 1 : 0;
                number = double(whole);
                isWhole = true;
                return true;
            }
        }
        bool ok = false;
        whole = text.toLongLong(&ok);
        if (ok) {
            number = double(whole);
            isWhole = true;
            return true;
        }
        number = text.toDouble(&ok);
        return ok && std::isfinite(number);
    }
    if (id == qMetaTypeId<AdoDecimal>()) {
        number = value.value<AdoDecimal>().value;
        return std::isfinite(number);
    }
    if (id == qMetaTypeId<AdoCurrency>()) {
        number = value.value<AdoCurrency>().value;
        return std::isfinite(number);
    }
    if (isWholeNumberType(id)) {
        whole = value.toLongLong();
        number = double(whole);
        isWhole = true;
        return true;
    }
    switch (id) {
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        number = value.toDouble();
        return std::isfinite(number);
    default:
        return false;
    }
}

bool toStoredNumber(const QVariant& value, const AdoField& field, QVariant& stored)
{
    double number = 0;
    qint64 whole = 0;
    bool isWhole = false;
    if (!numberOf(value, field.type, number, whole, isWhole))
        return false;
    qint64 low = std::numeric_limits<qint64>::min(), high = std::numeric_limits<qint64>::max();
    switch (field.type) {
    case adDouble:
    case adSingle:
    case adDecimal:
    case adCurrency:
        stored = number;
        return true;
    case adBoolean:
        stored = qlonglong(number != 0 ? 1 : 0);
        return true;
    case adInteger:
        low = std::numeric_limits<qint32>::min();
        high = std::numeric_limits<qint32>::max();
        break;
    case adSmallInt:
        low = std::numeric_limits<qint16>::min();
        high = std::numeric_limits<qint16>::max();
        break;
    case adUnsignedTinyInt:
        low = 0;
        high = 255;
        break;
    default:
        break;
    }
    if (!isWhole) {
        // 2^63 itself is out of range, so compare below it.
        if (!(number >= -9.2e18 && number <= 9.2e18))
            return false;
        whole = std::llround(number);
    }
    if (whole < low || whole > high)
        return false;
    stored = qlonglong(whole);
    return true;
}

QString textOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QDateTime:
        return dateText(value.toDateTime());
    case QMetaType::QDate:
        return dateText(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC));
    default:
        if (value.typeId() == qMetaTypeId<AdoDecimal>())
            return QString::number(value.value<AdoDecimal>().value, 'g',
                                   QLocale::FloatingPointShortest);
        if (value.typeId() == qMetaTypeId<AdoCurrency>())
            return QString::number(value.value<AdoCurrency>().value, 'g',
                                   QLocale::FloatingPointShortest);
        return value.toString();
    }
}

} // namespace

AdoField FieldOfDeclared(const QString& name, const QString& declaredType)
{
    AdoField field;
    field.name = name;
    field.declaredType = declaredType;
    const QString upper = declaredType.toUpper();
    const qsizetype paren = upper.indexOf(QLatin1Char('('));
    const QString base = upper.left(paren).simplified();
    if (paren >= 0) {
        static const QRegularExpression size(QStringLiteral("^\\(\\s*(\\d+)"));
        const QRegularExpressionMatch m = size.match(upper.mid(paren));
        if (m.hasMatch())
            field.definedSize = m.captured(1).toLong();
    }
    field.type = typeByAffinity(base);
    for (const DeclaredType& known : kDeclaredTypes) {
        if (base == QLatin1String(known.name)) {
            field.type = known.type;
            if (field.definedSize == 0 || field.type != adVarWChar)
                field.definedSize = known.size;
            break;
        }
    }
    return field;
}

StoredValue ColumnValue(sqlite3_stmt* stmt, int column)
{
    StoredValue value;
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        value.kind = StoredValue::Integer;
        value.integer = sqlite3_column_int64(stmt, column);
        break;
    case SQLITE_FLOAT:
        value.kind = StoredValue::Real;
        value.real = sqlite3_column_double(stmt, column);
        break;
    case SQLITE_TEXT:
        value.kind = StoredValue::Text;
        value.bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        value.length = sqlite3_column_bytes(stmt, column);
        break;
    case SQLITE_BLOB:
        value.kind = StoredValue::Blob;
        value.bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        value.length = sqlite3_column_bytes(stmt, column);
        break;
    default:
        break;
    }
    return value;
}

QVariant FieldValue(const StoredValue& value, const AdoField& field)
{
    if (value.kind == StoredValue::Null)
        return QVariant();
    const bool integer = value.kind == StoredValue::Integer;
    const bool numeric = integer || value.kind == StoredValue::Real;
    const double number = integer ? double(value.integer) : value.real;
    switch (field.type) {
    case adInteger:
        if (integer)
            return byStorage(value);
        break;
    case adSmallInt:
        if (integer && value.integer >= std::numeric_limits<qint16>::min() &&
            value.integer <= std::numeric_limits<qint16>::max())
            return QVariant::fromValue(short(value.integer));
        break;
    case adBigInt:
        if (integer)
            return QVariant(qlonglong(value.integer));
        break;
    case adUnsignedTinyInt:
        if (integer && value.integer >= 0 && value.integer <= 255)
            return QVariant::fromValue(uchar(value.integer));
        break;
    case adDouble:
        if (numeric)
            return QVariant(number);
        break;
    case adSingle:
        if (numeric)
            return QVariant(float(number));
        break;
    case adVarWChar:
        // A number in a text column reads as SQLite writes it as text.
        if (value.kind == StoredValue::Text)
            return QVariant(textOf(value));
        if (integer)
            return QVariant(QString::number(value.integer));
        if (numeric)
            return QVariant(QString::number(value.real, 'g', 15));
        break;
    case adBoolean:
        if (numeric)
            return QVariant(number != 0);
        break;
    case adDate:
        if (value.kind == StoredValue::Text) {
            const QDateTime dt = parseDateTime(textOf(value));
            if (dt.isValid())
                return QVariant(dt);
        }
        break;
    case adDecimal:
        if (numeric)
            return QVariant::fromValue(AdoDecimal{number});
        break;
    case adCurrency:
        if (numeric)
            return QVariant::fromValue(AdoCurrency{number});
        break;
    default:
        break;
    }
    return byStorage(value);
}

bool ToStored(const QVariant& value, const AdoField& field, QVariant& stored)
{
    if (value.isNull()) {
        stored = QVariant();
        return true;
    }
    if (isNumericType(field.type))
        return toStoredNumber(value, field, stored);
    switch (field.type) {
    case adVarWChar: {
        if (value.typeId() == QMetaType::QByteArray)
            return false;
        const QString text = textOf(value);
        if (field.definedSize > 0 && text.size() > field.definedSize)
            return false;
        stored = text;
        return true;
    }
    case adDate: {
        QDateTime dt;
        if (value.typeId() == QMetaType::QDateTime)
            dt = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0), Qt::UTC);
        else if (value.typeId() == QMetaType::QString)
            dt = parseDateTime(value.toString());
        if (!dt.isValid())
            return false;
        stored = dateText(dt);
        return true;
    }
    case adVarBinary:
        if (value.typeId() == QMetaType::QByteArray)
            stored = value;
        else if (value.typeId() == QMetaType::QString)
            stored = value.toString().toUtf8();
        else
            return false;
        return true;
    default: {
        AdoField byValue = field;
        double number = 0;
        qint64 whole = 0;
        bool isWhole = false;
        const bool isText =
            value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QDateTime ||
            value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QByteArray;
        if (!isText && numberOf(value, adEmpty, number, whole, isWhole)) {
            stored = isWhole ? QVariant(qlonglong(whole)) : QVariant(number);
            return true;
        }
        byValue.type = value.typeId() == QMetaType::QByteArray ? adVarBinary : adVarWChar;
        return ToStored(value, byValue, stored);
    }
    }
}

QVariant PendingFieldValue(const QVariant& value, const AdoField& field)
{
    QVariant converted;
    if (!ToStored(value, field, converted))
        return value;
    StoredValue stored;
    QByteArray bytes;
    switch (converted.typeId()) {
    case QMetaType::LongLong:
        stored.kind = StoredValue::Integer;
        stored.integer = converted.toLongLong();
        break;
    case QMetaType::Double:
        stored.kind = StoredValue::Real;
        stored.real = converted.toDouble();
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        stored.kind =
            converted.typeId() == QMetaType::QString ? StoredValue::Text : StoredValue::Blob;
        bytes = converted.typeId() == QMetaType::QString ? converted.toString().toUtf8()
                                                         : converted.toByteArray();
        stored.bytes = bytes.constData();
        stored.length = bytes.size();
        break;
    default:
        break;
    }
    return FieldValue(stored, field);
}

bool IsBlankTail(const char* tail)
{
    for (; *tail; ++tail)
        if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';')
            return false;
    return true;
}

int BindValue(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    if (isWholeNumberType(value.typeId()))
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    switch (value.typeId()) {
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(stmt, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    default: {
        if (value.typeId() == qMetaTypeId<AdoDecimal>())
            return sqlite3_bind_double(stmt, index, value.value<AdoDecimal>().value);
        if (value.typeId() == qMetaTypeId<AdoCurrency>())
            return sqlite3_bind_double(stmt, index, value.value<AdoCurrency>().value);
        const QByteArray text = textOf(value).toUtf8();
        return sqlite3_bind_text64(stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    }
}
