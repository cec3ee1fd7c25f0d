#include "core/base/Numbers.h"
#include "load/Room.h"
#include "selection/RowData.h"

namespace {

double SumNumberedRows(const CRoom& room, QString CUnit::*capacity)
{
    double sum = 0.0;
    for (const CRowData* row : room.m_RowList)
        if (row && row->m_nPosition > 0)
            sum += LeadingNumber(row->m_Unit.*capacity);
    return sum;
}

} // namespace

double CRoom::GetUnitsCoolCapacity() const
{
    return SumNumberedRows(*this, &CUnit::m_szCapacityCoolLoad);
}

double CRoom::GetUnitsHeatCapacity() const
{
    return SumNumberedRows(*this, &CUnit::m_szCapacityHeatLoad);
}

int CRoom::GetUnitIndex(const CUnit* unit) const
{
    for (int i = 0; i < m_RowList.size(); ++i) {
        const CRowData* row = m_RowList[i];
        if (row && &row->m_Unit == unit && row->m_nPosition > 0)
            return i + 1;
    }
    return 1;
}
