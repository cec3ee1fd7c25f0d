#include "project/Floor.h"

#include "core/base/IDPEx.h"
#include "load/LoadItems.h"
#include "load/LoadProject.h"
#include "load/Room.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Design data in rough mode that records which rooms had their rows deleted.
class RecordingProject : public CLoadDesignData
{
public:
    void DeleteRoomRows(CRoom* room) override { deleted.append(room); }
    QList<CRoom*> deleted;
};

class Floor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.m_nLoadCalculation = 1;
        SetLoadProject(&project);
    }
    void TearDown() override { SetLoadProject(nullptr); }

    static QStringList Numbers(const CFloor& floor)
    {
        QStringList numbers;
        for (const auto& room : floor.Rooms())
            numbers << room->m_szRoomNo;
        return numbers;
    }

    RecordingProject project;
};

TEST_F(Floor, RoomsAreNumberedByFloorAndReuseFreedNumbers)
{
    CFloor floor;
    floor.m_nFloorNo = 3;
    for (int i = 0; i < 3; ++i)
        floor.AddRoom();
    EXPECT_EQ(Numbers(floor), (QStringList{"3001", "3002", "3003"}));
    EXPECT_EQ(floor.Rooms()[1]->m_nRoomNo, 3002);
    EXPECT_EQ(floor.Rooms()[1]->m_pFloor, &floor);

    CRoom* doomed = floor.FindRoom(QStringLiteral("3002"));
    floor.DeleteRoom(QStringLiteral("3002"));
    EXPECT_EQ(project.deleted, QList<CRoom*>{doomed});
    floor.DeleteRoom(QStringLiteral("3002")); // absent: nothing
    EXPECT_EQ(project.deleted.size(), 1);
    EXPECT_EQ(floor.AddRoom()->m_szRoomNo, QStringLiteral("3002"));

    EXPECT_NE(floor.FindRoom(QStringLiteral("3001")), nullptr);
    EXPECT_EQ(floor.FindRoom(QStringLiteral("03001")), nullptr);
    EXPECT_EQ(floor.RoomNumberExists(3003), 1);
    EXPECT_EQ(floor.RoomNumberExists(3004), 0);
}

TEST_F(Floor, CalculationSumsTheRooms)
{
    CFloor floor;
    floor.m_nFloorNo = 1;
    const char* loads[] = {"1000", "2500"};
    for (const char* load : loads) {
        CRoom* room = floor.AddRoom();
        room->m_bLoadCalculate = 0;
        room->m_szLoad = QString::fromLatin1(load);
    }
    floor.Calculate();
    floor.Calculate(); // again: nothing accumulates
    EXPECT_EQ(floor.m_dbCoolLoad[14], 3500.0);
    EXPECT_EQ(floor.m_dbCoolLoad[0], 3500.0);
}

TEST_F(Floor, CopyNumbersTheRoomsForThisFloor)
{
    CFloor source;
    source.m_nFloorNo = 1;
    source.m_szName = QStringLiteral("Floor1");
    source.m_szArea = QStringLiteral("300");
    source.m_szLoad = QStringLiteral("9000");
    const char* names[] = {"Lobby", "Office"};
    for (const char* name : names) {
        CRoom* room = source.AddRoom();
        room->m_szRoomName = QString::fromLatin1(name);
        room->m_szArea = QStringLiteral("40");
        room->AddItem(CreateLoadItem(ItemWall));
    }
    CFloor target;
    target.m_nFloorNo = 4;
    target.m_szName = QStringLiteral("Top");
    CRoom* old = target.AddRoom();
    target.CopyFrom(source);

    EXPECT_EQ(project.deleted, QList<CRoom*>{old});
    EXPECT_EQ(target.m_nFloorNo, 4);
    EXPECT_EQ(target.m_szName, QStringLiteral("Top"));
    EXPECT_EQ(target.m_szArea, QStringLiteral("300"));
    EXPECT_EQ(target.m_szLoad, QStringLiteral("9000"));
    EXPECT_EQ(Numbers(target), (QStringList{"4001", "4002"}));
    ASSERT_EQ(target.Rooms().size(), 2u);
    EXPECT_EQ(target.Rooms()[1]->m_szRoomName, QStringLiteral("Office"));
    EXPECT_EQ(target.Rooms()[1]->m_pFloor, &target);
    EXPECT_EQ(target.Rooms()[1]->m_ItemArray.size(), 1u);
}

TEST_F(Floor, CopyOntoItselfChangesNothing)
{
    CFloor floor;
    floor.m_nFloorNo = 2;
    floor.AddRoom()->m_szRoomName = QStringLiteral("Kitchen");
    floor.CopyFrom(floor);
    EXPECT_EQ(Numbers(floor), QStringList{"2001"});
    EXPECT_EQ(floor.Rooms()[0]->m_szRoomName, QStringLiteral("Kitchen"));
    EXPECT_TRUE(project.deleted.isEmpty());
}

TEST_F(Floor, SaveAndLoadKeepRoomOrderAndItems)
{
    CFloor floor;
    floor.m_nFloorNo = 7;
    floor.m_szName = QStringLiteral("七层");
    floor.m_szArea = QStringLiteral("812.5");
    for (int i = 0; i < 12; ++i) {
        CRoom* room = floor.AddRoom();
        room->m_szRoomName = QStringLiteral("房间 %1").arg(i);
        auto* light = static_cast<CParameterLight*>(room->AddItem(CreateLoadItem(ItemLight)));
        light->m_szPower = QString::number(100 + i);
        light->m_dbSchedule.fill(12.5);
    }
    floor.DeleteRoom(QStringLiteral("7003")); // numbers need not be consecutive

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.csp"));
    CIDPEx file;
    file.SetString("Building\\0", QString());
    floor.Save(file.GetChild("Building\\0"));
    ASSERT_EQ(file.SaveFile(path), 1);

    CIDPEx read;
    ASSERT_EQ(read.LoadFile(path), 1);
    CFloor loaded;
    loaded.AddRoom(); // replaced by the file's rooms
    loaded.Load(read.GetChild("Building\\0"));
    EXPECT_EQ(loaded.m_nFloorNo, 7);
    EXPECT_EQ(loaded.m_szName, floor.m_szName);
    EXPECT_EQ(loaded.m_szArea, QStringLiteral("812.5"));
    EXPECT_EQ(Numbers(loaded), Numbers(floor));
    ASSERT_EQ(loaded.Rooms().size(), 11u);
    for (size_t i = 0; i < loaded.Rooms().size(); ++i) {
        const CRoom& a = *floor.Rooms()[i];
        const CRoom& b = *loaded.Rooms()[i];
        EXPECT_EQ(b.m_szRoomName, a.m_szRoomName);
        EXPECT_EQ(b.m_pFloor, &loaded);
        ASSERT_EQ(b.m_ItemArray.size(), 1u);
        const auto* light = static_cast<const CParameterLight*>(b.m_ItemArray[0].get());
        EXPECT_EQ(light->m_szPower,
                  static_cast<const CParameterLight*>(a.m_ItemArray[0].get())->m_szPower);
        EXPECT_EQ(light->m_dbSchedule[5], 12.5);
    }
}

TEST_F(Floor, LoadSkipsMissingRoomsAndKeepsMissingKeys)
{
    CIDPEx node;
    node.SetInt("RoomNum", 3);
    node.SetString("RoomNum\\1", QStringLiteral("1"));
    node.SetString("RoomNum\\1\\m_szRoomNo", QStringLiteral("5002"));
    CFloor floor;
    floor.m_nFloorNo = 5;
    floor.m_szName = QStringLiteral("Keep");
    floor.Load(&node);
    EXPECT_EQ(floor.m_szName, QStringLiteral("Keep"));
    EXPECT_EQ(Numbers(floor), QStringList{"5002"});

    // A node holds at most 32767 children: a damaged count beyond that reads what is there.
    node.SetInt("RoomNum", std::numeric_limits<int>::max());
    floor.Load(&node);
    EXPECT_EQ(Numbers(floor), QStringList{"5002"});
}

} // namespace
