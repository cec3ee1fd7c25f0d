#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// Mouse input as an X server delivers it: to the widget under the pointer
// (QApplication::widgetAt), whatever widget the test means. The point is in `widget`'s
// coordinates; false, and nothing sent, when no widget of the program lies under it.
bool ClickAt(const QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
bool DoubleClickAt(const QWidget* widget, QPoint at);
// A right click as an X server delivers it: the press to the window under the pointer, which
// gives the widget there its press and then its context-menu event; the release to the pop-up
// the press opened, which holds the pointer, or else to the same window.
bool RightClickAt(const QWidget* widget, QPoint at);
// The centre of the widget.
bool Click(const QWidget* widget);

// Shows the top-level window and waits until it is the active one, so that clicks move the
// keyboard focus as they do on a desktop.
void ShowActive(QWidget* window);
