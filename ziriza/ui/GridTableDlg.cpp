#include "ziriza/ui/GridTableDlg.h"

#include "platform/grid/GridCtrl.h"
#include "ziriza/lib/ZirizaMessages.h"
#include "ziriza/ui/ZirizaLayout.h"

#include <QPushButton>
#include <QShowEvent>

namespace {
constexpr int kInitialRows = 25;
constexpr int kInitialColumns = 3;
} // namespace

CGridTableDlg::CGridTableDlg(CAdoConnection& connection, bool resizable, QWidget* parent)
    : QDialog(parent), m_Connection(connection), m_RecordSet(connection),
      m_Grid(new CGridCtrl(this))
{
    if (resizable)
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    SetZirizaFont(this);
}

QPushButton* CGridTableDlg::Button(int id) const
{
    return findChild<QPushButton*>(QStringLiteral("button%1").arg(id));
}

QPushButton* CGridTableDlg::AddButton(int id, const QString& text, bool wide)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    button->setAutoDefault(false);
    m_buttons.append({button, wide});
    return button;
}

QRect CGridTableDlg::gridRect() const
{
    return rect().adjusted(10, 35, -10, -m_setup.bottomMargin);
}

// The buttons stand in one line 5 pixels under the grid, 10 pixels apart.
void CGridTableDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QRect grid = gridRect();
    m_Grid->setGeometry(grid);
    const QSize unit = Units(this, QSize(50, 14));
    int x = 10;
    for (const auto& [button, wide] : m_buttons) {
        const int width = wide ? 2 * unit.width() : unit.width();
        button->setGeometry(x, grid.bottom() + 5, width, unit.height());
        x += width + 10;
    }
}

void CGridTableDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event); // places it over the active window
    // Not yet on the screen.
    if (!event->spontaneous())
        KeepOnScreen(this);
}

void CGridTableDlg::InitGrid(const GridSetup& setup, const QString& table)
{
    m_setup = setup;
    m_Grid->Create(gridRect(), this, setup.gridId);
    m_Grid->SetListMode(setup.wholeRows);
    m_Grid->SetHeaderSort(false);
    m_Grid->SetSingleRowSelection(setup.wholeRows);
    m_Grid->SetEditable(true);
    m_Grid->SetRowResize(false);
    m_Grid->SetGridLineColor(Qt::black);
    m_Grid->SetGridBkColor(Qt::white);
    m_Grid->SetRowCount(kInitialRows);
    m_Grid->SetColumnCount(kInitialColumns);
    m_Grid->SetFixedRowCount(1);
    m_Grid->SetFixedColumnCount(setup.fixedColumns);
    connect(m_Grid, &CGridCtrl::endLabelEdit, this, &CGridTableDlg::OnEndEditCell);
    // An empty table shows its columns, so that a first record can be added and filled in;
    // typing into a table that cannot be read would store nothing.
    if (m_RecordSet.Open(table) >= 0)
        FillGrid();
    else
        m_Grid->SetEditable(false);
    for (int c = 0; c < m_Grid->GetColumnCount(); ++c)
        m_Grid->SetColumnWidth(c, setup.columnWidth);
}

void CGridTableDlg::FillGrid()
{
    const int fields = m_RecordSet.FieldCount();
    const int records = m_RecordSet.RecordCount();
    const int columns = std::max(0, fields - 1);
    m_Grid->ClearSelection();
    m_Grid->SetRowCount(records + 1);
    m_Grid->SetColumnCount(columns);
    m_Grid->SetFixedColumnCount(std::min(m_setup.fixedColumns, columns));
    for (int f = 1; f < fields; ++f)
        m_Grid->SetItemText(0, f - 1, FieldCaption(m_setup.captions, m_RecordSet.FieldName(f)));
    for (int r = 1; r <= records; ++r) {
        for (int f = 1; f < fields; ++f) {
            m_Grid->SetItemText(r, f - 1, m_RecordSet.Text(r, f));
            m_Grid->SetItemFgColour(r, f - 1);
            m_Grid->SetItemBkColour(r, f - 1);
        }
        MarkRow(r);
    }
    m_Grid->Refresh();
}

void CGridTableDlg::MarkRow(int) {}

int CGridTableDlg::SelectedRow() const
{
    const int row = m_Grid->GetSelectedCellRange().GetMinRow();
    return row >= m_Grid->GetFixedRowCount() ? row : -1;
}

void CGridTableDlg::SelectRow(int row)
{
    if (row < 1 || row >= m_Grid->GetRowCount())
        return;
    m_Grid->SetSelectedRange(row, 0, row, m_Grid->GetColumnCount() - 1);
    m_Grid->SetFocusCell(row, m_Grid->GetFixedColumnCount());
    m_Grid->EnsureVisible(row, 0);
}

// Only a changed cell is written: leaving a cell as it was changes nothing in the table.
void CGridTableDlg::OnEndEditCell(int row, int col, bool changed)
{
    if (!changed)
        return;
    QString stored;
    if (!m_RecordSet.Write(row, col + 1, m_Grid->GetItemText(row, col), stored))
        ZirizaMessage(this, QStringLiteral("数据库不接受该值，单元格已恢复为保存的值。"));
    m_Grid->SetItemText(row, col, stored);
}

void CGridTableDlg::OnAddRow()
{
    if (!m_RecordSet.IsOpen())
        return;
    if (!m_RecordSet.Append())
        ZirizaMessage(this, kDatabaseError);
    FillGrid();
    m_Grid->EnsureVisible(m_Grid->GetRowCount() - 1, 0);
}

void CGridTableDlg::OnDeleteRow()
{
    if (!m_RecordSet.IsOpen())
        return;
    const int row = SelectedRow();
    if (row < 1 || row > m_RecordSet.RecordCount()) {
        FillGrid();
        return;
    }
    if (!ZirizaConfirm(this, QStringLiteral("确定删除选中的第 %1 行记录吗?").arg(row)))
        return;
    if (!m_RecordSet.Delete(row))
        ZirizaMessage(this, kDatabaseError);
    FillGrid();
}
