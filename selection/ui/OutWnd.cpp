#include "selection/ui/OutWnd.h"

#include "core/base/Files.h"

#include <QLabel>
#include <QPixmap>

COutWnd::COutWnd(QWidget* parent) : CMyWnd(parent)
{
    setObjectName(QStringLiteral("panel1000"));
    SetScrollSizes(QSize(460, 400));
}

COutWnd::~COutWnd() = default;

void COutWnd::RebuildLabels()
{
    qDeleteAll(m_arLabels);
    m_arLabels.clear();
    int y = 30;
    if (!m_szTitle.isEmpty()) {
        m_arLabels << AddSmallLabel(Canvas(), m_szTitle, 10, 30);
        y = 55;
    }
    for (const QString& line : m_arLines) {
        m_arLabels << AddLabel(Canvas(), line, 10, y);
        y += 20;
    }
    SetScrollSizes(QSize(viewport()->width(), 35 + 20 * int(m_arLines.size())));
    placePicture();
}

void COutWnd::ShowPicture(const QString& path)
{
    delete m_pPicture;
    m_pPicture = nullptr;
    const std::unique_ptr<QImage> image = path.isEmpty() ? nullptr : LoadBitmapFile(path);
    // On the panel, not its scrolled contents, which may be shorter than the picture's place.
    m_pPicture = new QLabel(viewport());
    m_pPicture->setObjectName(QStringLiteral("picture"));
    m_pPicture->setAlignment(Qt::AlignCenter);
    if (image)
        m_pPicture->setPixmap(QPixmap::fromImage(*image));
    placePicture();
    m_pPicture->show();
}

void COutWnd::resizeEvent(QResizeEvent* event)
{
    CMyWnd::resizeEvent(event);
    placePicture();
}

void COutWnd::placePicture()
{
    if (m_pPicture)
        m_pPicture->setGeometry(viewport()->width() - 20 - 160, 100, 160, 160);
}
