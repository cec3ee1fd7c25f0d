/*
 * Checks the conversion of millimetres to inch text in steps of 1/64, for a single length and for
 * dimensions joined by '*', along with fraction reduction and the unit label.
 */
#include "core/base/EnglishUnits.h"

#include "core/base/tests/PrintQString.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(EnglishUnits, FormatInchFraction)
{
    struct Case
    {
        double mm;
        const char* want;
    };
    // 9.5 mm is 23.94 sixty-fourths, rounded to 24/64 and reduced to 3/8; 25.3 mm is 63.75, which
    // rounds to 64/64 and carries into the whole inches as 1-0/1.
    const Case cases[] = {
        {0, "0/1"},      {9.5, "3/8"},     {12.7, "1/2"},     {25.4, "1-0/1"}, {38.1, "1-1/2"},
        {50.8, "2-0/1"}, {76.2, "3-0/1"},  {1.0, "3/64"},     {25.3, "1-0/1"}, {50.7, "2-0/1"},
        {25.0, "63/64"}, {203.2, "8-0/1"}, {558.8, "22-0/1"}, {0.19, "0/1"},   {0.2, "1/64"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatInchFraction(c.mm), c.want) << c.mm;
}

TEST(EnglishUnits, ReduceFraction)
{
    struct Case
    {
        int num, den, wantNum, wantDen;
    };
    // 3/6 keeps its common factor of three, and a zero denominator leaves both numbers unchanged.
    const Case cases[] = {
        {32, 64, 1, 2}, {0, 64, 0, 1}, {64, 64, 1, 1}, {24, 64, 3, 8},
        {5, 64, 5, 64}, {3, 6, 3, 6},  {0, 0, 0, 0},   {4, 0, 4, 0},
    };
    for (const Case& c : cases) {
        int num = c.num, den = c.den;
        ReduceFraction(num, den);
        EXPECT_EQ(num, c.wantNum) << c.num << "/" << c.den;
        EXPECT_EQ(den, c.wantDen) << c.num << "/" << c.den;
    }
}

TEST(EnglishUnits, ConvertDimensionsToInch)
{
    struct Case
    {
        const char* mm;
        const char* want;
    };
    // Empty parts around a separator are dropped, while a part that is no number counts as 0 and
    // keeps its place as 0/1.
    const Case cases[] = {
        {"254*38.1*12.7", "10-0/1*1-1/2*1/2"},
        {"840*210*840", "33-5/64*8-17/64*33-5/64"},
        {"25.4", "1-0/1"},
        {"", ""},
        {"*12.7*", "1/2"},
        {"x*12.7", "0/1*1/2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertDimensionsToInch(QString::fromUtf8(c.mm)), c.want) << c.mm;
}

TEST(EnglishUnits, LengthUnitLabel)
{
    EXPECT_EQ(GetLengthUnitLabel(0), "mm");
    EXPECT_EQ(GetLengthUnitLabel(1), "Inch");
    EXPECT_EQ(GetLengthUnitLabel(2), "");
    EXPECT_EQ(GetLengthUnitLabel(-1), "");
}
