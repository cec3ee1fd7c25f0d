#include "ziriza/ui/ZirizaLayout.h"

#include "core/ui/DialogUnits.h"
#include "core/ui/WindowFrame.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The frame the window manager gives the window: until it has framed it, the frame of
// another window it framed stands for it.
QMargins ExpectedFrame(const QWidget* window)
{
    if (const QMargins own = FrameMargins(*window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible())
            if (const QMargins frame = FrameMargins(*other); !frame.isNull())
                return frame;
    return {};
}

} // namespace

void SetZirizaFont(QWidget* window)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"), 9);
    font.setStyleHint(QFont::SansSerif);
    window->setFont(font);
}

QRect Units(const QWidget* window, const QRect& units)
{
    return DialogUnitsToPixels(window->font(), units);
}

QSize Units(const QWidget* window, const QSize& units)
{
    return DialogUnitsToPixels(window->font(), units);
}

void KeepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    const QMargins frame = ExpectedFrame(window);
    const QRect outer = window->geometry().marginsAdded(frame);
    // One larger than the work area is maximised: the window manager then fits it, frame and
    // all, where a guess of its frame (a resizable one has a grip) may fall short.
    const bool resizable = window->minimumSize() != window->maximumSize();
    if (resizable && (outer.width() > work.width() || outer.height() > work.height())) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    window->setGeometry(PlacedWithin(window->geometry(), frame, work));
}
