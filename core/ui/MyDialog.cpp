#include "core/ui/MyDialog.h"

#include <QMouseEvent>
#include <QWindow>

CMyDialog::CMyDialog(QWidget* parent) : QDialog(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FaceColor());
    pal.setColor(QPalette::Button, FaceColor());
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
}

void CMyDialog::mousePressEvent(QMouseEvent* event)
{
    // Presses reach the dialog only where no control takes them: its free face.
    if (!m_bDrag || event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    // The window manager moves the window where it can; elsewhere we follow the mouse.
    if (isWindow() && windowHandle() && windowHandle()->startSystemMove()) {
        return;
    }
    m_dragging = true;
    m_grabOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CMyDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - m_grabOffset);
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void CMyDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

CTransDialog::CTransDialog(QWidget* parent) : CMyDialog(parent)
{
    // Nothing is erased, so the parent's picture shows through the face and the texts. Only
    // the face: buttons keep the face colour of CMyDialog and look like buttons.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::transparent);
    setPalette(pal);
}
