#pragma once

#include <QRect>
#include <optional>
#include <string>

class QWidget;

// "x,y wxh", to name a place in a test's message.
std::string RectText(const QRect& rect);

// The frame of a window as the X server has it: the window the window manager put the window
// in, border included. None before the window manager has put the window in it and shown it,
// and where there is no X server.
std::optional<QRect> ServerFrame(const QWidget& window);

// Waits until the window manager has framed a shown window and the frame has settled, and
// returns it as the X server has it; at once where none frames windows (the offscreen
// platform). Settled: where the window is, as Qt has it, with the frame's margins, is the
// server's frame. Fails the test when the window never shows or is never framed.
QRect WaitForFrame(QWidget& window);
