#include "core/testing/InteractionRecorder.h"
#include "core/ui/testing/FakeMainDlg.h"
#include "diagrams/ui/pipedraw/DrawShowDialog.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Project.h"
#include "project/tests/ProjectBuilder.h"
#include "selection/ui/manager/SystemMangerDlg.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// The page makes the system manager, whose More button shows the page's result panel beside
// the list of systems and hides it again.
TEST(DrawingPageSystemManager, MoreTogglesTheResultPanelBesideTheList)
{
    InteractionRecorder user;
    CProject project;
    CDrawingDlg page;
    page.resize(800, 600);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto* panel = dynamic_cast<CSystemMangerDlg*>(page.SystemManager());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, g_pSystemManagerDlg);
    // At the screen's left, so that the result panel has room beside the list.
    panel->setGeometry(QRect(panel->screen()->availableGeometry().topLeft(), QSize(200, 400)));
    panel->show();
    ASSERT_NE(page.ResultPanel(), nullptr);
    page.ResultPanel()->hide();

    panel->OnMore();
    EXPECT_TRUE(page.ResultPanel()->isVisible());
    const QRect list = panel->List()->geometry();
    EXPECT_EQ(page.ResultPanel()->pos(), panel->mapToGlobal(QPoint(list.right() + 9, list.top())));
    panel->OnMore();
    EXPECT_FALSE(page.ResultPanel()->isVisible());
}

// The main window whose piping page is the page under test.
class PanelMainDlg : public FakeMainDlg
{
public:
    PanelMainDlg() : FakeMainDlg(kStepPiping, StepBar::Piping) {}
    ISystemManagerPanel* SystemManager() override { return page ? page->SystemManager() : nullptr; }
    CDrawingDlg* page = nullptr;
};

// A calculation refreshes the panel's status marks: a system that no longer passes shows so.
TEST(DrawingPageSystemManager, ACalculationRefreshesTheStatusMarks)
{
    InteractionRecorder user;
    PanelMainDlg main;
    CProject project;
    CUnitSystem* system = build::System(project, QStringLiteral("GROUP1"));
    CDrawingDlg page;
    main.page = &page;
    project.CurrentSystem().Set(system);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto* panel = dynamic_cast<CSystemMangerDlg*>(page.SystemManager());
    ASSERT_NE(panel, nullptr);
    system->m_bCalcPassed = 1;
    panel->FillSystemList();
    ASSERT_EQ(panel->List()->GetItemText(0, 1), QString::fromUtf16(CSystemMangerDlg::kPassedMark));
    EXPECT_EQ(page.CalculateSystem(1), 0) << "an outdoor unit alone is no piping";
    EXPECT_EQ(panel->List()->GetItemText(0, 1), QString::fromUtf16(CSystemMangerDlg::kFailedMark));
    main.page = nullptr;
}
