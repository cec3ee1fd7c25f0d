#include "selection/ui/Grouping.h"

#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "selection/ui/tests/SelectionProject.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Rows in list order: 1001-1, 1001-2 and 1002 on floor 1, 3001 on the second floor, which is
// numbered 3.
class Grouping : public ::testing::Test, protected SelectionProject
{
protected:
    void SetUp() override
    {
        CFloor* first = project.AddFloor();
        CFloor* second = project.AddFloor();
        second->m_nFloorNo = 3;
        CRoom* r1001 = build::Room(first, "Office");
        CRoom* r1002 = build::Room(first, "Meeting");
        CRoom* r2001 = build::Room(second, "Hall");
        build::Row(project, r1001, "2.8");
        build::Row(project, r1001, "3.6");
        build::Row(project, r1002, "2.2");
        build::Row(project, r2001, "7.1");
        ASSERT_EQ(project.m_RowList.size(), 4u);
    }

    CRowData& row(int i) { return *project.m_RowList[size_t(i)]; }
    QStringList names() const
    {
        QStringList names;
        for (const auto& r : project.m_RowList)
            names << r->m_szSystemName;
        return names;
    }
    QStringList systems() const
    {
        QStringList names;
        for (const auto& s : project.UnitSystems())
            names << s->m_szSystemName + QString::number(s->m_SystemRows.size());
        return names;
    }
    QStringList keys() const
    {
        QStringList keys;
        for (const auto& s : project.UnitSystems())
            keys << s->m_szKeyName;
        return keys;
    }
    // Every row in a system of its name, the systems as the names give them.
    void group(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            row(i).m_szSystemName = names[i];
        SyncSystemsFromRows(project);
    }
};

struct CommandCase
{
    GroupingCommand command;
    QStringList names;
    QStringList systems; // name and row count
};

TEST_F(Grouping, CommandsRegroupEveryRowAndRebuildTheSystems)
{
    const CommandCase cases[] = {
        {GroupingCommand::ByRoom,
         {"GROUP1", "GROUP1", "GROUP2", "GROUP3"},
         {"GROUP12", "GROUP21", "GROUP31"}},
        // by the floor's number, not its position
        {GroupingCommand::ByFloor,
         {"GROUP1", "GROUP1", "GROUP1", "GROUP3"},
         {"GROUP13", "GROUP31"}},
        {GroupingCommand::GroupAll, {"GROUP1", "GROUP1", "GROUP1", "GROUP1"}, {"GROUP14"}},
        {GroupingCommand::UnGroupAll, {"", "", "", ""}, {}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.names.join(',').toStdString());
        group({"A", "A", "B", "B"});
        CUnitSystem* old = project.FindUnitSystem("A");
        build::Root(build::System(project, "Drawn")); // a system with piping goes too
        project.CurrentSystem().Set(old);
        main.flags.fill(1);
        project.m_bOUSelect = 1;
        host.forgets = 0;
        user.answers.push_back(MessageAnswer::Ok);

        EXPECT_TRUE(RunGroupingCommand(project, c.command));
        EXPECT_EQ(user.messages.last().text,
                  "Warning! Your group will be changed.Do you want to continue?");
        EXPECT_EQ(user.messages.last().caption, "Confirm");
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(systems(), c.systems);
        EXPECT_EQ(project.CurrentSystem().Get(), nullptr);
        EXPECT_GT(host.forgets, 0); // the diagrams let go of every system
        EXPECT_EQ(main.PipingOnwards(), (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(main.flags[kFlagOUSelect], 0);
        EXPECT_EQ(main.flags[kFlagIUGroup], 1);
        EXPECT_EQ(project.m_bOUSelect, 0);
    }
}

TEST_F(Grouping, ACancelledCommandChangesNothing)
{
    group({"A", "A", "B", "B"});
    user.answers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(RunGroupingCommand(project, GroupingCommand::GroupAll));
    EXPECT_EQ(names(), (QStringList{"A", "A", "B", "B"}));
    EXPECT_EQ(systems(), (QStringList{"A2", "B2"}));
    EXPECT_EQ(main.PipingOnwards(), (std::array<int, 4>{1, 1, 1, 1}));
}

TEST_F(Grouping, GroupAllUsesTheTranslatedWord)
{
    SetTranslator([](const QString& key) { return key == "GROUP" ? QStringLiteral("分组") : key; });
    user.answers.push_back(MessageAnswer::Ok);
    RunGroupingCommand(project, GroupingCommand::GroupAll);
    SetTranslator({});
    EXPECT_EQ(names(), (QStringList{"分组1", "分组1", "分组1", "分组1"}));
}

TEST_F(Grouping, TheCommandIsSavedAfterItChangedTheGroups)
{
    QTemporaryDir dir;
    project.m_szFilePath = dir.filePath("p.csp");
    host.saveStyle = 1;
    user.answers.push_back(MessageAnswer::Ok);
    RunGroupingCommand(project, GroupingCommand::ByRoom);
    CIDPEx saved;
    ASSERT_TRUE(saved.LoadFile(project.m_szFilePath));
    const CIDPEx* rows = saved.GetChild("RowListContent");
    ASSERT_NE(rows, nullptr);
    QString name;
    rows->GetChild("Row3")->GetString("m_szSystemName", name);
    EXPECT_EQ(name, "GROUP3");
}

TEST_F(Grouping, SynchronisingFollowsTheRowsNames)
{
    row(1).m_Unit.m_szRefrigerant = "R32";
    row(2).m_Unit.m_szContents = "V5";
    row(2).m_Unit.m_szRefrigerant = "R410A";
    row(2).m_Unit.m_nStyle = 1;
    group({"B", "A", "B", ""});
    // Created in the order of the first row naming them; the refrigerant from the creating
    // row, series and family from the last row listed.
    EXPECT_EQ(systems(), (QStringList{"B2", "A1"}));
    const CUnitSystem* b = project.FindUnitSystem("B");
    EXPECT_EQ(b->m_szRefrigerant, "");
    EXPECT_EQ(b->m_szContents, "V5");
    EXPECT_EQ(b->m_nSystemStyle, 1);
    EXPECT_EQ(project.FindUnitSystem("A")->m_szRefrigerant, "R32");
    // Each named by its place, which names its drawings, before any drawing is written.
    EXPECT_EQ(keys(), (QStringList{"System0", "System1"}));

    // A system no row names goes, and its holders let go of it first.
    project.CurrentSystem().Set(project.FindUnitSystem("A"));
    row(1).m_szSystemName = "B";
    SyncSystemsFromRows(project);
    EXPECT_EQ(systems(), (QStringList{"B3"}));
    EXPECT_EQ(keys(), (QStringList{"System0"}));
    EXPECT_EQ(project.CurrentSystem().Get(), nullptr);
    SyncSystemsFromRows(project); // nothing listed twice
    EXPECT_EQ(systems(), (QStringList{"B3"}));
}

TEST_F(Grouping, TheGroupingCheck)
{
    struct Case
    {
        QStringList names;
        const char* otherSeries;      // of the row 1002
        const char* otherRefrigerant; // of the row 1002; the others have none
        int passes;
        const char* message;
    };
    const Case cases[] = {
        {{"A", "A", "B", "B"}, "V4+", "", 1, nullptr},
        {{"A", "A", "", "B"}, "V4+", "", 0, "System distribution unsucessfully"},
        {{"A", "A", "A", "B"}, "V5", "", 0, "1001,1002.The IU series are different."},
        {{"A", "A", "B", "B"}, "V5", "", 0, "1002,3001.The IU series are different."},
        // One series, another refrigerant: no system of both.
        {{"A", "A", "A", "B"}, "V4+", "R32", 0, "1001,1002.The IU series are different."},
        {{"A", "A", "B", "B"}, "V4+", "R32", 0, "1002,3001.The IU series are different."},
        {{"A", "A", "B", "C"}, "V4+", "R32", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(',').toStdString());
        project.DeleteAllUnitSystems();
        row(2).m_Unit.m_szContents = c.otherSeries;
        row(2).m_Unit.m_szRefrigerant = c.otherRefrigerant;
        group(c.names);
        user.messages.clear();
        EXPECT_EQ(CheckSystemGrouping(project), c.passes);
        EXPECT_EQ(user.messageTexts(), c.message ? QStringList{c.message} : QStringList{});
    }
}

TEST_F(Grouping, RoomOrdinalsCountOverAllFloors)
{
    EXPECT_EQ(GetRoomOrdinal(project, row(0).m_pRoom), 1);
    EXPECT_EQ(GetRoomOrdinal(project, row(2).m_pRoom), 2);
    EXPECT_EQ(GetRoomOrdinal(project, row(3).m_pRoom), 3);
    CRoom stranger;
    EXPECT_EQ(GetRoomOrdinal(project, &stranger), 0);
    EXPECT_EQ(GetRoomOrdinal(project, nullptr), 0);
}

TEST_F(Grouping, RenamingARowsGroup)
{
    group({"A", "A", "B", "C"});
    row(3).m_Unit.m_szRefrigerant = "R32";

    // Into a group of another refrigerant: refused with the group's name.
    EXPECT_EQ(RenameRowGroup(project, row(0), "C"), GroupChange::Refused);
    EXPECT_EQ(user.messageTexts(), QStringList{"This IU is different from IU in  C"});
    EXPECT_EQ(row(0).m_szSystemName, "A");

    // Out of a system without piping: the systems follow, later steps are cleared.
    project.CurrentSystem().Set(project.FindUnitSystem("A"));
    EXPECT_EQ(RenameRowGroup(project, row(0), "B"), GroupChange::Changed);
    EXPECT_EQ(systems(), (QStringList{"A1", "B2", "C1"}));
    EXPECT_EQ(project.CurrentSystem().Get(), nullptr);
    EXPECT_EQ(main.PipingOnwards(), (std::array<int, 4>{0, 0, 0, 0}));

    // Out of a system with piping: refused, nothing changes.
    main.flags.fill(1);
    user.messages.clear();
    auto root = std::make_unique<COutUnitMap>();
    project.FindUnitSystem("B")->AddEquipment(std::move(root));
    EXPECT_EQ(RenameRowGroup(project, row(0), "D"), GroupChange::Refused);
    EXPECT_EQ(user.messageTexts(),
              QStringList{"System have been piping drawed,Cannot be modified"});
    EXPECT_EQ(row(0).m_szSystemName, "B");
    EXPECT_EQ(main.PipingOnwards(), (std::array<int, 4>{1, 1, 1, 1}));

    // A row whose group has no system yet simply takes the name; the systems wait for the
    // next synchronisation.
    row(1).m_szSystemName = "E";
    EXPECT_EQ(RenameRowGroup(project, row(1), "F"), GroupChange::Changed);
    EXPECT_EQ(row(1).m_szSystemName, "F");
    EXPECT_EQ(project.FindUnitSystem("F"), nullptr);
}

TEST_F(Grouping, NewGroupForOneRow)
{
    group({"GROUP1", "GROUP1", "GROUP3", ""});
    EXPECT_EQ(NewGroupName(project), "GROUP2");

    // A row without group takes the new name.
    EXPECT_EQ(NewGroupForRow(project, row(3)), GroupChange::Changed);
    EXPECT_EQ(row(3).m_szSystemName, "GROUP2");

    // A row leaving a system without piping: the later steps no longer hold.
    EXPECT_EQ(NewGroupForRow(project, row(1)), GroupChange::Changed);
    EXPECT_EQ(row(1).m_szSystemName, "GROUP4");
    EXPECT_EQ(systems(), (QStringList{"GROUP11", "GROUP31", "GROUP41", "GROUP21"}));
    EXPECT_EQ(main.PipingOnwards(), (std::array<int, 4>{0, 0, 0, 0}));

    // Refused for a system with piping: nothing changed, so the later steps stay enabled.
    main.flags.fill(1);
    project.FindUnitSystem("GROUP1")->AddEquipment(std::make_unique<COutUnitMap>());
    EXPECT_EQ(NewGroupForRow(project, row(0)), GroupChange::Refused);
    EXPECT_EQ(user.messageTexts(),
              QStringList{"System have been piping drawed,Cannot be modified"});
    EXPECT_EQ(row(0).m_szSystemName, "GROUP1");
    EXPECT_EQ(main.PipingOnwards(), (std::array<int, 4>{1, 1, 1, 1}));
}

} // namespace
