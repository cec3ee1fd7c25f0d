#include "core/base/Numbers.h"
#include "data/tests/BuiltCatalogue.h"

#include <gtest/gtest.h>

using namespace catalogue;

namespace {

BuiltCatalogue& db()
{
    return BuiltCatalogue::Product();
}

double Number(const Row& row, const char* column)
{
    return LeadingNumber(row.value(QLatin1String(column)));
}

// Makers' height limits: an indoor unit may sit 40 m above a VRF outdoor unit and 50 m below
// it (splits and multi-splits 10 to 30 m either way); indoor units of one system lie within
// 15 to 30 m of each other (a twin split's within 0.5 m); no rise is longer than the pipe
// that climbs it, and the farthest run's equivalent length adds fittings to its actual one.
TEST(CataloguePipeLimits, HeightLimitsInOrderAndMagnitude)
{
    const QList<Row>& rules = db().rows("_PERMITTED");
    ASSERT_FALSE(rules.isEmpty());
    for (const Row& r : rules) {
        SCOPED_TRACE(r.value("PipeCalRule").toStdString());
        const double below = Number(r, "Drop_Down"); // outdoor unit lower than indoor units
        const double above = Number(r, "Drop_Up");   // outdoor unit higher
        const double between = Number(r, "Drop_IN_In");
        const double actual = Number(r, "Farthest_pipe_legth_actual");
        const double equivalent = Number(r, "Farthest_pipe_legth_Equivalent");
        EXPECT_TRUE(below >= 10 && below <= 110) << below;
        EXPECT_TRUE(above >= 10 && above <= 110) << above;
        EXPECT_LE(below, above) << "an outdoor unit above its indoor units may rise higher";
        EXPECT_TRUE(between >= 0.5 && between <= 30) << between;
        EXPECT_LE(between, below);
        EXPECT_LE(above, actual) << "a rise longer than the farthest pipe";
        EXPECT_LE(actual, equivalent);
        EXPECT_LE(equivalent, actual + 50);
        EXPECT_LE(Number(r, "Equivalent_length_from_first_branch"), equivalent);
    }
}

// A piping layout as the piping editor measures it: every pipe from a node up to its parent,
// a branch joint's pipe 0.5 m longer in equivalent length (no elbows here).
class Layout
{
public:
    // The pipe of a new node below `parent` (-1: the outdoor unit); returns the node.
    int joint(int parent, double metres) { return add(parent, metres + 0.5); }
    int unit(int parent, double metres)
    {
        m_units << int(m_nodes.size());
        return add(parent, metres);
    }
    // The quantity the length bands of main pipes are compared with.
    double totalPiping() const
    {
        double sum = 0;
        for (const auto& n : m_nodes)
            sum += n.equivalent;
        return sum;
    }
    // The quantity makers size the main liquid pipe by.
    double farthest() const
    {
        double most = 0;
        for (int u : m_units) {
            double run = 0;
            for (int n = u; n >= 0; n = m_nodes[n].parent)
                run += m_nodes[n].equivalent;
            most = std::max(most, run);
        }
        return most;
    }

private:
    struct Node
    {
        int parent;
        double equivalent;
    };
    int add(int parent, double equivalent)
    {
        m_nodes.push_back({parent, equivalent});
        return int(m_nodes.size()) - 1;
    }
    std::vector<Node> m_nodes;
    QList<int> m_units;
};

// Six 4.5 kW units on a 10 HP outdoor unit: two wings, each a joint with one unit and a
// joint with two. Actual 40 + 2 x (10 + 8 + 6 + 8 + 8) = 120 m, five joints: 122.5 m in
// total; farthest 40.5 + 10.5 + 6.5 + 8 = 65.5 m.
Layout OfficeFloor(double mainPipe)
{
    Layout l;
    const int first = l.joint(-1, mainPipe);
    for (int wing = 0; wing < 2; ++wing) {
        const int a = l.joint(first, 10);
        l.unit(a, 8);
        const int b = l.joint(a, 6);
        l.unit(b, 8);
        l.unit(b, 8);
    }
    return l;
}

// Sixteen units of about 3.8 kW on a 22 HP outdoor unit: two wings of a 10 m pipe to a
// chain of seven joints 5 m apart, each with a unit on 7 m, the last with two. Per wing
// 10 + 30 + 8 x 7 = 96 m and seven joints: 99.5 m; with a 30 m main pipe 229.5 m in total;
// farthest 30.5 + 10.5 + 6 x 5.5 + 7 = 81 m.
Layout TwoWings(double mainPipe)
{
    Layout l;
    const int first = l.joint(-1, mainPipe);
    for (int wing = 0; wing < 2; ++wing) {
        int joint = l.joint(first, 10);
        for (int k = 1; k < 7; ++k) {
            l.unit(joint, 7);
            joint = l.joint(joint, 5);
        }
        l.unit(joint, 7);
        l.unit(joint, 7);
    }
    return l;
}

// The main pipe the sizing rule gives: the first main-pipe row, in table order, whose length
// band holds the total and whose capacity band the capacity index.
Row MainPipe(const QString& rule, double capacityIndex, double total)
{
    for (const Row& row : db().rowsWhere("_PipeDimension", "PipeCalRule", rule)) {
        const double lo = Number(row, "LiquidPipeLength_Min");
        const double hi = Number(row, "LiquidPipeLength_Max");
        if (row.value("STYLE") == "OUT" && ((lo <= total && total < hi) || (lo == 0 && hi == 0)) &&
            Number(row, "Capacity_MIN") <= capacityIndex &&
            capacityIndex <= Number(row, "Capacity_MAX"))
            return row;
    }
    return {};
}

// Makers enlarge the main liquid pipe once the farthest indoor unit lies 90 m (equivalent)
// or more away: for 8-10 HP from 3/8" to 1/2", for 18-22 HP from 5/8" to 3/4". The rule's
// length bands, read against the total piping as the calculation reads them, must give that
// on layouts whose farthest run lies well on either side of 90 m.
TEST(CataloguePipeLimits, MainLiquidPipeGrowsForLongRunsOfWorkedLayouts)
{
    const struct
    {
        const char* layout;
        Layout piping;
        double capacityIndex;
        double total, farthest; // worked by hand
        const char* liquid;
    } cases[] = {
        {"office floor", OfficeFloor(40), 10, 122.5, 65.5, "Φ9.52*0.8"},
        {"office floor, plant 50 m away", OfficeFloor(90), 10, 172.5, 115.5, "Φ12.7*1.0"},
        {"two wings", TwoWings(30), 22, 229.5, 81, "Φ15.88*1.0"},
        {"two wings, plant 50 m away", TwoWings(80), 22, 279.5, 131, "Φ19.05*1.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_DOUBLE_EQ(c.piping.totalPiping(), c.total);
        EXPECT_DOUBLE_EQ(c.piping.farthest(), c.farthest);
        const Row row = MainPipe("R410A_K7", c.capacityIndex, c.piping.totalPiping());
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.value("Liquid"), QString::fromUtf8(c.liquid));
        // the gas pipe is the class's whatever the length
        EXPECT_EQ(row.value("Gas"), MainPipe("R410A_K7", c.capacityIndex, 1).value("Gas"));
    }
}

} // namespace
