#pragma once

#include <QString>

class CAdoConnection;

// The statements that change the structure of the product database. Each names its tables as
// quoted identifiers and runs one statement per call, so no text, whatever it holds, can
// change what a statement does. Every function runs in a transaction of its own, nested in
// the caller's when there is one: it changes all or nothing.

// A transaction on a connection, rolled back when it is left without Commit.
class CTransaction
{
public:
    explicit CTransaction(CAdoConnection& connection);
    ~CTransaction();
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    bool IsOpen() const { return m_open; }
    bool Commit();

private:
    CAdoConnection& m_connection;
    bool m_open;
};

// A full copy of a table under a new name: its declared columns, key and checks as the
// original's definition gives them, then its records. False when the source is missing or
// the name is taken.
bool CopyTable(CAdoConnection& connection, const QString& from, const QString& to);
bool DropTable(CAdoConnection& connection, const QString& table);
bool RenameTable(CAdoConnection& connection, const QString& from, const QString& to);

// A table's stored definition ("CREATE TABLE <name> (...)") naming another table; empty when
// the text is no table definition.
QString RenamedTableDefinition(const QString& definition, const QString& newName);
