#include "reports/ui/LookResultDlg.h"

#include "core/base/Translate.h"
#include "core/ui/DialogUnits.h"
#include "reports/ui/ReportBrowser.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

CLookResultDlg::CLookResultDlg(const QString& path, std::function<void()> writeWord,
                               QWidget* parent)
    : CMyDialog(parent), m_WriteWord(std::move(writeWord)), m_pBrowser(new CReportBrowser(this))
{
    setObjectName(QStringLiteral("viewer"));
    setWindowTitle(Translate(QStringLiteral("Economics Analysis")));
    m_pBrowser->setObjectName(QStringLiteral("browser"));
    // The page is the program's own; a link would replace it with whatever lies behind.
    m_pBrowser->setOpenLinks(false);

    m_pBrowser->setSource(QUrl::fromLocalFile(path));
    auto* word = new QPushButton(Translate(QStringLiteral("Word")), this);
    word->setObjectName(QStringLiteral("word"));
    auto* close = new QPushButton(Translate(QStringLiteral("Close")), this);
    close->setObjectName(QStringLiteral("close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(word);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pBrowser);
    layout->addLayout(buttons);
    resize(DialogUnitsToPixels(font(), QSize(215, 234)));
    connect(word, &QPushButton::clicked, this, [this] {
        if (m_WriteWord)
            m_WriteWord();
    });
    connect(close, &QPushButton::clicked, this, &CLookResultDlg::accept);
}
