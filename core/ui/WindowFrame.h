#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

// A shown window's frame, title bar included, as the window manager has put it around the
// window; none where the window system does not tell (not X11) or before the window is framed.
// Qt keeps a frame it read while the window manager was still framing a window until that
// window next moves, so a window may never learn its own title bar from Qt.
std::optional<QRect> FramedGeometry(const QWidget& window);

// The window's frame: as the window manager has it where it tells, else as Qt knows it.
QRect FrameGeometry(const QWidget& window);

// How far the frame reaches beyond the window on each side; none before it is framed.
QMargins FrameMargins(const QWidget& window);
