/*
 * Checks the hour at which a date's day begins, and that a refused date leaves the output alone.
 */
#include "core/base/Calendar.h"

#include <climits>
#include <gtest/gtest.h>

TEST(Calendar, HourOfYear)
{
    struct Case
    {
        int month, day;
        bool ok;
        int hour; // -1 where the output stays untouched
    };
    // The hour is 24 times the days before the date, without leap days: (31 + 28) * 24 = 1416 for
    // March 1.
    const Case cases[] = {
        {1, 1, true, 0},     {2, 1, true, 744},       {12, 31, true, 8736},
        {3, 1, true, 1416},  {2, 29, true, 1416},     {1, 32, true, 744}, // lands in February
        {0, 1, false, -1},   {13, 1, false, -1},      {1, 0, false, -1},
        {12, 32, false, -1}, {3, INT_MAX, false, -1}, {3, INT_MIN, false, -1},
    };
    for (const Case& c : cases) {
        int hour = -1;
        EXPECT_EQ(HourOfYear(c.month, c.day, hour), c.ok) << c.month << "/" << c.day;
        EXPECT_EQ(hour, c.hour) << c.month << "/" << c.day;
    }
}
