#include "ziriza/lib/TableStatements.h"
#include "ziriza/lib/tests/ZirizaTest.h"

namespace {

TEST(TypedTableName, UpperCaseWithThePerformanceTableRule)
{
    struct
    {
        const char* typed;
        const char* name;
    } cases[] = {
        {"xyz-1 (2)_c", "XYZ_1_2__C"},
        {"ABC-1 (2)/X", "ABC_1_2__X"},
        // The full stop goes too, as the selection reads a model's tables.
        {"abc1.5", "ABC1_5"},
        {" a b ", "AB"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedTableName(c.typed), QString(c.name)) << c.typed;
}

TEST(TableNameKinds, PerformanceAndCombinationTables)
{
    for (const char* name : {"ABC_C", "abc_h", "X_1_5_C"})
        EXPECT_TRUE(IsPerformanceTableName(name)) << name;
    for (const char* name : {"ABC_CX", "ABC", "ABC-C", "_INDEX"})
        EXPECT_FALSE(IsPerformanceTableName(name)) << name;
    EXPECT_EQ(ModuleTableOf("ABC_COMBINATION"), "ABC_");
    EXPECT_EQ(ModuleTableOf("A_COMBINATION_COMBINATION"), "A_");
    EXPECT_EQ(ModuleTableOf("ABC_OUT"), "");
    EXPECT_FALSE(IsCombinationTable("abc_combination")) << "letter case as stored";
}

class TableNameChecks : public ZirizaTest
{
protected:
    void SetUp() override
    {
        open(R"(CREATE TABLE "ABC_C" ("ID" INTEGER PRIMARY KEY); CREATE TABLE "_INDEX" (ID);)");
    }
};

TEST_F(TableNameChecks, NewNamesMustBeFreeAndPlain)
{
    struct
    {
        const char* name;
        NameCheck check;
    } cases[] = {
        {"NEW_1", NameCheck::Fit},           {"表_1", NameCheck::Fit},
        {"", NameCheck::EmptyOrTaken},       {"abc_c", NameCheck::EmptyOrTaken},
        {"_index", NameCheck::EmptyOrTaken}, {"A\"B", NameCheck::BadCharacters},
        {"A'B", NameCheck::BadCharacters},   {"A;B", NameCheck::BadCharacters},
        {"A+B", NameCheck::BadCharacters},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckNewTableName(db, c.name), c.check) << c.name;
}

TEST_F(TableNameChecks, TheTableListFollowsDrops)
{
    EXPECT_TRUE(TableExists(db, "abc_c"));
    ASSERT_TRUE(DropTable(db, "ABC_C"));
    EXPECT_FALSE(TableExists(db, "ABC_C"));
    EXPECT_EQ(TableNames(db), QStringList({"_INDEX"}));
    EXPECT_EQ(CheckNewTableName(db, "ABC_C"), NameCheck::Fit);
}

} // namespace
