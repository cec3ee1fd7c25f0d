#include "selection/ui/IUGroupDlg.h"

#include "core/base/tests/PrintQString.h"
#include "platform/grid/GridCtrl.h"
#include "selection/ui/tests/SelectionProject.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Rows: 1001-1 and 1001-2 of the office, 1002 of the hall.
class IUGroupPage : public ::testing::Test, protected SelectionProject
{
protected:
    void SetUp() override
    {
        AddOfficeAndHall();
        build::Row(project, office, "2.8")->m_szCoolLoad = "2.33";
        build::Row(project, office, "5.6")->m_szCoolLoad = "4.67";
        build::Row(project, hall, "3.6")->m_szCoolLoad = "3.55";
        page.FillGrid();
    }

    CGridCtrl& grid() { return *page.Grid(); }
    QStringList groups()
    {
        QStringList names;
        for (int line = 1; line < grid().GetRowCount(); ++line)
            names << grid().GetItemText(line, kGroupName);
        return names;
    }
    void type(int line, const QString& text)
    {
        page.OnBeginEdit(line, kGroupName);
        grid().SetItemText(line, kGroupName, text);
        page.OnEndEdit(line, kGroupName);
    }

    CIUGroupDlg page{&main.window};
};

TEST_F(IUGroupPage, OneLinePerRowWithItsGroup)
{
    ASSERT_EQ(grid().GetRowCount(), 4);
    EXPECT_EQ(grid().GetItemText(1, kGroupRoomNo), "1001-1");
    EXPECT_EQ(grid().GetItemText(3, kGroupRoomNo), "1002");
    EXPECT_EQ(grid().GetItemText(2, kGroupRoomName), "Office");
    EXPECT_EQ(grid().GetItemText(2, kGroupCoolLoad), "4.67"); // the row's share
    EXPECT_EQ(grid().GetItemText(2, kGroupCapacityCool), "5.6");
    EXPECT_TRUE(grid().IsCellEditable(1, kGroupName));
    EXPECT_FALSE(grid().IsCellEditable(1, kGroupRoomNo));
    EXPECT_FALSE(grid().GetCell(1, kGroupCoolLoad)->OwnsBlock()); // nothing merged here
    EXPECT_EQ(page.GroupByButton()->text(), "GROUP BY");
}

TEST_F(IUGroupPage, GroupingCommandsFillTheGrid)
{
    user.answers.push_back(MessageAnswer::Ok);
    page.OnGroupingCommand(GroupingCommand::ByRoom);
    EXPECT_EQ(groups(), (QStringList{"GROUP1", "GROUP1", "GROUP2"}));
    EXPECT_EQ(project.UnitSystems().size(), 2u);
    user.answers.push_back(MessageAnswer::Cancel);
    page.OnGroupingCommand(GroupingCommand::UnGroupAll);
    EXPECT_EQ(groups(), (QStringList{"GROUP1", "GROUP1", "GROUP2"}));
    EXPECT_EQ(page.CheckSystemGrouping(), 1);
}

TEST_F(IUGroupPage, TypingAGroupAndMakingANewOne)
{
    type(1, "A");
    type(2, "A");
    type(3, "B");
    EXPECT_EQ(groups(), (QStringList{"A", "A", "B"}));
    EXPECT_EQ(page.CheckSystemGrouping(), 1);

    // Another refrigerant may not join B: the cell shows the row's group again.
    project.m_RowList[2]->m_Unit.m_szRefrigerant = "R32";
    type(1, "B");
    EXPECT_EQ(user.messageTexts(), QStringList{"This IU is different from IU in  B"});
    EXPECT_EQ(groups(), (QStringList{"A", "A", "B"}));

    // Typed names have no systems until the next synchronisation: a new group waits for it.
    page.OnGridRightClick(2, kGroupModel, false);
    page.OnNewGrouping();
    EXPECT_EQ(groups(), (QStringList{"A", "A", "B"}));
    SyncSystemsFromRows(project);
    page.OnNewGrouping();
    EXPECT_EQ(groups(), (QStringList{"A", "GROUP1", "B"}));
}

TEST_F(IUGroupPage, UngroupedRowsFailTheCheck)
{
    EXPECT_EQ(page.CheckSystemGrouping(), 0);
    EXPECT_EQ(user.messageTexts(), QStringList{"System distribution unsucessfully"});
}

} // namespace
