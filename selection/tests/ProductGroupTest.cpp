#include "selection/ProductGroup.h"

#include "selection/tests/DeliveredCatalogue.h"

namespace {

using ProductGroups = DeliveredCatalogue;

TEST_F(ProductGroups, SeriesAndRefrigerantsOfTheDeliveredIndex)
{
    // VRF families in index order, each series once; the multi split and unitary families
    // share the names of VRF series.
    EXPECT_EQ(VrfSeriesNames(m_index), (QStringList{"VRF-A", "VRF-R", "VRF-W", "VRF-M", "VRF-L"}));
    EXPECT_EQ(SeriesRefrigerants(m_index, "VRF-M"), (QStringList{"R410A", "R32"}));
    EXPECT_EQ(SeriesRefrigerants(m_index, "VRF-A"), (QStringList{"R410A", "R32"}));
    EXPECT_TRUE(SeriesRefrigerants(m_index, "vrf-a").isEmpty()); // exact names only
}

TEST_F(ProductGroups, TheVrfFamilyComesFirstThenMultiThenUnitary)
{
    struct Case
    {
        const char* series;
        const char* refrigerant;
        int family;
        const char* firstPicture;
    };
    const Case cases[] = {
        {"VRF-A", "R410A", 2, "wall.bmp"},
        {"VRF-M", "R32", 1, "wall.bmp"},
        {"VRF-A", "R32", 0, "duct_medium.bmp"},
        {"VRF-A", "R22", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " " + c.refrigerant);
        const CProductGroup group = FindProductGroup(m_index, c.series, c.refrigerant);
        EXPECT_EQ(group.m_nFamily, c.family);
        if (c.firstPicture) {
            EXPECT_EQ(group.m_szSeries, c.series);
            EXPECT_EQ(group.PictureNames().value(0), c.firstPicture);
            EXPECT_EQ(group.PictureNames().size(), group.m_arrIn.size());
        } else {
            EXPECT_TRUE(group.m_arrIn.isEmpty());
        }
    }
}

} // namespace
