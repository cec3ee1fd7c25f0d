#include "ziriza/lib/TableStatements.h"

#include "ziriza/lib/tests/ZirizaTest.h"

namespace {

TEST(RenamedTableDefinition, ReplacesOnlyTheNameWhateverItsQuoting)
{
    struct
    {
        const char* stored;
        const char* newName;
        const char* expected;
    } cases[] = {
        {R"(CREATE TABLE "ABC_C" ("ID" INTEGER PRIMARY KEY, "pre" REAL))", "XYZ_C",
         R"(CREATE TABLE "XYZ_C" ("ID" INTEGER PRIMARY KEY, "pre" REAL))"},
        {"CREATE TABLE abc(ID INTEGER PRIMARY KEY, x)", "X",
         R"(CREATE TABLE "X"(ID INTEGER PRIMARY KEY, x))"},
        {"create table [a (b)] (x)", "Y", R"(CREATE TABLE "Y" (x))"},
        {"CREATE TABLE `a``b` (x)", "Y", R"(CREATE TABLE "Y" (x))"},
        {"CREATE TABLE 'a''(b' (x)", "Y", R"(CREATE TABLE "Y" (x))"},
        {R"(CREATE TABLE "a""(b" (x CHECK (x > 0)))", "Y", R"(CREATE TABLE "Y" (x CHECK (x > 0)))"},
        // A name that holds a quote stays one identifier.
        {R"(CREATE TABLE T (x))", R"(A"; DROP TABLE T; --)",
         R"(CREATE TABLE "A""; DROP TABLE T; --" (x))"},
        {"CREATE VIEW v AS SELECT 1", "Y", ""},
        {"", "Y", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenamedTableDefinition(c.stored, c.newName), QString(c.expected)) << c.stored;
}

const char* kSchema = R"(
    CREATE TABLE "ABC_C" ("ID" INTEGER PRIMARY KEY, "pre" REAL CHECK (typeof("pre") IN ('integer', 'real')), "19TC" REAL);
    INSERT INTO "ABC_C" VALUES (1, 100, 22.4), (7, 50, 12.345678);
    CREATE TABLE "DEF_C" ("ID" INTEGER PRIMARY KEY, "pre" REAL);
    INSERT INTO "DEF_C" VALUES (1, 80);)";

class TableStatements : public ZirizaTest
{
protected:
    void SetUp() override { open(kSchema); }
};

// A copy is the whole table: its records with their keys, a key that numbers new records and
// the checks that refuse what the original refuses.
TEST_F(TableStatements, ACopyKeepsRecordsKeyAndChecks)
{
    ASSERT_TRUE(CopyTable(db, "ABC_C", "XYZ_C"));
    EXPECT_EQ(rows("XYZ_C"), QStringList({"1|100|22.4", "7|50|12.345678"}));
    EXPECT_TRUE(db.Execute(R"(INSERT INTO "XYZ_C" ("pre") VALUES (70))"));
    EXPECT_EQ(rows("XYZ_C").last(), "8|70|") << "the key numbers a new record";
    EXPECT_FALSE(db.Execute(R"(INSERT INTO "XYZ_C" ("pre") VALUES ('abc'))"));
    EXPECT_EQ(rows("ABC_C").size(), 2);
}

TEST_F(TableStatements, FailedCopiesChangeNothing)
{
    EXPECT_FALSE(CopyTable(db, "ABC_C", "def_c")) << "the name is taken, in another case";
    EXPECT_EQ(rows("DEF_C"), QStringList({"1|80"}));
    EXPECT_FALSE(CopyTable(db, "NONE_C", "NEW_C"));
    EXPECT_FALSE(exists("NEW_C"));
}

TEST_F(TableStatements, NamesAreIdentifiersWhateverTheyHold)
{
    const QString odd = QStringLiteral(R"(X"; DROP TABLE "DEF_C"; --)");
    ASSERT_TRUE(CopyTable(db, "ABC_C", odd));
    EXPECT_EQ(rows(odd).size(), 2);
    EXPECT_TRUE(exists("DEF_C"));
    ASSERT_TRUE(DropTable(db, odd));
    EXPECT_TRUE(exists("DEF_C"));
    EXPECT_TRUE(exists("ABC_C"));
}

TEST_F(TableStatements, RenameKeepsTheTableAndRefusesATakenName)
{
    ASSERT_TRUE(RenameTable(db, "ABC_C", "ABC2_C"));
    EXPECT_FALSE(exists("ABC_C"));
    EXPECT_EQ(rows("ABC2_C"), QStringList({"1|100|22.4", "7|50|12.345678"}));
    EXPECT_FALSE(RenameTable(db, "ABC2_C", "DEF_C"));
    EXPECT_EQ(rows("ABC2_C").size(), 2);
    EXPECT_EQ(rows("DEF_C"), QStringList({"1|80"}));
}

TEST_F(TableStatements, ATransactionLeftWithoutCommitIsRolledBack)
{
    {
        CTransaction transaction(db);
        ASSERT_TRUE(transaction.IsOpen());
        ASSERT_TRUE(CopyTable(db, "ABC_C", "XYZ_C"));
        ASSERT_TRUE(DropTable(db, "DEF_C"));
    }
    EXPECT_FALSE(exists("XYZ_C"));
    EXPECT_TRUE(exists("DEF_C"));
    {
        CTransaction transaction(db);
        ASSERT_TRUE(DropTable(db, "DEF_C"));
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_FALSE(exists("DEF_C"));
}

} // namespace
