#include "reports/ui/CapaticyTableDlg.h"

#include "core/services/OutUnit.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/pipedraw/CapacityTableModels.h"
#include "platform/grid/GridCtrl.h"
#include "reports/CapacityTable.h"
#include "reports/testing/SampleProject.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The first-column blocks the grid shows, as (first row, last row).
std::vector<std::pair<int, int>> Blocks(const CGridCtrl& grid)
{
    std::vector<std::pair<int, int>> blocks;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        const CGridCellBase* cell = grid.GetCell(row, 0);
        if (cell && cell->OwnsBlock())
            blocks.emplace_back(cell->GetMergeRange().GetMinRow(),
                                cell->GetMergeRange().GetMaxRow());
    }
    return blocks;
}

// The heading row as read, each heading on one line.
QStringList Headings(const CGridCtrl& grid)
{
    QStringList headings;
    for (int column = 0; column < grid.GetColumnCount(); ++column)
        headings << grid.GetItemText(0, column).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return headings;
}

// Clicks the list's entry as a user does: on the widget under the pointer.
void ClickEntry(QListWidget& list, int row)
{
    const QPoint centre = list.visualItemRect(list.item(row)).center();
    QWidget* target = QApplication::widgetAt(list.viewport()->mapToGlobal(centre));
    ASSERT_EQ(target, list.viewport());
    QTest::mouseClick(target, Qt::LeftButton, {}, centre);
}

class CapacityTableDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
        catalogue = std::make_unique<SampleCatalogue>();
        ASSERT_TRUE(catalogue->ok());
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    std::unique_ptr<SampleCatalogue> catalogue;
};

} // namespace

TEST_F(CapacityTableDialog, ACombinationShowsItsModulesTablesWithMergedRuns)
{
    COutUnit unit;
    unit.m_szModel = QStringLiteral("VCA-2295");
    unit.m_szProductName = QStringLiteral("OUTDOOR-24-88HP");
    unit.m_szContents = QStringLiteral("VRF-A");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    CCapaticyTableDlg dialog(CapacityTableModels(unit));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Capacity Table"));
    QListWidget& tables = *dialog.Tables();
    ASSERT_EQ(tables.count(), 4);
    EXPECT_EQ(tables.item(0)->text(), QStringLiteral("VMA-615_C"));

    // The first entry is shown at once: its fields less the key, translated, then its records.
    const CGridCtrl& grid = *dialog.Grid();
    const CapacityTable cooling = ReadCapacityTable(QStringLiteral("VMA-615_C"));
    ASSERT_TRUE(cooling.found);
    EXPECT_EQ(grid.GetColumnCount(), cooling.fields.size());
    EXPECT_EQ(grid.GetRowCount(), cooling.records.size() + 1);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(Headings(grid).value(1).toStdString(), "Outdoor dry bulb (℃)");
    EXPECT_EQ(grid.GetItemText(1, 2), cooling.records[0][2]);
    // Each run of equal ratios is one block of the first column, below the header.
    std::vector<std::pair<int, int>> expected;
    for (const auto& [first, last] : EqualRuns(cooling))
        expected.emplace_back(first + 1, last + 1);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Blocks(grid), expected);

    ClickEntry(tables, 3);
    const CapacityTable heating = ReadCapacityTable(QStringLiteral("VMA-560_H"));
    EXPECT_EQ(grid.GetRowCount(), heating.records.size() + 1);
    EXPECT_EQ(grid.GetItemText(1, 2), heating.records[0][2]);
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(CapacityTableDialog, EnglishHeadingsAreWordsWithTheirUnits)
{
    CCapaticyTableDlg dialog({QStringLiteral("VOA-160"), QStringLiteral("VWA-224")});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QListWidget& tables = *dialog.Tables();
    ASSERT_EQ(tables.count(), 4);
    const struct
    {
        int entry;
        QStringList headings;
    } cases[] = {
        {1,
         {"Combination ratio (%)", "Outdoor dry bulb (℃)", "Total capacity at 16℃ (kW)",
          "Power input at 16℃ (kW)", "Total capacity at 18℃ (kW)", "Power input at 18℃ (kW)",
          "Total capacity at 20℃ (kW)", "Power input at 20℃ (kW)", "Total capacity at 22℃ (kW)",
          "Power input at 22℃ (kW)", "Total capacity at 24℃ (kW)", "Power input at 24℃ (kW)"}},
        {2, {"Combination ratio (%)",
             "Water inlet temperature (℃)",
             "Water flow (m^3/h)",
             "Total capacity at 14℃ (kW)",
             "Sensible capacity at 14℃ (kW)",
             "Power input at 14℃ (kW)",
             "Total capacity at 16℃ (kW)",
             "Sensible capacity at 16℃ (kW)",
             "Power input at 16℃ (kW)",
             "Total capacity at 18℃ (kW)",
             "Sensible capacity at 18℃ (kW)",
             "Power input at 18℃ (kW)",
             "Total capacity at 19℃ (kW)",
             "Sensible capacity at 19℃ (kW)",
             "Power input at 19℃ (kW)",
             "Total capacity at 20℃ (kW)",
             "Sensible capacity at 20℃ (kW)",
             "Power input at 20℃ (kW)",
             "Total capacity at 22℃ (kW)",
             "Sensible capacity at 22℃ (kW)",
             "Power input at 22℃ (kW)"}},
    };
    for (const auto& k : cases) {
        ClickEntry(tables, k.entry);
        EXPECT_EQ(Headings(*dialog.Grid()).join(" | ").toStdString(),
                  k.headings.join(" | ").toStdString())
            << tables.item(k.entry)->text().toStdString();
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(CapacityTableDialog, AModelWithoutTablesShowsNothing)
{
    CCapaticyTableDlg dialog({QStringLiteral("NO-SUCH"), QStringLiteral("NO-SUCH")});
    dialog.show();
    EXPECT_EQ(dialog.Tables()->count(), 2);
    EXPECT_EQ(dialog.Grid()->GetRowCount(), 0);
    EXPECT_EQ(dialog.Grid()->GetColumnCount(), 0);
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();

    // No models: an empty list and the empty grid it starts with.
    CCapaticyTableDlg empty({});
    EXPECT_EQ(empty.Tables()->count(), 0);
    EXPECT_EQ(empty.Grid()->GetRowCount(), 25);
    EXPECT_EQ(empty.Grid()->GetColumnCount(), 3);
}

TEST_F(CapacityTableDialog, LayoutAFifthForTheListAndTheRestForTheGrid)
{
    CCapaticyTableDlg dialog({QStringLiteral("VMA-224")});
    dialog.resize(1000, 600);
    dialog.show();
    const auto* print = dialog.findChild<QPushButton*>(QStringLiteral("print"));
    ASSERT_TRUE(print);
    EXPECT_EQ(print->geometry(), QRect(0, 2, 200, 23));
    EXPECT_EQ(dialog.Tables()->geometry(), QRect(0, 30, 200, 570));
    EXPECT_EQ(dialog.Grid()->geometry(), QRect(202, 0, 798, 600));
}
