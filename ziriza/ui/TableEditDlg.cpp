#include "ziriza/ui/TableEditDlg.h"

#include "platform/grid/GridCtrl.h"
#include "ziriza/lib/ZirizaMessages.h"
#include "ziriza/ui/GridFindDlg.h"
#include "ziriza/ui/ZirizaLayout.h"

#include <QCursor>
#include <QMenu>
#include <QPushButton>

CTableEditDlg::CTableEditDlg(CAdoConnection& connection, const QString& table, int mode,
                             QWidget* parent)
    : CGridTableDlg(connection, true, parent), m_nMode(mode), m_strTableName(table)
{
    setObjectName(QStringLiteral("CTableEditDlg"));
    setWindowTitle(EditorTitle(QStringLiteral("并联机器参数修改"), table));
    resize(Units(this, QSize(546, 321)));
    connect(AddButton(1002, QStringLiteral("增加一行")), &QPushButton::clicked, this,
            &CGridTableDlg::OnAddRow);
    connect(AddButton(1003, QStringLiteral("删除一行")), &QPushButton::clicked, this,
            &CGridTableDlg::OnDeleteRow);
    QPushButton* cooling = AddButton(1005, QStringLiteral("参数性能表(冷)"), true);
    QPushButton* heating = AddButton(1006, QStringLiteral("参数性能表(热)"), true);
    connect(cooling, &QPushButton::clicked, this, &CTableEditDlg::OnCoolingTable);
    connect(heating, &QPushButton::clicked, this, &CTableEditDlg::OnHeatingTable);
    cooling->setEnabled(mode == OutdoorProducts);
    heating->setEnabled(mode == OutdoorProducts);
    if (mode == OutdoorProducts)
        m_arrPerformanceTables.Read(connection);
    connect(m_Grid, &CGridCtrl::rightClicked, this, &CTableEditDlg::OnGridRightClick);
    InitGrid({9001, true, 0, mode == Performance ? 80 : 150, IndexCaptions()}, table);
}

void CTableEditDlg::MarkRow(int row)
{
    if (m_nMode != OutdoorProducts || m_arrPerformanceTables.HasBoth(m_RecordSet.Text(row, 1)))
        return;
    for (int c = 0; c < m_Grid->GetColumnCount(); ++c)
        m_Grid->SetItemFgColour(row, c, QColor(255, 0, 0));
}

QMenu* CTableEditDlg::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& text, const char* name, void (CTableEditDlg::*slot)()) {
        QAction* action = menu->addAction(text, this, slot);
        action->setObjectName(QLatin1String(name));
    };
    add(QStringLiteral("查找"), "find", &CTableEditDlg::OnFind);
    menu->addSeparator();
    add(QStringLiteral("上移"), "moveUp", &CTableEditDlg::OnMoveUp);
    add(QStringLiteral("下移"), "moveDown", &CTableEditDlg::OnMoveDown);
    menu->addSeparator();
    add(QStringLiteral("复制"), "copy", &CTableEditDlg::OnCopy);
    add(QStringLiteral("粘贴"), "paste", &CTableEditDlg::OnPaste);
    return menu;
}

void CTableEditDlg::OnGridRightClick(int, int)
{
    QMenu* menu = CreateContextMenu();
    menu->exec(QCursor::pos());
    delete menu;
}

void CTableEditDlg::OnFind()
{
    CGridFindDlg dialog(m_Grid, this);
    dialog.exec();
}

void CTableEditDlg::moveSelected(int step)
{
    const int row = SelectedRow();
    if (row < 1)
        return;
    const int other = row + step;
    if (other < 1) {
        ZirizaMessage(this, QStringLiteral("已经到第一条记录!"));
        return;
    }
    if (other > m_RecordSet.RecordCount()) {
        ZirizaMessage(this, QStringLiteral("已经到最后一条记录!"));
        return;
    }
    const bool moved = m_RecordSet.Swap(row, other);
    FillGrid();
    if (!moved) {
        ZirizaMessage(this, kDatabaseError);
        SelectRow(row);
        return;
    }
    SelectRow(other);
}

void CTableEditDlg::OnMoveUp()
{
    moveSelected(-1);
}

void CTableEditDlg::OnMoveDown()
{
    moveSelected(1);
}

void CTableEditDlg::OnCopy()
{
    const int row = SelectedRow();
    if (row >= 1)
        m_arrClipboard = m_RecordSet.Values(row);
}

// The model name (field 1) stays: a paste never makes a second record of one model, which
// the programs would never find.
void CTableEditDlg::OnPaste()
{
    if (m_arrClipboard.isEmpty()) {
        ZirizaMessage(this, QStringLiteral("剪贴板无内容!先执行复制功能!"));
        return;
    }
    const int row = SelectedRow();
    if (row < 1)
        return;
    const bool pasted = m_RecordSet.PutValues(row, m_arrClipboard, 2);
    FillGrid();
    SelectRow(row);
    if (!pasted)
        ZirizaMessage(this, kDatabaseError);
}

void CTableEditDlg::openPerformanceTable(PerformanceKind kind)
{
    const int row = SelectedRow();
    const QString model = row >= 1 ? m_Grid->GetItemText(row, 0) : QString();
    CTableEditDlg dialog(m_Connection, PerformanceTableName(model, kind), Plain, this);
    dialog.exec();
}

void CTableEditDlg::OnCoolingTable()
{
    openPerformanceTable(PerformanceKind::Cooling);
}

void CTableEditDlg::OnHeatingTable()
{
    openPerformanceTable(PerformanceKind::Heating);
}
