#include "diagrams/piping/PipeMeasures.h"
#include "diagrams/piping/tests/HandChoices.h"

namespace {

constexpr int L = CMP2Map::kLeft;
constexpr int R = CMP2Map::kRight;

// A 16 HP heat pump whose farthest units lie 60 m past the first branch joint, the joints below
// it one below the other, every unit at the outdoor unit's height:
//   OU - J1 - left a
//           - right J2 - left b; J2 - J3 - left c; J3 - J4 - d, e
//
// VOA-450: 45.0 kW, capacity index 16, pipe rule R410A_K7, limits VRF_STD_DN: total 500 m (index
// 16 in (0, 16]), farthest 165 m actual and 190 m equivalent, and the extra rules
// 40+40,90+15,40+40 (see CombinationExampleTest.cpp). Charge set R410A_STD.
// Units: a AC-125 12.5 kW on 25 m, b AC-112 11.2 kW and c AC-80 8.0 kW on 10 m, d and e AC-71
// 7.1 kW on 9.5 m: 45.9 kW, 102 % of the outdoor unit. Joints: J1 10 m, J2 15, J3 19, J4 15,
// each 0.5 m more as equivalent length.
//
// Sizes by the rule:
//   a (5000-16000 W): Φ9.52/Φ15.88, on more than 10 m one size up: Φ12.7/Φ19.05
//   b, c, d, e: Φ9.52/Φ15.88
//   J4 14.2 kW: Φ9.52/Φ15.88 FQ-01;  J3 22.2 kW: 16600-22400 W, Φ9.52/Φ19.05 FQ-01
//   J2 33.4 kW: 33000-47000 W, Φ12.7/Φ28.58 FQ-02
//   J1 45.9 kW: Φ12.7/Φ28.58 FQ-02; as main pipe the outdoor row (index 16, 125 m in all: below
//     210 m) asks the same.
// Past J1: d and e 9.5 + J4 15.5 + J3 19.5 + J2 15.5 = 60 m; c 45, b 25.5, a 25: 35 m apart. So
// J2, J3 and J4 go one size up (J2 Φ15.88/Φ31.80, J3 Φ12.7/Φ22.23, J4 Φ12.7/Φ19.05), then none
// above its parent: J2 back to J1's Φ12.7/Φ28.58; J3 and J4 no larger than Φ12.7 in liquid.
// Charge:
//   Φ12.7  J1 10 + a 25 + J2 15 + J3 19 + J4 15 = 84 m x 0.11   = 9.240 kg
//   Φ9.52  b 10 + c 10 + d 9.5 + e 9.5 = 39 m x 0.057           = 2.223 kg
//   FQ-02 2 x 0.04 + FQ-01 2 x 0.02                             = 0.120 kg
//                                                                11.583 kg
// A metre of liquid at Φ9.52 in place of Φ12.7 charges 0.11 - 0.057 = 0.053 kg less.
class HandChoicesPastFirstBranch : public HandChoices
{
protected:
    Example LongBranches()
    {
        const char* cassette = "4WAY-CASSETTE";
        return Build("OUTDOOR-6-22HP", "VRF-A", "VOA-450",
                     {{"J1", kBranchJoint, "OU", 0, "", "", 10},
                      {"a", kIndoorUnit, "J1", L, cassette, "AC-125", 25},
                      {"J2", kBranchJoint, "J1", R, "", "", 15},
                      {"b", kIndoorUnit, "J2", L, cassette, "AC-112", 10},
                      {"J3", kBranchJoint, "J2", R, "", "", 19},
                      {"c", kIndoorUnit, "J3", L, cassette, "AC-80", 10},
                      {"J4", kBranchJoint, "J3", R, "", "", 15},
                      {"d", kIndoorUnit, "J4", L, cassette, "AC-71", 9.5},
                      {"e", kIndoorUnit, "J4", R, cassette, "AC-71", 9.5}});
    }
    static QString ChargeLine(const Example& ex) { return ex.system->m_ResultLines.value(2); }
    static QString ChargeLine(const char* kg)
    {
        return QStringLiteral("Additional Refrigerant: ") + QString::fromLatin1(kg);
    }
    static void ExpectModelsByHand(const Example& ex, const char* joint, const char* model,
                                   bool byHand)
    {
        EXPECT_EQ(Model(ex[joint]), QString::fromLatin1(model)) << joint;
        EXPECT_EQ(static_cast<const CBranchMap*>(ex[joint])->m_bModelByHand, byHand) << joint;
    }
};

TEST_F(HandChoicesPastFirstBranch, TheRulesSizesAndCharge)
{
    ExpectCharges("R410A_STD", {{"LIQUID", "Φ15.88*1.0", 0.17},
                                {"LIQUID", "Φ12.7*1.0", 0.11},
                                {"LIQUID", "Φ9.52*0.8", 0.057},
                                {"BRANCH", "FQ-01", 0.02},
                                {"BRANCH", "FQ-02", 0.04}});
    const Example ex = LongBranches();
    ASSERT_TRUE(CalculatedQuietly(ex));
    const CPipeMeasures measures(ex.system);
    EXPECT_EQ(measures.GetLengthAfterFirstBranch(), 60);
    EXPECT_EQ(measures.GetShortestLengthAfterFirstBranch(), 25);
    EXPECT_EQ(measures.GetTotalPipeLength(), 125);
    const QString unit = QStringLiteral("Φ9.52*0.8/Φ15.88*1.0/");
    ExpectSizes(ex, {{"J1", "Φ12.7*1.0/Φ28.58*1.2/"},
                     {"J2", "Φ12.7*1.0/Φ28.58*1.2/"},
                     {"J3", "Φ12.7*1.0/Φ22.23*1.2/"},
                     {"J4", "Φ12.7*1.0/Φ19.05*1.2/"},
                     {"a", "Φ12.7*1.0/Φ19.05*1.2/"},
                     {"b", unit},
                     {"c", unit},
                     {"d", unit},
                     {"e", unit}});
    ExpectModels(ex, {{"J1", "FQ-02"}, {"J2", "FQ-02"}, {"J3", "FQ-01"}, {"J4", "FQ-01"}});
    EXPECT_EQ(ChargeLine(ex), ChargeLine("11.583kg"));
}

// A size chosen by hand is the user's: the rules neither enlarge nor limit it, and it limits the
// joints below it as any size of their parent does.
TEST_F(HandChoicesPastFirstBranch, JointsBelowASizeChosenByHandAreLimitedByIt)
{
    struct Case
    {
        const char* what;
        const char* joint;
        const char* liquid;
        const char* gas;
        QHash<QString, QString> sizes;
        const char* charge;
    };
    const Case cases[] = {
        // J3 and J4 at Φ9.52: 11.583 - (19 + 15) x 0.053 = 9.781 kg (J4 left at Φ12.7 below
        // J3's Φ9.52: 10.576 kg).
        {"J3 at its own row's sizes",
         "J3",
         "Φ9.52*0.8",
         "Φ19.05*1.2",
         {{"J2", "Φ12.7*1.0/Φ28.58*1.2/"},
          {"J3", "Φ9.52*0.8/Φ19.05*1.2/"},
          {"J4", "Φ9.52*0.8/Φ19.05*1.2/"}},
         "9.781kg"},
        // J2, J3 and J4 at Φ9.52: 11.583 - (15 + 19 + 15) x 0.053 = 8.986 kg (J3 and J4 left at
        // Φ12.7: 10.788 kg). J2's gas stays the rule's, limited by J1's.
        {"J2's liquid alone",
         "J2",
         "Φ9.52*0.8",
         "",
         {{"J2", "Φ9.52*0.8/Φ28.58*1.2/"},
          {"J3", "Φ9.52*0.8/Φ22.23*1.2/"},
          {"J4", "Φ9.52*0.8/Φ19.05*1.2/"}},
         "8.986kg"},
        // Larger than its parent's and still the user's: 11.583 + 15 x (0.17 - 0.11) = 12.483 kg.
        {"J4's liquid above J3's",
         "J4",
         "Φ15.88*1.0",
         "",
         {{"J3", "Φ12.7*1.0/Φ22.23*1.2/"}, {"J4", "Φ15.88*1.0/Φ19.05*1.2/"}},
         "12.483kg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Example ex = LongBranches();
        ASSERT_TRUE(CalculatedQuietly(ex));
        ChooseSizes(ex[c.joint], c.liquid, c.gas);
        // Calculated again at once, then on the way to the next steps: the same each time.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            ExpectSizes(ex, c.sizes);
            EXPECT_EQ(ChargeLine(ex), ChargeLine(c.charge));
            EXPECT_EQ(CalculateKeepingChoices(ex), 1);
            EXPECT_EQ(user.messageTexts(), QStringList());
        }
    }
}

// The user chose J3's gas alone, Φ19.05 in place of the rule's enlarged Φ22.23, and its model
// FQ-02 in place of FQ-01 (0.02 kg more: 11.603 kg). A unit's pipe made 45 m fails a full
// sizing; what it puts back is what the user chose: the gas and the model with their marks,
// while J3's liquid, the rule's, is emptied with every other size the rule gave. Put back to
// 25 m, a calculation keeping the choices gives J3 the rule's liquid again: 11.603 kg.
TEST_F(HandChoicesPastFirstBranch, AFailedFullSizingPutsBackWhatTheUserChoseAlone)
{
    for (const Way& way : Ways(true)) {
        SCOPED_TRACE(way.name);
        const Example ex = LongBranches();
        ASSERT_TRUE(CalculatedQuietly(ex));
        ChooseSizes(ex["J3"], "", "Φ19.05*1.2");
        ChooseModel(ex["J3"], "FQ-02");
        ASSERT_EQ(ChargeLine(ex), ChargeLine("11.603kg"));

        ex["a"]->m_Pipe.m_dbLength = 45;
        user.messages.clear();
        way.calculate(calculation, ex.system);
        EXPECT_EQ(ex.system->m_bCalcPassed, 0);
        EXPECT_EQ(user.messageTexts(), QStringList{"The length should be less than 40m."});
        ExpectSizes(ex, {{"J2", "//"}, {"J3", "/Φ19.05*1.2/"}});
        EXPECT_EQ(ex["J3"]->m_Pipe.m_nSizedByHand, kHandGas);
        ExpectModelsByHand(ex, "J3", "FQ-02", true);

        ex["a"]->m_Pipe.m_dbLength = 25;
        EXPECT_EQ(CalculateKeepingChoices(ex), 1);
        EXPECT_EQ(user.messageTexts(), QStringList());
        ExpectSizes(ex, {{"J3", "Φ12.7*1.0/Φ19.05*1.2/"}});
        ExpectModelsByHand(ex, "J3", "FQ-02", true);
        EXPECT_EQ(ChargeLine(ex), ChargeLine("11.603kg"));
    }
}

// J3's gas alone chosen by hand; the joints' pipes then shortened to 5 m and lengthened again.
// J3's liquid is the rule's each time, as the tree now asks it.
// At 5 m: past J1 d 9.5 + 3 x 5.5 = 26 m, within 40 m at no rise: nothing enlarged; 91 m in
// all, J1 as before.
//   Φ12.7  J1 10 + a 25 + J2 5 = 40 m x 0.11                              = 4.400 kg
//   Φ9.52  J3 5 + J4 5 + b 10 + c 10 + d 9.5 + e 9.5 = 49 m x 0.057       = 2.793 kg
//   parts as before                                                      = 0.120 kg
//                                                                          7.313 kg
// (J3's liquid kept at the Φ12.7 it had: 7.578 kg.) Back at 60 m: 11.583 kg as the rule's.
TEST_F(HandChoicesPastFirstBranch, SizesTheUserLeftFollowTheTreeAsItChanges)
{
    const Example ex = LongBranches();
    ASSERT_TRUE(CalculatedQuietly(ex));
    ChooseSizes(ex["J3"], "", "Φ19.05*1.2");
    struct Step
    {
        double j2, j3, j4; // the joints' pipes
        const char* j3Sizes;
        const char* charge;
    };
    for (const Step& step : {Step{5, 5, 5, "Φ9.52*0.8/Φ19.05*1.2/", "7.313kg"},
                             Step{15, 19, 15, "Φ12.7*1.0/Φ19.05*1.2/", "11.583kg"}}) {
        SCOPED_TRACE(step.j3);
        ex["J2"]->m_Pipe.m_dbLength = step.j2;
        ex["J3"]->m_Pipe.m_dbLength = step.j3;
        ex["J4"]->m_Pipe.m_dbLength = step.j4;
        EXPECT_EQ(CalculateKeepingChoices(ex), 1);
        EXPECT_EQ(user.messageTexts(), QStringList());
        ExpectSizes(ex, {{"J3", step.j3Sizes}});
        EXPECT_EQ(ex["J3"]->m_Pipe.m_nSizedByHand, kHandGas);
        EXPECT_EQ(ChargeLine(ex), ChargeLine(step.charge));
    }
}

} // namespace
