#include "vantro/ui/VantroDlg.h"

#include "core/base/AppPaths.h"
#include "core/base/Files.h"
#include "core/base/IDPEx.h"
#include "core/base/Messages.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Translate.h"
#include "core/image/CopiesAhead.h"
#include "core/image/ResourceLibrary.h"
#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/services/Units.h"
#include "core/ui/WindowFrame.h"
#include "core/ui/WizardPages.h"
#include "dbaccess/DatabaseSettings.h"
#include "vantro/lib/HelpFiles.h"
#include "vantro/lib/ProjectSettings.h"
#include "vantro/lib/Title.h"
#include "vantro/lib/WindowLayout.h"
#include "vantro/ui/AboutDlg.h"
#include "vantro/ui/HelpDialog.h"
#include "vantro/ui/MainMenu.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/PageFactory.h"
#include "vantro/ui/PageFrame.h"
#include "vantro/ui/PasswordDlg.h"
#include "vantro/ui/ProjectSetDlg.h"
#include "vantro/ui/SaveAutoDlg.h"
#include "vantro/ui/StepBar.h"
#include "vantro/ui/StepCaption.h"
#include "vantro/ui/UnitSetDlg.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {

struct ButtonText
{
    const char* key;
    const char* icon; // none for the step buttons
};
constexpr ButtonText kButtons[CVantroDlg::kButtonCount] = {
    {"PROJECT", nullptr},        {"LOAD CALCULATION", nullptr}, {"A/C SELECTION", nullptr},
    {"PIPING DRAWING", nullptr}, {"CONTROLLER", nullptr},       {"RESULT", nullptr},
    {"MAIN", "ICON_NORVA"},      {"HELP", "IDI_ICON_HELP"},     {"NEXT", "IDI_ICON_NEXT"},
    {"PREVIOUS", "IDI_ICON_UP"},
};

constexpr int kStepButtons = 6;

// The button's caption in the program's language.
QString ButtonCaption(int i)
{
    return Translate(QString::fromLatin1(kButtons[i].key));
}

// The height a page takes at a width without overlapping parts: its layout's minimum, or what
// its wrapping texts need there.
int LeastHeight(const QWidget& page, int width)
{
    const int least = page.minimumSizeHint().height();
    return page.hasHeightForWidth() ? std::max(least, page.heightForWidth(width)) : least;
}

int BarIndex(StepBar bar)
{
    return int(bar);
}

// The bar shown above a step's page; none for the results and the completion.
int BarOfStep(int step)
{
    switch (step) {
    case kStepProject:
        return BarIndex(StepBar::Project);
    case kStepLoad:
        return BarIndex(StepBar::Load);
    case kStepIUSelection:
    case kStepIUGroup:
    case kStepOUSelection:
        return BarIndex(StepBar::Selection);
    case kStepPiping:
        return BarIndex(StepBar::Piping);
    case kStepController:
    case kStepWiring:
        return BarIndex(StepBar::Controller);
    default:
        return -1;
    }
}

QString CurrentLanguage()
{
    return g_pLanguage ? g_pLanguage->m_szLanguage : QStringLiteral("English");
}

} // namespace

CVantroDlg::CVantroDlg(const IPageFactory& pages, QWidget* parent)
    : QDialog(parent), m_PageFactory(pages), m_Wizard(m_Project, *this),
      m_FileCommands(m_Project, m_Wizard, *this)
{
    setObjectName(QStringLiteral("VantroDlg"));
    m_Project.SetHost(this);
    createButtons();
}

CVantroDlg::~CVantroDlg()
{
    // The pages, bars and start screen go first, while the project, the connection and the
    // translation they use still exist (the project page writes default.ini as it goes).
    auto drop = [](auto*& widget) {
        delete widget;
        widget = nullptr;
    };
    drop(m_StepBars[BarIndex(StepBar::Selection)]);
    drop(m_StepBars[BarIndex(StepBar::Piping)]);
    drop(m_pDrawingPage);
    drop(m_pIUSelectionPage);
    drop(m_pIUGroupPage);
    drop(m_pOUSelectionPage);
    drop(m_pProjectPage);
    drop(m_pResultPage);
    drop(m_pLoadPage);
    drop(m_pWiringPage);
    drop(m_pControllerPage);
    drop(m_pOpenPage);
    drop(m_pEndPage);
    drop(m_StepBars[BarIndex(StepBar::Controller)]);
    drop(m_StepBars[BarIndex(StepBar::Load)]);
    drop(m_StepBars[BarIndex(StepBar::Project)]);
    m_bPagesReady = false;
    m_Project.SetHost(nullptr);
    SetProductDbReopener(nullptr);
    SetUnitChoiceSource(nullptr);
    if (g_pMainDlg == this)
        g_pMainDlg = nullptr;
    m_pLanguage.reset();
    SetProductDb(nullptr);
    m_ProductDb.Disconnect();
    // The drawings of this window's run; the folder itself stays, as do other windows'.
    WaitForPictureCopies();
    EmptyResultImages();
}

// A catalogue damaged past its first pages would lose units, performance tables and
// controllers that projects name, and a project saved then would lose them too: it counts as
// one that cannot be opened.
bool CVantroDlg::connectProductDb()
{
    if (m_ProductDb.IsOpen())
        m_ProductDb.Disconnect();
    if (m_ProductDb.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb"))) != 1)
        return false;
    if (m_ProductDb.CheckWholeFile() == 1)
        return true;
    m_ProductDb.Disconnect();
    return false;
}

int CVantroDlg::OpenProductDatabase()
{
    if (connectProductDb())
        return 1;
    // Never ends the program: the project open in it stays, and can be saved.
    ShowMessage(m_ProductDb.FailureText());
    return 0;
}

bool CVantroDlg::OnInitDialog()
{
    // Which results folder is this window's is settled as it opens, the first window's being
    // result\ as before: not by which window writes its report first.
    ResultsFolderLabel();
    LoadResourceLibrary();
    setWindowIcon(LoadResourceIcon(QStringLiteral("ICON_NORVA")));
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(60000);
    connect(m_pTimer, &QTimer::timeout, this, &CVantroDlg::onTimer);
    m_pTimer->start();
    m_Wizard.m_Save.m_tLastSave = QDateTime::currentSecsSinceEpoch();
    g_pMainDlg = this;

    SetProductDb(&m_ProductDb);
    if (!connectProductDb()) {
        // In English: there is no translation without the database.
        ShowMessage(m_ProductDb.FailureText());
        return false;
    }
    SetProductDbReopener([this] { return connectProductDb(); });
    SetUnitChoiceSource([this] { return UnitChoice{m_Project.m_nUnit, m_Project.m_nUnitIndex}; });

    CMainSettings settings;
    CIDPEx ini;
    if (ini.LoadFile(DefaultIniPath()))
        settings.Read(ini);
    m_pLanguage = std::make_unique<CLanguage>(settings.m_szLanguage);
    g_pLanguage = m_pLanguage.get();
    m_pLanguage->LoadTranslations();
    LoadProductIndex(m_ProductIndex);

    toggleWindowSize();
    createPages();
    initButtons();
    nameUnstartedProject();
    m_szTitle = Translate(QStringLiteral("Tevoxa 1.0"));
    setWindowTitle(m_szTitle);
    // Told once, as the window opens: every results page and document would fail.
    if (ResultsFolderLabel().isEmpty())
        ShowMessage(Translate(QStringLiteral("The results cannot be written: below %s no folder "
                                             "can be made that is this user's alone."))
                        .replace(QStringLiteral("%s"), QDir::toNativeSeparators(ResolveAppPath(
                                                           QStringLiteral("result")))));
    return true;
}

void CVantroDlg::createButtons()
{
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(kButtons[i].key));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        m_Buttons[i] = button;
    }
    connect(m_Buttons[kProjectButton], &QPushButton::clicked, this,
            [this] { m_Wizard.ShowProjectPage(); });
    connect(m_Buttons[kLoadButton], &QPushButton::clicked, this,
            [this] { m_Wizard.ShowLoadPage(); });
    connect(m_Buttons[kSelectionButton], &QPushButton::clicked, this,
            [this] { m_Wizard.ShowSelectionPage(); });
    connect(m_Buttons[kPipingButton], &QPushButton::clicked, this,
            [this] { m_Wizard.ShowPipingPage(); });
    connect(m_Buttons[kControllerButton], &QPushButton::clicked, this,
            [this] { m_Wizard.ShowControllerPage(); });
    connect(m_Buttons[kResultButton], &QPushButton::clicked, this,
            [this] { m_Wizard.ShowResultPage(); });
    connect(m_Buttons[kMainButton], &QPushButton::clicked, this,
            [this] { ShowMainMenu(m_Buttons[kMainButton]->mapToGlobal(QPoint(0, 0))); });
    connect(m_Buttons[kHelpButton], &QPushButton::clicked, this, &CVantroDlg::ShowHelp);
    connect(m_Buttons[kNextButton], &QPushButton::clicked, this, [this] { m_Wizard.OnNext(); });
    connect(m_Buttons[kPreviousButton], &QPushButton::clicked, this,
            [this] { m_Wizard.OnPrevious(); });
    m_pEconomicsButton = new QPushButton(this);
    m_pEconomicsButton->setObjectName(QStringLiteral("ECONOMICS"));
    m_pEconomicsButton->hide();
}

void CVantroDlg::initButtons()
{
    for (int i = 0; i < kButtonCount; ++i) {
        QPushButton* button = m_Buttons[i];
        button->setText(ButtonCaption(i));
        if (i < kStepButtons) {
            button->setFont(StepFont());
            button->setStyleSheet(QStringLiteral(
                "QPushButton { color: rgb(255,255,255); background: transparent; border: none; "
                "text-align: left; padding-left: 6px; }"
                "QPushButton:hover { background: rgba(255,255,255,28); }"
                "QPushButton:disabled { color: rgba(255,255,255,90); }"));
        } else {
            button->setIcon(LoadResourceIcon(QString::fromLatin1(kButtons[i].icon)));
            button->setIconSize(QSize(24, 24));
        }
    }
}

void CVantroDlg::createPages()
{
    for (StepBar kind : {StepBar::Selection, StepBar::Controller, StepBar::Load, StepBar::Project,
                         StepBar::Piping}) {
        auto* bar = new CStepBar(kind, this);
        bar->hide();
        connect(bar, &CStepBar::clicked, this, [this, kind](int n) { onStepBar(kind, n); });
        m_StepBars[BarIndex(kind)] = bar;
    }
    m_pPageFrame = new CPageFrame(this);
    connect(m_pPageFrame, &CPageFrame::pageNeedsChanged, this, &CVantroDlg::layoutChildren);
    QWidget* parent = m_pPageFrame->Pages();
    m_pDrawingPage = m_PageFactory.CreateDrawingPage(parent);
    m_pLoadPage = m_PageFactory.CreateLoadPage(parent);
    m_pIUSelectionPage = m_PageFactory.CreateIUSelectionPage(parent);
    m_pIUGroupPage = m_PageFactory.CreateIUGroupPage(parent);
    m_pOUSelectionPage = m_PageFactory.CreateOUSelectionPage(parent);
    m_pProjectPage = new CProjectSetDlg(m_Project, m_Wizard, parent);
    connect(m_pProjectPage, &CProjectSetDlg::selectionButtonEnabled, this,
            [this] { m_Buttons[kSelectionButton]->setEnabled(true); });
    m_pProjectPage->OnInitDialog();
    m_pResultPage = m_PageFactory.CreateResultPage(parent);
    m_pWiringPage = m_PageFactory.CreateWiringPage(parent);
    m_pControllerPage = m_PageFactory.CreateControllerPage(parent);
    m_pEndPage = m_PageFactory.CreateEndPage(parent);
    for (QWidget* page : pages())
        page->hide();
    m_bPagesReady = true;

    loadBackground();
    LoadSettings();
    toggleWindowSize();
    m_pOpenPage = new COpenDialog(*this, this);
    m_pOpenPage->setGeometry(rect());
    m_Wizard.ShowStartScreen();
    layoutChildren();
}

std::vector<QWidget*> CVantroDlg::pages() const
{
    return {m_pDrawingPage,     m_pIUSelectionPage, m_pProjectPage, m_pIUGroupPage,
            m_pOUSelectionPage, m_pResultPage,      m_pWiringPage,  m_pControllerPage,
            m_pLoadPage,        m_pEndPage};
}

QWidget* CVantroDlg::Page(WizardPageId page) const
{
    switch (page) {
    case WizardPageId::Project:
        return m_pProjectPage;
    case WizardPageId::Load:
        return m_pLoadPage;
    case WizardPageId::IUSelection:
        return m_pIUSelectionPage;
    case WizardPageId::IUGroup:
        return m_pIUGroupPage;
    case WizardPageId::OUSelection:
        return m_pOUSelectionPage;
    case WizardPageId::Piping:
        return m_pDrawingPage;
    case WizardPageId::Controller:
        return m_pControllerPage;
    case WizardPageId::Wiring:
        return m_pWiringPage;
    case WizardPageId::Result:
        return m_pResultPage;
    case WizardPageId::Complete:
        return m_pEndPage;
    }
    return nullptr;
}

CStepBar* CVantroDlg::Bar(StepBar bar) const
{
    return m_StepBars[BarIndex(bar)];
}

void CVantroDlg::loadBackground()
{
    const QString path = ResolveAppPath(QStringLiteral("setup.bmp"));
    if (!FileExists(path) || !m_hBackground.load(path))
        return;
    resize(m_hBackground.size());
}

void CVantroDlg::toggleWindowSize()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame, title bar included, is what fits the work area. Only the window manager knows
    // the frame before the window is shown, so the window as large as the work area is
    // maximised by it. The inside is what the background sized.
    const QRect work = screen->availableGeometry();
    const QRect place = ToggleWindowRect(work.size(), work, geometry());
    m_bMaximised = place == work;
    if (m_bMaximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // The window made already may still carry a maximised state its widget has forgotten.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        if (QWindow* window = windowHandle())
            window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
        // A window not shown yet is framed where the window manager places it.
        setGeometry(place.marginsRemoved(isVisible() ? FrameMargins(*this) : QMargins()));
    }
    if (m_pOpenPage)
        m_pOpenPage->setGeometry(rect());
}

void CVantroDlg::layoutChildren()
{
    // No page is squeezed below what its own layout needs.
    int pageWidth = 0;
    for (QWidget* each : pages())
        if (each)
            pageWidth = std::max(pageWidth, each->minimumSizeHint().width());
    const auto pageHeight = [this](int width) {
        int height = 0;
        for (QWidget* each : pages())
            if (each)
                height = std::max(height, LeastHeight(*each, width));
        return height;
    };
    // Step buttons as wide as their longest caption, and the system panel below them as its
    // summaries need.
    int stepButtonWidth = 0;
    for (int i = 0; i < kStepButtons; ++i) {
        m_Buttons[i]->setFont(StepFont());
        m_Buttons[i]->setText(ButtonCaption(i));
        stepButtonWidth = std::max(stepButtonWidth, m_Buttons[i]->sizeHint().width());
    }
    if (m_pDrawingPage)
        if (ISystemManagerPanel* panel = m_pDrawingPage->SystemManager())
            stepButtonWidth = std::max(stepButtonWidth, panel->Widget()->minimumSizeHint().width());
    QSize least =
        MinimumWindowSize(pageWidth, pageHeight, COpenDialog::FileButtonSize(), stepButtonWidth);
    // Never more than the screen's work area takes, frame included: a window beyond it cannot
    // be used at all. Pages that need more scroll in their place.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Read once: the sizing below lays the window out again inside it.
    const QMargins frame = isVisible() ? FrameMargins(*this) : QMargins();
    QSize room;
    if (const QScreen* screen = this->screen()) {
        room = screen->availableGeometry().marginsRemoved(frame).size();
        // Pages scrolled sideways keep their height above the scroll bar.
        if (least.width() > room.width())
            least.rheight() += bar;
        least = least.boundedTo(room);
    }
    setMinimumSize(least);
    // A window grown before its frame was known is brought back within the screen.
    if (room.isValid() && !m_bMaximised && (width() > room.width() || height() > room.height()))
        resize(size().boundedTo(room));
    // A window grown for the texts of a longer language stays on its screen; a maximised one
    // is kept there by the window manager, which a move would make restore it.
    if (const QScreen* screen = this->screen(); screen && !m_bMaximised) {
        const QPoint back = PlacedWithin(geometry(), frame, screen->availableGeometry()).topLeft() -
                            geometry().topLeft();
        if (!back.isNull())
            move(pos() + back);
    }
    const CMainLayout layout = MainWindowLayout(rect(), stepButtonWidth);
    if (m_pOpenPage)
        m_pOpenPage->setGeometry(rect());
    if (m_pPageFrame)
        m_pPageFrame->setGeometry(layout.frame);
    // A page taller than its place leaves the place's width less the scroll bar, and the other
    // way round.
    const auto sizeIn = [this](QWidget* page, QSize place) {
        const int width = std::max(place.width(), page->minimumSizeHint().width());
        if (page != m_pProjectPage)
            return QSize(width, std::max(place.height(), LeastHeight(*page, width)));
        // The project page keeps its own height at the frame's top; it takes the frame's
        // width, which the longer labels of other languages need.
        const int own =
            page->hasHeightForWidth() ? page->heightForWidth(width) : page->sizeHint().height();
        return QSize(width, std::max(LeastHeight(*page, width), std::min(own, place.height())));
    };
    for (QWidget* page : pages()) {
        if (!page)
            continue;
        QSize size = sizeIn(page, layout.frame.size());
        if (size.height() > layout.frame.height())
            size = sizeIn(page, layout.frame.size() - QSize(bar, 0));
        else if (size.width() > layout.frame.width())
            size = sizeIn(page, layout.frame.size() - QSize(0, bar));
        page->setGeometry(QRect(QPoint(), size));
    }
    if (m_pPageFrame)
        m_pPageFrame->FitShownPage();
    for (CStepBar* bar : m_StepBars)
        if (bar)
            bar->setGeometry(layout.stepBar);
    // On a screen too narrow for the window the texts need, the captions give way.
    for (int i = 0; i < kStepButtons; ++i) {
        m_Buttons[i]->setGeometry(layout.stepButtons[i]);
        FitStepCaption(*m_Buttons[i], ButtonCaption(i), StepFont());
    }
    m_rcSystemPanel = layout.systemPanel;
    if (m_pDrawingPage)
        if (ISystemManagerPanel* panel = m_pDrawingPage->SystemManager())
            panel->Widget()->setGeometry(m_rcSystemPanel);
    m_Buttons[kMainButton]->setGeometry(layout.mainButton);
    m_Buttons[kHelpButton]->setGeometry(layout.helpButton);
    m_Buttons[kNextButton]->setGeometry(layout.nextButton);
    m_Buttons[kPreviousButton]->setGeometry(layout.previousButton);
}

void CVantroDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutChildren();
    update();
}

void CVantroDlg::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_hBackground.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawPixmap(rect(), m_hBackground);
}

void CVantroDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    UpdateTitle();
}

void CVantroDlg::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (std::exchange(m_bRestoring, false))
        layoutChildren();
}

void CVantroDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The window manager's own maximise and restore: a restored window is brought back within
    // the screen, which its size before may no longer fit.
    if (event->type() == QEvent::WindowStateChange && m_bMaximised != isMaximized()) {
        m_bMaximised = isMaximized();
        layoutChildren();
        m_bRestoring = !m_bMaximised;
    }
}

void CVantroDlg::mousePressEvent(QMouseEvent* event)
{
    // The window's own background moves the window, as its caption does; a press that a
    // child left unaccepted is no press on the background.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()) &&
        windowHandle() && windowHandle()->startSystemMove())
        return;
    QDialog::mousePressEvent(event);
}

void CVantroDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // The window manager's menu cannot be extended here: the about box is offered on the
    // window's own background instead, never over a child that left the event to it.
    if (childAt(event->pos())) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    menu.addAction(QStringLiteral("About"), this, &CVantroDlg::OnAbout);
    menu.exec(event->globalPos());
}

void CVantroDlg::reject()
{
    OnClose();
}

void CVantroDlg::OnClose()
{
    if (OnCloseProgram())
        done(QDialog::Accepted);
}

void CVantroDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

bool CVantroDlg::OnCloseProgram()
{
    return m_FileCommands.OnCloseProgram();
}

void CVantroDlg::onTimer()
{
    m_FileCommands.OnTimer(QDateTime::currentSecsSinceEpoch());
}

int CVantroDlg::StepEnabled(int flag) const
{
    return flag >= 0 && flag < kStepFlagCount ? m_Wizard.m_bStepEnabled[flag] : 0;
}

void CVantroDlg::SetStepEnabled(int flag, int enabled)
{
    if (flag >= 0 && flag < kStepFlagCount)
        m_Wizard.m_bStepEnabled[flag] = enabled;
}

void CVantroDlg::SetSubStep(StepBar bar, int n)
{
    if (CStepBar* stepBar = Bar(bar))
        stepBar->SetSubStep(n);
}

void CVantroDlg::UpdateTitle()
{
    m_szTitle = Translate(QStringLiteral("Tevoxa 1.0"));
    setWindowTitle(MainWindowTitle(m_szTitle, m_Project.m_szProjectName, m_Project.m_szFilePath));
}

void CVantroDlg::SetLastSaveTime(const QDateTime& time)
{
    m_Wizard.m_Save.m_tLastSave = time.toSecsSinceEpoch();
}

void CVantroDlg::SetDetailedCalculation(int checked)
{
    if (m_pProjectPage)
        m_pProjectPage->SetDetailedCalculation(checked);
}

void CVantroDlg::ForgetSystems()
{
    for (QWidget* page : pages())
        if (auto* wizardPage = qobject_cast<CWizardPage*>(page))
            wizardPage->ForgetSystems();
}

IPipingCanvas* CVantroDlg::PipingCanvas()
{
    return m_pDrawingPage ? m_pDrawingPage->PipingCanvas() : nullptr;
}

CControllerCatalogue* CVantroDlg::ControllerCatalogue()
{
    return m_pControllerPage ? m_pControllerPage->ControllerCatalogue() : nullptr;
}

void CVantroDlg::ShowStepPage(int step)
{
    const int bar = BarOfStep(step);
    for (int i = 0; i < int(m_StepBars.size()); ++i)
        if (i != bar)
            m_StepBars[i]->hide();
    const std::pair<int, QWidget*> stepPages[] = {
        {kStepProject, m_pProjectPage},         {kStepLoad, m_pLoadPage},
        {kStepIUSelection, m_pIUSelectionPage}, {kStepIUGroup, m_pIUGroupPage},
        {kStepOUSelection, m_pOUSelectionPage}, {kStepPiping, m_pDrawingPage},
        {kStepController, m_pControllerPage},   {kStepWiring, m_pWiringPage},
        {kStepResult, m_pResultPage},           {kStepComplete, m_pEndPage},
    };
    for (const auto& [pageStep, page] : stepPages)
        if (pageStep != step)
            page->hide();
    if (bar >= 0) {
        m_StepBars[bar]->show();
        m_StepBars[bar]->update();
    }
    for (const auto& [pageStep, page] : stepPages)
        if (pageStep == step)
            page->show();
}

void CVantroDlg::HideAllPages()
{
    for (QWidget* page : pages())
        page->hide();
    for (CStepBar* bar : m_StepBars)
        bar->hide();
}

void CVantroDlg::ShowStartScreen(bool show)
{
    if (!m_pOpenPage)
        return;
    if (show) {
        HideAllPages();
        m_pOpenPage->setGeometry(rect());
        m_pOpenPage->show();
        m_pOpenPage->raise();
    } else {
        m_pOpenPage->hide();
    }
}

bool CVantroDlg::IsPageVisible(WizardPageId page) const
{
    const QWidget* widget = Page(page);
    return widget && widget->isVisible();
}

void CVantroDlg::SetStepButtonEnabled(StepButton button, bool enabled)
{
    m_Buttons[int(button)]->setEnabled(enabled);
}

void CVantroDlg::ShowWorkflowButtons(bool show)
{
    for (QPushButton* button : m_Buttons)
        button->setVisible(show);
}

ISystemManagerPanel* CVantroDlg::SystemManager()
{
    return m_pDrawingPage ? m_pDrawingPage->SystemManager() : nullptr;
}

void CVantroDlg::ShowSystemPanel(bool show)
{
    if (ISystemManagerPanel* panel = m_pDrawingPage->SystemManager())
        panel->Widget()->setVisible(show);
}

void CVantroDlg::HideResultPanel()
{
    m_pDrawingPage->HideResultPanel();
}

void CVantroDlg::HidePalette()
{
    m_pDrawingPage->HidePalette();
}

void CVantroDlg::HideLoadIndexList()
{
    if (ILoadEstimatePage* estimate = m_pLoadPage->EstimatePage())
        estimate->HideLoadIndexList();
}

void CVantroDlg::ForgetEstimateRoom()
{
    if (ILoadEstimatePage* estimate = m_pLoadPage->EstimatePage())
        estimate->ForgetRoom();
}

int CVantroDlg::CheckSystemGrouping()
{
    return m_pIUGroupPage->CheckSystemGrouping();
}

int CVantroDlg::CheckCombinationRatio()
{
    return m_pOUSelectionPage->CheckCombinationRatio();
}

int CVantroDlg::CalculateAllSystems()
{
    return m_pDrawingPage->CalculateAllSystems();
}

int CVantroDlg::CheckAllSystemsDrawn(int calculation)
{
    return m_pWiringPage->CheckAllSystemsDrawn(calculation);
}

void CVantroDlg::BuildWires()
{
    m_pWiringPage->BuildWires();
}

void CVantroDlg::DrawAllWiring()
{
    m_pWiringPage->DrawAllSystems();
}

void CVantroDlg::CalculateAllOnPanel()
{
    if (ISystemManagerPanel* panel = m_pDrawingPage->SystemManager())
        panel->CalculateAll();
}

void CVantroDlg::WriteResultReport()
{
    m_pResultPage->WriteResultReport();
}

bool CVantroDlg::HasPipingEditor() const
{
    return m_pDrawingPage->HasPipingEditor();
}

int CVantroDlg::CalculateSystem(int resizePipes)
{
    return m_pDrawingPage->CalculateSystem(resizePipes);
}

void CVantroDlg::PrintDrawing()
{
    m_pDrawingPage->PrintDrawing();
}

bool CVantroDlg::ProjectPageDrawsByLoad() const
{
    return m_pProjectPage->DrawsByLoad();
}

int CVantroDlg::ProjectPageSave()
{
    return m_pProjectPage->OnSave();
}

int CVantroDlg::ProjectPageSaveAs()
{
    return m_pProjectPage->OnSaveAs();
}

void CVantroDlg::ProjectPageOpened()
{
    m_pProjectPage->OnOpened();
    if (m_Wizard.m_nSelectionMode == 0 && !m_Project.UnitSystems().empty())
        m_Project.CurrentSystem().Set(m_Project.UnitSystems().front().get());
    m_Wizard.UpdateNavButtons();
    m_pControllerPage->Refill();
    // The pages' headers were made for the units before the file.
    followUnits();
}

void CVantroDlg::ApplyNewProjectDefaults()
{
    m_pProjectPage->ApplyNewProjectDefaults(CurrentLanguage());
}

// The project the window holds before one is begun or opened is named in the language, as
// New would name it, so that the title is in the language from the start.
void CVantroDlg::nameUnstartedProject()
{
    if (!m_FileCommands.ProjectStarted())
        m_Project.m_szProjectName = NewProjectName(CurrentLanguage());
}

void CVantroDlg::ResetPagesForNewProject()
{
    m_pProjectPage->OfferBothMethods();
    if (ILoadEstimatePage* estimate = m_pLoadPage->EstimatePage())
        estimate->ForgetRoom();
    if (IRoomEditorPage* editor = m_pLoadPage->RoomEditor())
        editor->ForgetRoom();
    if (ISystemManagerPanel* panel = m_pDrawingPage->SystemManager())
        panel->Reset();
}

void CVantroDlg::SetLanguage(const QString& language)
{
    if (m_pLanguage)
        m_pLanguage->ChangeLanguage(language);
}

void CVantroDlg::UpdateTexts()
{
    if (m_pOpenPage)
        m_pOpenPage->UpdateTexts();
    for (int i = 0; i < kButtonCount; ++i)
        m_Buttons[i]->setText(ButtonCaption(i));
    nameUnstartedProject();
    UpdateTitle();
    Bar(StepBar::Project)->UpdateTexts();
    m_pProjectPage->UpdateTexts();
    m_pIUSelectionPage->UpdateTexts();
    m_pIUGroupPage->UpdateTexts();
    m_pOUSelectionPage->UpdateTexts();
    if (ILoadEstimatePage* estimate = m_pLoadPage->EstimatePage())
        estimate->UpdateTexts();
    if (IRoomEditorPage* editor = m_pLoadPage->RoomEditor())
        editor->UpdateTexts();
    m_pEndPage->UpdateTexts();
    m_pResultPage->UpdateTexts();
    m_pControllerPage->SetTexts();
    Bar(StepBar::Piping)->UpdateTexts();
    Bar(StepBar::Selection)->UpdateTexts();
    Bar(StepBar::Controller)->UpdateTexts();
    Bar(StepBar::Load)->UpdateTexts();
    // Texts of another language take another room.
    layoutChildren();
}

void CVantroDlg::SaveSettings()
{
    CMainSettings settings;
    settings.m_szLanguage = m_pLanguage ? m_pLanguage->m_szLanguage : settings.m_szLanguage;
    settings.m_Save = m_Wizard.m_Save;
    settings.m_nDrawMode = m_Project.m_nDrawMode;
    UpdateDefaultIni([&settings](CIDPEx& ini) { settings.Write(ini); });
}

void CVantroDlg::LoadSettings()
{
    CIDPEx ini;
    if (!ini.LoadFile(DefaultIniPath()))
        return;
    CMainSettings settings;
    settings.m_szLanguage = m_pLanguage ? m_pLanguage->m_szLanguage : settings.m_szLanguage;
    settings.m_Save = m_Wizard.m_Save;
    settings.m_nDrawMode = m_Project.m_nDrawMode;
    settings.Read(ini);
    SetLanguage(settings.m_szLanguage);
    const qint64 lastSave = m_Wizard.m_Save.m_tLastSave;
    m_Wizard.m_Save = settings.m_Save;
    m_Wizard.m_Save.m_tLastSave = lastSave;
    m_Project.m_nDrawMode = settings.m_nDrawMode;
    UpdateTexts();
}

void CVantroDlg::ShowMainMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    BuildMainMenu(menu, *this);
    menu.exec(globalPos);
}

void CVantroDlg::ShowHelp()
{
    ILoadEstimatePage* estimate = m_pLoadPage->EstimatePage();
    IRoomEditorPage* editor = m_pLoadPage->RoomEditor();
    // The first visible page of the table names the help page.
    const std::pair<bool, HelpPage> visible[] = {
        {m_pProjectPage->isVisible(), HelpPage::Project},
        {estimate && estimate->IsShown(), HelpPage::LoadEstimate},
        {editor && editor->IsShown(), HelpPage::RoomEditor},
        {m_pIUGroupPage->isVisible(), HelpPage::IUGroup},
        {m_pDrawingPage->isVisible(), HelpPage::Piping},
        {m_pControllerPage->isVisible(), HelpPage::Controller},
        {m_pWiringPage->isVisible(), HelpPage::Wiring},
        {m_pResultPage->isVisible(), HelpPage::Result},
        {m_pIUSelectionPage->isVisible(), HelpPage::IUSelection},
        {m_pOUSelectionPage->isVisible(), HelpPage::OUSelection},
        {m_pEndPage->isVisible(), HelpPage::Complete},
    };
    HelpPage shown = HelpPage::None;
    for (const auto& [isVisible, page] : visible) {
        if (isVisible) {
            shown = page;
            break;
        }
    }
    ShowHelpFile(this, HelpFilePath(CurrentLanguage(), LoadOfferedLanguages(), shown));
}

void CVantroDlg::onStepBar(StepBar bar, int subStep)
{
    switch (bar) {
    case StepBar::Project:
    case StepBar::Load:
        SetSubStep(bar, subStep);
        return;
    case StepBar::Selection:
        m_Wizard.OnSelectionBar(subStep);
        return;
    case StepBar::Piping:
        m_Wizard.OnPipingBar(subStep);
        return;
    case StepBar::Controller:
        m_Wizard.OnControllerBar(subStep);
        return;
    }
}

void CVantroDlg::OnUnitSet()
{
    CUnitSetDlg dialog(m_Project, this);
    dialog.exec(); // the pages follow the units after OK and Cancel alike
    followUnits();
    if (m_pDrawingPage->HasPipingEditor()) {
        m_pDrawingPage->CalculateSystem(0);
        m_pDrawingPage->RebuildDiagram();
    }
}

void CVantroDlg::followUnits()
{
    if (m_Project.m_nSelection == 0) {
        if (ILoadEstimatePage* estimate = m_pLoadPage->EstimatePage()) {
            estimate->UpdateTexts();
            estimate->FillRoomGrid();
        }
        m_pIUSelectionPage->UpdateUnitTexts();
        m_pIUGroupPage->UpdateTexts();
        m_pIUGroupPage->FillGrid();
        m_pOUSelectionPage->UpdateUnitTexts();
        if (IRoomEditorPage* editor = m_pLoadPage->RoomEditor(); editor && editor->IsShown())
            editor->FillTreeList();
    }
}

void CVantroDlg::OnSaveAuto()
{
    CSaveAutoDlg dialog(m_Wizard.m_Save, this);
    dialog.exec();
}

void CVantroDlg::OnDatabase()
{
    m_PageFactory.RunBrowseDlg(this, 0);
}

void CVantroDlg::OnModifyDatabase()
{
    CPasswordDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted) {
        ShowMessage(Translate(QStringLiteral("Password incorrect")));
        return;
    }
    m_PageFactory.RunBrowseDlg(this, 1);
}

void CVantroDlg::OnAbout()
{
    CAboutDlg dialog(this);
    dialog.exec();
}
