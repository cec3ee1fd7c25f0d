// The first walk: a project by load. Floors and rooms with their loads by area index and by
// the room editor, an indoor unit for each room (copied from one room to the others), the
// rooms grouped into a heat pump and a heat-recovery system, outdoor units, both systems drawn
// and calculated, controllers, wiring, the results, save, and the project opened again.
#include "core/base/Files.h"
#include "core/base/IDPEx.h"
#include "core/base/Interaction.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/ui/DesktopInteraction.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/controllers/ControllerLines.h"
#include "diagrams/pipedraw/PlacementRules.h"
#include "diagrams/ui/pipedraw/DrawPictureStatic.h"
#include "diagrams/ui/pipedraw/DrawShowDialog.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "diagrams/ui/wiring/ElectricDrawEditor.h"
#include "load/LoadItems.h"
#include "load/Room.h"
#include "load/ui/EstimateCommands.h"
#include "load/ui/LoadDialog.h"
#include "load/ui/LoadEstimateDlg.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/OptionTree.h"
#include "platform/widgets/ReportCtrl.h"
#include "platform/widgets/TreeListCtrl.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "reports/ui/ResultDlg.h"
#include "selection/RowData.h"
#include "selection/ui/IUSelection.h"
#include "selection/ui/IUSelectionDlg.h"
#include "selection/ui/ListCtrlDlg.h"
#include "selection/ui/PicListDlg.h"
#include "selection/ui/manager/SystemMangerDlg.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/walk/PipingSteps.h"
#include "vantro/walk/WalkFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

void ClickItem(Walker& walker, QTreeWidget* tree, const QString& text,
               Qt::MouseButton button = Qt::LeftButton)
{
    const QList<QTreeWidgetItem*> items =
        tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (items.isEmpty()) {
        ADD_FAILURE() << "no item " << qPrintable(text) << " in the tree";
        return;
    }
    walker.click(tree->viewport(), tree->visualItemRect(items.front()).center(), button);
}

// The property grid's row with that label.
COptionTreeItem* Row(COptionTree* grid, const QString& label)
{
    std::vector<COptionTreeItem*> rows{grid ? grid->GetRootItem() : nullptr};
    while (!rows.empty()) {
        COptionTreeItem* row = rows.back();
        rows.pop_back();
        for (; row; row = row->GetSibling()) {
            if (row->GetLabelText() == label)
                return row;
            rows.push_back(row->GetChild());
        }
    }
    ADD_FAILURE() << "no row " << qPrintable(label) << " on the parameter page";
    return nullptr;
}

// The control of the property grid's row with that label.
QWidget* Field(COptionTree* grid, const QString& label)
{
    COptionTreeItem* row = Row(grid, label);
    return row ? grid->GetControl(row) : nullptr;
}

// The texts of the project page's water inlet labels.
QStringList WaterInletLabels(QWidget* project)
{
    QStringList texts;
    for (QLabel* label : project->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("Water inlet")))
            texts << label->text();
    return texts;
}

// The rows of the system list highlighted as the system drawn.
QList<int> HighlightedSystems(QTableWidget* list)
{
    QList<int> rows;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, 0) && list->item(row, 0)->background().color() == QColor(51, 153, 255))
            rows << row;
    return rows;
}

bool Ticked(QWidget* box)
{
    auto* button = qobject_cast<QAbstractButton*>(box);
    return button && button->isChecked();
}

class ByLoadWalk : public WalkTest
{
protected:
    CProject& model() { return dlg->Project(); }
    CLoadDialog* loadPage() const { return qobject_cast<CLoadDialog*>(page(WizardPageId::Load)); }
    CRoom* room(int floor, int index) const
    {
        return dlg->Project().Floors()[size_t(floor)]->Rooms()[size_t(index)].get();
    }
    std::string failures() { return takeMessages().join('\n').toStdString(); }

    // A room added to the floor from its line in the tree, and chosen.
    CRoom* addRoom(int floor);
    void typeEstimate(int column, const QString& text);
    // Rooms whose loads come from the room editor: the room's own data and its load items.
    void detailRoom(CRoom* room, const QString& name, const QString& area, int people);
    void addItem(const QString& category, const QList<std::pair<QString, QString>>& fields);
    void switchMethod(const char* box);

    // The indoor-unit page: a room's line, its type from the pictures and its model from the
    // list, and a unit copied to other rooms.
    int lineOf(const CRoom* room) const;
    void chooseUnit(const CRoom* room, int picture, const QString& unitModel);
    void copyUnit(const CRoom* from, const QList<const CRoom*>& to);
    void chooseUnits();
    void group();
    void chooseOutdoorUnits();
    // On the outdoor-unit page: the system's line, then the model's.
    void pickOutdoorUnit(int system, const char* model);

    // The piping page.
    CDrawingDlg* drawing() const { return piping(); }
    CEquipmentMap* dropIndoorUnit(CEquipmentMap* slot);
    void calculate(CUnitSystem* system);
    // A node's property dialog from its menu's Edit: the field typed and OK.
    void editNode(CEquipmentMap* node, const char* dialog, const char* field, const QString& text);
    void showSystem(int index);
    void drawHeatPump();
    void drawHeatRecovery();
    void controllersAndWiring();
    QString results();
    QTableWidget* systemList() const
    {
        return Find<QTableWidget>(dlg->SystemManager()->Widget(), QStringLiteral("SystemList"));
    }
    // Each system's calculated or failed mark in the system list.
    QStringList marksShown() const
    {
        QStringList marks;
        for (int row = 0; row < systemList()->rowCount(); ++row)
            marks << systemList()->item(row, 1)->text();
        return marks;
    }
    // The values no place has, typed into the project page and a room's area, are refused with
    // the field's range, and the field keeps its own.
    void refuseOutOfRange(QWidget* project);
    void refuseRoomAreas();

    CLoadEstimateDlg* estimate = nullptr;
    CIUSelectionDlg* indoor = nullptr;
    QString centralModel, unitController;
};

// A result line's number: "Additional Refrigerant: 1.800kg" gives 1.8.
double ResultValue(const CUnitSystem* system, const QString& label)
{
    for (const QString& line : system->m_ResultLines)
        if (line.startsWith(label))
            return LeadingNumber(line.mid(label.size()).trimmed());
    ADD_FAILURE() << "no result line " << qPrintable(label) << " in "
                  << qPrintable(system->m_ResultLines.join(QStringLiteral(" | ")));
    return 0.0;
}

int ByLoadWalk::lineOf(const CRoom* room) const
{
    const auto& rows = dlg->Project().m_RowList;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->m_pRoom == room)
            return int(i) + 1;
    ADD_FAILURE() << "no row of room " << qPrintable(room->m_szRoomNo);
    return -1;
}

void ByLoadWalk::chooseUnit(const CRoom* room, int picture, const QString& unitModel)
{
    const int line = lineOf(room);
    QRect cell;
    ASSERT_TRUE(indoor->Grid()->GetMergedCellRect(line, kIUType, cell));
    walker->click(indoor->Grid()->viewport(), cell.center());
    CPicListDlg* pictures = indoor->PictureList();
    ASSERT_TRUE(pictures->isVisible());
    auto* strip = Find<CGridCtrl>(pictures, QStringLiteral("grid2215"));
    QRect place;
    ASSERT_TRUE(strip->GetMergedCellRect(picture, 0, place));
    walker->click(strip->viewport(), place.center());
    EXPECT_FALSE(pictures->isVisible());

    ASSERT_TRUE(indoor->Grid()->GetMergedCellRect(line, kIUModel, cell));
    walker->click(indoor->Grid()->viewport(), cell.center());
    CListCtrlDlg* models = indoor->ModelList();
    ASSERT_TRUE(models->isVisible());
    auto* list = Find<CReportCtrl>(models, QStringLiteral("list1023"));
    int row = 0;
    while (row < list->GetItemCount() && list->GetItemText(row, 0) != unitModel)
        ++row;
    ASSERT_LT(row, list->GetItemCount()) << "no model " << qPrintable(unitModel);
    // A model past the list's end is scrolled to as a person does: a click on the scroll bar
    // below its handle.
    QScrollBar* bar = list->verticalScrollBar();
    for (int page = 0; page < 10 && !list->viewport()->rect().contains(
                                        list->visualRect(list->model()->index(row, 0)));
         ++page)
        walker->click(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 2));
    ClickRow(*walker, list, row);
    EXPECT_FALSE(models->isVisible());
    EXPECT_EQ(dlg->Project().m_RowList[size_t(line - 1)]->m_Unit.m_szModel, unitModel);
}

void ByLoadWalk::copyUnit(const CRoom* from, const QList<const CRoom*>& to)
{
    QRect cell;
    ASSERT_TRUE(indoor->Grid()->GetMergedCellRect(lineOf(from), kIUModel, cell));
    walker->onNextMenu(QStringLiteral("Copy to..."));
    walker->onNextModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), from->m_szRoomNo + QStringLiteral(" Copy to..."));
        auto* targets = dialog->findChild<CReportCtrl*>();
        for (const CRoom* room : to)
            for (int row = 0; row < targets->GetItemCount(); ++row)
                if (targets->GetItemText(row, 0) == room->m_szRoomNo)
                    ClickRow(*walker, targets, row, 0, false, Qt::ControlModifier);
        walker->shot(QStringLiteral("load-06-copy-unit"));
        walker->click(Find(dialog, QStringLiteral("command1139")));
        EXPECT_EQ(takeMessages(), QStringList{"Unit copy finished"});
        walker->click(Find(dialog, QStringLiteral("IDCANCEL")));
    });
    walker->rightClick(indoor->Grid()->viewport(), cell.center());
    walker->waitAnswered();
    const QString unitModel = dlg->Project().m_RowList[size_t(lineOf(from) - 1)]->m_Unit.m_szModel;
    for (const CRoom* room : to)
        EXPECT_EQ(dlg->Project().m_RowList[size_t(lineOf(room) - 1)]->m_Unit.m_szModel, unitModel);
}

void ByLoadWalk::chooseUnits()
{
    indoor = qobject_cast<CIUSelectionDlg*>(page(WizardPageId::IUSelection));
    ASSERT_TRUE(indoor);
    ASSERT_EQ(model().m_RowList.size(), 5u);
    // The first floor a heat pump, the second heat recovery: four-way cassettes of each series.
    Choose(*walker, indoor->SeriesList(), QStringLiteral("VRF-A"));
    chooseUnit(room(0, 0), 1, QStringLiteral("AC-71"));
    copyUnit(room(0, 0), {room(0, 1)});
    Choose(*walker, indoor->SeriesList(), QStringLiteral("VRF-R"));
    chooseUnit(room(1, 0), 1, QStringLiteral("AC-90"));
    chooseUnit(room(1, 1), 1, QStringLiteral("AC-45"));
    chooseUnit(room(1, 2), 1, QStringLiteral("AC-28"));
    walker->shot(QStringLiteral("load-07-units"));
    EXPECT_EQ(takeMessages(), QStringList());
}

void ByLoadWalk::group()
{
    next();
    ASSERT_EQ(dlg->Step(), kStepIUGroup) << failures();
    QWidget* grouping = page(WizardPageId::IUGroup);
    recorder.answers.push_back(MessageAnswer::Ok);
    walker->onNextMenu(QStringLiteral("By Floor"));
    walker->click(Find(grouping, QStringLiteral("button1022")));
    walker->waitAnswered();
    EXPECT_EQ(takeMessages(), QStringList{"Warning! Your group will be changed.Do you want to "
                                          "continue?"});
    for (const auto& row : model().m_RowList)
        EXPECT_EQ(row->m_szSystemName,
                  row->m_pRoom->m_pFloor == model().Floors()[0].get() ? "GROUP1" : "GROUP2");
    walker->shot(QStringLiteral("load-08-groups"));
}

void ByLoadWalk::pickOutdoorUnit(int system, const char* pick)
{
    QWidget* outdoor = page(WizardPageId::OUSelection);
    auto* systems = Find<CReportCtrl>(outdoor, QStringLiteral("list1036"));
    auto* models = Find<CReportCtrl>(outdoor, QStringLiteral("list1035"));
    ClickRow(*walker, systems, system);
    int row = 0;
    while (row < models->GetItemCount() && models->GetItemText(row, 0) != pick)
        ++row;
    ASSERT_LT(row, models->GetItemCount()) << "no model " << pick;
    ClickRow(*walker, models, row, 0, true);
    EXPECT_EQ(model().UnitSystems()[size_t(system)]->m_OutUnit.m_szModel, pick);
}

void ByLoadWalk::chooseOutdoorUnits()
{
    next();
    ASSERT_EQ(dlg->Step(), kStepOUSelection) << failures();
    QWidget* outdoor = page(WizardPageId::OUSelection);
    ASSERT_EQ(Find<CReportCtrl>(outdoor, QStringLiteral("list1036"))->GetItemCount(), 2);
    // Too large a unit for the first floor: NEXT names the system and its ratio, and stays.
    pickOutdoorUnit(0, "VOA-615");
    next();
    EXPECT_EQ(dlg->Step(), kStepOUSelection);
    EXPECT_EQ(takeMessages(),
              QStringList{"GROUP1,23.1%\nCombination Ratio has to be between 50%-130%"});
    // The ratio beside the list follows each choice.
    const auto ratioShown = [outdoor] {
        for (const QLabel* label : outdoor->findChildren<QLabel*>())
            if (label->isVisible() && label->text().startsWith(QLatin1String("Combination Ratio")))
                return label->text();
        return QString();
    };
    const char* picks[][2] = {{"VOA-160", "Combination Ratio:88.8%"},
                              {"VRR-224", "Combination Ratio:72.8%"}};
    for (int s = 0; s < 2; ++s) {
        pickOutdoorUnit(s, picks[s][0]);
        EXPECT_EQ(ratioShown(), picks[s][1]);
    }
    EXPECT_EQ(model().UnitSystems()[1]->m_bIsThree, 1);
    walker->shot(QStringLiteral("load-09-outdoor"));
    EXPECT_EQ(takeMessages(), QStringList());
}

CEquipmentMap* ByLoadWalk::dropIndoorUnit(CEquipmentMap* slot)
{
    CEquipmentMap* parent = slot ? slot->m_pParent : nullptr;
    const int place = parent ? parent->FindSlot(slot) : -1;
    CDrawPictureStatic* tile = OfferedTile(drawing(), kTileIndoorUnit);
    if (!tile || place < 0) {
        ADD_FAILURE() << "no indoor unit offered, or no slot to drop it on";
        return nullptr;
    }
    walker->drag(tile, QPoint(5, 5), Canvas(drawing()), CentreOf(drawing(), slot));
    CEquipmentMap* dropped = parent->Child(place);
    EXPECT_TRUE(dropped && dropped->m_nStyle == kIndoorUnit) << failures();
    return dropped;
}

void ByLoadWalk::calculate(CUnitSystem* system)
{
    walker->onNextMenu(QStringLiteral("Calculate"));
    walker->rightClick(Canvas(drawing()), EmptyPlace(drawing()));
    walker->waitAnswered();
    EXPECT_EQ(system->m_bCalcPassed, 1) << failures();
}

void ByLoadWalk::editNode(CEquipmentMap* node, const char* dialogName, const char* field,
                          const QString& text)
{
    walker->onNextMenu(QStringLiteral("Edit"));
    walker->rightClick(Canvas(drawing()), CentreOf(drawing(), node));
    walker->waitAnswered();
    // A unit's dialog goes with its view, which the layout after OK makes anew.
    QPointer<QWidget> dialog = ShownWindow(QString::fromLatin1(dialogName));
    ASSERT_TRUE(dialog);
    walker->type(Find(dialog, QString::fromLatin1(field)), text);
    walker->click(Find(dialog, QStringLiteral("ok")));
    EXPECT_TRUE(!dialog || !dialog->isVisible()) << failures();
}

void ByLoadWalk::showSystem(int index)
{
    ISystemManagerPanel* manager = dlg->SystemManager();
    auto* list = Find<QTableWidget>(manager->Widget(), QStringLiteral("SystemList"));
    ASSERT_TRUE(list);
    ClickRow(*walker, list, index, 0, true);
    ASSERT_EQ(drawing()->System(), model().UnitSystems()[size_t(index)].get());
}

void ByLoadWalk::drawHeatPump()
{
    next();
    ASSERT_EQ(dlg->Step(), kStepPiping) << failures();
    // The page opens on the system last chosen for its outdoor unit; the first from the list.
    EXPECT_EQ(drawing()->System(), model().UnitSystems()[1].get());
    showSystem(0);
    CUnitSystem* system = drawing()->System();
    CEquipmentMap* root = system->m_EquipmentAr.front().get();
    // No MS box nor distributor on a heat pump of this series.
    EXPECT_FALSE(OfferedTile(drawing(), kTileMsBox));
    CEquipmentMap* joint = dropTile(kTileJoint, root->Child(0));
    ASSERT_TRUE(joint);
    CEquipmentMap* first = dropIndoorUnit(joint->Child(CMP2Map::kRight));
    ASSERT_TRUE(first);
    ASSERT_TRUE(dropIndoorUnit(joint->Child(CMP2Map::kLeft)));
    EXPECT_FALSE(OfferedTile(drawing(), kTileIndoorUnit));
    calculate(system);
    walker->shot(QStringLiteral("load-10-heat-pump"));

    // A longer pipe to the first unit needs more refrigerant.
    const double charge = ResultValue(system, QStringLiteral("Additional Refrigerant:"));
    const double total = ResultValue(system, QStringLiteral("Total pipe length:"));
    editNode(first, "CIndoorUnitDlg", "length", QStringLiteral("25"));
    EXPECT_EQ(first->m_Pipe.m_dbLength, 25.0);
    calculate(system);
    EXPECT_GT(ResultValue(system, QStringLiteral("Additional Refrigerant:")), charge);
    EXPECT_EQ(ResultValue(system, QStringLiteral("Total pipe length:")), total + 25.0 - 3.0);
    // The other dialogs: the joint's, the outdoor unit's.
    editNode(joint, "CBranchNodeDlg", "length", QStringLiteral("8"));
    EXPECT_EQ(joint->m_Pipe.m_dbLength, 8.0);
    editNode(root, "COutdoorUnitDlg", "height", QStringLiteral("3"));
    // The pipe's own dialog, from a double click on the pipe.
    walker->doubleClick(Canvas(drawing()), PipeOf(drawing(), joint));
    if (QPointer<QWidget> pipe = ShownWindow(QStringLiteral("CPipeDlg"))) {
        walker->type(Find(pipe, QStringLiteral("length")), QStringLiteral("10"));
        walker->click(Find(pipe, QStringLiteral("ok")));
        EXPECT_TRUE(!pipe || !pipe->isVisible()) << failures();
    }
    EXPECT_EQ(joint->m_Pipe.m_dbLength, 10.0);
    calculate(system);
    EXPECT_EQ(takeMessages(), QStringList());
}

void ByLoadWalk::drawHeatRecovery()
{
    showSystem(1);
    CUnitSystem* system = drawing()->System();
    CEquipmentMap* root = system->m_EquipmentAr.front().get();
    // Heat recovery: each unit below an MS box, a box serving one room or two.
    ASSERT_TRUE(OfferedTile(drawing(), kTileMsBox));
    CEquipmentMap* joint = dropTile(kTileJoint, root->Child(0));
    ASSERT_TRUE(joint);
    CEquipmentMap* single = dropTile(kTileMsBox, joint->Child(CMP2Map::kRight));
    CEquipmentMap* shared = dropTile(kTileMsBox, joint->Child(CMP2Map::kLeft));
    ASSERT_TRUE(single && shared);
    EXPECT_EQ(single->m_nStyle, kMsBox);
    ASSERT_TRUE(dropIndoorUnit(single->Child(0)));
    CEquipmentMap* inner = dropTile(kTileJoint, shared->Child(0));
    ASSERT_TRUE(inner);
    CEquipmentMap* unit = dropIndoorUnit(inner->Child(CMP2Map::kRight));
    ASSERT_TRUE(unit);
    ASSERT_TRUE(dropIndoorUnit(inner->Child(CMP2Map::kLeft)));
    calculate(system);
    // The MS box's dialog offers the boxes that serve its units: the largest taken.
    walker->onNextMenu(QStringLiteral("Edit"));
    walker->rightClick(Canvas(drawing()), CentreOf(drawing(), shared));
    walker->waitAnswered();
    if (QWidget* box = ShownWindow(QStringLiteral("CBranchNodeDlg"))) {
        auto* models = Find<QComboBox>(box, QStringLiteral("models"));
        ASSERT_TRUE(models && models->count() > 0);
        const QString largest = models->itemText(models->count() - 1);
        Choose(*walker, models, largest);
        walker->click(Find(box, QStringLiteral("ok")));
        EXPECT_EQ(static_cast<CBranchMap*>(shared)->m_szModel, largest) << failures();
    }
    EXPECT_EQ(takeMessages(), QStringList());

    // The unit's menu: Copy; Paste, which the units of the rows leave as they are; Delete,
    // after which the strip offers the unit again, and it goes back.
    CUnit* copied = static_cast<CInUnitMap*>(unit)->m_pUnit;
    walker->onNextMenu(QStringLiteral("Copy"));
    walker->rightClick(Canvas(drawing()), CentreOf(drawing(), unit));
    walker->waitAnswered();
    walker->onNextMenu(QStringLiteral("Paste"));
    walker->rightClick(Canvas(drawing()), CentreOf(drawing(), unit));
    walker->waitAnswered();
    EXPECT_EQ(inner->Child(CMP2Map::kRight), unit);
    EXPECT_EQ(system->GetIndoorUnitCount(), 3);
    walker->onNextMenu(QStringLiteral("Delete"));
    walker->onNextModal(
        [this](QWidget* dialog) { walker->click(Find(dialog, QStringLiteral("delete"))); });
    walker->rightClick(Canvas(drawing()), CentreOf(drawing(), unit));
    walker->waitAnswered();
    EXPECT_EQ(system->GetIndoorUnitCount(), 2);
    CDrawPictureStatic* offered = OfferedTile(drawing(), kTileIndoorUnit);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->m_pUnit, copied);
    unit = dropIndoorUnit(inner->Child(CMP2Map::kRight));
    EXPECT_EQ(system->GetIndoorUnitCount(), 3);

    // Offered on the canvas of a three-pipe system, and declined here.
    recorder.answers.push_back(MessageAnswer::No);
    walker->onNextMenu(QStringLiteral("3Pipe To 2Pipe"));
    walker->rightClick(Canvas(drawing()), EmptyPlace(drawing()));
    walker->waitAnswered();
    EXPECT_EQ(takeMessages(), QStringList{"Do you want to 3 to 2?"});
    EXPECT_EQ(system->m_bIsThree, 1);
    calculate(system);
    walker->shot(QStringLiteral("load-11-heat-recovery"));
    EXPECT_EQ(takeMessages(), QStringList());
}

void ByLoadWalk::controllersAndWiring()
{
    next();
    ASSERT_EQ(dlg->Step(), kStepController) << failures();
    QWidget* controllers = page(WizardPageId::Controller);
    auto* central = Find<CGridCtrl>(controllers, QStringLiteral("grid40021"));
    ASSERT_TRUE(central);
    // Each unit its controller from the pictures: the first for the first unit.
    auto* units = Find<CGridCtrl>(controllers, QStringLiteral("grid20021"));
    QRect cell;
    ASSERT_TRUE(units->GetMergedCellRect(1, kCtlPicture, cell));
    walker->click(units->viewport(), cell.center());
    QWidget* pictures = ShownWindow(QStringLiteral("dlg231"));
    ASSERT_TRUE(pictures);
    auto* strip = Find<CGridCtrl>(pictures, QStringLiteral("grid2215"));
    ASSERT_TRUE(strip->GetMergedCellRect(0, 0, cell));
    walker->click(strip->viewport(), cell.center());
    unitController = units->GetItemText(1, kCtlController);
    EXPECT_FALSE(unitController.isEmpty());
    // A central controller ticked on its box, and two of them.
    ASSERT_TRUE(central->GetMergedCellRect(1, 0, cell));
    const bool ticked = central->GetCheck(1, 0);
    walker->click(central->viewport(), QPoint(cell.left() + 8, cell.center().y()));
    EXPECT_NE(central->GetCheck(1, 0), ticked);
    if (ticked)
        walker->click(central->viewport(), QPoint(cell.left() + 8, cell.center().y()));
    TypeIntoCell(*walker, central, 1, 3, QStringLiteral("2"));
    EXPECT_EQ(central->GetItemText(1, 3), "2");
    centralModel = central->GetItemText(1, 2);
    EXPECT_FALSE(centralModel.isEmpty());
    walker->shot(QStringLiteral("load-12-controllers"));
    next();
    ASSERT_EQ(dlg->Step(), kStepWiring) << failures();
    walker->shot(QStringLiteral("load-13-wiring"));
    // A right click on the wiring drawing opens the drawing's own menu.
    auto* wiring = page(WizardPageId::Wiring)->findChild<CElectricDrawEditor*>();
    ASSERT_TRUE(wiring);
    QStringList items;
    walker->readNextMenu(&items);
    walker->rightClick(wiring->viewport(), wiring->viewport()->rect().center());
    EXPECT_EQ(items, (QStringList{"System manager", "Print", "Preview"}));
    EXPECT_EQ(takeMessages(), QStringList());
}

QString ByLoadWalk::results()
{
    next();
    EXPECT_EQ(dlg->Step(), kStepResult) << failures();
    walker->shot(QStringLiteral("load-14-results"));
    // The report's wiring of the first system, beside the pictures, to look at.
    walker->keep(folder.file(QStringLiteral("result/image/System0_Electric.png")));
    auto* page = qobject_cast<CResultDlg*>(this->page(WizardPageId::Result));
    const QString report = page ? page->Browser()->toPlainText() : QString();
    for (const char* text :
         {"GROUP1", "GROUP2", "VOA-160", "VRR-224", "AC-71", "AC-90", "AC-45", "AC-28"})
        EXPECT_TRUE(report.contains(QLatin1String(text))) << text << "\n" << report.toStdString();
    for (const QString& controller : {centralModel, unitController})
        EXPECT_TRUE(report.contains(controller)) << qPrintable(controller) << report.toStdString();
    // The report's wiring drawing of the first system shows the unit's controller, as the
    // wiring page does: its model is written under its picture, as a text of the metafile.
    QFile wiring(folder.file(QStringLiteral("result/image/System0_Electric.emf")));
    EXPECT_TRUE(wiring.open(QIODevice::ReadOnly)) << qPrintable(wiring.fileName());
    const QByteArray drawn = wiring.readAll();
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QByteArray model = utf16(unitController);
    EXPECT_TRUE(drawn.contains(model)) << qPrintable(unitController);
    EXPECT_EQ(takeMessages(), QStringList());
    return report;
}

CRoom* ByLoadWalk::addRoom(int floor)
{
    QTreeWidget* tree = loadPage()->Tree();
    ClickItem(*walker, tree, model().Floors()[size_t(floor)]->m_szName);
    walker->click(Find(loadPage(), QStringLiteral("NEW")));
    // As the README tells it: the room made is chosen, and what is typed next goes into it.
    CRoom* added = model().Floors()[size_t(floor)]->Rooms().back().get();
    EXPECT_EQ(tree->currentItem() ? tree->currentItem()->text(0) : QString(), added->m_szRoomNo);
    return added;
}

void ByLoadWalk::typeEstimate(int column, const QString& text)
{
    TypeIntoCell(*walker, estimate->Grid(), 1, column, text);
}

void ByLoadWalk::switchMethod(const char* box)
{
    walker->click(button(CVantroDlg::kProjectButton));
    ASSERT_EQ(dlg->Step(), kStepProject) << failures();
    walker->click(Find(page(WizardPageId::Project), QString::fromLatin1(box)));
    walker->click(button(CVantroDlg::kLoadButton));
    ASSERT_EQ(dlg->Step(), kStepLoad) << failures();
}

void ByLoadWalk::addItem(const QString& category, const QList<std::pair<QString, QString>>& fields)
{
    QWidget* editor = Find(loadPage(), QStringLiteral("CRoomSetDlg"));
    auto* grid = editor->findChild<COptionTree*>();
    Choose(*walker, Find<QComboBox>(editor, QStringLiteral("category")), category);
    for (const auto& [label, text] : fields) {
        QWidget* field = Field(grid, label);
        if (auto* list = qobject_cast<QComboBox*>(field))
            Choose(*walker, list, text);
        else
            walker->type(field, text);
    }
    walker->click(Find(editor, QStringLiteral("ADD")));
}

void ByLoadWalk::detailRoom(CRoom* room, const QString& name, const QString& area, int people)
{
    QWidget* editor = Find(loadPage(), QStringLiteral("CRoomSetDlg"));
    ASSERT_TRUE(editor && editor->isVisible());
    auto* grid = editor->findChild<COptionTree*>();
    ClickItem(*walker, loadPage()->Tree(), room->m_szRoomNo);
    // The room's own data first.
    Choose(*walker, Find<QComboBox>(editor, QStringLiteral("category")), QStringLiteral("Room"));
    walker->type(Field(grid, QStringLiteral("Room Name")), name);
    walker->type(Field(grid, QStringLiteral("Area m^2")), area);
    walker->click(Find(editor, QStringLiteral("ADD")));
    EXPECT_EQ(room->m_szRoomName, name);
    EXPECT_EQ(room->m_szArea, area);

    addItem(QStringLiteral("Wall"), {{QStringLiteral("Area m^2"), QStringLiteral("18")},
                                     {QStringLiteral("K"), QStringLiteral("0.8")},
                                     {QStringLiteral("Orientation"), QStringLiteral("SOUTH")}});
    addItem(QStringLiteral("Window"),
            {{QStringLiteral("Area m^2"), QStringLiteral("6")},
             {QStringLiteral("K"), QStringLiteral("2.8")},
             {QStringLiteral("Orientation"), QStringLiteral("SOUTH")},
             {QStringLiteral("Shading coefficient"), QStringLiteral("0.6")}});
    addItem(QStringLiteral("LoadBody"), {{QStringLiteral("Body Num"), QString::number(people)}});
    addItem(QStringLiteral("Light"), {{QStringLiteral("Light Power(W)"), QStringLiteral("400")}});
    addItem(QStringLiteral("Fresh air load"),
            {{QStringLiteral("Fresh air volumn(m^3/h)"), QString::number(30 * people)}});

    ASSERT_EQ(room->m_ItemArray.size(), 5u);
    const int kinds[] = {1, 2, 5, 7, 8};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(room->m_ItemArray[i]->m_nStyle, kinds[i]);
    EXPECT_EQ(static_cast<CParameterWall&>(*room->m_ItemArray[0]).m_szDirection, "SOUTH");
    // The list shows the room with its five items and a cooling load of its own.
    auto* list = editor->findChild<CTreeListCtrl*>();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->childCount(), 5);
    EXPECT_GT(LeadingNumber(room->m_szLoad), 0.0) << failures();
    EXPECT_GT(LeadingNumber(room->m_szHeatLoad), 0.0);
}

void ByLoadWalk::refuseOutOfRange(QWidget* project)
{
    const auto text = [project](const char* field) {
        return Find<QLineEdit>(project, QString::fromLatin1(field))->text();
    };
    const struct
    {
        const char* field;
        const char* typed;
        QString refusal;
    } cases[] = {
        {"SummerDry", "-999", "Please enter a number between " + text("SummerWet") + " and 60."},
        {"Velocity", "1e9", QStringLiteral("Please enter a number between 0 and 60.")},
    };
    for (const auto& c : cases) {
        const QString before = text(c.field);
        walker->type(Find(project, QString::fromLatin1(c.field)), QString::fromLatin1(c.typed));
        walker->click(Find(project, QStringLiteral("Address")));
        EXPECT_EQ(takeMessages(), QStringList{c.refusal}) << c.field;
        EXPECT_EQ(text(c.field), before) << c.field;
    }
}

void ByLoadWalk::refuseRoomAreas()
{
    CRoom* chosen = room(1, 0);
    const QString area = chosen->m_szArea;
    const struct
    {
        const char* typed;
        const char* refusal;
    } cases[] = {{"abc", "Please enter a number."},
                 {"-20", "Please enter a number between 0 and 100000."},
                 {"1e11", "Please enter a number between 0 and 100000."}};
    for (const auto& c : cases) {
        typeEstimate(CEstimateCommands::ColArea, QString::fromLatin1(c.typed));
        EXPECT_EQ(takeMessages(), QStringList{QString::fromLatin1(c.refusal)}) << c.typed;
        EXPECT_EQ(chosen->m_szArea, area) << c.typed;
    }
}

// The power unit the unit dialog from the main menu shows, and the one chosen in it.
QString ChooseUnit(Walker& walker, CVantroDlg& dlg, const QString& unit)
{
    QString shown;
    walker.onNextMenu(QStringLiteral("Unit selection"));
    walker.onNextModal([&walker, &shown, unit](QWidget* dialog) {
        auto* box = Find<QComboBox>(dialog, QStringLiteral("LoadUnit"));
        shown = box->currentText();
        Choose(walker, box, unit);
        walker.click(Find(dialog, QStringLiteral("OK")));
    });
    walker.click(dlg.NavButton(CVantroDlg::kMainButton));
    walker.waitAnswered();
    return shown;
}

TEST_F(ByLoadWalk, ByLoad)
{
    // The place the project page shows is named in the language chosen, and again in English
    // when it is chosen back.
    {
        QWidget* project = page(WizardPageId::Project);
        auto* nation = Find<QComboBox>(project, QStringLiteral("Nation"));
        auto* city = Find<QComboBox>(project, QStringLiteral("City"));
        // The built-in place, China and GuangZhou by the list's keys, named in English.
        const QString english[] = {nation->currentText(), city->currentText()};
        EXPECT_EQ(english[0], "China");
        EXPECT_EQ(english[1], "Guangzhou");
        chooseLanguage(QStringLiteral("French"));
        EXPECT_EQ(nation->currentText(), Translate(QStringLiteral("China")));
        EXPECT_EQ(city->currentText(), Translate(QStringLiteral("GuangZhou")));
        EXPECT_NE(Translate(english[0]), english[0]);
        // In Chinese a question of the program shows Qt's own Chinese buttons: with work not
        // on disk, Close from the start screen's menu offers it for saving, and its Cancel
        // keeps the program open.
        chooseLanguage(QStringLiteral("Chinese"));
        const QString unsaved = dlg->Project().AddFloor()->m_szName;
        DesktopInteraction desktop;
        SetInteraction(&desktop);
        QStringList buttons;
        walker->onNextMenu(Translate(QStringLiteral("Close")));
        walker->onNextModal([this, &buttons](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_TRUE(box);
            for (auto each : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                buttons << box->button(each)->text();
            walker->click(box->button(QMessageBox::Cancel));
        });
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("MAIN")));
        walker->waitAnswered();
        SetInteraction(&recorder);
        EXPECT_EQ(buttons, QStringList({"是(&Y)", "否(&N)", "取消"}));
        EXPECT_TRUE(dlg->isVisible());
        dlg->Project().DeleteFloor(unsaved);
        chooseLanguage(QStringLiteral("English"));
        EXPECT_EQ(nation->currentText(), english[0]);
        EXPECT_EQ(city->currentText(), english[1]);
    }
    walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
    QWidget* project = page(WizardPageId::Project);
    walker->type(Find(project, QStringLiteral("ProjectName")), QStringLiteral("Sample office"));
    // A new project calculates by estimate, as its page shows.
    EXPECT_TRUE(Ticked(Find(project, QStringLiteral("Estimate"))));
    EXPECT_FALSE(Ticked(Find(project, QStringLiteral("Detailed"))));
    ASSERT_EQ(model().m_nLoadCalculation, 1) << failures();
    refuseOutOfRange(project);
    // In Fahrenheit the water inlet labels say so, and Celsius again when it is back.
    for (const char* scale : {"Fahrenheit", "Celsius"}) {
        walker->click(Find(project, QString::fromLatin1(scale)));
        const QString sign = scale[0] == 'F' ? QStringLiteral("°F") : QStringLiteral("℃");
        const QStringList labels = WaterInletLabels(project);
        EXPECT_EQ(labels.size(), 2);
        for (const QString& label : labels)
            EXPECT_TRUE(label.contains(sign)) << label.toStdString();
    }
    walker->shot(QStringLiteral("load-01-project"));
    ExpectOnTheScreen(*dlg);
    recorder.files.push_back({folder.file(QStringLiteral("office.csp"))});
    next();
    ASSERT_EQ(dlg->Step(), kStepLoad) << failures();

    CLoadDialog* load = loadPage();
    ASSERT_TRUE(load);
    QTreeWidget* tree = load->Tree();
    QWidget* add = Find(load, QStringLiteral("NEW"));
    const QString projectItem = tree->topLevelItem(0)->text(0);
    // Two floors from the project's line, then rooms on each floor.
    for (int i = 0; i < 2; ++i) {
        ClickItem(*walker, tree, projectItem);
        walker->click(add);
    }
    ASSERT_EQ(model().Floors().size(), 2u);
    const struct
    {
        int floor;
        const char* area;
        const char* cool;
        const char* heat;
    } rooms[] = {{0, "40", "0.15", "0.12"}, {0, "40", "0.15", "0.12"}, {1, "60", "0.14", "0.11"}};
    estimate = dynamic_cast<CLoadEstimateDlg*>(load->EstimatePage());
    ASSERT_TRUE(estimate);
    // The index columns say their unit; an index typed in W/m² where kW/m² are asked is
    // questioned, and typed again.
    EXPECT_TRUE(estimate->Grid()->GetItemText(0, CEstimateCommands::ColCoolIndex).contains("kW"));
    addRoom(0);
    typeEstimate(CEstimateCommands::ColArea, QStringLiteral("40"));
    typeEstimate(CEstimateCommands::ColCoolIndex, QStringLiteral("150"));
    const QStringList warned = takeMessages();
    EXPECT_TRUE(warned.size() == 1 && warned.front().contains("implausible"))
        << warned.join('\n').toStdString();
    for (const auto& room : rooms) {
        if (&room != &rooms[0]) // the first is the room just made
            addRoom(room.floor);
        typeEstimate(CEstimateCommands::ColArea, QString::fromLatin1(room.area));
        typeEstimate(CEstimateCommands::ColCoolIndex, QString::fromLatin1(room.cool));
        typeEstimate(CEstimateCommands::ColHeatIndex, QString::fromLatin1(room.heat));
    }
    refuseRoomAreas();
    EXPECT_EQ(room(0, 0)->m_szLoad, "6000");
    EXPECT_EQ(room(1, 0)->m_szHeatLoad, "6600");
    walker->shot(QStringLiteral("load-02-rooms"));
    EXPECT_EQ(takeMessages(), QStringList());

    // Two rooms of the second floor by the room editor, which the detailed method shows.
    switchMethod("Detailed");
    ASSERT_EQ(model().m_nLoadCalculation, 0);
    struct Detailed
    {
        CRoom* room;
        QString cool, heat;
    } detailed[] = {{addRoom(1), {}, {}}, {addRoom(1), {}, {}}};
    detailRoom(detailed[0].room, QStringLiteral("Meeting"), QStringLiteral("30"), 10);
    walker->shot(QStringLiteral("load-03-room-editor"));
    detailRoom(detailed[1].room, QStringLiteral("Manager"), QStringLiteral("20"), 3);
    for (Detailed& each : detailed) {
        each.cool = each.room->m_szLoad;
        each.heat = each.room->m_szHeatLoad;
    }
    EXPECT_GT(LeadingNumber(detailed[0].cool), LeadingNumber(detailed[1].cool));
    // The room's data on the parameter page are those of the room chosen.
    {
        QWidget* editor = Find(loadPage(), QStringLiteral("CRoomSetDlg"));
        auto* grid = editor->findChild<COptionTree*>();
        Choose(*walker, Find<QComboBox>(editor, QStringLiteral("category")),
               QStringLiteral("Room"));
        for (const auto& [chosen, name, area] : {std::tuple{detailed[0].room, "Meeting", "30"},
                                                 std::tuple{detailed[1].room, "Manager", "20"},
                                                 std::tuple{detailed[0].room, "Meeting", "30"}}) {
            ClickItem(*walker, tree, chosen->m_szRoomNo);
            COptionTreeItem* nameRow = Row(grid, QStringLiteral("Room Name"));
            COptionTreeItem* areaRow = Row(grid, QStringLiteral("Area m^2"));
            ASSERT_TRUE(nameRow && areaRow);
            EXPECT_EQ(nameRow->GetWindowText(), name);
            EXPECT_EQ(areaRow->GetWindowText(), area);
        }
    }

    // Back to the estimate for the building; the two rooms keep their detailed loads typed in.
    switchMethod("Estimate");
    ASSERT_EQ(model().m_nLoadCalculation, 1);
    for (Detailed& each : detailed) {
        ClickItem(*walker, tree, each.room->m_szRoomNo);
        // On its lamp: the box spans the page, its text only the left part.
        QWidget* typed = Find(estimate, QStringLiteral("inputDirectly"));
        walker->click(typed, QPoint(12, typed->height() / 2));
        ASSERT_EQ(each.room->m_bLoadCalculate, 0);
        // Typed in the page's unit, kW, rounded up to a tenth.
        for (QString* load : {&each.cool, &each.heat})
            *load = QString::number(std::ceil(LeadingNumber(*load) / 100.0) * 100.0);
        typeEstimate(CEstimateCommands::ColCoolLoad,
                     QString::number(LeadingNumber(each.cool) / 1000.0));
        typeEstimate(CEstimateCommands::ColHeatLoad,
                     QString::number(LeadingNumber(each.heat) / 1000.0));
        EXPECT_EQ(each.room->m_szLoad, each.cool);
        EXPECT_EQ(each.room->m_szHeatLoad, each.heat);
    }
    // The detailed method tried and left again: the loads typed in are still there.
    switchMethod("Detailed");
    switchMethod("Estimate");
    for (const Detailed& each : detailed) {
        ClickItem(*walker, tree, each.room->m_szRoomNo);
        EXPECT_EQ(each.room->m_szLoad, each.cool);
        EXPECT_EQ(each.room->m_szHeatLoad, each.heat);
    }
    walker->shot(QStringLiteral("load-04-typed"));
    EXPECT_EQ(takeMessages(), QStringList());
    next();
    ASSERT_EQ(dlg->Step(), kStepIUSelection) << failures();
    walker->shot(QStringLiteral("load-05-indoor"));
    chooseUnits();
    group();
    chooseOutdoorUnits();
    drawHeatPump();
    drawHeatRecovery();
    // Saved and opened again on the piping page: each system keeps its calculated mark.
    {
        const QStringList drawn = marksShown();
        saveAndClose();
        reopen(folder.file(QStringLiteral("office.csp")));
        ASSERT_EQ(dlg->Step(), kStepPiping) << failures();
        EXPECT_EQ(marksShown(), drawn);
    }
    controllersAndWiring();
    const QString report = results();
    const QStringList marks = marksShown();
    saveAndClose();
    walker->keep(folder.file(QStringLiteral("office.csp")));
    // The save dialog proposed the project's name.
    const auto saving = std::find_if(recorder.fileRequests.begin(), recorder.fileRequests.end(),
                                     [](const FileRequest& request) { return request.save; });
    ASSERT_NE(saving, recorder.fileRequests.end());
    EXPECT_EQ(saving->fileName, "Sample office.csp");

    // The project opened again continues where it stopped, on its results, each system with
    // its calculated mark.
    reopen(folder.file(QStringLiteral("office.csp")));
    EXPECT_EQ(dlg->Step(), kStepResult);
    EXPECT_EQ(marksShown(), marks);
    EXPECT_EQ(model().Floors().size(), 2u);
    EXPECT_EQ(model().UnitSystems().size(), 2u);
    // Loads typed in stay typed in.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(room(1, i + 1)->m_bLoadCalculate, 0);
        EXPECT_EQ(room(1, i + 1)->m_szLoad, detailed[i].cool);
        EXPECT_EQ(room(1, i + 1)->m_szHeatLoad, detailed[i].heat);
    }
    // Straight from the reopened results to the piping page, where the system list is filled
    // again from the systems (by Copy System in its menu): their marks as before the save.
    walker->click(button(CVantroDlg::kPipingButton));
    ASSERT_EQ(dlg->Step(), kStepPiping) << failures();
    // Its result panel, opened from the drawing's menu, holds the shown system's result.
    for (const bool shown : {true, false}) {
        walker->onNextMenu(QStringLiteral("Calculation Result"));
        walker->rightClick(Canvas(drawing()), EmptyPlace(drawing()));
        walker->waitAnswered();
        ASSERT_TRUE(g_pDrawShowDlg);
        ASSERT_EQ(g_pDrawShowDlg->isVisible(), shown);
    }
    ASSERT_TRUE(drawing()->System());
    for (const QString& line : drawing()->System()->m_ResultLines) {
        EXPECT_TRUE(g_pDrawShowDlg->Text().contains(line)) << qPrintable(line);
    }
    walker->onNextMenu(QStringLiteral("Copy System"));
    walker->rightClick(systemList()->viewport(),
                       systemList()->visualItemRect(systemList()->item(0, 0)).center());
    walker->waitAnswered();
    EXPECT_EQ(marksShown(), marks);
    walker->click(button(CVantroDlg::kResultButton));
    ASSERT_EQ(dlg->Step(), kStepResult) << failures();
    auto* page = qobject_cast<CResultDlg*>(this->page(WizardPageId::Result));
    EXPECT_EQ(page->Browser()->toPlainText(), report);
    EXPECT_EQ(takeMessages(), QStringList());

    // The heat-recovery system made a heat pump: its units and outdoor unit of the two-pipe
    // series, the MS boxes gone, and it calculates again.
    walker->click(button(CVantroDlg::kPipingButton));
    ASSERT_EQ(dlg->Step(), kStepPiping) << failures();
    EXPECT_EQ(marksShown(), marks);
    // The list highlights the system drawn.
    const auto& systems = model().UnitSystems();
    const auto drawn = std::find_if(systems.begin(), systems.end(), [this](const auto& each) {
        return each.get() == drawing()->System();
    });
    ASSERT_NE(drawn, systems.end());
    EXPECT_EQ(HighlightedSystems(systemList()), QList<int>{int(drawn - systems.begin())});
    showSystem(1);
    EXPECT_EQ(HighlightedSystems(systemList()), QList<int>{1});
    CUnitSystem* system = drawing()->System();
    recorder.answers.push_back(MessageAnswer::Yes);
    walker->onNextMenu(QStringLiteral("3Pipe To 2Pipe"));
    walker->rightClick(Canvas(drawing()), EmptyPlace(drawing()));
    walker->waitAnswered();
    EXPECT_EQ(takeMessages(), QStringList{"Do you want to 3 to 2?"});
    EXPECT_EQ(system->m_bIsThree, 0);
    EXPECT_EQ(system->m_OutUnit.m_szContents, "VRF-A");
    int units = 0;
    for (const auto& node : system->m_EquipmentAr) {
        EXPECT_NE(node->m_nStyle, kMsBox);
        if (node->m_nStyle == kIndoorUnit) {
            ++units;
            EXPECT_EQ(static_cast<CInUnitMap&>(*node).m_pUnit->m_szContents, "VRF-A");
        }
    }
    EXPECT_EQ(units, 3);
    calculate(system);
    EXPECT_EQ(takeMessages(), QStringList());

    // Saved in Btu/h and opened again while the program shows kW: the load headers name the
    // project's unit, and so does the unit dialog.
    EXPECT_EQ(ChooseUnit(*walker, *dlg, QStringLiteral("Btu/h")), "kW");
    walker->onNextMenu(QStringLiteral("Save Project"));
    walker->click(button(CVantroDlg::kMainButton));
    ChooseUnit(*walker, *dlg, QStringLiteral("kW"));
    recorder.answers.push_back(MessageAnswer::No); // the project in kW is not saved first
    recorder.files.push_back({folder.file(QStringLiteral("office.csp"))});
    walker->onNextMenu(QStringLiteral("Open Project"));
    walker->click(button(CVantroDlg::kMainButton));
    EXPECT_EQ(takeMessages(), QStringList{"The current project have't been saved,save?"});
    walker->click(button(CVantroDlg::kLoadButton));
    ASSERT_EQ(dlg->Step(), kStepLoad) << failures();
    auto* reopened = dynamic_cast<CLoadEstimateDlg*>(loadPage()->EstimatePage());
    ASSERT_TRUE(reopened);
    const QString header = reopened->Grid()->GetItemText(0, CEstimateCommands::ColCoolIndex);
    EXPECT_TRUE(header.endsWith("\nBtu/h/m^2")) << header.toStdString();
    EXPECT_EQ(ChooseUnit(*walker, *dlg, QStringLiteral("Btu/h")), "Btu/h");
    EXPECT_EQ(takeMessages(), QStringList());

    // Made as small as a hand would drag it, the window keeps the least size its parts need:
    // its bottom buttons stay apart.
    dlg->showNormal();
    dlg->resize(450, 320);
    EXPECT_GT(dlg->width(), 450);
    EXPECT_GT(dlg->height(), 320);
    const int bottom[] = {CVantroDlg::kMainButton, CVantroDlg::kHelpButton,
                          CVantroDlg::kPreviousButton, CVantroDlg::kNextButton};
    for (int i : bottom) {
        for (int j : bottom) {
            if (i < j) {
                EXPECT_FALSE(button(i)->geometry().intersects(button(j)->geometry()))
                    << button(i)->objectName().toStdString() << " over "
                    << button(j)->objectName().toStdString();
            }
        }
    }
}

// The sample office that the program folder holds, as the README tells a new user to open it:
// its results at once, and its drawings with their pictures.
TEST_F(ByLoadWalk, SampleOffice)
{
    const QString sample = folder.file(QStringLiteral("samples/office.csp"));
    ASSERT_TRUE(QFileInfo::exists(sample));
    reopen(sample);
    EXPECT_EQ(model().m_szProjectName, "Sample office");
    ASSERT_EQ(model().UnitSystems().size(), 2u);
    for (const auto& system : model().UnitSystems()) {
        const CEquipmentMap* root = system->m_EquipmentAr.front().get();
        EXPECT_TRUE(FileExists(root->m_szFileName)) << qPrintable(root->m_szFileName);
    }
    walker->click(button(CVantroDlg::kResultButton));
    ASSERT_EQ(dlg->Step(), kStepResult) << failures();
    auto* page = qobject_cast<CResultDlg*>(this->page(WizardPageId::Result));
    const QString report = page->Browser()->toPlainText();
    for (const char* text : {"Sample office", "GROUP1", "GROUP2", "VOA-160", "VRR-224", "AC-90"})
        EXPECT_TRUE(report.contains(QLatin1String(text))) << text << "\n" << report.toStdString();
    walker->shot(QStringLiteral("sample-results"));
    EXPECT_EQ(takeMessages(), QStringList());
}

// Systems made by the grouping: the one the piping page opens on writes its first drawing
// under its own name, and no drawing is left under the name of none ("System.emf").
TEST_F(ByLoadWalk, TheFirstDrawingOfAGroupedSystemHasItsName)
{
    walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
    walker->type(Find(page(WizardPageId::Project), QStringLiteral("ProjectName")),
                 QStringLiteral("Two rooms"));
    recorder.files.push_back({folder.file(QStringLiteral("rooms.csp"))});
    next();
    ASSERT_EQ(dlg->Step(), kStepLoad) << failures();
    QTreeWidget* tree = loadPage()->Tree();
    ClickItem(*walker, tree, tree->topLevelItem(0)->text(0));
    walker->click(Find(loadPage(), QStringLiteral("NEW")));
    estimate = dynamic_cast<CLoadEstimateDlg*>(loadPage()->EstimatePage());
    ASSERT_TRUE(estimate);
    for (int i = 0; i < 2; ++i) {
        addRoom(0);
        typeEstimate(CEstimateCommands::ColArea, QStringLiteral("60"));
        typeEstimate(CEstimateCommands::ColCoolIndex, QStringLiteral("0.14"));
        typeEstimate(CEstimateCommands::ColHeatIndex, QStringLiteral("0.11"));
    }
    next();
    ASSERT_EQ(dlg->Step(), kStepIUSelection) << failures();
    indoor = qobject_cast<CIUSelectionDlg*>(page(WizardPageId::IUSelection));
    Choose(*walker, indoor->SeriesList(), QStringLiteral("VRF-A"));
    for (int i = 0; i < 2; ++i)
        chooseUnit(room(0, i), 1, QStringLiteral("AC-90"));
    next();
    ASSERT_EQ(dlg->Step(), kStepIUGroup) << failures();
    recorder.answers.push_back(MessageAnswer::Ok);
    walker->onNextMenu(QStringLiteral("By Room"));
    walker->click(Find(page(WizardPageId::IUGroup), QStringLiteral("button1022")));
    walker->waitAnswered();
    next();
    ASSERT_EQ(dlg->Step(), kStepOUSelection) << failures();
    for (int i = 0; i < 2; ++i)
        pickOutdoorUnit(i, "VOA-160");
    takeMessages();

    next();
    ASSERT_EQ(dlg->Step(), kStepPiping) << failures();
    CUnitSystem* system = drawing()->System();
    ASSERT_EQ(system, model().UnitSystems()[1].get());
    ASSERT_TRUE(dropIndoorUnit(system->m_EquipmentAr.front()->Child(0)));
    calculate(system);
    const QDir images(folder.file(QStringLiteral("result/image")));
    EXPECT_EQ(images.entryList({QStringLiteral("System.*")}, QDir::Files), QStringList());
    EXPECT_TRUE(images.exists(QStringLiteral("System1.emf")));
    EXPECT_TRUE(images.exists(QStringLiteral("System1.bmp")));
    EXPECT_EQ(takeMessages(), QStringList());
}

// After the results of the sample office, room 2001 grows from 60 to 150 m² (8.4 to 21 kW at
// 0.14 kW/m²) and its unit from AC-90 to AC-160: each way back to the results follows. The
// larger unit feeds GROUP2's first joint 16 + 4.5 + 2.8 = 23.3 kW, past the 22.4 kW band of
// FQH-01: FQH-02 with Φ19.05/Φ22.23 on its main pipe, which the canvas's Calculate gives too.
TEST_F(ByLoadWalk, TheReportFollowsARoomAndAUnitChangedAfterTheResults)
{
    reopen(folder.file(QStringLiteral("samples/office.csp")));
    ASSERT_EQ(dlg->Step(), kStepResult) << failures();
    auto* report = qobject_cast<CResultDlg*>(page(WizardPageId::Result));
    ASSERT_TRUE(report);
    CUnitSystem* group2 = model().UnitSystems()[1].get();
    auto* firstJoint = static_cast<CBranchMap*>(group2->m_EquipmentAr[0]->Child(0));
    ASSERT_EQ(firstJoint->m_nStyle, kBranchJoint);
    EXPECT_EQ(firstJoint->m_szModel, "FQH-01");

    // The room's area on the estimate page, then RESULT in the left bar: the unit no longer
    // covers the room, which the user is asked about, and the report says the new load.
    walker->click(button(CVantroDlg::kLoadButton));
    ASSERT_EQ(dlg->Step(), kStepLoad) << failures();
    estimate = dynamic_cast<CLoadEstimateDlg*>(loadPage()->EstimatePage());
    ASSERT_TRUE(estimate);
    CRoom* office = room(1, 0);
    ASSERT_EQ(office->m_szRoomNo, "2001");
    ClickItem(*walker, loadPage()->Tree(), office->m_szRoomNo);
    typeEstimate(CEstimateCommands::ColArea, QStringLiteral("150"));
    EXPECT_EQ(office->m_szLoad, "21000");
    recorder.answers.push_back(MessageAnswer::Ok);
    walker->click(button(CVantroDlg::kResultButton));
    ASSERT_EQ(dlg->Step(), kStepResult) << failures();
    EXPECT_EQ(takeMessages(),
              QStringList{"Equipment selection exceed the Load calculation.continue?cancel?"});
    const CRowData& row = *model().m_RowList[size_t(lineOf(office) - 1)];
    EXPECT_EQ(LeadingNumber(row.m_szCoolLoad), 21.0);
    const QString larger = report->Browser()->toPlainText();
    EXPECT_TRUE(larger.contains(QStringLiteral("\n21\n")) &&
                !larger.contains(QStringLiteral("\n8.4\n")))
        << larger.toStdString();
    walker->shot(QStringLiteral("stale-01-larger-room"));

    // A larger unit chosen for the room: the piping page no longer shows GROUP2 as calculated,
    // and RESULT sizes its pipes again for it.
    walker->click(button(CVantroDlg::kSelectionButton));
    ASSERT_EQ(dlg->Step(), kStepIUSelection) << failures();
    indoor = qobject_cast<CIUSelectionDlg*>(page(WizardPageId::IUSelection));
    ASSERT_TRUE(indoor);
    Choose(*walker, indoor->SeriesList(), QStringLiteral("VRF-R"));
    chooseUnit(office, 1, QStringLiteral("AC-160"));
    recorder.answers.push_back(MessageAnswer::Ok); // the units checked on leaving the page
    walker->click(button(CVantroDlg::kPipingButton));
    ASSERT_EQ(dlg->Step(), kStepPiping) << failures();
    takeMessages();
    EXPECT_EQ(group2->m_bCalcPassed, 0);
    EXPECT_EQ(marksShown().value(1), QString::fromUtf16(CSystemMangerDlg::kFailedMark));
    walker->shot(QStringLiteral("stale-02-unit-changed"));
    recorder.answers.push_back(MessageAnswer::Ok);
    walker->click(button(CVantroDlg::kResultButton));
    ASSERT_EQ(dlg->Step(), kStepResult) << failures();
    takeMessages();
    EXPECT_EQ(group2->m_bCalcPassed, 1);
    EXPECT_EQ(firstJoint->m_szModel, "FQH-02");
    EXPECT_EQ(firstJoint->m_Pipe.m_szGasPipe, "Φ22.23*1.2");
    EXPECT_EQ(firstJoint->m_Pipe.m_szGasPipe1, "Φ19.05*1.2");
    const QString text = report->Browser()->toPlainText();
    for (const char* shown : {"AC-160", "FQH-02"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("FQH-01"))) << text.toStdString();
    walker->shot(QStringLiteral("stale-03-results-follow"));
}

} // namespace
