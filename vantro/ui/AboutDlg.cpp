#include "vantro/ui/AboutDlg.h"

#include "core/base/Translate.h"
#include "core/image/ResourceLibrary.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QString AboutText(int year, const QString& buildDate, const QString& buildTime)
{
    const QString title = Translate(QStringLiteral("Tevoxa 1.0"));
    const QString block1 =
        title + QLatin1Char('\n') + QStringLiteral("Copyright (C) Tevoxa ") + QString::number(year);
    const QString block2 =
        QStringLiteral("Program Version: 2.1\nBuildDate: %1-%2").arg(buildDate, buildTime);
    return block1 + QLatin1Char('\n') + block2;
}

CAboutDlg::CAboutDlg(QWidget* parent) : CMyDialog(parent)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    const QIcon icon = LoadResourceIcon(QStringLiteral("ICON_NORVA"));
    setWindowIcon(icon);
    setWindowTitle(Translate(QStringLiteral("Tevoxa 1.0")));
    auto* picture = new QLabel(this);
    picture->setPixmap(icon.pixmap(32, 32));
    picture->setAlignment(Qt::AlignCenter);
    m_pText = new QLabel(
        AboutText(QDate::currentDate().year(), QStringLiteral(__DATE__), QStringLiteral(__TIME__)),
        this);
    m_pText->setObjectName(QStringLiteral("AboutText"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(m_pText, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
