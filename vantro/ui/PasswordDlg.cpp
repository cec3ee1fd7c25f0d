#include "vantro/ui/PasswordDlg.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "core/ui/TitleWidth.h"
#include "vantro/lib/AccessCode.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CPasswordDlg::CPasswordDlg(QWidget* parent) : CMyDialog(parent)
{
    m_bDrag = true;
    setObjectName(QStringLiteral("PasswordDlg"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    m_szPrompt = Translate(QStringLiteral("Pls input password"));
    setWindowTitle(m_szPrompt);
    m_pPrompt = new QLabel(m_szPrompt, this);
    m_pInput = new QLineEdit(this);
    m_pInput->setObjectName(QStringLiteral("Password"));
    m_pInput->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPasswordDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPasswordDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPrompt);
    layout->addWidget(m_pInput);
    layout->addWidget(buttons);
    WidenForTitle(*this);
}

void CPasswordDlg::accept()
{
    if (!AccessCodeMatches(m_pInput->text())) {
        ShowMessage(Translate(QStringLiteral("Password incorrect")));
        return;
    }
    CMyDialog::accept();
}
