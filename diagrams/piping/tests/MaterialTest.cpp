#include "diagrams/piping/Material.h"

#include "diagrams/piping/tests/MaterialLines.h"
#include "diagrams/piping/tests/PipingFixture.h"

namespace {

class Material : public PipingFixture
{
protected:
    static void SetPipe(CEquipmentMap* node, const char16_t* liquid, const char16_t* gas,
                        const char16_t* gas1, double length)
    {
        node->m_Pipe.m_szLiquitPipe = QString::fromUtf16(liquid);
        node->m_Pipe.m_szGasPipe = QString::fromUtf16(gas);
        node->m_Pipe.m_szGasPipe1 = QString::fromUtf16(gas1);
        node->m_Pipe.m_dbLength = length;
    }
};

// O-MOD: its modules joined by a Φ15.88/Φ9.52 pipe of 1 m, and part MB-1.
//   OU (a pipe record of 3 m Φ6.35 it does not lay)
//   J1 5 m: gas and second gas Φ15.88, liquid Φ9.52       Φ15.88 +10, Φ9.52 +5
//     left a (series S) 4 m: Φ12.7/Φ6.35                  Φ12.7 +4, Φ6.35 +4
//     right distributor (2 of 4 outlets) 2 m: Φ15.88/Φ9.52 Φ15.88 +2, Φ9.52 +2
//       outlet 1: b (series S) 0 m: adds nothing, makes no Φ22.23 line
//       outlet 2: d (series S2) 3 m: Φ12.7/Φ6.35          Φ12.7 +3, Φ6.35 +3
//   module pipe                                           Φ15.88 +1, Φ9.52 +1
TEST_F(Material, EveryPipeAndPartOnce)
{
    CUnitSystem* system = AddSystem("O-MOD");
    SetPipe(Root(system), u"Φ6.35*0.8", u"", u"", 3);
    CMP2Map* joint = Hang<CMP2Map>(system, Root(system), 0);
    joint->m_szModel = QStringLiteral("J-1");
    SetPipe(joint, u"Φ9.52*0.8", u"Φ15.88*1.0", u"Φ15.88*1.0", 5);
    SetPipe(Indoor(system, joint, CMP2Map::kLeft, "I-28"), u"Φ6.35*0.8", u"Φ12.7*1.0", u"", 4);
    CMP4Map* distributor = Hang<CMP4Map>(system, joint, CMP2Map::kRight);
    distributor->m_nCount = 2;
    SetPipe(distributor, u"Φ9.52*0.8", u"Φ15.88*1.0", u"", 2);
    SetPipe(Indoor(system, distributor, 0, "I-28"), u"Φ6.35*0.8", u"Φ22.23*1.2", u"", 0);
    CInUnitMap* other = Indoor(system, distributor, 1, "I-28");
    other->m_pUnit->m_szContents = QStringLiteral("S2");
    SetPipe(other, u"Ø6.35*0.8", u"Φ12.7*1.0", u"", 3); // another diameter sign

    CMaterial list(system);
    EXPECT_EQ(list.BuildFromSystem(), 3 + 4 + 2 + 1);
    EXPECT_EQ(PipeLines(list),
              QStringList({"Φ15.88*1.0 13", "Φ9.52*0.8 8", "Φ12.7*1.0 7", "Φ6.35*0.8 7"}));
    EXPECT_EQ(CountLines(list.m_BranchAr), QStringList({"J-1 1", "MB-1 1"}));
    EXPECT_EQ(CountLines(list.m_MP4Ar), QStringList({"HRZ7-52 1"}));
    EXPECT_TRUE(list.m_MSBoxAr.empty());
    EXPECT_EQ(UnitLines(list), QStringList({"O-MOD|S|1|Outdoor Unit|M-A+M-B",
                                            "I-28|S|2|Indoor Unit|", "I-28|S2|1|Indoor Unit|"}));

    // A rebuild starts afresh.
    EXPECT_EQ(list.BuildFromSystem(), 10);
    EXPECT_EQ(PipeLines(list).value(0), QStringLiteral("Φ15.88*1.0 13"));

    CMaterial orphan;
    EXPECT_EQ(orphan.BuildFromSystem(), 0);
}

TEST_F(Material, ProjectTotalsByTheSameKeys)
{
    CMaterial total;
    EXPECT_EQ(CMaterial::BuildTotal(project, total), 0); // no system

    // S1: OU - J (J-1, 3 m) - a (S, 2 m), b (S2, 1 m);  S2: OU - c (S2, 4 m)
    // every pipe Φ12.7 gas, Φ6.35 liquid
    CUnitSystem* first = AddSystem("O-224");
    CMP2Map* joint = Hang<CMP2Map>(first, Root(first), 0, 3);
    joint->m_szModel = QStringLiteral("J-1");
    CInUnitMap* a = Indoor(first, joint, CMP2Map::kLeft, "I-28", 2);
    CInUnitMap* b = Indoor(first, joint, CMP2Map::kRight, "I-28", 1);
    b->m_pUnit->m_szContents = QStringLiteral("S2");
    CUnitSystem* second = AddSystem("O-224");
    CInUnitMap* c = Indoor(second, Root(second), 0, "I-28", 4);
    c->m_pUnit->m_szContents = QStringLiteral("S2");
    for (CEquipmentMap* node : std::initializer_list<CEquipmentMap*>{joint, a, b, c})
        SetPipe(node, u"Φ6.35*0.8", u"Φ12.7*1.0", u"", node->m_Pipe.m_dbLength);

    EXPECT_EQ(CMaterial::BuildTotal(project, total), 3 + 2 + 1);
    // One model in two series stays two lines, each with its own count.
    EXPECT_EQ(UnitLines(total), QStringList({"O-224|S|2|Outdoor Unit|", "I-28|S|1|Indoor Unit|",
                                             "I-28|S2|2|Indoor Unit|"}));
    EXPECT_EQ(PipeLines(total), QStringList({"Φ12.7*1.0 10", "Φ6.35*0.8 10"}));
    EXPECT_EQ(CountLines(total.m_BranchAr), QStringList({"J-1 1"}));
}

} // namespace
