#pragma once

#include <QString>
#include <map>
#include <memory>

class CAdoRecordSet;

// While one lives on a thread, the product tables the unit records look models up in are read
// once each and held, not read again for every unit: a report of a thousand units of one
// model reads their table once. Scopes nest; the outermost holds the tables. For a task that
// reads the product database without changing it.
class CHeldProductTables
{
public:
    CHeldProductTables();
    ~CHeldProductTables();
    CHeldProductTables(const CHeldProductTables&) = delete;
    CHeldProductTables& operator=(const CHeldProductTables&) = delete;

private:
    friend class CHeldProductTable;
    struct Table
    {
        std::unique_ptr<CAdoRecordSet> records; // null when the table could not be read
        bool lent = false;
    };
    std::map<QString, Table> m_tables;
    CHeldProductTables* m_pOuter;
};

// The records of one product table for a walk through them: the held ones while a scope lives
// and no other walk has them, else none (the caller reads the table itself).
class CHeldProductTable
{
public:
    explicit CHeldProductTable(const QString& table);
    ~CHeldProductTable();
    CHeldProductTable(const CHeldProductTable&) = delete;
    CHeldProductTable& operator=(const CHeldProductTable&) = delete;

    CAdoRecordSet* Records() const;

private:
    CHeldProductTables::Table* m_pTable = nullptr;
};

// A walk through one product table's records: the held ones where a scope lends them, else the
// table read for this walk alone.
class CProductTableWalk
{
public:
    explicit CProductTableWalk(const QString& table);
    ~CProductTableWalk();
    CProductTableWalk(const CProductTableWalk&) = delete;
    CProductTableWalk& operator=(const CProductTableWalk&) = delete;

    // None when the table could not be read.
    CAdoRecordSet* Records() const { return m_pRecords; }

private:
    const CHeldProductTable m_held;
    std::unique_ptr<CAdoRecordSet> m_pOwn;
    CAdoRecordSet* m_pRecords = nullptr;
};
