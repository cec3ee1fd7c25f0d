#pragma once

#include "diagrams/framework/DiagramRect.h"

#include <QPoint>
#include <QRectF>

// The smallest zoom a window accepts. The canvas conversions divide by the zoom, so it never
// reaches 0, whatever lower bound a window is given.
constexpr double kZoomFloor = 0.01;

// How one window shows the canvas: canvas units scaled by the zoom into the canvas bitmap,
// which the client area shows from the scroll position on.
//   canvas pixel = round(unit × zoom),  client = canvas pixel − scroll,
//   unit = round((client + scroll) / zoom).
// Each window has its own; entities that hit-test in client pixels are given the view of the
// window asking, never another window's.
struct CCanvasView
{
    double zoom = 1.0;
    QPoint scroll;

    QPoint ScreenToVirtual(QPoint client) const;
    // Both corners converted, then normalised.
    DiagramRect ScreenToVirtual(const DiagramRect& client) const;
    // Canvas edges (doubles) to client pixels, normalised.
    DiagramRect VirtualToScreen(double left, double top, double right, double bottom) const;
    DiagramRect VirtualToScreen(const DiagramRect& canvas) const;
    // A client point in the canvas pixels of lines built at this zoom: canvas units scaled
    // and cut toward zero (left alone at zoom 1).
    QPoint ScreenToCanvasPixels(QPoint client) const;
};

// A coordinate on the nearest multiple of the grid spacing; a spacing below 1 leaves it.
double SnapToGrid(double value, int spacing);
