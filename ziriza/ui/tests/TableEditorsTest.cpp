#include "ziriza/ui/TableEditorDlg.h"
#include "ziriza/ui/tests/ZirizaUiTest.h"

#include <QPushButton>

namespace {

using TableEditors = DeliveredDatabase;

// A table of n fields and m records shows m + 1 rows and n - 1 columns, its fields under their
// captions.
TEST_F(TableEditors, EachShowsItsWholeTableUnderItsCaptions)
{
    struct
    {
        TableEditor editor;
        int fixedColumns;
        bool addsRows;
        int column;
        const char* caption;
    } cases[] = {
        {TableEditor::Translate, 1, false, 2, "Chinese"},
        {TableEditor::LanguageSelect, 0, false, 1, "是否显示[YES/NO]"},
        {TableEditor::Permitted, 0, true, 1, "配管总长(实际长)"},
        {TableEditor::AdditionalCharge, 0, true, 1, "类型[BRANCH/LIQUID]"},
        {TableEditor::LoadIndex, 0, true, 1, "估算冷指标(W/m^2)"},
        {TableEditor::PipeDimension, 0, true, 1, "OUT/MP2"},
    };
    for (const auto& c : cases) {
        const TableEditorKind& kind = EditorKind(c.editor);
        SCOPED_TRACE(kind.table.toStdString());
        CTableEditorDlg dlg(db, c.editor);
        CTableRecords table(db);
        ASSERT_EQ(table.Open(kind.table), 1);
        CGridCtrl* grid = dlg.Grid();
        EXPECT_EQ(grid->GetRowCount(), table.RecordCount() + 1);
        EXPECT_EQ(grid->GetColumnCount(), table.FieldCount() - 1);
        EXPECT_EQ(grid->GetFixedColumnCount(), c.fixedColumns);
        EXPECT_EQ(grid->GetColumnWidth(0), kind.columnWidth);
        EXPECT_EQ(grid->GetItemText(0, c.column), c.caption);
        const int last = table.RecordCount();
        EXPECT_EQ(grid->GetItemText(last, 0), table.Text(last, 1));
        EXPECT_EQ(dlg.Button(1002) != nullptr, c.addsRows);
        EXPECT_EQ(dlg.Button(1003) != nullptr, c.addsRows);
    }
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(TableEditors, AnEditedCellIsWrittenToTheRecordOfItsRow)
{
    CTableEditorDlg dlg(db, TableEditor::Permitted);
    type(dlg.Grid(), 3, 0, "VRF_NEW");
    EXPECT_EQ(stored("_PERMITTED", 3, 1), "VRF_NEW");
    EXPECT_EQ(stored("_PERMITTED", 2, 1), "VRF_STD");
    EXPECT_EQ(dlg.Grid()->GetItemText(3, 0), "VRF_NEW");
}

TEST_F(TableEditors, LeavingACellUnchangedWritesNothing)
{
    countWrites("_LoadIndex");
    CTableEditorDlg dlg(db, TableEditor::LoadIndex);
    type(dlg.Grid(), 1, 1, dlg.Grid()->GetItemText(1, 1));
    EXPECT_EQ(writes(), 0);
    type(dlg.Grid(), 1, 1, "150");
    EXPECT_EQ(writes(), 1);
}

TEST_F(TableEditors, ARecordIsAddedAtTheEndAndDeletedOnlyAfterAsking)
{
    CTableEditorDlg dlg(db, TableEditor::AdditionalCharge);
    CGridCtrl* grid = dlg.Grid();
    const int rows = grid->GetRowCount();
    dlg.Button(1002)->click();
    ASSERT_EQ(grid->GetRowCount(), rows + 1);
    type(grid, rows, 2, "Φ28.58*1.2");
    EXPECT_EQ(stored("_AdditionalCharge", rows, 3), "Φ28.58*1.2");

    select(grid, 2);
    const QString second = grid->GetItemText(2, 2);
    user.answers = {MessageAnswer::No};
    dlg.Button(1003)->click();
    EXPECT_EQ(grid->GetRowCount(), rows + 1);
    EXPECT_EQ(stored("_AdditionalCharge", 2, 3), second);
    user.answers = {MessageAnswer::Yes};
    select(grid, 2);
    dlg.Button(1003)->click();
    EXPECT_EQ(grid->GetRowCount(), rows);
    EXPECT_NE(stored("_AdditionalCharge", 2, 3), second);
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_EQ(user.messages[0].buttons, MessageButtons::YesNo);
}

TEST_F(TableEditors, DeleteWithoutASelectedRowAsksNothingAndDeletesNothing)
{
    CTableEditorDlg dlg(db, TableEditor::PipeDimension);
    const int rows = dlg.Grid()->GetRowCount();
    dlg.Button(1003)->click();
    EXPECT_EQ(dlg.Grid()->GetRowCount(), rows);
    EXPECT_TRUE(user.messages.isEmpty());
}

// Two records of one English text: each row writes its own record.
TEST_F(TableEditors, DuplicateTranslationKeysAreEachEditable)
{
    ASSERT_TRUE(db.Execute(R"(INSERT INTO "_TRANSLATE" ("Key", "English", "Chinese")
                              VALUES ('Database error', 'Database error', '旧'))"));
    CTableEditorDlg dlg(db, TableEditor::Translate);
    CGridCtrl* grid = dlg.Grid();
    const int second = grid->GetRowCount() - 1;
    ASSERT_EQ(grid->GetItemText(second, 0), "Database error");
    ASSERT_EQ(grid->GetItemText(1, 0), "Database error");
    EXPECT_FALSE(grid->IsCellEditable(second, 0)) << "the key text stays";
    type(grid, second, 2, "数据库出错");
    EXPECT_EQ(stored("_TRANSLATE", second, 3), "数据库出错");
    EXPECT_EQ(stored("_TRANSLATE", 1, 3), "数据库错误");
}

TEST_F(TableEditors, AnEmptyTableShowsItsColumnsAndTakesAFirstRecord)
{
    ASSERT_TRUE(db.Execute(R"(DELETE FROM "_LoadIndex")"));
    CTableEditorDlg dlg(db, TableEditor::LoadIndex);
    CGridCtrl* grid = dlg.Grid();
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(grid->GetColumnCount(), 4);
    dlg.Button(1002)->click();
    ASSERT_EQ(grid->GetRowCount(), 2);
    type(grid, 1, 0, "Office");
    EXPECT_EQ(stored("_LoadIndex", 1, 1), "Office");
}

TEST_F(TableEditors, AMissingTableLeavesAnEmptyGridThatTakesNoInput)
{
    ASSERT_TRUE(db.Execute(R"(DROP TABLE "_PipeDimension")"));
    CTableEditorDlg dlg(db, TableEditor::PipeDimension);
    CGridCtrl* grid = dlg.Grid();
    EXPECT_EQ(grid->GetRowCount(), 25);
    EXPECT_EQ(grid->GetColumnCount(), 3);
    EXPECT_FALSE(grid->IsCellEditable(1, 0));
    dlg.Button(1002)->click();
    dlg.Button(1003)->click();
    EXPECT_EQ(grid->GetRowCount(), 25);
    EXPECT_TRUE(user.messages.isEmpty());
}

} // namespace
