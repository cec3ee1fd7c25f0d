// The program on a small screen (800x600): the window never leaves the screen's work area, also
// after a language of longer texts came and went, and a page taller than its place scrolls to
// its last field.
#include "vantro/ui/OpenDialog.h"
#include "vantro/walk/WalkFixture.h"

#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Whether the whole widget shows in the scrolled place.
bool InView(QScrollArea* frame, QWidget* widget)
{
    const QRect place(widget->mapTo(frame->viewport(), QPoint()), widget->size());
    return frame->viewport()->rect().contains(place);
}

TEST_F(WalkTest, SmallScreen)
{
    if (dlg->screen()->availableGeometry().height() > 600)
        GTEST_SKIP() << "a screen of 800x600 is needed, as vantro_walk_small_screen gives";
    chooseLanguage(QStringLiteral("Chinese"));
    chooseLanguage(QStringLiteral("English"));
    walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
    ASSERT_EQ(dlg->Step(), kStepProject);
    ExpectOnTheScreen(*dlg);
    // No page is squeezed below what its own layout needs.
    for (auto id : {WizardPageId::Project, WizardPageId::Load, WizardPageId::Controller,
                    WizardPageId::Result}) {
        const QWidget* each = page(id);
        EXPECT_GE(each->width(), each->minimumSizeHint().width()) << qPrintable(each->objectName());
        EXPECT_GE(each->height(), each->minimumSizeHint().height()) << qPrintable(each->objectName());
    }
    // The project page's last choice is below its place: the scroll bar brings it up.
    auto* frame = Find<QScrollArea>(dlg.get(), QStringLiteral("PageFrame"));
    ASSERT_TRUE(frame);
    auto* detailed = Find<QAbstractButton>(page(WizardPageId::Project), QStringLiteral("Detailed"));
    ASSERT_TRUE(detailed);
    EXPECT_FALSE(InView(frame, detailed));
    QScrollBar* bar = frame->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    for (int pages = 0; pages < 5 && !InView(frame, detailed); ++pages)
        walker->click(bar, QPoint(bar->width() / 2, bar->height() - 2 * bar->width()));
    ASSERT_TRUE(InView(frame, detailed));
    walker->click(detailed);
    EXPECT_TRUE(detailed->isChecked());
    EXPECT_EQ(dlg->Project().m_nLoadCalculation, 0);
    // Made as small as it may be, the window still lies in the work area.
    dlg->showNormal();
    dlg->resize(dlg->minimumSize());
    ExpectOnTheScreen(*dlg);
}

} // namespace
