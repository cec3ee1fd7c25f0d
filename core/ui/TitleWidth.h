#pragma once

#include <QString>

class QWidget;

// The width a window needs for its title to show whole in a window manager's title bar: the
// title in a bold face of the application's font (window managers draw titles so, and no
// larger), beside the bar's icon and its iconify, maximise and close buttons.
int TitleBarWidth(const QString& title);

// A dialog of fixed size, its controls placed by hand, made as wide as its title needs; its
// controls keep their places in the middle.
void WidenForTitle(QWidget& dialog);
