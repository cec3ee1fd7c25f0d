#pragma once

#include <QString>

class QWidget;

// The width a window needs for its title to show whole in a window manager's title bar: the
// title in a bold face of the application's font (window managers draw titles so, and no
// larger), beside the bar's icon and its iconify, maximise and close buttons.
int TitleBarWidth(const QString& title);

// A dialog made as wide as its title needs: one of fixed size widened, its controls placed by
// hand kept in the middle; a resizable one no narrower than that.
void WidenForTitle(QWidget& dialog);
