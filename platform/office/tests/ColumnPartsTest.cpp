/*
 * Checks how a table's columns are split into parts that fit a given width, by running one list of
 * cases through office::ColumnParts and comparing the parts it returns.
 */
#include "platform/office/ColumnParts.h"

#include <gtest/gtest.h>

using Parts = std::vector<std::vector<int>>;

// Two key columns of 10 twips each, then three groups of two columns of 20 twips: a part holds
// the keys (20) and as many groups (40 each) as the room allows.
TEST(ColumnParts, KeysRepeatedBeforeAsManyWholeGroupsAsFit)
{
    // Adds up to 140, the room of the first case, so that table fits with nothing to spare.
    const std::vector<double> capacity = {10, 10, 20, 20, 20, 20, 20, 20};
    const struct
    {
        const char* what;
        std::vector<double> needs;
        // The number of key columns, then the size of each group behind them, in column order.
        WordTable::ColumnGroups groups;
        // Counts the repeated keys too: 100 holds 20 + 2 × 40, while 99 leaves 79 beside the keys,
        // one group of 40.
        double room;
        // Column numbers count from 1.
        Parts parts;
    } cases[] = {
        {"a table that fits stays whole",
         capacity,
         {2, {2, 2, 2}},
         140,
         {{1, 2, 3, 4, 5, 6, 7, 8}}},
        {"two groups fit exactly",
         capacity,
         {2, {2, 2, 2}},
         100,
         {{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8}}},
        {"a twip short: one group each",
         capacity,
         {2, {2, 2, 2}},
         99,
         {{1, 2, 3, 4}, {1, 2, 5, 6}, {1, 2, 7, 8}}},
        {"a group wider than the room beside the keys takes a part alone",
         capacity,
         {2, {2, 2, 2}},
         30,
         {{1, 2, 3, 4}, {1, 2, 5, 6}, {1, 2, 7, 8}}},
        {"groups of other sizes, kept whole",
         capacity,
         {2, {3, 1, 2}},
         100,
         {{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8}}},
        {"columns behind the last group form one more",
         capacity,
         {2, {2}},
         80,
         {{1, 2, 3, 4}, {1, 2, 5, 6, 7, 8}}},
        {"no key columns", {20, 20, 20, 20}, {0, {1, 1, 1, 1}}, 45, {{1, 2}, {3, 4}}},
        {"no groups: whole however wide", capacity, {2, {}}, 50, {{1, 2, 3, 4, 5, 6, 7, 8}}},
        {"keys alone", {10, 10}, {2, {1}}, 15, {{1, 2}}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(office::ColumnParts(k.needs, k.groups, k.room), k.parts) << k.what;
}
