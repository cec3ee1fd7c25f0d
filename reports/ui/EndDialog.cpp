#include "reports/ui/EndDialog.h"

#include "core/base/Translate.h"
#include "core/ui/DialogUnits.h"
#include "core/ui/MainDlg.h"
#include "reports/ui/ResultDlg.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Dialog-unit rectangles of the page's controls.
constexpr QRect kTitle(24, 22, 416, 29);
constexpr QRect kMessage(24, 58, 416, 133);
constexpr QRect kPrint(182, 205, 91, 19);
constexpr QRect kBack(182, 233, 91, 18);

QLabel* TitleLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(36);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

CEndDialog::CEndDialog(QWidget* parent)
    : CEndPage(parent), m_stTitle(TitleLabel(this, "title")),
      m_stMessage(TitleLabel(this, "message")), m_btnPrint(new QPushButton(this)),
      m_btnBackToStart(new QPushButton(this))
{
    setObjectName(QStringLiteral("endPage"));
    m_btnPrint->setObjectName(QStringLiteral("print"));
    m_btnBackToStart->setObjectName(QStringLiteral("backToStart"));
    connect(m_btnPrint, &QPushButton::clicked, this, &CEndDialog::OnPrint);
    connect(m_btnBackToStart, &QPushButton::clicked, this, &CEndDialog::OnBackToStart);
    UpdateTexts();
    resizeEvent(nullptr);
}

void CEndDialog::UpdateTexts()
{
    m_stTitle->setText(Translate(QStringLiteral("Congratulations!")));
    m_stMessage->setText(Translate(
        QStringLiteral("You have successfully completed a air conditioning system selection.")));
    m_btnPrint->setText(Translate(QStringLiteral("PRINT")));
    m_btnBackToStart->setText(Translate(QStringLiteral("BACK TO START")));
}

void CEndDialog::resizeEvent(QResizeEvent* event)
{
    if (event)
        CEndPage::resizeEvent(event);
    const QFont& base = font();
    for (const auto& [widget, units] : {std::pair<QWidget*, QRect>{m_stTitle, kTitle},
                                        {m_stMessage, kMessage},
                                        {m_btnPrint, kPrint},
                                        {m_btnBackToStart, kBack}})
        widget->setGeometry(DialogUnitsToPixels(base, units));
}

void CEndDialog::OnPrint()
{
    if (g_pResultDlg)
        g_pResultDlg->ExportWordReport();
}

void CEndDialog::OnBackToStart()
{
    hide();
    g_pMainDlg->ShowStartScreen();
    g_pMainDlg->ShowWorkflowButtons(0);
}
