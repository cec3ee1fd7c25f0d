#include "diagrams/piping/AdditionalCharge.h"
#include "diagrams/piping/PipeSizing.h"
#include "diagrams/piping/tests/HandChoices.h"

namespace {

// The combination example (see CombinationExampleTest.cpp), whose extra rules enlarge the
// joints below the first one: J2 to Φ15.88/Φ31.80, J3 from its rule's Φ9.52/Φ19.05 to
// Φ12.7/Φ22.23. The user then sizes J3 by hand to Φ9.52/Φ19.05: the rules enlarge the
// rule's sizes, never the user's.
// Charge with J3's 20 m of liquid at Φ9.52 rather than Φ12.7:
//   10.938 kg - 20 m x 0.11 + 20 m x 0.057 = 9.878 kg
using HandChosenSizes = WorkedExamples;

TEST_F(HandChosenSizes, TheExtraRulesKeepWhatTheUserChose)
{
    const Example ex = Combination();
    ASSERT_TRUE(CalculatedQuietly(ex));
    ASSERT_EQ(Sizes(ex["J3"]), "Φ12.7*1.0/Φ22.23*1.2/");
    ASSERT_EQ(ex.system->m_ResultLines.value(2),
              QStringLiteral("Additional Refrigerant: 10.938kg"));

    PIPE& chosen = ex["J3"]->m_Pipe;
    chosen.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
    chosen.m_szGasPipe = QStringLiteral("Φ19.05*1.2");
    chosen.m_nSizedByHand = kHandLiquid | kHandGas;
    // After the pipe's dialog, then again on the way to the next steps: nothing grows from one
    // calculation to the next.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        user.messages.clear();
        EXPECT_EQ(calculation.CalculateSystem(ex.system, 0), 1);
        EXPECT_EQ(user.messageTexts(), QStringList());
        ExpectSizes(ex, {{"J2", "Φ15.88*1.0/Φ31.80*1.2/"}, {"J3", "Φ9.52*0.8/Φ19.05*1.2/"}});
        EXPECT_EQ(ex.system->m_ResultLines.value(2),
                  QStringLiteral("Additional Refrigerant: 9.878kg"));
        EXPECT_NEAR(*CalcAdditionalCharge(ex.system, nullptr), 9.878, 1e-9);
    }
}

// The heat-recovery example (HeatRecoveryExampleTest.cpp); J2 feeds p and q without MS boxes:
// Φ9.52/Φ15.88, FQ-01. The user sets its gas to Φ19.05 and its model to FQ-02, then puts an MS
// box (3 m) in q's place. J2 now feeds an MS box: the joint-to-MS row of 10.1 kW gives its
// second gas Φ12.7 and FQH-01; the user's gas stays, the two-pipe FQ-02 gives way.
// Material, Φ12.7: the example's 26 m + the box's gas 3 + J2's second gas 5 = 34 m (29 without
// the second gas). Φ19.05: J0's second gas 15 + J1's gas 5 + J2's gas 5 = 25 m.
// Charge: 2.855 kg + the box's Φ6.35 liquid 3 m x 0.022 = 2.921 kg (FQH-01 0.02 as FQ-01; with
// FQ-02 0.04 it would be 2.941 kg).
TEST_F(HandChoices, AnMsBoxPutBelowAJointSizedByHandGivesItsSecondGasAndModel)
{
    const Example ex = HeatRecovery();
    ASSERT_TRUE(CalculatedQuietly(ex));
    CEquipmentMap* j2 = ex["J2"];
    ChooseSizes(j2, "", "Φ19.05*1.2");
    ChooseModel(j2, "FQ-02");
    EXPECT_EQ(Sizes(j2), "Φ9.52*0.8/Φ19.05*1.2/");
    EXPECT_EQ(Model(j2), "FQ-02");
    EXPECT_EQ(j2->m_Pipe.m_nSizedByHand, kHandGas) << "only the size the user set";

    auto box = std::make_unique<CMSMap>();
    CMSMap* added = box.get();
    added->m_Pipe.m_dbLength = 3;
    ex.system->AddEquipment(std::move(box));
    j2->SetChild(CMP2Map::kRight, added);
    added->SetChild(0, ex["q"]);
    NumberPipes(*ex.system); // as the drawing numbers its nodes
    ASSERT_EQ(j2->m_nNo, 3);

    // Told once: the mark goes with the model.
    ExpectToldOnce(ex, j2,
                   {"(3) FQ-02 → FQH-01",
                    "Φ9.52*0.8/Φ19.05*1.2/Φ12.7*1.0",
                    "FQH-01",
                    kHandGas,
                    "2.921kg",
                    {"Φ12.7*1.0 34", "Φ19.05*1.2 25"}});
}

// The heat-recovery example's J3 feeds the MS boxes M1 and M2: Φ9.52/Φ15.88/Φ12.7, FQH-01. The
// user sets its gas to Φ19.05, its second gas to Φ15.88 and its model to FQH-02; then r and s
// hang on J3 directly in place of the boxes (their own 5 m). J3 now carries two pipes: the
// joint row of 11.6 kW, Φ9.52/Φ15.88 FQ-01; the user's gas stays, the second gas goes, and the
// three-pipe FQH-02 gives way.
// J1 feeds no MS box either now: the joint row, Φ9.52/Φ19.05 and no second gas.
// Material, Φ15.88: the gas of J2 5, p 4 and r 5 = 14 m (18 with J3's second gas). Φ19.05:
// J0's second gas 15 + J1's gas 5 + J3's gas 4 = 24 m.
// Charge: 2.855 kg - M1's Φ9.52 liquid 3 m x 0.057 - M2's Φ6.35 3 m x 0.022 = 2.618 kg (FQ-01
// 0.02 as FQH-01; with FQH-02 0.04 it would be 2.638 kg).
TEST_F(HandChoices, UnitsHungInPlaceOfMsBoxesTakeTheSecondGasAndModelFromAJointSizedByHand)
{
    const Example ex = HeatRecovery();
    ASSERT_TRUE(CalculatedQuietly(ex));
    CEquipmentMap* j3 = ex["J3"];
    TakeBoxesFromAJointSizedByHand(ex, j3);

    ExpectToldOnce(ex, j3,
                   {"(4) FQH-02 → FQ-01",
                    "Φ9.52*0.8/Φ19.05*1.2/",
                    "FQ-01",
                    kHandGas,
                    "2.618kg",
                    {"Φ15.88*1.0 14", "Φ19.05*1.2 24"}});
}

// The drawing cannot be written (a full disk, a result folder made read-only).
class ImagesNotWritten : public IPipingCalculationHost
{
public:
    bool ExportImages(const QString&) override { return false; }
};

// The same change, then a full sizing that fails as its drawing cannot be written: what it puts
// back of the user's choices is what the tree now takes, as a calculation keeping them would
// leave it: J3's gas with its mark; the second gas and FQH-02 go with theirs, and the user is
// told once. The next calculation keeping the choices passes quietly: 2.618 kg as above.
TEST_F(HandChoices, AFailedFullSizingPutsBackOnlyWhatTheTreeStillTakes)
{
    for (const Way& way : Ways(true)) {
        SCOPED_TRACE(way.name);
        const Example ex = HeatRecovery();
        ASSERT_TRUE(CalculatedQuietly(ex));
        CEquipmentMap* j3 = ex["J3"];
        TakeBoxesFromAJointSizedByHand(ex, j3);

        ImagesNotWritten refusing;
        CPipingCalculation failing(&refusing);
        user.messages.clear();
        way.calculate(failing, ex.system);
        EXPECT_EQ(ex.system->m_bCalcPassed, 0);
        const QString notWritten =
            CPipingCalculation::ImageNotWrittenText(CPipingCalculation::ImagePath(*ex.system));
        EXPECT_EQ(user.messageTexts(),
                  QStringList({notWritten, ToldReplaced("(4) FQH-02 → FQ-01")}));
        EXPECT_EQ(Sizes(j3), "Φ9.52*0.8/Φ19.05*1.2/");
        EXPECT_EQ(j3->m_Pipe.m_nSizedByHand, kHandGas);
        EXPECT_EQ(Model(j3), "FQ-01");
        EXPECT_FALSE(static_cast<const CBranchMap*>(j3)->m_bModelByHand);

        EXPECT_EQ(CalculateKeepingChoices(ex), 1);
        EXPECT_EQ(user.messageTexts(), QStringList());
        EXPECT_EQ(Sizes(j3), "Φ9.52*0.8/Φ19.05*1.2/");
        EXPECT_EQ(ex.system->m_ResultLines.value(2),
                  QStringLiteral("Additional Refrigerant: 2.618kg"));
    }
}

// The heat-recovery example; the user sizes M1 by hand, then the rule loses its MS row of
// 5600-16000 W (a product database of another release): the rule sizes M1 no more, but M1 still
// carries three pipes. A full sizing is refused and puts back what the user chose, second gas
// included; a calculation keeping the choices passes on them, or is refused as long as the
// second gas has no size.
// All three chosen, Φ12.7/Φ19.05/Φ15.88 in place of the rule's Φ9.52/Φ15.88/Φ12.7:
//   charge 2.855 kg - M1's 3 m of liquid x (0.057 - 0.11) = 3.014 kg
//   Φ15.88 the example's 26 m - M1's gas 3 + its second gas 3 = 26 m (23 without it)
TEST_F(HandChoices, ASecondGasChosenByHandStaysWhereTheRuleHasNoRow)
{
    struct Case
    {
        const char* what;
        const char* liquid;
        const char* gas;
        const char* gas1;
        int byHand;
        const char* sizes;
        bool passes; // kept, a calculation keeping the choices
    };
    const Case cases[] = {
        {"all three chosen", "Φ12.7*1.0", "Φ19.05*1.2", "Φ15.88*1.0",
         kHandLiquid | kHandGas | kHandGas1, "Φ12.7*1.0/Φ19.05*1.2/Φ15.88*1.0", true},
        {"no second gas chosen", "Φ12.7*1.0", "Φ19.05*1.2", "", kHandLiquid | kHandGas,
         "Φ12.7*1.0/Φ19.05*1.2/", false},
    };
    const QString noSize =
        QStringLiteral("The pipe rule \"R410A_HR3\" has no size for some pipes of this system.");
    for (const Case& c : cases) {
        for (const Way& way : Ways(true)) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.name);
            const Example ex = HeatRecovery();
            ASSERT_TRUE(CalculatedQuietly(ex));
            CEquipmentMap* m1 = ex["M1"];
            ChooseSizes(m1, c.liquid, c.gas, c.gas1);
            ASSERT_EQ(m1->m_Pipe.m_nSizedByHand, c.byHand);
            // Gone for this case only.
            ASSERT_EQ(m_db.BeginTrans(), 1);
            const std::unique_ptr<CAdoConnection, void (*)(CAdoConnection*)> rowBack(
                &m_db, [](CAdoConnection* db) { db->RollbackTrans(); });
            ASSERT_EQ(m_db.Execute(QStringLiteral("DELETE FROM \"_PipeDimension\" WHERE "
                                                  "\"PipeCalRule\" = ? AND \"STYLE\" = ? AND "
                                                  "\"Capacity_MIN\" = ?"),
                                   {"R410A_HR3", "MS", "5600"}),
                      1);

            user.messages.clear();
            way.calculate(calculation, ex.system);
            EXPECT_EQ(ex.system->m_bCalcPassed, 0);
            EXPECT_EQ(user.messageTexts(), QStringList{noSize});
            EXPECT_EQ(Sizes(m1), QString::fromUtf8(c.sizes));
            EXPECT_EQ(m1->m_Pipe.m_nSizedByHand, c.byHand);

            EXPECT_EQ(CalculateKeepingChoices(ex), c.passes ? 1 : 0);
            EXPECT_EQ(Sizes(m1), QString::fromUtf8(c.sizes));
            EXPECT_EQ(m1->m_Pipe.m_nSizedByHand, c.byHand);
            if (!c.passes) {
                EXPECT_EQ(user.messageTexts(), QStringList{noSize});
                continue;
            }
            EXPECT_EQ(user.messageTexts(), QStringList());
            EXPECT_EQ(ex.system->m_ResultLines.value(2),
                      QStringLiteral("Additional Refrigerant: 3.014kg"));
            CMaterial material(ex.system);
            material.BuildFromSystem();
            EXPECT_TRUE(PipeLines(material).contains(QStringLiteral("Φ15.88*1.0 26")))
                << PipeLines(material).join(" | ").toStdString();
        }
    }
}

// A heat-recovery system made a heat pump carries two pipes: a second gas chosen by hand goes at
// once with its mark, the gas chosen by hand stays through the next calculation.
TEST_F(HandChoices, ASecondGasChosenByHandGoesWhenTheSystemIsMadeAHeatPump)
{
    const Example ex = HeatRecovery();
    ASSERT_TRUE(CalculatedQuietly(ex));
    CEquipmentMap* j3 = ex["J3"];
    ChooseSizes(j3, "", "Φ19.05*1.2", "Φ15.88*1.0");
    ASSERT_EQ(j3->m_Pipe.m_nSizedByHand, kHandGas | kHandGas1);

    ASSERT_EQ(ex.system->ConvertToTwoPipe(), 1);
    EXPECT_EQ(Sizes(j3), "Φ9.52*0.8/Φ19.05*1.2/");
    EXPECT_EQ(j3->m_Pipe.m_nSizedByHand, kHandGas);

    EXPECT_EQ(CalculateKeepingChoices(ex), 1);
    EXPECT_EQ(user.messageTexts(), QStringList());
    EXPECT_EQ(Sizes(j3), "Φ9.52*0.8/Φ19.05*1.2/");
    for (const auto& node : ex.system->m_EquipmentAr)
        EXPECT_EQ(node->m_Pipe.m_szGasPipe1, QString()) << Sizes(node.get()).toStdString();
}

// The combination example with J3 sized by hand to Φ9.52/Φ19.05 (9.878 kg, see above); a unit's
// pipe made 45 m fails the extra rules. Every way that fails leaves the user's sizes and their
// marks; the pipes the rule sized are emptied. Put back to 5 m, the next calculation keeping
// the choices charges the user's sizes again: 9.878 kg, not the rule's 10.938 kg.
TEST_F(HandChoices, AFailedCalculationLeavesTheSizesChosenByHand)
{
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.name);
        const Example ex = Combination();
        ASSERT_TRUE(CalculatedQuietly(ex));
        CEquipmentMap* j3 = ex["J3"];
        ChooseSizes(j3, "Φ9.52*0.8", "Φ19.05*1.2");
        ASSERT_EQ(ex.system->m_ResultLines.value(2),
                  QStringLiteral("Additional Refrigerant: 9.878kg"));

        ex["w1"]->m_Pipe.m_dbLength = 45;
        user.messages.clear();
        way.calculate(calculation, ex.system);
        EXPECT_EQ(ex.system->m_bCalcPassed, 0);
        EXPECT_EQ(user.messageTexts(), QStringList{"The length should be less than 40m."});
        EXPECT_EQ(Sizes(j3), "Φ9.52*0.8/Φ19.05*1.2/");
        EXPECT_EQ(j3->m_Pipe.m_nSizedByHand, kHandLiquid | kHandGas);
        EXPECT_EQ(Sizes(ex["J2"]), "//");

        ex["w1"]->m_Pipe.m_dbLength = 5;
        EXPECT_EQ(CalculateKeepingChoices(ex), 1);
        EXPECT_EQ(user.messageTexts(), QStringList());
        EXPECT_EQ(Sizes(j3), "Φ9.52*0.8/Φ19.05*1.2/");
        EXPECT_EQ(ex.system->m_ResultLines.value(2),
                  QStringLiteral("Additional Refrigerant: 9.878kg"));
    }
}

} // namespace
