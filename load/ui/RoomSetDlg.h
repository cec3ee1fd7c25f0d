#pragma once

#include "core/ui/MyDialog.h"
#include "core/ui/WizardPages.h"
#include "load/ui/RoomEditorCommands.h"

class COptionTree;
class CTreeListCtrl;
class QComboBox;
class QPushButton;

// The room load editor: the current room's own data and its load items, a parameter page at a
// time in a property grid, and the room with its items and their loads in a list. It writes
// straight into the room; it keeps no copy of its own.
class CRoomSetDlg : public CMyDialog, public IRoomEditorPage
{
    Q_OBJECT

public:
    explicit CRoomSetDlg(QWidget* parent = nullptr);
    ~CRoomSetDlg() override;

    void SetRoom(CRoom* room);
    void ForgetRoom() override { SetRoom(nullptr); }
    // Recalculates the room and shows it with its items; without a room an empty list.
    void FillTreeList() override;
    void UpdateTexts() override;
    bool IsShown() const override { return isVisible(); }

    CRoomEditorCommands& Commands() { return m_commands; }

    void OnCategoryChange(int category);
    void OnListSelect();
    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnDiagram();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillCategories();
    void fitColumns();
    // The commands' page into the grid, and what was typed there back into the page.
    void showPage();
    // The list, the item grid beside it and the buttons below.
    void layOut();
    void readPage();
    void enableButtons();
    // The list's selected row: its item, and whether it is the room row.
    CParameterBase* selectedItem(bool& roomRow) const;

    CRoomEditorCommands m_commands;
    QStringList m_titles; // of the list's columns, each on one line
    QComboBox* m_category;
    COptionTree* m_grid;
    CTreeListCtrl* m_list;
    QPushButton* m_add;
    QPushButton* m_modify;
    QPushButton* m_delete;
    QPushButton* m_diagram;
};
