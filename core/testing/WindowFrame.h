#pragma once

#include <QRect>
#include <string>

class QWidget;

// "x,y wxh", to name a place in a test's message.
std::string RectText(const QRect& rect);

// Waits until the window manager has framed a shown window and returns its frame as the
// window manager has it; at once where none frames windows (the offscreen platform). Fails the
// test when the window never shows or is never framed.
QRect WaitForFrame(QWidget& window);
