#pragma once

#include "core/ui/MyDialog.h"
#include "selection/ui/browse/BrowseTable.h"

class CGridCtrl;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The product-database browser: the product families, series and products of the index in a
// tree on the left; the chosen product's table on the right, one field a row and one record a
// column. In edit mode (m_nMode 1, set by the main window after the access code) cells are
// edited in place and records added and deleted from the grid's context menu; every change
// is written to the product database at once, by the record's key.
class CBrowseDlg : public CMyDialog
{
    Q_OBJECT

public:
    enum Command
    {
        AddRecord = 32820,
        DeleteRecord = 32821,
    };

    explicit CBrowseDlg(QWidget* parent = nullptr);
    ~CBrowseDlg() override;

    // 0 views, 1 edits; set before the dialog is shown.
    int m_nMode = 0;

    // Builds the tree and the empty grid for the mode; the constructor leaves it to showing.
    void OnInitDialog();
    void FillTree();
    void FillGrid();

    void OnTreeSelChanged(QTreeWidgetItem* item);
    void OnGridEndEdit(int row, int col, bool changed);
    // Remembers the column; in edit mode opens the record menu at the cursor unless told not to.
    void OnGridRClick(int row, int col, bool showMenu = true);
    // The record menu (Add, Delete) without showing it.
    QMenu* CreateRecordMenu();
    void OnAddRecord();
    // Asks first; nothing for a click on the name columns or before any right click.
    void OnDeleteRecord();

    QTreeWidget* Tree() const { return m_pTree; }
    CGridCtrl* Grid() const { return m_pGrid; }
    const CBrowseTable& Table() const { return m_Table; }
    const QStringList& FieldNames() const { return m_arFieldNames; }
    int m_nClickedColumn = -1;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initGrid();
    void mergeHeaders();
    // After a change of the table: the product data the program holds read again.
    void tableChanged();

    QTreeWidget* m_pTree;
    CGridCtrl* m_pGrid;
    CBrowseTable m_Table;
    QList<int> m_arFields;      // the field of each grid row
    QStringList m_arFieldNames; // their names
    bool m_bInitialised = false;
};

// The browser while one exists.
extern CBrowseDlg* g_pBrowseDlg;

// Runs the browser modally, maximised, in view (0) or edit (1) mode.
void RunBrowseDlg(QWidget* parent, int mode);
