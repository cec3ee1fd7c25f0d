#include "core/base/Numbers.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Runs the tests of this file under a decimal-comma locale (the install script provides one),
// so a helper that leans on the C library's locale shows up.
class DecimalCommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"})
            if (std::setlocale(LC_NUMERIC, name))
                break;
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

using Numbers = DecimalCommaLocale;

} // namespace

TEST_F(Numbers, FormatsWithPoint)
{
    struct Case
    {
        QString got;
        const char* want;
    };
    const Case cases[] = {
        {FormatNumber("%g", 0.5), "0.5"},
        {FormatNumber("%g", 22.4), "22.4"},
        {FormatNumber("%g", 1e-7), "1e-07"},
        {FormatNumber("%.1f", 2.25), "2.2"},
        {FormatNumber("%.1f", -3.0), "-3.0"},
        {FormatNumber("%0.0f", 2.5), "2"},
        {FormatNumber("%0.0f", 3.5), "4"},
        {FormatNumber("%d", 42), "42"},
        {FormatNumber("%.2f,", 1.005), "1.00,"},
        {FormatNumber("%s", "x"), "x"},
        // Exact: every digit of the stored number, no exponent, nothing more.
        {ExactNumber(12345.67), "12345.67"},
        {ExactNumber(1234567), "1234567"},
        {ExactNumber(0.000025), "0.000025"},
        {ExactNumber(0.1 + 0.2), "0.30000000000000004"},
        {ExactNumber(-2.5), "-2.5"},
        {ExactNumber(100), "100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, QString::fromUtf8(c.want));
}

TEST_F(Numbers, FormatsLongTexts)
{
    const QString s = FormatNumber("%300.1f", 1.0);
    EXPECT_EQ(s.size(), 300);
    EXPECT_TRUE(s.endsWith("1.0"));
}

TEST_F(Numbers, LeadingNumber)
{
    struct Case
    {
        const char* text;
        double want;
    };
    const Case cases[] = {
        {"0.5", 0.5},
        {"  12.5 kW", 12.5},
        {"-3", -3},
        {"+4.25", 4.25},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"2.5E-1x", 0.25},
        {"7e", 7},
        {"7e+", 7},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"0,5", 0},
        {"inf", 0},
        {"nan", 0},
        {"0x10", 0},
        {"\t9", 9},
        {"22.4/25.0", 22.4},
        // Beyond the range of a double: too small reads as 0, too large as infinity.
        {"1e-400", 0},
        {"-1e-400", 0},
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.want) << c.text;
}

TEST_F(Numbers, LeadingInt)
{
    struct Case
    {
        const char* text;
        int want;
    };
    const Case cases[] = {
        {"12.9", 12},
        {"-3x", -3},
        {" 7", 7},
        {"1e3", 1},
        {"", 0},
        {"x1", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingInt(QString::fromUtf8(c.text)), c.want) << c.text;
}
