#include "reports/CalendarMonth.h"

#include "core/base/Translate.h"

#include <QLocale>

QString MonthName(int month)
{
    return Translate(QLocale(QLocale::English).monthName(month));
}

QString WeekdayName(int dayOfWeek)
{
    return Translate(QLocale(QLocale::English).dayName(dayOfWeek));
}

CCalendarMonth::CCalendarMonth()
{
    for (int i = 0; i < kCells; ++i) {
        m_Cells[size_t(i)].m_nIndex = i + 1;
        m_Cells[size_t(i)].m_Color = BackgroundColour();
    }
    const QDate today = QDate::currentDate();
    m_DisplayMonth = QDate(today.year(), today.month(), 1);
    m_SelectedDate = today;
}

void CCalendarMonth::SetDate(const QDate& date)
{
    m_SelectedDate = date;
    m_DisplayMonth = QDate(date.year(), date.month(), 1);
    const QDate first = m_DisplayMonth.addDays(1 - m_DisplayMonth.dayOfWeek());
    for (int i = 0; i < kCells; ++i) {
        CWVCellData& cell = m_Cells[size_t(i)];
        cell.m_Date = first.addDays(i);
        cell.m_Color =
            cell.m_Date.month() == m_DisplayMonth.month() ? BackgroundColour() : OtherMonthColour();
    }
}

CWVCellData* CCalendarMonth::FindCell(const QDate& date)
{
    for (CWVCellData& cell : m_Cells)
        if (cell.m_Date == date)
            return &cell;
    return nullptr;
}

void CCalendarMonth::GetVisibleRange(QDate& first, QDate& last) const
{
    first = m_Cells.front().m_Date;
    last = m_Cells.back().m_Date;
}
