#include "diagrams/piping/AdditionalCharge.h"

#include "diagrams/piping/PipeSizing.h"
#include "diagrams/piping/tests/PipingFixture.h"

namespace {

using AdditionalCharge = PipingFixture;

// O-MOD: two modules joined by a Φ15.88/Φ9.52 pipe (1 m once its modules are read) and one
// module part MB-1.
//   OU - J (20 m: main pipe Φ9.52/Φ22.23, model J-1 for 5.6 kW) - a, b (3 m each, Φ6.35/Φ12.7)
//   Φ9.52:  (20 + 1) m x 0.05 kg/m = 1.05 kg
//   Φ6.35:  (3 + 3) m x 0.02 kg/m  = 0.12 kg
//   J-1:    1 x 0.1 kg             = 0.1 kg
//   MB-1:   1 x 0.3 kg             = 0.3 kg
//   total                            1.57 kg (the T-shaped row's 9 kg is never charged)
TEST_F(AdditionalCharge, PerMetreOfLiquidAndPerPart)
{
    CUnitSystem* system = AddSystem("O-MOD");
    const std::vector<CMP2Map*> joints = Chain(system, {"I-28", "I-28"});
    joints[0]->m_Pipe.m_dbLength = 20;
    SizePipes(*system);
    ASSERT_EQ(joints[0]->m_Pipe.m_szLiquitPipe, QStringLiteral("Φ9.52*0.8"));
    ASSERT_EQ(joints[0]->m_szModel, QStringLiteral("J-1"));

    RecordingHost host;
    const std::optional<double> charge = CalcAdditionalCharge(system, &host);
    ASSERT_TRUE(charge);
    EXPECT_NEAR(*charge, 1.57, 1e-9);
    EXPECT_TRUE(user.messages.isEmpty());

    // A module pipe counts with its own length; sizes compare whatever their sign.
    system->m_OutUnit.m_szModulePipeLength1 = QStringLiteral("2");
    EXPECT_EQ(GetLiquidPipeLength(*system, QStringLiteral("Ø9.52*0.8")), 22);
    EXPECT_EQ(GetLiquidPipeLength(*system, QStringLiteral("Φ15.88*1.0")), 0); // a gas side
    EXPECT_EQ(CountBranchModel(*system, QStringLiteral("MB-1")), 1);
    EXPECT_EQ(CountBranchModel(*system, QStringLiteral("J-2")), 0);
}

TEST_F(AdditionalCharge, RefusedWithItsReason)
{
    RecordingHost host;
    CUnitSystem* alone = AddSystem("O-224");
    EXPECT_FALSE(CalcAdditionalCharge(alone, &host));

    CUnitSystem* unmeasured = AddSystem("O-224");
    CInUnitMap* unit = Indoor(unmeasured, Root(unmeasured), 0, "I-28", 0);
    EXPECT_FALSE(CalcAdditionalCharge(unmeasured, &host));
    EXPECT_EQ(host.selected, unit);

    CUnitSystem* steep = AddSystem("O-224");
    Indoor(steep, Root(steep), 0, "I-28", 3, -3.5);
    EXPECT_FALSE(CalcAdditionalCharge(steep, &host));

    // A set the outdoor unit names but the table lacks: no charge at all is no result.
    CUnitSystem* unknown = AddSystem("O-224", "OUTX");
    Indoor(unknown, Root(unknown), 0, "I-28");
    SizePipes(*unknown);
    EXPECT_FALSE(CalcAdditionalCharge(unknown, &host));
    EXPECT_FALSE(CalcAdditionalCharge(nullptr, &host));

    EXPECT_EQ(
        user.messageTexts(),
        QStringList(
            {"Pls collocate equipment firstly", "Pls input pipe length",
             "The pipe length less than height between IU and OU",
             "The additional refrigerant data \"NOPE\" of the outdoor unit were not found."}));
}

} // namespace
