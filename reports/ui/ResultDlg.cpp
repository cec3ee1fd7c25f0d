#include "reports/ui/ResultDlg.h"

#include "core/base/Files.h"
#include "core/base/Interaction.h"
#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "core/image/ResourceLibrary.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"
#include "reports/OfficeExport.h"
#include "reports/Quotation.h"
#include "reports/ResultReport.h"
#include "reports/WordReport.h"
#include "reports/ui/PictureHandler.h"
#include "reports/ui/ReportBrowser.h"
#include "reports/ui/ReportPrint.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>

CResultDlg* g_pResultDlg = nullptr;

namespace {

QToolButton* IconButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(LoadResourceIcon(QString::fromLatin1(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

// The units' controllers counted afresh into the catalogue's first list; the catalogue of
// the controller page, or none.
CControllerCatalogue* CountedCatalogue(CControllerCatalogue& fallback)
{
    CControllerCatalogue* catalogue = g_pProject->Host().ControllerCatalogue();
    if (!catalogue)
        catalogue = &fallback;
    g_pProject->CountControllers(*catalogue);
    return catalogue;
}

} // namespace

CResultDlg::CResultDlg(QWidget* parent)
    : CResultPage(parent), m_pBrowser(new CReportBrowser(this)),
      m_btnExcel(IconButton(this, "excel", "IDI_ICON_EXCEL")),
      m_btnWord(IconButton(this, "word", "IDI_ICON_WORD")),
      m_btnPrint(IconButton(this, "print", "IDI_ICON_PRINT"))
{
    setObjectName(QStringLiteral("resultPage"));
    m_pBrowser->setObjectName(QStringLiteral("browser"));
    m_pBrowser->setOpenLinks(false);
    CPictureHandler::Install(*m_pBrowser->document());
    connect(m_btnPrint, &QToolButton::clicked, this, &CResultDlg::OnPrint);
    connect(m_btnWord, &QToolButton::clicked, this, &CResultDlg::ExportWordReport);
    connect(m_btnExcel, &QToolButton::clicked, this, &CResultDlg::OnExcel);
    UpdateTexts();
    g_pResultDlg = this;
}

CResultDlg::~CResultDlg()
{
    if (g_pResultDlg == this)
        g_pResultDlg = nullptr;
}

void CResultDlg::UpdateTexts()
{
    m_btnPrint->setText(Translate(QStringLiteral("Print")));
    m_btnWord->setText(Translate(QStringLiteral("Word")));
    m_btnExcel->setText(Translate(QStringLiteral("Excel")));
    // The buttons share the size of the widest caption.
    QSize size;
    for (QToolButton* button : {m_btnPrint, m_btnWord, m_btnExcel})
        size = size.expandedTo(button->sizeHint());
    for (QToolButton* button : {m_btnPrint, m_btnWord, m_btnExcel})
        button->resize(size);
    if (isVisible())
        resizeEvent(nullptr);
}

void CResultDlg::WriteResultReport()
{
    CControllerCatalogue none;
    ::WriteResultReport(*g_pProject, *CountedCatalogue(none));
}

void CResultDlg::showEvent(QShowEvent* event)
{
    CResultPage::showEvent(event);
    const QString path = ResultPath();
    if (FileExists(path)) {
        const QUrl page = QUrl::fromLocalFile(path);
        const QByteArray state = ResultReportState(path);
        // The report is written on every visit: a new one is read again, one the same as the
        // last is kept as laid out (a large report takes seconds to read), shown from its top.
        if (m_pBrowser->source() != page)
            m_pBrowser->setSource(page);
        else if (state != m_ShownState || state.isEmpty())
            m_pBrowser->reload();
        else
            ShowFromTheTop();
        m_ShownState = state;
    }
    UpdateTexts();
}

QString CResultDlg::ResultPath() const
{
    // Where the window writes it now, never where it did when the page was made: a results
    // folder the user removed is claimed anew, under another path.
    return ResultReportPath();
}

void CResultDlg::ShowFromTheTop()
{
    m_pBrowser->setTextCursor(QTextCursor(m_pBrowser->document()));
    m_pBrowser->horizontalScrollBar()->setValue(0);
    m_pBrowser->verticalScrollBar()->setValue(0);
}

void CResultDlg::resizeEvent(QResizeEvent* event)
{
    if (event)
        CResultPage::resizeEvent(event);
    const QRect area = rect();
    m_pBrowser->setGeometry(area.left(), area.top(), area.width(), area.height() - 40);
    const QSize size = m_btnPrint->size();
    const int y = area.bottom() + 1 - size.height();
    m_btnPrint->move(area.right() + 1 - 2 - size.width(), y);
    m_btnWord->move(m_btnPrint->x() - 5 - size.width(), y);
    m_btnExcel->move(m_btnWord->x() - 5 - size.width(), y);
}

void CResultDlg::OnPrint()
{
    // The report's print preview; the user prints from it.
    QPrinter printer(QPrinter::HighResolution);
    SetReportPage(printer);
    Interaction().previewPrint(this, &printer, [this](QPrinter* target) { PrintReport(*target); });
}

void CResultDlg::PrintReport(QPrinter& printer) const
{
    ::PrintReport(*m_pBrowser->document(), printer);
}

void CResultDlg::ExportWordReport()
{
    CControllerCatalogue none;
    CControllerCatalogue* catalogue = g_pProject->Host().ControllerCatalogue();
    const QString path = ::ExportWordReport(*g_pProject, catalogue ? *catalogue : none);
    if (!path.isEmpty())
        OpenWrittenDocument(path);
}

void CResultDlg::OnExcel()
{
    CControllerCatalogue none;
    CPrintExcel::ExportQuotation(*g_pProject, *CountedCatalogue(none));
}
