// The second walk: a project drawn directly, without loads: the first system named when the
// piping page opens, joints, a distributor, MS boxes and indoor units dragged from the strip
// onto the drawing, calculated, and the report.
#include "core/base/IDPEx.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/WindowFrame.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/PlacementRules.h"
#include "diagrams/ui/pipedraw/DrawPictureStatic.h"
#include "diagrams/ui/pipedraw/DrawShowDialog.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "project/UnitSystem.h"
#include "reports/ui/ResultDlg.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/StepBar.h"
#include "vantro/walk/PipingSteps.h"
#include "vantro/walk/WalkFixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>

namespace {

TEST_F(WalkTest, DrawDirectly)
{
    walker->shot(QStringLiteral("draw-01-start"));
    walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
    ASSERT_EQ(dlg->Step(), kStepProject);
    QWidget* project = page(WizardPageId::Project);
    walker->type(Find(project, QStringLiteral("ProjectName")), QStringLiteral("Drawn office"));
    walker->click(Find(project, QStringLiteral("DrawDirectly")));
    // The main window's menu opens over its own background only, not over a page.
    QStringList items;
    walker->readNextMenu(&items);
    walker->rightClick(dlg.get(), QPoint(100, dlg->height() - 150));
    EXPECT_EQ(items, QStringList{"About"});
    walker->rightClick(button(CVantroDlg::kHelpButton));
    walker->rightClick(project, QPoint(project->width() - 5, project->height() - 5));
    walker->shot(QStringLiteral("draw-02-project"));
    EXPECT_EQ(dlg->Project().m_szProjectName, "Drawn office");

    // Saving by time, chosen from the main menu: NEXT asks for the project's file at once,
    // proposing the project's name.
    walker->onNextMenu(QStringLiteral("Save Auto"));
    walker->onNextModal([this](QWidget* dialog) {
        walker->click(Find(dialog, QStringLiteral("SaveAuto")));
        walker->click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    walker->click(button(CVantroDlg::kMainButton));
    walker->waitAnswered();
    recorder.files.push_back({folder.file(QStringLiteral("drawn.csp"))});
    walker->onNextModal([this](QWidget* dialog) {
        walker->type(Find(dialog, QStringLiteral("Name")), QStringLiteral("Office HP"));
        walker->shotOf(dialog, QStringLiteral("draw-03-system-name"));
        walker->click(Find(dialog, QStringLiteral("OK")));
    });
    next();
    EXPECT_EQ(dlg->Step(), kStepPiping);
    ASSERT_EQ(recorder.fileRequests.size(), 1);
    EXPECT_TRUE(recorder.fileRequests.front().save);
    EXPECT_EQ(recorder.fileRequests.front().fileName, "Drawn office.csp");
    EXPECT_EQ(dlg->Project().m_szFilePath, folder.file(QStringLiteral("drawn.csp")));
    walker->shot(QStringLiteral("draw-04-piping"));
    EXPECT_EQ(takeMessages(), QStringList());

    auto* piping = qobject_cast<CDrawingDlg*>(page(WizardPageId::Piping));
    ASSERT_TRUE(piping);
    CUnitSystem* first = piping->System();
    ASSERT_TRUE(first);
    CEquipmentMap* root = first->m_EquipmentAr.front().get();
    chooseOutdoorUnit(root, 0);
    walker->shot(QStringLiteral("draw-05-outdoor"));
    closeOutdoorDialog();
    EXPECT_FALSE(first->m_OutUnit.m_szModel.isEmpty());

    CEquipmentMap* joint = dropTile(kTileJoint, root->Child(0));
    ASSERT_TRUE(joint);
    EXPECT_EQ(joint->m_nStyle, kBranchJoint);
    walker->shot(QStringLiteral("draw-06-joint"));
    dropUnit(4, joint->Child(CMP2Map::kRight), QStringLiteral("draw-07-indoor"));
    CEquipmentMap* distributor = dropTile(kTileDistributor, joint->Child(CMP2Map::kLeft));
    ASSERT_TRUE(distributor);
    ASSERT_EQ(distributor->m_nStyle, kDistributor);
    // Every outlet of the distributor takes a unit.
    const int models[] = {1, 2, 3, 3};
    for (int outlet = 0; outlet < 4; ++outlet)
        dropUnit(models[outlet], distributor->Child(outlet));
    EXPECT_EQ(first->GetIndoorUnitCount(), 5);
    walker->shot(QStringLiteral("draw-08-units"));
    EXPECT_EQ(takeMessages(), QStringList());

    // The canvas's own menu calculates.
    walker->onNextMenu(QStringLiteral("Calculate"));
    walker->rightClick(Canvas(piping), EmptyPlace(piping));
    EXPECT_EQ(first->m_bCalcPassed, 1) << takeMessages().join('\n').toStdString();
    // The result panel with the additional charge opens from the same menu, over the drawing's
    // top right corner: clear of the strip, its zoom slider and the step bar's captions above.
    for (const bool shown : {true, false}) {
        walker->onNextMenu(QStringLiteral("Calculation Result"));
        walker->rightClick(Canvas(piping), EmptyPlace(piping));
        walker->waitAnswered();
        CDrawShowDialog* result = piping->ResultPanel();
        ASSERT_TRUE(result);
        ASSERT_EQ(result->isVisible(), shown);
        if (!shown)
            break;
        EXPECT_TRUE(result->Text().contains(QStringLiteral("Additional Refrigerant")))
            << result->Text().toStdString();
        const auto onScreen = [](const QWidget* widget) {
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        };
        const QRect panel = WaitForFrame(*result);
        EXPECT_TRUE(onScreen(Canvas(piping)).contains(panel));
        for (const QWidget* clear : {static_cast<QWidget*>(dlg->Bar(StepBar::Piping)),
                                     piping->Strip(), static_cast<QWidget*>(piping->ZoomSlider())})
            EXPECT_FALSE(panel.intersects(onScreen(clear))) << clear->metaObject()->className();
        walker->shot(QStringLiteral("draw-09-calculated"));
    }
    EXPECT_EQ(takeMessages(), QStringList());

    // A second system from the system manager's menu, opened by a double click on its line.
    CUnitSystem* second = newSystem(QStringLiteral("Meeting HP"));
    ASSERT_TRUE(second);
    EXPECT_EQ(piping->System(), second);
    walker->shot(QStringLiteral("draw-10a-new-system"));
    root = second->m_EquipmentAr.front().get();
    chooseOutdoorUnit(root, 0);
    closeOutdoorDialog();
    joint = dropTile(kTileJoint, root->Child(0));
    ASSERT_TRUE(joint);
    dropUnit(4, joint->Child(CMP2Map::kRight));
    dropUnit(5, joint->Child(CMP2Map::kLeft));
    EXPECT_EQ(second->GetIndoorUnitCount(), 2);
    walker->shot(QStringLiteral("draw-10-second"));
    EXPECT_EQ(takeMessages(), QStringList());

    // A heat-recovery system: the strip offers the MS box as soon as the outdoor unit chosen
    // takes three pipes, and every unit hangs below an MS box.
    CUnitSystem* third = newSystem(QStringLiteral("Lab HR"), QStringLiteral("VRF-R"));
    ASSERT_TRUE(third);
    root = third->m_EquipmentAr.front().get();
    chooseOutdoorUnit(root, 0);
    closeOutdoorDialog();
    EXPECT_EQ(third->m_OutUnit.m_szModel, "VRR-224");
    EXPECT_TRUE(OfferedTile(piping, kTileMsBox));
    EXPECT_FALSE(OfferedTile(piping, kTileDistributor));
    walker->shot(QStringLiteral("draw-10b-recovery-strip"));
    joint = dropTile(kTileJoint, root->Child(0));
    ASSERT_TRUE(joint);
    CEquipmentMap* leftBox = dropTile(kTileMsBox, joint->Child(CMP2Map::kLeft));
    CEquipmentMap* rightBox = dropTile(kTileMsBox, joint->Child(CMP2Map::kRight));
    ASSERT_TRUE(leftBox && rightBox);
    EXPECT_EQ(leftBox->m_nStyle, kMsBox);
    dropUnit(4, leftBox->Child(0));
    // The tree grows wider than the window: the drawing zoomed out with the slider's handle.
    auto* zoom = Find<QSlider>(piping, QStringLiteral("zoom"));
    ASSERT_TRUE(zoom);
    QStyleOptionSlider handle;
    handle.initFrom(zoom);
    handle.orientation = zoom->orientation();
    handle.minimum = zoom->minimum();
    handle.maximum = zoom->maximum();
    handle.sliderPosition = handle.sliderValue = zoom->value();
    const QPoint grip =
        zoom->style()
            ->subControlRect(QStyle::CC_Slider, &handle, QStyle::SC_SliderHandle, zoom)
            .center();
    walker->drag(zoom, grip, zoom, grip - QPoint(15, 0));
    EXPECT_LT(zoom->value(), 80);
    CEquipmentMap* lower = dropTile(kTileJoint, rightBox->Child(0));
    ASSERT_TRUE(lower);
    dropUnit(4, lower->Child(CMP2Map::kLeft));
    dropUnit(4, lower->Child(CMP2Map::kRight));
    EXPECT_EQ(third->GetIndoorUnitCount(), 3);
    EXPECT_EQ(takeMessages(), QStringList());
    walker->onNextMenu(QStringLiteral("Calculate"));
    walker->rightClick(Canvas(piping), EmptyPlace(piping));
    EXPECT_EQ(third->m_bCalcPassed, 1) << takeMessages().join('\n').toStdString();
    walker->shot(QStringLiteral("draw-10c-recovery-calculated"));
    // Each joint's dialog offers the parts of the pipes it carries: three above the MS boxes,
    // two below one.
    const auto offered = [&](CEquipmentMap* node) {
        walker->onNextMenu(QStringLiteral("Edit"));
        walker->rightClick(Canvas(piping), CentreOf(piping, node));
        QWidget* dialog = ShownWindow(QStringLiteral("CBranchNodeDlg"));
        QStringList parts;
        if (auto* models = Find<QComboBox>(dialog, QStringLiteral("models")))
            for (int i = 0; i < models->count(); ++i)
                parts << models->itemText(i);
        if (dialog)
            walker->click(Find(dialog, QStringLiteral("cancel")));
        return parts;
    };
    EXPECT_EQ(offered(joint), QStringList({"FQH-01", "FQH-02"}));
    EXPECT_EQ(offered(lower), QStringList({"FQ-01", "FQ-02"}));
    EXPECT_EQ(takeMessages(), QStringList());

    next();
    EXPECT_EQ(dlg->Step(), kStepController) << takeMessages().join('\n').toStdString();
    walker->shot(QStringLiteral("draw-11-controllers"));
    next();
    EXPECT_EQ(dlg->Step(), kStepWiring) << takeMessages().join('\n').toStdString();
    walker->shot(QStringLiteral("draw-12-wiring"));
    next();
    EXPECT_EQ(dlg->Step(), kStepResult) << takeMessages().join('\n').toStdString();
    walker->shot(QStringLiteral("draw-13-results"));
    EXPECT_EQ(takeMessages(), QStringList());
    auto* results = qobject_cast<CResultDlg*>(page(WizardPageId::Result));
    ASSERT_TRUE(results);
    const QString report = results->Browser()->toPlainText();
    for (const char* name : {"Office HP", "Meeting HP", "Lab HR"})
        EXPECT_TRUE(report.contains(QLatin1String(name))) << report.toStdString();
    EXPECT_TRUE(report.contains(first->m_OutUnit.m_szModel)) << report.toStdString();

    saveAndClose();
    reopen(folder.file(QStringLiteral("drawn.csp")));
    // The results need the wiring drawn in this run: through the controller and wiring steps.
    walker->click(button(CVantroDlg::kControllerButton));
    next();
    next();
    EXPECT_EQ(dlg->Step(), kStepResult) << takeMessages().join('\n').toStdString();
    results = qobject_cast<CResultDlg*>(page(WizardPageId::Result));
    EXPECT_EQ(results->Browser()->toPlainText(), report);
}

} // namespace
