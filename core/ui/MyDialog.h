#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>

// The base of every dialog and page not drawn over a background picture: a light grey-blue
// face with black text and, when m_bDrag is set (small pop-up dialogs), moving the dialog by
// any free spot of its face as if by its caption. Controls keep their own clicks.
class CMyDialog : public QDialog
{
    Q_OBJECT
public:
    static QColor FaceColor() { return QColor(230, 235, 238); }

    explicit CMyDialog(QWidget* parent = nullptr);

    // Derived dialogs set it in their constructors: pages FALSE, pop-ups TRUE.
    bool m_bDrag = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
    QPoint m_grabOffset; // from the window's top-left corner to the grab point
};

// A CMyDialog whose face is transparent, for pages and step bars lying over the main window's
// background picture.
class CTransDialog : public CMyDialog
{
    Q_OBJECT
public:
    explicit CTransDialog(QWidget* parent = nullptr);
};
