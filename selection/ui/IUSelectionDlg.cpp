#include "selection/ui/IUSelectionDlg.h"

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "gridext/ColumnFit.h"
#include "gridext/GridTipBinding.h"
#include "load/Room.h"
#include "load/ui/CopyIUDlg.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/XInfoTip.h"
#include "project/Project.h"
#include "selection/ui/GridTips.h"
#include "selection/ui/IUSelection.h"
#include "selection/ui/ListCtrlDlg.h"
#include "selection/ui/PicListDlg.h"
#include "selection/ui/SelectionGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <algorithm>

namespace {

constexpr int kWidths[kIUColumnCount] = {30, 70, 60, 60, 60, 60, 90, 120, 60, 60, 60, 60};
// The columns one room's lines share.
constexpr int kRoomColumns[] = {kIUCount, kIUCoolLoad, kIUHeatLoad, kIUTotalCool, kIUTotalHeat};

QString Kw(double watts)
{
    return CapacityToDisplay(FormatNumber("%.2f", watts * 0.001));
}

} // namespace

CIUSelectionDlg::CIUSelectionDlg(QWidget* parent)
    : CIUSelectionPage(parent), m_pHelp(new QLabel(this)), m_pSeries(new QComboBox(this)),
      m_pRefrigerant(new QComboBox(this)), m_pGrid(new CGridCtrl(this)),
      m_pTip(new CXInfoTip(this)), m_pPicList(new CPicListDlg(this)),
      m_pModelList(new CListCtrlDlg(this))
{
    setObjectName(QStringLiteral("dlg106"));
    m_pHelp->setObjectName(QStringLiteral("static1082"));
    m_pSeries->setObjectName(QStringLiteral("combo1031"));
    m_pRefrigerant->setObjectName(QStringLiteral("combo1051"));
    m_pGrid->setObjectName(QStringLiteral("grid9999"));
    QFont help = font();
    help.setPixelSize(11);
    m_pHelp->setFont(help);
    m_pHelp->setWordWrap(true);
    m_pHelp->setText(Translate(QStringLiteral("Double Click to modify No of IU.")) +
                     Translate(QStringLiteral("\nRight click to copy IU.")));

    InitSelectionGrid(*m_pGrid, kWidths, kIUColumnCount);
    m_pGrid->m_nTipMode = 3;
    setTitles();
    new CGridTipBinding(m_pGrid, m_pTip, [](int mode, int line, int col) {
        return g_pProject ? IUTypeTip(*g_pProject, mode, line, col) : GridTip{};
    });

    connect(m_pGrid, &CGridCtrl::clicked, this, &CIUSelectionDlg::OnGridClick);
    connect(m_pGrid, &CGridCtrl::rightClicked, this,
            [this](int line, int col) { OnGridRightClick(line, col); });
    connect(m_pGrid, &CGridCtrl::beginLabelEdit, this, &CIUSelectionDlg::OnBeginEdit);
    connect(m_pGrid, &CGridCtrl::endLabelEdit, this,
            [this](int line, int col, bool) { OnEndEdit(line, col); });
    connect(m_pSeries, &QComboBox::currentIndexChanged, this, &CIUSelectionDlg::OnSeriesChanged);
    connect(m_pRefrigerant, &QComboBox::currentIndexChanged, this,
            &CIUSelectionDlg::OnRefrigerantChanged);
    m_pModelList->m_OnPick = [this](const ModelListItem& item, int fanSpeed) {
        modelPicked(item, fanSpeed);
    };
    m_pPicList->m_OnChoose = [this](int gridLine, int k) {
        typeChosen(gridLine, k);
    };
    m_pPicList->hide();
    m_pModelList->hide();

    if (g_pProductIndex) {
        const QSignalBlocker block(m_pSeries);
        m_pSeries->addItems(VrfSeriesNames(*g_pProductIndex));
    }
    if (m_pSeries->count() > 0)
        OnSeriesChanged();
    layOut();
}

CIUSelectionDlg::~CIUSelectionDlg() = default;

void CIUSelectionDlg::setTitles()
{
    SetGridTitles(*m_pGrid, kIUGridTitles, kWidths, kIUColumnCount);
}

void CIUSelectionDlg::UpdateTexts()
{
    m_pHelp->setText(Translate(QStringLiteral("Double Click to modify No of IU.")) +
                     Translate(QStringLiteral("\nRight click to copy IU.")));
    setTitles();
    layOut();
}

void CIUSelectionDlg::UpdateUnitTexts()
{
    setTitles();
    FillGrid();
}

void CIUSelectionDlg::FillGrid()
{
    if (!g_pProject)
        return;
    CProject& project = *g_pProject;
    m_pGrid->UnMergeCellRange(1, 0, m_pGrid->GetRowCount() - 1, kIUColumnCount - 1);
    m_pGrid->SetRowCount(1);
    project.RenumberRows();
    const int rows = int(project.m_RowList.size());
    m_pGrid->SetRowCount(rows + 1);
    for (int line = 1; line <= rows; ++line) {
        const bool flagged = project.m_RowList[size_t(line - 1)]->CheckCapacity() != 0;
        fillLine(line);
        markLine(line, flagged);
        FormatDataLine(*m_pGrid, line, kIUCount, font());
    }
    mergeRooms();
    WidenColumnsToTexts(*m_pGrid, 1);
    layOut();
    m_pGrid->Refresh();
}

void CIUSelectionDlg::fillLine(int line)
{
    const CRowData& row = *g_pProject->m_RowList[size_t(line - 1)];
    const CUnit& unit = row.m_Unit;
    CRoom* room = row.m_pRoom;
    const auto set = [&](int col, const QString& text) {
        m_pGrid->SetItemText(line, col, text);
    };
    set(kIUFloor, row.m_szFloorName);
    set(kIUCount, row.m_szNoofIU);
    if (room) {
        set(kIURoom, RowRoomLabel(row));
        const bool rough = g_pProject->m_nLoadCalculation == 1;
        set(kIUCoolLoad, Kw(LeadingNumber(rough ? room->m_szLoad : room->FormatPeakCoolLoad())));
        set(kIUHeatLoad, Kw(LeadingNumber(room->m_szHeatLoad)));
        set(kIUTotalCool, Kw(room->GetUnitsCoolCapacity() * 1000));
        set(kIUTotalHeat, Kw(room->GetUnitsHeatCapacity() * 1000));
    } else {
        for (const int col : {kIURoom, kIUCoolLoad, kIUHeatLoad, kIUTotalCool, kIUTotalHeat})
            set(col, QString());
    }
    m_pGrid->SetCellPicture(line, kIUType, unit.GetIndexPicturePath());
    // A row without model shows no capacities.
    const bool chosen = !unit.m_szModel.isEmpty();
    set(kIUModel, unit.m_szModel);
    set(kIUCapacityCool, chosen ? CapacityToDisplay(unit.m_szCapacityCoolLoad) : QString());
    set(kIUCapacityHeat, chosen ? CapacityToDisplay(unit.m_szCapacityHeatLoad) : QString());
}

void CIUSelectionDlg::markLine(int line, bool flagged)
{
    m_pGrid->SetItemText(line, kIUFlag, flagged ? QStringLiteral("!") : QString());
    for (int c = 0; c < kIUColumnCount; ++c)
        if (c != kIUType)
            m_pGrid->SetItemFgColour(line, c, flagged ? QColor(255, 0, 0) : QColor(Qt::black));
}

void CIUSelectionDlg::mergeRooms()
{
    const RowList& rows = g_pProject->m_RowList;
    for (size_t first = 0; first < rows.size();) {
        size_t last = first;
        while (last + 1 < rows.size() && rows[first]->m_pRoom &&
               rows[last + 1]->m_pRoom == rows[first]->m_pRoom)
            ++last;
        if (last > first)
            for (const int col : kRoomColumns)
                m_pGrid->MergeCellRange(int(first) + 1, col, int(last) + 1, col);
        first = last + 1;
    }
}

void CIUSelectionDlg::RefreshRowFlags()
{
    if (!g_pProject)
        return;
    const RowList& rows = g_pProject->m_RowList;
    for (size_t i = 0; i < rows.size() && int(i) + 1 < m_pGrid->GetRowCount(); ++i)
        markLine(int(i) + 1, rows[i]->CheckCapacity() != 0);
    m_pGrid->Refresh();
}

void CIUSelectionDlg::setCurrent(int line)
{
    m_nCurLine = line;
    m_pCurRow = g_pProject && line >= 1 && line <= int(g_pProject->m_RowList.size())
                    ? g_pProject->m_RowList[size_t(line - 1)].get()
                    : nullptr;
}

void CIUSelectionDlg::OnGridClick(int line, int col)
{
    if (line < 1 || (col != kIUType && col != kIUModel))
        return;
    hidePopups();
    setCurrent(line);
    if (!m_pCurRow)
        return;
    QRect cell;
    if (!m_pGrid->GetMergedCellRect(line, col, cell))
        return;
    QWidget* viewport = m_pGrid->viewport();
    if (col == kIUType) {
        const QPoint at(viewport->mapToGlobal(cell.topRight()).x() + 1,
                        m_pGrid->mapToGlobal(QPoint(0, 0)).y());
        m_pPicList->Open(line, at);
        return;
    }
    const QString table = FindIndexContent(&m_pCurRow->m_Unit).m_szTableName;
    if (table.isEmpty())
        return;
    const double target =
        LeadingNumber(CapacityFromDisplay(m_pGrid->GetItemText(line, kIUCoolLoad)));
    const QPoint below = viewport->mapToGlobal(cell.bottomLeft()) + QPoint(-3, 1);
    m_pModelList->Open(table, target, m_pGrid->GetItemText(line, kIUModel), line, below,
                       viewport->mapToGlobal(cell.topLeft()).y());
}

void CIUSelectionDlg::modelPicked(const ModelListItem& item, int fanSpeed)
{
    // The row is taken again from the line: rows may have gone since the list opened.
    setCurrent(m_nCurLine);
    if (!m_pCurRow)
        return;
    AssignModel(*m_pCurRow, item, fanSpeed);
    for (int line = 1; line < m_pGrid->GetRowCount(); ++line)
        fillLine(line);
    RefreshRowFlags();
}

void CIUSelectionDlg::typeChosen(int gridLine, int k)
{
    setCurrent(gridLine);
    ApplyTypePicture(k);
}

void CIUSelectionDlg::ApplyTypePicture(int k)
{
    setCurrent(m_nCurLine);
    if (!m_pCurRow || k < 0)
        return;
    ::ApplyTypePicture(*m_pCurRow, m_Group, k);
    for (int line = 1; line < m_pGrid->GetRowCount(); ++line)
        fillLine(line);
    RefreshRowFlags();
}

void CIUSelectionDlg::OnGridRightClick(int line, int col, bool showMenu)
{
    if (line < 1)
        return;
    setCurrent(line);
    hidePopups();
    if (!showMenu)
        return;
    QMenu menu(this);
    menu.addAction(Translate(QStringLiteral("Copy to...")), this, &CIUSelectionDlg::OnCopyTo);
    menu.exec(QCursor::pos());
}

void CIUSelectionDlg::OnCopyTo()
{
    setCurrent(m_nCurLine);
    if (!m_pCurRow)
        return;
    CCopyIUDlg dialog(m_pCurRow, this);
    dialog.exec();
    FillGrid();
}

void CIUSelectionDlg::OnBeginEdit(int line, int col)
{
    hidePopups();
    if (col == kIUCount)
        m_szEditText = m_pGrid->GetItemText(line, col);
}

void CIUSelectionDlg::OnEndEdit(int line, int col)
{
    if (col != kIUCount || !g_pProject)
        return;
    setCurrent(line);
    switch (ChangeUnitCount(*g_pProject, m_pCurRow, m_pGrid->GetItemText(line, col))) {
    case UnitCountChange::Refused:
        m_pGrid->SetItemText(line, col, m_szEditText);
        m_pGrid->Refresh();
        break;
    case UnitCountChange::Changed:
    case UnitCountChange::Kept:
        FillGrid();
        break;
    case UnitCountChange::TooSmall:
    case UnitCountChange::TooLarge:
        break; // the typed text stays until the grid is filled again
    }
}

void CIUSelectionDlg::OnSeriesChanged()
{
    hidePopups();
    const QSignalBlocker block(m_pRefrigerant);
    m_pRefrigerant->clear();
    if (g_pProductIndex)
        m_pRefrigerant->addItems(SeriesRefrigerants(*g_pProductIndex, m_pSeries->currentText()));
    if (m_pRefrigerant->count() > 0) {
        m_pRefrigerant->setCurrentIndex(0);
        OnRefrigerantChanged();
    }
}

void CIUSelectionDlg::OnRefrigerantChanged()
{
    hidePopups();
    if (!g_pProductIndex)
        return;
    loadTypePictures();
}

void CIUSelectionDlg::loadTypePictures()
{
    const CProductGroup group =
        FindProductGroup(*g_pProductIndex, m_pSeries->currentText(), m_pRefrigerant->currentText());
    const QStringList names = group.PictureNames();
    for (const QString& name : names) {
        if (!LoadBitmapFile(GetBmpDirectory() + name)) {
            // The list keeps offering the previous group's types, and picks apply those.
            ShowMessage(QStringLiteral("Picture load failed!"));
            return;
        }
    }
    m_Group = group;
    m_pPicList->SetPictures(names);
}

void CIUSelectionDlg::hidePopups()
{
    m_pPicList->hide();
    m_pModelList->hide();
}

void CIUSelectionDlg::showEvent(QShowEvent* event)
{
    CIUSelectionPage::showEvent(event);
    FillGrid();
    m_pSeries->show();
    m_pRefrigerant->show();
}

void CIUSelectionDlg::hideEvent(QHideEvent* event)
{
    hidePopups();
    CIUSelectionPage::hideEvent(event);
}

void CIUSelectionDlg::mousePressEvent(QMouseEvent* event)
{
    hidePopups();
    CIUSelectionPage::mousePressEvent(event);
}

void CIUSelectionDlg::resizeEvent(QResizeEvent* event)
{
    CIUSelectionPage::resizeEvent(event);
    layOut();
}

void CIUSelectionDlg::layOut()
{
    const int h = m_pRefrigerant->sizeHint().height();
    const int comboWidth = 120;
    m_pRefrigerant->setGeometry(width() - comboWidth, 0, comboWidth, h);
    m_pSeries->setGeometry(width() - 2 * comboWidth - 2, 0, comboWidth, h);
    // The help's two lines whole in any language; the grid below them.
    const int helpWidth = std::max(0, m_pSeries->x());
    const int helpHeight = std::max({h, 30, m_pHelp->heightForWidth(helpWidth)});
    m_pHelp->setGeometry(0, 0, helpWidth, helpHeight);
    const int gridTop = std::max(35, helpHeight + 2);
    m_pGrid->setGeometry(0, gridTop, width(), std::max(0, height() - gridTop));
}
