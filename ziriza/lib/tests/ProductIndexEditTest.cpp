#include "ziriza/lib/ProductIndexEdit.h"

#include "ziriza/lib/TableStatements.h"
#include "ziriza/lib/tests/ZirizaTest.h"

#include <QDir>
#include <QFile>

namespace {

// A combination product ABC (modules AM-1, AM-2 in ABC_COMBINATION, combinations in ABC_),
// a single outdoor product DEF that also lists AM-2, and an indoor table two products share.
const char* kSchema = R"(
    CREATE TABLE "_INDEX" ("ID" INTEGER PRIMARY KEY, "_TableName" TEXT, "_ProductName" TEXT,
        "_Contents" TEXT, "_Refrigerant" TEXT, "_INOROUT" TEXT, "_STYLE" TEXT, "_BMP" TEXT);
    INSERT INTO "_INDEX" VALUES (1, 'ABC_COMBINATION', 'P1', 'S', 'R410A', 'OUT', 'VRF', 'a.bmp'),
        (2, 'DEF_OUT', 'P2', 'S', 'R410A', 'OUT', 'VRF', ''),
        (3, 'IN_WALL', 'P3', 'S', 'R410A', 'IN', 'VRF', ''),
        (4, 'IN_WALL', 'P3', 'T', 'R410A', 'IN', 'VRF', '');
    CREATE TABLE "ABC_COMBINATION" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT, "Capacity+Cooling+kW" TEXT);
    INSERT INTO "ABC_COMBINATION" VALUES (1, 'AM-1', '22.4'), (2, 'AM-2', '28'), (3, 'AC-1', '50.4');
    CREATE TABLE "ABC_" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT, "_Model" TEXT);
    INSERT INTO "ABC_" VALUES (1, 'AC-1', 'AM-1+AM-2');
    CREATE TABLE "DEF_OUT" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT);
    INSERT INTO "DEF_OUT" VALUES (1, 'AM-2'), (2, 'D.5');
    CREATE TABLE "IN_WALL" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT);
    INSERT INTO "IN_WALL" VALUES (1, 'W-1');
    CREATE TABLE "AM_1_C" ("ID" INTEGER PRIMARY KEY, "pre" REAL);
    CREATE TABLE "AM_1_H" ("ID" INTEGER PRIMARY KEY, "pre" REAL);
    CREATE TABLE "AM_2_C" ("ID" INTEGER PRIMARY KEY, "pre" REAL);
    CREATE TABLE "AM_2_H" ("ID" INTEGER PRIMARY KEY, "pre" REAL);
    CREATE TABLE "D_5_C" ("ID" INTEGER PRIMARY KEY, "pre" REAL);)";

class ProductIndex : public ZirizaTest
{
protected:
    void SetUp() override
    {
        open(kSchema);
        ASSERT_EQ(index.Load(), 1);
    }

    // Answers the name dialog once with the text, or cancels it.
    CProductIndexEdit::AskName answer(std::optional<QString> name)
    {
        return [this, name] {
            ++asked;
            return name;
        };
    }

    QStringList indexTables()
    {
        QStringList tables;
        for (int r = 1; r <= records.RecordCount(); ++r)
            tables << records.Text(r, kIndexTableName);
        return tables;
    }

    CTableRecords records{db};
    CProductIndexEdit index{db, records};
    int asked = 0;
};

TEST(IndexRowMarks, OutdoorVrfRowsStandOut)
{
    struct
    {
        const char *table, *inOrOut, *style;
        IndexRowMark mark;
    } cases[] = {
        {"ABC_COMBINATION", "OUT", "VRF", IndexRowMark::CombinationOutdoor},
        {"ABC_OUT", "OUT", "vrf", IndexRowMark::SingleOutdoor},
        {"ABC_combination", "OUT", "VRF", IndexRowMark::SingleOutdoor},
        {"ABC_OUT", "out", "VRF", IndexRowMark::None},
        {"ABC_OUT", "OUT", "MULTI", IndexRowMark::None},
        {"ABC_COMBINATION", "IN", "VRF", IndexRowMark::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkOfIndexRow(c.table, c.inOrOut, c.style), c.mark)
            << c.table << " " << c.inOrOut << " " << c.style;
}

TEST(IndexPictures, APictureIsMissingUnlessItsFileIsInThePictureFolder)
{
    TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("BMP"));
    QFile file(folder.file("BMP/Wall.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(IsPictureMissing("wall.bmp")) << "names match without regard to case";
    EXPECT_TRUE(IsPictureMissing("none.bmp"));
    EXPECT_TRUE(IsPictureMissing(""));
}

TEST_F(ProductIndex, ACombinationProductCopiesBothTablesBeforeItsRecord)
{
    ASSERT_TRUE(index.NewProduct(1, answer("xyz"), nullptr));
    EXPECT_EQ(rows("XYZ_COMBINATION"), rows("ABC_COMBINATION"));
    EXPECT_EQ(rows("XYZ_"), rows("ABC_"));
    EXPECT_EQ(indexTables().last(), "XYZ_COMBINATION");
    EXPECT_EQ(rows("_INDEX").last(), "5|XYZ_COMBINATION||||||");
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(ProductIndex, ASingleProductCopiesItsTableUnderTheNameMadeFit)
{
    ASSERT_TRUE(index.NewProduct(2, answer("new out-1.5"), nullptr));
    EXPECT_EQ(rows("NEWOUT_1_5"), rows("DEF_OUT"));
    EXPECT_EQ(indexTables().last(), "NEWOUT_1_5");
}

TEST_F(ProductIndex, RefusedNamesAddNothing)
{
    struct
    {
        int record;
        std::optional<QString> name;
        const char* message; // empty: none
    } cases[] = {
        {0, "X", "请先选中一行做为新建表的模板。"},
        {2, std::nullopt, ""},
        {2, "", "表存在或为空!"},
        {2, "in_wall", "表存在或为空!"},
        {2, "x\"y", "表名只能包含字母、数字和下划线!"},
        {2, "x;y", "表名只能包含字母、数字和下划线!"},
        // ABC_ exists: the module table of a combination named ABC.
        {1, "abc", "表存在或为空!"},
    };
    const QStringList tablesBefore = TableNames(db);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.value_or("(cancelled)").toStdString());
        user.messages.clear();
        EXPECT_FALSE(index.NewProduct(c.record, answer(c.name), nullptr));
        EXPECT_EQ(user.messageTexts(), c.message[0] ? QStringList{c.message} : QStringList());
    }
    EXPECT_EQ(asked, int(std::size(cases)) - 1) << "no name is asked for without a template";
    EXPECT_EQ(TableNames(db), tablesBefore);
    EXPECT_EQ(records.RecordCount(), 4);
}

// The index never names a table that is not there.
TEST_F(ProductIndex, AFailedCopyLeavesNoIndexRecord)
{
    ASSERT_TRUE(DropTable(db, "ABC_"));
    EXPECT_FALSE(index.NewProduct(1, answer("xyz"), nullptr));
    EXPECT_EQ(user.messageTexts(), QStringList({"Database error"}));
    EXPECT_FALSE(exists("XYZ_COMBINATION"));
    EXPECT_EQ(rows("_INDEX").size(), 4);
    EXPECT_EQ(records.RecordCount(), 4);
}

TEST_F(ProductIndex, DeletingAsksFirst)
{
    user.answers = {MessageAnswer::No};
    EXPECT_FALSE(index.DeleteProduct(2, nullptr));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(exists("DEF_OUT"));
    EXPECT_TRUE(exists("D_5_C"));
    EXPECT_EQ(rows("_INDEX").size(), 4);
}

// AM-1 is only ABC's: its tables go. AM-2 is DEF's too: its tables stay.
TEST_F(ProductIndex, DeletingAProductDropsItsTablesAndThePerformanceTablesOnlyItLists)
{
    EXPECT_EQ(index.TablesDroppedWith(1),
              QStringList({"ABC_COMBINATION", "ABC_", "AM_1_C", "AM_1_H"}));
    user.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(index.DeleteProduct(1, nullptr));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].text.contains("AM_1_H"));
    for (const char* gone : {"ABC_COMBINATION", "ABC_", "AM_1_C", "AM_1_H"})
        EXPECT_FALSE(exists(gone)) << gone;
    for (const char* kept : {"AM_2_C", "AM_2_H", "DEF_OUT"})
        EXPECT_TRUE(exists(kept)) << kept;
    EXPECT_EQ(indexTables(), QStringList({"DEF_OUT", "IN_WALL", "IN_WALL"}));
    // A dropped name is free again at once.
    ASSERT_TRUE(index.NewProduct(1, answer("abc_combination"), nullptr));
    EXPECT_EQ(rows("ABC_COMBINATION"), rows("DEF_OUT"));
}

TEST_F(ProductIndex, ATableAnotherProductNamesStays)
{
    EXPECT_EQ(index.TablesDroppedWith(3), QStringList());
    user.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(index.DeleteProduct(3, nullptr));
    EXPECT_TRUE(exists("IN_WALL"));
    EXPECT_EQ(indexTables(), QStringList({"ABC_COMBINATION", "DEF_OUT", "IN_WALL"}));
    // The last product naming it takes it along; the model with a full stop finds its table.
    EXPECT_EQ(index.TablesDroppedWith(2), QStringList({"DEF_OUT", "D_5_C"}));
}

TEST_F(ProductIndex, AFailedDropKeepsEverything)
{
    ASSERT_TRUE(db.Execute(
        R"(CREATE TRIGGER keep BEFORE DELETE ON "_INDEX" BEGIN SELECT RAISE(ABORT, 'kept'); END)"));
    user.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(index.DeleteProduct(1, nullptr));
    EXPECT_EQ(user.messageTexts().value(1), "Database error");
    for (const char* kept : {"ABC_COMBINATION", "ABC_", "AM_1_C", "AM_1_H"})
        EXPECT_TRUE(exists(kept)) << kept;
    EXPECT_EQ(records.RecordCount(), 4);
}

TEST_F(ProductIndex, WithoutARecordNothingIsAskedOrDeleted)
{
    EXPECT_FALSE(index.DeleteProduct(0, nullptr));
    EXPECT_FALSE(index.DeleteProduct(5, nullptr));
    EXPECT_TRUE(user.messages.isEmpty());
}

} // namespace
