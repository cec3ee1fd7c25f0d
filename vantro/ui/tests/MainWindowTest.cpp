#include "core/base/AppPaths.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/MainDlg.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/StepBar.h"
#include "vantro/ui/VantroDlg.h"
#include "vantro/ui/tests/FakePages.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Resource.rcc")));
        dlg = std::make_unique<CVantroDlg>(pages);
        ASSERT_TRUE(dlg->OnInitDialog());
        dlg->show();
    }

    QWidget* page(WizardPageId id) const { return dlg->Page(id); }

    TempProgramFolder folder;
    InteractionRecorder recorder;
    FakePageFactory pages;
    std::unique_ptr<CVantroDlg> dlg;
};

TEST_F(MainWindow, StartsOnTheStartScreenWithThePagesOfTheFactoryHidden)
{
    EXPECT_EQ(g_pMainDlg, dlg.get());
    EXPECT_EQ(dlg->Step(), kStepStart);
    EXPECT_TRUE(dlg->OpenPage()->isVisible());
    EXPECT_NE(dynamic_cast<FakeDrawingPage*>(page(WizardPageId::Piping)), nullptr);
    EXPECT_NE(dynamic_cast<FakeResultPage*>(page(WizardPageId::Result)), nullptr);
    for (auto id : {WizardPageId::Project, WizardPageId::Load, WizardPageId::IUSelection,
                    WizardPageId::IUGroup, WizardPageId::OUSelection, WizardPageId::Piping,
                    WizardPageId::Controller, WizardPageId::Wiring, WizardPageId::Result,
                    WizardPageId::Complete}) {
        EXPECT_EQ(page(id)->parentWidget(), dlg.get());
        EXPECT_FALSE(page(id)->isVisible());
    }
    for (int i = 0; i < CVantroDlg::kButtonCount; ++i)
        EXPECT_FALSE(dlg->NavButton(i)->isVisible()) << i;
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(MainWindow, NewShowsTheProjectPageWithItsBarAndTheWizardButtons)
{
    dlg->FileCommands().OnNew();
    EXPECT_EQ(dlg->Step(), kStepProject);
    EXPECT_FALSE(dlg->OpenPage()->isVisible());
    EXPECT_TRUE(page(WizardPageId::Project)->isVisible());
    EXPECT_TRUE(dlg->Bar(StepBar::Project)->isVisible());
    EXPECT_FALSE(dlg->Bar(StepBar::Selection)->isVisible());
    for (int i = 0; i < CVantroDlg::kButtonCount; ++i)
        EXPECT_TRUE(dlg->NavButton(i)->isVisible()) << i;
}

// The results step asks the piping and wiring pages, writes the report while no page shows,
// then shows the result page without a step bar.
TEST_F(MainWindow, ResultsAreWrittenBeforeTheirPageShows)
{
    dlg->FileCommands().OnNew();
    dlg->SetStepEnabled(kFlagControlSelct, 1);
    dlg->SetStepEnabled(kFlagElectricDraw, 1);
    dlg->Wizard().ShowWiringPage();
    pages.log.calls.clear();
    dlg->Wizard().OnNext();
    EXPECT_EQ(pages.log.calls,
              QStringList({"CheckAllSystemsDrawn", "BuildWires", "CalculateAllSystems",
                           "CheckAllSystemsDrawn", "HidePalette", "WriteResultReport"}));
    EXPECT_EQ(dlg->Step(), kStepResult);
    EXPECT_TRUE(page(WizardPageId::Result)->isVisible());
    for (StepBar bar : {StepBar::Project, StepBar::Load, StepBar::Selection, StepBar::Piping,
                        StepBar::Controller})
        EXPECT_FALSE(dlg->Bar(bar)->isVisible());
}

TEST_F(MainWindow, AFailedReopenIsReportedAndTheProgramGoesOn)
{
    dlg->Project().m_szProjectName = QStringLiteral("Kept");
    dlg->ProductDb().Disconnect();
    QFile::remove(folder.file(QStringLiteral("Product.mdb")));
    EXPECT_EQ(dlg->OpenProductDatabase(), 0);
    EXPECT_EQ(recorder.messageTexts(), QStringList({"Database error"}));
    EXPECT_EQ(dlg->Project().m_szProjectName, "Kept");
}

TEST(MainWindowStart, WithoutTheProductDatabaseTheProgramCannotStart)
{
    TempProgramFolder folder;
    InteractionRecorder recorder;
    FakePageFactory pages;
    CVantroDlg dlg(pages);
    EXPECT_FALSE(dlg.OnInitDialog());
    EXPECT_TRUE(recorder.messageTexts().contains("Database error"));
}

} // namespace
