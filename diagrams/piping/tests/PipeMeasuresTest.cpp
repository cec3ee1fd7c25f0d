#include "diagrams/piping/PipeMeasures.h"

#include "diagrams/piping/tests/PipingFixture.h"

namespace {

// OU (height 1 m)
//  J1  10 m, gas Φ19.05*1.2, 1 elbow: 10 + 0.35 + 0.5 (joint) = 10.85 m equivalent
//   right J2  4 m, unsized: 4 + 0.5 = 4.5 m
//     right a  6 m, gas Φ12.7*1.0, 2 elbows, 1 oil trap: 6 + 2 x 0.2 + 1.5 = 7.9 m; height 4 m
//     left  b  2 m; height -3 m
//   left c  5 m; height 2 m
class PipeMeasuresTest : public PipingFixture
{
protected:
    PipeMeasuresTest()
    {
        system = AddSystem("O-224");
        Root(system)->m_Coordinate[2] = 1.0;
        j1 = Hang<CMP2Map>(system, Root(system), 0, 10);
        j1->m_Pipe.m_szGasPipe = QStringLiteral("Φ19.05*1.2");
        j1->m_Pipe.m_nBowCount = 1;
        CMP2Map* j2 = Hang<CMP2Map>(system, j1, CMP2Map::kRight, 4);
        a = Indoor(system, j2, CMP2Map::kRight, "I-28", 6, 4);
        a->m_Pipe.m_szGasPipe = QStringLiteral("Φ12.7*1.0");
        a->m_Pipe.m_nBowCount = 2;
        a->m_Pipe.m_nOilElbowCount = 1;
        b = Indoor(system, j2, CMP2Map::kLeft, "I-28", 2, -3);
        c = Indoor(system, j1, CMP2Map::kLeft, "I-28", 5, 2);
    }
    CUnitSystem* system;
    CMP2Map* j1;
    CInUnitMap *a, *b, *c;
};

TEST_F(PipeMeasuresTest, LengthsAlongTheTree)
{
    const CPipeMeasures m(system);
    EXPECT_NEAR(m.GetTotalPipeLength(), 10.85 + 4.5 + 7.9 + 2 + 5, 1e-9);
    EXPECT_EQ(m.GetActualLengthToOU(a), 6 + 4 + 10);
    EXPECT_NEAR(m.GetEquivalentLengthToOU(b), 2 + 4.5 + 10.85, 1e-9);
    EXPECT_EQ(m.GetFarthestActualLength(), 20);
    EXPECT_NEAR(m.GetFarthestEquivalentLength(), 7.9 + 4.5 + 10.85, 1e-9);
    // Below J1, the second node of the list: a 7.9 + 4.5, b 2 + 4.5, c 5.
    EXPECT_NEAR(m.GetLengthAfterFirstBranch(), 12.4, 1e-9);
    EXPECT_EQ(m.GetShortestLengthAfterFirstBranch(), 5);
    EXPECT_EQ(m.GetActualLengthToOU(Root(system)), 0);
}

TEST_F(PipeMeasuresTest, HeightsAgainstTheOutdoorUnit)
{
    const CPipeMeasures m(system);
    EXPECT_EQ(m.GetMaxRiseAboveOU(), 3);
    EXPECT_EQ(m.GetMaxDropBelowOU(), -4);
    EXPECT_EQ(m.GetMaxIUHeightDifference(), -4);
    EXPECT_EQ(m.GetMaxIUHeightSpread(), 7);

    for (CInUnitMap* unit : {a, b, c})
        unit->m_Coordinate[2] = 1.0;
    EXPECT_EQ(m.GetMaxRiseAboveOU(), 0);
    EXPECT_EQ(m.GetMaxDropBelowOU(), 0);
    EXPECT_EQ(m.GetMaxIUHeightSpread(), 0);
}

TEST_F(PipeMeasuresTest, SmallTreesAndNoSystem)
{
    const CPipeMeasures none(nullptr);
    EXPECT_EQ(none.GetTotalPipeLength(), 0);
    EXPECT_EQ(none.GetShortestLengthAfterFirstBranch(), -1);

    CUnitSystem* pair = AddSystem("O-224");
    CInUnitMap* only = Indoor(pair, Root(pair), 0, "I-28", 7);
    const CPipeMeasures two(pair);
    EXPECT_EQ(two.GetFarthestActualLength(), 7);
    EXPECT_EQ(two.GetLengthAfterFirstBranch(), 0);
    EXPECT_EQ(two.GetShortestLengthAfterFirstBranch(), 0);
    EXPECT_EQ(two.GetMaxIUHeightSpread(), 0);
    EXPECT_EQ(only->m_Pipe.m_dbLength, 7);

    CUnitSystem* bare = AddSystem("O-224");
    CMP2Map* joint = Hang<CMP2Map>(bare, Root(bare), 0);
    EXPECT_EQ(CPipeMeasures(bare).GetShortestLengthAfterFirstBranch(), 0); // two nodes
    Hang<CMSMap>(bare, joint, CMP2Map::kLeft);
    EXPECT_EQ(CPipeMeasures(bare).GetShortestLengthAfterFirstBranch(), 10000);
    EXPECT_EQ(CPipeMeasures(bare).GetFarthestEquivalentLength(), 0);
}

} // namespace
