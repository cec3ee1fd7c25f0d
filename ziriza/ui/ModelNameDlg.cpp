#include "ziriza/ui/ModelNameDlg.h"

#include "ziriza/ui/ZirizaLayout.h"

#include <QLineEdit>
#include <QPushButton>

CModelNameDlg::CModelNameDlg(QWidget* parent, const QString& preset)
    : QDialog(parent), m_strModelName(preset), m_edit(new QLineEdit(preset, this))
{
    setObjectName(QStringLiteral("CModelNameDlg"));
    SetZirizaFont(this);
    setWindowTitle(QStringLiteral("输入机器型号名称"));
    setFixedSize(Units(this, QSize(235, 46)));
    m_edit->setObjectName(QStringLiteral("edit1009"));
    m_edit->setGeometry(Units(this, QRect(7, 7, 167, 14)));
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("button1"));
    ok->setGeometry(Units(this, QRect(178, 7, 50, 14)));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("button2"));
    cancel->setGeometry(Units(this, QRect(178, 25, 50, 14)));
    connect(ok, &QPushButton::clicked, this, &CModelNameDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CModelNameDlg::reject);
}

void CModelNameDlg::accept()
{
    m_strModelName = m_edit->text().toUpper();
    QDialog::accept();
}

std::optional<QString> AskModelName(QWidget* parent, const QString& preset)
{
    CModelNameDlg dialog(parent, preset);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.m_strModelName;
}
