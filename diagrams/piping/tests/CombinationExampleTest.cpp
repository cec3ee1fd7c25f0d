#include "diagrams/piping/Material.h"
#include "diagrams/piping/PipeMeasures.h"
#include "diagrams/piping/tests/MaterialLines.h"
#include "diagrams/piping/tests/WorkedExamples.h"

namespace {

// VCA-670: modules VMA-335 + VMA-335, 67.0 kW, capacity index 24, pipe rule R410A_K7, limits
// VRF_STD_DN: total 1000 m (index 24 in (16, 24]), farthest 165 m actual and 190 m
// equivalent, 40 m with the outdoor unit below, 50 m above, 30 m between units, at most 39
// units, and the extra rules 40+40,90+15,40+40: a unit's own pipe at most 40 m; up to 40 m
// after the first branch only the rise counts (up to 15 m nothing changes, from 40 m it
// fails); between 40 and 90 m the farthest and nearest unit after the first branch at most
// 40 m apart, and the branch joints below the first one a size larger; from 90 m it fails.
// Its modules are joined by 1 m of Φ34.92/Φ15.88 pipe and part FQO-01. Charge set R410A_STD.
//
// Units: w1-w4 AW-45 4.5 kW on the distributor, x AC-140 14.0, y AC-125 12.5, z AD-71 7.1:
// 51.6 kW, 51.6 / 67.0 = 77.01 %.
//
// Sizes:
//   w1-w4 (4500 W): Φ6.35/Φ12.7; x, y, z (5000-16000 W): Φ9.52/Φ15.88
//   D 18.0 kW: 16600-22400 W, Φ9.52/Φ19.05, model HRZ7-52
//   J3 19.6 kW: Φ9.52/Φ19.05 FQ-01;  J2 33.6 kW: 33000-47000 W, Φ12.7/Φ28.58 FQ-02
//   J1 51.6 kW (the distributor's units too): 47000-71000 W, Φ15.88/Φ28.58 FQ-03; as main
//     pipe the outdoor row (index 24, 110.5 m in all: below 290 m) asks Φ15.88/Φ34.92 and no
//     part: the larger gas from it, the part FQ-03 stays.
// Lengths, no fittings; a joint 0.5 m more:
//   total 20.5 + 10 + 4 x 5 + 15.5 + 8 + 20.5 + 8 + 8 = 110.5
//   after J1: w 5 + 10 = 15, x 8 + 15.5 = 23.5, y and z 8 + 20.5 + 15.5 = 44
//   to the outdoor unit: y 64.5 equivalent, 63 actual
// Extra rules: 44 m after J1, 44 - 15 = 29 m between farthest and nearest: J2 and J3 one size
// up, J2 Φ15.88/Φ31.80, J3 Φ12.7/Φ22.23, none above J1's Φ15.88/Φ34.92.
// Charge on the enlarged pipes:
//   Φ15.88  J1 20 + J2 15 + module pipe 1 = 36 m x 0.17  = 6.120 kg
//   Φ12.7   J3 20 m x 0.11                                = 2.200 kg
//   Φ9.52   D 10 + x 8 + y 8 + z 8 = 34 m x 0.057          = 1.938 kg
//   Φ6.35   4 x 5 = 20 m x 0.022                           = 0.440 kg
//   FQ-03 0.08 + FQ-02 0.04 + FQ-01 0.02 + module FQO-01 0.1 = 0.240 kg
//                                                           10.938 kg
// (on the sizes before enlarging, 8.978 kg: the charge follows the last sizes.)
using CombinationExample = WorkedExamples;

TEST_F(CombinationExample, SizesLengthsChargeAndMaterial)
{
    ExpectCharges("R410A_STD", {{"LIQUID", "Φ15.88*1.0", 0.17},
                                {"LIQUID", "Φ12.7*1.0", 0.11},
                                {"LIQUID", "Φ9.52*0.8", 0.057},
                                {"LIQUID", "Φ6.35*0.8", 0.022},
                                {"BRANCH", "FQ-01", 0.02},
                                {"BRANCH", "FQ-02", 0.04},
                                {"BRANCH", "FQ-03", 0.08},
                                {"BRANCH", "FQO-01", 0.1}});

    const Example ex = Combination();
    ASSERT_TRUE(CalculatedQuietly(ex));

    const QString small = QStringLiteral("Φ6.35*0.8/Φ12.7*1.0/");
    const QString large = QStringLiteral("Φ9.52*0.8/Φ15.88*1.0/");
    const QHash<QString, QString> sizes = {{"J1", "Φ15.88*1.0/Φ34.92*1.3/"},
                                           {"D", "Φ9.52*0.8/Φ19.05*1.2/"},
                                           {"J2", "Φ15.88*1.0/Φ31.80*1.2/"},
                                           {"J3", "Φ12.7*1.0/Φ22.23*1.2/"},
                                           {"w1", small},
                                           {"w2", small},
                                           {"w3", small},
                                           {"w4", small},
                                           {"x", large},
                                           {"y", large},
                                           {"z", large}};
    ExpectSizes(ex, sizes);
    ExpectModels(ex, {{"J1", "FQ-03"}, {"J2", "FQ-02"}, {"J3", "FQ-01"}, {"D", "HRZ7-52"}});

    const CPipeMeasures measures(ex.system);
    EXPECT_EQ(measures.GetEquivalentLengthToOU(ex["w1"]), 35.5); // 5 + 10 + 20.5
    EXPECT_EQ(measures.GetEquivalentLengthToOU(ex["x"]), 44);
    EXPECT_EQ(measures.GetEquivalentLengthToOU(ex["y"]), 64.5);
    EXPECT_EQ(measures.GetLengthAfterFirstBranch(), 44);
    EXPECT_EQ(measures.GetShortestLengthAfterFirstBranch(), 15);

    const QStringList lines = ex.system->m_ResultLines;
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(0, 8),
              QStringList({"IU quantity: 7/39", "Combination Ratio: 77.01%",
                           "Additional Refrigerant: 10.938kg", "Total pipe length: 110.5m/1000m",
                           "Furthest Actual: 63m/165m", "Furthest equivalent: 64.5m/190m",
                           "Drop height between IU and IU: 3m/30m",
                           "Drop height between IU and OU(Above OU): 6m/40m"}));

    CMaterial material(ex.system);
    EXPECT_EQ(material.BuildFromSystem(), 5 + 8 + 4 + 1);
    EXPECT_EQ(UnitLines(material),
              QStringList({"VCA-670|VRF-A|1|Outdoor Unit|VMA-335+VMA-335",
                           "AW-45|VRF-A|4|Indoor Unit|", "AC-140|VRF-A|1|Indoor Unit|",
                           "AC-125|VRF-A|1|Indoor Unit|", "AD-71|VRF-A|1|Indoor Unit|"}));
    // Φ34.92 J1 20 + module 1; Φ15.88 J1 20, J2 15, x y z 24, module 1; Φ12.7 w 20, J3 20.
    EXPECT_EQ(PipeLines(material),
              QStringList({"Φ34.92*1.3 21", "Φ15.88*1.0 60", "Φ19.05*1.2 10", "Φ9.52*0.8 34",
                           "Φ12.7*1.0 40", "Φ6.35*0.8 20", "Φ31.80*1.2 15", "Φ22.23*1.2 20"}));
    EXPECT_EQ(CountLines(material.m_BranchAr),
              QStringList({"FQ-03 1", "FQ-02 1", "FQ-01 1", "FQO-01 1"}));
    EXPECT_EQ(CountLines(material.m_MP4Ar), QStringList({"HRZ7-52 1"}));
    EXPECT_TRUE(material.m_MSBoxAr.empty());
}

// The extra rules at their limits, with J2's and J3's sizes after each.
TEST_F(CombinationExample, ExtraRulesAtTheirLimits)
{
    // 40 m after J1 (J3 16 m: y 8 + 16.5 + 15.5), J1 30 m for the climb, every unit at the rise.
    auto rising = [](double rise) {
        return Both(SetLengths({{"J3", 16}, {"J1", 30}}),
                    SetHeights({"w1", "w2", "w3", "w4", "x", "y", "z"}, rise));
    };
    const QString rowSizes = QStringLiteral("Φ12.7*1.0/Φ28.58*1.2/ Φ9.52*0.8/Φ19.05*1.2/");
    const QString liquidUp = QStringLiteral("Φ15.88*1.0/Φ28.58*1.2/ Φ12.7*1.0/Φ19.05*1.2/");
    const QString bothUp = QStringLiteral("Φ15.88*1.0/Φ31.80*1.2/ Φ12.7*1.0/Φ22.23*1.2/");
    const QString cleared = QStringLiteral("// //");
    const char* spread = "The length difference between the first branch joint to the farthest IDU "
                         "and the first branch joint to the nearest IDU should be less than 40m";
    ExpectOutcomes(
        [this] { return Combination(); },
        {
            // w1 40 m: 50 m after J1, 35 m from the nearest.
            {"a unit's pipe of 40 m", SetLength("w1", 40), "", bothUp},
            {"a unit's pipe of 40.5 m", SetLength("w1", 40.5),
             "The length should be less than 40m.", cleared},
            {"rise of 15 m: nothing changes", rising(15), "", rowSizes},
            {"rise of 20 m: liquid one size up", rising(20), "", liquidUp},
            {"rise of 39.5 m", rising(39.5), "", liquidUp},
            {"rise of 40 m", rising(40),
             "The height of the indoor units above the outdoor unit should be less than 40m.",
             cleared},
            // J3 31 m: y 8 + 31.5 + 15.5 = 55 after J1, 40 m from the nearest.
            {"farthest and nearest 40 m apart", SetLength("J3", 31), "", bothUp},
            {"farthest and nearest 40.5 m apart", SetLength("J3", 31.5), spread, cleared},
            // J3 65.5 m: 89.5 m after J1, below 90 m: the spread decides (74.5 m); at 90 m the
            // rule.
            {"89.5 m after the first branch", SetLength("J3", 65.5), spread, cleared},
            {"90 m after the first branch", SetLength("J3", 66),
             "\nError: The length from the first branch joint to the farthest indoor unit should "
             "be "
             "less than 90m.",
             cleared},
        },
        [](const Example& ex) { return Sizes(ex["J2"]) + QLatin1Char(' ') + Sizes(ex["J3"]); });
}

} // namespace
