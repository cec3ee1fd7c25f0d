#include "diagrams/ui/controllers/ElectricSelectionDlg.h"

#include "core/base/Files.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/EventWait.h"
#include "core/testing/InteractionRecorder.h"
#include "core/ui/MainDlg.h"
#include "core/ui/testing/FakeMainDlg.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/controllers/ControllerLines.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/XInfoTip.h"
#include "project/tests/ProjectBuilder.h"
#include "selection/tests/DeliveredCatalogue.h"
#include "selection/ui/PicListDlg.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

// The page on the delivered catalogue (units' controllers WC-01, RC-01, WC-02T; central
// CC-64, CC-256T, NG-01; building gateways BG-MB, BG-BN, BG-LN) over systems North with three
// indoor units and South with two.
class ControllerPage : public DeliveredCatalogue
{
protected:
    void SetUp() override
    {
        DeliveredCatalogue::SetUp();
        if (IsSkipped())
            return;
        project.SetHost(&host);
        room = build::Room(project.AddFloor(), QStringLiteral("Hall"));
        room->m_szRoomNo = QStringLiteral("101");
        System(QStringLiteral("North"), 3);
        System(QStringLiteral("South"), 2);
        main.window.show();
    }
    void TearDown() override
    {
        page.reset();
        DeliveredCatalogue::TearDown();
    }

    void System(const QString& name, int indoor)
    {
        CUnitSystem* system = build::System(project, name);
        for (int i = 0; i < indoor; ++i) {
            auto node = std::make_unique<CInUnitMap>();
            node->m_nNo = i + 1;
            node->m_pUnit = &build::Row(project, room, "2.8", name)->m_Unit;
            system->AddEquipment(std::move(node));
        }
    }

    // The page made now, so it reads the catalogue as the database holds it, and shown.
    void Open()
    {
        page = std::make_unique<CElectricSelectionDlg>(&main.window);
        page->resize(900, 480);
        page->m_ShowPicture = [this](const QString& path) {
            previews << path;
        };
        host.catalogue = *page->ControllerCatalogue();
        page->show();
    }

    CGridCtrl& grid() { return *page->SystemGrid(); }
    QString model(int line) { return ControllerLineNode(project, line)->m_szControlModel; }
    void select(int first, int last)
    {
        grid().SetSelectedRange(first, 0, last, kCtlColumnCount - 1);
    }
    QAction* action(QMenu* menu, const char* text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String(text))
                return a;
        return nullptr;
    }
    // A right press on the line's system cell, and the command of the menu it opens.
    void rightClick(int line, const char* command)
    {
        QRect cell;
        ASSERT_TRUE(grid().GetMergedCellRect(line, kCtlSystem, cell));
        bool chosen = false;
        QTimer::singleShot(0, page.get(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* a = action(menu, command);
            ASSERT_TRUE(a && a->isEnabled()) << command;
            menu->close();
            a->trigger();
            chosen = true;
        });
        QTest::mousePress(grid().viewport(), Qt::RightButton, {}, cell.center());
        QTest::mouseRelease(grid().viewport(), Qt::RightButton, {}, cell.center());
        EXPECT_TRUE(chosen) << command;
    }
    // A line's controller chosen as a user does: a click on its picture cell, then on the
    // catalogue's picture in the strip that opens.
    void chooseController(int line, int picture)
    {
        QRect cell;
        ASSERT_TRUE(grid().GetMergedCellRect(line, kCtlPicture, cell));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
        CPicListDlg* strip = page->PictureStrip();
        ASSERT_TRUE(strip && strip->isVisible());
        ASSERT_TRUE(strip->Grid()->GetMergedCellRect(picture, 0, cell));
        QTest::mouseClick(strip->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // A click on the check box of a list's line.
    void tick(CGridCtrl& list, int line)
    {
        QRect cell;
        list.EnsureVisible(line, 0);
        ASSERT_TRUE(list.GetMergedCellRect(line, 0, cell));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(6, 20));
    }

    InteractionRecorder user;
    FakeMainDlg main{kStepController, StepBar::Controller};
    FakeHost host;
    CProject project;
    CRoom* room = nullptr;
    std::unique_ptr<CElectricSelectionDlg> page;
    QStringList previews;
};

} // namespace

TEST_F(ControllerPage, ShowsEveryIndoorUnitAndTheCataloguesLists)
{
    ControllerLineNode(project, 4)->m_szControlModel = QStringLiteral("WC-02T");
    Open();
    ASSERT_EQ(grid().GetRowCount(), 6);
    // Titles wider than their columns break into lines.
    const char* const titles[] = {"",        "SystemName",  "IUNo.",           "IUType",
                                  "IUModel", "Controllers", "ControllerModel", "ControllerName"};
    for (int col = 0; col < kCtlColumnCount; ++col)
        EXPECT_EQ(grid().GetItemText(0, col).remove(u'\n').remove(u' '),
                  QLatin1String(titles[col]));
    EXPECT_EQ(grid().GetItemText(1, kCtlSystem), QStringLiteral("North"));
    EXPECT_EQ(grid().GetItemText(4, kCtlSystem), QStringLiteral("South"));
    EXPECT_EQ(grid().GetItemText(5, kCtlUnit), QStringLiteral("101-5"));
    EXPECT_EQ(grid().GetItemText(4, kCtlController), QStringLiteral("WC-02T"));
    EXPECT_EQ(grid().GetItemText(4, kCtlName), QStringLiteral("Touch wired controller"));
    EXPECT_EQ(grid().GetCellPicture(4, kCtlPicture), GetBmpDirectory() + "ctrl_touch.bmp");
    EXPECT_EQ(grid().m_nTipMode, 0);
    EXPECT_EQ(grid().GetFixedBkColor(), QColor(52, 174, 204));
    for (int col = 0; col < kCtlColumnCount; ++col)
        EXPECT_FALSE(grid().IsCellEditable(1, col)) << col;

    // Lists 2 and 3 in table order; unticked entries keep "Num" read-only.
    CGridCtrl& central = *page->CentrGrid();
    CGridCtrl& bms = *page->NetWorkGrid();
    ASSERT_EQ(central.GetRowCount(), 4);
    ASSERT_EQ(bms.GetRowCount(), 4);
    EXPECT_EQ(central.GetItemText(3, 2), QStringLiteral("NG-01"));
    EXPECT_TRUE(central.GetCheck(1, 0));
    EXPECT_FALSE(central.GetCheck(3, 0));
    EXPECT_TRUE(central.IsCellEditable(1, 3));
    EXPECT_FALSE(central.IsCellEditable(3, 3));
    EXPECT_EQ(central.GetItemText(1, 3), QStringLiteral("0"));
    EXPECT_EQ(bms.GetItemText(3, 2), QStringLiteral("BG-LN"));
    EXPECT_EQ(bms.m_nTipMode, 1);
    EXPECT_TRUE(page->CentrGrid()->isVisible());
    EXPECT_TRUE(page->NetWorkGrid()->isVisible());
}

TEST_F(ControllerPage, APictureOfTheStripGivesTheLineItsController)
{
    Open();
    page->OnSystemGridClick(0, kCtlPicture); // the titles: no strip
    ASSERT_NE(page->PictureStrip(), nullptr);
    EXPECT_FALSE(page->PictureStrip()->isVisible());
    EXPECT_EQ(page->PictureStrip()->Pictures(),
              QStringList({"ctrl_wired.bmp", "ctrl_wireless.bmp", "ctrl_touch.bmp"}));
    EXPECT_EQ(main.subSteps, QList<int>({0}));

    page->OnSystemGridClick(2, kCtlPicture);
    ASSERT_TRUE(page->PictureStrip()->isVisible());
    page->PictureStrip()->OnGridClick(2, 0);
    EXPECT_FALSE(page->PictureStrip()->isVisible());
    EXPECT_EQ(model(2), QStringLiteral("WC-02T"));
    EXPECT_EQ(ControllerLineNode(project, 2)->m_bDrawController, 1);
    EXPECT_EQ(grid().GetItemText(2, kCtlController), QStringLiteral("WC-02T"));
    EXPECT_EQ(grid().GetItemText(2, kCtlName), QStringLiteral("Touch wired controller"));
    EXPECT_EQ(grid().GetCellPicture(2, kCtlPicture), GetBmpDirectory() + "ctrl_touch.bmp");
    EXPECT_EQ(model(1), QString());

    // The wireless controller is not drawn in the wiring diagram.
    page->ApplyControllerToRows(3, 3, 1);
    EXPECT_EQ(model(3), QStringLiteral("RC-01"));
    EXPECT_EQ(ControllerLineNode(project, 3)->m_bDrawController, 0);
}

TEST_F(ControllerPage, DeleteCopyAndPasteActOnTheSelectedLines)
{
    Open();
    page->ApplyControllerToRows(1, 1, 0);
    std::unique_ptr<QMenu> menu(page->ContextMenu());
    EXPECT_FALSE(action(menu.get(), "Paste")->isEnabled());

    select(1, 2); // two lines copy nothing
    page->OnCopy();
    EXPECT_FALSE(std::unique_ptr<QMenu>(page->ContextMenu())->actions()[2]->isEnabled());

    select(1, 1);
    action(menu.get(), "Copy")->trigger();
    menu.reset(page->ContextMenu());
    EXPECT_TRUE(action(menu.get(), "Paste")->isEnabled());
    select(3, 5);
    action(menu.get(), "Paste")->trigger();
    for (int line = 3; line <= 5; ++line) {
        EXPECT_EQ(model(line), QStringLiteral("WC-01")) << line;
        EXPECT_EQ(grid().GetItemText(line, kCtlName), QStringLiteral("Wired controller")) << line;
    }
    EXPECT_EQ(model(2), QString());

    select(4, 4);
    action(menu.get(), "Delete")->trigger();
    EXPECT_EQ(model(4), QString());
    EXPECT_EQ(grid().GetItemText(4, kCtlName), QString());
    EXPECT_EQ(grid().GetCellPicture(4, kCtlPicture), QString());
    EXPECT_EQ(model(5), QStringLiteral("WC-01"));
}

// The menu acts on the line under the pointer, not on the one selected before; a press inside
// a selection of several lines keeps them.
TEST_F(ControllerPage, ARightPressSelectsTheLineUnderThePointerForItsMenu)
{
    Open();
    page->ApplyControllerToRows(1, 1, 0);
    select(3, 3);
    rightClick(1, "Copy");
    rightClick(4, "Paste");
    EXPECT_EQ(model(4), QStringLiteral("WC-01"));
    EXPECT_EQ(model(3), QString());
    EXPECT_TRUE(grid().GetItemState(4, kCtlSystem) & GVIS_SELECTED);
    EXPECT_FALSE(grid().GetItemState(3, kCtlSystem) & GVIS_SELECTED);

    select(2, 3);
    rightClick(3, "Paste");
    EXPECT_EQ(model(2), QStringLiteral("WC-01"));
    EXPECT_EQ(model(3), QStringLiteral("WC-01"));
    EXPECT_EQ(model(5), QString());
}

TEST_F(ControllerPage, EnterCopiesALinesControllerToTheNextAndFromTheLastToTheFirst)
{
    Open();
    page->ApplyControllerToRows(5, 5, 2);
    select(5, 5);
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(model(1), QStringLiteral("WC-02T"));
    EXPECT_EQ(grid().GetItemText(1, kCtlController), QStringLiteral("WC-02T"));
    EXPECT_TRUE(grid().GetItemState(1, kCtlSystem) & GVIS_SELECTED);
    EXPECT_FALSE(grid().GetItemState(5, kCtlSystem) & GVIS_SELECTED);
    QTest::keyClick(&grid(), Qt::Key_Enter);
    EXPECT_EQ(model(2), QStringLiteral("WC-02T"));
    // Enter opened no editor.
    EXPECT_EQ(grid().GetItemText(2, kCtlSystem), QStringLiteral("North"));
}

TEST_F(ControllerPage, TickingCountingAndTheLinkPictures)
{
    Open();
    CGridCtrl& bms = *page->NetWorkGrid();
    CControllerCatalogue& catalogue = *page->ControllerCatalogue();
    // Nothing in use yet: no link pictures.
    EXPECT_EQ(page->NetWorkPicGrid()->GetCellPicture(0, 0), QString());

    tick(bms, 3); // BG-LN, unticked with no count
    const CControlStyle& lon = catalogue.m_NetWorkAr[2];
    EXPECT_EQ(lon.m_bSelect, 1);
    EXPECT_EQ(lon.m_nNum, 1);
    EXPECT_EQ(bms.GetItemText(3, 3), QStringLiteral("1"));
    EXPECT_TRUE(bms.IsCellEditable(3, 3));

    // A count that is no whole number from 1 on is refused, and the count shown again.
    for (const char* typed : {"four", "-2"}) {
        user.messages.clear();
        bms.SetItemText(3, 3, QString::fromLatin1(typed));
        emit bms.endLabelEdit(3, 3, true);
        EXPECT_EQ(lon.m_nNum, 1) << typed;
        EXPECT_EQ(bms.GetItemText(3, 3), QStringLiteral("1")) << typed;
        EXPECT_EQ(user.messages.size(), 1) << typed;
    }
    bms.SetItemText(3, 3, QStringLiteral("4"));
    emit bms.endLabelEdit(3, 3, true);
    EXPECT_EQ(lon.m_nNum, 4);

    // A click on a line in use shows how it is linked; a double click previews that picture.
    page->NetWorkGrid()->clicked(3, 2);
    const QString link = GetBmpDirectory() + "link_bms.bmp";
    EXPECT_EQ(page->NetWorkPicGrid()->GetCellPicture(0, 0), link);
    emit page->NetWorkPicGrid()->doubleClicked(0, 0);
    EXPECT_EQ(previews, QStringList({link}));

    tick(bms, 3);
    EXPECT_EQ(lon.m_bSelect, 0);
    EXPECT_EQ(lon.m_bIsShow, 0);
    EXPECT_EQ(lon.m_nNum, 4);
    EXPECT_FALSE(bms.IsCellEditable(3, 3));

    // Shown again with nothing in use, the page drops the picture it showed.
    page->hide();
    page->show();
    EXPECT_EQ(page->NetWorkPicGrid()->GetCellPicture(0, 0), QString());
}

TEST_F(ControllerPage, WithoutCentralControllersTheBuildingSectionMovesUp)
{
    ASSERT_EQ(m_db.Execute(QStringLiteral("DELETE FROM \"_ControlSystem\" WHERE \"Kind\" = ?"),
                           {QStringLiteral("CCM NetWork")}),
              1);
    Open();
    EXPECT_FALSE(page->CentrGrid()->isVisible());
    EXPECT_TRUE(page->NetWorkGrid()->isVisible());
    EXPECT_EQ(page->NetWorkGrid()->y(), page->CentrGrid()->y());
    EXPECT_EQ(page->findChild<QWidget*>("group1068")->y(),
              page->findChild<QWidget*>("group1067")->y());
    EXPECT_EQ(page->findChild<QWidget*>("static1170")->geometry(),
              page->findChild<QWidget*>("static1169")->geometry());

    ASSERT_EQ(m_db.Execute(QStringLiteral("DELETE FROM \"_ControlSystem\" WHERE \"Kind\" = ?"),
                           {QStringLiteral("BMS System")}),
              1);
    Open();
    EXPECT_FALSE(page->NetWorkGrid()->isVisible());
    EXPECT_FALSE(page->findChild<QWidget*>("group1068")->isVisible());
    EXPECT_EQ(grid().GetRowCount(), 6);
}

// Over a controller picture the tip shows its larger picture, name and notice.
TEST_F(ControllerPage, HoverTipsOfTheControllerPictures)
{
    Open();
    page->ApplyControllerToRows(1, 1, 0);
    auto* tip = page->findChild<CXInfoTip*>();
    ASSERT_NE(tip, nullptr);
    const struct
    {
        CGridCtrl* grid;
        int line, col;
        const char* picture; // "" for no tip
    } cases[] = {
        {page->SystemGrid(), 1, kCtlPicture, "_ctrl_wired.bmp"},
        {page->CentrGrid(), 2, 1, "_ctrl_central_touch.bmp"},
        {page->NetWorkGrid(), 1, 1, "_ctrl_bms.bmp"},
    };
    for (const auto& c : cases) {
        tip->SetTipPictureFile({});
        emit c.grid->cellHovered(c.line, c.col);
        EXPECT_EQ(tip->GetTipPictureFile(), GetBmpDirectory() + c.picture) << c.picture;
    }
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), kEventWaitMs);
    tip->Hide();
}

TEST_F(ControllerPage, ANewProjectsListsShowTheTablesChoices)
{
    Open();
    CControllerCatalogue& catalogue = *page->ControllerCatalogue();
    catalogue.m_CentrAr[2].m_bSelect = 1;
    catalogue.m_CentrAr[2].m_nNum = 3;
    page->Refill();
    page->hide();
    ResetControllerChoices(catalogue);
    page->show();
    EXPECT_FALSE(page->CentrGrid()->GetCheck(3, 0));
    EXPECT_EQ(page->CentrGrid()->GetItemText(3, 3), QStringLiteral("0"));
    EXPECT_FALSE(page->CentrGrid()->IsCellEditable(3, 3));
}

TEST_F(ControllerPage, TextsFollowTheLanguage)
{
    Open();
    UseLanguage(QStringLiteral("Chinese"));
    page->SetTexts();
    EXPECT_EQ(page->findChild<QLabel*>("static1168")->text(), QStringLiteral("控制器选型"));
    EXPECT_EQ(page->findChild<QLabel*>("static1170")->text(), QStringLiteral("楼宇管理系统"));
    EXPECT_EQ(grid().GetItemText(0, kCtlSystem).remove(u'\n'), QStringLiteral("系统名称"));
    EXPECT_EQ(page->NetWorkGrid()->GetItemText(0, 3), QStringLiteral("数量"));
}

TEST_F(ControllerPage, RefillShowsTheChoicesOfAnOpenedProject)
{
    Open();
    CControllerCatalogue& catalogue = *page->ControllerCatalogue();
    catalogue.m_CentrAr[2].m_bSelect = 1;
    catalogue.m_CentrAr[2].m_nNum = 3;
    page->Refill();
    EXPECT_TRUE(page->CentrGrid()->GetCheck(3, 0));
    EXPECT_EQ(page->CentrGrid()->GetItemText(3, 3), QStringLiteral("3"));
    EXPECT_TRUE(page->CentrGrid()->IsCellEditable(3, 3));
}

// In long-word languages each list shows every column, below its caption of however many lines
// and with as much room for its lines as in English, the units' grid shows every column whole,
// the name of a controller chosen on the page too, and every box and picture lies within the
// page.
TEST_F(ControllerPage, ListsAndPicturesFitThePageInEveryLanguage)
{
    // The captions in the project page's title font, as the program shows them.
    QFont titles(QStringLiteral("Arial"));
    titles.setPixelSize(22);
    titles.setBold(true);
    titles.setItalic(true);
    const struct TitleFont
    {
        explicit TitleFont(QFont* font) { g_pProjectSetFont = font; }
        ~TitleFont() { g_pProjectSetFont = nullptr; }
    } titleFont(&titles);
    Open();
    chooseController(2, 2); // the touch controller, of the longest name
    ASSERT_EQ(grid().GetItemText(2, kCtlName), QStringLiteral("Touch wired controller"));
    // Every column within the grid's view, and every text of its lines whole as the grid draws
    // them between its margins.
    const auto showsEveryColumnWhole = [](const CGridCtrl& grid) {
        SCOPED_TRACE(grid.objectName().toStdString());
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
        int columns = 0;
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            columns += grid.GetColumnWidth(c);
        EXPECT_LE(columns, grid.viewport()->width());
        for (int line = 1; line < grid.GetRowCount(); ++line)
            for (int c = 0; c < grid.GetColumnCount(); ++c) {
                const QString text = grid.GetItemText(line, c);
                const int room = grid.GetColumnWidth(c) - 1 - 2 * 4;
                EXPECT_EQ(grid.fontMetrics().elidedText(text, Qt::ElideRight, room), text);
            }
    };
    std::map<std::pair<QString, int>, int> englishHeights; // by grid and page width
    for (const char* language : {"English", "German", "Russian"}) {
        UseLanguage(QString::fromLatin1(language));
        page->SetTexts();
        const QSize least = page->minimumSizeHint();
        for (const int width : {least.width(), least.width() + 300}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
            page->resize(width, std::max(least.height(), 480));
            for (const char* name :
                 {"group1106", "group1067", "group1068", "grid50021", "grid50022"})
                EXPECT_TRUE(page->rect().contains(page->findChild<QWidget*>(name)->geometry()))
                    << name;
            showsEveryColumnWhole(grid());
            const auto* central = page->findChild<QWidget*>("group1067");
            EXPECT_GT(page->findChild<QWidget*>("group1068")->y(), central->geometry().bottom());
            for (const auto& [grid, box, caption] :
                 {std::tuple{page->CentrGrid(), "group1067", "static1169"},
                  std::tuple{page->NetWorkGrid(), "group1068", "static1170"}}) {
                SCOPED_TRACE(box);
                showsEveryColumnWhole(*grid);
                const auto key = std::pair{grid->objectName(), width - least.width()};
                if (!englishHeights.count(key))
                    englishHeights[key] = grid->height();
                EXPECT_GE(grid->height(), englishHeights[key]);
                EXPECT_TRUE(page->findChild<QWidget*>(box)->geometry().contains(grid->geometry()));
                EXPECT_GT(grid->y(), page->findChild<QWidget*>(caption)->geometry().bottom());
            }
        }
    }
}
