#pragma once

#include "dbaccess/AdoRecordsetData.h"

#include <QString>
#include <QVariantList>
#include <functional>

struct sqlite3;

// The one way the programs reach a database: an encrypted SQLite file (SQLCipher) opened
// with a connection text "Provider=...;Data Source=<path>;Jet OLEDB:Database Password=<pw>"
// (see DatabaseSettings.h). Nothing here throws; every member reports failure by its result
// and GetLastError describes the last provider error. The password never appears in an error
// text. The one thing shown is a read that fails because the database itself is damaged,
// unreadable or gone (rather than a query that is wrong): "Database error", once per opening
// (or per action the user takes again, see TellNextFailure), as every reader would catch it,
// so a damaged file never passes for an empty one. A file another program holds locked is
// waited for (setting "Database/BusyTimeout", milliseconds) and, when it stays locked, told as
// in use by another program, never as damaged.
class CAdoConnection
{
public:
    CAdoConnection();
    virtual ~CAdoConnection();
    CAdoConnection(const CAdoConnection&) = delete;
    CAdoConnection& operator=(const CAdoConnection&) = delete;

    // Nothing needs initialising before a connection; the programs' start-up still calls it. 1.
    static int OleInit();

    // Opens the file named by the text's Data Source (resolved without regard to case, so
    // "price.mdb" finds "Price.mdb") with its password. A missing file is never created.
    // 1 open; 0 for a missing, damaged or locked file and a wrong password. Options: ignored.
    int AdoConnect(const QString& connectionText, long options = -1);
    int Disconnect();   // 1 when it was open and is closed now, else 0
    int IsOpen() const; // 1 or 0
    // Reads every page of the open file: 1 when each holds together, 0 when one is damaged or
    // cannot be read (GetLastError tells which) or nothing is open. A file damaged past its
    // first pages opens, and its readers then lose what lies on the damaged ones.
    int CheckWholeFile();

    // The open SQLite handle (not owned), or null.
    sqlite3* GetConnection() const;

    // One block "Description: %s\r\n\r\nState: %s, Native: %d, Source: %s\r\n" per error of
    // the last failed operation; empty when there is none.
    QString GetLastError() const;

    // Seconds to wait for a database locked by another program; 1, or 0 without connection.
    int SetConnectTimeOut(long seconds);

    // What to tell the user after a failure: the file is in use by another program when it
    // stayed locked, else "Database error" or the text set below; translated.
    QString FailureText() const;
    // The text FailureText gives in place of "Database error" when this file is missing,
    // damaged or without a table its reader needs: a translation key whose %1 is the path.
    void SetUnreadableText(const QString& key);
    // Shows FailureText unless this opening has told the user of a failure already: for a
    // reader that cannot go on without what it failed to read (a missing table included).
    void ShowFailure();
    // The next failure is told even when this opening has told one: for an action the user
    // takes again after it failed (a language change), which must never fail without a word.
    void TellNextFailure();

    // Schema kind 20, the table list: a rowset with the columns TABLE_CATALOG, TABLE_SCHEMA,
    // TABLE_NAME and TABLE_TYPE ("TABLE"), for CAdoRecordSet::operator=. Null on failure.
    AdoRecordsetPtr OpenSchema(int schema);

    long BeginTrans(); // the new nesting level, -1 on failure
    int CommitTrans();
    int RollbackTrans();

    // Interrupts a running statement: 1 when a connection was there to interrupt, else 0.
    int Cancel();

    // Runs one statement that returns no rows (creating, copying or dropping a table) with
    // its "?" values bound. Names are quoted with QuoteIdentifier, values are never pasted
    // into the text. 1 done, 0 failed (GetLastError tells why).
    int Execute(const QString& sql, const QVariantList& values = {});

private:
    friend class CAdoRecordSet; // reports its errors here, as ADO's error collection does

    void setError(const AdoError& error);
    void setSqliteError();
    // After a failed read: tells the user when the last error is the database's own failure.
    void reportReadFailure();
    bool exec(const QByteArray& sql); // a fixed statement of the connection's own
    int endTransaction(bool commit);
    void close();
    static int onBusy(void* self, int tries);

    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_unreadableKey;
    int m_busyMilliseconds = 0;
    qint64 m_busySince = 0;
    int m_transactionLevel = 0;
    QList<AdoError> m_errors;
    bool m_failureReported = false; // since the last AdoConnect or TellNextFailure
};

// Called (in the waiting thread) each time a connection begins to wait for a database another
// program holds locked, with the file's path; none to stop.
void SetBusyWaitObserver(std::function<void(const QString& path)> observer);

// "name" with inner quotes doubled: a table or column name ("Capacity+Cooling+kW",
// "5HP^x", names with blanks) as an SQL identifier.
QString QuoteIdentifier(const QString& name);
