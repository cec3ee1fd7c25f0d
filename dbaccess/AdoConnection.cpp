#include "dbaccess/AdoConnection.h"

#include "core/base/AppPaths.h"
#include "core/base/AppSettings.h"
#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/FieldTypes.h"
#include "dbaccess/cipher/CipherKey.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>

namespace {

// Another program's write holds the file for a moment; a start-up must outlast a few of them.
constexpr int kDefaultBusyMilliseconds = 10000;

std::function<void(const QString&)>& busyObserver()
{
    static std::function<void(const QString&)> observer;
    return observer;
}

const QString kSource = QStringLiteral("SQLCipher");

// The name of a result code's primary part, as the State of an error block.
QString stateOf(int code)
{
    static const char* const names[] = {
        "SQLITE_OK",       "SQLITE_ERROR",     "SQLITE_INTERNAL", "SQLITE_PERM",
        "SQLITE_ABORT",    "SQLITE_BUSY",      "SQLITE_LOCKED",   "SQLITE_NOMEM",
        "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR",    "SQLITE_CORRUPT",
        "SQLITE_NOTFOUND", "SQLITE_FULL",      "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",
        "SQLITE_EMPTY",    "SQLITE_SCHEMA",    "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
        "SQLITE_MISMATCH", "SQLITE_MISUSE",    "SQLITE_NOLFS",    "SQLITE_AUTH",
        "SQLITE_FORMAT",   "SQLITE_RANGE",     "SQLITE_NOTADB",
    };
    const int primary = code & 0xff;
    return primary < int(std::size(names)) ? QLatin1String(names[primary]) : QString();
}

// Codes of a database that cannot be read as such, whatever the query: ADO raises these
// while reading, where a wrong query fails its Open quietly.
bool isDatabaseFailure(int code)
{
    switch (code & 0xff) {
    case SQLITE_PERM:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
    case SQLITE_NOTADB:
        return true;
    default:
        return false;
    }
}

bool isLocked(int code)
{
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

AdoError sqliteError(sqlite3* db)
{
    return {QString::fromUtf8(sqlite3_errmsg(db)), stateOf(sqlite3_extended_errcode(db)),
            sqlite3_extended_errcode(db), kSource};
}

} // namespace

CAdoConnection::CAdoConnection() = default;

CAdoConnection::~CAdoConnection()
{
    Disconnect();
}

int CAdoConnection::OleInit()
{
    return 1;
}

int CAdoConnection::AdoConnect(const QString& connectionText, long /*options*/)
{
    close();
    m_errors.clear();
    m_failureReported = false;
    m_path.clear();
    const ConnectionParts parts = ParseConnectionText(connectionText);
    if (parts.dataSource.isEmpty()) {
        setError({QStringLiteral("The connection text names no data source."),
                  stateOf(SQLITE_CANTOPEN), SQLITE_CANTOPEN, kSource});
        return 0;
    }
    const QString path = ResolveAppPath(parts.dataSource, PathUse::Read);
    m_path = path;
    // SQLite takes an empty file for an empty database; to the programs it is a damaged one.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() == 0) {
        setError({QStringLiteral("file is encrypted or is not a database"), stateOf(SQLITE_NOTADB),
                  SQLITE_NOTADB, kSource});
        return 0;
    }
    // Without SQLITE_OPEN_CREATE a missing file stays missing. A connection is used by one
    // thread only, so it takes no locks.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        m_busyMilliseconds = std::max(
            0,
            AppSetting(QStringLiteral("Database/BusyTimeout"), kDefaultBusyMilliseconds).toInt());
        sqlite3_busy_handler(m_db, &CAdoConnection::onBusy, this);
        rc = ApplyDatabaseKey(m_db, parts.password.toStdString());
    }
    if (rc == SQLITE_OK)
        rc = CheckDatabaseKey(m_db);
    if (rc != SQLITE_OK) {
        if (m_db)
            setSqliteError();
        close();
        return 0;
    }
    return 1;
}

int CAdoConnection::Disconnect()
{
    if (!m_db)
        return 0;
    close();
    return 1;
}

int CAdoConnection::IsOpen() const
{
    return m_db ? 1 : 0;
}

int CAdoConnection::CheckWholeFile()
{
    m_errors.clear();
    if (!m_db)
        return 0;
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check(1)", -1, &check, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(check);
    const bool intact =
        rc == SQLITE_ROW &&
        qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    if (rc == SQLITE_ROW && !intact)
        setError({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))),
                  stateOf(SQLITE_CORRUPT), SQLITE_CORRUPT, kSource});
    else if (!intact)
        setSqliteError();
    sqlite3_finalize(check);
    return intact ? 1 : 0;
}

sqlite3* CAdoConnection::GetConnection() const
{
    return m_db;
}

QString CAdoConnection::GetLastError() const
{
    QString text;
    for (const AdoError& e : m_errors)
        text += QStringLiteral("Description: %1\r\n\r\nState: %2, Native: %3, Source: %4\r\n")
                    .arg(e.description, e.state, QString::number(e.native), e.source);
    return text;
}

int CAdoConnection::SetConnectTimeOut(long seconds)
{
    if (!m_db || seconds < 0)
        return 0;
    m_busyMilliseconds = int(std::min<long>(seconds, 86400) * 1000);
    return 1;
}

// Waits in short steps, as SQLite's own busy timeout does, telling the observer once a wait.
int CAdoConnection::onBusy(void* self, int tries)
{
    auto* connection = static_cast<CAdoConnection*>(self);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (tries == 0) {
        connection->m_busySince = now;
        if (busyObserver())
            busyObserver()(connection->m_path);
    }
    const qint64 left = connection->m_busySince + connection->m_busyMilliseconds - now;
    if (left <= 0)
        return 0;
    sqlite3_sleep(int(std::min<qint64>({left, 1 + tries, 50})));
    return 1;
}

QString CAdoConnection::FailureText() const
{
    if (!m_errors.isEmpty() && isLocked(m_errors.back().native))
        return Translate(QStringLiteral("This file is in use by another program:\n%1\nWait until "
                                        "that program has finished with it, then try again."))
            .arg(QDir::toNativeSeparators(m_path));
    if (!m_unreadableKey.isEmpty())
        return Translate(m_unreadableKey).arg(QDir::toNativeSeparators(m_path));
    return Translate(QStringLiteral("Database error"));
}

void CAdoConnection::SetUnreadableText(const QString& key)
{
    m_unreadableKey = key;
}

AdoRecordsetPtr CAdoConnection::OpenSchema(int schema)
{
    constexpr int kTables = 20;
    if (!m_db)
        return nullptr;
    if (schema != kTables) {
        setError({QStringLiteral("Schema kind %1 is not supported.").arg(schema),
                  stateOf(SQLITE_ERROR), SQLITE_ERROR, kSource});
        return nullptr;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db,
                           "SELECT name FROM sqlite_master WHERE type = 'table' "
                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        setSqliteError();
        reportReadFailure();
        return nullptr;
    }
    auto rs = std::make_shared<AdoRecordset>();
    for (const char* name : {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"})
        rs->fields.m_fields.push_back(FieldOfDeclared(QLatin1String(name), QStringLiteral("TEXT")));
    rs->rows = AdoRows(long(rs->fields.m_fields.size()));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const long row = rs->rows.size();
        rs->rows.append(0);
        rs->rows.set(row, 2, ColumnValue(stmt, 0));
        rs->rows.set(row, 3, {StoredValue::Text, 0, 0, "TABLE", 5});
    }
    if (rc != SQLITE_DONE) {
        setSqliteError();
        sqlite3_finalize(stmt);
        reportReadFailure();
        return nullptr;
    }
    sqlite3_finalize(stmt);
    rs->open = true;
    return rs;
}

long CAdoConnection::BeginTrans()
{
    if (!m_db)
        return -1;
    // Nested levels are savepoints inside the one transaction.
    if (!exec(m_transactionLevel == 0
                  ? QByteArray("BEGIN")
                  : "SAVEPOINT level" + QByteArray::number(m_transactionLevel + 1)))
        return -1;
    return ++m_transactionLevel;
}

int CAdoConnection::CommitTrans()
{
    return endTransaction(true);
}

int CAdoConnection::RollbackTrans()
{
    return endTransaction(false);
}

int CAdoConnection::endTransaction(bool commit)
{
    if (!m_db || m_transactionLevel == 0)
        return 0;
    const QByteArray level = "level" + QByteArray::number(m_transactionLevel);
    QByteArray sql;
    if (m_transactionLevel == 1)
        sql = commit ? "COMMIT" : "ROLLBACK";
    else
        sql = commit ? "RELEASE " + level : "ROLLBACK TO " + level + "; RELEASE " + level;
    if (!exec(sql))
        return 0;
    --m_transactionLevel;
    return 1;
}

bool CAdoConnection::exec(const QByteArray& sql)
{
    if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    setSqliteError();
    return false;
}

int CAdoConnection::Cancel()
{
    if (!m_db)
        return 0;
    sqlite3_interrupt(m_db);
    return 1;
}

int CAdoConnection::Execute(const QString& sql, const QVariantList& values)
{
    if (!m_db)
        return 0;
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, &tail) != SQLITE_OK) {
        setSqliteError();
        return 0;
    }
    int rc = SQLITE_OK;
    if (!stmt || !IsBlankTail(tail) || sqlite3_bind_parameter_count(stmt) != values.size()) {
        sqlite3_finalize(stmt);
        setError({QStringLiteral("Expected one statement with %1 values.").arg(values.size()),
                  stateOf(SQLITE_MISUSE), SQLITE_MISUSE, kSource});
        return 0;
    }
    for (int i = 0; i < values.size() && rc == SQLITE_OK; ++i)
        rc = BindValue(stmt, i + 1, values[i]);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rc = SQLITE_OK;
    if (rc != SQLITE_DONE)
        setSqliteError();
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? 1 : 0;
}

void CAdoConnection::setError(const AdoError& error)
{
    m_errors = {error};
}

void CAdoConnection::setSqliteError()
{
    if (m_db)
        setError(sqliteError(m_db));
}

void CAdoConnection::reportReadFailure()
{
    if (m_failureReported || m_errors.isEmpty())
        return;
    const int code = m_errors.back().native;
    if (isDatabaseFailure(code) || isLocked(code))
        ShowFailure();
}

void CAdoConnection::ShowFailure()
{
    if (m_failureReported)
        return;
    m_failureReported = true;
    ShowMessage(FailureText());
}

void CAdoConnection::TellNextFailure()
{
    m_failureReported = false;
}

void CAdoConnection::close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_transactionLevel = 0;
}

void SetBusyWaitObserver(std::function<void(const QString& path)> observer)
{
    busyObserver() = std::move(observer);
}

QString QuoteIdentifier(const QString& name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}
