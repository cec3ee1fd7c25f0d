#include "selection/ui/browse/BrowseDlg.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/ui/MenuSwatch.h"
#include "gridext/ColumnFit.h"
#include "platform/grid/GridCtrl.h"
#include "project/Project.h"
#include "selection/ui/browse/BrowseGrid.h"
#include "selection/ui/browse/BrowseTree.h"
#include "selection/ui/browse/ProductRefresh.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>

CBrowseDlg* g_pBrowseDlg = nullptr;

namespace {

constexpr int kTableRole = Qt::UserRole;
constexpr int kNameColumns = 3;

void AddItems(QTreeWidgetItem* parent, const std::vector<BrowseTreeItem>& items)
{
    for (const BrowseTreeItem& item : items) {
        auto* node = new QTreeWidgetItem(parent, QStringList{item.text});
        node->setData(0, kTableRole, item.table);
        AddItems(node, item.children);
    }
}

} // namespace

CBrowseDlg::CBrowseDlg(QWidget* parent)
    : CMyDialog(parent), m_pTree(new QTreeWidget(this)), m_pGrid(new CGridCtrl(this)),
      m_Table(ProductDb())
{
    setObjectName(QStringLiteral("dlg105"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_pTree->setObjectName(QStringLiteral("tree1017"));
    m_pTree->setHeaderHidden(true);
    m_pGrid->setObjectName(QStringLiteral("grid6540"));
    g_pBrowseDlg = this;
    // The tree follows the selected item, whether chosen with the mouse or the keys.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnTreeSelChanged(current); });
    connect(m_pGrid, &CGridCtrl::endLabelEdit, this, &CBrowseDlg::OnGridEndEdit);
    connect(m_pGrid, &CGridCtrl::rightClicked, this,
            [this](int row, int col) { OnGridRClick(row, col); });
}

CBrowseDlg::~CBrowseDlg()
{
    if (g_pBrowseDlg == this)
        g_pBrowseDlg = nullptr;
}

void CBrowseDlg::showEvent(QShowEvent* event)
{
    if (!m_bInitialised)
        OnInitDialog();
    CMyDialog::showEvent(event);
}

void CBrowseDlg::OnInitDialog()
{
    m_bInitialised = true;
    EnsureProductDbOpen();
    FillTree();
    initGrid();
    setWindowTitle(Translate(QStringLiteral("Database")));
}

void CBrowseDlg::initGrid()
{
    m_pGrid->SetFixedBkColor(QColor(52, 174, 204));
    m_pGrid->SetGridBkColor(QColor(230, 235, 238));
    m_pGrid->SetRowCount(25);
    m_pGrid->SetColumnCount(3);
    m_pGrid->SetFixedColumnCount(0);
    m_pGrid->SetEditable(m_nMode == 1);
    m_pGrid->SetFixedRowCount(m_nMode == 1 ? 0 : 1);
}

void CBrowseDlg::resizeEvent(QResizeEvent* event)
{
    CMyDialog::resizeEvent(event);
    const QRect c = rect();
    const int treeWidth = std::min(c.width() / 3, 300);
    m_pTree->setGeometry(c.left(), c.top(), treeWidth, c.height());
    m_pGrid->setGeometry(c.left() + treeWidth + 2, c.top(), c.width() - treeWidth - 2, c.height());
}

void CBrowseDlg::FillTree()
{
    m_pTree->clear();
    if (!g_pProductIndex)
        return;
    for (const BrowseTreeItem& root : BuildBrowseTree(*g_pProductIndex)) {
        auto* item = new QTreeWidgetItem(m_pTree, QStringList{root.text});
        AddItems(item, root.children);
        item->setExpanded(true);
    }
}

void CBrowseDlg::OnTreeSelChanged(QTreeWidgetItem* item)
{
    if (!item || item->childCount() > 0)
        return;
    const QString table = item->data(0, kTableRole).toString();
    // A table without records leaves the grid as it was, and with it the table edits reach.
    if (table.isEmpty() || m_Table.Open(table) != 1)
        return;
    FillGrid();
}

void CBrowseDlg::FillGrid()
{
    m_pGrid->SetRowCount(0);
    m_pGrid->SetColumnCount(0);
    m_arFields = BrowseShownFields(m_Table.FieldNames());
    m_arFieldNames.clear();
    const int records = m_Table.RecordCount();
    m_pGrid->SetRowCount(int(m_arFields.size()));
    m_pGrid->SetColumnCount(records + kNameColumns);
    m_pGrid->SetFixedRowCount(m_nMode == 1 ? 0 : std::min<int>(1, int(m_arFields.size())));
    for (int r = 0; r < m_arFields.size(); ++r) {
        const QString& name = m_Table.FieldNames()[m_arFields[r]];
        m_arFieldNames.append(name);
        const QStringList cells = BrowseNameCells(name);
        for (int c = 0; c < kNameColumns; ++c)
            m_pGrid->SetItemText(r, c, cells[c]);
        for (int k = 0; k < records; ++k)
            m_pGrid->SetItemText(r, kNameColumns + k, m_Table.Text(k, m_arFields[r]));
    }
    mergeHeaders();
    m_pGrid->Refresh();
}

void CBrowseDlg::mergeHeaders()
{
    QList<QStringList> names;
    for (int r = 0; r < m_pGrid->GetRowCount(); ++r)
        names.append(
            {m_pGrid->GetItemText(r, 0), m_pGrid->GetItemText(r, 1), m_pGrid->GetItemText(r, 2)});
    for (const BrowseMerge& m : BrowseNameMerges(names))
        m_pGrid->MergeCellRange(m.minRow, m.minCol, m.maxRow, m.maxCol);
    for (int r = 0; r < m_pGrid->GetRowCount(); ++r) {
        m_pGrid->SetRowHeight(r, 30);
        for (int c = 0; c < kNameColumns; ++c)
            m_pGrid->SetItemState(r, c, GVIS_READONLY);
    }
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c)
        m_pGrid->SetColumnWidth(c, c < kNameColumns ? 80 : 120);
    // Longer names, in any language, and longer values widen their columns.
    WidenColumnsToTexts(*m_pGrid, 0);
}

void CBrowseDlg::OnGridEndEdit(int row, int col, bool changed)
{
    if (m_nMode != 1 || !changed || col < kNameColumns || row < 0 || row >= m_arFields.size())
        return;
    const int record = col - kNameColumns;
    const int field = m_arFields[row];
    QString why;
    const CBrowseTable::Outcome outcome =
        m_Table.Write(record, field, m_pGrid->GetItemText(row, col), why);
    // The cell shows what the table holds now: the new value, or the stored one again.
    m_pGrid->SetItemText(row, col, m_Table.Text(record, field));
    m_pGrid->Refresh();
    if (outcome == CBrowseTable::Outcome::Stored)
        tableChanged();
    else if (!why.isEmpty())
        ShowMessage(why);
}

void CBrowseDlg::OnGridRClick(int row, int col, bool showMenu)
{
    m_nClickedColumn = col;
    if (m_nMode != 1 || !showMenu)
        return;
    std::unique_ptr<QMenu> menu(CreateRecordMenu());
    menu->exec(QCursor::pos());
}

QMenu* CBrowseDlg::CreateRecordMenu()
{
    auto* menu = new QMenu(this);
    menu->addAction(MenuSwatchIcon(), Translate(QStringLiteral("Add")), this,
                    &CBrowseDlg::OnAddRecord)
        ->setData(int(AddRecord));
    menu->addAction(MenuSwatchIcon(), Translate(QStringLiteral("Delete")), this,
                    &CBrowseDlg::OnDeleteRecord)
        ->setData(int(DeleteRecord));
    return menu;
}

void CBrowseDlg::OnAddRecord()
{
    if (m_nMode != 1 || m_Table.RecordCount() == 0)
        return;
    if (!m_Table.AddRecord()) {
        ShowMessage(Translate(QStringLiteral("Database error")));
        return;
    }
    FillGrid();
    tableChanged();
}

void CBrowseDlg::OnDeleteRecord()
{
    const int record = m_nClickedColumn - kNameColumns;
    if (m_nMode != 1 || record < 0 || record >= m_Table.RecordCount())
        return;
    if (!AskOkCancel(this, Translate(QStringLiteral("Warning")),
                     Translate(QStringLiteral("Delete, Confirm?"))))
        return;
    const bool deleted = m_Table.DeleteRecord(record);
    m_nClickedColumn = -1;
    if (!deleted) {
        ShowMessage(Translate(QStringLiteral("Database error")));
        m_Table.Reload();
    }
    FillGrid();
    if (deleted)
        tableChanged();
}

void CBrowseDlg::tableChanged()
{
    RefreshProductData(m_Table.TableName(), g_pProject);
}

void RunBrowseDlg(QWidget* parent, int mode)
{
    CBrowseDlg dialog(parent);
    dialog.m_nMode = mode;
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}
