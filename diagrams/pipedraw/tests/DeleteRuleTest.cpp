#include "diagrams/pipedraw/DeleteRule.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/tests/EditFixture.h"
#include "diagrams/pipedraw/tests/TreeText.h"
#include "load/Room.h"

namespace {

class DeleteRuleTest : public EditFixture
{};

constexpr int kDelete = 0;
constexpr int kDeleteUndo = 1;
constexpr int kCancel = -1;

struct DeleteCase
{
    const char* what;
    const char* tree; // the node deleted is named t
    int choice;
    const char* after;
    int released;
};

TEST_F(DeleteRuleTest, ANodeLeavesWithItsSubtreeAndUndoTakesALoneJointToo)
{
    const DeleteCase cases[] = {
        {"a unit of a joint", "OU(J(I28@t,I56:5):10)", kDelete, "OU(J(_,I56:5):10)", 1},
        {"a unit of a joint, and the joint", "OU(J(I28@t:4,I56:5):10)", kDeleteUndo, "OU(I56:15)",
         1},
        {"the left unit, and the joint", "OU(J(I28:4,I56@t:5):10)", kDeleteUndo, "OU(I28:14)", 1},
        {"a joint's only unit, and the joint", "OU(J(I28@t,_):10)", kDeleteUndo, "OU(_)", 1},
        {"a joint's unit where the joint hangs from a joint", "OU(J(J(I28@t,I56:2):4,I71))",
         kDeleteUndo, "OU(J(I56:6,I71))", 1},
        {"a unit of an MS box: nothing to take with it", "OU(M(I28@t))", kDeleteUndo, "OU(M(_))",
         1},
        {"a unit of the outdoor unit", "OU(I28@t)", kDeleteUndo, "OU(_)", 1},
        {"a unit on an outlet", "OU(D(I28@t,I56))", kDeleteUndo, "OU(D(_,I56,_,_))", 1},
        {"a joint of the outdoor unit", "OU(J@t(I28,I56))", kDeleteUndo, "OU(_)", 2},
        {"a joint of a joint", "OU(J(J@t(I28,I56),I71))", kDelete, "OU(J(_,I71))", 2},
        {"a joint of a joint, and that joint", "OU(J(J@t(I28,I56),J(I71,I45):6):2)", kDeleteUndo,
         "OU(J(I71,I45):8)", 2},
        {"a distributor", "OU(J(D@t(I28,I56),I71))", kDeleteUndo, "OU(J(_,I71))", 2},
        {"an MS box", "OU(J(M@t(I28),I71))", kDelete, "OU(J(_,I71))", 1},
        {"the outdoor unit: the tree starts again", "OU@t(J(I28,M(I56)))", kDelete, "OU(_)", 2},
        {"cancelled", "OU(J(I28@t,I56))", kCancel, "OU(J(I28,I56))", 0},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeEditHost();
        host.deleteChoice = c.choice;
        CUnitSystem* system = AddSystem("OUT3");
        CEquipmentMap* target = Build(system, c.tree).value(QStringLiteral("t"));
        ASSERT_TRUE(target);
        const bool changed = CDeleteRule(*system, host).Delete(*target);
        EXPECT_EQ(changed, c.choice != kCancel);
        EXPECT_EQ(TreeText(*system), QString::fromLatin1(c.after));
        EXPECT_EQ(TreeFault(*system), QString());
        EXPECT_EQ(host.released.size(), c.released);
        EXPECT_EQ(host.wiringDetached, changed ? 1 : 0);
        EXPECT_EQ(host.laterStepsCleared, changed ? 1 : 0);
    }
}

TEST_F(DeleteRuleTest, AnEmptySlotIsNotDeletedAndNothingIsAsked)
{
    CUnitSystem* system = AddSystem();
    CEquipmentMap* slot = Build(system, "OU(J(I28,_@t))").value(QStringLiteral("t"));
    host.deleteChoice = kDelete;
    EXPECT_FALSE(CDeleteRule(*system, host).Delete(*slot));
    EXPECT_EQ(host.deleteQuestions, 0);
}

// By load, rows belong to the rooms and stay with the system to be placed again: deleting a
// unit with its joint changes no row and no room link, and the unit that moves up keeps its
// row's unit.
TEST_F(DeleteRuleTest, ByLoadTheRowsAndTheirRoomsStayAsTheyWere)
{
    CFloor* floor = project.AddFloor();
    CRoom* room = floor->AddRoom();
    CUnitSystem* system = AddSystem();
    const auto nodes = Build(system, "OU(J(I28@a,I56@b))");
    for (const auto& row : project.m_RowList)
        LinkRowToRoom(*row, room);
    const QList<CRowData*> rowsBefore = system->m_SystemRows;
    CUnit* kept = static_cast<CInUnitMap*>(nodes.value(QStringLiteral("b")))->m_pUnit;
    host.deleteChoice = kDeleteUndo;

    CDeleteRule(*system, host).Delete(*nodes.value(QStringLiteral("a")));

    EXPECT_EQ(system->m_SystemRows, rowsBefore);
    ASSERT_EQ(project.m_RowList.size(), 2u);
    EXPECT_EQ(room->m_RowList.size(), 2);
    for (const auto& row : project.m_RowList) {
        EXPECT_EQ(row->m_pRoom, room);
        EXPECT_EQ(row->m_Unit.m_pRoom, room);
    }
    ASSERT_EQ(system->m_EquipmentAr.size(), 2u);
    auto* moved = static_cast<CInUnitMap*>(system->m_EquipmentAr[1].get());
    EXPECT_EQ(moved->m_pUnit, kept);
    EXPECT_EQ(moved->m_pParent, system->m_EquipmentAr[0].get());
    EXPECT_FALSE(system->ContainsUnit(&rowsBefore[0]->m_Unit));
    EXPECT_TRUE(system->ContainsUnit(&rowsBefore[1]->m_Unit));
}

// Drawn directly, a unit's row exists for its node only: it leaves the project with it, and
// the others stay as they were.
TEST_F(DeleteRuleTest, DrawnDirectlyADeletedUnitTakesItsRowAlong)
{
    SetMethod(1);
    CUnitSystem* system = AddSystem();
    const auto nodes = Build(system, "OU(J(I28@a,J(I56,I71)))");
    ASSERT_EQ(system->m_SystemRows.size(), 3);
    CRowData* gone = system->m_SystemRows[0];
    const QList<CRowData*> staying{system->m_SystemRows[1], system->m_SystemRows[2]};
    host.deleteChoice = kDeleteUndo;

    CDeleteRule(*system, host).Delete(*nodes.value(QStringLiteral("a")));

    EXPECT_EQ(TreeText(*system), QStringLiteral("OU(J(I56,I71):6)"));
    EXPECT_EQ(system->m_SystemRows, staying);
    ASSERT_EQ(project.m_RowList.size(), 2u);
    for (const auto& row : project.m_RowList)
        EXPECT_NE(row.get(), gone);
}

TEST_F(DeleteRuleTest, DeleteAllAsksAndStartsTheTreeAgainWithoutTheDrawnRows)
{
    SetMethod(1);
    CUnitSystem* system = AddSystem();
    Build(system, "OU(J(I28,I56))");
    user.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(CDeleteRule(*system, host).DeleteAll());
    EXPECT_EQ(TreeText(*system), QStringLiteral("OU(J(I28,I56))"));

    user.answers = {MessageAnswer::Ok};
    EXPECT_TRUE(CDeleteRule(*system, host).DeleteAll());
    EXPECT_EQ(user.messageTexts(), QStringList({QStringLiteral("Do you want to delete all?"),
                                                QStringLiteral("Do you want to delete all?")}));
    EXPECT_EQ(TreeText(*system), QStringLiteral("OU(_)"));
    EXPECT_EQ(TreeFault(*system), QString());
    EXPECT_TRUE(system->m_SystemRows.isEmpty());
    EXPECT_TRUE(project.m_RowList.empty());
    EXPECT_EQ(static_cast<COutUnitMap*>(system->m_EquipmentAr[0].get())->m_pOutUnit,
              &system->m_OutUnit);
}

} // namespace
