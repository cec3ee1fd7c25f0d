#include "core/base/Table.h"

#include <algorithm>

namespace {

const QChar CellEnd = QLatin1Char('@');
const QChar AtInCell = QChar(0xFF20); // FULLWIDTH COMMERCIAL AT

} // namespace

CRowContent::CRowContent(int columns)
{
    m_arItems.resize(std::max(columns, 0));
}

CRowContent::~CRowContent() = default;

CTable::CTable(int rows, int columns) : m_nRows(std::max(rows, 0)), m_nCols(std::max(columns, 0))
{
    m_rows.reserve(m_nRows);
    for (int r = 0; r < m_nRows; ++r)
        m_rows.push_back(std::make_unique<CRowContent>(m_nCols));
}

CTable::~CTable() = default;

bool CTable::SetItem(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nCols)
        return false;
    m_rows[row]->m_arItems[column] = text;
    return true;
}

QString CTable::GetItem(int row, int column) const
{
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nCols)
        return QString();
    return m_rows[row]->m_arItems[column];
}

QString CTable::ToString() const
{
    QString text;
    for (const auto& row : m_rows) {
        for (QString cell : row->m_arItems) {
            text += cell.replace(CellEnd, AtInCell);
            text += CellEnd;
        }
    }
    return text;
}
