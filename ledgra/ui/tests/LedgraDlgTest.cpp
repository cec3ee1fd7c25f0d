#include "ledgra/ui/LedgraDlg.h"

#include "core/base/AppSettings.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/testing/FixtureDatabase.h"
#include "dbaccess/testing/UnreadableDatabases.h"
#include "ledgra/lib/PriceList.h"
#include "platform/grid/GridCtrl.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString Schema(const QString& priceCheck = {})
{
    QString sql = PriceSchemaSql();
    if (!priceCheck.isEmpty())
        sql.replace(QStringLiteral("\"UnitPrice\" >= 0"), priceCheck);
    return sql;
}

// Product P2 runs on across the series boundary; it must not merge across it.
const char* kRows = R"(
    INSERT INTO price VALUES (1, 'S1', 'P1', 'M1', 100, 1.0);
    INSERT INTO price VALUES (2, 'S1', 'P1', 'M2', 200, 0.9);
    INSERT INTO price VALUES (3, 'S1', 'P2', 'M3', 300, 1);
    INSERT INTO price VALUES (4, 'S2', 'P2', 'M4', 400, 1);
    INSERT INTO price VALUES (5, 'S2', 'P2', 'M5', 500, 1.2);)";

class LedgraWindow : public ::testing::Test
{
protected:
    void open(const QString& schema = Schema(), const QString& rows = kRows)
    {
        ASSERT_TRUE(MakeFixtureDatabase(folder.file("Price.mdb"), schema + rows));
        dlg.OnInitDialog();
    }

    // Types text into a cell's editor and presses Enter.
    void type(int row, int col, const QString& text)
    {
        ASSERT_TRUE(grid()->EditCell(row, col));
        auto* editor = grid()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
    }

    QString stored(int record, int field)
    {
        CPriceList list;
        EXPECT_TRUE(list.Connect());
        return list.Load().value(record - 1).value(field);
    }

    CGridCtrl* grid() const { return dlg.Grid(); }

    TempProgramFolder folder;
    InteractionRecorder user;
    CLedgraDlg dlg;
};

TEST_F(LedgraWindow, ShowsRecordsInTableOrderWithHeader)
{
    open();
    EXPECT_EQ(dlg.windowTitle(), "Ledgra");
    ASSERT_EQ(grid()->GetRowCount(), 6);
    EXPECT_EQ(grid()->GetFixedRowCount(), 1);
    EXPECT_EQ(grid()->GetFixedColumnCount(), 1);
    const QStringList header{"", "series", "product", "model", "unit Price", "ratio"};
    const QStringList row3{"3", "S1", "P2", "M3", "300", "1"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid()->GetItemText(0, c), header[c]);
        EXPECT_EQ(grid()->GetItemText(3, c), row3[c]);
    }
    EXPECT_EQ(grid()->GetItemText(5, 5), "1.2");
    const int widths[] = {0, 300, 300, 200, 100, 100};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid()->GetColumnWidth(c), widths[c]);
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(LedgraWindow, SeriesAndProductRunsMergeWithinTheirSeries)
{
    open();
    struct
    {
        int row, col;
        CCellRange block; // the block the cell belongs to; one cell when unmerged
    } cases[] = {
        {1, 1, {1, 1, 3, 1}}, {3, 1, {1, 1, 3, 1}}, {4, 1, {4, 1, 5, 1}}, {1, 2, {1, 2, 2, 2}},
        {3, 2, {3, 2, 3, 2}}, {4, 2, {4, 2, 5, 2}}, {2, 3, {2, 3, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        const CGridCellBase* cell = grid()->GetCell(c.row, c.col);
        const CCellID owner =
            cell->IsMergedWithOthers() ? cell->GetMergeOwner() : CCellID{c.row, c.col};
        const CGridCellBase* o = grid()->GetCell(owner.row, owner.col);
        const CCellRange block =
            o->OwnsBlock() ? o->GetMergeRange() : CCellRange{c.row, c.col, c.row, c.col};
        EXPECT_EQ(block, c.block);
    }
}

TEST_F(LedgraWindow, OnlyPriceAndRatioAreEditable)
{
    open();
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid()->IsCellEditable(2, c), c >= 4) << "column " << c;
}

TEST_F(LedgraWindow, EditedPriceIsWrittenAndReadBack)
{
    open();
    type(2, 4, "250.50");
    EXPECT_EQ(stored(2, CPriceList::UnitPrice), "250.5");
    EXPECT_EQ(grid()->GetItemText(2, 4), "250.5") << "the cell shows the stored value";
    type(5, 5, "0.85");
    EXPECT_EQ(stored(5, CPriceList::Ratio), "0.85");
    // "%g" would show 12345.7 and 1.23457e+06.
    type(3, 4, "12345.67");
    EXPECT_EQ(grid()->GetItemText(3, 4), "12345.67");
    type(4, 4, "1234567");
    EXPECT_EQ(grid()->GetItemText(4, 4), "1234567");
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(LedgraWindow, TextThatIsNoNumberIsRefusedInTheEditor)
{
    open();
    ASSERT_TRUE(grid()->EditCell(1, 4));
    auto* editor = grid()->viewport()->findChild<QLineEdit*>();
    for (const char* text : {"abc", "12,5", "-3", ""}) {
        editor->setText(text);
        EXPECT_FALSE(editor->hasAcceptableInput()) << text;
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(editor, &escape);
    EXPECT_EQ(grid()->GetItemText(1, 4), "100");
    EXPECT_EQ(stored(1, CPriceList::UnitPrice), "100");
}

TEST_F(LedgraWindow, RefusedUpdateIsReportedAndTheStoredValueShown)
{
    // A table that refuses prices of 1000 and more.
    open(Schema(QStringLiteral("\"UnitPrice\" < 1000")));
    type(3, 4, "5000");
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0].caption, "Ledgra");
    EXPECT_EQ(grid()->GetItemText(3, 4), "300");
    EXPECT_EQ(stored(3, CPriceList::UnitPrice), "300");
}

// The table refuses every write, so an attempted write shows as a message.
TEST_F(LedgraWindow, OnlyChangedTextsAreWritten)
{
    open(Schema(), QString(kRows) + R"(
        CREATE TRIGGER frozen BEFORE UPDATE ON price BEGIN SELECT RAISE(ABORT, 'frozen'); END;)");
    type(2, 4, "200");
    EXPECT_TRUE(user.messages.isEmpty()) << "the same text is no change";
    type(2, 4, "210");
    EXPECT_EQ(user.messages.size(), 1) << "a new text is written (and refused here)";
    EXPECT_EQ(grid()->GetItemText(2, 4), "200");
}

TEST_F(LedgraWindow, EmptyTableShowsTheHeaderWithoutMessage)
{
    open(Schema(), QString());
    EXPECT_EQ(grid()->GetRowCount(), 1);
    EXPECT_EQ(grid()->GetItemText(0, 1), "series");
    EXPECT_EQ(grid()->GetColumnWidth(1), grid()->GetDefaultColumnWidth());
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(LedgraWindow, MissingDatabaseShowsErrorAndEmptyGrid)
{
    dlg.OnInitDialog();
    ASSERT_EQ(user.messageTexts(), QStringList{"Database error"});
    EXPECT_EQ(user.messages[0].caption, "Ledgra");
    EXPECT_EQ(grid()->GetRowCount(), 1);
    EXPECT_EQ(grid()->GetItemText(0, 4), "unit Price");
}

// Vantro's quotation or a second Ledgra holding the price list past the wait: the user learns
// which file is in use, never that it is damaged; a damaged one is told as such.
TEST_F(LedgraWindow, APriceListHeldOrDamagedIsToldWhy)
{
    std::optional<LockingProgram> other;
    for (const UnreadableDatabase& c : UnreadableDatabases(QStringLiteral("Price.mdb"), other)) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MakeFixtureDatabase(folder.file("Price.mdb"), Schema() + kRows));
        c.spoil();
        user.messages.clear();
        CLedgraDlg ledgra;
        ledgra.OnInitDialog();
        ASSERT_EQ(user.messageTexts(), QStringList{c.message});
        EXPECT_EQ(user.messages[0].caption, "Ledgra");
        EXPECT_EQ(ledgra.Grid()->GetRowCount(), 1);
        other.reset();
    }
}

TEST_F(LedgraWindow, WithoutThePasswordSettingThePriceListStaysShut)
{
    ASSERT_TRUE(MakeFixtureDatabase(folder.file("Price.mdb"), Schema() + kRows));
    SetAppSetting(QStringLiteral("Database/Password"), QString());
    dlg.OnInitDialog();
    EXPECT_EQ(user.messageTexts(),
              QStringList({QStringLiteral("The setting Database/Password is missing from %1.")
                               .arg(QDir::toNativeSeparators(folder.file("settings.ini"))),
                           "Database error"}));
    EXPECT_EQ(grid()->GetRowCount(), 1);
}

TEST_F(LedgraWindow, GridFillsTheClientAreaInsideItsMargins)
{
    open();
    dlg.resize(800, 600);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(grid()->geometry(), QRect(10, 30, 780, 560));
}

} // namespace
