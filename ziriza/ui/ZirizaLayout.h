#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Ziriza's windows are laid out in dialog units of a 9-point face that has the Chinese
// characters of their texts.
void SetZirizaFont(QWidget* window);
QRect Units(const QWidget* window, const QRect& units);
QSize Units(const QWidget* window, const QSize& units);
