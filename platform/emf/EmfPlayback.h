#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Playback of enhanced metafiles into images, through an SVG made by libemf2svg.

// The metafile as an SVG document; empty when the converter refuses it.
QByteArray EmfToSvg(const QByteArray& emf);

// The metafile drawn over a white image of the given size (32-bit RGB); a null image when it
// cannot be played.
QImage PlayEmf(const QByteArray& emf, QSize size);
