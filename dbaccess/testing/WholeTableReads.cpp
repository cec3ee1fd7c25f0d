/*
 * Hooks SQLite's statement trace and counts matching texts in a map that the callback reaches
 * through its context pointer.
 */
#include "dbaccess/testing/WholeTableReads.h"

#include "dbaccess/AdoConnection.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace {

int Count(unsigned, void* context, void*, void* sql)
{
    // Matches "select * From t" and "SELECT rowid, * FROM t", but not a statement that lists its
    // columns.
    static const QRegularExpression wholeTable(QStringLiteral(R"(^SELECT (rowid, )?\* FROM )"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString query = QString::fromUtf8(static_cast<const char*>(sql));
    if (query.contains(wholeTable))
        ++(*static_cast<std::map<QString, int>*>(context))[query];
    return 0;
}

} // namespace

WholeTableReads::WholeTableReads(CAdoConnection& connection) : m_connection(connection)
{
    sqlite3_trace_v2(m_connection.GetConnection(), SQLITE_TRACE_STMT, Count, &m_counts);
}

WholeTableReads::~WholeTableReads()
{
    // Removes the callback before the map it writes to is destroyed.
    sqlite3_trace_v2(m_connection.GetConnection(), 0, nullptr, nullptr);
}
