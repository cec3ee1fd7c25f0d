#include "selection/ui/browse/BrowseGrid.h"

#include "core/base/tests/PrintQString.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowseGrid, KeyPictureAndRuleFieldsAreNotShown)
{
    EXPECT_EQ(BrowseShownFields({"ID", "Model+Model+Model", "_BMP", "Capacity+Cooling+kW",
                                 "PERMITTEDCALRULE", "_bmp"}),
              (QList<int>{1, 3, 5}))
        << "exact names: \"_bmp\" is shown";
    EXPECT_TRUE(BrowseShownFields({"ID"}).isEmpty());
}

TEST(BrowseGrid, NameCellsAreTheLevelsOfTheFieldName)
{
    struct
    {
        const char* field;
        QStringList cells;
    } const cases[] = {
        {"Capacity+Cooling+kW", {"Capacity", "Cooling", "kW"}},
        {"PIPE", {"PIPE", "", ""}},
        {"Capacity+Cooling", {"Capacity", "Cooling", ""}},
        // A fourth level stays with the third, so the fan speeds' rows differ from the rated one.
        {"Capacity+Cooling+kW+Mid", {"Capacity", "Cooling", "kW+Mid"}},
        {"Capacity+Cooling+kW+SH", {"Capacity", "Cooling", "kW+SH"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrowseNameCells(c.field), c.cells) << c.field;
}

TEST(BrowseGrid, RepeatedNamesAreMerged)
{
    // Rows as a product table gives them: the model, two capacities, a name without levels,
    // a power line whose first two levels repeat, and two weights whose three levels repeat.
    const QList<QStringList> names = {
        {"Model", "Model", "Model"},       {"Capacity", "Cooling", "kW"},
        {"Capacity", "Heating", "kW"},     {"PIPE", "", ""},
        {"RatedPower", "RatedPower", "W"}, {"NetWeight", "NetWeight", "NetWeight"},
    };
    const QList<BrowseMerge> expected = {
        {0, 0, 0, 2}, // the first row's three cells
        {1, 0, 2, 0}, // "Capacity" over both capacity rows
        {4, 0, 4, 1}, // "RatedPower" twice, "W" apart
        {5, 0, 5, 2}, // "NetWeight" three times
    };
    EXPECT_EQ(BrowseNameMerges(names), expected);
    EXPECT_TRUE(BrowseNameMerges({}).isEmpty());
}

} // namespace
