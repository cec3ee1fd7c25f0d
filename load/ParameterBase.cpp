#include "load/ParameterBase.h"

#include "core/base/Numbers.h"

#include <algorithm>

namespace {

double Peak(const HourSeries& series)
{
    return std::max(0.0, *std::max_element(series.begin(), series.end()));
}

} // namespace

void CParameterBase::CopyFrom(const CParameterBase& other)
{
    m_dbCoolLoad = other.m_dbCoolLoad;
    m_nStyle = other.m_nStyle;
}

double CParameterBase::GetPeakCoolLoad() const
{
    return Peak(m_dbCoolLoad);
}

double CParameterBase::GetPeakSensibleLoad() const
{
    return Peak(m_dbSensibleLoad);
}

QString CParameterBase::FormatPeakCoolLoad()
{
    m_szLoad = FormatNumber("%.0f", GetPeakCoolLoad());
    return m_szLoad;
}

QString CParameterBase::FormatPeakSensibleLoad()
{
    m_szSCoolLoad = FormatNumber("%.0f", GetPeakSensibleLoad());
    return m_szSCoolLoad;
}
