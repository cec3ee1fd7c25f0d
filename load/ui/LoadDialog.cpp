#include "load/ui/LoadDialog.h"

#include "core/base/Translate.h"
#include "core/ui/MyDialog.h"
#include "load/Room.h"
#include "load/ui/CopyFloorDlg.h"
#include "load/ui/CopyRoomDlg.h"
#include "load/ui/DelRoomDlg.h"
#include "load/ui/LoadEstimateDlg.h"
#include "load/ui/RoomSetDlg.h"
#include "project/Project.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <utility>

namespace {

const QColor Swatch(52, 174, 204);

// The building tree: it reports mouse presses after it selected the item under the mouse
// (none beside the items), and the focus it gains. Moving with the keys reports nothing.
class BuildingTree : public QTreeWidget
{
public:
    std::function<void()> leftClicked;
    std::function<void(const QPoint&)> rightClicked;
    std::function<void()> focused;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QTreeWidget::mousePressEvent(event);
        if (!itemAt(event->position().toPoint())) {
            setCurrentItem(nullptr);
            clearSelection();
        }
        if (event->button() == Qt::LeftButton && leftClicked)
            leftClicked();
        else if (event->button() == Qt::RightButton && rightClicked)
            rightClicked(event->globalPosition().toPoint());
    }
    // Taken: the menus open on the right press above.
    void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }
    void focusInEvent(QFocusEvent* event) override
    {
        QTreeWidget::focusInEvent(event);
        if (focused)
            focused();
    }
};

QIcon SwatchIcon(const QColor& fill)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(fill);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

struct MenuEntry
{
    int command; // 0: a separator
    const char* key;
};

const std::vector<MenuEntry>& MenuOf(int level)
{
    using C = CLoadDialog;
    static const std::vector<MenuEntry> room = {{C::NewRoom, "New Room"},
                                                {C::DeleteRoom, "Delete Room"},
                                                {C::DeleteMultiRoom, "Delete Multi Room"},
                                                {0, nullptr},
                                                {C::CopyRoom, "Copy Room"},
                                                {C::CopyRoomTo, "Copy Room To"},
                                                {C::PasteRoom, "Paste Room"}};
    static const std::vector<MenuEntry> floor = {{C::NewFloor, "New Floor"},
                                                 {C::DeleteFloor, "Delete Floor"},
                                                 {0, nullptr},
                                                 {C::NewRoom, "New Room"},
                                                 {0, nullptr},
                                                 {C::CopyFloor, "Copy Floor"},
                                                 {C::CopyFloorTo, "Copy Floor To"},
                                                 {C::PasteFloor, "Paste Floor"}};
    static const std::vector<MenuEntry> project = {{C::NewFloor, "New Floor"},
                                                   {C::SortFloor, "Sort Floor"}};
    static const std::vector<MenuEntry> none;
    return level == 2 ? room : level == 1 ? floor : level == 0 ? project : none;
}

} // namespace

CLoadDialog::CLoadDialog(QWidget* parent)
    : CLoadPage(parent), m_commands(*g_pProject), m_tree(new BuildingTree),
      m_new(new QPushButton(this)), m_delete(new QPushButton(this))
{
    setObjectName(QStringLiteral("CLoadDialog"));
    UseDialogFace();
    m_tree->setParent(this);
    m_tree->setObjectName(QStringLiteral("tree1097"));
    m_tree->setHeaderHidden(true);
    m_new->setObjectName(QStringLiteral("NEW"));
    m_delete->setObjectName(QStringLiteral("DEL"));
    m_new->setAutoDefault(false);
    m_delete->setAutoDefault(false);

    m_pRoomSetDlg = new CRoomSetDlg(this);
    m_pRoomSetDlg->hide();
    m_pLoadEstimateDlg = new CLoadEstimateDlg(this);

    auto* tree = static_cast<BuildingTree*>(m_tree);
    tree->leftClicked = [this] {
        OnTreeClick();
    };
    tree->rightClicked = [this](const QPoint& at) {
        OnTreeRightClick(at);
    };
    tree->focused = [this] {
        m_pLoadEstimateDlg->HideLoadList();
    };
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CLoadDialog::showChosenRoom);
    connect(m_new, &QPushButton::clicked, this, &CLoadDialog::OnNew);
    connect(m_delete, &QPushButton::clicked, this, &CLoadDialog::OnDelete);

    FillTree();
    UpdateTexts();
}

CLoadDialog::~CLoadDialog()
{
    // The tree empties itself as it goes: the pages beside it need not follow.
    disconnect(m_tree, nullptr, this, nullptr);
}

ILoadEstimatePage* CLoadDialog::EstimatePage()
{
    return m_pLoadEstimateDlg;
}

IRoomEditorPage* CLoadDialog::RoomEditor()
{
    return m_pRoomSetDlg;
}

void CLoadDialog::UpdateTexts()
{
    m_new->setText(Translate(QStringLiteral("NEW")));
    m_delete->setText(Translate(QStringLiteral("DEL")));
}

int CLoadDialog::GetItemLevel(const QTreeWidgetItem* item)
{
    if (!item)
        return -1;
    const QTreeWidgetItem* parent = item->parent();
    if (!parent)
        return 0;
    const QTreeWidgetItem* grandparent = parent->parent();
    if (!grandparent)
        return 1;
    return grandparent->parent() ? -1 : 2;
}

int CLoadDialog::GetSelectedLevel() const
{
    return GetItemLevel(m_tree->currentItem());
}

void CLoadDialog::SelectItem(QTreeWidgetItem* item)
{
    m_tree->setCurrentItem(item);
}

LoadTreeItem CLoadDialog::selected() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    const int level = GetItemLevel(item);
    if (level == 1)
        return {1, item->text(0), {}};
    if (level == 2)
        return {2, item->parent()->text(0), item->text(0)};
    return {level, {}, {}};
}

void CLoadDialog::FillTree()
{
    // The room the pages show stays chosen while it is there; otherwise the project is.
    const CRoom* shown = m_pLoadEstimateDlg->CurrentRoom();
    const QString shownFloor = shown && shown->m_pFloor ? shown->m_pFloor->m_szName : QString();
    const LoadTreeContent content = m_commands.FillTree();
    {
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
        auto* root = new QTreeWidgetItem(m_tree, {content.project});
        QTreeWidgetItem* chosen = root;
        for (const LoadTreeFloor& floor : content.floors) {
            auto* floorItem = new QTreeWidgetItem(root, {floor.name});
            for (const QString& room : floor.rooms) {
                auto* roomItem = new QTreeWidgetItem(floorItem, {room});
                if (shown && floor.name == shownFloor && room == shown->m_szRoomNo)
                    chosen = roomItem;
            }
            floorItem->setExpanded(true);
        }
        root->setExpanded(true);
        m_tree->setCurrentItem(chosen);
    }
    showChosenRoom();
}

void CLoadDialog::ShowChildPage()
{
    const bool rough = g_pProject->m_nLoadCalculation == 1;
    m_pLoadEstimateDlg->setVisible(rough);
    m_pRoomSetDlg->setVisible(!rough);
    refreshRoomPages();
}

void CLoadDialog::chooseRoom(CRoom* room)
{
    ++m_nRoomFillings;
    m_bRoomGiven = true;
    m_pLoadEstimateDlg->SetCurrentRoom(room);
    if (g_pProject->m_nLoadCalculation == 1)
        m_pLoadEstimateDlg->FillRoomGrid();
    m_pRoomSetDlg->SetRoom(room); // fills its list
}

// Whatever chose the item (a click, the keys, NEW, the tree filled again), the child pages
// edit the room the tree shows chosen and no other: none while a floor or the project is.
void CLoadDialog::showChosenRoom()
{
    const LoadTreeItem item = selected();
    if (CRoom* room =
            item.level == 2 ? g_pProject->FindRoom(item.floorName, item.roomNo) : nullptr) {
        chooseRoom(room);
        return;
    }
    // Pages that were given no room since they last let go of one show none (a room deleted
    // meanwhile is still on them until they let go).
    if (!std::exchange(m_bRoomGiven, false))
        return;
    m_pLoadEstimateDlg->ForgetRoom();
    m_pRoomSetDlg->ForgetRoom();
}

void CLoadDialog::refreshRoomPages()
{
    // Only the page of the calculation mode is seen; the other is filled when it is shown.
    if (g_pProject->m_nLoadCalculation == 1)
        m_pLoadEstimateDlg->FillRoomGrid();
    else
        m_pRoomSetDlg->FillTreeList();
}

// A press chooses its item before the handlers of the click run, and the pages follow that
// choice: they are filled here only for a room they do not show yet.
void CLoadDialog::followClick(CRoom* room)
{
    if (room != m_pLoadEstimateDlg->CurrentRoom())
        chooseRoom(room);
}

void CLoadDialog::OnTreeClick()
{
    if (CRoom* room = m_commands.Click(selected()))
        followClick(room);
}

bool CLoadDialog::OnTreeRightClick(const QPoint& globalPos)
{
    const LoadTreeItem item = selected();
    if (item.level == 2) {
        CRoom* room = m_commands.Click(item);
        if (!room)
            return false;
        followClick(room);
    } else if (!m_commands.RightClick(item)) {
        return false;
    }
    QMenu* menu = CreateTreeMenu(item.level);
    if (!menu)
        return false;
    if (QAction* chosen = menu->exec(globalPos))
        OnCommand(chosen->data().toInt());
    delete menu;
    return true;
}

QMenu* CLoadDialog::CreateTreeMenu(int level)
{
    const std::vector<MenuEntry>& entries = MenuOf(level);
    if (entries.empty())
        return nullptr;
    auto* menu = new QMenu(this);
    for (const MenuEntry& entry : entries) {
        if (!entry.command) {
            menu->addSeparator();
            continue;
        }
        const bool empty = (entry.command == PasteRoom && !m_commands.CopiedRoom()) ||
                           (entry.command == PasteFloor && !m_commands.CopiedFloor());
        QAction* action = menu->addAction(SwatchIcon(empty ? CMyDialog::FaceColor() : Swatch),
                                          Translate(QString::fromLatin1(entry.key)));
        action->setData(entry.command);
    }
    return menu;
}

void CLoadDialog::OnNew()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    const LoadTreeItem added = m_commands.New(selected());
    if (added.level == 1) {
        new QTreeWidgetItem(item, {added.floorName});
        item->setExpanded(true);
    } else if (added.level == 2) {
        QTreeWidgetItem* floorItem = GetItemLevel(item) == 2 ? item->parent() : item;
        auto* roomItem = new QTreeWidgetItem(floorItem, {added.roomNo});
        floorItem->setExpanded(true);
        // The room made is the one the user goes on to type into.
        m_tree->setCurrentItem(roomItem);
        m_commands.Click(added);
    }
}

void CLoadDialog::OnDelete()
{
    if (m_commands.Delete(selected(), this))
        FillTree();
}

void CLoadDialog::OnCommand(int command)
{
    const LoadTreeItem item = selected();
    switch (command) {
    case NewFloor:
        m_commands.NewFloor();
        FillTree();
        break;
    case NewRoom:
        OnNew();
        break;
    case DeleteRoom:
    case DeleteFloor:
        if (m_commands.DeleteAndForgetMarks(item, this))
            FillTree();
        break;
    case DeleteMultiRoom: {
        CDelRoomDlg dialog(this);
        dialog.exec();
        FillTree();
        break;
    }
    case CopyRoom:
        m_commands.CopyRoom(item);
        break;
    case PasteRoom:
        if (m_commands.PasteRoom(item, this))
            refreshRoomPages();
        break;
    case CopyRoomTo:
        if (m_commands.CurrentRoom()) {
            CCopyRoomDlg dialog(m_commands.CurrentRoom(), this);
            dialog.exec();
            refreshRoomPages();
        }
        break;
    case CopyFloor:
        m_commands.CopyFloor(item);
        break;
    case PasteFloor:
        if (m_commands.PasteFloor(item, this))
            FillTree();
        break;
    case CopyFloorTo:
        if (m_commands.CurrentFloor()) {
            CCopyFloorDlg dialog(m_commands.CurrentFloor(), this);
            dialog.exec();
            FillTree();
        }
        break;
    case SortFloor:
        m_commands.SortFloor();
        FillTree();
        break;
    default:
        break;
    }
}

// Each showing follows the project as the other steps left it. (Doing the same on hiding would
// change nothing the user sees, and the page is hidden while its window is torn down.)
void CLoadDialog::showEvent(QShowEvent* event)
{
    CLoadPage::showEvent(event);
    g_pProject->RebuildSolarData();
    ShowChildPage();
    FillTree();
    UpdateTexts();
}

void CLoadDialog::resizeEvent(QResizeEvent* event)
{
    CLoadPage::resizeEvent(event);
    const int treeWidth = width() / 5;
    m_tree->setGeometry(0, 0, treeWidth, height() - 40);
    const int buttonWidth = (treeWidth - 10) / 2;
    m_new->setGeometry(0, height() - 30, buttonWidth, 25);
    m_delete->setGeometry(buttonWidth + 10, height() - 30, buttonWidth, 25);
    const QRect frame(QPoint(treeWidth + 5, 0), QPoint(width() - 1, height() - 1));
    const QRect child = frame.adjusted(2, 2, 0, 0);
    m_pRoomSetDlg->setGeometry(child);
    m_pLoadEstimateDlg->setGeometry(child);
}
