#include "diagrams/ui/pipedraw/DrawingDlg.h"

#include "core/base/Translate.h"
#include "core/image/ResourceLibrary.h"
#include "core/ui/MainDlg.h"
#include "diagrams/pipedraw/PaletteChoice.h"
#include "diagrams/pipedraw/PipingDrawing.h"
#include "diagrams/pipedraw/PlacementRules.h"
#include "diagrams/piping/KeptResults.h"
#include "diagrams/ui/pipedraw/DrawShowDialog.h"
#include "project/Project.h"
#include "selection/ui/manager/SystemMangerDlg.h"
#include "selection/ui/manager/SystemNameDlg.h"
#include "selection/ui/pickers/SelectPicsListDlg.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QResizeEvent>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

CDrawingDlg* g_pDrawingDlg = nullptr;

namespace {

constexpr int kStripHeight = 60;
constexpr int kResultPanelInset = 20; // between the result panel and the drawing's edges
constexpr int kVirtualSize = 15000;

QToolButton* MakeDownButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(LoadResourceBitmap(QStringLiteral("IDB_BITMAP_DOWN2"))));
    icon.addPixmap(QPixmap::fromImage(LoadResourceBitmap(QStringLiteral("IDB_BITMAP_DOWN1"))),
                   QIcon::Active);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->resize(20, 20);
    return button;
}

} // namespace

// The system manager's view of the page. The page follows the current system by itself and
// calculates through the main window, so only the result panel is left to reach here.
class CDrawingDlg::ManagerHost : public ISystemManagerHost
{
public:
    explicit ManagerHost(CDrawingDlg& page) : m_page(page) {}
    void ClearCalculationResult() override { ::ClearCalculationResult(); }
    void ShowCalculationResult(const QStringList& lines) override
    {
        ::ShowCalculationResult(lines);
    }
    bool DrawingVisible() const override { return m_page.isVisible(); }
    void ToggleResultPanel(const QPoint& topLeft) override { m_page.ToggleResultPanel(topLeft); }
    // The wiring page shows the panel too, while this page is hidden and its editor holds no
    // system: the current one goes into the editor first, or its calculation would fail.
    int CalculateSystem(int resizePipes) override
    {
        if (CUnitSystem* current = m_page.m_pCurrent ? m_page.m_pCurrent->Get() : nullptr)
            m_page.MakeCurrent(*current);
        return m_page.CalculateSystem(resizePipes);
    }

private:
    CDrawingDlg& m_page;
};

CDrawingDlg::CDrawingDlg(QWidget* parent)
    : CDrawingPage(parent), m_pStrip(new QWidget(this)), m_pBack(MakeDownButton(this, "back")),
      m_pList(MakeDownButton(this, "list")), m_pZoom(new QSlider(Qt::Horizontal, this)),
      m_pEditor(new CDrawEquipmentEditor(this))
{
    g_pDrawingDlg = this;
    UseDialogFace();
    m_pStrip->setObjectName(QStringLiteral("strip"));
    m_pBack->hide();
    connect(m_pBack, &QToolButton::clicked, this, [this] {
        if (m_nFirstUnit > 0)
            SetFirstUnit(m_nFirstUnit - 1);
    });
    connect(m_pList, &QToolButton::clicked, this, &CDrawingDlg::ToggleList);
    m_pZoom->setObjectName(QStringLiteral("zoom"));
    m_pZoom->setRange(30, 170);
    m_pZoom->setValue(100);
    connect(m_pZoom, &QSlider::sliderReleased, this, [this] {
        m_pEditor->SetZoom(m_pZoom->value() * 0.01);
        m_pEditor->OnZoomChanged();
    });
    m_Container.SetPaperSize(QSize(kVirtualSize, kVirtualSize));
    m_pEditor->Create(rect(), &m_Container);
    m_pEditor->SetVirtualSize(QSize(kVirtualSize, kVirtualSize));
    m_pEditor->SetGridSize(QSize(50, 50));
    m_pEditor->SetGridColor(QColor(240, 230, 230));
    m_pEditor->SetPageLink(this);
    if (g_pProject) {
        m_pCurrent = &g_pProject->CurrentSystem();
        connect(m_pCurrent, &CCurrentSystem::changed, this, &CDrawingDlg::CurrentSystemChanged);
        m_pManagerHost = std::make_unique<ManagerHost>(*this);
        m_pManager = new CSystemMangerDlg(*g_pProject, m_pManagerHost.get(),
                                          g_pMainDlg ? g_pMainDlg->Window() : nullptr);
        m_pManager->hide();
    }
}

CDrawingDlg::~CDrawingDlg()
{
    DeleteTiles();
    // A project that went first has freed the nodes: the views must not touch them.
    if (!m_pCurrent)
        m_pEditor->ForgetSystem();
    delete m_pEditor;
    delete m_pManager;
    delete m_pResult;
    delete m_pPicList;
    if (g_pDrawingDlg == this)
        g_pDrawingDlg = nullptr;
}

bool CDrawingDlg::DrawingDirectly() const
{
    return g_pProject && g_pProject->Host().SelectionMode() == 1;
}

void CDrawingDlg::DeleteTiles()
{
    m_pDragTile = nullptr;
    m_bDragging = false;
    // A drop rebuilds the palette from inside the dropped tile's own release.
    for (CDrawPictureStatic* tile : std::as_const(m_arTiles)) {
        tile->hide();
        tile->deleteLater();
    }
    m_arTiles.clear();
}

void CDrawingDlg::RebuildPalette()
{
    DeleteTiles();
    const int h = m_pStrip->height();
    m_nTileCount = PaletteTileCount(m_pStrip->width(), h);
    if (!m_pSystem)
        return;
    const int wide = int(1.2 * h);
    for (const PaletteTile& choice :
         ChoosePaletteTiles(*m_pSystem, m_nTileCount, m_nFirstUnit, DrawingDirectly())) {
        auto* tile =
            new CDrawPictureStatic(this, false, choice.kind == kTileJoint ? h : wide, h, m_pStrip);
        tile->m_nKind = choice.kind;
        tile->m_pUnit = choice.unit;
        tile->m_nListPosition = choice.position;
        tile->m_bUsed = choice.used;
        m_arTiles.append(tile);
    }
    int x = 0;
    for (CDrawPictureStatic* tile : m_arTiles) {
        if (tile->m_bUsed) {
            tile->hide();
            continue;
        }
        tile->SetPosition(QPoint(x + 2, tile->height() / 2 + 1));
        tile->show();
        x += tile->width() + 2;
    }
}

void CDrawingDlg::SetFirstUnit(int position)
{
    m_nFirstUnit = std::max(0, position);
    RebuildPalette();
}

void CDrawingDlg::ReleaseUnitTiles(const QList<CUnit*>& units)
{
    for (CDrawPictureStatic* tile : m_arTiles)
        if (tile->m_nKind == kTileIndoorUnit && units.contains(tile->m_pUnit)) {
            tile->m_bUsed = false;
            tile->update();
        }
}

int CDrawingDlg::PendingTile(CUnit** unit) const
{
    if (!m_bDragging || !m_pDragTile)
        return 0;
    *unit = m_pDragTile->m_pUnit;
    return m_pDragTile->m_nKind;
}

void CDrawingDlg::DropDone()
{
    m_bDragging = false;
}

void CDrawingDlg::TilePressed(CDrawPictureStatic* tile)
{
    for (CDrawPictureStatic* other : m_arTiles)
        other->SetFrame(CDrawPictureStatic::Frame::None);
    if (tile->m_bUsed) {
        tile->SetFrame(CDrawPictureStatic::Frame::Used);
        return;
    }
    tile->SetFrame(CDrawPictureStatic::Frame::Pending);
    m_pDragTile = tile;
    m_bDragging = true;
    HidePictureList();
    if (g_pMainDlg)
        g_pMainDlg->SetSubStep(StepBar::Piping, 0);
}

void CDrawingDlg::TileReleased(CDrawPictureStatic* tile, const QPoint& global)
{
    if (tile->m_bUsed || tile != m_pDragTile)
        return;
    if (tile->rect().contains(tile->mapFromGlobal(global))) {
        m_bDragging = false;
        return;
    }
    // The tile kept the mouse while it was dragged: the drop happens where the editor is.
    const QPoint client = m_pEditor->viewport()->mapFromGlobal(global);
    if (m_pEditor->viewport()->rect().contains(client))
        m_pEditor->DropTile(client);
    else
        m_bDragging = false;
}

void CDrawingDlg::HidePictureList()
{
    if (m_pPicList)
        m_pPicList->hide();
}

void CDrawingDlg::HidePalette()
{
    HidePictureList();
}

void CDrawingDlg::ToggleList()
{
    if (!m_pSystem)
        return;
    if (!m_pPicList) {
        m_pPicList = new CSelectPicsListDlg(nullptr);
        m_pPicList->m_OnRowChosen = [this](int first) {
            SetFirstUnit(first);
            HidePictureList();
        };
    }
    if (m_pPicList->isVisible()) {
        m_pPicList->hide();
        return;
    }
    m_pPicList->DeleteTiles();
    const int h = m_pStrip->height();
    for (const PaletteTile& choice : PictureListTiles(*m_pSystem, DrawingDirectly())) {
        auto* tile = new CDrawPictureStatic(this, false, int(1.2 * h), h);
        tile->m_pUnit = choice.unit;
        tile->m_nListPosition = choice.position;
        tile->MakeListTile();
        m_pPicList->AddTile(tile);
    }
    const QPoint corner = m_pStrip->mapToGlobal(QPoint(m_pStrip->width(), m_pStrip->height()));
    m_pPicList->move(corner.x() - m_pPicList->width(), corner.y());
    m_pPicList->show();
}

void CDrawingDlg::HideResultPanel()
{
    if (m_pResult)
        m_pResult->hide();
}

ISystemManagerPanel* CDrawingDlg::SystemManager()
{
    return m_pManager;
}

void CDrawingDlg::ToggleResultPanel()
{
    if (!m_pResult)
        return;
    const QWidget* drawing = m_pEditor->viewport();
    const int left = std::max(0, drawing->width() - kResultPanelInset - m_pResult->width());
    ToggleResultPanel(drawing->mapToGlobal(QPoint(left, kResultPanelInset)));
}

void CDrawingDlg::ToggleResultPanel(const QPoint& topLeft)
{
    if (!m_pResult)
        return;
    m_pResult->PlaceAt(topLeft);
    m_pResult->setVisible(!m_pResult->isVisible());
}

int CDrawingDlg::CalculateSystem(int resizePipes)
{
    return m_pEditor->CalculateSystem(resizePipes);
}

void CDrawingDlg::PrintDrawing()
{
    m_pEditor->DoCommand(CDrawEquipmentEditor::kCmdPrint);
}

void CDrawingDlg::RebuildDiagram()
{
    m_pEditor->RebuildCanvas();
}

IPipingCanvas* CDrawingDlg::PipingCanvas()
{
    return &m_pEditor->Drawing();
}

void CDrawingDlg::ForgetSystems()
{
    m_pEditor->DetachSystem();
    m_pSystem = nullptr;
    RebuildPalette();
}

void CDrawingDlg::ShowSystem(CUnitSystem* system)
{
    m_pSystem = system;
    RebuildPalette();
    if (system)
        m_pEditor->SetSystem(system);
}

void CDrawingDlg::CurrentSystemChanged(CUnitSystem* system)
{
    if (system == m_pSystem)
        return;
    // The system shown may be freed next: its views go now.
    m_pEditor->DetachSystem();
    m_pSystem = nullptr;
    if (isVisible())
        ShowSystem(system);
}

CUnitSystem* CDrawingDlg::FirstSystemForDrawing()
{
    if (!g_pProject)
        return nullptr;
    if (!g_pProject->UnitSystems().empty())
        return g_pProject->UnitSystems().front().get();
    if (!m_pManager)
        return nullptr;
    // No grouping page made systems: the user names the first one and chooses its series,
    // without which the palette would offer nothing.
    CSystemNameDlg dialog(g_pProject, this);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return m_pManager->Manager().NewSystem(dialog.m_szNewName, dialog.m_szSeriesChoice,
                                           dialog.m_szRefrigerantChoice);
}

void CDrawingDlg::showEvent(QShowEvent* event)
{
    CDrawingPage::showEvent(event);
    // Rooms, units or settings changed on other pages unmark the systems that read them.
    if (g_pProject)
        ForgetChangedResults(*g_pProject);
    CUnitSystem* system = m_pCurrent ? m_pCurrent->Get() : nullptr;
    if (!system && DrawingDirectly()) {
        system = FirstSystemForDrawing();
        if (system && m_pCurrent)
            m_pCurrent->Set(system);
    }
    ShowSystem(system);
    if (!m_pResult) {
        m_pResult = new CDrawShowDialog(this);
        g_pDrawShowDlg = m_pResult;
        m_pResult->SetRecalculation([this] { m_pEditor->CalculateSystem(0); });
        // A system calculated before the page was first shown (a project opened on its
        // results) has its result in the panel, as if calculated with the page open.
        if (system && system->m_bCalcPassed)
            m_pResult->ShowResult(system->m_ResultLines);
    } else if (!system || !system->m_bCalcPassed) {
        m_pResult->ShowResult({});
    }
    m_pResult->hide();
    if (g_pMainDlg)
        g_pMainDlg->SetSubStep(StepBar::Piping, 0);
}

void CDrawingDlg::hideEvent(QHideEvent* event)
{
    HideResultPanel();
    HidePictureList();
    if (g_pMainDlg)
        g_pMainDlg->SetSubStep(StepBar::Piping, 0);
    CDrawingPage::hideEvent(event);
}

void CDrawingDlg::resizeEvent(QResizeEvent* event)
{
    CDrawingPage::resizeEvent(event);
    const QRect c = rect();
    m_pStrip->setGeometry(c.left(), c.top(), c.width() - 80, kStripHeight);
    RebuildPalette();
    m_pEditor->setGeometry(c.left(), c.top() + 62, c.width(), c.height() - 62);
    m_pList->setGeometry(c.right() + 1 - 25, c.top() + 28, 20, 20);
    m_pBack->setGeometry(c.right() + 1 - 48, c.top() + 28, 20, 20);
    const int h = m_pZoom->sizeHint().height();
    m_pZoom->setGeometry(c.right() + 1 - 82, c.top() + 26 - h, 80, h);
}

void CDrawingDlg::mousePressEvent(QMouseEvent* event)
{
    HidePictureList();
    CDrawingPage::mousePressEvent(event);
}

bool CDrawingDlg::Progress(const QString& text, int position, int count)
{
    if (!m_pProgress) {
        m_pProgress =
            std::make_unique<QProgressDialog>(text, Translate(QStringLiteral("Cancel")), 0, count,
                                              g_pMainDlg ? g_pMainDlg->Window() : window());
        m_pProgress->setWindowTitle(Translate(QStringLiteral("Calculating")));
        m_pProgress->setWindowModality(Qt::ApplicationModal);
        m_pProgress->setMinimumDuration(0);
        const QPoint corner = m_pEditor->mapToGlobal(m_pEditor->rect().topRight());
        m_pProgress->move(corner.x() - m_pProgress->width(), corner.y());
    }
    m_pProgress->setLabelText(text);
    m_pProgress->setValue(position - 1);
    QApplication::processEvents();
    return !m_pProgress->wasCanceled();
}

void CDrawingDlg::Finish()
{
    m_pProgress.reset();
}

void CDrawingDlg::MakeCurrent(CUnitSystem& system)
{
    if (m_pCurrent)
        m_pCurrent->Set(&system);
    if (m_pSystem != &system)
        ShowSystem(&system);
}

int CDrawingDlg::CalculateCurrent()
{
    return m_pEditor->CalculateSystem(0);
}

int CDrawingDlg::CalculateAllSystems()
{
    if (!g_pProject)
        return 1;
    return ::CalculateAllSystems(*g_pProject, *this, DrawingDirectly() ? 1 : 0);
}
