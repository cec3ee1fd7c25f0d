#pragma once

#include "diagrams/framework/DiagramPicture.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdlib>

// Comparing a diagram's bitmap twin, played back from its metafile, with the diagram painted
// directly.

inline int ColourDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The player smooths one-pixel lines over two pixels at half strength: the smallest distance
// to the colour wanted among the pixel and its eight neighbours.
inline int NearestColourDistance(const QImage& image, QPoint at, const QColor& wanted)
{
    int best = INT_MAX;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            best = std::min(best, ColourDistance(image.pixelColor(at + QPoint(dx, dy)), wanted));
    return best;
}

// The diagram at zoom 1 on white, as large as its picture.
inline QImage PaintedDiagram(const CContainer& container, QSize size)
{
    QImage direct(size, QImage::Format_RGB32);
    direct.fill(Qt::white);
    QPainter painter(&direct);
    PaintDiagram(painter, container, 1.0);
    return direct;
}
