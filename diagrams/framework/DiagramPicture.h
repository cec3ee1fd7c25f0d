#pragma once

#include "diagrams/framework/DiagramRect.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class CContainer;
class QPainter;

// A diagram as a picture: the drawings the reports show are metafiles of every entity at
// zoom 1, with a bitmap twin painted as the metafile.

// The picture's frame in 0.01 mm: (0, 0, (R + 130) × 35, (B + 2) × 35), R and B the largest
// right and bottom edges of the entities (0 without entities), products cut toward zero.
DiagramRect DiagramPictureFrame(const CContainer& container);

// The frame's size in pixels of the reference screen the metafiles are made for.
QSize DiagramPicturePixels(const DiagramRect& frame);

// Every entity in drawing order at the zoom, without selection markers; the selection stays.
void PaintDiagram(QPainter& painter, const CContainer& container, double zoom);

// The diagram's metafile; empty when it could not be made.
QByteArray DiagramEmf(const CContainer& container);
// Writes the diagram's metafile (atomically); false when nothing could be written.
bool WriteDiagramEmf(const CContainer& container, const QString& path);
// Writes the diagram's metafile and its bitmap twin (WriteDrawingWithBmp).
bool WriteDiagramWithBmp(const CContainer& container, const QString& emfPath);
