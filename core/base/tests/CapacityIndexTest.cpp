/*
 * Checks the index found for a capacity given as text, first from the bands alone, then with a
 * lookup installed that is asked before them.
 */
#include "core/base/CapacityIndex.h"

#include <gtest/gtest.h>

namespace {

// Leaves no lookup behind for the next test.
struct LookupGuard
{
    ~LookupGuard() { SetCapacityIndexLookup(nullptr); }
};

} // namespace

TEST(CapacityIndex, BandsWithoutUnitTables)
{
    struct Case
    {
        const char* kw;
        double want;
    };
    const Case cases[] = {
        {"2.2", 0.8},  {"2.209", 0.8}, {"2.21", 1.0}, {"2.8", 1.0},    {"3.61", 1.7},
        {"7.1", 2.5},  {"11.2", 4.0},  {"14", 5.0},   {"14.009", 5.0}, {"14.01", 5.0},
        {"14.1", 5.0}, {"16", 6},      {"22.4", 8},   {"23.8", 9},     {"200", 64},
        {"179.2", 64}, {"0", 0.8},     {"kW", 0.8},   {"-2.5", 1.0},   {"-30", -11},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetCapacityIndex(c.kw), c.want) << c.kw;
}

TEST(CapacityIndex, UnitTablesAnswerFirst)
{
    // The lookup below refers to the local asked, so it must not stay installed after this test.
    LookupGuard guard;
    double asked = -1;
    SetCapacityIndexLookup([&asked](double kw) {
        asked = kw;
        // 1.25 differs from the 1.0 the bands give for 2.8, which shows who answered; 0.0 means
        // not listed.
        return kw == 2.8 ? 1.25 : 0.0;
    });
    EXPECT_DOUBLE_EQ(GetCapacityIndex("2.8"), 1.25);
    EXPECT_DOUBLE_EQ(asked, 2.8);
    // A capacity the tables do not list falls back to the bands.
    EXPECT_DOUBLE_EQ(GetCapacityIndex("22.4"), 8);
}
