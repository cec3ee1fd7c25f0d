#include "ziriza/ui/ManageAboutDlg.h"

#include "ziriza/ui/ZirizaLayout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

CManageAboutDlg::CManageAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CManageAboutDlg"));
    SetZirizaFont(this);
    setWindowTitle(QStringLiteral("关于 Ziriza"));
    setFixedSize(Units(this, QSize(180, 62)));
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    icon->setGeometry(Units(this, QRect(11, 14, 21, 20)));
    auto* name = new QLabel(QStringLiteral("Ziriza 1.0 版"), this);
    name->setGeometry(Units(this, QRect(40, 10, 119, 10)));
    auto* purpose = new QLabel(QStringLiteral("产品数据库管理"), this);
    purpose->setGeometry(Units(this, QRect(40, 25, 119, 10)));
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setGeometry(Units(this, QRect(123, 41, 50, 14)));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
