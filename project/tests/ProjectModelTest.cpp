#include "core/testing/InteractionRecorder.h"
#include "project/tests/ProjectBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProjectModel : public ::testing::Test
{
protected:
    void SetUp() override { project.SetHost(&host); }

    // Every indoor-unit node's unit is the unit of a row the project still holds, every real
    // child's parent is the node holding it, and every node is its system's.
    void ExpectConsistentTrees() const
    {
        for (const auto& system : project.UnitSystems()) {
            for (const auto& node : system->m_EquipmentAr) {
                EXPECT_EQ(node->m_pSystem, system.get());
                if (node->m_nStyle == kIndoorUnit) {
                    const CUnit* unit = static_cast<const CInUnitMap&>(*node).m_pUnit;
                    EXPECT_GE(FindRowByUnit(project.m_RowList, unit), 0);
                }
                for (CEquipmentMap* child : node->RealChildren()) {
                    EXPECT_EQ(child->m_pParent, node.get());
                    EXPECT_GE(system->GetEquipmentIndex(child), 0);
                }
            }
            for (CRowData* row : system->m_SystemRows)
                EXPECT_GE(project.GetRowIndex(row), 0);
        }
        for (const auto& floor : project.Floors())
            for (const auto& room : floor->Rooms())
                for (CRowData* row : room->m_RowList)
                    EXPECT_GE(project.GetRowIndex(row), 0);
    }

    InteractionRecorder user;
    FakeHost host;
    CProject project;
};

TEST_F(ProjectModel, FloorsTakeTheFirstFreeNameAndSortByNumber)
{
    project.AddFloor();
    project.AddFloor();
    project.AddFloor();
    project.DeleteFloor(QStringLiteral("Floor2"));
    CFloor* again = project.AddFloor();
    EXPECT_EQ(again->m_szName, QStringLiteral("Floor2"));
    EXPECT_EQ(again->m_nFloorNo, 2);
    project.SortFloors();
    QList<int> numbers;
    for (const auto& floor : project.Floors())
        numbers << floor->m_nFloorNo;
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3}));
    EXPECT_EQ(project.FindFloor(QStringLiteral("floor1")), nullptr);
}

TEST_F(ProjectModel, RaisingTheUnitCountPutsNumberedRowsWithTheirRoom)
{
    CFloor* floor = project.AddFloor();
    CRoom* first = build::Room(floor, QStringLiteral("Hall"), "3550");
    CRoom* second = build::Room(floor, QStringLiteral("Office"));
    project.SetRoomUnitCount(second, 1); // the second room's row comes first
    project.SetRoomUnitCount(first, 1);
    project.SetRoomUnitCount(first, 3);
    ASSERT_EQ(project.m_RowList.size(), 4u);
    QStringList order;
    for (const auto& row : project.m_RowList)
        order << row->m_szRoomName + QLatin1Char('/') + QString::number(row->m_nPosition) +
                     QLatin1Char('/') + row->m_szNoofIU;
    EXPECT_EQ(order, (QStringList{"1001/1/3", "1001/2/3", "1001/3/3", "1002/1/1"}));
    EXPECT_EQ(first->m_RowList.size(), 3);
    EXPECT_EQ(project.m_RowList[1]->m_szCoolLoad, QStringLiteral("3.6")); // "%0.1f" of 3.55
    EXPECT_EQ(project.LastRoomRowIndex(first), 2);
    EXPECT_EQ(project.LastRoomRowIndex(nullptr), -1);
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(ProjectModel, LoweringTheUnitCountAsksAndKeepsAtLeastOneRow)
{
    CFloor* floor = project.AddFloor();
    CRoom* room = build::Room(floor, QStringLiteral("Hall"));
    CUnitSystem* system = build::System(project, QStringLiteral("S1"));
    build::Row(project, room, "2.8", QStringLiteral("S1"));
    build::Row(project, room, "3.6", QStringLiteral("S1"));

    user.answers.push_back(MessageAnswer::Cancel);
    project.SetRoomUnitCount(room, 1);
    EXPECT_EQ(project.CountRoomRows(room), 2);

    user.answers.push_back(MessageAnswer::Ok);
    project.SetRoomUnitCount(room, 0);
    ASSERT_EQ(project.CountRoomRows(room), 1);
    EXPECT_EQ(project.m_RowList[0]->m_szNoofIU, QStringLiteral("1"));
    EXPECT_TRUE(system->m_SystemRows.isEmpty());
    EXPECT_EQ(user.messageTexts().last(),
              QStringLiteral("The equipment of this room will be deleted,Confirm?"));
}

TEST_F(ProjectModel, AutomaticSavingFollowsTheUsersChoiceOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("auto.csp"));
    struct Case
    {
        bool hasPath;
        int style;
        bool saves;
    };
    for (const Case& c : {Case{false, 1, false}, Case{true, 0, false}, Case{true, 1, true}}) {
        QFile::remove(path);
        project.m_szFilePath = c.hasPath ? path : QString();
        host.saveStyle = c.style;
        project.AutoSaveAfterEdit();
        EXPECT_EQ(QFile::exists(path), c.saves) << c.hasPath << c.style;
    }
}

TEST_F(ProjectModel, IndoorNodesAreCountedOverSystemsInOrder)
{
    EXPECT_EQ(project.GetIndoorUnitNode(0), nullptr);
    CRoom* room = build::Room(project.AddFloor(), QStringLiteral("Hall"));
    CUnitSystem* s1 = build::System(project, QStringLiteral("S1"));
    CUnitSystem* s2 = build::System(project, QStringLiteral("S2"));
    CInUnitMap* a = build::Unit(s1, build::Root(s1), 0, build::Row(project, room));
    CInUnitMap* b = build::Unit(s2, build::Root(s2), 0, build::Row(project, room));
    EXPECT_EQ(project.GetIndoorUnitNode(0), a);
    EXPECT_EQ(project.GetIndoorUnitNode(1), b);
    EXPECT_EQ(project.GetIndoorUnitNode(2), nullptr);
    EXPECT_EQ(s2->m_szKeyName, QStringLiteral("System1"));
}

// Deleting what a placed unit depends on leaves trees that calculate, save and reopen.
TEST_F(ProjectModel, DeletingWhatPlacedUnitsDependOnKeepsTreesConsistent)
{
    QTemporaryDir dir;
    enum Deletion
    {
        Room,
        Floor,
        Row,
        System,
        FloorCopiedOver
    };
    for (Deletion deletion : {Room, Floor, Row, System, FloorCopiedOver}) {
        project.Clear();
        CFloor* floor = project.AddFloor();
        CRoom* hall = build::Room(floor, QStringLiteral("Hall"));
        CRoom* office = build::Room(floor, QStringLiteral("Office"));
        CUnitSystem* system = build::System(project, QStringLiteral("S1"));
        CRowData* hallRow = build::Row(project, hall, "2.8", QStringLiteral("S1"));
        CRowData* officeRow = build::Row(project, office, "3.6", QStringLiteral("S1"));
        auto* joint = build::Hang<CMP2Map>(system, build::Root(system), 0);
        build::Unit(system, joint, CMP2Map::kRight, hallRow);
        build::Unit(system, joint, CMP2Map::kLeft, officeRow);

        switch (deletion) {
        case Room:
            floor->DeleteRoom(hall->m_szRoomNo);
            break;
        case Floor:
            project.DeleteFloor(floor->m_szName);
            break;
        case Row:
            project.DeleteRow(hallRow);
            break;
        case System:
            project.DeleteUnitSystem(system);
            break;
        case FloorCopiedOver:
            floor->CopyFrom(*project.AddFloor());
            EXPECT_TRUE(floor->Rooms().empty());
            break;
        }
        ExpectConsistentTrees();
        for (const auto& held : project.UnitSystems()) {
            held->GetNodesCoolCapacity();
            held->GetCombinationRatio();
            for (const auto& node : held->m_EquipmentAr)
                node->GetConnectedCapacity();
        }
        const QString path = dir.filePath(QStringLiteral("deleted%1.csp").arg(deletion));
        CIDPEx saved, again;
        ASSERT_TRUE(SavedTree(project, path, saved));
        ASSERT_EQ(project.Load(path), 1);
        ExpectConsistentTrees();
        ASSERT_TRUE(SavedTree(project, path, again));
        EXPECT_EQ(TreeDifferences(saved, again).join(QLatin1Char(' ')).toStdString(), "")
            << deletion;
    }
    EXPECT_TRUE(user.messages.isEmpty());
}

} // namespace
