#include "core/ui/testing/PointerInput.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* under(const QWidget* widget, QPoint at, QPoint& local)
{
    const QPoint global = widget->mapToGlobal(at);
    QWidget* target = QApplication::widgetAt(global);
    if (target)
        local = target->mapFromGlobal(global);
    return target;
}

} // namespace

bool ClickAt(const QWidget* widget, QPoint at, Qt::MouseButton button)
{
    QPoint local;
    QWidget* target = under(widget, at, local);
    if (!target)
        return false;
    QTest::mouseClick(target, button, Qt::NoModifier, local);
    return true;
}

bool DoubleClickAt(const QWidget* widget, QPoint at)
{
    QPoint local;
    QWidget* target = under(widget, at, local);
    if (!target)
        return false;
    // As a server sends it: press and release, then the second press as a double click.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
    return true;
}

bool RightClickAt(const QWidget* widget, QPoint at)
{
    QPoint local;
    QWidget* target = under(widget, at, local);
    if (!target)
        return false;
    const QPoint global = target->mapToGlobal(local);
    QWindow* window = target->window()->windowHandle();
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, window->mapFromGlobal(global));
    if (QWidget* popup = QApplication::activePopupWidget())
        window = popup->windowHandle();
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, window->mapFromGlobal(global));
    return true;
}

bool Click(const QWidget* widget)
{
    return ClickAt(widget, widget->rect().center());
}

void ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
}
