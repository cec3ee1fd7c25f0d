#include "core/ui/Labels.h"

#include "core/base/tests/PrintQString.h"
#include "core/ui/PanelFont.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Labels, CreateLabelPlacesACentredLabel)
{
    QWidget panel;
    QLabel* label = CreateLabel(&panel, "101", 10, 100, 90);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), &panel);
    EXPECT_EQ(label->text(), "101");
    EXPECT_EQ(label->geometry(), QRect(12, 92, 76, 16)); // (x1 + 2, y - 8) to (x2 - 2, y + 8)
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->font(), panel.font()); // no panel font yet
}

TEST(Labels, CreateLabelUsesThePanelFont)
{
    QFont font("Liberation Sans", 17);
    g_pPanelFont = &font;
    QWidget panel;
    const QLabel* label = CreateLabel(&panel, "R2", 0, 20, 40);
    g_pPanelFont = nullptr;
    EXPECT_EQ(label->font().pointSize(), 17);
}
