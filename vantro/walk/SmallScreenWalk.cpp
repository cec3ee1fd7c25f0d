// The program on a small screen (800x600): the window never leaves the screen's work area, also
// after a language of longer texts came and went, a page taller than its place scrolls to its
// last field, and the project page fits the window's width in every language.
#include "core/testing/TempProgramFolder.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/StepBar.h"
#include "vantro/walk/TextFit.h"
#include "vantro/walk/WalkFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Every language the program speaks: those with a file of texts in data/translations/.
QStringList Languages()
{
    QStringList languages;
    const QDir texts(SourceDir() + QStringLiteral("/data/translations"));
    for (const QFileInfo& file : texts.entryInfoList({QStringLiteral("*.tsv")}, QDir::Files))
        if (file.completeBaseName() != QLatin1String("languages"))
            languages << file.completeBaseName();
    return languages;
}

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
        EXPECT_GE(each->height(), each->minimumSizeHint().height())
            << qPrintable(each->objectName());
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

// The project page of a new project in each language: as wide as the window's place at most,
// with no text cut and the step bar's captions apart.
TEST_F(WalkTest, SmallScreenInEveryLanguage)
{
    if (dlg->screen()->availableGeometry().height() > 600)
        GTEST_SKIP() << "a screen of 800x600 is needed, as vantro_walk_small_screen gives";
    const QStringList languages = Languages();
    ASSERT_FALSE(languages.isEmpty());
    QStringList faults;
    for (const QString& language : languages) {
        SCOPED_TRACE(qPrintable(language));
        restart();
        chooseLanguage(language);
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
        ASSERT_EQ(dlg->Step(), kStepProject);
        walker->shot(QStringLiteral("small-project-") + language);
        ExpectOnTheScreen(*dlg);
        auto* frame = Find<QScrollArea>(dlg.get(), QStringLiteral("PageFrame"));
        const QWidget* project = page(WizardPageId::Project);
        if (frame->horizontalScrollBar()->isVisible() ||
            project->width() > frame->viewport()->width())
            faults << language + QStringLiteral(": the page is %1 px wide in a place of %2")
                                     .arg(project->width())
                                     .arg(frame->viewport()->width());
        for (const CutText& cut : CutTexts(dlg.get()))
            faults << language + QStringLiteral(": ") + cut.Describe();
        const CStepBar* bar = dlg->Bar(StepBar::Project);
        for (int left = 0; left < 2; ++left)
            for (int right = left + 1; right < 3; ++right)
                if (bar->Button(left)->geometry().intersects(bar->Button(right)->geometry()))
                    faults << language +
                                  QStringLiteral(": the step bar's \"%1\" on \"%2\"")
                                      .arg(bar->Button(left)->text(), bar->Button(right)->text());
    }
    EXPECT_EQ(faults, QStringList()) << qPrintable(faults.join('\n'));
}

} // namespace
