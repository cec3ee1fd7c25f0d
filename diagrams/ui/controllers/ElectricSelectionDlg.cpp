#include "diagrams/ui/controllers/ElectricSelectionDlg.h"

#include "core/base/Files.h"
#include "core/base/Translate.h"
#include "core/ui/DialogUnits.h"
#include "core/ui/LookPicDlg.h"
#include "core/ui/MainDlg.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/controllers/ControllerLines.h"
#include "gridext/ColumnFit.h"
#include "gridext/GridTipBinding.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/XInfoTip.h"
#include "project/Project.h"
#include "selection/ui/GridTips.h"
#include "selection/ui/PicListDlg.h"
#include "selection/ui/SelectionGrid.h"

#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <tuple>

namespace {

const QColor kHeader(52, 174, 204);
const QColor kBackground(230, 235, 238);

constexpr int kSystemWidths[kCtlColumnCount] = {30, 60, 60, 80, 80, 60, 80, 80};
const GridTitle kSystemTitles[kCtlColumnCount] = {
    {"", false},
    {"System Name", false},
    {"IU No.", false},
    {"IU Type", false},
    {"IU Model", false},
    {"Controllers", false},
    {"Controller Model", false},
    {"Controller Name", false},
};

// The lists' grids: a check box, the picture, the model and the count.
enum ListColumn
{
    kListCheck = 0,
    kListPicture,
    kListModel,
    kListCount,
    kListColumnCount
};
constexpr int kListWidths[kListColumnCount] = {28, 52, 60, 50};
const GridTitle kListTitles[kListColumnCount] = {
    {"", false}, {"Controllers", false}, {"Model", false}, {"Num", false}};

// The page's controls where its dialog template puts them, in dialog units.
const QRect kSystemBox(7, 1, 309, 276);
const QRect kCentrBox(320, 1, 124, 179);
const QRect kNetWorkBox(320, 180, 124, 97);
const QRect kSystemCaption(7, 7, 200, 10);
const QRect kCentrCaption(325, 7, 110, 10);
const QRect kNetWorkCaption(324, 187, 110, 10);
const QRect kCentrFrame(449, 5, 98, 173);
const QRect kNetWorkFrame(449, 185, 98, 92);

// A list's grid inside its group box: below the caption, off the box's edges.
constexpr int kGridInset = 10;
QRect GridInBox(const QRect& box)
{
    return box.adjusted(kGridInset, 35, -kGridInset, -kGridInset);
}

// Between the link pictures and the page's right edge.
constexpr int kRightMargin = 4;

CGridCtrl* MakeGrid(QWidget* parent, int id, const int* widths, int count, int fixedColumns)
{
    auto* grid = new CGridCtrl(parent);
    grid->setObjectName(QStringLiteral("grid%1").arg(id));
    grid->SetGridBkColor(kBackground);
    grid->SetFixedBkColor(kHeader);
    grid->SetRowResize(false);
    InitSelectionGrid(*grid, widths, count);
    grid->SetFixedColumnCount(fixedColumns);
    grid->SetRowHeight(0, 40);
    return grid;
}

// A caption wrapped between words within its box, below its place's top-left corner; its font
// made smaller where a word alone is wider than the box. Answers the caption's bottom.
int PlaceCaption(QLabel* caption, const QFont& font, const QRect& at, const QRect& box)
{
    constexpr int kInset = 4;
    constexpr int kSmallest = 10;
    const int width = box.left() + box.width() - at.left() - kInset;
    QFont fitted = font;
    const QStringList words = caption->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto widest = [&words](const QFont& f) {
        const QFontMetrics metrics(f);
        int most = 0;
        for (const QString& word : words)
            most = std::max(most, metrics.horizontalAdvance(word));
        return most;
    };
    while (widest(fitted) > width && fitted.pixelSize() > kSmallest)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    caption->setFont(fitted);
    caption->setWordWrap(true);
    caption->setGeometry(at.left(), at.top(), width,
                         std::max(at.height(), caption->heightForWidth(width)));
    return caption->geometry().bottom();
}

// A list's grid below its caption.
QRect GridBelow(const QRect& grid, int captionBottom)
{
    QRect below = grid;
    below.setTop(std::max(grid.top(), captionBottom + 4));
    return below;
}

// A one-cell grid that shows a link picture in its frame.
CGridCtrl* MakePictureGrid(QWidget* parent, int id)
{
    auto* grid = new CGridCtrl(parent);
    grid->setObjectName(QStringLiteral("grid%1").arg(id));
    grid->SetGridBkColor(kBackground);
    grid->SetEditable(false);
    grid->SetColumnCount(1);
    grid->SetRowCount(1);
    grid->SetFixedRowCount(0);
    grid->SetFixedColumnCount(0);
    return grid;
}

} // namespace

CElectricSelectionDlg::CElectricSelectionDlg(QWidget* parent)
    : CControllerPage(parent), m_pSystemBox(new QGroupBox(this)), m_pCentrBox(new QGroupBox(this)),
      m_pNetWorkBox(new QGroupBox(this)), m_pSystemCaption(new QLabel(this)),
      m_pCentrCaption(new QLabel(this)), m_pNetWorkCaption(new QLabel(this)),
      m_pSystemGrid(MakeGrid(this, 20021, kSystemWidths, kCtlColumnCount, 1)),
      m_pCentrGrid(MakeGrid(this, 40021, kListWidths, kListColumnCount, 0)),
      m_pNetWorkGrid(MakeGrid(this, 30021, kListWidths, kListColumnCount, 0)),
      m_pCentrPicGrid(MakePictureGrid(this, 50021)),
      m_pNetWorkPicGrid(MakePictureGrid(this, 50022)), m_pTip(new CXInfoTip(this))
{
    setObjectName(QStringLiteral("dlg230"));
    m_pSystemBox->setObjectName(QStringLiteral("group1106"));
    m_pCentrBox->setObjectName(QStringLiteral("group1067"));
    m_pNetWorkBox->setObjectName(QStringLiteral("group1068"));
    m_pSystemCaption->setObjectName(QStringLiteral("static1168"));
    m_pCentrCaption->setObjectName(QStringLiteral("static1169"));
    m_pNetWorkCaption->setObjectName(QStringLiteral("static1170"));
    if (g_pProjectSetFont)
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_pSystemBox, m_pCentrBox, m_pNetWorkBox,
                                             m_pSystemCaption, m_pCentrCaption, m_pNetWorkCaption})
            w->setFont(*g_pProjectSetFont);
    for (QWidget* w :
         {static_cast<QWidget*>(m_pSystemCaption), static_cast<QWidget*>(m_pCentrCaption),
          static_cast<QWidget*>(m_pNetWorkCaption)})
        w->raise();

    m_pSystemGrid->SetListMode(true);
    m_pSystemGrid->m_nTipMode = 0;
    m_pCentrGrid->m_nTipMode = 1;
    m_pNetWorkGrid->m_nTipMode = 1;
    for (CGridCtrl* grid : {m_pSystemGrid, m_pCentrGrid, m_pNetWorkGrid})
        new CGridTipBinding(grid, m_pTip, [this, grid](int mode, int line, int col) {
            return ControllerTip(m_Catalogue, *grid, mode, line, col);
        });

    m_ShowPicture = [this](const QString& path) {
        CLookPicDlg dialog(path, this);
        dialog.exec();
    };

    connect(m_pSystemGrid, &CGridCtrl::clicked, this, &CElectricSelectionDlg::OnSystemGridClick);
    connect(m_pSystemGrid, &CGridCtrl::rightClicked, this, [this] {
        if (m_pPicList)
            m_pPicList->hide();
        ContextMenu()->exec(QCursor::pos());
    });
    m_pSystemGrid->installEventFilter(this);
    for (const Section& section : {central(), network()}) {
        connect(section.grid, &CGridCtrl::checkToggled, this,
                [this, section](int line, int col, bool ticked) {
                    onTick(section, line, col, ticked);
                });
        connect(section.grid, &CGridCtrl::endLabelEdit, this,
                [this, section](int line, int col, bool) { onCountEdited(section, line, col); });
        connect(section.grid, &CGridCtrl::clicked, this,
                [this, section](int line, int) { onSectionClick(section, line); });
        connect(section.picture, &CGridCtrl::doubleClicked, this, [this, section] {
            const QString path = section.picture->GetCellPicture(0, 0);
            if (!path.isEmpty() && m_ShowPicture)
                m_ShowPicture(path);
        });
    }

    LoadControllerCatalogue(m_Catalogue);
    SetTexts();
    Refill();
}

CElectricSelectionDlg::~CElectricSelectionDlg() = default;

CElectricSelectionDlg::Section CElectricSelectionDlg::central()
{
    return {&m_Catalogue.m_CentrAr, m_pCentrGrid, m_pCentrBox, m_pCentrCaption, m_pCentrPicGrid};
}

CElectricSelectionDlg::Section CElectricSelectionDlg::network()
{
    return {&m_Catalogue.m_NetWorkAr, m_pNetWorkGrid, m_pNetWorkBox, m_pNetWorkCaption,
            m_pNetWorkPicGrid};
}

void CElectricSelectionDlg::SetTexts()
{
    m_pSystemCaption->setText(Translate(QStringLiteral("Controller Selection")));
    m_pCentrCaption->setText(Translate(QStringLiteral("CCM & NetWork")));
    m_pNetWorkCaption->setText(Translate(QStringLiteral("BMS System")));
    setTitles();
    layOut(); // the captions wrap anew
}

void CElectricSelectionDlg::setTitles()
{
    SetGridTitles(*m_pSystemGrid, kSystemTitles, kSystemWidths, kCtlColumnCount);
    SetGridTitles(*m_pCentrGrid, kListTitles, kListWidths, kListColumnCount);
    SetGridTitles(*m_pNetWorkGrid, kListTitles, kListWidths, kListColumnCount);
    for (CGridCtrl* grid : {m_pSystemGrid, m_pCentrGrid, m_pNetWorkGrid})
        grid->SetRowHeight(0, std::max(40, grid->GetRowHeight(0)));
}

void CElectricSelectionDlg::Refill()
{
    fillSection(central());
    fillSection(network());
    layOut();
}

void CElectricSelectionDlg::fillSection(const Section& section)
{
    const bool empty = section.list->isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(section.grid), static_cast<QWidget*>(section.box),
                       static_cast<QWidget*>(section.caption)})
        w->setVisible(!empty);
    section.grid->SetRowCount(int(section.list->size()) + 1);
    for (int line = 1; line <= section.list->size(); ++line) {
        const CControlStyle& style = (*section.list)[line - 1];
        section.grid->SetCellPicture(line, kListPicture, GetBmpDirectory() + style.m_szBmp);
        FormatDataLine(*section.grid, line, -1, font());
        section.grid->SetCellType(line, kListCheck, GridCellType::Check);
        section.grid->SetCheck(line, kListCheck, style.m_bSelect != 0);
        section.grid->SetItemText(line, kListModel, style.m_szModel);
        showSectionLine(section, line);
    }
    WidenColumnsToTexts(*section.grid, 1);
    // The check boxes in view, however narrow the box.
    if (!empty)
        section.grid->EnsureVisible(1, kListCheck);
    section.grid->Refresh();
}

// The count of a line, editable only while its entry is ticked.
void CElectricSelectionDlg::showSectionLine(const Section& section, int line)
{
    const CControlStyle& style = (*section.list)[line - 1];
    section.grid->SetItemText(line, kListCount, QString::number(style.m_nNum));
    section.grid->SetItemState(line, kListCount, style.m_bSelect ? 0u : unsigned(GVIS_READONLY));
}

CElectricSelectionDlg::Columns CElectricSelectionDlg::columns(int pageWidth) const
{
    const QFont& f = font();
    const QRect system = DialogUnitsToPixels(f, kSystemBox);
    const QRect list = DialogUnitsToPixels(f, kCentrBox);
    const QRect frame = DialogUnitsToPixels(f, kCentrFrame);
    Columns c;
    c.systemLeft = system.left();
    // Each list shows every column beside its scroll bar: its box as wide as the wider grid.
    c.listWidth = std::max({list.width(), GridWidthShowing(*m_pCentrGrid) + 2 * kGridInset,
                            GridWidthShowing(*m_pNetWorkGrid) + 2 * kGridInset});
    c.frameWidth = frame.width();
    // The indoor units' box takes what the lists and pictures leave, at least every column of
    // its grid.
    const int listGap = list.left() - system.right();
    const int frameGap = frame.left() - list.right();
    c.systemWidth = std::max(GridWidthShowing(*m_pSystemGrid) + 2 * kGridInset,
                             pageWidth - c.systemLeft - listGap - c.listWidth - frameGap -
                                 c.frameWidth - kRightMargin);
    c.listLeft = c.systemLeft + c.systemWidth + listGap;
    c.frameLeft = c.listLeft + c.listWidth + frameGap;
    return c;
}

QSize CElectricSelectionDlg::minimumSizeHint() const
{
    const Columns c = columns(0);
    return {c.frameLeft + c.frameWidth + kRightMargin, m_nLeastHeight};
}

void CElectricSelectionDlg::resizeEvent(QResizeEvent* event)
{
    CControllerPage::resizeEvent(event);
    layOut();
}

void CElectricSelectionDlg::layOut()
{
    const QFont& f = font();
    const Columns c = columns(width());
    // The template's rows at the columns' edges.
    const auto px = [&](const QRect& units, int left, int width) {
        const QRect rect = DialogUnitsToPixels(f, units);
        return QRect(left, rect.top(), width, rect.height());
    };
    QRect systemBox = px(kSystemBox, c.systemLeft, c.systemWidth);
    QRect centralBox = px(kCentrBox, c.listLeft, c.listWidth);
    const int captionInset =
        DialogUnitsToPixels(f, kCentrCaption).left() - DialogUnitsToPixels(f, kCentrBox).left();
    const QRect centralCaption =
        px(kCentrCaption, c.listLeft + captionInset, c.listWidth - captionInset);
    // Without central controllers the building interfaces take their place at the top.
    const bool networkOnTop = m_Catalogue.m_CentrAr.isEmpty() && !m_Catalogue.m_NetWorkAr.isEmpty();
    QRect networkBox = px(kNetWorkBox, c.listLeft, c.listWidth);
    QRect networkCaption =
        px(kNetWorkCaption, c.listLeft + captionInset, c.listWidth - captionInset);
    if (networkOnTop) {
        networkBox.moveTop(centralBox.top());
        networkCaption = centralCaption;
    }
    const QFont captionFont = g_pProjectSetFont ? *g_pProjectSetFont : m_pSystemCaption->font();
    const int systemBottom = PlaceCaption(
        m_pSystemCaption, captionFont, px(kSystemCaption, c.systemLeft, c.systemWidth), systemBox);
    // A caption of more lines than the template's makes its box taller, the box below moving
    // down, so that its list keeps the room for its lines.
    const int centralBottom =
        PlaceCaption(m_pCentrCaption, captionFont, centralCaption, centralBox);
    const int centralGrowth = centralBottom - centralCaption.bottom();
    centralBox.setHeight(centralBox.height() + centralGrowth);
    if (!networkOnTop) {
        networkBox.translate(0, centralGrowth);
        networkCaption.translate(0, centralGrowth);
    }
    const int networkBottom =
        PlaceCaption(m_pNetWorkCaption, captionFont, networkCaption, networkBox);
    networkBox.setHeight(networkBox.height() + networkBottom - networkCaption.bottom());
    const int columnBottom =
        m_pNetWorkBox->isVisibleTo(this) ? networkBox.bottom() : centralBox.bottom();
    systemBox.setBottom(std::max(systemBox.bottom(), columnBottom));
    m_nLeastHeight = systemBox.bottom() + 1;
    m_pSystemBox->setGeometry(systemBox);
    m_pCentrBox->setGeometry(centralBox);
    m_pNetWorkBox->setGeometry(networkBox);
    m_pSystemGrid->setGeometry(GridBelow(GridInBox(systemBox), systemBottom));
    m_pCentrGrid->setGeometry(GridBelow(GridInBox(centralBox), centralBottom));
    m_pNetWorkGrid->setGeometry(GridBelow(GridInBox(networkBox), networkBottom));
    // Each link picture beside its list's box, as the template sets them apart.
    for (const auto& [grid, frame, box, templateBox] :
         {std::tuple{m_pCentrPicGrid, kCentrFrame, centralBox, kCentrBox},
          std::tuple{m_pNetWorkPicGrid, kNetWorkFrame, networkBox, kNetWorkBox}}) {
        const QRect from = DialogUnitsToPixels(f, templateBox);
        const QRect to = DialogUnitsToPixels(f, frame);
        const QRect rect(
            QPoint(c.frameLeft, box.top() + to.top() - from.top()),
            QPoint(c.frameLeft + c.frameWidth - 1, box.bottom() + to.bottom() - from.bottom()));
        grid->setGeometry(rect);
        grid->SetColumnWidth(0, std::max(0, rect.width() - 5));
        grid->SetRowHeight(0, std::max(0, rect.height() - 5));
    }
    for (QWidget* w :
         {static_cast<QWidget*>(m_pSystemCaption), static_cast<QWidget*>(m_pCentrCaption),
          static_cast<QWidget*>(m_pNetWorkCaption)})
        w->raise();
}

void CElectricSelectionDlg::fillSystemGrid()
{
    m_pSystemGrid->SetRowCount(1);
    if (!g_pProject)
        return;
    const QList<ControllerLine> lines = ControllerLines(*g_pProject, m_Catalogue);
    m_pSystemGrid->SetRowCount(int(lines.size()) + 1);
    for (int line = 1; line <= lines.size(); ++line) {
        const ControllerLine& l = lines[line - 1];
        m_pSystemGrid->SetItemText(line, kCtlNumber, QString::number(line));
        m_pSystemGrid->SetItemText(line, kCtlSystem, l.system);
        m_pSystemGrid->SetItemText(line, kCtlUnit, l.unit);
        m_pSystemGrid->SetCellPicture(line, kCtlType, l.typePicture);
        m_pSystemGrid->SetItemText(line, kCtlModel, l.unitModel);
        m_pSystemGrid->SetCellPicture(line, kCtlPicture, l.controller.picture);
        m_pSystemGrid->SetItemText(line, kCtlController, l.controller.model);
        m_pSystemGrid->SetItemText(line, kCtlName, l.controller.name);
        // After the pictures: a cell without one would turn editable.
        FormatDataLine(*m_pSystemGrid, line, -1, font());
    }
    fitSystemColumns();
}

void CElectricSelectionDlg::fitSystemColumns()
{
    WidenColumnsToTexts(*m_pSystemGrid, 1);
    m_pSystemGrid->Refresh();
    // Wider columns need a wider page: the window that holds it lays its pages out anew.
    updateGeometry();
    layOut();
}

void CElectricSelectionDlg::showControllerCells(int line, const QString& model)
{
    const ControllerCells cells = ControllerCellsOf(m_Catalogue, model);
    m_pSystemGrid->SetCellPicture(line, kCtlPicture, cells.picture);
    m_pSystemGrid->SetItemText(line, kCtlController, cells.model);
    m_pSystemGrid->SetItemText(line, kCtlName, cells.name);
    // A cell without picture turns editable; these never are.
    m_pSystemGrid->SetItemState(line, kCtlPicture, GVIS_READONLY);
}

void CElectricSelectionDlg::OnSystemGridClick(int line, int col)
{
    if (g_pMainDlg)
        g_pMainDlg->SetSubStep(StepBar::Controller, 0);
    if (m_Catalogue.m_ControllerAr.isEmpty())
        return;
    if (!m_pPicList) {
        m_pPicList = new CPicListDlg(this);
        m_pPicList->setObjectName(QStringLiteral("dlg231"));
        m_pPicList->resize(DialogUnitsToPixels(font(), QSize(53, 149)));
        QStringList names;
        for (const CControlStyle& style : m_Catalogue.m_ControllerAr)
            names << style.m_szBmp;
        m_pPicList->SetPictures(names);
        m_pPicList->m_OnChoose = [this](int gridLine, int k) {
            ApplyControllerToRows(gridLine, gridLine, k);
        };
        m_pPicList->hide();
    }
    // The title line is no unit.
    if (col != kCtlPicture || line < 1)
        return;
    m_pPicList->Open(line, QCursor::pos());
}

void CElectricSelectionDlg::ApplyControllerToRows(int first, int last, int index)
{
    if (m_pPicList)
        m_pPicList->hide();
    if (!g_pProject)
        return;
    const QList<int> changed = ApplyController(*g_pProject, m_Catalogue, first, last, index);
    for (const int line : changed)
        showControllerCells(line, m_Catalogue.m_ControllerAr[index].m_szModel);
    fitSystemColumns();
}

QList<int> CElectricSelectionDlg::selectedLines() const
{
    QList<int> lines;
    for (int line = 1; line < m_pSystemGrid->GetRowCount(); ++line)
        for (int col = 0; col < kCtlColumnCount; ++col)
            if (m_pSystemGrid->GetItemState(line, col) & GVIS_SELECTED) {
                lines << line;
                break;
            }
    return lines;
}

QMenu* CElectricSelectionDlg::ContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(Translate(QStringLiteral("Delete")), this, &CElectricSelectionDlg::OnDelete);
    menu->addAction(Translate(QStringLiteral("Copy")), this, &CElectricSelectionDlg::OnCopy);
    menu->addAction(Translate(QStringLiteral("Paste")), this, &CElectricSelectionDlg::OnPaste)
        ->setEnabled(m_Clip.canPaste);
    return menu;
}

void CElectricSelectionDlg::OnDelete()
{
    if (!g_pProject)
        return;
    for (const int line : DeleteControllers(*g_pProject, selectedLines()))
        showControllerCells(line, QString());
    m_pSystemGrid->Refresh();
}

void CElectricSelectionDlg::OnCopy()
{
    if (g_pProject)
        CopyController(*g_pProject, selectedLines(), m_Clip);
}

void CElectricSelectionDlg::OnPaste()
{
    if (!g_pProject)
        return;
    for (const int line : PasteController(*g_pProject, m_Clip, selectedLines()))
        showControllerCells(line, m_Clip.model);
    fitSystemColumns();
}

void CElectricSelectionDlg::OnEnter()
{
    const QList<int> lines = selectedLines();
    if (!g_pProject || lines.size() != 1)
        return;
    const int next = CopyControllerToNext(*g_pProject, lines.front(), m_pSystemGrid->GetRowCount());
    if (next < 0)
        return;
    showControllerCells(next, ControllerLineNode(*g_pProject, next)->m_szControlModel);
    m_pSystemGrid->SetFocusCell(next, kCtlSystem);
    m_pSystemGrid->SetSelectedRange(next, 0, next, kCtlColumnCount - 1);
    m_pSystemGrid->Refresh();
}

bool CElectricSelectionDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSystemGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnEnter();
            return true;
        }
    }
    return CControllerPage::eventFilter(watched, event);
}

void CElectricSelectionDlg::onTick(const Section& section, int line, int col, bool ticked)
{
    if (col != kListCheck || line < 1 || line > section.list->size() || !g_pProject)
        return;
    TickController(*g_pProject, (*section.list)[line - 1], ticked);
    showSectionLine(section, line);
    section.grid->Refresh();
}

void CElectricSelectionDlg::onCountEdited(const Section& section, int line, int col)
{
    if (col != kListCount || line < 1 || line > section.list->size() || !g_pProject)
        return;
    CControlStyle& style = (*section.list)[line - 1];
    SetControllerCount(*g_pProject, style, section.grid->GetItemText(line, col));
    showSectionLine(section, line);
    section.grid->Refresh();
}

void CElectricSelectionDlg::onSectionClick(const Section& section, int line)
{
    if (line < 1 || line > section.list->size())
        return;
    const QString path = LinkPicturePath((*section.list)[line - 1]);
    if (!path.isEmpty())
        showPicture(section.picture, path);
}

void CElectricSelectionDlg::showPicture(CGridCtrl* pictureGrid, const QString& path)
{
    pictureGrid->SetCellPicture(0, 0, path);
    pictureGrid->Refresh();
}

void CElectricSelectionDlg::showEvent(QShowEvent* event)
{
    CControllerPage::showEvent(event);
    // A new project starts the lists from the table's choices: the grids show what the
    // catalogue holds now.
    Refill();
    fillSystemGrid();
    // No stale picture of another project: a list with no link picture shows none.
    for (const Section& section : {network(), central()})
        showPicture(section.picture, FirstLinkPicture(*section.list));
}

void CElectricSelectionDlg::hideEvent(QHideEvent* event)
{
    if (m_pPicList)
        m_pPicList->hide();
    m_pTip->Hide();
    CControllerPage::hideEvent(event);
}

void CElectricSelectionDlg::mousePressEvent(QMouseEvent* event)
{
    if (m_pPicList)
        m_pPicList->hide();
    CControllerPage::mousePressEvent(event);
}
