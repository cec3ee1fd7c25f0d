#include "dbaccess/AdoRecordSet.h"

#include "core/base/Interaction.h"
#include "core/base/Numbers.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/FieldTypes.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace {

const QString kSource = QStringLiteral("SQLCipher");

// "select * From <table> [rest]": the table's name as an SQL identifier, and the rest.
bool splitTableQuery(const QString& sql, QString& table, QString& rest)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+(\"(?:[^\"]|\"\")+\"|\\[[^\\]]+\\]|`[^`]+`|"
                       "[^\\s;\"\\[`(,]+)(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = pattern.match(sql);
    if (!m.hasMatch())
        return false;
    table = m.captured(1);
    if (table.startsWith(QLatin1Char('[')) || table.startsWith(QLatin1Char('`')))
        table = QuoteIdentifier(table.mid(1, table.size() - 2));
    else if (!table.startsWith(QLatin1Char('"')))
        table = QuoteIdentifier(table);
    rest = m.captured(2);
    return true;
}

// Reads every row of a prepared query. The first column is the rowid when withRowid.
int readRows(sqlite3_stmt* stmt, bool withRowid, AdoRecordset& rs)
{
    const int first = withRowid ? 1 : 0;
    const int count = sqlite3_column_count(stmt);
    rs.fields.m_fields.clear();
    for (int c = first; c < count; ++c)
        rs.fields.m_fields.push_back(
            FieldOfDeclared(QString::fromUtf8(sqlite3_column_name(stmt, c)),
                            QString::fromUtf8(sqlite3_column_decltype(stmt, c))));
    rs.rows = AdoRows(count - first);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const long row = rs.rows.size();
        rs.rows.append(withRowid ? sqlite3_column_int64(stmt, 0) : 0);
        for (int c = first; c < count; ++c)
            rs.rows.set(row, c - first, ColumnValue(stmt, c));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// True when the column is the table's INTEGER PRIMARY KEY, which is the rowid itself.
bool isRowidAlias(sqlite3* db, const QString& quotedTable, const QString& column)
{
    QString table = quotedTable.mid(1, quotedTable.size() - 2);
    table.replace(QLatin1String("\"\""), QLatin1String("\""));
    const char* declared = nullptr;
    int primaryKey = 0;
    return sqlite3_table_column_metadata(db, nullptr, table.toUtf8().constData(),
                                         column.toUtf8().constData(), &declared, nullptr, nullptr,
                                         &primaryKey, nullptr) == SQLITE_OK &&
           primaryKey && declared && QString::fromUtf8(declared).toUpper() == "INTEGER";
}

} // namespace

const AdoField* AdoFields::GetItem(long index) const
{
    return index >= 0 && index < GetCount() ? &m_fields[index] : nullptr;
}

const AdoField* AdoFields::GetItem(const QString& name) const
{
    return GetItem(IndexOf(name));
}

long AdoFields::IndexOf(const QString& name) const
{
    for (long i = 0; i < GetCount(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

CAdoRecordSet::CAdoRecordSet() = default;

CAdoRecordSet::CAdoRecordSet(CAdoConnection* connection) : m_connection(connection) {}

CAdoRecordSet::~CAdoRecordSet()
{
    Close();
}

void CAdoRecordSet::SetAdoConnection(CAdoConnection* connection)
{
    m_connection = connection;
}

long CAdoRecordSet::Open(const QString& sql, const QVariantList& values, long, long, long)
{
    if (!m_connection)
        return -1;
    if (isOpen()) {
        fail(QStringLiteral("Operation is not allowed when the object is open."),
             QStringLiteral("SQLITE_MISUSE"), SQLITE_MISUSE);
        return -1;
    }
    sqlite3* db = m_connection->GetConnection();
    if (!db) {
        fail(QStringLiteral("Operation is not allowed when the connection is closed."),
             QStringLiteral("SQLITE_MISUSE"), SQLITE_MISUSE);
        return -1;
    }
    if (!m_rs)
        m_rs = std::make_shared<AdoRecordset>();
    *m_rs = AdoRecordset();

    // A query of one table reads each row's rowid too, so the row can be written back; a view
    // or a join has none and stays read-only.
    QString table, rest;
    const bool oneTable = splitTableQuery(sql, table, rest);
    sqlite3_stmt* stmt = nullptr;
    // The statement's tail points into this text, which must outlive every look at it.
    QByteArray text;
    const char* tail = nullptr;
    bool withRowid = false;
    if (oneTable) {
        text = ("SELECT rowid, * FROM " + table + rest).toUtf8();
        withRowid =
            sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, &tail) == SQLITE_OK;
        if (withRowid && !IsBlankTail(tail)) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
            withRowid = false;
        }
    }
    if (!withRowid) {
        text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, &tail) != SQLITE_OK) {
            m_connection->setSqliteError();
            m_connection->reportReadFailure();
            return -1;
        }
    }
    // One query that only reads: a text never runs a second statement or changes data here.
    const int placeholders = stmt ? sqlite3_bind_parameter_count(stmt) : 0;
    if (!stmt || !IsBlankTail(tail) || !sqlite3_stmt_readonly(stmt) ||
        sqlite3_column_count(stmt) == 0 || placeholders != values.size()) {
        sqlite3_finalize(stmt);
        fail(QStringLiteral("Expected one query that reads rows, with as many values as "
                            "placeholders (%1 values for %2 placeholders).")
                 .arg(values.size())
                 .arg(placeholders),
             QStringLiteral("SQLITE_MISUSE"), SQLITE_MISUSE);
        return -1;
    }
    int rc = SQLITE_OK;
    for (int i = 0; i < values.size() && rc == SQLITE_OK; ++i)
        rc = BindValue(stmt, i + 1, values[i]);
    if (rc == SQLITE_OK)
        rc = readRows(stmt, withRowid, *m_rs);
    if (rc != SQLITE_OK)
        m_connection->setSqliteError(); // before finalize, which forgets the error
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) {
        *m_rs = AdoRecordset();
        m_connection->reportReadFailure();
        return -1;
    }
    m_rs->table = withRowid ? table : QString();
    m_rs->open = true;
    return m_rs->rows.empty() ? 0 : 1;
}

int CAdoRecordSet::Close()
{
    if (!isOpen())
        return 1;
    // The fields stay, so a read after Close is told apart from a read of a field that is not
    // there.
    m_rs->open = false;
    m_rs->rows.clear();
    m_rs->pending.clear();
    m_rs->adding = false;
    m_rs->currentDeleted = false;
    m_rs->position = 0;
    return 1;
}

AdoRecordsetPtr& CAdoRecordSet::operator=(const AdoRecordsetPtr& recordset)
{
    Close();
    m_rs = recordset;
    return m_rs;
}

bool CAdoRecordSet::hasCurrent() const
{
    return isOpen() && !m_rs->currentDeleted && m_rs->position >= 0 &&
           m_rs->position < m_rs->rows.size();
}

void CAdoRecordSet::dropPending()
{
    if (m_rs->adding) {
        m_rs->rows.erase(m_rs->rows.size() - 1);
        m_rs->adding = false;
        m_rs->position = m_rs->positionBeforeAdd;
    }
    m_rs->pending.clear();
}

void CAdoRecordSet::fail(const QString& description, const QString& state, int native)
{
    if (m_connection)
        m_connection->setError({description, state, native, kSource});
}

int CAdoRecordSet::AddNew()
{
    if (!isOpen())
        return 0;
    if (m_rs->table.isEmpty()) {
        fail(QStringLiteral("The recordset cannot be updated."), QStringLiteral("SQLITE_READONLY"),
             SQLITE_READONLY);
        return 0;
    }
    dropPending();
    m_rs->positionBeforeAdd = m_rs->currentDeleted ? m_rs->position - 1 : m_rs->position;
    m_rs->rows.append(0);
    m_rs->adding = true;
    m_rs->currentDeleted = false;
    m_rs->position = m_rs->rows.size() - 1;
    return 1;
}

int CAdoRecordSet::Update()
{
    if (!isOpen())
        return 0;
    if (m_rs->pending.empty() && !m_rs->adding)
        return 1;
    if (!hasCurrent() || m_rs->table.isEmpty() || !m_connection) {
        fail(QStringLiteral("The recordset cannot be updated."), QStringLiteral("SQLITE_READONLY"),
             SQLITE_READONLY);
        return 0;
    }
    // Every value is converted before anything is written: one value the field cannot hold
    // refuses the whole record, as the stored record must stay as it was.
    sqlite3* db = m_connection->GetConnection();
    const long current = m_rs->position;
    qint64 rowid = m_rs->rows.rowid(current);
    QStringList columns;
    QVariantList stored;
    for (const auto& [index, value] : m_rs->pending) {
        const AdoField& field = m_rs->fields.m_fields[index];
        QVariant converted;
        if (!ToStored(value, field, converted)) {
            fail(QStringLiteral("Data type mismatch: field %1 cannot hold the value given.")
                     .arg(QuoteIdentifier(field.name)),
                 QStringLiteral("SQLITE_MISMATCH"), SQLITE_MISMATCH);
            return 0;
        }
        columns << QuoteIdentifier(field.name);
        stored << converted;
        if (db && converted.typeId() == QMetaType::LongLong &&
            isRowidAlias(db, m_rs->table, field.name))
            rowid = converted.toLongLong();
    }
    QString sql;
    if (m_rs->adding) {
        sql = columns.isEmpty()
                  ? "INSERT INTO " + m_rs->table + " DEFAULT VALUES"
                  : "INSERT INTO " + m_rs->table + " (" + columns.join(", ") + ") VALUES (" +
                        QStringList(columns.size(), QStringLiteral("?")).join(", ") + ")";
    } else {
        sql = "UPDATE " + m_rs->table + " SET " + columns.join(" = ?, ") + " = ? WHERE rowid = ?";
        stored << qlonglong(m_rs->rows.rowid(current));
    }
    if (!m_connection->Execute(sql, stored))
        return 0;
    if (!m_rs->adding && sqlite3_changes(db) != 1) {
        fail(QStringLiteral("The record to update is no longer in the table."),
             QStringLiteral("SQLITE_NOTFOUND"), SQLITE_NOTFOUND);
        return 0;
    }
    if (m_rs->adding)
        rowid = sqlite3_last_insert_rowid(db);

    // Read the record back as stored: defaults, the key and the database's conversions.
    AdoRecordset fresh;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = ("SELECT rowid, * FROM " + m_rs->table + " WHERE rowid = ?").toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) == SQLITE_OK &&
        sqlite3_bind_int64(stmt, 1, rowid) == SQLITE_OK &&
        readRows(stmt, true, fresh) == SQLITE_OK && fresh.rows.size() == 1 &&
        fresh.fields.GetCount() == m_rs->fields.GetCount()) {
        m_rs->rows.copyRow(current, fresh.rows, 0);
    }
    m_rs->rows.setRowid(current, rowid);
    sqlite3_finalize(stmt);
    m_rs->pending.clear();
    m_rs->adding = false;
    return 1;
}

int CAdoRecordSet::CancelUpdate()
{
    if (!isOpen())
        return 0;
    dropPending();
    return 1;
}

int CAdoRecordSet::Delete(long affect)
{
    constexpr long kCurrentRecord = 1;
    if (!isOpen() || affect != kCurrentRecord || !hasCurrent())
        return 0;
    if (m_rs->adding)
        return CancelUpdate();
    if (m_rs->table.isEmpty() || !m_connection) {
        fail(QStringLiteral("The recordset cannot be updated."), QStringLiteral("SQLITE_READONLY"),
             SQLITE_READONLY);
        return 0;
    }
    if (!m_connection->Execute("DELETE FROM " + m_rs->table + " WHERE rowid = ?",
                               {qlonglong(m_rs->rows.rowid(m_rs->position))}))
        return 0;
    if (sqlite3_changes(m_connection->GetConnection()) != 1) {
        fail(QStringLiteral("The record to delete is no longer in the table."),
             QStringLiteral("SQLITE_NOTFOUND"), SQLITE_NOTFOUND);
        return 0;
    }
    // The deleted record stays current until the next move; the position names its successor.
    m_rs->rows.erase(m_rs->position);
    m_rs->pending.clear();
    m_rs->currentDeleted = true;
    return 1;
}

int CAdoRecordSet::CancelBatch(long)
{
    return CancelUpdate();
}

int CAdoRecordSet::MoveFirst()
{
    return Move(0, 1);
}

int CAdoRecordSet::MoveLast()
{
    return Move(0, 2);
}

int CAdoRecordSet::MovePrevious()
{
    return Move(-1, 0);
}

int CAdoRecordSet::MoveNext()
{
    return Move(1, 0);
}

int CAdoRecordSet::Move(long count, long start)
{
    constexpr long kCurrent = 0, kFirst = 1, kLast = 2;
    if (!isOpen())
        return 0;
    dropPending();
    const long size = m_rs->rows.size();
    long target;
    if (start == kFirst || start == kLast) {
        if (size == 0)
            return 0;
        target = (start == kFirst ? 0 : size - 1) + count;
    } else if (start == kCurrent) {
        long position = m_rs->position;
        if (m_rs->currentDeleted) {
            // The deleted record sat between position - 1 and position.
            if (count == 0)
                return 0;
            target = count > 0 ? position + count - 1 : position + count;
        } else {
            if ((position >= size && count > 0) || (position < 0 && count < 0))
                return 0;
            target = position + count;
        }
    } else {
        return 0;
    }
    m_rs->position = std::clamp(target, -1L, size);
    m_rs->currentDeleted = false;
    return 1;
}

int CAdoRecordSet::IsEOF() const
{
    return isOpen() && !m_rs->currentDeleted && m_rs->position >= m_rs->rows.size() ? -1 : 0;
}

int CAdoRecordSet::IsBOF() const
{
    return isOpen() && !m_rs->currentDeleted && (m_rs->position < 0 || m_rs->rows.empty()) ? -1 : 0;
}

long CAdoRecordSet::GetRecordCount() const
{
    return isOpen() ? m_rs->rows.size() : 0;
}

long CAdoRecordSet::GetState() const
{
    return isOpen() ? 1 : 0;
}

long CAdoRecordSet::GetStatus() const
{
    constexpr long kNew = 1, kModified = 2, kDeleted = 4, kUnmodified = 8;
    if (isOpen() && m_rs->currentDeleted)
        return kDeleted;
    if (!hasCurrent())
        return 0;
    if (m_rs->adding)
        return kNew;
    return m_rs->pending.empty() ? kUnmodified : kModified;
}

const AdoFields* CAdoRecordSet::GetFields() const
{
    return m_rs ? &m_rs->fields : nullptr;
}

long CAdoRecordSet::GetFieldsCount() const
{
    return m_rs ? m_rs->fields.GetCount() : -1;
}

const AdoField* CAdoRecordSet::GetField(long index) const
{
    return m_rs ? m_rs->fields.GetItem(index) : nullptr;
}

QString CAdoRecordSet::GetFieldName(long index) const
{
    const AdoField* field = GetField(index);
    return field ? field->name : QString();
}

unsigned long CAdoRecordSet::GetFieldType(long index) const
{
    const AdoField* field = GetField(index);
    return field ? static_cast<unsigned long>(field->type) : 0UL;
}

unsigned long CAdoRecordSet::GetFieldAttributes(long index) const
{
    constexpr unsigned long kUpdatable = 0x4, kNullable = 0x20 | 0x40, kFixed = 0x10;
    const AdoField* field = GetField(index);
    if (!field)
        return ~0UL;
    unsigned long attributes = kNullable;
    if (!m_rs->table.isEmpty())
        attributes |= kUpdatable;
    if (field->type != adVarWChar && field->type != adVarBinary)
        attributes |= kFixed;
    return attributes;
}

long CAdoRecordSet::GetFieldDefineSize(long index) const
{
    const AdoField* field = GetField(index);
    return field ? field->definedSize : -1;
}

long CAdoRecordSet::GetFieldActualSize(long index) const
{
    const AdoField* field = GetField(index);
    if (!field || !hasCurrent())
        return -1;
    const QVariant value = FieldValue(m_rs->rows.stored(m_rs->position, index), *field);
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString)
        return long(value.toString().toUtf8().size());
    if (value.typeId() == QMetaType::QByteArray)
        return long(value.toByteArray().size());
    return field->definedSize;
}

bool CAdoRecordSet::readValue(QString& out, long index)
{
    if (!isOpen()) {
        // Shown as is in every program and language.
        MessageRequest request;
        request.caption = QStringLiteral("提示");
        request.text = QStringLiteral("数据库可能已经断开,\r\n请重新连接、然后重试.");
        request.icon = MessageIcon::Information;
        Interaction().message(request);
        return false;
    }
    if (index < 0 || !hasCurrent())
        return false;
    out = Format(GetCollect(index));
    return true;
}

int CAdoRecordSet::GetValueString(QString& out, long index)
{
    if (index < 0 || index >= GetFieldsCount())
        return 0;
    return readValue(out, index) ? 1 : 0;
}

int CAdoRecordSet::GetValueString(QString& out, const QString& fieldName)
{
    if (!isOpen())
        return readValue(out, -1) ? 1 : 0;
    return readValue(out, m_rs->fields.IndexOf(fieldName)) ? 1 : 0;
}

int CAdoRecordSet::PutCollect(long index, const QVariant& value)
{
    if (hasCurrent() && index >= 0 && index < m_rs->fields.GetCount())
        m_rs->pending[index] = value;
    return 0;
}

QVariant CAdoRecordSet::GetCollect(long index) const
{
    if (!isOpen() || !hasCurrent() || index < 0 || index >= m_rs->fields.GetCount())
        return {};
    const AdoField& field = m_rs->fields.m_fields[size_t(index)];
    const auto put = m_rs->pending.find(index);
    return put != m_rs->pending.end() ? PendingFieldValue(put->second, field)
                                      : FieldValue(m_rs->rows.stored(m_rs->position, index), field);
}

QString CAdoRecordSet::GetLastError() const
{
    return m_connection ? m_connection->GetLastError() : QString();
}

int CAdoRecordSet::Cancel()
{
    return m_connection ? m_connection->Cancel() : 0;
}

long OpenTable(CAdoRecordSet& records, const QString& table)
{
    return records.Open(QStringLiteral("select * From ") + QuoteIdentifier(table), 1, 3, 3);
}

QString ExactValueString(const CAdoRecordSet& records, long index)
{
    const QVariant value = records.GetCollect(index);
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return ExactNumber(value.toDouble());
    return CAdoRecordSet::Format(value);
}

bool WriteTypedValue(CAdoRecordSet& records, long index, const QString& text, QString& stored)
{
    records.PutCollect(index, text);
    const bool saved = records.Update() == 1;
    if (!saved)
        records.CancelUpdate();
    stored = ExactValueString(records, index);
    return saved;
}
