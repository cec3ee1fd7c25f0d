#include "dbaccess/AdoRecordsetData.h"

void AdoRows::append(qint64 rowid)
{
    if (size() % kBlockRows == 0) {
        m_blocks.emplace_back();
        m_blocks.back().cells.reserve(size_t(kBlockRows * m_width));
    }
    m_rowids.push_back(rowid);
    std::vector<Cell>& cells = m_blocks.back().cells;
    cells.resize(cells.size() + size_t(m_width));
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
        std::string& bytes = m_blocks[row / kBlockRows].bytes;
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
        value.bytes = m_blocks[row / kBlockRows].bytes.data() + c.offset;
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
    const long last = size() - 1;
    for (long r = row; r < last; ++r)
        copyRow(r, *this, r + 1);
    m_rowids.erase(m_rowids.begin() + row);
    std::vector<Cell>& cells = m_blocks.back().cells;
    cells.resize(cells.size() - size_t(m_width));
    if (size() % kBlockRows == 0)
        m_blocks.pop_back();
}

void AdoRows::clear()
{
    m_rowids.clear();
    m_blocks.clear();
}
