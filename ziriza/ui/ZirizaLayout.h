#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Ziriza's windows are laid out in dialog units of a 9-point face that has the Chinese
// characters of their texts.
void SetZirizaFont(QWidget* window);
QRect Units(const QWidget* window, const QRect& units);
QSize Units(const QWidget* window, const QSize& units);

// Moves a window about to be shown into its screen's work area, frame and title bar included,
// or maximises it when it is larger: a table editor taller than the screen would open with its
// title bar above the top, where it can be neither moved nor closed by the mouse.
void KeepOnScreen(QWidget* window);
