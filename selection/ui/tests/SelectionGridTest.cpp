// The selection grids' title row in long-word languages: columns widen to the longest word of
// their title, titles break between words only, and the row grows to hold them.
#include "selection/ui/SelectionGrid.h"

#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/Units.h"
#include "gridext/ColumnFit.h"
#include "platform/grid/GridCtrl.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The grid's text margins and its line, as a title cell draws them.
constexpr int kCellMargins = 2 * 4 + 1;

struct TitleCase
{
    const char* key;
    const char* translated;
    int width; // the column's width before the titles
    bool withUnit;
};

const TitleCase kCases[] = {
    {"IU Model", "Innengerätemodell", 30, false},            // one word, wider than the column
    {"IU No.", "Innengerät Nr.", 40, false},                 // a long word and a short one
    {"Model", "Modell", 200, false},                         // room to spare: width kept
    {"IU Type", "Тип внутреннего блока", 60, false},         // several lines, none broken
    {"Cool Capacity", "Холодопроизводительность", 50, true}, // with the power unit
    {"Controllers", "控制器型号与名称", 20, false},          // no spaces: one word
    {"System Name", "Название системы", 0, false},           // a hidden column stays hidden
};

QStringList Words(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

class SelectionGridTitles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetTranslator([](const QString& key) {
            for (const TitleCase& c : kCases)
                if (key == QLatin1String(c.key))
                    return QString::fromUtf8(c.translated);
            return key;
        });
        for (const TitleCase& c : kCases) {
            widths.push_back(c.width);
            titles.push_back({c.key, c.withUnit});
        }
    }
    void TearDown() override { SetTranslator({}); }

    void title(CGridCtrl& grid) { SetGridTitles(grid, titles.data(), widths.data(), count); }

    static constexpr int count = int(std::size(kCases));
    std::vector<int> widths;
    std::vector<GridTitle> titles;
};

TEST_F(SelectionGridTitles, EachWordOfATitleFitsItsColumnAndTheRowHoldsEveryLine)
{
    CGridCtrl grid;
    grid.resize(1200, 300);
    InitSelectionGrid(grid, widths.data(), count);
    title(grid);

    const QFontMetrics metrics(grid.font());
    for (int c = 0; c < count; ++c) {
        const TitleCase& t = kCases[c];
        SCOPED_TRACE(t.key);
        QString title = QString::fromUtf8(t.translated);
        if (t.withUnit)
            title += GetPowerUnitSuffix();
        const QString shown = grid.GetItemText(0, c);
        // Lines break between the title's words, every word whole and in its order.
        EXPECT_EQ(Words(shown), Words(title)) << qPrintable(shown);
        if (t.width == 0) {
            EXPECT_EQ(grid.GetColumnWidth(c), 0);
            continue;
        }
        int widest = 0;
        for (const QString& word : Words(title))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        const int room = grid.GetColumnWidth(c) - kCellMargins;
        EXPECT_GE(room, widest);
        // A column already wide enough keeps its width.
        if (t.width - kCellMargins > metrics.horizontalAdvance(title)) {
            EXPECT_EQ(grid.GetColumnWidth(c), t.width);
        }
        // The row holds every line of the title as the cell wraps it.
        const QStringList lines = shown.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), room) << qPrintable(line);
        EXPECT_GE(grid.GetRowHeight(0), int(lines.size()) * metrics.height()) << qPrintable(shown);
    }
    // Several lines were needed somewhere, so the row grew past one line.
    EXPECT_GT(grid.GetRowHeight(0), 2 * metrics.height());
}

// Titled again in a language of shorter words, a grid keeps nothing of the longer ones: its
// columns and title row are those of a grid titled in that language alone, each column as
// wide as its line's text needs.
TEST_F(SelectionGridTitles, AnotherLanguagesTitlesTakeTheColumnsFromTheirOwnWidths)
{
    CGridCtrl switched, alone;
    for (CGridCtrl* grid : {&switched, &alone}) {
        grid->resize(1200, 300);
        InitSelectionGrid(*grid, widths.data(), count);
        grid->SetRowCount(2);
        for (int c = 0; c < count; ++c)
            grid->SetItemText(1, c, QStringLiteral("GROUP-%1").arg(c));
    }
    title(switched);
    SetTranslator({}); // the keys, in English
    title(switched);
    title(alone);
    for (int c = 0; c < count; ++c) {
        SCOPED_TRACE(kCases[c].key);
        EXPECT_EQ(switched.GetColumnWidth(c), alone.GetColumnWidth(c));
        EXPECT_EQ(switched.GetItemText(0, c), alone.GetItemText(0, c));
        if (kCases[c].width > 0) {
            EXPECT_GE(switched.GetColumnWidth(c), ColumnTextWidth(switched, c, 1));
        }
    }
    EXPECT_EQ(switched.GetRowHeight(0), alone.GetRowHeight(0));
}

} // namespace
