// The project file's keys pinned by a file written by hand (golden/project-keys.txt): our
// loader reads every value of it into its member, and our writer, given what was read, writes
// exactly that file again: no key missing, none added, none renamed, no value of another form.
#include "core/base/Files.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "load/LoadItems.h"
#include "project/tests/ProjectBuilder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Builds the tree from the hand-written lines "path form value".
void ReadGolden(CIDPEx& tree)
{
    QFile file(SourceDir() + QStringLiteral("/project/tests/golden/project-keys.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    int line = 0;
    while (!file.atEnd()) {
        ++line;
        const QString text = QString::fromUtf8(file.readLine()).chopped(1);
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QString path = text.section(QLatin1Char(' '), 0, 0);
        const QString form = text.section(QLatin1Char(' '), 1, 1);
        const QString value = text.section(QLatin1Char(' '), 2);
        bool number = true;
        if (form == QLatin1String("text"))
            tree.SetString(path, value);
        else if (form == QLatin1String("int"))
            tree.SetInt(path, value.toInt(&number));
        else if (form == QLatin1String("double"))
            tree.SetDouble(path, value.toDouble(&number));
        else
            number = false;
        ASSERT_TRUE(number) << "line " << line << ": " << text.toStdString();
    }
}

class GoldenFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.SetHost(&host);
        host.catalogue.m_CentrAr.resize(1);
        host.catalogue.m_NetWorkAr.resize(1);
        ReadGolden(golden);
        ASSERT_EQ(project.ReadTree(golden), 1);
    }

    const CUnitSystem& System() const { return *project.UnitSystems().at(0); }
    const CEquipmentMap& Node(int i) const { return *System().m_EquipmentAr.at(size_t(i)); }

    InteractionRecorder user;
    FakeHost host;
    CProject project;
    CIDPEx golden;
};

TEST_F(GoldenFile, OurWriterWritesTheFileAgain)
{
    CIDPEx saved;
    project.WriteTree(saved);
    EXPECT_EQ(TreeDifferences(saved, golden).join(QLatin1Char(' ')).toStdString(), "");
}

TEST_F(GoldenFile, TheProjectsKeysReachTheirMembers)
{
    const CProject& p = project;
    struct Text
    {
        const char* key;
        QString value;
        const char* expected;
    };
    const Text texts[] = {
        {"ProjectName", p.m_szProjectName, "Golden Tower"},
        {"ProjectSite", p.m_szProjectSite, "Harbour Road 7"},
        {"m_szSurName", p.m_szSurName, "Lin"},
        {"m_szJobTitle", p.m_szJobTitle, "Engineer"},
        {"m_szLabel", p.m_szLabel, "Golden file"},
        {"m_szLocation", p.m_szLocation, "ShangHai"},
        {"m_szSummeryDry", p.m_szSummeryDry, "34.4"},
        {"m_szSummeryWet", p.m_szSummeryWet, "27.9"},
        {"m_szWinterDry", p.m_szWinterDry, "-2.2"},
        {"m_szWinterWet", p.m_szWinterWet, "-3.5"},
        {"m_szPress", p.m_szPress, "100530"},
        {"m_szVelocity", p.m_szVelocity, "3.1"},
        {"m_szLongitude", p.m_szLongitude, "121.5"},
        {"m_szLatitude", p.m_szLatitude, "31.2"},
    };
    for (const Text& t : texts)
        EXPECT_EQ(t.value, QString::fromUtf8(t.expected)) << t.key;
    struct Number
    {
        const char* key;
        double value;
        double expected;
    };
    const Number numbers[] = {
        {"m_nSelection", double(p.m_nSelection), 0},
        {"m_nLoadCalculation", double(p.m_nLoadCalculation), 0},
        {"m_bLoad", double(p.m_bLoad), 1},
        {"m_bSelect", double(p.m_bSelect), 1},
        {"m_bIUGroup", double(p.m_bIUGroup), 1},
        {"m_bOUSelect", double(p.m_bOUSelect), 1},
        {"m_bPipeDraw", double(p.m_bPipeDraw), 1},
        {"m_bControlSelct", double(p.m_bControlSelct), 0},
        {"m_nTempDegree", double(p.m_nTempDegree), 1},
        {"m_nUnit", double(p.m_nUnit), 1},
        {"m_dbCoolTemp", p.m_dbCoolTemp, 19.5},
        {"m_dbHeatTemp", p.m_dbHeatTemp, 21.5},
        {"m_dbCoolInletWaterTempature", p.m_dbCoolInletWaterTempature, 30},
        {"m_dbHeatInletWaterTempature", p.m_dbHeatInletWaterTempature, 15},
        {"m_bPrintPrice", double(p.m_bPrintPrice), 0},
        {"m_nLabelLoad", double(p.m_nLabelLoad), 2},
        {"m_nUnitIndex", double(p.m_nUnitIndex), 2},
    };
    for (const Number& n : numbers)
        EXPECT_EQ(n.value, n.expected) << n.key;
    EXPECT_EQ(host.detailed, 1); // "Detailed Calculation" follows m_nLoadCalculation 0
}

TEST_F(GoldenFile, FloorsRoomsItemsAndRowsAreRead)
{
    ASSERT_EQ(project.Floors().size(), 1u);
    const CFloor& floor = *project.Floors()[0];
    EXPECT_EQ(floor.m_nFloorNo, 1);
    EXPECT_EQ(floor.m_szName, QString::fromUtf8("一层"));
    EXPECT_EQ(floor.m_szArea, QStringLiteral("120"));
    ASSERT_EQ(floor.Rooms().size(), 1u);
    const CRoom& room = *floor.Rooms()[0];
    EXPECT_EQ(room.m_nRoomNo, 1001);
    EXPECT_EQ(room.m_szRoomName, QString::fromUtf8("会议室"));
    EXPECT_EQ(room.m_szHeight, QStringLiteral("3.2"));
    EXPECT_EQ(room.m_szWetTemp, QStringLiteral("19"));
    EXPECT_EQ(room.m_szLoad, QStringLiteral("4200"));
    EXPECT_EQ(room.m_szEstimateArea, QStringLiteral("35"));
    EXPECT_EQ(room.m_szHeatIndex, QStringLiteral("90"));
    ASSERT_EQ(room.m_ItemArray.size(), 2u);
    const auto* wall = dynamic_cast<const CParameterWall*>(room.m_ItemArray[0].get());
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->m_szDirection, QStringLiteral("SOUTH"));
    const auto* people = dynamic_cast<const CParameterBody*>(room.m_ItemArray[1].get());
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(people->m_szBodyCount, QStringLiteral("8"));
    EXPECT_EQ(people->m_dbSchedule[7], 0.0);
    EXPECT_EQ(people->m_dbSchedule[8], 50.0);
    EXPECT_EQ(people->m_dbSchedule[9], 100.0);

    ASSERT_EQ(project.m_RowList.size(), 2u);
    const CRowData& inRoom = *project.m_RowList[0];
    EXPECT_EQ(inRoom.m_pRoom, &room);
    EXPECT_EQ(inRoom.m_szSCoolLoad, QStringLiteral("2.90"));
    EXPECT_EQ(inRoom.m_Unit.m_szModel, QStringLiteral("IU-45"));
    EXPECT_EQ(inRoom.m_Unit.m_nFanSpeed, 1);
    EXPECT_EQ(inRoom.m_Unit.m_szStaticPressure, QStringLiteral("30"));
    const CRowData& drawn = *project.m_RowList[1];
    EXPECT_EQ(drawn.m_pRoom, nullptr);
    EXPECT_EQ(drawn.m_szRH, QStringLiteral("50"));
    EXPECT_EQ(drawn.m_szUnitCoolLoad, QStringLiteral("2.2"));
}

TEST_F(GoldenFile, TheSystemItsNodesAndTheirLinksAreRead)
{
    const CUnitSystem& s = System();
    EXPECT_EQ(s.m_szSystemName, QStringLiteral("S1"));
    EXPECT_EQ(s.m_nSystemStyle, 2);
    EXPECT_EQ(s.m_szEER, QStringLiteral("3.4"));
    EXPECT_EQ(s.m_bIsThree, 1);
    EXPECT_EQ(s.m_bIsMP4, 1);
    EXPECT_EQ(s.m_dbHeatInletWaterTempature, 15.0);
    EXPECT_EQ(s.m_OutUnit.m_nMaxInUnitCount, 13);
    EXPECT_EQ(s.m_OutUnit.m_szCapacityHeatLoad, QStringLiteral("31.5"));
    EXPECT_EQ(s.m_szKeyName, QStringLiteral("System0"));
    ASSERT_EQ(s.m_SystemRows.size(), 2);
    EXPECT_EQ(s.m_SystemRows[1], project.m_RowList[1].get());

    ASSERT_EQ(s.m_EquipmentAr.size(), 6u);
    const int styles[] = {kOutdoorUnit, kBranchJoint, kIndoorUnit,
                          kMsBox,       kDistributor, kIndoorUnit};
    const int parents[] = {-1, 0, 1, 1, 3, 4};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Node(i).m_nStyle, styles[i]) << i;
        EXPECT_EQ(Node(i).m_nTemp, i);
        EXPECT_EQ(s.GetEquipmentIndex(Node(i).m_pParent), parents[i]) << i;
    }
    EXPECT_EQ(Node(1).Child(CMP2Map::kRight), &Node(2));
    EXPECT_EQ(Node(1).Child(CMP2Map::kLeft), &Node(3));
    EXPECT_EQ(Node(4).Child(0), &Node(5));
    EXPECT_EQ(Node(4).Child(1)->m_nStyle, kEmptySlot);

    const CEquipmentMap& joint = Node(1);
    EXPECT_EQ(joint.m_Pipe.m_szGasPipe, QString::fromUtf8("Φ15.88*1.0")); // "@" read as the sign
    EXPECT_EQ(joint.m_Pipe.m_szGasPipe1, QString::fromUtf8("Φ12.7*1.0"));
    EXPECT_EQ(joint.m_Pipe.m_nValveCount, 3);
    EXPECT_EQ(joint.m_Pipe.m_dbLength, 10.5);
    EXPECT_EQ(joint.m_bSelected[0], 1); // one key for both flags
    EXPECT_EQ(joint.m_bSelected[1], 1);
    EXPECT_EQ(joint.m_BottomPt, QPoint(183, 145));
    EXPECT_EQ(static_cast<const CMP2Map&>(joint).m_szModel, QStringLiteral("FQZHN-01D"));
    EXPECT_EQ(static_cast<const CMP4Map&>(Node(4)).m_nCount, 2);
    EXPECT_EQ(static_cast<const CMSMap&>(Node(3)).m_szModel, QStringLiteral("MS01"));

    const auto& root = static_cast<const COutUnitMap&>(Node(0));
    EXPECT_EQ(root.m_Coordinate[2], 12.5);
    EXPECT_EQ(root.m_szFileName, QStringLiteral("outdoor.bmp"));
    EXPECT_TRUE(root.m_bHasElePoint);
    EXPECT_EQ(root.m_ElePoint, QPoint(35, 100));
    EXPECT_EQ(root.m_pOutUnit, &s.m_OutUnit);
    const auto& first = static_cast<const CInUnitMap&>(Node(2));
    EXPECT_EQ(first.m_pUnit, &project.m_RowList[0]->m_Unit);
    EXPECT_EQ(first.m_szControlModel, QStringLiteral("KJR-12B"));
    EXPECT_EQ(first.m_szRoomName, QStringLiteral("Board room"));
    EXPECT_EQ(first.m_ElePoint, QPoint(210, 100));
    const auto& second = static_cast<const CInUnitMap&>(Node(5));
    EXPECT_EQ(second.m_pUnit, &project.m_RowList[1]->m_Unit);
    EXPECT_FALSE(second.m_bHasElePoint);
}

// The outdoor unit's picture of a project saved in another program folder, here or on
// Windows, is the picture of that name in this one; a name without a folder stays as saved.
TEST_F(GoldenFile, PicturesOfAnotherProgramFolderAreTakenFromThisOne)
{
    const struct
    {
        const char* saved;
        QString read;
    } cases[] = {
        {"/tmp/vantro-elsewhere/bmp/out_single.bmp", GetBmpDirectory() + "out_single.bmp"},
        {"C:\\Program Files\\Vantro\\bmp\\out_recovery.bmp",
         GetBmpDirectory() + "out_recovery.bmp"},
        {"outdoor.bmp", QStringLiteral("outdoor.bmp")},
    };
    for (const auto& c : cases) {
        golden.SetString("UnitSystem\\System0\\EquipmentAr\\Equipment0\\m_szFileName",
                         QString::fromUtf8(c.saved));
        ASSERT_EQ(project.ReadTree(golden), 1);
        EXPECT_EQ(Node(0).m_szFileName, c.read) << c.saved;
    }
}

TEST_F(GoldenFile, ControllerListsAreRead)
{
    const CControlStyle& central = host.catalogue.m_CentrAr[0];
    EXPECT_EQ(central.m_szControlName, QStringLiteral("Central controller"));
    EXPECT_EQ(central.m_bSelect, 1);
    EXPECT_EQ(central.m_nNum, 2);
    const CControlStyle& network = host.catalogue.m_NetWorkAr[0];
    EXPECT_EQ(network.m_szControlName, QStringLiteral("BACnet gateway"));
    EXPECT_EQ(network.m_bSelect, 0);
}

} // namespace
