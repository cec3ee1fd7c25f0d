#include "selection/ui/pickers/PictureStatic.h"

#include "core/base/Translate.h"

#include <QMouseEvent>
#include <QPixmap>

CPictureStatic::CPictureStatic(IPictureStaticOwner* owner, const QString& picturePath,
                               int clickMode, int width, int height)
    : m_pOwner(owner), m_szPicturePath(picturePath), m_nClickMode(clickMode), m_nWidth(width),
      m_nHeight(height)
{
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
}

QRect CPictureStatic::rectAt(int x, int y) const
{
    // From y - height / 2 to y + height / 2, both halves rounded down.
    return QRect(x, y - m_nHeight / 2, m_nWidth, 2 * (m_nHeight / 2));
}

void CPictureStatic::CreateAt(QWidget* parent, int x, int y)
{
    hide();
    setParent(parent);
    setGeometry(rectAt(x, y));
}

void CPictureStatic::MoveTo(int x, int y)
{
    setGeometry(rectAt(x, y));
    update();
}

void CPictureStatic::LoadPicture()
{
    const QPixmap picture(m_szPicturePath);
    if (picture.isNull())
        clear();
    else
        setPixmap(picture);
}

void CPictureStatic::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    LoadPicture();
}

void CPictureStatic::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    LoadPicture();
}

void CPictureStatic::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_nClickMode == 1 && m_pOwner)
        m_pOwner->HideTip();
}

void CPictureStatic::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Last: the strip may hide or refill itself in answer.
    if (m_nClickMode == 1 && m_pOwner && event->button() == Qt::LeftButton)
        m_pOwner->OnPictureClicked(this);
}

void CPictureStatic::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nClickMode == 1 && m_pOwner && !m_szNotice.isEmpty())
        m_pOwner->ShowTip(Translate(m_szNotice));
    QLabel::mouseMoveEvent(event);
}
