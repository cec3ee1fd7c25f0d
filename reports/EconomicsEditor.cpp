#include "reports/EconomicsEditor.h"

#include "core/base/Calendar.h"
#include "project/Project.h"

namespace {

std::array<double, 24>& Row(CWVCellData& day, DayValues what)
{
    return what == DayValues::OnShut ? day.m_dbOnShut : day.m_dbPrice;
}

YearSeries& Series(CUnitSystem& system, DayValues what)
{
    return what == DayValues::OnShut ? *system.m_dbSchedule : *system.m_dbPrice;
}

// The first hour of the date's month and day in 2001; false for 29 February.
bool FirstHour(const QDate& date, int& hour)
{
    return QDate(2001, date.month(), date.day()).isValid() &&
           HourOfYear(date.month(), date.day(), hour);
}

} // namespace

CUnitSystem* CEconomicsEditor::System() const
{
    for (const auto& system : m_Project.UnitSystems())
        if (system.get() == m_pSystem)
            return m_pSystem;
    return nullptr;
}

void CEconomicsEditor::ShowMonth(CCalendarMonth& calendar, int month) const
{
    CUnitSystem* system = System();
    if (!system)
        return;
    calendar.SetDate(QDate(2001, month + 1, 1));
    for (CWVCellData& cell : calendar.Cells()) {
        int first = 0;
        if (!FirstHour(cell.m_Date, first))
            continue;
        for (int h = 0; h < 24; ++h) {
            cell.m_dbOnShut[size_t(h)] = (*system->m_dbSchedule)[size_t(first + h)];
            cell.m_dbPrice[size_t(h)] = (*system->m_dbPrice)[size_t(first + h)];
        }
    }
}

void CEconomicsEditor::WriteDate(const QDate& date, DayValues what,
                                 const std::array<double, 24>& values)
{
    CUnitSystem* system = System();
    int first = 0;
    if (!system || !FirstHour(date, first))
        return;
    std::copy(values.begin(), values.end(), Series(*system, what).begin() + first);
    system->ClearAnnualResults();
}

void CEconomicsEditor::SetOnShut(int hour, bool on)
{
    if (!m_pDay || !System() || hour < 0 || hour > 23)
        return;
    m_pDay->m_dbOnShut[size_t(hour)] = on ? 1.0 : 0.0;
    WriteDate(m_pDay->m_Date, DayValues::OnShut, m_pDay->m_dbOnShut);
}

void CEconomicsEditor::SetPrice(int hour, double price)
{
    if (!m_pDay || !System() || hour < 0 || hour > 23)
        return;
    m_pDay->m_dbPrice[size_t(hour)] = price;
    WriteDate(m_pDay->m_Date, DayValues::Prices, m_pDay->m_dbPrice);
}

void CEconomicsEditor::SetEer(const QString& eer)
{
    if (CUnitSystem* system = System(); system && system->m_szEER != eer) {
        system->m_szEER = eer;
        system->ClearAnnualResults();
    }
}

void CEconomicsEditor::Copy(DayValues what)
{
    if (!m_pDay)
        return;
    m_Clipboard = Row(*m_pDay, what);
    m_nClipboardKind = int(what);
}

void CEconomicsEditor::Paste(DayValues what)
{
    if (!m_pDay || !System() || m_nClipboardKind != int(what))
        return;
    Row(*m_pDay, what) = m_Clipboard;
    WriteDate(m_pDay->m_Date, what, m_Clipboard);
}

void CEconomicsEditor::CopyToYear(DayValues what)
{
    if (!m_pDay)
        return;
    const std::array<double, 24> values = Row(*m_pDay, what);
    for (QDate date(2001, 1, 1); date.year() == 2001; date = date.addDays(1))
        WriteDate(date, what, values);
}

void CEconomicsEditor::CopyToMonth(DayValues what)
{
    if (!m_pDay)
        return;
    const std::array<double, 24> values = Row(*m_pDay, what);
    const QDate first(2001, m_pDay->m_Date.month(), 1);
    for (QDate date = first; date.month() == first.month(); date = date.addDays(1))
        WriteDate(date, what, values);
}
