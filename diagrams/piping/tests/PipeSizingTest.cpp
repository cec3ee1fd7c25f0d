#include "diagrams/piping/PipeSizing.h"

#include "diagrams/piping/tests/PipingFixture.h"

namespace {

QString S(const char16_t* text)
{
    return QString::fromUtf16(text);
}

using PipeSizing = PipingFixture;

// The sizes of a pipe as one text, "liquid/gas/second gas".
QString Sizes(const CEquipmentMap* node)
{
    const PIPE& p = node->m_Pipe;
    return p.m_szLiquitPipe + QLatin1Char('/') + p.m_szGasPipe + QLatin1Char('/') + p.m_szGasPipe1;
}

TEST_F(PipeSizing, IndoorPipesByCapacityLengthAndRule)
{
    struct Case
    {
        const char* what;
        const char* product; // its pipe rule
        const char* model;
        double length;
        const char16_t* sizes;
    };
    const Case cases[] = {
        {"rule row", "OUT", "I-28", 3, u"Φ6.35*0.8/Φ12.7*1.0/"},
        {"over 10 m one size up", "OUT", "I-28", 12, u"Φ9.52*0.8/Φ15.88*1.0/"},
        {"at 10 m as it is", "OUT", "I-28", 10, u"Φ6.35*0.8/Φ12.7*1.0/"},
        {"over 10 m under a MINI_VRF rule", "OUTM", "I-28", 12, u"Φ6.35*0.8/Φ12.7*1.0/"},
        {"no rule row: the product's own", "OUT", "I-ODD", 3, u"Φ9.52*0.8/Φ19.05*1.2/"},
        {"the product's own, one size up", "OUT", "I-ODD", 12, u"Φ12.7*1.0/Φ22.23*1.2/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUnitSystem* system = AddSystem("O-224", c.product);
        CMP2Map* joint = Hang<CMP2Map>(system, Root(system), 0);
        CInUnitMap* unit = Indoor(system, joint, CMP2Map::kLeft, c.model, c.length);
        Indoor(system, joint, CMP2Map::kRight, "I-28");
        unit->m_Pipe.m_szGasPipe1 = QStringLiteral("stale");
        SizePipes(*system);
        EXPECT_EQ(Sizes(unit), S(c.sizes));
    }
}

TEST_F(PipeSizing, AnIndoorUnitWithoutSizesStaysUnsized)
{
    CUnitSystem* system = AddSystem("O-224");
    CMP2Map* joint = Hang<CMP2Map>(system, Root(system), 0);
    CInUnitMap* lost = Indoor(system, joint, CMP2Map::kLeft, "I-28", 12);
    Indoor(system, joint, CMP2Map::kRight, "I-28");
    lost->m_pUnit = nullptr; // no capacity, no product
    SizePipes(*system);
    EXPECT_EQ(Sizes(lost), QStringLiteral("//")); // not the smallest size listed
    EXPECT_EQ(FindUnsizedPipe(*system), lost);
}

// OU - J0 - right I-28
//         - left J1 - right J2 - I-28, I-28
//                   - left J3 - right I-28
//                             - left MS - I-56
TEST_F(PipeSizing, JointsAndMsBoxesBySumOfTheUnitsBelow)
{
    CUnitSystem* system = AddSystem("O-224", "OUT3");
    CMP2Map* j0 = Hang<CMP2Map>(system, Root(system), 0);
    Indoor(system, j0, CMP2Map::kRight, "I-28");
    CMP2Map* j1 = Hang<CMP2Map>(system, j0, CMP2Map::kLeft);
    CMP2Map* j2 = Hang<CMP2Map>(system, j1, CMP2Map::kRight);
    Indoor(system, j2, CMP2Map::kRight, "I-28");
    Indoor(system, j2, CMP2Map::kLeft, "I-28");
    CMP2Map* j3 = Hang<CMP2Map>(system, j1, CMP2Map::kLeft);
    Indoor(system, j3, CMP2Map::kRight, "I-28");
    CMSMap* box = Hang<CMSMap>(system, j3, CMP2Map::kLeft);
    CInUnitMap* boxed = Indoor(system, box, 0, "I-56");
    SizePipes(*system);

    // J1 feeds 14 kW; its MS box hangs on its left side, below J3: joint-to-MS row JM-1.
    EXPECT_EQ(Sizes(j1), S(u"Φ9.52*0.8/Φ15.88*1.0/Φ12.7*1.0"));
    EXPECT_EQ(j1->m_szModel, QStringLiteral("JM-1"));
    EXPECT_EQ(j3->m_szModel, QStringLiteral("JM-1"));
    // J2 feeds 5.6 kW and no MS box: the joint row of 0-5600 W, no second gas.
    EXPECT_EQ(Sizes(j2), S(u"Φ6.35*0.8/Φ12.7*1.0/"));
    EXPECT_EQ(j2->m_szModel, QStringLiteral("J-1"));
    // The MS box of 5.6 kW: its band holds both ends.
    EXPECT_EQ(Sizes(box), S(u"Φ6.35*0.8/Φ12.7*1.0/Φ9.52*0.8"));
    EXPECT_EQ(box->m_szModel, QStringLiteral("M-1"));
    EXPECT_EQ(Sizes(boxed), S(u"Φ9.52*0.8/Φ15.88*1.0/"));
}

TEST_F(PipeSizing, DistributorsBySumOfAllOutletsAndOfOneModel)
{
    CUnitSystem* system = AddSystem("O-224");
    CMP2Map* joint = Hang<CMP2Map>(system, Root(system), 0);
    Indoor(system, joint, CMP2Map::kRight, "I-28");
    CMP4Map* distributor = Hang<CMP4Map>(system, joint, CMP2Map::kLeft);
    for (int outlet = 0; outlet < 4; ++outlet)
        Indoor(system, distributor, outlet, "I-28");
    distributor->m_nCount = 2;
    distributor->m_szModel = QStringLiteral("OTHER");
    SizePipes(*system);
    // 4 x 2.8 kW whatever its count: the joint row of 5600-16600 W.
    EXPECT_EQ(Sizes(distributor), S(u"Φ9.52*0.8/Φ15.88*1.0/"));
    EXPECT_EQ(distributor->m_szModel, QStringLiteral("HRZ7-52"));
}

TEST_F(PipeSizing, MainPipeTakesTheLargerOfOutdoorAndIndoorRows)
{
    struct Case
    {
        const char* what;
        const char* product;
        std::vector<const char*> models; // on a chain of joints
        double length;
        const char16_t* sizes;
        const char* model; // of the first joint
    };
    const Case cases[] = {
        // Outdoor row (index 8, 9.5 m in all) Φ9.52/Φ22.23 against 5.6 kW indoors Φ6.35/Φ12.7.
        // The outdoor row names no part: the joint keeps the one sizing gave it.
        {"outdoor row larger", "OUT", {"I-28", "I-28"}, 3, u"Φ9.52*0.8/Φ22.23*1.2/", "J-1"},
        // 35.5 kW indoors: Φ12.7/Φ19.05 of J-3; the liquid and the part from it, the gas not.
        {"indoor liquid larger",
         "OUT",
         {"I-71", "I-71", "I-71", "I-71", "I-71"},
         3,
         u"Φ12.7*1.0/Φ22.23*1.2/",
         "J-3"},
        // 3 x 40 m + 0.5 m: the outdoor row beyond 90 m, with its second gas.
        {"long piping", "OUT", {"I-28", "I-28"}, 40, u"Φ12.7*1.0/Φ22.23*1.2/Φ19.05*1.2", "J-1"},
        // Three pipes: the indoor side from the joint-to-MS rows (11.2 kW: JM-1, second gas
        // Φ12.7); liquid equal, the outdoor row's first.
        {"three pipes", "OUT3", {"I-56", "I-56"}, 3, u"Φ9.52*0.8/Φ22.23*1.2/Φ12.7*1.0", "J-1"},
        // With a larger liquid or gas on the indoor side, its part, not the one the joint's
        // own sizing gave (no MS box below it: J-2, J-3). 21.3 kW: JM-2 Φ9.52/Φ28.58/Φ19.05.
        {"three pipes, indoor gas larger",
         "OUT3",
         {"I-71", "I-71", "I-71"},
         3,
         u"Φ9.52*0.8/Φ28.58*1.2/Φ19.05*1.2",
         "JM-2"},
        // 35.5 kW: JM-3 Φ12.7/Φ22.23/Φ19.05.
        {"three pipes, indoor liquid larger",
         "OUT3",
         {"I-71", "I-71", "I-71", "I-71", "I-71"},
         3,
         u"Φ12.7*1.0/Φ22.23*1.2/Φ19.05*1.2",
         "JM-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUnitSystem* system = AddSystem("O-224", c.product);
        const std::vector<CMP2Map*> joints = Chain(system, c.models, c.length);
        SizePipes(*system);
        EXPECT_EQ(Sizes(joints.front()), S(c.sizes));
        EXPECT_EQ(joints.front()->m_szModel, QString::fromLatin1(c.model));
    }

    // An indoor unit straight on the outdoor unit takes the main pipe's sizes.
    CUnitSystem* single = AddSystem("O-224");
    CInUnitMap* unit = Indoor(single, Root(single), 0, "I-28");
    SizePipes(*single);
    EXPECT_EQ(Sizes(unit), S(u"Φ9.52*0.8/Φ22.23*1.2/"));
}

// Whatever comes first below a three-pipe outdoor unit carries the main pipe: its liquid and
// gas always (the outdoor row Φ9.52/Φ22.23 is the larger), the second gas of the indoor rows
// (joint-to-MS row of 2.8 kW: Φ12.7) into a unit; an MS box keeps its own second gas and model.
TEST_F(PipeSizing, TheMainPipeGoesIntoTheFirstNodeOfEveryKind)
{
    struct Case
    {
        const char* what;
        int kind;
        const char16_t* sizes;
        const char* model;
    };
    for (const Case& c : {Case{"indoor unit", kIndoorUnit, u"Φ9.52*0.8/Φ22.23*1.2/Φ12.7*1.0", ""},
                          Case{"MS box", kMsBox, u"Φ9.52*0.8/Φ22.23*1.2/Φ9.52*0.8", "M-1"}}) {
        SCOPED_TRACE(c.what);
        CUnitSystem* system = AddSystem("O-224", "OUT3");
        CEquipmentMap* first = nullptr;
        if (c.kind == kIndoorUnit) {
            first = Indoor(system, Root(system), 0, "I-28");
        } else {
            CMSMap* box = Hang<CMSMap>(system, Root(system), 0);
            Indoor(system, box, 0, "I-28");
            first = box;
        }
        SizePipes(*system);
        EXPECT_EQ(Sizes(first), S(c.sizes));
        if (c.kind == kMsBox) {
            EXPECT_EQ(static_cast<CMSMap*>(first)->m_szModel, QString::fromLatin1(c.model));
        }
    }
}

// Which pipes carry a second gas, by the rows they are sized from and whatever those give:
//   OU - J0 - right J1 - I-28, I-28
//           - left J2 - left MS - I-28; right I-28
TEST_F(PipeSizing, ThePipesThatCarryASecondGas)
{
    CUnitSystem* system = AddSystem("O-224", "OUT3");
    CMP2Map* j0 = Hang<CMP2Map>(system, Root(system), 0);
    CMP2Map* j1 = Hang<CMP2Map>(system, j0, CMP2Map::kRight);
    CInUnitMap* unit = Indoor(system, j1, CMP2Map::kLeft, "I-28");
    Indoor(system, j1, CMP2Map::kRight, "I-28");
    CMP2Map* j2 = Hang<CMP2Map>(system, j0, CMP2Map::kLeft);
    CMSMap* box = Hang<CMSMap>(system, j2, CMP2Map::kLeft);
    Indoor(system, box, 0, "I-28");
    Indoor(system, j2, CMP2Map::kRight, "I-28");
    const std::pair<const char*, std::pair<CEquipmentMap*, bool>> pipes[] = {
        {"a joint feeding no MS box", {j1, false}},
        {"a joint feeding an MS box", {j2, true}},
        {"an MS box", {box, true}},
        {"an indoor unit", {unit, false}},
    };
    for (const auto& [what, expected] : pipes)
        EXPECT_EQ(CarriesSecondGas(*system, *expected.first), expected.second) << what;

    // The main pipe, into a joint that feeds no MS box or into a unit: by the joint-to-MS rows
    // of a three-pipe system only.
    for (const char* product : {"OUT3", "OUT"}) {
        const bool three = QByteArray(product) == "OUT3";
        CUnitSystem* chain = AddSystem("O-224", product);
        EXPECT_EQ(CarriesSecondGas(*chain, *Chain(chain, {"I-28", "I-28"}).front()), three)
            << product << " joint";
        CUnitSystem* single = AddSystem("O-224", product);
        EXPECT_EQ(CarriesSecondGas(*single, *Indoor(single, Root(single), 0, "I-28")), three)
            << product << " unit";
    }
}

TEST_F(PipeSizing, NumbersAndClearing)
{
    // OU - J0 - right J1 - I-28, I-28
    //         - left MS - distributor
    CUnitSystem* system = AddSystem("O-224", "OUT3");
    CMP2Map* j0 = Hang<CMP2Map>(system, Root(system), 0);
    CMP2Map* j1 = Hang<CMP2Map>(system, j0, CMP2Map::kRight);
    Indoor(system, j1, CMP2Map::kRight, "I-28");
    Indoor(system, j1, CMP2Map::kLeft, "I-28");
    CMSMap* box = Hang<CMSMap>(system, j0, CMP2Map::kLeft);
    CMP4Map* distributor = Hang<CMP4Map>(system, box, 0);
    distributor->m_nNo = 7;
    NumberPipes(*system);
    std::vector<int> pipes, numbers;
    for (const auto& node : system->m_EquipmentAr) {
        pipes.push_back(node->m_Pipe.m_nPipeNo);
        numbers.push_back(node->m_nNo);
    }
    // Root, J0, J1, IU, IU, MS, distributor: numbers within each kind; the distributor keeps its.
    EXPECT_EQ(pipes, std::vector<int>({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(numbers, std::vector<int>({1, 1, 2, 1, 2, 1, 7}));

    SizePipes(*system);
    j1->m_Pipe.m_dbLength = 12;
    ClearPipeSizes(*system);
    for (const auto& node : system->m_EquipmentAr)
        EXPECT_EQ(Sizes(node.get()), QStringLiteral("//"));
    EXPECT_EQ(j1->m_Pipe.m_dbLength, 12);
    EXPECT_EQ(j1->m_szModel, QStringLiteral("J-1"));
    EXPECT_EQ(j1->m_Pipe.m_nPipeNo, 2);
}

} // namespace
