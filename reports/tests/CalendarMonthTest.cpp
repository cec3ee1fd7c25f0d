#include "reports/CalendarMonth.h"

#include <gtest/gtest.h>

TEST(CalendarMonth, SixWeeksFromTheMondayOnOrBeforeTheFirst)
{
    struct Case
    {
        QDate shown;
        QDate first, last;  // cells 1 and 42
        int ownFrom, ownTo; // the cells of the month shown
    };
    const Case cases[] = {
        // 1 January 2001 is a Monday: it opens the grid.
        {{2001, 1, 1}, {2001, 1, 1}, {2001, 2, 11}, 1, 31},
        // 1 July 2001 is a Sunday: six days of June lead.
        {{2001, 7, 15}, {2001, 6, 25}, {2001, 8, 5}, 7, 37},
        // February 2001 starts on a Thursday and has 28 days.
        {{2001, 2, 20}, {2001, 1, 29}, {2001, 3, 11}, 4, 31},
        {{2001, 12, 1}, {2001, 11, 26}, {2002, 1, 6}, 6, 36},
    };
    for (const Case& c : cases) {
        CCalendarMonth month;
        month.SetDate(c.shown);
        QDate first, last;
        month.GetVisibleRange(first, last);
        EXPECT_EQ(first, c.first) << c.shown.toString().toStdString();
        EXPECT_EQ(last, c.last) << c.shown.toString().toStdString();
        EXPECT_EQ(month.DisplayMonth(), QDate(c.shown.year(), c.shown.month(), 1));
        EXPECT_EQ(month.SelectedDate(), c.shown);
        for (const CWVCellData& cell : month.Cells()) {
            const bool own = cell.m_nIndex >= c.ownFrom && cell.m_nIndex <= c.ownTo;
            EXPECT_EQ(cell.m_Color,
                      own ? CCalendarMonth::BackgroundColour() : CCalendarMonth::OtherMonthColour())
                << c.shown.toString().toStdString() << " cell " << cell.m_nIndex;
        }
        ASSERT_NE(month.FindCell(c.first), nullptr);
        EXPECT_EQ(month.FindCell(c.first)->m_nIndex, 1);
        ASSERT_NE(month.FindCell(c.last), nullptr);
        EXPECT_EQ(month.FindCell(c.last)->m_nIndex, 42);
        EXPECT_EQ(month.FindCell(c.last.addDays(1)), nullptr);
    }
}

TEST(CalendarMonth, ValuesAndSelectionStayWithTheCellPosition)
{
    CCalendarMonth month;
    month.SetDate({2001, 1, 1});
    CWVCellData* tenth = month.FindCell({2001, 1, 10});
    tenth->m_bSelected = 1;
    tenth->m_dbPrice[3] = 1.5;
    month.SetDate({2001, 3, 1});
    EXPECT_EQ(tenth->m_Date, QDate(2001, 3, 7)) << "the same cell now shows another date";
    EXPECT_EQ(tenth->m_bSelected, 1);
    EXPECT_EQ(tenth->m_dbPrice[3], 1.5);
}
