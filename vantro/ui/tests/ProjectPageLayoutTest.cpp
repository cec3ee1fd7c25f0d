// The project page's grid: two pairs of label and field a row where the page has the room, the
// right pair below the left one where it has not, and beside it again once the room is back.
#include "vantro/ui/ProjectPageLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A field's row: the same line as the other, or wholly below it.
bool Beside(const QWidget* left, const QWidget* right)
{
    return right->y() < left->y() + left->height() && left->y() < right->y() + right->height();
}

TEST(ProjectPageLayout, PairsStandSideBySideWhereTheyFitAndOneBelowTheOtherWhereNot)
{
    QWidget page;
    auto* grid = new CProjectPageLayout(&page);
    const auto label = [&](const char* text, int row, int column) {
        auto* shown = new QLabel(QString::fromUtf8(text), &page);
        shown->setWordWrap(true);
        grid->addWidget(shown, row, column);
        return shown;
    };
    auto* title = new QLabel(QStringLiteral("Klimadaten"), &page);
    grid->addWidget(title, 0, 0, 4);
    QLabel* dry = label("Außen-Trockenkugeltemperatur Sommer:", 1, 0);
    auto* dryField = new QLineEdit(&page);
    grid->addWidget(dryField, 1, 1);
    QLabel* wet = label("Außen-Feuchtkugeltemperatur Sommer:", 1, 2);
    auto* wetField = new QLineEdit(&page);
    grid->addWidget(wetField, 1, 3);
    auto* left = new QToolButton(&page);
    left->setText(QStringLiteral("Grad Celsius"));
    grid->addWidget(left, 2, 0, 2);
    auto* right = new QToolButton(&page);
    right->setText(QStringLiteral("Grad Fahrenheit"));
    grid->addWidget(right, 2, 2, 2);
    page.show();

    const int least = page.minimumSizeHint().width();
    const int wide = 4 * least;
    const int lowWide = page.heightForWidth(wide);
    const int lowNarrow = page.heightForWidth(least);
    EXPECT_GT(lowNarrow, lowWide);
    struct Step
    {
        const char* what;
        int width;
        bool sideBySide;
    };
    // The wide geometry comes twice, the same each time: the pairs go back beside each other.
    for (const Step step :
         {Step{"wide", wide, true}, Step{"narrow", least, false}, Step{"wide again", wide, true}}) {
        SCOPED_TRACE(step.what);
        page.resize(step.width, std::max(lowWide, lowNarrow));
        grid->activate();
        EXPECT_EQ(grid->SideBySide(), step.sideBySide);
        EXPECT_EQ(Beside(dryField, wetField), step.sideBySide);
        EXPECT_EQ(Beside(left, right), step.sideBySide);
        EXPECT_EQ(grid->Column(wet), step.sideBySide ? 2 : 0);
        // The labels stand left of their fields, the title above them all.
        for (const auto& [text, field] : {std::pair{dry, dryField}, std::pair{wet, wetField}}) {
            EXPECT_TRUE(Beside(text, field));
            EXPECT_LE(text->x() + text->width(), field->x());
            EXPECT_LE(title->y() + title->height(), text->y());
        }
        // Nothing past the page's right edge.
        for (const QWidget* each : {static_cast<QWidget*>(wetField), static_cast<QWidget*>(right)})
            EXPECT_LE(each->x() + each->width(), page.width());
    }
}

} // namespace
