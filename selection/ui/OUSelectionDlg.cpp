#include "selection/ui/OUSelectionDlg.h"

#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/services/Units.h"
#include "core/ui/ReportListMarks.h"
#include "gridext/ColumnFit.h"
#include "load/Room.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Project.h"
#include "selection/ui/Grouping.h"
#include "selection/ui/IUSelection.h"
#include "selection/ui/OutWnd.h"
#include "selection/ui/OutdoorSelection.h"

#include <QComboBox>
#include <QHeaderView>

namespace {

static_assert(kOUCoolLoad == 4 && kOUType == 6 && kOUCapacityHeat == 9,
              "FillRowUnitCells writes cells 4 to 9");

constexpr int kWidths[kOUColumnCount] = {30, 70, 70, 0, 70, 80, 95, 140, 80, 80};
constexpr int kGridMaxWidth = 872;

} // namespace

COUSelectionDlg::COUSelectionDlg(QWidget* parent)
    : COUSelectionPage(parent), m_pSeries(new QComboBox(this)), m_pSystems(new CReportCtrl(this)),
      m_pModels(new CReportCtrl(this)), m_pGrid(new CGridCtrl(this)), m_pInfo(new COutWnd(this))
{
    setObjectName(QStringLiteral("dlg145"));
    m_pSeries->setObjectName(QStringLiteral("combo1037"));
    m_pSystems->setObjectName(QStringLiteral("list1036"));
    m_pModels->setObjectName(QStringLiteral("list1035"));
    m_pGrid->setObjectName(QStringLiteral("grid10022"));
    for (CReportCtrl* list : {m_pSystems, m_pModels}) {
        list->SetSingleSelection(true);
        list->SetGridLines(true);
    }
    m_pSystems->InsertColumn(0, QString(), Qt::AlignHCenter, 180);
    m_pModels->InsertColumn(0, QString(), Qt::AlignHCenter, 100);
    m_pModels->InsertColumn(1, QString(), Qt::AlignHCenter, 80);
    m_pModels->InsertColumn(2, QString(), Qt::AlignHCenter, 80);
    m_pGrid->SetFixedBkColor(QColor(52, 174, 204));
    m_pGrid->SetEditable(false);
    InitSelectionGrid(*m_pGrid, kWidths, kOUColumnCount);
    setTitles();

    connect(m_pSystems, &CReportCtrl::rowClicked, this,
            [this](int row, int) { OnClickSystemList(row); });
    connect(m_pModels, &CReportCtrl::rowDoubleClicked, this,
            [this](int row, int) { OnDblclkModelList(row); });
    connect(m_pSeries, &QComboBox::activated, this, [this] { OnSelchangeSeries(); });
    if (g_pProject)
        connect(&g_pProject->CurrentSystem(), &CCurrentSystem::changed, this, [this] {
            if (isVisible())
                showCurrent();
        });
    layOut();
}

CUnitSystem* COUSelectionDlg::current() const
{
    return g_pProject ? g_pProject->CurrentSystem().Get() : nullptr;
}

void COUSelectionDlg::setTitles()
{
    m_pSystems->SetColumnHeading(0, Translate(QStringLiteral("GROUP")));
    const char* const models[] = {"Model", "Capacity Cooling", "Capacity Heating"};
    const int widths[] = {100, 80, 80};
    const QFontMetrics metrics(m_pModels->horizontalHeader()->font());
    for (int c = 0; c < 3; ++c) {
        const QString heading = Translate(QString::fromLatin1(models[c]));
        m_pModels->SetColumnHeading(c, heading);
        // Wide enough for its heading in the font in use.
        m_pModels->SetColumnWidth(c, std::max(widths[c], metrics.horizontalAdvance(heading) + 16));
    }
    SetGridTitles(*m_pGrid, kIUGridTitles, kWidths, kOUColumnCount);
    layOut(); // the grid as wide as its widened columns need
}

void COUSelectionDlg::UpdateTexts()
{
    setTitles();
}

void COUSelectionDlg::UpdateUnitTexts()
{
    setTitles();
    if (current()) {
        fillGrid();
        updateInfo();
    }
}

int COUSelectionDlg::CheckCombinationRatio()
{
    return g_pProject ? ::CheckCombinationRatio(*g_pProject) : 1;
}

void COUSelectionDlg::showEvent(QShowEvent* event)
{
    COUSelectionPage::showEvent(event);
    if (!g_pProject)
        return;
    SyncSystemsFromRows(*g_pProject);
    fillSystemList();
    showCurrent();
}

void COUSelectionDlg::fillSystemList()
{
    m_pSystems->DeleteAllItems();
    for (const auto& system : g_pProject->UnitSystems()) {
        const int row = m_pSystems->InsertItem(-1, system->m_szSystemName);
        m_pSystems->SetItemData(row, system.get());
    }
    // Showing the page makes the first system current again.
    const auto& systems = g_pProject->UnitSystems();
    g_pProject->CurrentSystem().Set(systems.empty() ? nullptr : systems.front().get());
}

void COUSelectionDlg::OnClickSystemList(int row)
{
    if (!g_pProject || row < 0)
        return;
    if (CUnitSystem* system = g_pProject->FindUnitSystem(m_pSystems->GetItemText(row, 0))) {
        g_pProject->CurrentSystem().Set(system);
        showCurrent();
    }
}

void COUSelectionDlg::showCurrent()
{
    fillGrid();
    CUnitSystem* system = current();
    for (int row = 0; row < m_pSystems->GetItemCount(); ++row)
        m_pSystems->SetItemSelected(row, system && m_pSystems->GetItemData(row) == system);
    if (!system) {
        m_pSeries->clear();
        m_Models.clear();
        m_pModels->DeleteAllItems();
        m_pInfo->m_szTitle.clear();
        m_pInfo->m_arLines.clear();
        m_pInfo->RebuildLabels();
        m_pInfo->ShowPicture(QString());
        return;
    }
    fillSeriesCombo();
    updateInfo();
    markModel(false);
}

void COUSelectionDlg::fillGrid()
{
    CUnitSystem* system = current();
    // A system without rows shows none, not the rows of the system shown before.
    const int rows = system ? int(system->m_SystemRows.size()) : 0;
    m_pGrid->SetRowCount(rows + 1);
    for (int line = 1; line <= rows; ++line) {
        const CRowData& row = *system->m_SystemRows[line - 1];
        m_pGrid->SetItemText(line, kOURoom, RowRoomLabel(row));
        m_pGrid->SetItemText(line, kOUFloor, row.m_szFloorName);
        FillRowUnitCells(*m_pGrid, line, row);
        FormatDataLine(*m_pGrid, line, -1, font());
    }
    WidenColumnsToTexts(*m_pGrid, 1);
    m_pGrid->Refresh();
    layOut();
}

void COUSelectionDlg::fillSeriesCombo()
{
    CUnitSystem* system = current();
    m_pSeries->clear();
    if (system && g_pProductIndex)
        m_pSeries->addItems(OutdoorProducts(*g_pProductIndex, *system));
    const int chosen = m_pSeries->findText(system ? system->m_OutUnit.m_szProductName : QString());
    m_pSeries->setCurrentIndex(chosen >= 0 ? chosen : 0);
    fillModelList();
}

void COUSelectionDlg::OnSelchangeSeries()
{
    fillModelList();
    markModel(false);
}

void COUSelectionDlg::fillModelList()
{
    CUnitSystem* system = current();
    if (!EnsureProductDbOpen())
        return; // the list keeps what it shows
    m_Models = system && g_pProductIndex && m_pSeries->currentIndex() >= 0
                   ? OutdoorModels(*g_pProductIndex, *system, m_pSeries->currentText())
                   : QList<ModelListItem>();
    m_pModels->DeleteAllItems();
    for (const ModelListItem& item : m_Models) {
        const int row = m_pModels->InsertItem(-1, item.model);
        m_pModels->SetItemText(row, 1, item.cool);
        m_pModels->SetItemText(row, 2, item.heat);
    }
}

void COUSelectionDlg::markModel(bool plain)
{
    if (const CUnitSystem* system = current())
        MarkClosestRow(system->m_OutUnit.m_szModel, 0, 1, plain,
                       LeadingNumber(system->m_OutUnit.m_szCapacityCoolLoad), *m_pModels);
}

void COUSelectionDlg::OnDblclkModelList(int row)
{
    CUnitSystem* system = current();
    // A double click beside the models gives the system nothing: its outdoor unit stays.
    if (!system || m_pSeries->currentIndex() < 0 || row < 0 || row >= m_Models.size())
        return;
    markModel(true);
    AssignOutdoorModel(*system, m_pSeries->currentText(), m_Models[row]);
    updateInfo();
    markModel(false);
}

void COUSelectionDlg::updateInfo()
{
    CUnitSystem* system = current();
    if (!system)
        return;
    m_pInfo->m_szTitle = system->m_szSystemName;
    m_pInfo->m_arLines = OutdoorInfoLines(*system);
    m_pInfo->RebuildLabels();
    m_pInfo->ShowPicture(system->m_OutUnit.GetPicturePath());
}

void COUSelectionDlg::resizeEvent(QResizeEvent* event)
{
    COUSelectionPage::resizeEvent(event);
    layOut();
}

void COUSelectionDlg::layOut()
{
    const int w = width(), h = height();
    const int upper = h - h / 3; // the lists and the panel end here
    const int right = w - w / 3;
    const int combo = m_pSeries->sizeHint().height();
    m_pSystems->setGeometry(0, 0, w / 5, upper);
    m_pSeries->setGeometry(right, 0, w - right, combo);
    m_pModels->setGeometry(right, combo, w - right, std::max(0, upper - combo));
    m_pInfo->setGeometry(w / 5, 0, std::max(0, right - w / 5), upper);
    // At most the template's width, unless the columns need more for a longer language's titles.
    const int gridWidth = std::min(w, std::max(kGridMaxWidth, GridWidthShowing(*m_pGrid)));
    m_pGrid->setGeometry(0, upper + 2, gridWidth, std::max(0, h - upper - 2));
}
