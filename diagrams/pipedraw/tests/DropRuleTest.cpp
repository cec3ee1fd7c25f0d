#include "diagrams/pipedraw/DropRule.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/PlacementRules.h"
#include "diagrams/pipedraw/tests/EditFixture.h"
#include "diagrams/pipedraw/tests/TreeText.h"

namespace {

class DropRuleTest : public EditFixture
{};

struct DropCase
{
    const char* what;
    int method; // 0 by load, 1 drawn directly
    const char* product;
    const char* tree; // the target is named t
    int tile;
    const char* tileModel; // of an indoor-unit tile
    std::vector<MessageAnswer> answers;
    std::vector<QString> dialogModels; // drawn directly: what each dialog chooses
    const char* after;                 // the tree afterwards
    std::vector<const char*> messages;
    int released = 0; // units whose tiles are offered again
};

const MessageAnswer Ok = MessageAnswer::Ok;
const MessageAnswer Cancel = MessageAnswer::Cancel;

TEST_F(DropRuleTest, TilesLandInSlotsOrReplaceWhatTheUserLetsGo)
{
    const DropCase cases[] = {
        {"a joint on the outdoor unit's slot",
         0,
         "OUT",
         "OU(_@t)",
         kTileJoint,
         "",
         {},
         {},
         "OU(J(_,_))",
         {}},
        {"a unit on a joint's free side",
         0,
         "OUT",
         "OU(J(I28,_@t))",
         kTileIndoorUnit,
         "56",
         {},
         {},
         "OU(J(I28,I56))",
         {}},
        {"a distributor on a joint's side",
         0,
         "OUT",
         "OU(J(_@t,I28))",
         kTileDistributor,
         "",
         {},
         {},
         "OU(J(D(_,_,_,_),I28))",
         {}},
        {"a unit in place of a joint and its units",
         0,
         "OUT",
         "OU(J@t(I28,J(I28,I56)))",
         kTileIndoorUnit,
         "71",
         {Ok},
         {},
         "OU(I71)",
         {"Delete, Confirm?"},
         3},
        {"the user keeps the joint",
         0,
         "OUT",
         "OU(J@t(I28,I56))",
         kTileIndoorUnit,
         "71",
         {Cancel},
         {},
         "OU(J(I28,I56))",
         {"Delete, Confirm?"}},
        {"a joint in place of a unit",
         0,
         "OUT",
         "OU(J(I28@t,I56))",
         kTileJoint,
         "",
         {Ok},
         {},
         "OU(J(J(_,_),I56))",
         {"Delete, Confirm?"},
         1},
        {"a unit in place of a unit on an outlet",
         0,
         "OUT",
         "OU(D(I28@t,I56))",
         kTileIndoorUnit,
         "71",
         {Ok},
         {},
         "OU(D(I71,I56,_,_))",
         {"Delete, Confirm?"},
         1},
        {"a joint on a unit on an outlet: nothing, and nothing asked",
         0,
         "OUT",
         "OU(D(I28@t,I56))",
         kTileJoint,
         "",
         {},
         {},
         "OU(D(I28,I56,_,_))",
         {}},
        {"a joint on a free outlet: nothing",
         0,
         "OUT",
         "OU(D(I28,_@t))",
         kTileJoint,
         "",
         {},
         {},
         "OU(D(I28,_,_,_))",
         {}},
        {"anything on the outdoor unit: nothing",
         0,
         "OUT",
         "OU@t(J(I28,I56))",
         kTileJoint,
         "",
         {},
         {},
         "OU(J(I28,I56))",
         {}},
        {"anything on a distributor: nothing",
         0,
         "OUT",
         "OU(D@t(I28))",
         kTileIndoorUnit,
         "28",
         {},
         {},
         "OU(D(I28,_,_,_))",
         {}},
        {"a refused tile",
         0,
         "OUT3",
         "OU(J(_@t,I28))",
         kTileDistributor,
         "",
         {},
         {},
         "OU(J(_,I28))",
         {"This series isn't support MP4."}},
        {"7.1 kW on an outlet",
         0,
         "OUT",
         "OU(D(I28,_@t))",
         kTileIndoorUnit,
         "71",
         {},
         {},
         "OU(D(I28,I71,_,_))",
         {}},
        {"7.2 kW on an outlet, by load too",
         0,
         "OUT",
         "OU(D(I28,_@t))",
         kTileIndoorUnit,
         "72",
         {},
         {},
         "OU(D(I28,_,_,_))",
         {"The indoor unit capacity can't exceed 7.1kW"}},
        {"drawn directly: the dialog chooses the unit",
         1,
         "OUT",
         "OU(J(I28,_@t))",
         kTileIndoorUnit,
         "",
         {},
         {"45"},
         "OU(J(I28,I45))",
         {}},
        {"drawn directly: the dialog cancelled",
         1,
         "OUT",
         "OU(J(I28,_@t))",
         kTileIndoorUnit,
         "",
         {},
         {""},
         "OU(J(I28,_))",
         {}},
        {"drawn directly: too large for an outlet, chosen again",
         1,
         "OUT",
         "OU(D(_@t))",
         kTileIndoorUnit,
         "",
         {},
         {"90", "56"},
         "OU(D(I56,_,_,_))",
         {"The indoor unit capacity can't exceed 7.1kW"}},
        {"drawn directly: a replacement cancelled in its dialog keeps the old unit",
         1,
         "OUT",
         "OU(J(I28@t,I56))",
         kTileIndoorUnit,
         "",
         {Ok},
         {""},
         "OU(J(I28,I56))",
         {"Delete, Confirm?"}},
        {"the MS box would take more than it may",
         1,
         "OUT3",
         "OU(M(J(I56,_@t)))",
         kTileIndoorUnit,
         "",
         {},
         {"140"},
         "OU(M(J(I56,_)))",
         {"The indoor unit capacitay below the MS exceed the MS maximum capacity range.\n"
          "Max is: 16.0"}},
        {"what a replacement frees counts for the MS box",
         1,
         "OUT3",
         "OU(M(I140@t))",
         kTileIndoorUnit,
         "",
         {Ok},
         {"160"},
         "OU(M(I160))",
         {"Delete, Confirm?"},
         1},
        {"by load the MS box's limit holds too",
         0,
         "OUT3",
         "OU(M(J(I56,_@t)))",
         kTileIndoorUnit,
         "140",
         {},
         {},
         "OU(M(J(I56,_)))",
         {"The indoor unit capacitay below the MS exceed the MS maximum capacity range.\n"
          "Max is: 16.0"}},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetMethod(c.method);
        host = FakeEditHost();
        host.dialogModels.assign(c.dialogModels.begin(), c.dialogModels.end());
        user.messages.clear();
        user.answers.assign(c.answers.begin(), c.answers.end());
        CUnitSystem* system = AddSystem(c.product);
        CEquipmentMap* target = Build(system, c.tree).value(QStringLiteral("t"));
        ASSERT_TRUE(target);
        CUnit tileUnit = Unit(QString::fromLatin1(c.tileModel));
        CDropRule(*system, host).Drop(c.tile, &tileUnit, *target);
        EXPECT_EQ(TreeText(*system), QString::fromLatin1(c.after));
        EXPECT_EQ(TreeFault(*system), QString());
        EXPECT_EQ(user.messageTexts(), Texts(c.messages));
        EXPECT_EQ(host.released.size(), c.released);
        EXPECT_TRUE(user.answers.empty());
        EXPECT_TRUE(host.dialogModels.empty());
    }
}

TEST_F(DropRuleTest, ARefusalSaysSoAndAnEmptyDropDoesNot)
{
    CUnitSystem* system = AddSystem("OUT3");
    const auto nodes = Build(system, "OU(D(I28@u,_@t))");
    CUnit unit = Unit(QStringLiteral("28"));
    const DropOutcome refused =
        CDropRule(*system, host).Drop(kTileDistributor, &unit, *nodes.value(QStringLiteral("t")));
    EXPECT_TRUE(refused.refused);
    EXPECT_FALSE(refused.placed);
    user.messages.clear();
    const DropOutcome nothing =
        CDropRule(*system, host).Drop(kTileJoint, &unit, *nodes.value(QStringLiteral("u")));
    EXPECT_FALSE(nothing.refused);
    EXPECT_FALSE(nothing.placed);
}

TEST_F(DropRuleTest, AUnitByLoadShowsItsRowsUnitAndOneDrawnDirectlyGetsARowOfItsOwn)
{
    CUnitSystem* system = AddSystem();
    CEquipmentMap* slot = Build(system, "OU(J(I28,_@t))").value(QStringLiteral("t"));
    CUnit& rowUnit = project.m_RowList.front()->m_Unit;
    auto* placed = static_cast<CInUnitMap*>(
        CDropRule(*system, host).Drop(kTileIndoorUnit, &rowUnit, *slot).placed);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->m_pUnit, &rowUnit);
    EXPECT_EQ(project.m_RowList.size(), 1u);

    SetMethod(1);
    CUnitSystem* drawn = AddSystem();
    slot = Build(drawn, "OU(_@t)").value(QStringLiteral("t"));
    CUnit candidate = Unit(QString());
    host.dialogModels = {QStringLiteral("56")};
    placed = static_cast<CInUnitMap*>(
        CDropRule(*drawn, host).Drop(kTileIndoorUnit, &candidate, *slot).placed);
    ASSERT_TRUE(placed);
    ASSERT_EQ(drawn->m_SystemRows.size(), 1);
    EXPECT_EQ(placed->m_pUnit, &drawn->m_SystemRows.front()->m_Unit);
    EXPECT_EQ(placed->m_pUnit->m_szModel, QStringLiteral("56"));
    EXPECT_TRUE(candidate.m_szModel.isEmpty()) << "the candidate itself stays unchosen";
    EXPECT_EQ(placed->m_nNo, 1);
}

} // namespace
