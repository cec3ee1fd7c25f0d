#include "diagrams/piping/PipingCalculation.h"

#include "core/base/ResultsFolder.h"
#include "diagrams/piping/AdditionalCharge.h"
#include "diagrams/piping/KeptResults.h"
#include "diagrams/piping/PipeSizing.h"
#include "diagrams/piping/tests/PipingFixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

// O-224 (22.4 kW, limits LIM) with three 7.1 kW units, 95.09 %:
//   OU - J1 - left a
//           - right J2 - left b, right c
class PipingCalculation : public PipingFixture
{
protected:
    struct Tree
    {
        double j1 = 10, j2 = 5, a = 5, b = 5, c = 5;
        double ha = 0, hb = 0, hc = 0; // heights against the outdoor unit at 0
        int j1OilTraps = 0;
    };
    CUnitSystem* Build(const Tree& t, const char* model = "O-224", const char* product = "OUT")
    {
        CUnitSystem* system = AddSystem(model, product);
        j1 = Hang<CMP2Map>(system, Root(system), 0, t.j1);
        a = Indoor(system, j1, CMP2Map::kLeft, "I-71", t.a, t.ha);
        j2 = Hang<CMP2Map>(system, j1, CMP2Map::kRight, t.j2);
        b = Indoor(system, j2, CMP2Map::kLeft, "I-71", t.b, t.hb);
        c = Indoor(system, j2, CMP2Map::kRight, "I-71", t.c, t.hc);
        // Sized beforehand and kept (resize 0): J1 carries the main pipe's gas Φ22.23, whose
        // oil traps add 3 m each.
        SizePipes(*system);
        j1->m_Pipe.m_nOilElbowCount = t.j1OilTraps;
        return system;
    }
    // A piping drawing on disk, as the canvas writes it on a calculation that passes, under the
    // name the calculation gives the system.
    void WriteDrawing(const CUnitSystem& system)
    {
        project.RenumberUnitSystems();
        QFile drawing(CPipingCalculation::ImagePath(system));
        ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
        drawing.write("drawing");
    }
    static QStringList Sizes(const CUnitSystem* system)
    {
        QStringList sizes;
        for (const auto& node : system->m_EquipmentAr)
            sizes << node->m_Pipe.m_szLiquitPipe + QLatin1Char('/') + node->m_Pipe.m_szGasPipe +
                         QLatin1Char('/') + node->m_Pipe.m_szGasPipe1;
        return sizes;
    }

    RecordingHost host;
    CPipingCalculation calculation{&host};
    CMP2Map *j1 = nullptr, *j2 = nullptr;
    CInUnitMap *a = nullptr, *b = nullptr, *c = nullptr;
};

// Limits LIM: total 100 m, farthest 50 m actual and 60 m equivalent, 30 m after the first
// branch, 10 m with the outdoor unit below the units, 20 m above them, 5 m between units.
TEST_F(PipingCalculation, EachLimitPassesAtItsValueAndFailsJustBeyond)
{
    struct Case
    {
        const char* what;
        Tree tree;
        const char* message; // empty: passes
    };
    const Case cases[] = {
        // 20.5 + 5.5 + 30 + 24.5 + 19.5 = 100; no path longer than 50 m, none past 30 m
        // after J1.
        {"total at its limit", {20, 5, 30, 24.5, 19.5}, ""},
        {"total beyond",
         {20, 5, 30, 24.5, 20},
         "Total pipe length:100.5m\nLimited length:100m\nTotal pipe length exceed the limit"},
        {"farthest actual at its limit", {20, 5, 30}, ""},
        {"farthest actual beyond",
         {20, 5, 30.5},
         "Farthest pipe actual length:50.5m\nLimited length:50m\nFarthest pipe length exceed "
         "limit"},
        // J1: 20 + 4 oil traps x 3 + 0.5 = 32.5; a: 27.5 more = 60 equivalent, 47.5 actual.
        {"farthest equivalent at its limit", {20, 5, 27.5, 5, 5, 0, 0, 0, 4}, ""},
        {"farthest equivalent beyond",
         {20, 5, 28, 5, 5, 0, 0, 0, 4},
         "Farthest pipe equivalent length:60.5m\nLimited length:60m\nFarthest pipe length exceed "
         "limit"},
        {"units 5 m apart", {10, 5, 5, 5, 5, 2, -3, 0}, ""},
        {"units 5.5 m apart",
         {10, 5, 5, 5, 5, 2, -3.5, 0},
         "IU drop height:5.5m\nMax.drop height:5m\nIU drop height exceed the limit"},
        {"30 m after the first branch", {10, 5, 30}, ""},
        {"30.5 m after the first branch",
         {10, 5, 30.5},
         "Equivalent pipe length from 1st distributor to the farthest one:30.5m\nMax.pipe "
         "length:30m\nPipe length exceed limit"},
        {"units 10 m above", {10, 5, 5, 5, 5, 10, 10, 10}, ""},
        {"units 10.5 m above",
         {10, 5, 5, 5, 5, 10.5, 10.5, 10.5},
         "OU lower than IU:10.5m\nMax.drop height:10m\n"},
        {"units 20 m below", {20, 5, 5, 5, 5, -20, -20, -20}, ""},
        {"units 20.5 m below",
         {20, 5, 5, 5, 5, -20.5, -20.5, -20.5},
         "OU higher than IU:20.5m\nMax.drop height:20m\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        user.messages.clear();
        CUnitSystem* system = Build(k.tree);
        WriteDrawing(*system);
        system->m_CalculatedFrom = "an earlier pass";
        system->m_ResultLines = host.shown = QStringList{"an earlier result"};
        const QString message = QString::fromUtf8(k.message);
        EXPECT_EQ(calculation.CalculateSystem(system, 0), message.isEmpty() ? 1 : 0);
        EXPECT_EQ(user.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(system->m_bCalcPassed, message.isEmpty() ? 1 : 0);
        // A failure ends what a pass over every system kept as calculated, and the result
        // shown; a pass keeps its own.
        EXPECT_EQ(system->m_CalculatedFrom.isEmpty(), !message.isEmpty());
        EXPECT_NE(system->m_CalculatedFrom, "an earlier pass");
        EXPECT_EQ(system->m_ResultLines.isEmpty(), !message.isEmpty());
        EXPECT_EQ(host.shown.isEmpty(), !message.isEmpty());
    }
}

// A calculation by hand that passes spares the next calculation of every system, whichever way
// it sized the pipes: every way sizes them again for the tree as it is.
TEST_F(PipingCalculation, AHandCalculationThatPassesIsKept)
{
    struct Case
    {
        const char* what;
        int (*calculate)(CPipingCalculation&, CUnitSystem*);
    };
    const Case cases[] = {
        {"choices replaced",
         [](CPipingCalculation& c, CUnitSystem* s) {
             return c.CalculateSystem(s, 1);
         }},
        {"choices kept",
         [](CPipingCalculation& c, CUnitSystem* s) {
             return c.CalculateSystem(s, 0);
         }},
        {"canvas command",
         [](CPipingCalculation& c, CUnitSystem* s) {
             c.OnCalculate(s);
             return s->m_bCalcPassed;
         }},
    };
    const int mode = project.Host().SelectionMode();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CUnitSystem* system = Build({});
        WriteDrawing(*system);
        ASSERT_EQ(k.calculate(calculation, system), 1);
        system->m_bCalcPassed = 0;
        EXPECT_TRUE(CKeptResults(project, mode).Stands(*system));
        EXPECT_EQ(system->m_bCalcPassed, 1);
    }

    // An edit after the calculation ends what it kept, and the mark with it.
    CUnitSystem* system = Build({});
    WriteDrawing(*system);
    ASSERT_EQ(calculation.CalculateSystem(system, 1), 1);
    EXPECT_FALSE(ForgetChangedResult(project, *system));
    EXPECT_EQ(system->m_bCalcPassed, 1);
    a->m_Pipe.m_dbLength = 6;
    EXPECT_TRUE(ForgetChangedResult(project, *system));
    EXPECT_EQ(system->m_bCalcPassed, 0);
    EXPECT_TRUE(system->m_ResultLines.isEmpty());
    EXPECT_FALSE(CKeptResults(project, mode).Stands(*system));
}

// A passed system stays marked through edits of what its calculation does not read (names,
// the print-price tick, the scale the page shows, the steps reached); an edit of what it
// reads unmarks it.
TEST_F(PipingCalculation, OnlyAnEditTheCalculationReadsUnmarksThePassedSystem)
{
    const struct
    {
        const char* what;
        void (*edit)(CProject&);
        bool unmarks;
    } cases[] = {
        {"project name", [](CProject& p) { p.m_szProjectName += "2"; }, false},
        {"address", [](CProject& p) { p.m_szProjectSite += "2"; }, false},
        {"engineer's name", [](CProject& p) { p.m_szSurName += "2"; }, false},
        {"job title", [](CProject& p) { p.m_szJobTitle += "2"; }, false},
        {"label", [](CProject& p) { p.m_szLabel += "2"; }, false},
        {"nation and city names",
         [](CProject& p) {
             p.m_szNation += "2";
             p.m_szLocation += "2";
         },
         false},
        {"print-price tick", [](CProject& p) { p.m_bPrintPrice = !p.m_bPrintPrice; }, false},
        {"temperature scale", [](CProject& p) { p.m_nTempDegree = !p.m_nTempDegree; }, false},
        {"step reached", [](CProject& p) { p.m_bResult = !p.m_bResult; }, false},
        {"summer dry bulb", [](CProject& p) { p.m_szSummeryDry = "40"; }, true},
        {"winter dry bulb", [](CProject& p) { p.m_szWinterDry = "-15"; }, true},
        {"indoor cooling temperature", [](CProject& p) { p.m_dbCoolTemp += 1; }, true},
        {"indoor heating temperature", [](CProject& p) { p.m_dbHeatTemp += 1; }, true},
        {"selection method", [](CProject& p) { p.m_nSelection = !p.m_nSelection; }, true},
        {"load method", [](CProject& p) { p.m_nLoadCalculation = !p.m_nLoadCalculation; }, true},
        {"length unit", [](CProject& p) { p.m_nUnit = !p.m_nUnit; }, true},
        {"load unit", [](CProject& p) { p.m_nUnitIndex = !p.m_nUnitIndex; }, true},
        {"load labels", [](CProject& p) { p.m_nLabelLoad = !p.m_nLabelLoad; }, true},
        {"drawing mode", [](CProject& p) { p.m_nDrawMode = !p.m_nDrawMode; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CUnitSystem* system = Build({});
        WriteDrawing(*system);
        ASSERT_EQ(calculation.CalculateSystem(system, 1), 1);
        c.edit(project);
        EXPECT_EQ(ForgetChangedResult(project, *system), c.unmarks);
        EXPECT_EQ(system->m_bCalcPassed, c.unmarks ? 0 : 1);
    }
}

TEST_F(PipingCalculation, ResultLinesInMetresAndFeet)
{
    // Sizes: units Φ9.52/Φ15.88; J2 (14.2 kW) Φ9.52/Φ15.88 J-1; J1 the main pipe Φ9.52/Φ22.23
    // with its own J-2 (21.3 kW). Charge: 30 m of Φ9.52 x 0.05 + J-2 0.2 + J-1 0.1 = 1.8 kg.
    CUnitSystem* system = Build({});
    ASSERT_EQ(calculation.CalculateSystem(system, 1), 1);
    const QStringList metres = {
        "IU quantity: 3/13",
        "Combination Ratio: 95.09%",
        "Additional Refrigerant: 1.800kg",
        "Total pipe length: 31m/100m", // 10.5 + 5.5 + 3 x 5
        "Furthest Actual: 20m/50m",
        "Furthest equivalent: 21m/60m",
        "Drop height between IU and IU: 0m/5m",
        "After first branch length: 10.5m/30m",
        "Drop height between IU and OU: 0m/20m",
        "Available Capacity Cooling: 21.5 kW",
        "Available Capacity Heating: 24.25 kW",
        "1 branch = 0.5m Copper pipe.",
    };
    EXPECT_EQ(system->m_ResultLines, metres);
    EXPECT_EQ(host.shown, metres);
    EXPECT_EQ(host.summary, QStringList({"IU quantity: 3/13", "Combination Ratio: 95.09%"}));
    EXPECT_EQ(host.capacities, 1);

    project.m_nUnit = 1;
    a->m_Coordinate[2] = 2;
    b->m_Coordinate[2] = -1;
    ASSERT_EQ(calculation.CalculateSystem(system, 0), 1);
    const QStringList& feet = system->m_ResultLines;
    EXPECT_EQ(feet.value(3), QStringLiteral("Total pipe length: 101.7ft/328.1ft"));
    EXPECT_EQ(feet.value(6), QStringLiteral("Drop height between IU and IU: 9.8ft/16.4ft"));
    EXPECT_EQ(feet.value(8),
              QStringLiteral("Drop height between IU and OU(Above OU): 6.6ft/32.8ft"));
    EXPECT_EQ(feet.value(9),
              QStringLiteral("Drop height between IU and OU(Below OU): 3.3ft/65.6ft"));
    EXPECT_EQ(feet.value(12), QStringLiteral("1 branch = 1.64ft Copper pipe."));

    // A capacity the performance tables could not give shows as unknown, not as 0.
    host.cooling.clear();
    ASSERT_EQ(calculation.CalculateSystem(system, 0), 1);
    EXPECT_EQ(system->m_ResultLines.value(10), QStringLiteral("Available Capacity Cooling: "));
}

TEST_F(PipingCalculation, BelowTheUnitADistributorTakesTheStricterLimit)
{
    // Every unit 15 m below: within the 20 m of Drop_Up.
    CUnitSystem* plain = Build({20, 5, 5, 5, 5, -15, -15, -15});
    ASSERT_EQ(calculation.CalculateSystem(plain, 0), 1);
    EXPECT_TRUE(plain->m_ResultLines.contains(
        QStringLiteral("Drop height between IU and OU(Below OU): 15m/20m")));

    // OU - J1 - a (2 m above); J1 - J2 - b (3 m below); J2 - distributor - one 2.8 kW unit.
    // With a distributor Drop_Down (10 m) holds below the outdoor unit too.
    CUnitSystem* system = AddSystem("O-224");
    j1 = Hang<CMP2Map>(system, Root(system), 0, 20);
    a = Indoor(system, j1, CMP2Map::kLeft, "I-71", 5, 2);
    j2 = Hang<CMP2Map>(system, j1, CMP2Map::kRight, 5);
    b = Indoor(system, j2, CMP2Map::kLeft, "I-71", 5, -3);
    CMP4Map* distributor = Hang<CMP4Map>(system, j2, CMP2Map::kRight);
    distributor->m_nCount = 1;
    CInUnitMap* d = Indoor(system, distributor, 0, "I-28");
    ASSERT_EQ(calculation.CalculateSystem(system, 1), 1);
    EXPECT_TRUE(system->m_ResultLines.contains(
        QStringLiteral("Drop height between IU and OU(Above OU): 2m/10m")));
    EXPECT_TRUE(system->m_ResultLines.contains(
        QStringLiteral("Drop height between IU and OU(Below OU): 3m/10m")));
    for (CInUnitMap* unit : {a, b, d})
        unit->m_Coordinate[2] = -15;
    EXPECT_EQ(calculation.CalculateSystem(system, 0), 0);
    EXPECT_EQ(user.messageTexts(), QStringList({"OU higher than IU:15m\nMax.drop height:10m\n"}));
}

TEST_F(PipingCalculation, CombinationRatioBetweenHalfAndOneAndAThird)
{
    struct Case
    {
        std::vector<const char*> models;
        const char* message;
    };
    for (const Case& k :
         {Case{{"I-56", "I-56"}, ""}, // 11.2 / 22.4 = 50 %
          Case{{"I-56", "I-28"}, "37.5%\nCombination Ratio has to be between 50%-130%"},
          Case{{"I-71", "I-71", "I-71", "I-71", "I-71"},
               "158.5%\nCombination Ratio has to be between 50%-130%"}}) {
        user.messages.clear();
        CUnitSystem* system = AddSystem("O-224");
        Chain(system, k.models);
        const QString message = QString::fromLatin1(k.message);
        EXPECT_EQ(calculation.CalculateSystem(system, 1), message.isEmpty() ? 1 : 0);
        EXPECT_EQ(user.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    }
}

TEST_F(PipingCalculation, AsManyUnitsAsTheOutdoorUnitTakesPass)
{
    CUnitSystem* system = Build({}, "O-3");
    EXPECT_EQ(calculation.CalculateSystem(system, 1), 1)
        << user.messageTexts().join('\n').toStdString();
    EXPECT_EQ(system->m_ResultLines.value(0), "IU quantity: 3/3");
}

TEST_F(PipingCalculation, TreesThatCannotBeCalculated)
{
    struct Case
    {
        const char* what;
        std::function<CUnitSystem*()> build;
        const char* message;
        CInUnitMap** shown; // the unit the user is shown, when there is one
    };
    const Case cases[] = {
        {"a pipe without length",
         [&] {
             CUnitSystem* s = Build({});
             b->m_Pipe.m_dbLength = 0;
             return s;
         },
         "Pls input pipe length", &b},
        {"a joint with a free outlet",
         [&] {
             CUnitSystem* s = Build({});
             j2->SetChild(CMP2Map::kRight, nullptr);
             return s;
         },
         "IU haven't been collocated fully", nullptr},
        {"a pipe shorter than its rise",
         [&] {
             return Build({3, 5, 5, 5, 5, 0, 0, 13.5});
         },
         "The pipe length less than height between IU and OU", &c},
        {"a distributor the series does not take",
         [&] {
             CUnitSystem* s = AddSystem("O-224", "OUT3");
             Chain(s, {"I-71", "I-71"});
             CMP4Map* distributor = Hang<CMP4Map>(s, s->m_EquipmentAr[1].get(), CMP2Map::kRight);
             Indoor(s, distributor, 0, "I-71");
             distributor->m_nCount = 1;
             return s;
         },
         "This series isn't support MP4.", nullptr},
        {"an MS box on two pipes",
         [&] {
             CUnitSystem* s = Build({});
             CMSMap* box = Hang<CMSMap>(s, j2, CMP2Map::kRight);
             Indoor(s, box, 0, "I-71");
             return s;
         },
         "This series isn't support three pipe.", nullptr},
        {"no outdoor unit chosen", [&] { return Build({}, ""); }, "Pls select equipment model",
         nullptr},
        {"a limit of units that cannot be read", [&] { return Build({}, "O-NOMAX"); },
         "The largest number of indoor units of the outdoor unit O-NOMAX cannot be read.", nullptr},
        {"more units than the outdoor unit takes",
         [&] {
             CUnitSystem* s = AddSystem("O-224");
             Chain(s, std::vector<const char*>(14, "I-28"));
             return s;
         },
         "Max.IU quantity of OU connected is:13\nIU quantity exceed the max.quantity of OU "
         "connected",
         nullptr},
        {"limits without a row", [&] { return Build({}, "O-NOLIM"); },
         "The permitted lengths \"MISSING\" of the outdoor unit were not found.", nullptr},
        // 16.5 kW: beyond the indoor rows, and a model without a row of its own.
        {"a unit the rule cannot size",
         [&] {
             CUnitSystem* s = Build({});
             a->m_pUnit->m_szCapacityCoolLoad = QStringLiteral("1.0");
             b->m_pUnit->m_szCapacityCoolLoad = QStringLiteral("1.0");
             c->m_pUnit->m_szCapacityCoolLoad = QStringLiteral("16.5");
             c->m_pUnit->m_szModel = QStringLiteral("GONE");
             return s;
         },
         "The pipe rule \"TR\" has no size for some pipes of this system.", &c},
        {"a charge set without rows", [&] { return Build({}, "O-224", "OUTX"); },
         "The additional refrigerant data \"NOPE\" of the outdoor unit were not found.", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        user.messages.clear();
        host.selected = nullptr;
        CUnitSystem* system = k.build();
        system->m_bCalcPassed = 1;
        EXPECT_EQ(calculation.CalculateSystem(system, 1), 0);
        EXPECT_EQ(user.messageTexts(), QStringList{QString::fromUtf8(k.message)});
        EXPECT_EQ(host.selected, k.shown ? *k.shown : nullptr);
        EXPECT_EQ(system->m_bCalcPassed, 0); // only the last outcome counts
        EXPECT_TRUE(system->m_ResultLines.isEmpty());
    }
}

TEST_F(PipingCalculation, ATreeNeverSizedIsSizedAndCheckedOnItsNewSizes)
{
    // J1 carries 4 oil traps; once sized its gas Φ22.23 makes each 3 m: a's run becomes
    // 20 + 12 + 0.5 + 28 = 60.5 m equivalent, 48.5 m while J1 has no size.
    CUnitSystem* within = Build({20, 5, 27.5, 5, 5, 0, 0, 0, 4});
    ClearPipeSizes(*within);
    EXPECT_EQ(calculation.CalculateSystem(within, 0), 1);
    EXPECT_EQ(FindUnsizedPipe(*within), nullptr);
    EXPECT_EQ(within->m_ResultLines.value(5), QStringLiteral("Furthest equivalent: 60m/60m"));

    CUnitSystem* beyond = Build({20, 5, 28, 5, 5, 0, 0, 0, 4});
    ClearPipeSizes(*beyond);
    EXPECT_EQ(calculation.CalculateSystem(beyond, 0), 0);
    EXPECT_EQ(
        user.messageTexts(),
        QStringList({"Farthest pipe equivalent length:60.5m\nLimited length:60m\nFarthest pipe "
                     "length exceed limit"}));
}

// O-DN (limits LIMDN, extra rules p0 10, p1a 20, p1b 40, p3 4) with four 2.8 kW units:
//   OU - J1 3 m - left J3 16.5 m - a, d (3 m each)
//              - right J2 17 m - b, c (3 m each)
// 20 to 20.5 m after J1, 0.5 m apart: J2 and J3 go one size up, from Φ6.35/Φ12.7 to
// Φ9.52/Φ15.88, none above J1's main pipe Φ9.52/Φ22.23.
// Charge on the enlarged pipes:
//   Φ9.52  (3 + 17 + 16.5) m x 0.05 = 1.825 kg
//   Φ6.35  4 x 3 m x 0.02           = 0.24 kg
//   J-1    3 x 0.1                  = 0.3 kg
//   total                             2.365 kg  (1.36 kg on the sizes before enlarging)
class ExtraRulesCalculation : public PipingCalculation
{
protected:
    CUnitSystem* BuildEnlarged()
    {
        CUnitSystem* system = AddSystem("O-DN");
        j1 = Hang<CMP2Map>(system, Root(system), 0);
        CMP2Map* j3 = Hang<CMP2Map>(system, j1, CMP2Map::kLeft, 16.5);
        Indoor(system, j3, CMP2Map::kLeft, "I-28");
        Indoor(system, j3, CMP2Map::kRight, "I-28");
        j2 = Hang<CMP2Map>(system, j1, CMP2Map::kRight, 17);
        b = Indoor(system, j2, CMP2Map::kLeft, "I-28");
        c = Indoor(system, j2, CMP2Map::kRight, "I-28");
        return system;
    }
};

TEST_F(ExtraRulesCalculation, RepeatedCalculationKeepsEverySizeAndChargesTheLastSizes)
{
    CUnitSystem* system = BuildEnlarged();
    ASSERT_EQ(calculation.CalculateSystem(system, 1), 1);
    const QStringList sized = Sizes(system);
    EXPECT_EQ(j2->m_Pipe.m_szGasPipe, QStringLiteral("Φ15.88*1.0"));
    EXPECT_EQ(system->m_ResultLines.value(2), QStringLiteral("Additional Refrigerant: 2.365kg"));
    EXPECT_NEAR(*CalcAdditionalCharge(system, nullptr), 2.365, 1e-9);

    // Print, preview, a unit change, the next steps: calculations that keep the sizes.
    for (int run = 0; run < 3; ++run) {
        ASSERT_EQ(calculation.CalculateSystem(system, 0), 1);
        EXPECT_EQ(Sizes(system), sized) << run;
    }
    ASSERT_EQ(calculation.CalculateSystem(system, 1), 1);
    EXPECT_EQ(Sizes(system), sized);
    EXPECT_EQ(system->m_ResultLines.value(2), QStringLiteral("Additional Refrigerant: 2.365kg"));
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(ExtraRulesCalculation, BrokenExtraRulesClearTheSizesAndThePassedMark)
{
    CUnitSystem* system = BuildEnlarged();
    ASSERT_EQ(calculation.CalculateSystem(system, 1), 1);
    c->m_Pipe.m_dbLength = 10.5; // beyond p0
    host.rebuilds = 0;
    system->m_CalculatedFrom = "an earlier pass";
    calculation.OnCalculate(system);
    EXPECT_EQ(system->m_bCalcPassed, 0);
    EXPECT_TRUE(system->m_CalculatedFrom.isEmpty());
    EXPECT_EQ(FindUnsizedPipe(*system), j1);
    EXPECT_EQ(host.rebuilds, 1);
    // Nothing of the last successful calculation stands beside the failure.
    EXPECT_TRUE(system->m_ResultLines.isEmpty());
    EXPECT_TRUE(host.shown.isEmpty());
    EXPECT_EQ(user.messageTexts(), QStringList({"The length should be less than 10m."}));
}

TEST_F(PipingCalculation, CanvasCommandChecksEveryOutletAndKeepsOnlyTheLastOutcome)
{
    // Only the outdoor unit.
    CUnitSystem* alone = AddSystem("O-224");
    EXPECT_EQ(calculation.CalculateSystem(alone, 1), 0);
    EXPECT_TRUE(user.messages.isEmpty());
    calculation.OnCalculate(alone);
    EXPECT_EQ(user.messageTexts(), QStringList({"Pls finish the piping drawing firstly"}));

    // A distributor using three of its outlets: a warning, and on; with four, an empty one is
    // an unfinished drawing for every way into the calculation.
    //   OU - J1 20 m - a; J1 - J2 5 m - b; J2 - distributor - three 2.8 kW units: 100.89 %
    user.messages.clear();
    CUnitSystem* system = AddSystem("O-224");
    j1 = Hang<CMP2Map>(system, Root(system), 0, 20);
    a = Indoor(system, j1, CMP2Map::kLeft, "I-71");
    j2 = Hang<CMP2Map>(system, j1, CMP2Map::kRight, 5);
    b = Indoor(system, j2, CMP2Map::kLeft, "I-71");
    CMP4Map* distributor = Hang<CMP4Map>(system, j2, CMP2Map::kRight);
    for (int outlet = 0; outlet < 3; ++outlet)
        Indoor(system, distributor, outlet, "I-28");
    distributor->m_nCount = 3;
    calculation.OnCalculate(system);
    EXPECT_EQ(system->m_bCalcPassed, 1);
    EXPECT_EQ(host.repaints, 1);
    EXPECT_EQ(user.messageTexts(),
              QStringList({"The indoor units below the Four divergence box are less than "
                           "foursets,theun-connected inlet pipe needs to be sealed up when "
                           "installation."}));
    EXPECT_EQ(j2->m_Pipe.m_nPipeNo, 3); // numbered: J1, a, J2...
    distributor->m_nCount = 4;
    user.messages.clear();
    calculation.OnCalculate(system);
    EXPECT_EQ(system->m_bCalcPassed, 0);
    EXPECT_EQ(user.messageTexts(), QStringList({"IU haven't been collocated fully"}));
    user.messages.clear();
    EXPECT_EQ(calculation.CalculateSystem(system, 1), 0);
    EXPECT_EQ(user.messageTexts(), QStringList({"IU haven't been collocated fully"}));
    distributor->m_nCount = 3;

    // Capacity ratios of a product end the command: the mark falls with them.
    g_pProductIndex->m_arrIndexContent[3].m_dbMaxRatio = 0.5;
    user.messages.clear();
    calculation.OnCalculate(system);
    EXPECT_EQ(system->m_bCalcPassed, 0);
    EXPECT_EQ(user.messageTexts(), QStringList({"Combination Ratio is:101%,and exceed 100%!"}));
}

// An MS box with nothing below it: the system manager's Calculate (with and without sizing)
// and the drawing's both refuse it, and the system is not left passed.
TEST_F(PipingCalculation, AnEmptyMsBoxOutletIsRefusedByEveryCalculate)
{
    const std::function<void(CUnitSystem*)> entries[] = {
        [&](CUnitSystem* s) { EXPECT_EQ(calculation.CalculateSystem(s, 1), 0); },
        [&](CUnitSystem* s) { EXPECT_EQ(calculation.CalculateSystem(s, 0), 0); },
        [&](CUnitSystem* s) { calculation.OnCalculate(s); },
    };
    for (size_t entry = 0; entry < std::size(entries); ++entry) {
        SCOPED_TRACE(entry);
        // OU - J1 10 m - a; J1 - J2 - b; J2 - MS box - c: three 7.1 kW units, 95.09 %.
        CUnitSystem* system = AddSystem("O-224", "OUT3");
        j1 = Hang<CMP2Map>(system, Root(system), 0, 10);
        a = Indoor(system, j1, CMP2Map::kLeft, "I-71");
        j2 = Hang<CMP2Map>(system, j1, CMP2Map::kRight);
        b = Indoor(system, j2, CMP2Map::kLeft, "I-71");
        CMSMap* box = Hang<CMSMap>(system, j2, CMP2Map::kRight);
        Indoor(system, box, 0, "I-71");
        ASSERT_EQ(calculation.CalculateSystem(system, 1), 1);
        box->SetChild(0, nullptr);
        user.messages.clear();
        entries[entry](system);
        EXPECT_EQ(system->m_bCalcPassed, 0);
        EXPECT_EQ(user.messageTexts(), QStringList({"IU haven't been collocated fully"}));
    }
}

TEST_F(PipingCalculation, ImagesUnderTheSystemsKeyName)
{
    Build({});
    CUnitSystem* second = Build({});
    second->m_szKeyName = QStringLiteral("old");
    ASSERT_EQ(calculation.CalculateSystem(second, 1), 1);
    EXPECT_EQ(second->m_szKeyName, QStringLiteral("System1"));
    ASSERT_EQ(host.images.size(), 1);
    // Written into the window's results folder, and told by its name.
    const QString named = GetAppDirectory() + QStringLiteral("/result/image/System1.emf");
    EXPECT_EQ(ShownPath(host.images[0]), named);
    EXPECT_TRUE(QFileInfo(host.images[0]).dir().exists());

    host.imagesWritten = false;
    host.shown.clear();
    EXPECT_EQ(calculation.CalculateSystem(second, 1), 0);
    EXPECT_EQ(
        user.messageTexts(),
        QStringList{QStringLiteral("The piping drawing could not be written to %1.").arg(named)});
    EXPECT_TRUE(host.shown.isEmpty());
}

} // namespace
