#include "load/ui/LoadTreeCommands.h"

#include "core/base/IDPEx.h"
#include "core/base/tests/PrintQString.h"
#include "core/ui/testing/FakeMainDlg.h"
#include "load/ui/tests/LoadUiFixture.h"
#include "project/tests/ProjectBuilder.h"

#include <functional>

namespace {

const QString Refusal = "System have been piping drawed,Cannot be modified";

LoadTreeItem ProjectItem()
{
    return {0, {}, {}};
}
LoadTreeItem FloorItem(const QString& name)
{
    return {1, name, {}};
}
LoadTreeItem RoomItem(const QString& floor, const QString& room)
{
    return {2, floor, room};
}

// Floors 1 and 2 with rooms 1001, 1002 and 2001, 2002, each room with one indoor-unit row.
class TreeCommands : public LoadUiFixture
{
protected:
    void SetUp() override
    {
        buildBuilding(2, 2);
        for (const auto& f : project.Floors())
            for (const auto& r : f->Rooms())
                build::Row(project, r.get(), "2.8", "S1");
    }

    // A system whose piping shows the unit of the room's row; only its outdoor unit without one.
    CUnitSystem* drawnSystem(CRoom* pipedRoom)
    {
        CUnitSystem* system = build::System(project, "S1");
        if (pipedRoom)
            build::Unit(system, build::Root(system), 0, pipedRoom->m_RowList.front());
        return system;
    }
    QStringList floorNames() const
    {
        QStringList names;
        for (const auto& f : project.Floors())
            names << f->m_szName;
        return names;
    }
    QStringList roomsOf(int f) const
    {
        QStringList rooms;
        for (const auto& r : floor(f)->Rooms())
            rooms << r->m_szRoomNo;
        return rooms;
    }

    FakeMainDlg main{kStepLoad, StepBar::Load};
    CLoadTreeCommands commands{project};
};

} // namespace

TEST_F(TreeCommands, NewFillsTheFirstFreeNumber)
{
    project.DeleteFloor("Floor2");
    project.AddFloor(); // Floor2 again
    project.AddFloor(); // Floor3
    project.DeleteFloor("Floor2");

    const LoadTreeItem floor = commands.New(ProjectItem());
    EXPECT_EQ(floor.level, 1);
    EXPECT_EQ(floor.floorName, "Floor2");
    EXPECT_EQ(floorNames(), (QStringList{"Floor1", "Floor3", "Floor2"})); // behind, until filled
    EXPECT_EQ(project.Floors().back()->m_nFloorNo, 2);
    const LoadTreeContent content = commands.FillTree();
    EXPECT_EQ(content.project, "New Project");
    ASSERT_EQ(content.floors.size(), 3u);
    EXPECT_EQ(content.floors[1].name, "Floor2");
    EXPECT_EQ(content.floors[0].rooms, (QStringList{"1001", "1002"}));

    struct Case
    {
        LoadTreeItem selected;
        int level;
        const char* room;
    };
    CFloor* second = project.FindFloor("Floor2");
    for (int n = 0; n < 3; ++n)
        second->AddRoom();
    second->DeleteRoom("2002"); // 2001 and 2003 left
    project.FindFloor("Floor3")->m_nFloorNo = 12;
    const Case cases[] = {
        {FloorItem("Floor2"), 2, "2002"},        // the gap between 2001 and 2003
        {FloorItem("Floor3"), 2, "12001"},       // an empty floor numbered 12
        {RoomItem("Floor1", "1002"), 2, "1003"}, // beside a room: on its floor
        {FloorItem("Floor9"), -1, ""},           // a floor that is gone: nothing
        {{-1, {}, {}}, -1, ""},                  // nothing selected: nothing
    };
    for (const Case& c : cases) {
        const LoadTreeItem added = commands.New(c.selected);
        EXPECT_EQ(added.level, c.level) << c.room;
        EXPECT_EQ(added.roomNo, c.room);
    }
    EXPECT_EQ(project.FindRoom("Floor3", "12001")->m_szRoomName, ""); // a new room's defaults
}

TEST_F(TreeCommands, DeleteAsksRefusesWhileDrawnAndRemovesTheSystems)
{
    struct Case
    {
        const char* what;
        LoadTreeItem selected;
        std::deque<MessageAnswer> answers;
        bool drawn;
        bool refill;
        QStringList floor1Rooms;
        int floors;
        int systemsLeft;
        QStringList messages;
    };
    const QStringList both = {"1001", "1002"};
    const Case cases[] = {
        {"nothing selected", {-1, {}, {}}, {}, false, false, both, 2, 1, {}},
        {"the project",
         ProjectItem(),
         {MessageAnswer::Ok},
         false,
         true,
         both,
         2,
         0,
         {"Delete, Confirm?"}},
        {"a room",
         RoomItem("Floor1", "1002"),
         {MessageAnswer::Ok},
         false,
         true,
         {"1001"},
         2,
         0,
         {"Delete, Confirm?"}},
        {"a floor",
         FloorItem("Floor2"),
         {MessageAnswer::Ok},
         false,
         true,
         both,
         1,
         0,
         {"Delete, Confirm?"}},
        {"cancelled",
         RoomItem("Floor1", "1002"),
         {MessageAnswer::Cancel},
         false,
         false,
         both,
         2,
         1,
         {"Delete, Confirm?"}},
        {"piping drawn",
         FloorItem("Floor2"),
         {MessageAnswer::Ok},
         true,
         false,
         both,
         2,
         1,
         {"Delete, Confirm?", Refusal}},
        {"a room gone already",
         RoomItem("Floor1", "1009"),
         {MessageAnswer::Ok},
         false,
         true,
         both,
         2,
         0,
         {"Delete, Confirm?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.Clear();
        SetUp();
        drawnSystem(c.drawn ? room(1, 0) : nullptr);
        if (!c.drawn) // an undrawn system: the root alone is no piping
            project.UnitSystems().front()->m_EquipmentAr.clear();
        project.m_bIUGroup = project.m_bOUSelect = 1;
        user.messages.clear();
        user.answers = c.answers;
        const int rowsBefore = int(project.m_RowList.size());

        EXPECT_EQ(commands.Delete(c.selected, nullptr), c.refill);
        EXPECT_EQ(user.messageTexts(), c.messages);
        EXPECT_EQ(roomsOf(0), c.floor1Rooms);
        EXPECT_EQ(int(project.Floors().size()), c.floors);
        EXPECT_EQ(int(project.UnitSystems().size()), c.systemsLeft);
        const int roomsGone =
            4 - int(roomsOf(0).size()) - (c.floors > 1 ? int(roomsOf(1).size()) : 0);
        EXPECT_EQ(int(project.m_RowList.size()), rowsBefore - roomsGone); // rows went with them
        // Removed systems take the steps from grouping on with them.
        const bool removed = c.systemsLeft == 0;
        EXPECT_EQ(project.m_bIUGroup, removed ? 0 : 1);
        EXPECT_EQ(project.m_bOUSelect, removed ? 0 : 1);
        EXPECT_EQ(main.StepEnabled(kFlagIUGroup), removed ? 0 : 1);
        EXPECT_EQ(main.StepEnabled(kFlagResult), removed ? 0 : 1);
        EXPECT_EQ(main.StepEnabled(kFlagSelect), 1);
        main.SetStepEnabled(kFlagIUGroup, 1);
        main.SetStepEnabled(kFlagResult, 1);
    }
}

TEST_F(TreeCommands, MarksAndCurrentObjectsAreForgottenWithWhatTheyNamed)
{
    commands.Click(RoomItem("Floor1", "1001"));
    commands.CopyRoom(RoomItem("Floor1", "1001"));
    commands.Click(FloorItem("Floor2"));
    commands.CopyFloor(FloorItem("Floor2"));
    EXPECT_EQ(commands.CopiedRoom(), room(0, 0));
    EXPECT_EQ(commands.CopiedFloor(), floor(1));
    EXPECT_EQ(main.subSteps, (QList<int>{2, 1}));

    user.answers = {MessageAnswer::Ok};
    commands.Delete(RoomItem("Floor1", "1001"), nullptr);
    EXPECT_EQ(commands.CopiedRoom(), nullptr);
    EXPECT_EQ(commands.CurrentRoom(), nullptr);
    EXPECT_EQ(commands.CopiedFloor(), floor(1));
    // With no room marked, Paste Room does nothing, and asks nothing.
    commands.Click(RoomItem("Floor1", "1002"));
    EXPECT_FALSE(commands.PasteRoom(RoomItem("Floor1", "1002"), nullptr));

    // "Delete Floor" forgets both marks even when cancelled.
    commands.CopyRoom(RoomItem("Floor1", "1002"));
    user.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(commands.DeleteAndForgetMarks(FloorItem("Floor2"), nullptr));
    EXPECT_EQ(commands.CopiedRoom(), nullptr);
    EXPECT_EQ(commands.CopiedFloor(), nullptr);
    EXPECT_EQ(commands.CurrentFloor(), floor(1));

    user.answers = {MessageAnswer::Ok};
    commands.Delete(FloorItem("Floor2"), nullptr);
    EXPECT_EQ(commands.CurrentFloor(), nullptr);
    EXPECT_EQ(commands.CurrentRoom(), room(0, 0)); // 1002 is on the floor that stays
    project.Clear();
    EXPECT_EQ(commands.CurrentRoom(), nullptr);
}

TEST_F(TreeCommands, RightClickBesideTheItemsForgetsTheCurrentFloorAndRoom)
{
    commands.Click(RoomItem("Floor1", "1001"));
    commands.Click(FloorItem("Floor1"));
    EXPECT_FALSE(commands.RightClick({-1, {}, {}}));
    EXPECT_EQ(commands.CurrentRoom(), nullptr);
    EXPECT_EQ(commands.CurrentFloor(), nullptr);
    EXPECT_TRUE(commands.RightClick(ProjectItem()));
    EXPECT_FALSE(commands.RightClick(RoomItem("Floor1", "1009"))); // gone: no menu
    EXPECT_TRUE(commands.RightClick(RoomItem("Floor1", "1002")));
    EXPECT_EQ(commands.CurrentRoom(), room(0, 1));
    EXPECT_EQ(main.subSteps.back(), 2);
}

TEST_F(TreeCommands, PastedRoomsTakeTheMarkedDataAndAreRecalculated)
{
    CRoom* source = room(0, 0);
    source->m_szRoomName = "Shop";
    source->m_bLoadCalculate = 1;
    source->m_szIndex = "150";
    source->m_szEstimateArea = "20";
    source->m_szLoad = "999"; // stale: the copy's load follows from its own data
    commands.Click(RoomItem("Floor1", "1001"));
    commands.CopyRoom(RoomItem("Floor1", "1001"));

    // Onto itself: asked, and nothing changes.
    user.answers = {MessageAnswer::Ok};
    EXPECT_FALSE(commands.PasteRoom(RoomItem("Floor1", "1001"), nullptr));
    EXPECT_EQ(source->m_szLoad, "999");

    CRoom* target = room(1, 1);
    CRowData* row = target->m_RowList.front();
    commands.Click(RoomItem("Floor2", "2002"));
    user.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(commands.PasteRoom(RoomItem("Floor2", "2002"), nullptr));
    EXPECT_EQ(target->m_szRoomName, "R2002");
    user.answers = {MessageAnswer::Ok};
    EXPECT_TRUE(commands.PasteRoom(RoomItem("Floor2", "2002"), nullptr));
    EXPECT_EQ(target->m_szRoomName, "Shop");
    EXPECT_EQ(target->m_szRoomNo, "2002");
    EXPECT_EQ(target->m_RowList.front(), row);
    EXPECT_EQ(target->m_szLoad, "3000");
    EXPECT_EQ(user.messageTexts().count("Confirm Paste?It will cover the old data?"), 3);
}

TEST_F(TreeCommands, PasteFloorIsRefusedWhileDrawnPipingShowsTheTargetsRows)
{
    CRoom* source = room(0, 0);
    source->m_bLoadCalculate = 1;
    source->m_szIndex = "100";
    source->m_szEstimateArea = "12";
    source->m_szLoad = "7";
    commands.Click(FloorItem("Floor1"));
    commands.CopyFloor(FloorItem("Floor1"));
    commands.Click(FloorItem("Floor2"));

    // Piping that shows a row of floor 1 does not stop covering floor 2...
    CUnitSystem* system = drawnSystem(room(0, 1));
    // ...but piping that shows a row of floor 2 does.
    build::Unit(system, build::Root(system), 1, room(1, 0)->m_RowList.front());
    user.answers = {MessageAnswer::Ok};
    EXPECT_FALSE(commands.PasteFloor(FloorItem("Floor2"), nullptr));
    EXPECT_EQ(user.messageTexts().back(), Refusal);
    EXPECT_EQ(room(1, 0)->m_szRoomName, "R2001");
    EXPECT_EQ(project.m_RowList.size(), 4u);

    system->RemoveEquipment(system->m_EquipmentAr.back().get());
    user.answers = {MessageAnswer::Ok};
    EXPECT_TRUE(commands.PasteFloor(FloorItem("Floor2"), nullptr));
    EXPECT_EQ(roomsOf(1), (QStringList{"2001", "2002"}));
    EXPECT_EQ(room(1, 0)->m_szRoomName, "R1001");
    EXPECT_EQ(room(1, 0)->m_szLoad, "1200");     // 100 W/m² x 12 m², not the stale "7"
    EXPECT_EQ(project.m_RowList.size(), 2u);     // the covered rooms' rows are gone
    EXPECT_EQ(system->m_EquipmentAr.size(), 2u); // the piping of floor 1 stays
}

TEST_F(TreeCommands, SortFloorRenumbersAndKeepsRowsOnTheirRooms)
{
    project.DeleteFloor("Floor2");
    project.AddFloor(); // Floor2
    project.AddFloor(); // Floor3
    project.DeleteFloor("Floor2");
    project.FindFloor("Floor3")->AddRoom(); // 3001
    build::Row(project, project.FindRoom("Floor3", "3001"));
    build::Row(project, project.FindRoom("Floor3", "3001")); // a second unit in the room
    commands.FillTree();
    commands.New(ProjectItem()); // Floor2 behind Floor3
    ASSERT_EQ(floorNames(), (QStringList{"Floor1", "Floor3", "Floor2"}));
    CRoom* moved = project.FindRoom("Floor3", "3001");

    commands.SortFloor();
    EXPECT_EQ(floorNames(), (QStringList{"Floor1", "Floor2", "Floor3"}));
    EXPECT_EQ(floor(1)->m_nFloorNo, 2);
    EXPECT_EQ(moved->m_pFloor, floor(1));
    EXPECT_EQ(moved->m_szRoomNo, "3001"); // rooms keep their numbers
    for (CRowData* row : moved->m_RowList)
        EXPECT_EQ(row->m_szFloorName, "Floor2");

    // Saved and opened again, every row finds the room it served.
    QList<QPair<QString, QString>> served;
    for (const auto& row : project.m_RowList)
        served.append({row->m_pRoom->m_pFloor->m_szName, row->m_pRoom->m_szRoomNo});
    CIDPEx tree;
    project.WriteTree(tree);
    ASSERT_EQ(project.ReadTree(tree), 1);
    ASSERT_EQ(project.m_RowList.size(), size_t(served.size()));
    for (int i = 0; i < served.size(); ++i) {
        const CRoom* room = project.m_RowList[i]->m_pRoom;
        ASSERT_NE(room, nullptr) << i;
        EXPECT_EQ(room->m_pFloor->m_szName, served[i].first) << i;
        EXPECT_EQ(room->m_szRoomNo, served[i].second) << i;
    }
}
