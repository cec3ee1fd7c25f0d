#include "selection/ui/IUSelection.h"

#include "core/base/tests/PrintQString.h"
#include "selection/ProductGroup.h"
#include "selection/ui/tests/SelectionProject.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IUSelection : public ::testing::Test, protected SelectionProject
{
protected:
    void SetUp() override
    {
        AddOfficeAndHall();
        build::Row(project, office, "2.8");
        build::Row(project, office, "5.6");
        build::Row(project, hall, "3.6");
    }

    int rowsOf(const CRoom* room) const { return project.CountRoomRows(room); }
};

TEST_F(IUSelection, ATypeOfAnotherSeriesProductOrRefrigerantTakesTheModelAway)
{
    // The rows' units are V4+ "Duct" units without refrigerant.
    auto type = [](const char* product, const char* refrigerant, const char* bmp) {
        CIndexContent row;
        row.m_szProductName = product;
        row.m_szRefrigerant = refrigerant;
        row.m_szBmp = bmp;
        return row;
    };
    CProductGroup group{2,
                        "V4+",
                        {type("Duct", "", "duct.bmp"), type("Wall", "", "wall.bmp"),
                         type("Duct", "R32", "duct32.bmp")}};
    CProductGroup other{1, "V5", {type("Duct", "", "duct5.bmp")}};
    struct Case
    {
        const CProductGroup* group;
        int k;
        int cleared;
        const char* style;
    };
    const Case cases[] = {
        {&group, 0, 0, "duct.bmp"},  {&group, 1, 1, "wall.bmp"}, {&group, 2, 1, "duct32.bmp"},
        {&other, 0, 1, "duct5.bmp"}, {&group, -1, 0, "before"},  {&group, 3, 0, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style + std::to_string(c.k));
        CRowData row;
        LinkRowToRoom(row, hall);
        row.m_szIUStyle = "before";
        row.m_Unit.m_szModel = "IU-28";
        row.m_Unit.m_szContents = "V4+";
        row.m_Unit.m_szProductName = "Duct";
        row.m_Unit.m_szCapacityCoolLoad = "2.8";
        row.m_Unit.m_szCapacityHeatLoad = "3.2";
        row.m_Unit.m_nStyle = 2;
        EXPECT_EQ(ApplyTypePicture(row, *c.group, c.k), c.cleared);
        EXPECT_EQ(row.m_szIUStyle, c.style);
        EXPECT_EQ(row.m_Unit.m_szModel, c.cleared ? "" : "IU-28");
        // A unit that is not chosen adds no capacity to its room's totals.
        EXPECT_EQ(row.m_Unit.m_szCapacityCoolLoad, c.cleared ? "" : "2.8");
        EXPECT_EQ(row.m_Unit.m_szCapacityHeatLoad, c.cleared ? "" : "3.2");
        if (c.style != std::string("before")) {
            EXPECT_EQ(row.m_Unit.m_szContents, c.group->m_szSeries);
            EXPECT_EQ(row.m_Unit.m_nStyle, c.group->m_nFamily);
            EXPECT_EQ(row.m_Unit.m_szProductName, c.group->m_arrIn[c.k].m_szProductName);
            EXPECT_EQ(row.m_Unit.m_szRefrigerant, c.group->m_arrIn[c.k].m_szRefrigerant);
        }
        row.m_pRoom->m_RowList.removeAll(&row);
    }
}

struct CountCase
{
    const char* typed;
    std::deque<MessageAnswer> answers; // to the question about deleting the room's rows
    UnitCountChange result;
    int rows; // of the office afterwards
    const char* message;
};

TEST_F(IUSelection, TheUnitCountOfARoom)
{
    const CountCase cases[] = {
        {"3", {}, UnitCountChange::Changed, 3, nullptr},
        {"0", {}, UnitCountChange::TooSmall, 2, "The value should be over 1."},
        {"abc", {}, UnitCountChange::TooSmall, 2, "The value should be over 1."},
        // A project file holds 32767 rows; the hall keeps its one.
        {"32767", {}, UnitCountChange::TooLarge, 2, "The value should be at most 32766."},
        {"1",
         {MessageAnswer::Cancel},
         UnitCountChange::Kept,
         2,
         "The equipment of this room will be deleted,Confirm?"},
        {"1",
         {MessageAnswer::Ok},
         UnitCountChange::Changed,
         1,
         "The equipment of this room will be deleted,Confirm?"},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.typed);
        if (rowsOf(office) > 2)
            user.answers.push_back(MessageAnswer::Ok);
        project.SetRoomUnitCount(office, 2);
        main.flags.fill(1);
        user.messages.clear();
        user.answers = c.answers;
        CRowData* first = office->m_RowList.front();
        EXPECT_EQ(ChangeUnitCount(project, first, c.typed), c.result);
        EXPECT_EQ(rowsOf(office), c.rows);
        EXPECT_EQ(rowsOf(hall), 1);
        EXPECT_EQ(user.messageTexts(), c.message ? QStringList{c.message} : QStringList{});
        const int cleared = c.result == UnitCountChange::Changed ? 0 : 1;
        EXPECT_EQ(main.PipingOnwards(), (std::array<int, 4>{cleared, cleared, cleared, cleared}));
        // Every row of the room tells the room's real count, also after a kept reduction.
        for (const CRowData* row : office->m_RowList)
            EXPECT_EQ(row->m_szNoofIU, QString::number(c.rows));
    }
}

TEST_F(IUSelection, RoomsDrawnInAPipingCannotChangeTheirCount)
{
    CUnitSystem* system = build::System(project, "S1");
    build::Unit(system, build::Root(system), 0, office->m_RowList[1]);
    for (CRowData* row : {office->m_RowList[0], static_cast<CRowData*>(nullptr)}) {
        user.messages.clear();
        EXPECT_EQ(ChangeUnitCount(project, row, "4"), UnitCountChange::Refused);
        EXPECT_EQ(user.messageTexts(),
                  QStringList{"System have been piping drawed,Cannot be modified"});
    }
    CRowData roomless;
    EXPECT_EQ(ChangeUnitCount(project, &roomless, "4"), UnitCountChange::Refused);
    EXPECT_EQ(rowsOf(office), 2);
    EXPECT_EQ(main.PipingOnwards(), (std::array<int, 4>{1, 1, 1, 1}));
}

TEST_F(IUSelection, ANewUnitCountIsSavedWithTheNewRows)
{
    QTemporaryDir dir;
    project.m_szFilePath = dir.filePath("p.csp");
    host.saveStyle = 1;
    ASSERT_EQ(ChangeUnitCount(project, hall->m_RowList.front(), "3"), UnitCountChange::Changed);
    CIDPEx saved;
    ASSERT_TRUE(saved.LoadFile(project.m_szFilePath));
    int rows = 0;
    ASSERT_TRUE(saved.GetChild("RowListContent")->GetInt("", rows));
    EXPECT_EQ(rows, 5);
}

} // namespace
