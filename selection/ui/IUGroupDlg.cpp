#include "selection/ui/IUGroupDlg.h"

#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "gridext/ColumnFit.h"
#include "load/Room.h"
#include "platform/grid/GridCtrl.h"
#include "project/Project.h"
#include "selection/ui/SelectionGrid.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

static_assert(kGroupCoolLoad == 4 && kGroupType == 6 && kGroupCapacityHeat == 9,
              "FillRowUnitCells writes cells 4 to 9");

constexpr int kWidths[kGroupColumnCount] = {30, 70, 70, 70, 70, 70, 90, 120, 70, 70};
constexpr GridTitle kTitles[kGroupColumnCount] = {{"", false},
                                                  {"Group", false},
                                                  {"No", false},
                                                  {"Room Name", false},
                                                  {"Cooling Load", true},
                                                  {"Heating Load", true},
                                                  {"IU Type", false},
                                                  {"IU Model", false},
                                                  {"Capacity Cooling", true},
                                                  {"Capacity Heating", true}};

CRowData* RowOfLine(int line)
{
    if (!g_pProject || line < 1 || line > int(g_pProject->m_RowList.size()))
        return nullptr;
    return g_pProject->m_RowList[size_t(line - 1)].get();
}

} // namespace

CIUGroupDlg::CIUGroupDlg(QWidget* parent)
    : CIUGroupPage(parent), m_pGroupBy(new QPushButton(this)), m_pHelp(new QLabel(this)),
      m_pGrid(new CGridCtrl(this))
{
    setObjectName(QStringLiteral("dlg144"));
    m_pGroupBy->setObjectName(QStringLiteral("button1022"));
    m_pHelp->setObjectName(QStringLiteral("static1082"));
    m_pGrid->setObjectName(QStringLiteral("grid8888"));
    InitSelectionGrid(*m_pGrid, kWidths, kGroupColumnCount);
    UpdateTexts();
    connect(m_pGroupBy, &QPushButton::clicked, this, &CIUGroupDlg::showGroupByMenu);
    connect(m_pGrid, &CGridCtrl::rightClicked, this,
            [this](int line, int col) { OnGridRightClick(line, col); });
    connect(m_pGrid, &CGridCtrl::beginLabelEdit, this, &CIUGroupDlg::OnBeginEdit);
    connect(m_pGrid, &CGridCtrl::endLabelEdit, this,
            [this](int line, int col, bool) { OnEndEdit(line, col); });
    layOut();
}

void CIUGroupDlg::UpdateTexts()
{
    SetGridTitles(*m_pGrid, kTitles, kWidths, kGroupColumnCount);
    m_pGroupBy->setText(Translate(QStringLiteral("GROUP BY")));
}

void CIUGroupDlg::FillGrid()
{
    if (!g_pProject)
        return;
    const RowList& rows = g_pProject->m_RowList;
    m_pGrid->SetRowCount(int(rows.size()) + 1);
    for (int line = 1; line <= int(rows.size()); ++line) {
        const CRowData& row = *rows[size_t(line - 1)];
        const CRoom* room = row.m_pRoom;
        m_pGrid->SetItemText(line, kGroupName, row.m_szSystemName);
        m_pGrid->SetItemText(line, kGroupRoomNo, RowRoomLabel(row));
        m_pGrid->SetItemText(line, kGroupRoomName, room ? room->m_szRoomName : QString());
        FillRowUnitCells(*m_pGrid, line, row);
        FormatDataLine(*m_pGrid, line, kGroupName, font());
    }
    WidenColumnsToTexts(*m_pGrid, 1);
    layOut();
    m_pGrid->Refresh();
}

int CIUGroupDlg::CheckSystemGrouping()
{
    return g_pProject ? ::CheckSystemGrouping(*g_pProject) : 1;
}

void CIUGroupDlg::showGroupByMenu()
{
    QMenu menu(this);
    const std::pair<const char*, GroupingCommand> items[] = {
        {"By Room", GroupingCommand::ByRoom},
        {"By Floor", GroupingCommand::ByFloor},
        {"Group All", GroupingCommand::GroupAll},
        {"UnGroup All", GroupingCommand::UnGroupAll},
    };
    for (const auto& [text, command] : items)
        menu.addAction(Translate(QString::fromLatin1(text)), this,
                       [this, command = command] { OnGroupingCommand(command); });
    menu.exec(m_pGroupBy->mapToGlobal(m_pGroupBy->rect().bottomLeft()));
}

void CIUGroupDlg::OnGroupingCommand(GroupingCommand command)
{
    if (g_pProject && RunGroupingCommand(*g_pProject, command))
        FillGrid();
}

void CIUGroupDlg::OnGridRightClick(int line, int col, bool showMenu)
{
    if (line < 1)
        return;
    m_nRightLine = line;
    if (!showMenu)
        return;
    QMenu menu(this);
    menu.addAction(Translate(QStringLiteral("New Grouping")), this, &CIUGroupDlg::OnNewGrouping);
    menu.exec(QCursor::pos());
}

void CIUGroupDlg::OnNewGrouping()
{
    if (CRowData* row = RowOfLine(m_nRightLine))
        if (NewGroupForRow(*g_pProject, *row) == GroupChange::Changed)
            FillGrid();
}

void CIUGroupDlg::OnBeginEdit(int line, int col)
{
    if (col == kGroupName)
        m_szEditText = m_pGrid->GetItemText(line, col);
}

void CIUGroupDlg::OnEndEdit(int line, int col)
{
    CRowData* row = RowOfLine(line);
    if (col != kGroupName || !row)
        return;
    if (RenameRowGroup(*g_pProject, *row, m_pGrid->GetItemText(line, col)) ==
        GroupChange::Changed) {
        m_szEditText.clear();
        FillGrid();
        return;
    }
    // Refused: the cell shows the row's group again.
    m_pGrid->SetItemText(line, col, row->m_szSystemName);
    m_pGrid->Refresh();
}

void CIUGroupDlg::showEvent(QShowEvent* event)
{
    CIUGroupPage::showEvent(event);
    m_pHelp->setText(
        Translate(QStringLiteral("Use right click to open a menu to create IU groupings.")));
    FillGrid();
}

void CIUGroupDlg::resizeEvent(QResizeEvent* event)
{
    CIUGroupPage::resizeEvent(event);
    layOut();
}

void CIUGroupDlg::layOut()
{
    const QSize button = m_pGroupBy->sizeHint().expandedTo(QSize(100, 26));
    m_pGroupBy->setGeometry(0, 2, button.width(), button.height());
    m_pHelp->setGeometry(button.width() + 10, 2, std::max(0, width() - button.width() - 10),
                         button.height());
    m_pGrid->setGeometry(0, 35, width(), std::max(0, height() - 35));
}
