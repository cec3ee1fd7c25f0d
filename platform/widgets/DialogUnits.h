#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Geometry given in dialog units, in pixels of a window's font: four horizontal units are one
// average character width and eight vertical units one character height, as dialog templates
// measure them.
QRect DialogUnitsToPixels(const QWidget* dialog, const QRect& units);
QSize DialogUnitsToPixels(const QWidget* dialog, const QSize& units);
