/*
 * Shares a table's columns out over printed parts. Group sizes become runs of column numbers,
 * which are then packed greedily, in order, behind a fresh copy of the key columns.
 */
#include "platform/office/ColumnParts.h"

#include <algorithm>
#include <numeric>

namespace office {

std::vector<std::vector<int>> ColumnParts(const std::vector<double>& needs,
                                          const WordTable::ColumnGroups& groups, double room)
{
    const int columns = int(needs.size());
    auto need = [&](const std::vector<int>& part) {
        double sum = 0;
        for (int column : part)
            sum += needs[size_t(column - 1)];
        return sum;
    };
    std::vector<int> all(size_t(columns), 0);
    std::iota(all.begin(), all.end(), 1);
    if (groups.sizes.empty() || need(all) <= room)
        return {all};

    const int keyColumns = std::clamp(groups.keyColumns, 0, columns);
    const std::vector<int> keys(all.begin(), all.begin() + keyColumns);
    std::vector<std::vector<int>> grouped;
    int next = keyColumns;
    for (const int size : groups.sizes) {
        // A negative size counts as 0 and one past the last column is cut; an empty group is
        // dropped.
        const int end = std::min(next + std::max(size, 0), columns);
        if (end > next)
            grouped.emplace_back(all.begin() + next, all.begin() + end);
        next = end;
    }
    // Columns that no group reaches form a last group, so none is lost.
    if (next < columns)
        grouped.emplace_back(all.begin() + next, all.end());

    const double keyNeed = need(keys);
    std::vector<std::vector<int>> parts;
    double used = 0;
    for (const std::vector<int>& group : grouped) {
        const double width = need(group);
        // With keys 100, groups 200, 200 and 150 and room 400, the first part holds 300; 500 and
        // then 450 each open another.
        if (parts.empty() || used + width > room) {
            parts.push_back(keys);
            used = keyNeed;
        }
        parts.back().insert(parts.back().end(), group.begin(), group.end());
        used += width;
    }
    if (parts.empty())
        return {all}; // keys alone
    return parts;
}

} // namespace office
