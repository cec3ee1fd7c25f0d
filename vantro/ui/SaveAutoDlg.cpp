#include "vantro/ui/SaveAutoDlg.h"

#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "vantro/lib/SaveSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

CSaveAutoDlg::CSaveAutoDlg(CSaveSettings& settings, QWidget* parent)
    : CMyDialog(parent), m_Settings(settings)
{
    m_bDrag = true;
    setObjectName(QStringLiteral("SaveAutoDlg"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    setWindowTitle(Translate(QStringLiteral("Save Set")));
    m_pAuto = new QRadioButton(Translate(QStringLiteral("Save Auto")), this);
    m_pAuto->setObjectName(QStringLiteral("SaveAuto"));
    m_pManual = new QRadioButton(Translate(QStringLiteral("Save Manual")), this);
    m_pManual->setObjectName(QStringLiteral("SaveManual"));
    m_pEach = new QCheckBox(Translate(QStringLiteral("Save each(min)")), this);
    m_pEach->setObjectName(QStringLiteral("SaveEach"));
    m_pMinutes = new QLineEdit(FormatNumber("%.2f", m_Settings.m_nMintues), this);
    m_pMinutes->setObjectName(QStringLiteral("Minutes"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSaveAutoDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSaveAutoDlg::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pAuto, 0, 0);
    layout->addWidget(m_pEach, 1, 0);
    layout->addWidget(m_pMinutes, 1, 1);
    layout->addWidget(m_pManual, 2, 0);
    layout->addWidget(buttons, 3, 0, 1, 2);

    (m_Settings.m_nSaveStyle == 0 ? m_pAuto : m_pManual)->setChecked(true);
    m_pEach->setChecked(m_Settings.m_bSaveAuto != 0);
    m_pEach->setEnabled(m_Settings.m_nSaveStyle == 0);
    m_pMinutes->setEnabled(m_Settings.m_nSaveStyle == 0);
    connect(m_pAuto, &QRadioButton::clicked, this, [this] { onStyle(0); });
    connect(m_pManual, &QRadioButton::clicked, this, [this] { onStyle(1); });
}

void CSaveAutoDlg::onStyle(int style)
{
    m_Settings.m_nSaveStyle = style;
    m_pEach->setEnabled(style == 0);
    m_pMinutes->setEnabled(style == 0);
}

void CSaveAutoDlg::accept()
{
    m_Settings.m_nMintues = LeadingNumber(m_pMinutes->text());
    m_Settings.m_nSaveStyle = m_pAuto->isChecked() ? 0 : 1;
    m_Settings.m_bSaveAuto = m_pEach->isChecked() ? 1 : 0;
    CMyDialog::accept();
}
