#include "core/ui/InputNameDlg.h"

#include "core/base/Translate.h"
#include "core/ui/DialogUnits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

CInputNameDlg::CInputNameDlg(const QString& name, QWidget* parent)
    : CMyDialog(parent), m_szInputName(name)
{
    m_bDrag = true;
    setObjectName(QStringLiteral("InputNameDlg"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    setFixedSize(DialogUnitsToPixels(font(), QSize(194, 49)));
    m_szPrompt = Translate(QStringLiteral("Place Input Name:"));
    setWindowTitle(m_szPrompt);
    m_pPrompt = new QLabel(m_szPrompt, this);
    QRect prompt = DialogUnitsToPixels(font(), QRect(8, 10, 100, 10));
    // A script whose line is taller than the template's row (Chinese, Korean) gets its height.
    prompt.setHeight(std::max(prompt.height(), m_pPrompt->sizeHint().height()));
    m_pPrompt->setGeometry(prompt);
    m_pName = new QLineEdit(m_szInputName, this);
    m_pName->setObjectName(QStringLiteral("Name"));
    m_pName->setGeometry(DialogUnitsToPixels(font(), QRect(111, 7, 76, 14)));
    auto* ok = new QPushButton(Translate(QStringLiteral("OK")), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setGeometry(DialogUnitsToPixels(font(), QRect(40, 28, 50, 14)));
    auto* cancel = new QPushButton(Translate(QStringLiteral("CANCEL")), this);
    cancel->setObjectName(QStringLiteral("CANCEL"));
    cancel->setGeometry(DialogUnitsToPixels(font(), QRect(102, 28, 50, 14)));
    connect(ok, &QPushButton::clicked, this, &CInputNameDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CInputNameDlg::reject);
}

void CInputNameDlg::accept()
{
    m_szInputName = m_pName->text();
    CMyDialog::accept();
}
