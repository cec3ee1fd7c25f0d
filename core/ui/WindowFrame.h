#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// How far a shown window's frame, title bar included, reaches beyond the window on each side:
// under X11 as the window manager tells it (_NET_FRAME_EXTENTS), as Qt measures the frame where
// a window manager framed the window without telling it, none before it has framed the window;
// elsewhere as Qt knows it. The window's frame is its geometry() with these margins. Under X11 the
// margins never come from the server's idea of where the window is: Qt's geometry changes at once
// with resize() and move(), the server's only once the window manager has acted on them.
QMargins FrameMargins(const QWidget& window);

// Where a window goes so that its frame lies within the work area; a frame larger than the work
// area keeps its top-left corner, the title bar, inside.
QRect PlacedWithin(const QRect& window, const QMargins& frame, const QRect& work);
