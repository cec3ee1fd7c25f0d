#include "core/base/AppPaths.h"
#include "core/base/ResultsFolder.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/services/PerformanceTableName.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/WholeTableReads.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/NodeViews.h"
#include "diagrams/pipedraw/PipingDrawing.h"
#include "diagrams/pipedraw/PlacementRules.h"
#include "diagrams/piping/PipingCalculation.h"
#include "diagrams/ui/pipedraw/DrawShowDialog.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Project.h"
#include "selection/ui/manager/SystemMangerDlg.h"
#include "selection/ui/manager/SystemNameDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The main window's side of the project: the selection method and the page's canvas.
class PageHost : public IProjectHost
{
public:
    int SelectionMode() const override { return mode; }
    void SetSelectionMode(int m) override { mode = m; }
    IPipingCanvas* PipingCanvas() override { return page ? page->PipingCanvas() : nullptr; }
    int mode = 0;
    CDrawingDlg* page = nullptr;
};

} // namespace

// The drawing page over the delivered catalogue: an 8 HP heat pump "VOA-224" of series VRF-A
// and, chosen by load, cassettes AC-140 and AC-125 (118 % of the outdoor unit,
// the second alone 56 %).
class DrawingPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_folder.copyFromBuild(QStringLiteral("Product.mdb")))
            GTEST_SKIP() << "no Product.mdb in the built program folder";
        ASSERT_EQ(m_db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1), 1);
        SetProductDb(&m_db);
        m_language = std::make_unique<CLanguage>(QStringLiteral("English"));
        g_pLanguage = m_language.get();
        ASSERT_EQ(m_language->LoadTranslations(), 1);
        ASSERT_EQ(LoadProductIndex(m_index), 1);
        project = std::make_unique<CProject>();
        project->SetHost(&host);
        system = AddSystem(QStringLiteral("S1"),
                           {{"4WAY-CASSETTE", "AC-140"}, {"4WAY-CASSETTE", "AC-125"}});
        page = std::make_unique<CDrawingDlg>();
        host.page = page.get();
        page->resize(1000, 700);
        project->CurrentSystem().Set(system);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    void TearDown() override
    {
        host.page = nullptr;
        page.reset();
        project.reset();
        g_pProductIndex = nullptr;
        g_pLanguage = nullptr;
        m_language.reset();
        SetProductDb(nullptr);
    }

    CUnitSystem* AddSystem(const QString& name,
                           const std::vector<std::pair<const char*, const char*>>& units)
    {
        auto owned = std::make_unique<CUnitSystem>(2);
        owned->m_szSystemName = name;
        owned->m_szContents = QStringLiteral("VRF-A");
        owned->m_szRefrigerant = QStringLiteral("R410A");
        COutUnit& outdoor = owned->m_OutUnit;
        outdoor.m_szProductName = QStringLiteral("OUTDOOR-6-22HP");
        outdoor.m_szContents = owned->m_szContents;
        outdoor.m_szRefrigerant = owned->m_szRefrigerant;
        outdoor.m_szModel = QStringLiteral("VOA-224");
        outdoor.m_szCapacityCoolLoad = QStringLiteral("22.4");
        outdoor.m_szCapacityHeatLoad = QStringLiteral("25");
        CUnitSystem* added = project->AddUnitSystem(std::move(owned));
        for (const auto& [product, model] : units) {
            auto row = std::make_unique<CRowData>();
            row->m_szSystemName = name;
            row->m_Unit.m_szProductName = QString::fromLatin1(product);
            row->m_Unit.m_szContents = added->m_szContents;
            row->m_Unit.m_szRefrigerant = added->m_szRefrigerant;
            row->m_Unit.m_szModel = QString::fromLatin1(model);
            EXPECT_EQ(row->m_Unit.LoadSpecifications(), 1);
            added->m_SystemRows.append(row.get());
            project->m_RowList.push_back(std::move(row));
        }
        project->RenumberUnitSystems();
        return added;
    }

    CDrawEquipmentEditor& Editor() { return *page->Editor(); }

    // The window point in the middle of the node's view.
    QPoint At(const CEquipmentMap* node)
    {
        EXPECT_TRUE(node && node->m_pView);
        const DiagramRect r = Editor().VirtualToScreen(*node->m_pView);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    CDrawPictureStatic* Tile(int kind, int n = 0)
    {
        for (CDrawPictureStatic* tile : page->Tiles())
            if (tile->m_nKind == kind && !tile->m_bUsed && n-- == 0)
                return tile;
        return nullptr;
    }

    // Presses the tile and lets go of it over the node's view.
    void Drag(CDrawPictureStatic* tile, const CEquipmentMap* target)
    {
        ASSERT_TRUE(tile);
        QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        const QPoint at = At(target);
        QWidget* viewport = Editor().viewport();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at),
                            QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }

    CEquipmentMap* Root() const { return system->m_EquipmentAr.front().get(); }

    // A joint below the outdoor unit with both cassettes on it, dragged from the strip.
    CEquipmentMap* DrawJointWithBothUnits()
    {
        Drag(Tile(kTileJoint), Root()->Child(0));
        CEquipmentMap* joint = Root()->Child(0);
        Drag(Tile(kTileIndoorUnit, 0), joint->Child(CMP2Map::kRight));
        Drag(Tile(kTileIndoorUnit, 0), joint->Child(CMP2Map::kLeft));
        return joint;
    }

    InteractionRecorder user;
    PageHost host;
    std::unique_ptr<CProject> project;
    CUnitSystem* system = nullptr;
    std::unique_ptr<CDrawingDlg> page;

private:
    TempProgramFolder m_folder;
    CAdoConnection m_db;
    CProductIndex m_index;
    std::unique_ptr<CLanguage> m_language;
};

TEST_F(DrawingPage, DrawCalculateDeleteWithUndoPasteAndCalculateAll)
{
    // The outdoor unit stands at the root; the strip offers the joint and both units.
    ASSERT_EQ(system->m_EquipmentAr.size(), 1u);
    ASSERT_TRUE(Root()->m_pView);
    EXPECT_TRUE(Tile(kTileJoint));
    ASSERT_TRUE(Tile(kTileIndoorUnit, 1));
    EXPECT_FALSE(Tile(kTileIndoorUnit, 2));

    Drag(Tile(kTileJoint), Root()->Child(0));
    CEquipmentMap* joint = Root()->Child(0);
    ASSERT_EQ(joint->m_nStyle, kBranchJoint);
    Drag(Tile(kTileIndoorUnit, 0), joint->Child(CMP2Map::kRight));
    // The placed unit leaves the strip; the other takes the first place.
    Drag(Tile(kTileIndoorUnit, 0), joint->Child(CMP2Map::kLeft));
    ASSERT_EQ(system->GetIndoorUnitCount(), 2);
    EXPECT_FALSE(Tile(kTileIndoorUnit));
    EXPECT_EQ(user.messageTexts(), QStringList());
    // Every node has its view; the pipe lines join the root, the joint and both units.
    for (const auto& node : system->m_EquipmentAr)
        EXPECT_TRUE(node->m_pView);
    EXPECT_EQ(Editor().Drawing().PipeLines().size(), 3u);

    ASSERT_EQ(page->CalculateSystem(1), 1) << user.messageTexts().join("\n").toStdString();
    const QString result = page->ResultPanel()->Text();
    EXPECT_TRUE(result.startsWith("CALCULATION RESULT\n\n"));
    for (const QString& line : system->m_ResultLines)
        EXPECT_TRUE(result.contains(line)) << line.toStdString();
    EXPECT_TRUE(system->m_ResultLines.join("\n").contains("kg"))
        << system->m_ResultLines.join("\n").toStdString();
    const QString emf = CPipingCalculation::ImagePath(*system);
    EXPECT_TRUE(ShownPath(emf).endsWith("result/image/" + system->m_szKeyName + ".emf"))
        << emf.toStdString();
    EXPECT_GT(QFileInfo(emf).size(), 0);
    EXPECT_GT(QFileInfo(emf.left(emf.size() - 4) + ".bmp").size(), 0);
    // Preview hands the drawing's bitmap to the desktop by its folder's name.
    Editor().DoCommand(CDrawEquipmentEditor::kCmdPreview);
    EXPECT_EQ(user.opened,
              QStringList{GetAppDirectory() + "/result/image/" + system->m_szKeyName + ".bmp"});
    EXPECT_EQ(user.messageTexts(), QStringList());

    // Delete&Undo on the right unit: the joint goes, the left unit takes its place with both
    // pipe lengths; by load the unit's row stays and its tile comes back.
    CEquipmentMap* right = joint->Child(CMP2Map::kRight);
    CEquipmentMap* left = joint->Child(CMP2Map::kLeft);
    const double lengths = joint->m_Pipe.m_dbLength + left->m_Pipe.m_dbLength;
    Editor().SelectView(right->m_pView);
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->findChild<QPushButton*>("deleteUndo")->click();
    });
    Editor().DoCommand(CDrawEquipmentEditor::kCmdDelete);
    ASSERT_EQ(system->m_EquipmentAr.size(), 2u);
    EXPECT_EQ(Root()->Child(0), left);
    EXPECT_DOUBLE_EQ(left->m_Pipe.m_dbLength, lengths);
    EXPECT_EQ(system->m_SystemRows.size(), 2);
    EXPECT_TRUE(Tile(kTileIndoorUnit));
    EXPECT_EQ(Editor().SelectedView(), nullptr);

    // Drawn directly, the copied unit is pasted in place of the left one after the user
    // agrees; the copy is the clipboard's own, so the unit it came from may go.
    host.mode = 1;
    Editor().SelectView(left->m_pView);
    Editor().DoCommand(CDrawEquipmentEditor::kCmdCopy);
    ASSERT_TRUE(Editor().CopiedUnit());
    const QString model = static_cast<CInUnitMap*>(left)->m_pUnit->m_szModel;
    EXPECT_EQ(Editor().CopiedUnit()->m_szModel, model);
    user.answers.push_back(MessageAnswer::Ok);
    Editor().DoCommand(CDrawEquipmentEditor::kCmdPaste);
    auto* pasted = static_cast<CInUnitMap*>(Root()->Child(0));
    ASSERT_EQ(pasted->m_nStyle, kIndoorUnit);
    EXPECT_NE(pasted, left);
    EXPECT_EQ(pasted->m_pUnit->m_szModel, model);

    // Every system calculated and checked: the second system is not drawn yet.
    CUnitSystem* second = AddSystem(QStringLiteral("S2"), {});
    user.messages.clear();
    EXPECT_EQ(page->CalculateAllSystems(), 0);
    EXPECT_EQ(user.messageTexts(), QStringList{"S2system haven't finished piping drawing"});
    project->DeleteUnitSystem(second);
    project->RenumberUnitSystems();
    user.messages.clear();
    EXPECT_EQ(page->CalculateAllSystems(), 1) << user.messageTexts().join("\n").toStdString();
}

// The wiring page shows the system manager beside it and has it calculate every system while
// this page is hidden: each system is calculated all the same, and passes.
TEST_F(DrawingPage, TheManagerCalculatesEverySystemWhileThePageIsHidden)
{
    DrawJointWithBothUnits();
    ASSERT_EQ(page->CalculateSystem(1), 1) << user.messageTexts().join("\n").toStdString();
    page->hide();
    project->CurrentSystem().Set(nullptr); // as the wiring page leaves the editor
    system->m_bCalcPassed = 0;
    user.messages.clear();
    page->SystemManager()->CalculateAll();
    EXPECT_EQ(system->m_bCalcPassed, 1) << user.messageTexts().join("\n").toStdString();
    EXPECT_EQ(project->CurrentSystem().Get(), system);
}

// The manager's Calculate All leaves a system it calculated when nothing changed since, its
// result shown again in the panel, and calculates it again after an edit.
TEST_F(DrawingPage, TheManagerKeepsTheResultItCalculatedUntilAnEdit)
{
    CEquipmentMap* joint = DrawJointWithBothUnits();
    auto* panel = g_pDrawShowDlg ? g_pDrawShowDlg->findChild<QTextEdit*>("result") : nullptr;
    ASSERT_TRUE(panel);
    page->SystemManager()->CalculateAll();
    ASSERT_EQ(system->m_bCalcPassed, 1) << user.messageTexts().join("\n").toStdString();
    const QStringList calculated = system->m_ResultLines;
    const QString shown = panel->toPlainText();

    ClearCalculationResult();
    system->m_ResultLines = QStringList{QStringLiteral("kept")}; // not calculated again
    page->SystemManager()->CalculateAll();
    EXPECT_EQ(system->m_bCalcPassed, 1);
    EXPECT_EQ(system->m_ResultLines, QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(panel->toPlainText().contains(QStringLiteral("kept")))
        << panel->toPlainText().toStdString();

    joint->m_Pipe.m_dbLength += 10;
    page->SystemManager()->CalculateAll();
    EXPECT_EQ(system->m_bCalcPassed, 1) << user.messageTexts().join("\n").toStdString();
    EXPECT_NE(system->m_ResultLines, QStringList{QStringLiteral("kept")});
    EXPECT_NE(system->m_ResultLines, calculated); // a longer pipe
    EXPECT_NE(panel->toPlainText(), shown);
}

// A page shown for the first time after its system was calculated, as on a project opened on
// its results, shows the system's result in its panel, and nothing of a system not calculated.
TEST_F(DrawingPage, APageFirstShownAfterTheCalculationShowsItsResult)
{
    DrawJointWithBothUnits();
    ASSERT_EQ(page->CalculateSystem(1), 1) << user.messageTexts().join("\n").toStdString();
    const QStringList lines = system->m_ResultLines;
    ASSERT_FALSE(lines.isEmpty());
    for (const int passed : {1, 0}) {
        SCOPED_TRACE(passed);
        system->m_bCalcPassed = passed;
        host.page = nullptr;
        page = std::make_unique<CDrawingDlg>();
        host.page = page.get();
        page->resize(1000, 700);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        auto* panel = g_pDrawShowDlg ? g_pDrawShowDlg->findChild<QTextEdit*>("result") : nullptr;
        ASSERT_TRUE(panel);
        for (const QString& line : lines) {
            EXPECT_EQ(panel->toPlainText().contains(line), passed == 1)
                << line.toStdString() << "\n"
                << panel->toPlainText().toStdString();
        }
    }
}

namespace {

QStringList Items(const QMenu& menu)
{
    QStringList items;
    for (QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
}

} // namespace

TEST_F(DrawingPage, EachViewOffersItsOwnMenu)
{
    Drag(Tile(kTileJoint), Root()->Child(0));
    CEquipmentMap* joint = Root()->Child(0);
    Drag(Tile(kTileIndoorUnit, 0), joint->Child(CMP2Map::kRight));
    CNodeView* unit = joint->Child(CMP2Map::kRight)->m_pView;
    CNodeView* slot = joint->Child(CMP2Map::kLeft)->m_pView;
    const QStringList canvas = {"Calculate",
                                "-",
                                "Calculation Result",
                                "System manager",
                                "-",
                                "Hide Load Label",
                                "-",
                                "Print",
                                "-",
                                "Preview"};
    const QStringList unitItems = {"Copy", "-", "Delete", "-", "Edit"};
    const QStringList jointItems = {"Edit", "-", "Delete"};
    const QStringList rootItems = {"Edit", "Delete", "-", "Capacity Table"};
    struct Case
    {
        CNodeView* view;
        bool offered;
        QStringList items;
    };
    const Case before[] = {
        {nullptr, true, canvas},
        {Root()->m_pView, true, rootItems},
        {joint->m_pView, true, jointItems},
        {unit, true, unitItems},
        {slot, false, {}}, // nothing copied: no menu
    };
    for (const Case& c : before) {
        QMenu menu;
        EXPECT_EQ(Editor().FillPopup(menu, c.view), c.offered);
        EXPECT_EQ(Items(menu), c.items);
    }
    Editor().SelectView(unit);
    Editor().DoCommand(CDrawEquipmentEditor::kCmdCopy);
    QMenu slotMenu, unitMenu;
    EXPECT_TRUE(Editor().FillPopup(slotMenu, slot));
    EXPECT_EQ(Items(slotMenu), QStringList{"Paste"});
    Editor().FillPopup(unitMenu, unit);
    EXPECT_EQ(Items(unitMenu), (QStringList{"Copy", "Paste", "-", "Delete", "-", "Edit"}));
    // A three-pipe system offers its conversion; the load labels' item says what it will do.
    system->m_bIsThree = 1;
    project->m_nLabelLoad = 0;
    QMenu three;
    Editor().FillPopup(three, nullptr);
    EXPECT_EQ(Items(three).mid(0, 2), (QStringList{"Calculate", "3Pipe To 2Pipe"}));
    EXPECT_TRUE(Items(three).contains("Show Load Label"));
}

TEST_F(DrawingPage, TheDeleteKeyActsOnUnitsAndJointsOnly)
{
    Drag(Tile(kTileJoint), Root()->Child(0));
    CEquipmentMap* joint = Root()->Child(0);
    auto distributor = std::make_unique<CMP4Map>();
    CEquipmentMap* d = distributor.get();
    system->AddEquipment(std::move(distributor));
    joint->SetChild(CMP2Map::kLeft, d);
    Editor().RebuildCanvas();
    int asked = 0;
    auto cancelTheQuestion = [&asked] {
        QTimer::singleShot(0, [&asked] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                ++asked;
                dialog->findChild<QPushButton*>("cancel")->click();
            }
        });
    };
    // Each press is answered with Cancel should it ask.
    auto pressDelete = [&] {
        cancelTheQuestion();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(&Editor(), &key);
        QApplication::processEvents();
    };
    Editor().SelectView(d->m_pView);
    pressDelete();
    Editor().SelectView(d->Child(0)->m_pView);
    pressDelete();
    EXPECT_EQ(asked, 0);
    Editor().SelectView(joint->m_pView);
    pressDelete();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(system->m_EquipmentAr.size(), 3u); // cancelled: nothing changed
}

// A joint with units below deleted with either answer: the units and the joint go, and with
// them the system's mark and its result in the panel.
TEST_F(DrawingPage, ADeletedJointTakesTheResultWithIt)
{
    for (const char* answer : {"delete", "deleteUndo"}) {
        SCOPED_TRACE(answer);
        CEquipmentMap* joint = DrawJointWithBothUnits();
        ASSERT_EQ(page->CalculateSystem(1), 1) << user.messageTexts().join("\n").toStdString();
        ASSERT_FALSE(system->m_ResultLines.isEmpty());
        EXPECT_TRUE(page->ResultPanel()->Text().contains(system->m_ResultLines.front()));
        QTimer::singleShot(0, [answer] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->findChild<QPushButton*>(QString::fromLatin1(answer))->click();
        });
        Editor().SelectView(joint->m_pView);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(&Editor(), &key);
        QApplication::processEvents();
        EXPECT_EQ(system->GetIndoorUnitCount(), 0);
        EXPECT_EQ(system->m_bCalcPassed, 0);
        EXPECT_TRUE(system->m_ResultLines.isEmpty());
        EXPECT_FALSE(page->ResultPanel()->Text().contains(QStringLiteral("kg")))
            << page->ResultPanel()->Text().toStdString();
    }
}

// A calculation that fails leaves no earlier result in the panel.
TEST_F(DrawingPage, AFailedCalculationEmptiesThePanel)
{
    CEquipmentMap* joint = DrawJointWithBothUnits();
    ASSERT_EQ(page->CalculateSystem(1), 1) << user.messageTexts().join("\n").toStdString();
    joint->Child(CMP2Map::kLeft)->m_Pipe.m_dbLength = 0;
    Editor().DoCommand(CDrawEquipmentEditor::kCmdCalculate);
    EXPECT_EQ(user.messageTexts().value(0), QStringLiteral("Pls input pipe length"));
    EXPECT_EQ(system->m_bCalcPassed, 0);
    EXPECT_FALSE(page->ResultPanel()->Text().contains(QStringLiteral("kg")))
        << page->ResultPanel()->Text().toStdString();
}

TEST_F(DrawingPage, ADistributorKeepsTheOutletsOfItsCount)
{
    auto owned = std::make_unique<CMP4Map>();
    auto* d = owned.get();
    system->AddEquipment(std::move(owned));
    Root()->SetChild(0, d);
    for (int slot = 0; slot < 4; ++slot) {
        auto unit = std::make_unique<CInUnitMap>();
        unit->m_pUnit = &system->m_SystemRows[slot % 2]->m_Unit;
        CEquipmentMap* added = unit.get();
        system->AddEquipment(std::move(unit));
        d->SetChild(slot, added);
    }
    Editor().RebuildCanvas();
    EXPECT_EQ(system->GetIndoorUnitCount(), 4);
    d->m_nCount = 2;
    Editor().RebuildCanvas();
    EXPECT_EQ(system->GetIndoorUnitCount(), 2);
    EXPECT_EQ(d->Child(2)->m_nStyle, kEmptySlot);
    EXPECT_FALSE(d->Child(2)->m_pView); // not drawn
    d->m_nCount = 4;
    Editor().RebuildCanvas();
    EXPECT_TRUE(d->Child(2)->m_pView);
    EXPECT_TRUE(d->Child(3)->m_pView);
    // Every view on the canvas shows a node of the tree.
    for (int i = 0; i < Editor().Container()->GetSize(); ++i) {
        if (auto* view = dynamic_cast<CNodeView*>(Editor().Container()->GetAt(i))) {
            EXPECT_TRUE(view->Node() && view->Node()->m_pView == view);
        }
    }
}

TEST_F(DrawingPage, EditOpensTheDialogOfTheSelectedNode)
{
    Drag(Tile(kTileJoint), Root()->Child(0));
    for (CEquipmentMap* node : {Root(), Root()->Child(0)}) {
        CNodeView* view = node->m_pView;
        ASSERT_TRUE(view->GetPropertyDialog());
        EXPECT_FALSE(view->GetPropertyDialog()->WindowExists()); // made when first shown
        Editor().SelectView(view);
        Editor().DoCommand(CDrawEquipmentEditor::kCmdEdit);
        EXPECT_TRUE(view->GetPropertyDialog()->WindowExists());
        view->ShowProperties(&Editor(), false);
    }
}

TEST_F(DrawingPage, ADrawingThatCannotBeWrittenFailsTheCalculation)
{
    DrawJointWithBothUnits();
    // A file where the drawings' folder should be: nothing can be written below it.
    const QString emf = CPipingCalculation::ImagePath(*system);
    const QString folder = QFileInfo(emf).absolutePath();
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(page->CalculateSystem(1), 0);
    ASSERT_EQ(user.messageTexts().size(), 1);
    EXPECT_TRUE(user.messageTexts().front().startsWith("The piping drawing could not be written"))
        << user.messageTexts().front().toStdString();
    QFile::remove(folder);
}

// Drawn directly, a project without systems asks for the first system's name and series; the
// palette then offers that series. Cancel leaves the project without systems.
TEST_F(DrawingPage, AProjectWithoutSystemsDrawnDirectlyAsksForItsFirst)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        host.page = nullptr;
        page.reset();
        project = std::make_unique<CProject>();
        project->SetHost(&host);
        host.mode = 1;
        page = std::make_unique<CDrawingDlg>();
        host.page = page.get();
        page->resize(1000, 700);
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CSystemNameDlg*>(QApplication::activeModalWidget());
            asked = dialog != nullptr;
            if (!dialog)
                return;
            dialog->m_pName->setText(QStringLiteral("Plant A"));
            accept ? dialog->accept() : dialog->reject();
        });
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        EXPECT_TRUE(asked);
        if (!accept) {
            EXPECT_TRUE(project->UnitSystems().empty());
            EXPECT_EQ(project->CurrentSystem().Get(), nullptr);
            continue;
        }
        ASSERT_EQ(project->UnitSystems().size(), 1u);
        CUnitSystem* first = project->UnitSystems().front().get();
        EXPECT_EQ(first->m_szSystemName, "Plant A");
        EXPECT_FALSE(first->m_szContents.isEmpty());
        EXPECT_EQ(first->m_OutUnit.m_szContents, first->m_szContents);
        EXPECT_FALSE(first->m_szRefrigerant.isEmpty());
        EXPECT_EQ(project->CurrentSystem().Get(), first);
        EXPECT_TRUE(Tile(kTileIndoorUnit, 0)) << "the series' indoor units on the palette";
    }
}

namespace {

// What the screen shows of the widget: the window's last flush, not a fresh rendering.
QImage OnScreen(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage Rendered(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Lets the windows paint and flush what they were asked to.
void LetPaint()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

} // namespace

// Drawn directly, the system deleted last from the manager's menu leaves the canvas empty on
// the screen at once, not showing the drawing of a system that is gone.
TEST_F(DrawingPage, DeletingTheLastSystemEmptiesTheCanvasOnTheScreen)
{
    DrawJointWithBothUnits();
    host.mode = 1; // drawn by load, the units need no dialog; the manager now offers Delete
    auto* panel = dynamic_cast<CSystemMangerDlg*>(page->SystemManager());
    ASSERT_NE(panel, nullptr);
    panel->resize(220, 400);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    panel->FillSystemList();
    QWidget* canvas = Editor().viewport();
    LetPaint();
    const QImage drawn = OnScreen(canvas);
    ASSERT_EQ(drawn, Rendered(canvas)) << "the screen shows the drawing before the delete";

    // The right button pressed on the system's row opens the menu, as X11 sends it.
    CReportCtrl* list = panel->List();
    const QPoint row = list->visualItemRect(list->item(0, 0)).center();
    QWindow* window = panel->windowHandle();
    const QPoint inWindow = list->viewport()->mapTo(panel, row);
    QTest::mousePress(window, Qt::RightButton, {}, inWindow);
    QTest::mouseRelease(window, Qt::RightButton, {}, inWindow);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* remove = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Del System"))
            remove = action;
    ASSERT_NE(remove, nullptr) << Items(*menu).join(", ").toStdString();
    user.answers.push_back(MessageAnswer::Ok);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());
    ASSERT_TRUE(project->UnitSystems().empty());

    LetPaint();
    const QImage empty = Rendered(canvas);
    EXPECT_NE(empty, drawn);
    EXPECT_EQ(OnScreen(canvas), empty) << "the deleted system's drawing is still on the screen";
}

// A calculation writes the drawing at zoom 1 with the joints' left pipes by their numbers; the
// canvas then shows the system as it did before, at its own zoom and with its own labels.
TEST_F(DrawingPage, TheCanvasKeepsItsZoomAndLabelsWhenTheDrawingIsWritten)
{
    DrawJointWithBothUnits();
    QWidget* canvas = Editor().viewport();
    for (const double zoom : {1.0, 0.5}) {
        SCOPED_TRACE(zoom);
        Editor().SetZoom(zoom);
        ASSERT_EQ(page->CalculateSystem(1), 1) << user.messageTexts().join("\n").toStdString();
        LetPaint();
        const QImage calculated = Rendered(canvas);
        Editor().RebuildCanvas();
        LetPaint();
        EXPECT_EQ(Rendered(canvas), calculated);
        EXPECT_DOUBLE_EQ(Editor().GetZoom(), zoom);
    }
}

// Calculating every system, from the page or from the manager, reads no product table once for
// each system or each look at a unit: a pass over two systems of the same models reads each
// table as often as a pass over one. The outdoor unit's performance tables, small, are read for
// each system's available capacities.
TEST_F(DrawingPage, CalculatingEverySystemReadsNoProductTableForEachSystem)
{
    DrawJointWithBothUnits();
    QStringList performance;
    for (const PerformanceKind kind : {PerformanceKind::Cooling, PerformanceKind::Heating})
        performance << QStringLiteral("SELECT rowid, * FROM \"%1\"")
                           .arg(PerformanceTableName(QStringLiteral("VOA-224"), kind));
    const auto readsOf = [&](const std::function<void()>& calculate) {
        for (const auto& held : project->UnitSystems()) { // calculated again, not kept
            held->m_bCalcPassed = 0;
            held->m_CalculatedFrom.clear();
        }
        ClearCalculationResult();
        std::map<QString, int> counts;
        {
            const WholeTableReads reads(*ProductDb());
            calculate();
            counts = reads.Counts();
        }
        for (const QString& query : performance)
            counts.erase(query);
        for (const auto& held : project->UnitSystems())
            EXPECT_EQ(held->m_bCalcPassed, 1) << user.messageTexts().join("\n").toStdString();
        return counts;
    };
    const struct
    {
        const char* what;
        std::function<void()> calculate;
    } passes[] = {
        {"the page's",
         [&] {
             EXPECT_EQ(page->CalculateAllSystems(), 1);
         }},
        {"the manager's",
         [&] {
             page->SystemManager()->CalculateAll();
         }},
    };
    std::map<QString, int> alone[std::size(passes)];
    for (size_t i = 0; i < std::size(passes); ++i)
        alone[i] = readsOf(passes[i].calculate);

    CUnitSystem* second =
        AddSystem(QStringLiteral("S2"), {{"4WAY-CASSETTE", "AC-140"}, {"4WAY-CASSETTE", "AC-125"}});
    page->MakeCurrent(*second);
    system = second;
    DrawJointWithBothUnits();
    ASSERT_EQ(second->GetIndoorUnitCount(), 2);
    for (size_t i = 0; i < std::size(passes); ++i) {
        SCOPED_TRACE(passes[i].what);
        const std::map<QString, int> both = readsOf(passes[i].calculate);
        EXPECT_FALSE(both.empty());
        EXPECT_EQ(both, alone[i]);
    }
}
