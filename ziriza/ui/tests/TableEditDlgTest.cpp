#include "ziriza/ui/TableEditDlg.h"

#include "ziriza/lib/TableStatements.h"
#include "ziriza/ui/GridFindDlg.h"
#include "ziriza/ui/tests/ZirizaUiTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

const QColor kRed(255, 0, 0);

class GenericEditor : public DeliveredDatabase
{
protected:
    std::unique_ptr<CTableEditDlg> open(const QString& table, int mode)
    {
        return std::make_unique<CTableEditDlg>(db, table, mode);
    }

    // The texts of a grid row.
    static QStringList rowTexts(const CGridCtrl* grid, int row)
    {
        QStringList texts;
        for (int c = 0; c < grid->GetColumnCount(); ++c)
            texts << grid->GetItemText(row, c);
        return texts;
    }

    static bool isRed(const CGridCtrl* grid, int row)
    {
        return grid->GetItemFgColour(row, 0) == kRed;
    }
};

TEST_F(GenericEditor, AnOutdoorProductTableMarksModelsWithoutBothPerformanceTables)
{
    ASSERT_TRUE(DropTable(db, "VOA_224_H"));
    auto dlg = open("VRFA_OUT", CTableEditDlg::OutdoorProducts);
    CGridCtrl* grid = dlg->Grid();
    EXPECT_TRUE(dlg->Button(1005)->isEnabled());
    for (int r = 1; r < grid->GetRowCount(); ++r)
        EXPECT_EQ(isRed(grid, r), grid->GetItemText(r, 0) == "VOA-224") << r;
    // Every cell of the row, and only while the editor marks products.
    const int marked = rowOf(grid, "VOA-224");
    EXPECT_EQ(grid->GetItemFgColour(marked, grid->GetColumnCount() - 1), kRed);
    auto plain = open("VRFA_OUT", CTableEditDlg::Plain);
    EXPECT_FALSE(isRed(plain->Grid(), marked));
    EXPECT_FALSE(plain->Button(1005)->isEnabled());
}

// Combination models have no performance tables of their own (their modules' are read), yet
// the table of a combination product lists them after its modules: they show red.
TEST_F(GenericEditor, CombinationModelsShowAsLackingPerformanceTables)
{
    auto dlg = open("VRFA_OUTM_COMBINATION", CTableEditDlg::OutdoorProducts);
    CGridCtrl* grid = dlg->Grid();
    EXPECT_FALSE(isRed(grid, rowOf(grid, "VMA-224")));
    EXPECT_TRUE(isRed(grid, rowOf(grid, "VCA-670")));
}

TEST_F(GenericEditor, TheCoolingAndHeatingButtonsOpenTheSelectedModelsTables)
{
    auto dlg = open("VRFA_OUT", CTableEditDlg::OutdoorProducts);
    select(dlg->Grid(), rowOf(dlg->Grid(), "VOA-224"));
    for (int button : {1005, 1006}) {
        OnModal<CTableEditDlg> table([&](CTableEditDlg& shown) {
            EXPECT_EQ(shown.GetTableName(), button == 1005 ? "VOA_224_C" : "VOA_224_H");
            EXPECT_EQ(shown.GetMode(), CTableEditDlg::Plain);
            EXPECT_GT(shown.Grid()->GetRowCount(), 1);
            shown.reject();
        });
        dlg->Button(button)->click();
    }
}

TEST_F(GenericEditor, TheContextMenuHoldsFindMoveAndCopy)
{
    auto dlg = open("_ControlSystem", CTableEditDlg::Plain);
    QStringList entries;
    for (const QAction* action : dlg->CreateContextMenu()->actions())
        entries << action->text();
    EXPECT_EQ(entries, QStringList({"查找", "", "上移", "下移", "", "复制", "粘贴"}));
}

// Records keep their keys and exchange their values as stored: an empty value and a number
// with more digits than "%g" shows travel whole.
TEST_F(GenericEditor, MovingExchangesStoredValuesWithTheNeighbour)
{
    ASSERT_TRUE(db.Execute(
        R"(UPDATE "VOA_224_C" SET "14TC" = NULL, "14SC" = 10.123456789 WHERE "ID" = 2)"));
    auto dlg = open("VOA_224_C", CTableEditDlg::Performance);
    CGridCtrl* grid = dlg->Grid();
    EXPECT_EQ(grid->GetColumnWidth(0), 80);
    const QStringList second = rowTexts(grid, 2), third = rowTexts(grid, 3);
    ASSERT_EQ(second[2], "");
    select(grid, 3);
    dlg->OnMoveUp();
    EXPECT_EQ(rowTexts(grid, 2), third);
    EXPECT_EQ(rowTexts(grid, 3), second);
    EXPECT_EQ(dlg->SelectedRow(), 2);
    EXPECT_EQ(stored("VOA_224_C", 3, 3), "");
    EXPECT_EQ(stored("VOA_224_C", 3, 4), "10.123456789");
    EXPECT_EQ(stored("VOA_224_C", 3, 0), "3") << "the key stays with its record";
    dlg->OnMoveDown();
    EXPECT_EQ(rowTexts(grid, 2), second);
    EXPECT_EQ(dlg->SelectedRow(), 3);
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(GenericEditor, MovingStopsAtTheEndsAndWithoutASelection)
{
    auto dlg = open("VRFA_OUT", CTableEditDlg::OutdoorProducts);
    CGridCtrl* grid = dlg->Grid();
    const QStringList first = rowTexts(grid, 1);
    dlg->OnMoveUp();
    dlg->OnMoveDown();
    EXPECT_TRUE(user.messages.isEmpty());
    select(grid, 1);
    dlg->OnMoveUp();
    select(grid, grid->GetRowCount() - 1);
    dlg->OnMoveDown();
    EXPECT_EQ(user.messageTexts(), QStringList({"已经到第一条记录!", "已经到最后一条记录!"}));
    EXPECT_EQ(rowTexts(grid, 1), first);
    EXPECT_EQ(stored("VRFA_OUT", 1, 1), "VOA-160");
}

// Copying record 2, then record 4, and pasting into record 6 makes record 6 record 4's twin in
// every field but its key and its model.
TEST_F(GenericEditor, PasteCopiesEveryValueButTheModel)
{
    auto dlg = open("VRFA_OUT", CTableEditDlg::OutdoorProducts);
    CGridCtrl* grid = dlg->Grid();
    dlg->OnPaste();
    EXPECT_EQ(user.messageTexts(), QStringList({"剪贴板无内容!先执行复制功能!"}));
    select(grid, 2);
    dlg->OnCopy();
    select(grid, 4);
    dlg->OnCopy();
    const QStringList fourth = rowTexts(grid, 4);
    select(grid, 6);
    dlg->OnPaste();
    QStringList expected = fourth;
    expected[0] = "VOA-450";
    EXPECT_EQ(rowTexts(grid, 6), expected);
    EXPECT_EQ(stored("VRFA_OUT", 6, 1), "VOA-450");
    EXPECT_EQ(stored("VRFA_OUT", 6, 2), stored("VRFA_OUT", 4, 2));
    EXPECT_EQ(dlg->SelectedRow(), 6);
}

TEST_F(GenericEditor, ARefusedValueIsReportedAndAnUnchangedCellWritesNothing)
{
    countWrites("VOA_224_C");
    auto dlg = open("VOA_224_C", CTableEditDlg::Performance);
    CGridCtrl* grid = dlg->Grid();
    const QString before = grid->GetItemText(1, 2);
    type(grid, 1, 2, before);
    EXPECT_EQ(writes(), 0);
    type(grid, 1, 2, "abc");
    EXPECT_EQ(user.messageTexts(), QStringList({"数据库不接受该值，单元格已恢复为保存的值。"}));
    EXPECT_EQ(grid->GetItemText(1, 2), before);
    EXPECT_EQ(stored("VOA_224_C", 1, 3), before);
    type(grid, 1, 2, "11.75");
    EXPECT_EQ(stored("VOA_224_C", 1, 3), "11.75");
}

// The outdoor units' table keeps its capacities as texts; a word typed over one, as the user
// types it, is refused and the stored capacity shown again.
TEST_F(GenericEditor, ACapacityTakesOnlyANumberTypedIntoIt)
{
    auto dlg = open("VRFA_OUT", CTableEditDlg::OutdoorProducts);
    dlg->resize(1000, 600);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    CGridCtrl* grid = dlg->Grid();
    int column = -1;
    for (int c = 0; c < grid->GetColumnCount(); ++c)
        if (grid->GetItemText(0, c) == "Capacity+Cooling+kW")
            column = c;
    ASSERT_GE(column, 0);
    const QString before = stored("VRFA_OUT", 1, column + 1);
    ASSERT_FALSE(before.isEmpty());
    const auto typeOver = [&](const QString& text) {
        QRect cell;
        ASSERT_EQ(grid->GetMergedCellRect(1, column, cell), 1);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor && editor->isVisible());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    };
    typeOver("abc");
    EXPECT_EQ(user.messageTexts(), QStringList({"数据库不接受该值，单元格已恢复为保存的值。"}));
    EXPECT_EQ(grid->GetItemText(1, column), before);
    EXPECT_EQ(stored("VRFA_OUT", 1, column + 1), before);
    typeOver("17.5");
    EXPECT_EQ(user.messageTexts().size(), 1);
    EXPECT_EQ(stored("VRFA_OUT", 1, column + 1), "17.5");
}

// A double click on a column the view shows only in part: the first click scrolls it into
// view, which brings the next column under the pointer; the cell clicked is the one edited,
// never its neighbour. Given as a window server gives it: two presses at one place.
TEST_F(GenericEditor, ADoubleClickOnAHalfShownColumnEditsThatColumn)
{
    auto dlg = open("_ControlSystem", CTableEditDlg::Plain);
    CGridCtrl* grid = dlg->Grid();
    dlg->resize(600, 400);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    const int row = 1, right = grid->viewport()->width();
    int column = -1;
    QRect cell;
    for (int c = grid->GetFixedColumnCount(); c < grid->GetColumnCount() && column < 0; ++c)
        if (grid->GetMergedCellRect(row, c, cell) && cell.left() + 10 < right &&
            cell.right() >= right)
            column = c;
    ASSERT_GE(column, 0) << "no column shows in part";
    ASSERT_LT(column + 1, grid->GetColumnCount());
    const QString neighbour = grid->GetItemText(row, column + 1);
    const QPoint at =
        grid->viewport()->mapTo(dlg.get(), QPoint((cell.left() + right) / 2, cell.center().y()));
    QWindow* window = dlg->windowHandle();
    QTest::mouseMove(window, at);
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);

    QRect scrolled;
    ASSERT_TRUE(grid->GetMergedCellRect(row, column, scrolled));
    EXPECT_LT(scrolled.left(), cell.left()) << "the first click scrolled the column into view";
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_TRUE(scrolled.contains(editor->geometry().center()));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "99");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->GetItemText(row, column), "99");
    EXPECT_EQ(stored("_ControlSystem", row, column + 1), "99");
    EXPECT_EQ(grid->GetItemText(row, column + 1), neighbour);
    EXPECT_EQ(stored("_ControlSystem", row, column + 2), neighbour);
    EXPECT_TRUE(user.messages.isEmpty());
}

class FindInGrid : public GenericEditor
{
protected:
    // Runs a search in the find dialog of the editor's context menu.
    void find(CTableEditDlg& dlg, const QString& text, const QString& range, int match)
    {
        OnModal<CGridFindDlg> finder([&](CGridFindDlg& shown) {
            shown.FindEdit()->setText(text);
            shown.RangeList()->setCurrentText(range);
            shown.MatchList()->setCurrentIndex(match);
            shown.findChild<QPushButton*>("button1012")->click();
            shown.reject();
        });
        dlg.OnFind();
    }

    static int redCells(const CGridCtrl* grid)
    {
        int count = 0;
        for (int r = 0; r < grid->GetRowCount(); ++r)
            for (int c = 0; c < grid->GetColumnCount(); ++c)
                count += grid->GetItemFgColour(r, c) == kRed;
        return count;
    }
};

TEST_F(FindInGrid, AnEmptyTextFoundAnywhereMarksEveryCell)
{
    auto dlg = open("_ControlSystem", CTableEditDlg::Plain);
    find(*dlg, "", "全部", 1);
    const CGridCtrl* grid = dlg->Grid();
    EXPECT_EQ(redCells(grid), (grid->GetRowCount() - 1) * grid->GetColumnCount());
}

TEST_F(FindInGrid, OneColumnIsSearchedByTheChosenMatch)
{
    struct
    {
        const char* text;
        int match; // whole field, any part, start
        int found;
    } cases[] = {
        {"VOA-224", 0, 1}, {"VOA-2", 0, 0}, {"A-2", 1, 2},
        {"a-2", 1, 0},     {"A-2", 2, 0},   {"VOA-2", 2, 2},
    };
    for (const auto& c : cases) {
        auto dlg = open("VRFA_OUT", CTableEditDlg::Plain);
        find(*dlg, c.text, "Model+Model+Model", c.match);
        const CGridCtrl* grid = dlg->Grid();
        EXPECT_EQ(redCells(grid), c.found) << c.text << " " << c.match;
        if (c.found == 2) {
            EXPECT_EQ(grid->GetItemFgColour(rowOf(grid, "VOA-280"), 0), kRed);
        }
    }
}

// "对应表名称" is the caption of _TableName and the name of the other field.
TEST_F(FindInGrid, ACaptionTwoColumnsShareSearchesTheFirst)
{
    ASSERT_TRUE(db.Execute(
        R"(CREATE TABLE "T" ("ID" INTEGER PRIMARY KEY, "_TableName" TEXT, "对应表名称" TEXT))"));
    ASSERT_TRUE(db.Execute(R"(INSERT INTO "T" VALUES (1, 'a', 'a'))"));
    auto dlg = open("T", CTableEditDlg::Plain);
    find(*dlg, "a", "对应表名称", 0);
    EXPECT_EQ(dlg->Grid()->GetItemFgColour(1, 0), kRed);
    EXPECT_FALSE(dlg->Grid()->GetItemFgColour(1, 1).isValid());
}

} // namespace
