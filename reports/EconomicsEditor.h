#pragma once

#include "project/UnitSystem.h"
#include "reports/CalendarMonth.h"

#include <array>

class CProject;

// Which of a day's two rows of 24 values.
enum class DayValues
{
    OnShut = 1, // the operating schedule: 1 on, 0 shut
    Prices = 2, // the electricity price of each hour
};

// What the economics window does to a system's schedule and prices through the calendar's
// day cells: a current system and day, one day's values on a clipboard, a day's values copied
// to its month or to the whole year 2001. A date stands for the same month and day of 2001.
// Every change empties the system's annual results, which no longer hold for it.
class CEconomicsEditor
{
public:
    explicit CEconomicsEditor(const CProject& project) : m_Project(project) {}

    // The current system while the project holds it, else none.
    CUnitSystem* System() const;
    void SetSystem(CUnitSystem* system) { m_pSystem = system; }
    CWVCellData* Day() const { return m_pDay; }
    void SetDay(CWVCellData* day) { m_pDay = day; }

    // Shows month 0 to 11 of 2001 with the current system's values in its cells; without a
    // current system nothing changes.
    void ShowMonth(CCalendarMonth& calendar, int month) const;

    // One hour of the current day, in the day and in the system.
    void SetOnShut(int hour, bool on);
    void SetPrice(int hour, double price);
    void SetEer(const QString& eer);

    // With a current day: its values onto the clipboard.
    void Copy(DayValues what);
    // The clipboard into the current day; nothing when it holds the other kind or is empty.
    void Paste(DayValues what);
    // The current day's values into every day of 2001, or of the day's month.
    void CopyToYear(DayValues what);
    void CopyToMonth(DayValues what);

    // 0 empty, else the DayValues held.
    int ClipboardKind() const { return m_nClipboardKind; }

private:
    void WriteDate(const QDate& date, DayValues what, const std::array<double, 24>& values);

    const CProject& m_Project;
    CUnitSystem* m_pSystem = nullptr;
    CWVCellData* m_pDay = nullptr;
    std::array<double, 24> m_Clipboard{};
    int m_nClipboardKind = 0;
};
