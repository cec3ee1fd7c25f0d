#include "diagrams/piping/Material.h"
#include "diagrams/piping/PipeMeasures.h"
#include "diagrams/piping/tests/MaterialLines.h"
#include "diagrams/piping/tests/WorkedExamples.h"

namespace {

// VOA-224: 22.4 kW, capacity index 8, pipe rule R410A_K7; no limits of its own, so those of
// R410A_K7 (above 16 kW): total 300 m (index 8 in (0, 10]), farthest 165 m actual and
// 190 m equivalent, 40 m after the first branch, 40 m with the outdoor unit below the units,
// 50 m above them, 15 m between units; at most 13 units. Charge set R410A_STD.
//
// Units: a AW-28 2.8, b AW-22 2.2, c AC-36 3.6, d AC-28 2.8, e AS-22 2.2, f AS-28 2.8,
// g AD-36 3.6, h AD-28 2.8 kW: 22.8 kW, 22.8 / 22.4 = 101.79 %.
//
// Sizes (kW x 1000 against the rule's bands):
//   units up to 5000 W: Φ6.35/Φ12.7; c, 12 m long, one size up: Φ9.52/Φ15.88
//   J4 c+d 6.4, J3 b+J4 8.6, J2 a+J3 11.4, J7 g+h 6.4, J6 f+J7 9.2, J5 e+J6 11.4 kW:
//     5600-16600 W, Φ9.52/Φ15.88, FQ-01
//   J1 22.8 kW: 22400-33000 W, Φ9.52/Φ22.23, FQ-02; as main pipe the outdoor row (index 8,
//     76.5 m in all: below 130 m) asks Φ9.52/Φ19.05 and no part: the larger gas and the part
//     of the units' row stay.
//
// Equivalent lengths (oil trap on Φ22.23 3 m, on Φ12.7 1.5 m; elbow on Φ15.88 0.25 m; a joint
// 0.5 m more):
//   J1 10 + 3 + 0.5 = 13.5   J2 3 + 2 x 0.25 + 0.5 = 4   J3 to J7 3.5 each
//   a 4, b 3, c 12, d 3, e 4, f 3, g 5 + 1.5 = 6.5, h 6
//   total 13.5 + 4 + 5 x 3.5 + 41.5 = 76.5
//   to the outdoor unit: a 21.5, b 24, c 36.5, d 27.5, e 21, f 23.5, g 30.5, h 30
//   farthest actual c 12 + 3 + 3 + 3 + 10 = 31; after J1 c 36.5 - 13.5 = 23
//
// Charge: Φ9.52 liquid 10 + 6 x 3 + 12 = 40 m x 0.057 = 2.280 kg
//         Φ6.35 liquid 4 + 3 + 3 + 4 + 3 + 5 + 6 = 28 m x 0.022 = 0.616 kg
//         6 x FQ-01 x 0.02 + 1 x FQ-02 x 0.04                 = 0.160 kg
//                                                                3.056 kg
using HeatPumpExample = WorkedExamples;

TEST_F(HeatPumpExample, SizesLengthsChargeAndMaterial)
{
    ExpectCharges("R410A_STD", {{"LIQUID", "Φ9.52*0.8", 0.057},
                                {"LIQUID", "Φ6.35*0.8", 0.022},
                                {"BRANCH", "FQ-01", 0.02},
                                {"BRANCH", "FQ-02", 0.04}});

    const Example ex = HeatPump();
    ASSERT_TRUE(CalculatedQuietly(ex));

    const QString branch = QStringLiteral("Φ9.52*0.8/Φ15.88*1.0/");
    const QString unit = QStringLiteral("Φ6.35*0.8/Φ12.7*1.0/");
    const QHash<QString, QString> sizes = {{"J1", "Φ9.52*0.8/Φ22.23*1.2/"},
                                           {"J2", branch},
                                           {"J3", branch},
                                           {"J4", branch},
                                           {"J5", branch},
                                           {"J6", branch},
                                           {"J7", branch},
                                           {"a", unit},
                                           {"b", unit},
                                           {"c", "Φ9.52*0.8/Φ15.88*1.0/"},
                                           {"d", unit},
                                           {"e", unit},
                                           {"f", unit},
                                           {"g", unit},
                                           {"h", unit}};
    ExpectSizes(ex, sizes);
    ExpectModels(ex, {{"J1", "FQ-02"},
                      {"J2", "FQ-01"},
                      {"J3", "FQ-01"},
                      {"J4", "FQ-01"},
                      {"J5", "FQ-01"},
                      {"J6", "FQ-01"},
                      {"J7", "FQ-01"}});

    const CPipeMeasures measures(ex.system);
    const std::pair<const char*, double> toOutdoor[] = {{"a", 21.5}, {"b", 24}, {"c", 36.5},
                                                        {"d", 27.5}, {"e", 21}, {"f", 23.5},
                                                        {"g", 30.5}, {"h", 30}};
    for (const auto& [name, length] : toOutdoor)
        EXPECT_EQ(measures.GetEquivalentLengthToOU(ex[name]), length) << name;

    const QStringList lines = ex.system->m_ResultLines;
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(
        lines.mid(0, 9),
        QStringList({"IU quantity: 8/13", "Combination Ratio: 101.79%",
                     "Additional Refrigerant: 3.056kg", "Total pipe length: 76.5m/300m",
                     "Furthest Actual: 31m/165m", "Furthest equivalent: 36.5m/190m",
                     "Drop height between IU and IU: 3m/15m", "After first branch length: 23m/40m",
                     "Drop height between IU and OU(Below OU): 6m/50m"}));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("Available Capacity Cooling: ")));
    EXPECT_EQ(lines[11], QStringLiteral("1 branch = 0.5m Copper pipe."));

    // Material: units in the order of the tree, pipes by size in the order first met.
    CMaterial material(ex.system);
    EXPECT_EQ(material.BuildFromSystem(), 9 + 5 + 2);
    EXPECT_EQ(UnitLines(material),
              QStringList({"VOA-224|VRF-A|1|Outdoor Unit|VOA-224", "AW-28|VRF-A|1|Indoor Unit|",
                           "AW-22|VRF-A|1|Indoor Unit|", "AC-36|VRF-A|1|Indoor Unit|",
                           "AC-28|VRF-A|1|Indoor Unit|", "AS-22|VRF-A|1|Indoor Unit|",
                           "AS-28|VRF-A|1|Indoor Unit|", "AD-36|VRF-A|1|Indoor Unit|",
                           "AD-28|VRF-A|1|Indoor Unit|"}));
    // Φ22.23 J1 10; Φ9.52 40 as charged; Φ15.88 J2-J7 18 + c 12; Φ12.7 and Φ6.35 the other
    // seven units' 28 m.
    EXPECT_EQ(PipeLines(material), QStringList({"Φ22.23*1.2 10", "Φ9.52*0.8 40", "Φ15.88*1.0 30",
                                                "Φ12.7*1.0 28", "Φ6.35*0.8 28"}));
    EXPECT_EQ(CountLines(material.m_BranchAr), QStringList({"FQ-02 1", "FQ-01 6"}));
    EXPECT_TRUE(material.m_MSBoxAr.empty());
    EXPECT_TRUE(material.m_MP4Ar.empty());
}

// Each check at its limit passes, just beyond it fails with the limit named.
TEST_F(HeatPumpExample, EachCheckAtItsLimit)
{
    const std::vector<const char*> units = {"a", "b", "c", "d", "e", "f", "g", "h"};
    // Every unit 40 m after J1 (its joints 4 + 3.5 ... below J1), g's 27.5 m of Φ15.88 with
    // an oil trap of 2 m: 255 m of units, 35 - 13.5 m of joints below J1, J1 20 + 3 + 0.5.
    const Change longUnits = SetLengths({{"a", 36},
                                         {"b", 32.5},
                                         {"c", 29},
                                         {"d", 29},
                                         {"e", 36.5},
                                         {"f", 33},
                                         {"g", 27.5},
                                         {"h", 29.5}});
    const Change eightOilTraps = [](const Example& ex) {
        ex["J1"]->m_Pipe.m_nOilElbowCount = 8;
    };
    ExpectOutcomes(
        [this] { return HeatPump(); },
        {
            {"total 300 m", Both(longUnits, SetLength("J1", 20)), ""},
            {"total 300.5 m", Both(longUnits, SetLength("J1", 20.5)),
             "Total pipe length:300.5m\nLimited length:300m\nTotal pipe length exceed the limit"},
            // c: 29 + 3.5 + 3.5 + 4 after J1.
            {"40 m after the first branch", SetLength("c", 29), ""},
            {"40.5 m after the first branch", SetLength("c", 29.5),
             "Equivalent pipe length from 1st distributor to the farthest one:40.5m\nMax.pipe "
             "length:40m\nPipe length exceed limit"},
            // c: 12 + 9 + J1 144.
            {"farthest 165 m actual", SetLength("J1", 144), ""},
            {"farthest 165.5 m actual", SetLength("J1", 144.5),
             "Farthest pipe actual length:165.5m\nLimited length:165m\nFarthest pipe length "
             "exceed limit"},
            // J1 with 8 oil traps of 3 m: c 23 + J1 (142.5 + 24 + 0.5) = 190, actual 163.5.
            {"farthest 190 m equivalent", Both(SetLength("J1", 142.5), eightOilTraps), ""},
            {"farthest 190.5 m equivalent", Both(SetLength("J1", 143), eightOilTraps),
             "Farthest pipe equivalent length:190.5m\nLimited length:190m\nFarthest pipe length "
             "exceed limit"},
            {"units 15 m apart", SetHeights({"h"}, -18), ""},
            {"units 15.5 m apart", SetHeights({"h"}, -18.5),
             "IU drop height:15.5m\nMax.drop height:15m\nIU drop height exceed the limit"},
            // Pipes long enough to climb: J1 50 m.
            {"outdoor unit 50 m above", Both(SetLength("J1", 50), SetHeights(units, -50)), ""},
            {"outdoor unit 50.5 m above", Both(SetLength("J1", 50), SetHeights(units, -50.5)),
             "OU higher than IU:50.5m\nMax.drop height:50m\n"},
            {"outdoor unit 40 m below", Both(SetLength("J1", 50), SetHeights(units, 40)), ""},
            {"outdoor unit 40.5 m below", Both(SetLength("J1", 50), SetHeights(units, 40.5)),
             "OU lower than IU:40.5m\nMax.drop height:40m\n"},
            // c as a 12.5 kW cassette: 31.7 / 22.4.
            {"combination ratio beyond 130 %",
             [](const Example& ex) {
                 static_cast<CInUnitMap*>(ex["c"])->m_pUnit->m_szCapacityCoolLoad =
                     QStringLiteral("12.5");
             },
             "141.5%\nCombination Ratio has to be between 50%-130%"},
        });
}

} // namespace
