#pragma once

#include <QString>

class QLabel;
class QWidget;

// A shown, centred label in the band from x1 to x2 (2 pixels in from each end) and 8 pixels
// above and below y of parent, in the panel font (the parent's font while there is none).
// The parent owns the label; the caller may delete it earlier.
QLabel* CreateLabel(QWidget* parent, const QString& text, int x1, int y, int x2);
