#pragma once

#include <QCursor>

// The cursors of wheel zooming: a magnifying glass with a plus or a minus sign, 32 x 32, hot
// spot at the glass's centre (9, 8).
QCursor ZoomCursor(bool zoomIn);
