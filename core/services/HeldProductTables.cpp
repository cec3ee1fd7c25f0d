/*
 * Lets walks on one thread share product tables that were read once. Scopes are chained through a
 * thread-local pointer to the innermost, and the outermost one's map keeps the records.
 * CProductTableWalk asks for held records first and reads the table itself when it gets none.
 */
#include "core/services/HeldProductTables.h"

#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"

namespace {

thread_local CHeldProductTables* t_pInnermost = nullptr;

} // namespace

CHeldProductTables::CHeldProductTables() : m_pOuter(t_pInnermost)
{
    t_pInnermost = this;
}

CHeldProductTables::~CHeldProductTables()
{
    // Scopes must end in the reverse order of their start, or this pointer would name one already
    // gone.
    t_pInnermost = m_pOuter;
}

CHeldProductTable::CHeldProductTable(const QString& table)
{
    CHeldProductTables* scope = t_pInnermost;
    if (!scope)
        return;
    while (scope->m_pOuter)
        scope = scope->m_pOuter;
    // The entry stays even when the read fails, so later requests in the scope do not repeat the
    // read here.
    auto [at, added] = scope->m_tables.try_emplace(table);
    CHeldProductTables::Table& held = at->second;
    if (added) {
        held.records = std::make_unique<CAdoRecordSet>(ProductDb());
        if (OpenTable(*held.records, table) != 1)
            held.records.reset();
    }
    // A record set has one current position, so a second walk inside the first gets none and reads
    // its own.
    if (held.records && !held.lent) {
        held.lent = true;
        // The pointer stays valid while other tables are added, as a std::map does not move its
        // elements.
        m_pTable = &held;
    }
}

CHeldProductTable::~CHeldProductTable()
{
    if (m_pTable)
        m_pTable->lent = false;
}

CAdoRecordSet* CHeldProductTable::Records() const
{
    return m_pTable ? m_pTable->records.get() : nullptr;
}

CProductTableWalk::CProductTableWalk(const QString& table) : m_held(table)
{
    m_pRecords = m_held.Records();
    if (m_pRecords)
        return;
    m_pOwn = std::make_unique<CAdoRecordSet>(ProductDb());
    if (OpenTable(*m_pOwn, table) == 1)
        m_pRecords = m_pOwn.get();
}

CProductTableWalk::~CProductTableWalk() = default;
