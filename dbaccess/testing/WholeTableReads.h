#pragma once

#include <QString>
#include <map>

class CAdoConnection;

// Counts, while it lives, the statements on the connection that read a whole table (SELECT *
// FROM, the row ids with it or not), by their text: a test sees which tables a task reads
// again. One at a time on a connection.
class WholeTableReads
{
public:
    explicit WholeTableReads(CAdoConnection& connection);
    ~WholeTableReads();
    WholeTableReads(const WholeTableReads&) = delete;
    WholeTableReads& operator=(const WholeTableReads&) = delete;

    const std::map<QString, int>& Counts() const { return m_counts; }

private:
    CAdoConnection& m_connection;
    std::map<QString, int> m_counts;
};
