#pragma once

#include <QIcon>

// The small box drawn beside a context menu's commands: filled RGB(52, 174, 204), framed black.
QIcon MenuSwatchIcon();
