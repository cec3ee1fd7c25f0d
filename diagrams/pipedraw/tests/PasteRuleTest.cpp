#include "diagrams/pipedraw/PasteRule.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/tests/EditFixture.h"
#include "diagrams/pipedraw/tests/TreeText.h"

namespace {

class PasteRuleTest : public EditFixture
{};

struct PasteCase
{
    const char* what;
    const char* product;
    const char* tree; // the target is named t
    const char* copyModel;
    const char* copySeries;
    std::vector<MessageAnswer> answers;
    const char* after;
    std::vector<const char*> messages;
};

const MessageAnswer Ok = MessageAnswer::Ok;
const MessageAnswer Cancel = MessageAnswer::Cancel;

TEST_F(PasteRuleTest, TheCopyGoesWhereADroppedUnitMay)
{
    const PasteCase cases[] = {
        {"into an empty slot", "OUT", "OU(J(I28,_@t))", "56", "S", {}, "OU(J(I28,I56))", {}},
        {"in place of a unit",
         "OUT",
         "OU(J(I28@t,I56))",
         "71",
         "S",
         {Ok},
         "OU(J(I71,I56))",
         {"Delete, Confirm?"}},
        {"in place of a joint and its units",
         "OUT",
         "OU(J(I28,J@t(I28,I56)))",
         "71",
         "S",
         {Ok},
         "OU(J(I28,I71))",
         {"Delete, Confirm?"}},
        {"the user keeps the unit",
         "OUT",
         "OU(J(I28@t,I56))",
         "71",
         "S",
         {Cancel},
         "OU(J(I28,I56))",
         {"Delete, Confirm?"}},
        {"not on an MS box", "OUT3", "OU(M@t(I28))", "28", "S", {}, "OU(M(I28))", {}},
        {"not on a distributor", "OUT", "OU(D@t(I28))", "28", "S", {}, "OU(D(I28,_,_,_))", {}},
        {"7.2 kW into a free outlet",
         "OUT",
         "OU(D(I28,_@t))",
         "72",
         "S",
         {},
         "OU(D(I28,_,_,_))",
         {"The indoor unit capacity can't exceed 7.1kW"}},
        {"7.2 kW over a unit on an outlet: the unit stays",
         "OUT",
         "OU(D(I28@t,I56))",
         "72",
         "S",
         {Ok},
         "OU(D(I28,I56,_,_))",
         {"Delete, Confirm?", "The indoor unit capacity can't exceed 7.1kW"}},
        {"a three-pipe system's unit needs an MS box",
         "OUT3",
         "OU(J(I28,_@t))",
         "28",
         "S",
         {},
         "OU(J(I28,_))",
         {"No ms."}},
        {"an MS box's limit",
         "OUT3",
         "OU(M(J(I56,_@t)))",
         "140",
         "S",
         {},
         "OU(M(J(I56,_)))",
         {"The indoor unit capacitay below the MS exceed the MS maximum capacity range.\n"
          "Max is: 16.0"}},
        {"a copy of another series",
         "OUT",
         "OU(J(I28,_@t))",
         "28",
         "T",
         {},
         "OU(J(I28,_))",
         {"The copied indoor unit is of another series or refrigerant than this system."}},
    };
    SetMethod(1);
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        user.messages.clear();
        user.answers.assign(c.answers.begin(), c.answers.end());
        CUnitSystem* system = AddSystem(c.product);
        CEquipmentMap* target = Build(system, c.tree).value(QStringLiteral("t"));
        ASSERT_TRUE(target);
        const CUnit copy = Unit(QString::fromLatin1(c.copyModel), c.copySeries);
        CPasteRule(*system, host).Paste(copy, *target);
        EXPECT_EQ(TreeText(*system), QString::fromLatin1(c.after));
        EXPECT_EQ(TreeFault(*system), QString());
        EXPECT_EQ(user.messageTexts(), Texts(c.messages));
        EXPECT_TRUE(user.answers.empty());
    }
}

TEST_F(PasteRuleTest, EachPasteShowsARowOfItsOwn)
{
    SetMethod(1);
    CUnitSystem* system = AddSystem();
    const auto nodes = Build(system, "OU(J(_@a,_@b))");
    CUnit copy = Unit(QStringLiteral("28"));
    auto* first = static_cast<CInUnitMap*>(
        CPasteRule(*system, host).Paste(copy, *nodes.value(QStringLiteral("a"))));
    auto* second = static_cast<CInUnitMap*>(
        CPasteRule(*system, host).Paste(copy, *nodes.value(QStringLiteral("b"))));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->m_pUnit, &copy);
    EXPECT_NE(first->m_pUnit, second->m_pUnit);
    ASSERT_EQ(system->m_SystemRows.size(), 2);
    EXPECT_EQ(first->m_pUnit, &system->m_SystemRows[0]->m_Unit);
    EXPECT_EQ(second->m_pUnit, &system->m_SystemRows[1]->m_Unit);
    EXPECT_EQ(second->m_nNo, 2);
    // The copy stays the same, so it can be pasted again.
    EXPECT_EQ(copy.m_szModel, QStringLiteral("28"));
}

TEST_F(PasteRuleTest, UnitsChosenByLoadAreNotPasted)
{
    CUnitSystem* system = AddSystem();
    CEquipmentMap* slot = Build(system, "OU(_@t)").value(QStringLiteral("t"));
    EXPECT_EQ(CPasteRule(*system, host).Paste(Unit(QStringLiteral("28")), *slot), nullptr);
    EXPECT_EQ(TreeText(*system), QStringLiteral("OU(_)"));
}

} // namespace
