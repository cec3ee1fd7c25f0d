#pragma once

#include <QColor>
#include <QDate>
#include <QRect>
#include <QString>
#include <array>

// One day cell of the operating calendar: the 24 on/shut values (1 on, 0 shut) and prices of
// the day it shows, which the economics window copies in from a system and back.
struct CWVCellData
{
    std::array<double, 24> m_dbOnShut{};
    std::array<double, 24> m_dbPrice{};
    QColor m_Color = Qt::white;
    int m_bSelected = 0; // the cell last pressed with either mouse button
    int m_nIndex = 0;    // 1 to 42, row by row
    QRect m_rcTitle;     // the band of the date label
    QRect m_rcCell;
    QDate m_Date = QDate::currentDate();
};

// The names the calendar shows, in the program's language (the English names are the keys).
QString MonthName(int month);       // 1 January .. 12 December
QString WeekdayName(int dayOfWeek); // 1 Monday .. 7 Sunday

// The 42 day cells of six weeks, Monday first, around one month.
class CCalendarMonth
{
public:
    static constexpr int kCells = 42;
    static QColor BackgroundColour() { return {255, 255, 213}; } // also the month's own days
    static QColor OtherMonthColour() { return {255, 244, 188}; }

    CCalendarMonth(); // the current month

    // The date becomes the selected date and its month the one shown: cell 1 takes the Monday
    // on or before the month's first day, each further cell the next day, and the cells of
    // other months their own colour. Values and selected flags stay with their cells.
    void SetDate(const QDate& date);
    // The cell showing the date, none when it is out of view.
    CWVCellData* FindCell(const QDate& date);
    void GetVisibleRange(QDate& first, QDate& last) const;

    QDate DisplayMonth() const { return m_DisplayMonth; }
    QDate SelectedDate() const { return m_SelectedDate; }
    std::array<CWVCellData, kCells>& Cells() { return m_Cells; }
    const std::array<CWVCellData, kCells>& Cells() const { return m_Cells; }

private:
    QDate m_DisplayMonth;
    QDate m_SelectedDate;
    std::array<CWVCellData, kCells> m_Cells;
};
