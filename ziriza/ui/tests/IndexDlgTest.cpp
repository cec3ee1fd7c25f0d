#include "ziriza/ui/IndexDlg.h"

#include "ziriza/ui/ModelNameDlg.h"
#include "ziriza/ui/TableEditDlg.h"
#include "ziriza/ui/tests/ZirizaUiTest.h"

#include <QPushButton>

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(111, 111, 111);

// Types a name into the name dialog once it shows, and confirms it.
auto typeName(const QString& name)
{
    return [name](CModelNameDlg& dialog) {
        dialog.Edit()->setText(name);
        dialog.accept();
    };
}

class IndexEditor : public DeliveredDatabase
{
protected:
    void SetUp() override
    {
        DeliveredDatabase::SetUp();
        ASSERT_TRUE(folder.copyFromBuild("bmp/out_single.bmp"));
        dlg = std::make_unique<CIndexDlg>(db);
    }

    CGridCtrl* grid() const { return dlg->Grid(); }
    int row(const char* table) const { return rowOf(grid(), table); }

    std::unique_ptr<CIndexDlg> dlg;
};

TEST_F(IndexEditor, OutdoorVrfRowsStandOutAndMissingPicturesAreGrey)
{
    struct
    {
        const char* table;
        QColor text;
        QColor picture;
    } cases[] = {
        {"VRFA_OUT", kRed, {}},
        {"VRFA_OUTM_COMBINATION", kBlue, kGrey},
        {"VRFA_WALL", {}, kGrey},
        {"MULTI_OUT", {}, kGrey},
    };
    for (const auto& c : cases) {
        const int r = row(c.table);
        ASSERT_GE(r, 1) << c.table;
        for (int col = 0; col < grid()->GetColumnCount(); ++col)
            EXPECT_EQ(grid()->GetItemFgColour(r, col), c.text) << c.table << " column " << col;
        EXPECT_EQ(grid()->GetItemBkColour(r, 6), c.picture) << c.table;
    }
    EXPECT_EQ(grid()->GetItemText(0, 6), "图片名称");
    EXPECT_EQ(grid()->GetFixedColumnCount(), 1);
}

TEST_F(IndexEditor, OnlyAClickOnACombinationRowEnablesItsModuleTable)
{
    QPushButton* modules = dlg->Button(1005);
    EXPECT_FALSE(modules->isEnabled());
    grid()->clicked(row("VRFA_OUTM_COMBINATION"), 2);
    EXPECT_TRUE(modules->isEnabled());
    grid()->clicked(row("VRFA_OUT"), 2);
    EXPECT_FALSE(modules->isEnabled());
}

TEST_F(IndexEditor, ACombinationProductIsAddedWithBothItsTables)
{
    select(grid(), row("VRFA_OUTM_COMBINATION"));
    {
        OnModal<CModelNameDlg> name(typeName("xyz"));
        dlg->Button(1002)->click();
    }
    const int added = grid()->GetRowCount() - 1;
    EXPECT_EQ(grid()->GetItemText(added, 0), "XYZ_COMBINATION");
    EXPECT_EQ(dlg->SelectedRow(), added);
    CTableRecords copy(db), original(db);
    ASSERT_EQ(copy.Open("XYZ_COMBINATION"), 1);
    ASSERT_EQ(original.Open("VRFA_OUTM_COMBINATION"), 1);
    EXPECT_EQ(copy.RecordCount(), original.RecordCount());
    EXPECT_EQ(copy.Text(5, 1), original.Text(5, 1));
    EXPECT_TRUE(exists("XYZ_"));
    EXPECT_TRUE(user.messages.isEmpty());

    // The fields of the new record are filled in the grid.
    type(grid(), added, 4, "OUT");
    EXPECT_EQ(stored("_INDEX", added, 5), "OUT");
}

TEST_F(IndexEditor, ANameThatIsTakenInAnyLetterCaseIsRefused)
{
    select(grid(), row("VRFA_OUT"));
    const int rows = grid()->GetRowCount();
    {
        OnModal<CModelNameDlg> name(typeName("vrfa_wall"));
        dlg->Button(1002)->click();
    }
    EXPECT_EQ(user.messageTexts(), QStringList({"表存在或为空!"}));
    EXPECT_EQ(grid()->GetRowCount(), rows);
}

TEST_F(IndexEditor, AddingWithoutATemplateAsksForNoName)
{
    dlg->Button(1002)->click();
    EXPECT_EQ(user.messageTexts(), QStringList({"请先选中一行做为新建表的模板。"}));
}

// The copy lists the very models of its template: deleting it must leave their tables.
TEST_F(IndexEditor, DeletingACopiedProductKeepsTheTemplatesPerformanceTables)
{
    select(grid(), row("VRFA_OUT"));
    {
        OnModal<CModelNameDlg> name(typeName("vrfx_out"));
        dlg->Button(1002)->click();
    }
    ASSERT_TRUE(exists("VRFX_OUT"));
    select(grid(), row("VRFX_OUT"));
    user.answers = {MessageAnswer::Yes};
    dlg->Button(1003)->click();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages.last().text,
              "确定删除产品 VRFX_OUT 吗?\n将同时删除以下 1 个表:\nVRFX_OUT");
    EXPECT_FALSE(exists("VRFX_OUT"));
    EXPECT_EQ(row("VRFX_OUT"), -1);
    EXPECT_TRUE(exists("VOA_224_C"));
}

TEST_F(IndexEditor, DeletingAProductAsksAndTakesItsPerformanceTables)
{
    select(grid(), row("VRFM_OUT"));
    user.answers = {MessageAnswer::No};
    dlg->Button(1003)->click();
    EXPECT_TRUE(exists("VRFM_OUT"));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages.last().text.contains("VMM_120_C"));

    select(grid(), row("VRFM_OUT"));
    user.answers = {MessageAnswer::Yes};
    dlg->Button(1003)->click();
    EXPECT_FALSE(exists("VRFM_OUT"));
    EXPECT_FALSE(exists("VMM_120_C"));
    EXPECT_FALSE(exists("VMM_120_H"));
    EXPECT_EQ(row("VRFM_OUT"), -1);
}

TEST_F(IndexEditor, TheTableButtonsOpenTheGenericEditorInTheModeOfTheRow)
{
    struct
    {
        const char* row;
        int button;
        const char* table;
        int mode;
    } cases[] = {
        {"VRFA_OUT", 1006, "VRFA_OUT", CTableEditDlg::OutdoorProducts},
        {"VRFA_WALL", 1006, "VRFA_WALL", CTableEditDlg::Plain},
        {"VRFA_OUTM_COMBINATION", 1005, "VRFA_OUTM_", CTableEditDlg::Plain},
    };
    for (const auto& c : cases) {
        select(grid(), row(c.row));
        grid()->clicked(row(c.row), 1);
        OnModal<CTableEditDlg> editor([&](CTableEditDlg& shown) {
            EXPECT_EQ(shown.GetTableName(), c.table);
            EXPECT_EQ(shown.GetMode(), c.mode);
            shown.reject();
        });
        dlg->Button(c.button)->click();
    }
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(IndexEditor, TheTableButtonsNeedARowOfTheirKind)
{
    dlg->OnParallelModuleTable();
    dlg->OnModelTable();
    select(grid(), row("VRFA_OUT"));
    dlg->OnParallelModuleTable();
    type(grid(), row("VRFA_OUT"), 4, "BOTH");
    dlg->OnModelTable();
    EXPECT_EQ(user.messageTexts(),
              QStringList({"该机器不是并联模块机器!", "请指定是室内机(IN)还是室外机(OUT)!",
                           "该机器不是并联模块机器!", "请指定是室内机(IN)还是室外机(OUT)!"}));
}

} // namespace
