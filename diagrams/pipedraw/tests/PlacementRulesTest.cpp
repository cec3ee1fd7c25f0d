#include "diagrams/pipedraw/PlacementRules.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/TreeQueries.h"
#include "diagrams/pipedraw/tests/EditFixture.h"

namespace {

class PlacementRulesTest : public EditFixture
{};

constexpr OutdoorFeatures kTwoPipe{true, false, true};
constexpr OutdoorFeatures kThreePipe{true, true, false};
constexpr OutdoorFeatures kNoRule{false, true, true};

struct RefusalCase
{
    const char* what;
    int tile;
    const char* tree; // the target is named t
    OutdoorFeatures outdoor;
    bool threePipeSystem;
    const char* message; // empty: the drop may go on
};

// Four places below the MS box: two units on the right joint, a unit and a free slot on the
// left one.
constexpr char kFullMs[] = "OU(M(J(J(I28,I28),J(I28,_@t))))";

TEST_F(PlacementRulesTest, EachTileIsRefusedWhereTheTreeCannotTakeIt)
{
    const RefusalCase cases[] = {
        {"MS box without a pipe rule", kTileMsBox, "OU(_@t)", kNoRule, true,
         "Pls first layout outdoor unit."},
        {"MS box on a two-pipe unit", kTileMsBox, "OU(_@t)", kTwoPipe, false,
         "This series isn't support three pipe."},
        {"MS box below an MS box", kTileMsBox, "OU(M(_@t))", kThreePipe, true,
         "MS already exists."},
        {"MS box on a unit below a joint below an MS box", kTileMsBox, "OU(M(J(I28@t,_)))",
         kThreePipe, true, "MS already exists."},
        {"MS box in place of an MS box", kTileMsBox, "OU(M@t(I28))", kThreePipe, true, ""},
        {"MS box on a joint's free side", kTileMsBox, "OU(J(_@t,I28))", kThreePipe, true, ""},
        {"distributor without a pipe rule", kTileDistributor, "OU(_@t)", kNoRule, false,
         "Pls first layout outdoor unit."},
        {"distributor on a unit without distributors", kTileDistributor, "OU(_@t)", kThreePipe,
         true, "This series isn't support MP4."},
        {"distributor on a distributor's outlet", kTileDistributor, "OU(D(I28,_@t))", kTwoPipe,
         false, "Another four-divergence box cannot be connected to below thefour-divergence box."},
        {"distributor in place of a unit on an outlet", kTileDistributor, "OU(D(I28@t))", kTwoPipe,
         false, "Another four-divergence box cannot be connected to below thefour-divergence box."},
        {"distributor below a joint", kTileDistributor, "OU(J(_@t,I28))", kTwoPipe, false, ""},
        {"distributor where an MS box has four places",
         kTileDistributor,
         kFullMs,
         {true, true, true},
         true,
         "Indoor unit count is greater than 4."},
        {"joint where an MS box has four places", kTileJoint, kFullMs, kThreePipe, true,
         "Indoor unit count is greater than 4."},
        {"joint where an MS box has three places", kTileJoint, "OU(M(J(I28,J(I28,_@t))))",
         kThreePipe, true, ""},
        {"joint anywhere in a two-pipe system", kTileJoint, "OU(J(I28,_@t))", kTwoPipe, false, ""},
        {"unit of a three-pipe system without an MS box above", kTileIndoorUnit, "OU(J(_@t,I28))",
         kThreePipe, true, "No ms."},
        {"unit of a three-pipe system in place of a joint without an MS box", kTileIndoorUnit,
         "OU(J@t(I28,I28))", kThreePipe, true, "No ms."},
        {"unit on the last of four places", kTileIndoorUnit, kFullMs, kThreePipe, true, ""},
        {"unit where an MS box has five places", kTileIndoorUnit,
         "OU(M(J(J(I28,I28),J(I28,J(I28,_@t)))))", kThreePipe, true,
         "Indoor unit count is greater than 4."},
        {"unit of a two-pipe system", kTileIndoorUnit, "OU(J(_@t,I28))", kTwoPipe, false, ""},
    };
    for (const RefusalCase& c : cases) {
        CUnitSystem* system = AddSystem();
        const auto nodes = Build(system, c.tree);
        ASSERT_TRUE(nodes.contains(QStringLiteral("t"))) << c.what;
        EXPECT_EQ(
            DropRefusal(c.tile, *nodes.value(QStringLiteral("t")), c.outdoor, c.threePipeSystem),
            QString::fromLatin1(c.message))
            << c.what;
    }
}

TEST_F(PlacementRulesTest, BelowADistributorOnlyIndoorUnitsHang)
{
    CUnitSystem* system = AddSystem();
    const auto nodes = Build(system, "OU(J@j(D@d,M@m))");
    for (const char* parent : {"j", "m"})
        for (int tile : {kTileIndoorUnit, kTileJoint, kTileDistributor, kTileMsBox})
            EXPECT_TRUE(SlotAccepts(*nodes.value(QString::fromLatin1(parent)), tile)) << parent;
    EXPECT_TRUE(SlotAccepts(*nodes.value(QStringLiteral("d")), kTileIndoorUnit));
    for (int tile : {kTileJoint, kTileDistributor, kTileMsBox})
        EXPECT_FALSE(SlotAccepts(*nodes.value(QStringLiteral("d")), tile)) << tile;
}

TEST_F(PlacementRulesTest, PlacesAndCapacityBelowAnMsBox)
{
    struct Case
    {
        const char* tree; // the MS box is named m
        int places;
        double capacity;
    };
    const Case cases[] = {
        {"OU(M@m)", 1, 0},
        {"OU(M@m(I56))", 1, 5.6},
        {"OU(M@m(J(I28,_)))", 2, 2.8},
        {"OU(M@m(J(J(I28,I56),I71)))", 3, 15.5},
        {"OU(M@m(J(D3(I28),I28)))", 4, 5.6},
        // A distributor straight below the box offers its outlets but feeds no capacity count.
        {"OU(M@m(D2(I28,I28)))", 2, 0},
    };
    for (const Case& c : cases) {
        CUnitSystem* system = AddSystem("OUT3");
        const CEquipmentMap& ms = *Build(system, c.tree).value(QStringLiteral("m"));
        EXPECT_EQ(IndoorPlacesBelow(ms), c.places) << c.tree;
        EXPECT_NEAR(CapacityBelow(ms), c.capacity, 1e-9) << c.tree;
    }
}

} // namespace
