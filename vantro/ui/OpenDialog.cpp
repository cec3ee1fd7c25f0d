#include "vantro/ui/OpenDialog.h"

#include "core/base/AppPaths.h"
#include "core/base/Files.h"
#include "core/base/Translate.h"
#include "core/image/ResourceLibrary.h"
#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/ui/LanguageSelectionDlg.h"
#include "dbaccess/AdoConnection.h"
#include "platform/widgets/ReportCtrl.h"
#include "vantro/lib/HelpFiles.h"
#include "vantro/lib/StartScreenIcons.h"
#include "vantro/lib/WindowLayout.h"
#include "vantro/ui/HelpDialog.h"
#include "vantro/ui/VantroDlg.h"

#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace {

const QSize kFileButton(240, 64);

QString CurrentLanguage()
{
    return g_pLanguage ? g_pLanguage->m_szLanguage : QStringLiteral("English");
}

} // namespace

COpenDialog::COpenDialog(CVantroDlg& mainDlg, QWidget* parent) : QWidget(parent), m_MainDlg(mainDlg)
{
    setObjectName(QStringLiteral("OpenDialog"));
    m_pLanguage = makeButton(QStringLiteral("LANGUAGE"));
    m_pMain = makeButton(QStringLiteral("MAIN"));
    m_pOpen = makeButton(QStringLiteral("OPEN"));
    m_pNew = makeButton(QStringLiteral("NEW"));
    m_pHelp = makeButton(QStringLiteral("HELP"));
    for (QToolButton* button : {m_pNew, m_pOpen}) {
        button->setFixedSize(kFileButton);
        button->setIconSize(QSize(44, 44));
        QFont font = button->font();
        font.setPixelSize(20);
        font.setBold(true);
        button->setFont(font);
        button->setStyleSheet(QStringLiteral(
            "QToolButton { color: rgb(21,76,130); background: rgba(255,255,255,170);"
            " border: 1px solid rgba(30,107,184,90); border-radius: 8px; padding-left: 12px; }"
            "QToolButton:hover { background: white; border-color: rgb(30,107,184); }"));
    }
    for (QToolButton* button : {m_pMain, m_pLanguage, m_pHelp}) {
        QFont font = button->font();
        font.setPixelSize(14);
        button->setFont(font);
    }
    m_pMain->setIcon(LoadResourceIcon(QStringLiteral("ICON_NORVA")));
    m_pHelp->setIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_HELP")));
    m_pLanguage->setIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_LANGUAGE")));
    UpdateFileIcons();
    UpdateTexts();

    connect(m_pNew, &QToolButton::clicked, this, [this] { m_MainDlg.FileCommands().OnNew(); });
    connect(m_pOpen, &QToolButton::clicked, this, [this] { m_MainDlg.FileCommands().OnOpen(); });
    connect(m_pMain, &QToolButton::clicked, this,
            [this] { m_MainDlg.ShowMainMenu(m_pMain->mapToGlobal(QPoint(0, 0))); });
    connect(m_pLanguage, &QToolButton::clicked, this, &COpenDialog::OnLanguage);
    connect(m_pHelp, &QToolButton::clicked, this, &COpenDialog::OnHelp);

    const QString background = ResolveAppPath(QStringLiteral("main.bmp"));
    if (FileExists(background) && m_Background.load(background))
        m_Sky = m_Background.toImage().pixelColor(0, 0); // above a picture lower than the screen
}

QToolButton* COpenDialog::makeButton(const QString& name)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void COpenDialog::UpdateFileIcons()
{
    const CFileButtonIcons icons = StartScreenIcons(CurrentLanguage());
    m_pNew->setIcon(LoadResourceIcon(icons.newIcon));
    m_pOpen->setIcon(LoadResourceIcon(icons.openIcon));
}

QSize COpenDialog::FileButtonSize()
{
    return kFileButton;
}

void COpenDialog::UpdateTexts()
{
    m_pLanguage->setText(Translate(QStringLiteral("LANGUAGE")));
    m_pMain->setText(Translate(QStringLiteral("MAIN")));
    m_pHelp->setText(Translate(QStringLiteral("HELP")));
    m_pNew->setText(Translate(QStringLiteral("New Project")));
    m_pOpen->setText(Translate(QStringLiteral("Open Project")));
    m_szTitle = Translate(QStringLiteral("Tevoxa 1.0"));
    setWindowTitle(m_szTitle);
    // NEW and OPEN, one width, grow to the longer texts of other languages
    int width = kFileButton.width();
    for (QToolButton* button : {m_pNew, m_pOpen})
        width = std::max(width, button->sizeHint().width());
    for (QToolButton* button : {m_pNew, m_pOpen})
        button->setFixedSize(width, kFileButton.height());
    placeButtons();
}

void COpenDialog::OnLanguage()
{
    if (!ProductDbOpenOrTold())
        return;
    // A change asked for again after one failed is told again, its list's reading included.
    ProductDb()->TellNextFailure();
    CLanguageSelectionDlg dialog(this);
    if (dialog.m_List->GetItemCount() == 0) {
        ProductDb()->ShowFailure();
        return;
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_MainDlg.SetLanguage(dialog.m_szLanguage);
    m_MainDlg.SaveSettings();
    m_MainDlg.UpdateTexts();
    UpdateFileIcons();
    m_szTitle = Translate(QStringLiteral("Tevoxa 1.0"));
    setWindowTitle(m_szTitle);
}

void COpenDialog::OnHelp()
{
    ShowHelpFile(this, HelpFilePath(CurrentLanguage(), LoadOfferedLanguages(), HelpPage::Welcome));
}

void COpenDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void COpenDialog::placeButtons()
{
    const COpenLayout layout = StartScreenLayout(rect(), m_pNew->size());
    m_pNew->setGeometry(layout.newButton);
    m_pOpen->setGeometry(layout.openButton);
    m_pMain->setGeometry(layout.mainButton);
    m_pLanguage->setGeometry(layout.languageButton);
    m_pHelp->setGeometry(layout.helpButton);
}

QRect COpenDialog::BackgroundRect() const
{
    return m_Background.isNull() ? rect() : PictureAcross(m_Background.size(), rect());
}

void COpenDialog::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_Sky);
    if (m_Background.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(BackgroundRect(), m_Background);
}
