#pragma once

#include "project/ProjectListener.h"

#include <QString>
#include <QStringList>
#include <vector>

class CProject;
class QObject;

// An item of the building tree: its level (0 the project, 1 a floor, 2 a room, -1 none) and
// the texts that name its floor and room.
struct LoadTreeItem
{
    int level = -1;
    QString floorName; // a floor's own text, or a room's parent's
    QString roomNo;    // a room's text
};

struct LoadTreeFloor
{
    QString name;
    QStringList rooms; // room number texts, in the floor's order
};

struct LoadTreeContent
{
    QString project;
    std::vector<LoadTreeFloor> floors;
};

// What the floor and room page's commands change in the project: floors and rooms made,
// deleted, copied, pasted and renumbered, and the page's current and marked floor and room,
// which it forgets when the project frees them. It tells the main window (g_pMainDlg, when
// there is one) which sub-step of step 3 the user is at, and which steps lost their systems.
class CLoadTreeCommands : public IProjectListener
{
public:
    explicit CLoadTreeCommands(CProject& project);
    ~CLoadTreeCommands() override;

    CRoom* CurrentRoom() const { return m_pCurrentRoom; }
    CFloor* CurrentFloor() const { return m_pCurrentFloor; }
    CRoom* CopiedRoom() const { return m_pCopiedRoom; }
    CFloor* CopiedFloor() const { return m_pCopiedFloor; }

    // Orders the floors by number and answers what the tree shows.
    LoadTreeContent FillTree();
    // A left click: the floor or room becomes current; answers the room the child pages are
    // to show, or null.
    CRoom* Click(const LoadTreeItem& item);
    // A right click: as a click, and none current on the project or beside the items;
    // false when no menu is to be shown.
    bool RightClick(const LoadTreeItem& item);

    // NEW: a floor under the project, a room on the item's floor. Answers the new tree item
    // (its floor and room texts), level -1 when nothing was added.
    LoadTreeItem New(const LoadTreeItem& selected);
    void NewFloor();
    // DEL: asks, refuses while piping is drawn, removes the systems and the item's floor or
    // room. True when the tree is to be filled again; nothing happens without an item.
    bool Delete(const LoadTreeItem& selected, QObject* owner);
    // "Delete Room" and "Delete Floor": DEL, and both marks forgotten whatever it did.
    bool DeleteAndForgetMarks(const LoadTreeItem& selected, QObject* owner);
    void CopyRoom(const LoadTreeItem& selected);
    void CopyFloor(const LoadTreeItem& selected);
    // True when the current room now holds a copy of the marked one.
    bool PasteRoom(const LoadTreeItem& selected, QObject* owner);
    // True when the current floor now holds copies of the marked floor's rooms.
    bool PasteFloor(const LoadTreeItem& selected, QObject* owner);
    // Numbers the floors 1, 2, ... in list order and names them after their numbers.
    void SortFloor();

    void ProjectDeleting(const ProjectDeletion& what) override;

private:
    CFloor* floorOf(const LoadTreeItem& item) const;
    CRoom* roomOf(const LoadTreeItem& item) const;
    void subStep(int n) const;
    void removeSystems();

    CProject& m_project;
    CRoom* m_pCopiedRoom = nullptr;
    CRoom* m_pCurrentRoom = nullptr;
    CFloor* m_pCopiedFloor = nullptr;
    CFloor* m_pCurrentFloor = nullptr;
};
