#include "diagrams/piping/PipeCalRule.h"
#include "diagrams/piping/PipeRuleRecords.h"
#include "diagrams/piping/tests/PipingFixture.h"

namespace {

constexpr char kLimitRows[] = R"SQL(
INSERT INTO "_Metric" ("kW", "Horse") VALUES (28.0, 10), (29.4, 10.5), (84.0, 30), (86.8, 31);
INSERT INTO "_PERMITTED" ("PipeCalRule", "Pipe_Total_Length", "Farthest_pipe_legth_actual",
  "Farthest_pipe_legth_Equivalent", "Equivalent_length_from_first_branch", "Drop_Down",
  "Drop_Up", "Drop_IN_In", "PIPE_DN_CHECK", "IsDoubleCalPipeLengthBetweenMP2") VALUES
 ('BANDS', '0,10,20,30+100,120,150,180', '1', '2', '3', '4', '5', '6', '', 'YES'),
 ('HIGH', '10,20+100,100', '1', '2', '3', '4', '5', '6', '', ''),
 ('BAD', '0,10,20,30+100,120', '1', '2', '3', '4', '5', '6', '40+10,20+30,50+90', 'YES'),
 ('DN', '0,10+100,100', '1', '2', '3', '4', '5', 'six', '40+10,20+30,50+90', 'yes'),
 ('DN1', '0,10+100,100', '1', '2', '3', '4', '5', '6', '40+10+30,50+90', ''),
 ('TWICE', '0,10+100,100', '50', '2', '3', '4', '5', '6', '', ''),
 ('TWICE', '10,20+200,200', '70', '2', '3', '4', '5', '6', '', '');
)SQL";

class PipeRules : public PipingFixture
{
protected:
    PipeRules() : PipingFixture(kLimitRows) { rule.LoadPipeDimensions(QStringLiteral("TR")); }
    CPipeCalRule rule;
};

TEST_F(PipeRules, LookupsTakeTheFirstRowThatHoldsTheCapacity)
{
    struct Case
    {
        const char* what;
        int style;
        double c, d;
        const char16_t *liquid, *gas, *gas1, *part;
    };
    const Case cases[] = {
        // The row below holds capacities up to 100 W above its upper end; its lower end is
        // not part of a band.
        {"joint 50 W above a band", kRowJoint, 5650, 0, u"Φ6.35*0.8", u"Φ12.7*1.0", u"", u"J-1"},
        {"joint 100 W above a band", kRowJoint, 5700, 0, u"Φ9.52*0.8", u"Φ15.88*1.0", u"", u"J-1"},
        {"joint on two bands' common end", kRowJoint, 5600, 0, u"Φ6.35*0.8", u"Φ12.7*1.0", u"",
         u"J-1"},
        {"joint 100 W below a band's end", kRowJoint, 5500, 0, u"Φ6.35*0.8", u"Φ12.7*1.0", u"",
         u"J-1"},
        {"indoor 50 W above its band", kRowIndoor, 5050, 0, u"Φ6.35*0.8", u"Φ12.7*1.0", u"", u""},
        // The main pipe by the outdoor unit's index and the total length, whose band
        // excludes its upper end.
        {"main pipe below 90 m", kRowMainPipe, 8, 89.5, u"Φ9.52*0.8", u"Φ22.23*1.2", u"", u""},
        {"main pipe at 90 m", kRowMainPipe, 8, 90, u"Φ12.7*1.0", u"Φ22.23*1.2", u"Φ19.05*1.2", u""},
        {"main pipe index on the band's lower end", kRowMainPipe, 0, 5, u"Φ9.52*0.8", u"Φ22.23*1.2",
         u"", u""},
        {"main pipe without a length", kRowMainPipe, 8, 0, u"Φ9.52*0.8", u"Φ22.23*1.2", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PipeSizes sizes;
        ASSERT_EQ(rule.FindPipeSizes(sizes, c.style, c.c, c.d), 1);
        EXPECT_EQ(sizes.liquid, QString::fromUtf16(c.liquid));
        EXPECT_EQ(sizes.gas, QString::fromUtf16(c.gas));
        EXPECT_EQ(sizes.gas1, QString::fromUtf16(c.gas1));
        EXPECT_EQ(sizes.branchPart, QString::fromUtf16(c.part));
    }

    // No row: what the caller had stays.
    PipeSizes kept{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                   QStringLiteral("d")};
    EXPECT_EQ(rule.FindPipeSizes(kept, kRowIndoor, 99000, 0), 0);
    EXPECT_EQ(rule.FindPipeSizes(kept, kRowJoint, 0, 0), 0); // no band holds its lower end
    EXPECT_EQ(rule.FindPipeSizes(kept, kRowMainPipe, 11, 50), 0);
    EXPECT_EQ(kept.liquid, QStringLiteral("a"));
    EXPECT_EQ(kept.branchPart, QStringLiteral("d"));
}

TEST_F(PipeRules, MsLookupsHoldBothEndsOrTheHundredWatts)
{
    struct Case
    {
        int style;
        double c;
        const char16_t* part; // empty: no row
    };
    for (const Case& c :
         {Case{kRowMsBox, 0, u"M-1"}, Case{kRowMsBox, 5600, u"M-1"}, Case{kRowMsBox, 5601, u"M-2"},
          Case{kRowMsBox, 16001, u""}, Case{kRowJointToMs, 16650, u"JM-1"},
          Case{kRowJointToMs, 16700, u"JM-2"}, Case{kRowJoint, 5000, u""}}) {
        SCOPED_TRACE(c.c);
        PipeSizes sizes{QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old"),
                        QStringLiteral("old")};
        const QString part = QString::fromUtf16(c.part);
        EXPECT_EQ(rule.FindMsSizes(sizes, c.style, c.c), part.isEmpty() ? 0 : 1);
        EXPECT_EQ(sizes.branchPart, part);
        EXPECT_EQ(sizes.gas1.isEmpty(), part.isEmpty()); // MS rows carry a second gas
    }
}

TEST_F(PipeRules, BranchPartsGatherOverEveryRuleLoaded)
{
    EXPECT_EQ(rule.m_Rows.size(), 13);
    EXPECT_EQ(rule.m_Mp2BranchParts, QStringList({"J-1", "J-2", "J-3"}));
    EXPECT_EQ(rule.m_MsBranchParts, QStringList({"M-1", "M-2"}));
    EXPECT_DOUBLE_EQ(rule.GetMaxMsCapacity(), 16.0);

    rule.LoadPipeDimensions(QStringLiteral("TR_MINI_VRF"));
    EXPECT_EQ(rule.m_Rows.size(), 2);
    EXPECT_EQ(rule.m_Mp2BranchParts, QStringList({"J-1", "J-2", "J-3"}));
    QStringList parts{QStringLiteral("stale")};
    rule.GetMp2BranchParts(parts);
    EXPECT_TRUE(parts.isEmpty()); // from the rule's own rows
    rule.GetMsBranchParts(parts);
    EXPECT_EQ(parts, QStringList({"M-1", "M-2"}));
    EXPECT_DOUBLE_EQ(rule.GetMaxMsCapacity(), 14.0); // no MS rows: at least 14 kW

    rule.LoadPipeDimensions(QStringLiteral("tr")); // names compare with their letter case
    EXPECT_TRUE(rule.m_Rows.isEmpty());
}

TEST_F(PipeRules, AnOutdoorUnitCopiesItsRuleByNameAndParts)
{
    COutUnit unit;
    CPipeCalRule& own = PipeCalRuleOf(unit);
    EXPECT_EQ(&PipeCalRuleOf(unit), &own);
    own.LoadPipeDimensions(QStringLiteral("TR"));
    const COutUnit copy(unit);
    const auto* copied = dynamic_cast<const CPipeCalRule*>(copy.m_PipeCalRule.get());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->m_szName, QStringLiteral("TR"));
    EXPECT_EQ(copied->m_Mp2BranchParts, own.m_Mp2BranchParts);
    EXPECT_TRUE(copied->m_Rows.isEmpty()); // reloaded before any use
    EXPECT_TRUE(copied->m_MsBranchParts.isEmpty());
}

TEST_F(PipeRules, PermittedTotalLengthByCapacityBand)
{
    const CPipePermittedPara bands(QStringLiteral("BANDS"));
    EXPECT_EQ(bands.m_nRows, 1);
    EXPECT_EQ(bands.m_bDoubleCalMp2Length, 1);
    struct Case
    {
        const char* capacity; // kW, with its index
        double length;
    };
    // Bands (0, 10] 100 m, (10, 20] 120 m, (20, 30] 150 m; the last length is never used.
    for (const Case& c : {Case{"28.0", 100},   // index 10
                          Case{"29.4", 120},   // 10.5
                          Case{"84.0", 150},   // 30
                          Case{"86.8", 1000},  // 31
                          Case{"2.2", 100}}) { // 0.8
        SCOPED_TRACE(c.capacity);
        EXPECT_EQ(bands.GetPermittedTotalLength(QString::fromLatin1(c.capacity)), c.length);
    }
    EXPECT_EQ(
        CPipePermittedPara(QStringLiteral("HIGH")).GetPermittedTotalLength(QStringLiteral("22.4")),
        1000.0); // index 8 below the first band
}

TEST_F(PipeRules, PermittedRowsAsRead)
{
    // A band table of four limits and two lengths stops its row: limits, extra rules and flag
    // stay as they were, the numbers read so far stay in the lists.
    const CPipePermittedPara bad(QStringLiteral("BAD"));
    EXPECT_EQ(bad.m_TotalThresholds, QList<double>({0, 10, 20, 30}));
    EXPECT_EQ(bad.m_TotalLengths, QList<double>({100, 120}));
    EXPECT_EQ(bad.m_dbFarthestActual, 1000.0);
    EXPECT_EQ(bad.m_bDnCheck, 0);
    EXPECT_EQ(bad.m_bDoubleCalMp2Length, 0);
    // The band (20, 30] has no length: no limit rather than a read past the list.
    EXPECT_EQ(bad.GetPermittedTotalLength(QStringLiteral("29.4")), 120.0);
    EXPECT_EQ(bad.GetPermittedTotalLength(QStringLiteral("84.0")), 1000.0);

    const CPipePermittedPara dn(QStringLiteral("DN"));
    ASSERT_EQ(dn.m_bDnCheck, 1);
    const PipeDnLimits p = DnLimitsOf(dn);
    EXPECT_EQ(std::vector<double>({p.p0, p.p1a, p.p1b, p.p2a, p.p2b, p.p3}),
              std::vector<double>({40, 10, 20, 30, 50, 90}));
    EXPECT_EQ(dn.m_dbFarthestActual, 1.0);
    EXPECT_EQ(dn.m_dbFarthestEquivalent, 2.0);
    EXPECT_EQ(dn.m_dbFromFirstBranch, 3.0);
    EXPECT_EQ(dn.m_dbDropDown, 4.0);
    EXPECT_EQ(dn.m_dbDropUp, 5.0);
    EXPECT_EQ(dn.m_dbDropInIn, 0.0);        // no number
    EXPECT_EQ(dn.m_bDoubleCalMp2Length, 0); // "yes" is not "YES"
    EXPECT_EQ(CPipePermittedPara(QStringLiteral("DN1")).m_bDnCheck, 0);

    // A later row of the same rule overwrites the limits and adds its bands.
    const CPipePermittedPara twice(QStringLiteral("TWICE"));
    EXPECT_EQ(twice.m_nRows, 2);
    EXPECT_EQ(twice.m_dbFarthestActual, 70.0);
    EXPECT_EQ(twice.m_TotalThresholds, QList<double>({0, 10, 10, 20}));

    const CPipePermittedPara none(QStringLiteral("NONE"));
    EXPECT_EQ(none.m_nRows, 0);
    EXPECT_EQ(none.m_dbDropUp, 1000.0);
    EXPECT_EQ(none.GetPermittedTotalLength(QStringLiteral("22.4")), 1000.0);
}

TEST_F(PipeRules, ChargeSetsByStyle)
{
    const CPipeFillLoadData set(QStringLiteral("CH"));
    ASSERT_EQ(set.m_Liquid.size(), 3);
    EXPECT_EQ(set.m_Liquid[1].m_szPipetype, QStringLiteral("Φ9.52*0.8"));
    EXPECT_EQ(set.m_Liquid[1].m_szVal, QStringLiteral("0.05"));
    EXPECT_EQ(set.m_Branch.size(), 3);
    EXPECT_EQ(set.m_TShape.size(), 1);
    EXPECT_FALSE(set.IsEmpty());
    EXPECT_TRUE(CPipeFillLoadData(QStringLiteral("ch")).IsEmpty());
}

} // namespace
