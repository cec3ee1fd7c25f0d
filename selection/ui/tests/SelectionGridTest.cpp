// The selection grids' title row in long-word languages: columns widen to the longest word of
// their title, titles break between words only, and the row grows to hold them.
#include "selection/ui/SelectionGrid.h"

#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/Units.h"
#include "platform/grid/GridCtrl.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <gtest/gtest.h>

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
    }
    void TearDown() override { SetTranslator({}); }
};

TEST_F(SelectionGridTitles, EachWordOfATitleFitsItsColumnAndTheRowHoldsEveryLine)
{
    constexpr int count = int(std::size(kCases));
    CGridCtrl grid;
    grid.resize(1200, 300);
    int widths[count];
    GridTitle titles[count];
    for (int c = 0; c < count; ++c) {
        widths[c] = kCases[c].width;
        titles[c] = {kCases[c].key, kCases[c].withUnit};
    }
    InitSelectionGrid(grid, widths, count);
    SetGridTitles(grid, titles, count);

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

} // namespace
