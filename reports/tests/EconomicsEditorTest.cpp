#include "reports/EconomicsEditor.h"

#include "project/Project.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// One system with the default schedule (weekdays 8 to 16 h) and prices (0.7), on a calendar.
class EconomicsEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<CUnitSystem>(2);
        owned->m_szSystemName = QStringLiteral("S1");
        system = project.AddUnitSystem(std::move(owned));
        system->m_szAnnualEnergy = QStringLiteral("123.4"); // from an earlier calculation
        editor.SetSystem(system);
        editor.ShowMonth(calendar, 0);
    }
    int WorkingHours() const
    {
        return int(std::count(system->m_dbSchedule->begin(), system->m_dbSchedule->end(), 1.0));
    }
    // The day cell of a date of the month shown, made the current day.
    CWVCellData* Day(int month, int day)
    {
        editor.ShowMonth(calendar, month - 1);
        CWVCellData* cell = calendar.FindCell({2001, month, day});
        editor.SetDay(cell);
        return cell;
    }

    CProject project;
    CUnitSystem* system = nullptr;
    CCalendarMonth calendar;
    CEconomicsEditor editor{project};
};

} // namespace

TEST_F(EconomicsEditor, MonthsShowTheSystemsDays)
{
    const CWVCellData* monday = calendar.FindCell({2001, 1, 1});
    EXPECT_EQ(monday->m_nIndex, 1);
    EXPECT_EQ(monday->m_dbOnShut[7], 0.0);
    EXPECT_EQ(monday->m_dbOnShut[8], 1.0);
    EXPECT_EQ(monday->m_dbOnShut[16], 1.0);
    EXPECT_EQ(monday->m_dbOnShut[17], 0.0);
    EXPECT_EQ(monday->m_dbPrice[12], 0.7);
    const CWVCellData* saturday = calendar.FindCell({2001, 1, 6});
    EXPECT_EQ(*std::max_element(saturday->m_dbOnShut.begin(), saturday->m_dbOnShut.end()), 0.0);

    // February's leading days are January's.
    (*system->m_dbPrice)[29 * 24 + 5] = 2.5; // 30 January, 5 h
    editor.ShowMonth(calendar, 1);
    EXPECT_EQ(calendar.FindCell({2001, 1, 30})->m_dbPrice[5], 2.5);
    EXPECT_EQ(calendar.FindCell({2001, 1, 30})->m_nIndex, 2);

    // Without a system the calendar is left as it is.
    editor.SetSystem(nullptr);
    editor.ShowMonth(calendar, 5);
    EXPECT_EQ(calendar.DisplayMonth(), QDate(2001, 2, 1));
}

TEST_F(EconomicsEditor, DaysSpreadOverTheYearAndTheMonth)
{
    // 2001: 261 weekdays of 9 working hours = 2349; March has 22 weekdays.
    struct Case
    {
        const char* what;
        int month, day; // the day copied
        bool wholeYear;
        int hours; // working hours of the year afterwards
    };
    const Case cases[] = {
        {"a Saturday to the year: weekdays too", 1, 6, true, 0},
        {"a Monday to the year: weekends too", 1, 1, true, 365 * 9},
        {"a Monday to its month", 3, 5, false, 2349 - 22 * 9 + 31 * 9},
        {"a Sunday to its month", 3, 4, false, 2349 - 22 * 9},
    };
    for (const Case& c : cases) {
        FillWorkingSchedule(*system->m_dbSchedule);
        system->m_szAnnualEnergy = QStringLiteral("123.4");
        Day(c.month, c.day);
        if (c.wholeYear)
            editor.CopyToYear(DayValues::OnShut);
        else
            editor.CopyToMonth(DayValues::OnShut);
        EXPECT_EQ(WorkingHours(), c.hours) << c.what;
        EXPECT_TRUE(system->m_szAnnualEnergy.isEmpty()) << c.what << ": results no longer hold";
    }

    // Prices: one day's prices over December, leading days of November untouched.
    CWVCellData* day = Day(12, 3);
    day->m_dbPrice.fill(1.1);
    editor.CopyToMonth(DayValues::Prices);
    EXPECT_EQ((*system->m_dbPrice)[8760 - 1], 1.1);            // 31 December
    EXPECT_EQ((*system->m_dbPrice)[(334 - 1) * 24 + 23], 0.7); // 30 November
    EXPECT_EQ(std::count(system->m_dbPrice->begin(), system->m_dbPrice->end(), 1.1), 31 * 24);
}

TEST_F(EconomicsEditor, ClipboardHoldsOneKindOfValues)
{
    CWVCellData* monday = Day(1, 1);
    editor.Copy(DayValues::OnShut);
    EXPECT_EQ(editor.ClipboardKind(), int(DayValues::OnShut));
    CWVCellData* saturday = Day(1, 6);
    editor.Paste(DayValues::Prices); // the clipboard holds on/shut values: nothing happens
    EXPECT_EQ(saturday->m_dbPrice, monday->m_dbPrice);
    EXPECT_EQ(WorkingHours(), 2349);
    editor.Paste(DayValues::OnShut);
    EXPECT_EQ(saturday->m_dbOnShut, monday->m_dbOnShut);
    EXPECT_EQ((*system->m_dbSchedule)[5 * 24 + 8], 1.0); // 6 January, 8 h
    EXPECT_EQ(WorkingHours(), 2349 + 9);

    editor.SetDay(nullptr);
    editor.Copy(DayValues::Prices); // without a current day: nothing
    EXPECT_EQ(editor.ClipboardKind(), int(DayValues::OnShut));
}

TEST_F(EconomicsEditor, HourEditsGoToTheDayAndTheSystem)
{
    CWVCellData* day = Day(12, 31);
    editor.SetOnShut(8, false);
    editor.SetPrice(23, 0.35);
    EXPECT_EQ(day->m_dbOnShut[8], 0.0);
    EXPECT_EQ((*system->m_dbSchedule)[364 * 24 + 8], 0.0);
    EXPECT_EQ((*system->m_dbPrice)[8759], 0.35);
    EXPECT_TRUE(system->m_szAnnualEnergy.isEmpty());

    // A trailing day of 2002 stands for the same day of 2001.
    CWVCellData* nextYear = calendar.FindCell({2002, 1, 2});
    ASSERT_NE(nextYear, nullptr);
    editor.SetDay(nextYear);
    editor.SetOnShut(9, false);
    EXPECT_EQ((*system->m_dbSchedule)[24 + 9], 0.0);

    // The EER: a change empties the results, the same text does not.
    system->m_szAnnualEnergy = QStringLiteral("1");
    editor.SetEer(QStringLiteral("3.2"));
    EXPECT_EQ(system->m_szAnnualEnergy, QStringLiteral("1"));
    editor.SetEer(QStringLiteral("4.0"));
    EXPECT_EQ(system->m_szEER, QStringLiteral("4.0"));
    EXPECT_TRUE(system->m_szAnnualEnergy.isEmpty());
}

TEST_F(EconomicsEditor, ASystemTheProjectNoLongerHoldsIsLeftAlone)
{
    Day(1, 1);
    project.DeleteUnitSystem(system);
    EXPECT_EQ(editor.System(), nullptr);
    editor.SetOnShut(3, true); // nothing to write to, nothing freed touched
    editor.CopyToYear(DayValues::OnShut);
    editor.SetEer(QStringLiteral("5"));
    EXPECT_EQ(editor.Day()->m_dbOnShut[3], 0.0);
}
