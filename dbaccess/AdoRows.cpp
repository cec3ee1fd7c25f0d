#include "dbaccess/AdoRecordsetData.h"

#include <bit>

void AdoRows::append(qint64 rowid)
{
    const long at = long(m_rowids.size());
    if (at % kBlockRows == 0) {
        m_blocks.emplace_back();
        m_blocks.back().cells.reserve(size_t(kBlockRows * m_width));
    }
    m_rowids.push_back(rowid);
    std::vector<Cell>& cells = m_blocks.back().cells;
    cells.resize(cells.size() + size_t(m_width));
    // The tree's node i counts the live rows (i - lowbit(i), i]: this row and the nodes below.
    const long i = at + 1;
    long live = 1;
    for (long j = i - 1; j > i - (i & -i); j -= j & -j)
        live += m_liveTree[size_t(j)];
    m_liveTree.push_back(live);
    ++m_live;
}

long AdoRows::stored(long row) const
{
    const long count = long(m_rowids.size());
    if (m_live == count)
        return row; // nothing deleted
    long at = 0;
    long left = row + 1;
    for (long step = long(std::bit_floor(size_t(count))); step > 0; step >>= 1) {
        if (at + step <= count && m_liveTree[size_t(at + step)] < left) {
            at += step;
            left -= m_liveTree[size_t(at)];
        }
    }
    return at;
}

AdoRows::Cell& AdoRows::cell(long row, long column)
{
    const long at = stored(row);
    return m_blocks[size_t(at / kBlockRows)].cells[size_t((at % kBlockRows) * m_width + column)];
}

const AdoRows::Cell& AdoRows::cell(long row, long column) const
{
    const long at = stored(row);
    return m_blocks[size_t(at / kBlockRows)].cells[size_t((at % kBlockRows) * m_width + column)];
}

void AdoRows::set(long row, long column, const StoredValue& value)
{
    Cell& c = cell(row, column);
    c.kind = value.kind;
    c.length = 0;
    if (value.kind == StoredValue::Integer) {
        c.integer = value.integer;
    } else if (value.kind == StoredValue::Real) {
        c.real = value.real;
    } else if (value.kind == StoredValue::Text || value.kind == StoredValue::Blob) {
        std::string& bytes = m_blocks[size_t(stored(row) / kBlockRows)].bytes;
        c.offset = bytes.size();
        c.length = quint32(value.length);
        bytes.append(value.bytes, size_t(value.length));
    }
}

StoredValue AdoRows::stored(long row, long column) const
{
    const Cell& c = cell(row, column);
    StoredValue value;
    value.kind = c.kind;
    if (c.kind == StoredValue::Integer) {
        value.integer = c.integer;
    } else if (c.kind == StoredValue::Real) {
        value.real = c.real;
    } else if (c.kind == StoredValue::Text || c.kind == StoredValue::Blob) {
        value.bytes = m_blocks[size_t(stored(row) / kBlockRows)].bytes.data() + c.offset;
        value.length = c.length;
    }
    return value;
}

void AdoRows::copyRow(long row, const AdoRows& from, long fromRow)
{
    for (long c = 0; c < m_width; ++c)
        set(row, c, from.stored(fromRow, c));
}

void AdoRows::erase(long row)
{
    const long at = stored(row);
    --m_live;
    if (at + 1 < long(m_rowids.size())) {
        for (long i = at + 1; i < long(m_liveTree.size()); i += i & -i)
            --m_liveTree[size_t(i)];
        return;
    }
    // The last stored row (a new record given up, say) goes for good.
    m_rowids.pop_back();
    m_liveTree.pop_back();
    std::vector<Cell>& cells = m_blocks.back().cells;
    cells.resize(cells.size() - size_t(m_width));
    if (cells.empty())
        m_blocks.pop_back();
}

void AdoRows::clear()
{
    m_live = 0;
    m_rowids.clear();
    m_liveTree.assign(1, 0);
    m_blocks.clear();
}
