#pragma once

#include "core/ui/WizardPages.h"
#include "load/ui/LoadTreeCommands.h"

class CLoadEstimateDlg;
class CRoomSetDlg;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The page of wizard step 3: the building as a tree of the project, its floors and their
// rooms, and beside it the page that edits the room chosen: the load estimate page in the
// rough calculation mode, the room load editor in the detailed one.
class CLoadDialog : public CLoadPage
{
    Q_OBJECT

public:
    // The menu commands of the tree's items.
    enum Command
    {
        NewRoom = 32787,
        DeleteRoom = 32772,
        DeleteMultiRoom = 32809,
        CopyRoom = 32796,
        CopyRoomTo = 32802,
        PasteRoom = 32797,
        NewFloor = 32798,
        DeleteFloor = 32799,
        CopyFloor = 32800,
        CopyFloorTo = 32803,
        PasteFloor = 32801,
        SortFloor = 32811,
    };

    explicit CLoadDialog(QWidget* parent = nullptr);
    ~CLoadDialog() override;

    CRoomSetDlg* m_pRoomSetDlg;
    CLoadEstimateDlg* m_pLoadEstimateDlg;
    ILoadEstimatePage* EstimatePage() override;
    IRoomEditorPage* RoomEditor() override;
    CLoadTreeCommands& Commands() { return m_commands; }
    QTreeWidget* Tree() const { return m_tree; }
    // How often the child pages were given a room to show, each time filled for it.
    int RoomFillings() const { return m_nRoomFillings; }

    void FillTree();
    // Shows the child page of the project's calculation mode.
    void ShowChildPage();
    void UpdateTexts();

    // The tree's item level: 0 the project, 1 a floor, 2 a room, -1 none or other.
    static int GetItemLevel(const QTreeWidgetItem* item);
    int GetSelectedLevel() const;
    void SelectItem(QTreeWidgetItem* item);

    void OnTreeClick();
    // False when no menu belongs to the item.
    bool OnTreeRightClick(const QPoint& globalPos);
    void OnNew();
    void OnDelete();
    void OnCommand(int command);
    // The context menu of an item level (without showing it); null for none.
    QMenu* CreateTreeMenu(int level);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LoadTreeItem selected() const;
    void chooseRoom(CRoom* room);
    void showChosenRoom();
    void followClick(CRoom* room);
    void refreshRoomPages();

    CLoadTreeCommands m_commands;
    QTreeWidget* m_tree;
    QPushButton* m_new;
    QPushButton* m_delete;
    int m_nRoomFillings = 0;
    bool m_bRoomGiven = false; // to the child pages, since they last let go of one
};
