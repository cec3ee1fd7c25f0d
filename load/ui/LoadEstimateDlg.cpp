#include "load/ui/LoadEstimateDlg.h"

#include "core/base/Translate.h"
#include "core/image/ResourceLibrary.h"
#include "gridext/ColumnFit.h"
#include "load/ui/LoadListDlg.h"
#include "platform/grid/GridCtrl.h"
#include "project/Project.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QRegularExpression>

CLoadEstimateDlg* g_pLoadEstimateDlg = nullptr;

namespace {

constexpr int RowHeight = 40;
constexpr int HeaderMargin = 12; // the cell's text margins and lines
constexpr int Widths[CEstimateCommands::ColumnCount] = {45, 50, 80, 100, 100, 100, 100};

} // namespace

CLoadEstimateDlg::CLoadEstimateDlg(QWidget* parent)
    : CTransDialog(parent), m_commands(g_pProject), m_btnInputDirectly(new QCheckBox(this)),
      m_Grid(new CGridCtrl), m_pLoadListDlg(nullptr)
{
    setObjectName(QStringLiteral("CLoadEstimateDlg"));
    setWindowFlags(Qt::Widget); // a child page inside the floor and room page
    g_pLoadEstimateDlg = this;
    m_btnInputDirectly->setObjectName(QStringLiteral("inputDirectly"));
    // The LED shows the state; the box itself is not drawn.
    m_btnInputDirectly->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 0px; height: 0px; }"));
    m_btnInputDirectly->setIconSize(QSize(24, 24));
    connect(m_btnInputDirectly, &QCheckBox::clicked, this, &CLoadEstimateDlg::OnInputDirectly);
    InitGrid();
    m_pLoadListDlg = new CLoadListDlg(this);
    m_commands.onRoomForgotten = [this] {
        HideLoadList();
    };
    UpdateTexts();
    showInputDirectly();
}

CLoadEstimateDlg::~CLoadEstimateDlg()
{
    if (g_pLoadEstimateDlg == this)
        g_pLoadEstimateDlg = nullptr;
}

void CLoadEstimateDlg::InitGrid()
{
    m_Grid->Create(QRect(0, 0, width(), 2 * RowHeight + 10), this, 3003);
    m_Grid->SetFixedBkColor(QColor(52, 174, 204));
    m_Grid->SetGridBkColor(QColor(230, 235, 238));
    m_Grid->SetGridLineColor(Qt::black);
    m_Grid->SetRowCount(1);
    m_Grid->SetColumnCount(CEstimateCommands::ColumnCount);
    m_Grid->SetFixedRowCount(1);
    m_Grid->SetFixedColumnCount(1);
    for (int c = 0; c < CEstimateCommands::ColumnCount; ++c)
        m_Grid->SetColumnWidth(c, Widths[c]);
    m_Grid->SetRowHeight(0, RowHeight);
    connect(m_Grid, &CGridCtrl::endLabelEdit, this,
            [this](int row, int column, bool) { OnGridEndEdit(row, column); });
    connect(m_Grid, &CGridCtrl::rightClicked, this, [this] { ShowLoadList(); });
    connect(m_Grid, &CGridCtrl::clicked, this, &CLoadEstimateDlg::HideLoadList);
}

void CLoadEstimateDlg::UpdateTexts()
{
    m_btnInputDirectly->setText(Translate(QStringLiteral("Input Room Load Directly")));
    const QStringList headers = CEstimateCommands::Headers();
    // In any language every header shows whole: a column is at least as wide as its header's
    // widest word (a header of one line: the whole header), and the header row grows until
    // every header, wrapped in its column, fits.
    const QFontMetrics metrics(m_Grid->font());
    int height = RowHeight;
    for (int c = 0; c < headers.size(); ++c) {
        const QString& header = headers[c];
        const bool wraps = header.contains(QLatin1Char('\n'));
        int width = Widths[c];
        for (const QString& word :
             wraps ? header.split(QRegularExpression(QStringLiteral("\\s"))) : QStringList{header})
            width = std::max(width, metrics.horizontalAdvance(word) + HeaderMargin);
        m_widths[c] = width;
        m_Grid->SetItemText(0, c, header);
        const QRect room(0, 0, width - HeaderMargin, 10 * RowHeight);
        height = std::max(height, metrics.boundingRect(room, Qt::TextWordWrap, header).height() +
                                      HeaderMargin);
    }
    m_Grid->SetRowHeight(0, height);
    applyCellStates();
    placeControls();
    m_Grid->Refresh();
}

int CLoadEstimateDlg::gridHeight() const
{
    return m_Grid->GetRowHeight(0) + RowHeight + 10;
}

void CLoadEstimateDlg::placeControls()
{
    m_Grid->setGeometry(0, 0, width(), gridHeight());
    m_btnInputDirectly->setGeometry(10, gridHeight() + 10, std::max(100, width() - 20), 30);
}

void CLoadEstimateDlg::ForgetRoom()
{
    m_commands.SetRoom(nullptr);
    m_Grid->SetRowCount(1);
    m_Grid->Refresh();
    showInputDirectly();
}

void CLoadEstimateDlg::applyCellStates()
{
    for (int c = 0; c < CEstimateCommands::ColumnCount; ++c) {
        if (c > 0 && m_Grid->GetRowCount() > 1)
            m_Grid->SetItemState(1, c, m_commands.IsEditable(c) ? 0u : unsigned(GVIS_READONLY));
        const bool hidden = m_commands.InputDirectly() == 1 && c >= CEstimateCommands::ColArea &&
                            c <= CEstimateCommands::ColHeatIndex;
        // The room's own texts, its name among them, show whole too.
        m_Grid->SetColumnWidth(c,
                               hidden ? 0 : std::max(m_widths[c], ColumnTextWidth(*m_Grid, c, 1)));
    }
}

void CLoadEstimateDlg::FillRoomGrid()
{
    if (!m_commands.Room())
        return;
    m_Grid->SetRowCount(2);
    const QStringList cells = m_commands.Row();
    for (int c = 0; c < cells.size(); ++c)
        m_Grid->SetItemText(1, c, cells[c]);
    applyCellStates();
    for (int r = 1; r < m_Grid->GetRowCount(); ++r)
        m_Grid->SetRowHeight(r, RowHeight);
    m_Grid->Refresh();
    showInputDirectly();
}

void CLoadEstimateDlg::showInputDirectly()
{
    m_bInputDirectly = m_commands.InputDirectly() == 1 ? 1 : 0;
    m_btnInputDirectly->setChecked(m_bInputDirectly);
    m_btnInputDirectly->setIcon(LoadResourceIcon(m_bInputDirectly ? QStringLiteral("IDI_LEDON")
                                                                  : QStringLiteral("IDI_LEDOFF")));
}

void CLoadEstimateDlg::OnInputDirectly()
{
    if (!m_commands.Room()) {
        showInputDirectly();
        return;
    }
    HideLoadList();
    m_commands.SetInputDirectly(m_btnInputDirectly->isChecked());
    FillRoomGrid();
}

void CLoadEstimateDlg::OnGridEndEdit(int row, int column)
{
    if (!m_commands.Room() || row != 1)
        return;
    m_commands.EndEdit(column, m_Grid->GetItemText(row, column));
    FillRoomGrid();
}

void CLoadEstimateDlg::ShowLoadList()
{
    if (!m_commands.Room() || !m_commands.OffersLoadList())
        return;
    m_pLoadListDlg->move(m_Grid->mapToGlobal(QPoint(0, 0)) + QPoint(120, 42));
    m_pLoadListDlg->show();
}

void CLoadEstimateDlg::ApplyLoadIndex(const QString& function, const QString& cool,
                                      const QString& heat)
{
    if (!m_commands.Room())
        return;
    m_commands.ApplyLoadIndex(function, cool, heat);
    FillRoomGrid();
}

void CLoadEstimateDlg::HideLoadList()
{
    if (m_pLoadListDlg && m_pLoadListDlg->isVisible())
        m_pLoadListDlg->hide();
}

void CLoadEstimateDlg::hideEvent(QHideEvent* event)
{
    CTransDialog::hideEvent(event);
    HideLoadList();
}

void CLoadEstimateDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        HideLoadList();
    CTransDialog::mousePressEvent(event);
}

void CLoadEstimateDlg::resizeEvent(QResizeEvent* event)
{
    CTransDialog::resizeEvent(event);
    placeControls();
}
