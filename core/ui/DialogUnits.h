#pragma once

#include <QRect>
#include <QSize>

class QFont;

// Dialog units to pixels for a dialog's font, as dialog templates measure their controls:
// a horizontal unit is a quarter of the font's average character width, a vertical unit an
// eighth of its height.
QSize DialogUnitsToPixels(const QFont& font, const QSize& units);
QRect DialogUnitsToPixels(const QFont& font, const QRect& units);
