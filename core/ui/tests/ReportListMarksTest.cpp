#include "core/ui/ReportListMarks.h"

#include "core/base/tests/PrintQString.h"
#include "platform/widgets/ReportCtrl.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

const QColor Marked(49, 106, 197);

// A list of model (column 0) and value (column 1) rows.
std::unique_ptr<CReportCtrl> MakeList(const QList<QStringList>& rows)
{
    auto list = std::make_unique<CReportCtrl>();
    list->InsertColumn(0, "Model");
    list->InsertColumn(1, "Value");
    list->InsertColumn(2, "Note");
    for (const QStringList& row : rows) {
        const int r = list->InsertItem(-1, row[0]);
        list->SetItemText(r, 1, row[1]);
    }
    return list;
}

// The rows whose every cell has the background colour.
QList<int> RowsIn(const CReportCtrl& list, const QColor& background)
{
    QList<int> rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        bool all = true;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            all = all && list.GetItemBkColor(row, column) == background;
        if (all)
            rows << row;
    }
    return rows;
}

} // namespace

TEST(ReportListMarks, MarkClosestRow)
{
    struct Case
    {
        const char* name;
        QList<QStringList> rows;
        const char* key;
        double target;
        QList<int> want;
    };
    const Case cases[] = {
        {"closest", {{"A", "2.2"}, {"B", "2.8"}, {"C", "3.6"}}, "", 2.7, {1}},
        {"tie goes to the later row", {{"A", "2"}, {"B", "4"}}, "", 3, {1}},
        {"the key row ends the search", {{"A", "2.8"}, {"B", "2.8"}, {"C", "2.8"}}, "B", 2.8, {1}},
        {"a closer row after the key row is not reached",
         {{"A", "2.0"}, {"B", "2.5"}, {"C", "2.8"}},
         "B",
         2.8,
         {1}},
        {"the key row must be as close as those before",
         {{"A", "2.8"}, {"B", "3.6"}, {"C", "5"}},
         "B",
         2.8,
         {0}},
        {"texts without a number count as 0", {{"A", "n/a"}, {"B", "9"}}, "", 1, {0}},
        {"empty list", {}, "A", 1, {}},
    };
    for (const Case& c : cases) {
        const auto list = MakeList(c.rows);
        MarkClosestRow(c.key, 0, 1, false, c.target, *list);
        EXPECT_EQ(RowsIn(*list, Marked), c.want) << c.name;
        for (int row : c.want)
            EXPECT_EQ(list->GetItemTextColor(row, 2), QColor(Qt::white)) << c.name;
    }
}

TEST(ReportListMarks, PlainMarkIsBlackOnWhiteAndOtherRowsStay)
{
    const auto list = MakeList({{"A", "1"}, {"B", "2"}});
    list->SetItemBkColor(0, 0, Qt::yellow);
    MarkClosestRow("", 0, 1, true, 2, *list);
    EXPECT_EQ(RowsIn(*list, Qt::white), QList<int>{1});
    EXPECT_EQ(list->GetItemTextColor(1, 0), QColor(Qt::black));
    EXPECT_EQ(list->GetItemBkColor(0, 0), QColor(Qt::yellow));
    EXPECT_FALSE(list->GetItemBkColor(0, 1).isValid());
}

TEST(ReportListMarks, MarkClosestRowPart)
{
    // Cooling capacity at high / middle / low fan.
    const QList<QStringList> rows = {{"A", "2.8/2.5/2.2"}, {"B", "3.6/3.2/2.8"}, {"C", "4.5"}};
    struct Case
    {
        int part;
        double target;
        int want;
    };
    const Case cases[] = {
        {0, 3.6, 1}, {1, 2.5, 0}, {2, 2.8, 1}, {7, 2.8, 0}, {-1, 3.6, 1}, {0, 4.4, 2},
    };
    for (const Case& c : cases) {
        const auto list = MakeList(rows);
        MarkClosestRowPart("", 0, 1, false, c.part, c.target, *list);
        EXPECT_EQ(RowsIn(*list, Marked), QList<int>{c.want}) << c.part << " " << c.target;
    }
}

TEST(ReportListMarks, ShowColumnIfNonZero)
{
    struct Case
    {
        const char* name;
        QList<QStringList> rows;
        int want;
    };
    const Case cases[] = {
        {"only the first row", {{"A", "12"}, {"B", "0"}, {"C", ""}}, 120},
        {"only the last row", {{"A", "0"}, {"B", "0.001"}}, 120},
        {"zeros and texts", {{"A", "0"}, {"B", "0.000001"}, {"C", "n/a"}, {"D", "-5"}}, 0},
        {"fewer rows than the column's number", {{"A", "5"}}, 120},
        {"empty list", {}, 0},
    };
    for (const Case& c : cases) {
        const auto list = MakeList(c.rows);
        list->SetColumnWidth(1, 50);
        ShowColumnIfNonZero(1, *list);
        EXPECT_EQ(list->GetColumnWidth(1), c.want) << c.name;
    }
    // A heading longer than the shown width, as another language writes it, widens it.
    const auto list = MakeList({{"A", "5"}});
    list->SetColumnHeading(1, QStringLiteral("Теплопроизводительность"));
    ShowColumnIfNonZero(1, *list);
    EXPECT_GT(list->GetColumnWidth(1), 120);
    EXPECT_GE(list->GetColumnWidth(1), list->horizontalHeader()->sectionSizeHint(1));
}
