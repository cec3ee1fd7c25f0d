#include "load/ui/LoadDialog.h"

#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/ui/testing/FakeMainDlg.h"
#include "core/ui/testing/PointerInput.h"
#include "load/LoadItems.h"
#include "load/ui/LoadEstimateDlg.h"
#include "load/ui/RoomSetDlg.h"
#include "load/ui/tests/CutItems.h"
#include "load/ui/tests/LoadUiFixture.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/OptionTree.h"
#include "platform/widgets/TreeListCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

// The floor and room page over floors 1 and 2 with two rooms each.
class FloorRoomPage : public LoadUiFixture
{
protected:
    void SetUp() override
    {
        buildBuilding(2, 2);
        page = std::make_unique<CLoadDialog>();
        page->resize(1000, 600);
        page->show();
    }
    QTreeWidget* tree() const { return page->Tree(); }
    QTreeWidgetItem* item(const QString& floorName, const QString& roomNo = {}) const
    {
        QTreeWidgetItem* root = tree()->topLevelItem(0);
        for (int f = 0; f < root->childCount(); ++f) {
            QTreeWidgetItem* floorItem = root->child(f);
            if (floorItem->text(0) != floorName)
                continue;
            if (roomNo.isEmpty())
                return floorItem;
            for (int r = 0; r < floorItem->childCount(); ++r)
                if (floorItem->child(r)->text(0) == roomNo)
                    return floorItem->child(r);
        }
        return nullptr;
    }
    void click(QTreeWidgetItem* at, Qt::MouseButton button = Qt::LeftButton)
    {
        tree()->scrollToItem(at);
        QTest::mouseClick(tree()->viewport(), button, {}, tree()->visualItemRect(at).center());
    }
    // Double-clicks where the estimate grid shows its room's area and types the text there,
    // when an editor opens.
    void typeArea(const QString& text)
    {
        CGridCtrl* grid = page->m_pLoadEstimateDlg->Grid();
        int x = grid->GetColumnWidth(CEstimateCommands::ColArea) / 2;
        for (int c = 0; c < CEstimateCommands::ColArea; ++c)
            x += grid->GetColumnWidth(c);
        DoubleClickAt(grid->viewport(), QPoint(x, grid->GetRowHeight(0) + 10));
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        if (!editor || !editor->isVisible())
            return;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QStringList treeTexts() const
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    }

    FakeMainDlg main{kStepLoad, StepBar::Load};
    std::unique_ptr<CLoadDialog> page;
};

QStringList ActionTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

TEST_F(FloorRoomPage, TheTreeShowsTheBuildingAndAClickChoosesARoom)
{
    EXPECT_EQ(treeTexts(),
              (QStringList{"New Project", "Floor1", "1001", "1002", "Floor2", "2001", "2002"}));
    EXPECT_EQ(page->GetSelectedLevel(), 0);
    EXPECT_EQ(page->findChild<QPushButton*>("NEW")->text(), "NEW");

    click(item("Floor2", "2002"));
    EXPECT_EQ(page->Commands().CurrentRoom(), room(1, 1));
    EXPECT_EQ(page->m_pLoadEstimateDlg->CurrentRoom(), room(1, 1));
    EXPECT_EQ(page->m_pRoomSetDlg->Commands().Room(), room(1, 1));
    click(item("Floor1"));
    EXPECT_EQ(page->Commands().CurrentFloor(), floor(0));
    EXPECT_EQ(main.subSteps, (QList<int>{2, 1}));

    // Moving with the keys leaves the current room; the child pages show the room reached.
    tree()->setCurrentItem(item("Floor1", "1001"));
    QTest::keyClick(tree(), Qt::Key_Down);
    EXPECT_EQ(page->Commands().CurrentRoom(), room(1, 1));
    EXPECT_EQ(page->m_pLoadEstimateDlg->CurrentRoom(), room(0, 1));
}

// Typed into the estimate grid, a value reaches the room the tree shows chosen, or none while
// a floor, the project or nothing is chosen: never the room shown before.
TEST_F(FloorRoomPage, TypingReachesOnlyTheRoomTheTreeShowsChosen)
{
    project.m_nLoadCalculation = 1;
    page->hide();
    ShowActive(page.get());
    const auto clickOn = [this](QTreeWidgetItem* at) {
        tree()->scrollToItem(at);
        ASSERT_TRUE(ClickAt(tree()->viewport(), tree()->visualItemRect(at).center()));
    };
    const auto pressNew = [this] {
        ASSERT_TRUE(Click(page->findChild<QPushButton*>("NEW")));
    };
    struct Case
    {
        const char* chosen;
        std::function<void()> choose;
        const char* floor; // where the typed area goes; none: nowhere
        const char* roomNo;
    };
    const Case cases[] = {
        {"a floor", [&] { clickOn(item("Floor2")); }, nullptr, nullptr},
        {"the project", [&] { clickOn(tree()->topLevelItem(0)); }, nullptr, nullptr},
        {"nothing",
         [&] {
             ClickAt(tree()->viewport(), {5, tree()->viewport()->height() - 5});
         },
         nullptr, nullptr},
        {"a floor by the keys", [&] { QTest::keyClick(tree(), Qt::Key_Up); }, nullptr, nullptr},
        {"a room by the keys", [&] { QTest::keyClick(tree(), Qt::Key_Down); }, "Floor1", "1002"},
        {"NEW on a floor",
         [&] {
             clickOn(item("Floor2"));
             pressNew();
         },
         "Floor2", "2003"},
        {"NEW on a room", pressNew, "Floor1", "1003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        room(0, 0)->m_szEstimateArea = "40";
        clickOn(item("Floor1", "1001"));
        c.choose();
        typeArea("25");
        EXPECT_EQ(room(0, 0)->m_szEstimateArea, "40");
        if (c.roomNo) {
            EXPECT_EQ(tree()->currentItem()->text(0), c.roomNo);
            const CRoom* typedInto = project.FindRoom(c.floor, c.roomNo);
            ASSERT_NE(typedInto, nullptr);
            EXPECT_EQ(typedInto->m_szEstimateArea, "25");
        } else {
            EXPECT_EQ(page->m_pLoadEstimateDlg->Grid()->GetRowCount(), 1);
        }
    }

    // The room editor of the detailed calculation likewise edits no room while a floor is
    // chosen.
    project.m_nLoadCalculation = 0;
    page->hide();
    ShowActive(page.get());
    QPushButton* add = page->m_pRoomSetDlg->findChild<QPushButton*>("ADD");
    clickOn(item("Floor1", "1001"));
    EXPECT_TRUE(add->isEnabled());
    clickOn(item("Floor2"));
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(page->m_pRoomSetDlg->Commands().Room(), nullptr);
}

// Each room chosen fills the child pages once, however it was chosen; a press on the room they
// show already chooses nothing new.
TEST_F(FloorRoomPage, EachRoomChosenFillsItsPagesOnce)
{
    project.m_nLoadCalculation = 1;
    page->hide();
    ShowActive(page.get());
    const auto pressOn = [this](QTreeWidgetItem* at, Qt::MouseButton button = Qt::LeftButton) {
        tree()->scrollToItem(at);
        ASSERT_TRUE(ClickAt(tree()->viewport(), tree()->visualItemRect(at).center(), button));
    };
    struct Case
    {
        const char* how;
        std::function<void()> choose;
        int fillings;
        const char* roomNo; // the room the pages show then
    };
    const Case cases[] = {
        {"a press on another room", [&] { pressOn(item("Floor2", "2002")); }, 1, "2002"},
        {"a press on the room shown", [&] { pressOn(item("Floor1", "1001")); }, 0, "1001"},
        {"a right press on another room",
         [&] {
             // The room's menu opens on the press; it is closed unused.
             QTimer::singleShot(0, page.get(), [] {
                 if (QWidget* menu = QApplication::activePopupWidget())
                     menu->close();
             });
             pressOn(item("Floor1", "1002"), Qt::RightButton);
         },
         1, "1002"},
        {"the down key", [&] { QTest::keyClick(tree(), Qt::Key_Down); }, 1, "1002"},
        {"NEW on a room", [&] { ASSERT_TRUE(Click(page->findChild<QPushButton*>("NEW"))); }, 1,
         "1003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        pressOn(item("Floor2", "2001"));
        pressOn(item("Floor1", "1001"));
        const int before = page->RoomFillings();
        c.choose();
        EXPECT_EQ(page->RoomFillings() - before, c.fillings);
        const CRoom* shown = page->m_pLoadEstimateDlg->CurrentRoom();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->m_szRoomNo, c.roomNo);
    }
}

TEST_F(FloorRoomPage, TheChildPageFollowsTheCalculationMode)
{
    project.m_nLoadCalculation = 1;
    page->hide();
    page->show();
    // Both lie inside the page, beside the tree.
    EXPECT_FALSE(page->m_pLoadEstimateDlg->isWindow());
    EXPECT_FALSE(page->m_pRoomSetDlg->isWindow());
    EXPECT_GT(page->m_pLoadEstimateDlg->x(), tree()->geometry().right());
    EXPECT_TRUE(page->m_pLoadEstimateDlg->isVisible());
    EXPECT_FALSE(page->m_pRoomSetDlg->isVisible());
    EXPECT_EQ(page->EstimatePage(), page->m_pLoadEstimateDlg);

    project.m_nLoadCalculation = 0;
    room(0, 0)->AddItem(CreateLoadItem(ItemWater));
    click(item("Floor1", "1001"));
    page->hide();
    page->show();
    EXPECT_FALSE(page->m_pLoadEstimateDlg->isVisible());
    EXPECT_TRUE(page->m_pRoomSetDlg->isVisible());
    auto* list = page->m_pRoomSetDlg->findChild<CTreeListCtrl*>("treelist5540");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->childCount(), 1);
}

// The room page of the editor shows the room chosen in the tree at once, not the room before.
TEST_F(FloorRoomPage, TheRoomEditorsPageShowsTheRoomChosen)
{
    project.m_nLoadCalculation = 0;
    room(0, 0)->m_szArea = "24";
    room(0, 1)->m_szArea = "36";
    page->hide();
    page->show();
    auto* grid = page->m_pRoomSetDlg->findChild<COptionTree*>("optiontree11120");
    ASSERT_NE(grid, nullptr);
    auto shown = [grid] {
        QStringList texts;
        for (COptionTreeItem* row = grid->GetRootItem()->GetChild(); row; row = row->GetSibling())
            texts << row->GetWindowText();
        return texts.mid(0, 2);
    };
    for (const auto& [roomNo, texts] : {std::pair{"1001", QStringList{"R1001", "24"}},
                                        std::pair{"1002", QStringList{"R1002", "36"}},
                                        std::pair{"1001", QStringList{"R1001", "24"}}}) {
        click(item("Floor1", roomNo));
        EXPECT_EQ(shown(), texts) << roomNo;
    }
}

// The room editor's list shows every name, figure and heading of the room chosen whole, where
// the widest name is in a row of that room only: after a room with as many items, whose rows
// it writes over, and after one with more.
TEST_F(FloorRoomPage, TheRoomEditorsListShowsEveryTextOfTheRoomChosenWhole)
{
    const QString roof = QStringLiteral("Roof over the unheated attic of the east wing");
    SetTranslator([roof](const QString& key) { return key == "Roof" ? roof : key; });
    const auto untranslated = qScopeGuard([] { SetTranslator({}); });
    project.m_nLoadCalculation = 0;
    room(0, 0)->AddItem(CreateLoadItem(ItemWall));
    room(0, 1)->AddItem(CreateLoadItem(ItemRoof));
    room(1, 0)->AddItem(CreateLoadItem(ItemWall));
    room(1, 0)->AddItem(CreateLoadItem(ItemWall));
    page->hide();
    ShowActive(page.get());
    auto* list = page->m_pRoomSetDlg->findChild<CTreeListCtrl*>("treelist5540");
    ASSERT_NE(list, nullptr);
    const QHeaderView* header = list->header();
    const auto pressOn = [this](QTreeWidgetItem* at) {
        tree()->scrollToItem(at);
        ASSERT_TRUE(ClickAt(tree()->viewport(), tree()->visualItemRect(at).center()));
    };
    // Room 1001 has as many items as 1002, room 2001 more.
    for (const auto& [floorName, before] :
         {std::pair{"Floor1", "1001"}, std::pair{"Floor2", "2001"}}) {
        SCOPED_TRACE(std::string("after room ") + before);
        pressOn(item(floorName, before));
        pressOn(item("Floor1", "1002"));
        ASSERT_EQ(list->topLevelItemCount(), 1);
        ASSERT_EQ(list->topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(list->GetItemText(list->topLevelItem(0)->child(0), 0), roof);
        QStringList cut = CutItems(*list);
        for (int c = 0; c < header->count(); ++c)
            if (header->sectionSize(c) < header->sectionSizeHint(c))
                cut << list->GetColumnText(c);
        EXPECT_EQ(cut, QStringList());
    }
}

TEST_F(FloorRoomPage, MenusByItemLevelWithEmptySwatchesUntilMarked)
{
    std::unique_ptr<QMenu> roomMenu(page->CreateTreeMenu(2));
    EXPECT_EQ(ActionTexts(roomMenu.get()),
              (QStringList{"New Room", "Delete Room", "Delete Multi Room", "-", "Copy Room",
                           "Copy Room To", "Paste Room"}));
    std::unique_ptr<QMenu> floorMenu(page->CreateTreeMenu(1));
    EXPECT_EQ(ActionTexts(floorMenu.get()),
              (QStringList{"New Floor", "Delete Floor", "-", "New Room", "-", "Copy Floor",
                           "Copy Floor To", "Paste Floor"}));
    std::unique_ptr<QMenu> projectMenu(page->CreateTreeMenu(0));
    EXPECT_EQ(ActionTexts(projectMenu.get()), (QStringList{"New Floor", "Sort Floor"}));
    EXPECT_EQ(page->CreateTreeMenu(-1), nullptr);

    const auto swatch = [](QMenu* menu, int index) {
        return menu->actions()[index]->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
    };
    EXPECT_EQ(swatch(roomMenu.get(), 0), QColor(52, 174, 204));
    EXPECT_EQ(swatch(roomMenu.get(), 6), QColor(230, 235, 238)); // nothing to paste
    click(item("Floor1", "1001"));
    page->OnCommand(CLoadDialog::CopyRoom);
    roomMenu.reset(page->CreateTreeMenu(2));
    EXPECT_EQ(swatch(roomMenu.get(), 6), QColor(52, 174, 204));
    EXPECT_EQ(roomMenu->actions()[6]->data().toInt(), int(CLoadDialog::PasteRoom));
}

TEST_F(FloorRoomPage, CommandsFromTheButtonsAndTheMenu)
{
    // NEW on the project: a floor behind the others; on a room: a room on its floor.
    click(tree()->topLevelItem(0));
    page->findChild<QPushButton*>("NEW")->click();
    EXPECT_EQ(tree()->topLevelItem(0)->child(2)->text(0), "Floor3");
    click(item("Floor1", "1002"));
    page->OnCommand(CLoadDialog::NewRoom);
    ASSERT_NE(item("Floor1", "1003"), nullptr);
    EXPECT_EQ(project.FindRoom("Floor1", "1003")->m_pFloor, floor(0));

    // Paste Room onto another room; the child pages show it again.
    project.m_nLoadCalculation = 1;
    room(0, 0)->m_szRoomName = "Shop";
    click(item("Floor1", "1001"));
    page->OnCommand(CLoadDialog::CopyRoom);
    click(item("Floor2", "2001"));
    user.answers = {MessageAnswer::Ok};
    page->OnCommand(CLoadDialog::PasteRoom);
    EXPECT_EQ(project.FindRoom("Floor2", "2001")->m_szRoomName, "Shop");
    EXPECT_EQ(page->m_pLoadEstimateDlg->Grid()->GetItemText(1, 1), "Shop");

    // DEL on a room: asked, deleted, the tree filled again, the child pages let go of it.
    user.answers = {MessageAnswer::Ok};
    page->findChild<QPushButton*>("DEL")->click();
    EXPECT_EQ(item("Floor2", "2001"), nullptr);
    EXPECT_EQ(page->m_pLoadEstimateDlg->CurrentRoom(), nullptr);
    EXPECT_EQ(page->m_pLoadEstimateDlg->Grid()->GetRowCount(), 1) << "no values of the room gone";
    EXPECT_EQ(page->m_pRoomSetDlg->Commands().Room(), nullptr);
    EXPECT_EQ(page->GetSelectedLevel(), 0);

    // DEL beside the items deletes nothing and asks nothing.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                      QPoint(5, tree()->viewport()->height() - 5));
    EXPECT_EQ(page->GetSelectedLevel(), -1);
    user.messages.clear();
    page->OnDelete();
    EXPECT_TRUE(user.messages.isEmpty());

    // Sort Floor from the project's menu.
    project.DeleteFloor("Floor2");
    page->FillTree();
    page->OnCommand(CLoadDialog::SortFloor);
    EXPECT_EQ(treeTexts(),
              (QStringList{"New Project", "Floor1", "1001", "1002", "1003", "Floor2"}));
    EXPECT_EQ(user.answers.size(), 0u);
}

TEST_F(FloorRoomPage, TheMainWindowReachesTheChildPagesThroughThePageInterface)
{
    CLoadPage* base = page.get();
    ILoadEstimatePage* estimate = base->EstimatePage();
    IRoomEditorPage* editor = base->RoomEditor();
    ASSERT_NE(estimate, nullptr);
    ASSERT_NE(editor, nullptr);

    project.m_nLoadCalculation = 1;
    page->hide();
    page->show();
    click(item("Floor1", "1001"));
    EXPECT_TRUE(estimate->IsShown());
    EXPECT_FALSE(editor->IsShown());
    project.m_nUnitIndex = 0; // the units change: titles and grid follow
    estimate->UpdateTexts();
    estimate->FillRoomGrid();
    EXPECT_EQ(page->m_pLoadEstimateDlg->Grid()->GetItemText(0, 5), "Cooling Load\nkW");

    // The project page shown for a new project: no room, the header row alone.
    estimate->ForgetRoom();
    editor->ForgetRoom();
    EXPECT_EQ(page->m_pLoadEstimateDlg->CurrentRoom(), nullptr);
    EXPECT_EQ(page->m_pLoadEstimateDlg->Grid()->GetRowCount(), 1);
    EXPECT_EQ(page->m_pRoomSetDlg->Commands().Room(), nullptr);
    EXPECT_FALSE(page->m_pRoomSetDlg->findChild<QPushButton*>("ADD")->isEnabled());
}
