#pragma once

#include <QByteArray>
#include <QString>

class QPainter;

// Bitmap twins of the drawings' metafiles: the picture at its natural size on the reference
// screen (the metafile's frame), on white, as a 24-bit Windows bitmap file.

// Writes "<name>.bmp" beside "<name>.emf". Only the file's final extension is replaced, and
// only when it is ".emf" (any case): a path without it would name the metafile itself, so
// nothing is written then. False when nothing was written.
bool ConvertEmfFileToBmp(const QString& emfPath);

// Writes the metafile (atomically) and its bitmap twin beside it, as ConvertEmfFileToBmp names
// it. A file that holds these bytes already, with a twin made after it, is left as it is:
// playing a metafile into a bitmap takes a while, and the drawings are written again on every
// calculation. False when either could not be written.
bool WriteEmfWithBmp(const QByteArray& emf, const QString& emfPath);

// True when the bitmap file was written.
bool ConvertEmfToBmp(const QString& emfPath, const QString& bmpPath);

// 1 when the picture was converted and its file written, else 0; a bitmap file that could not
// be written counts as a failure.
int RenderEmfToBmp(const QString& emfPath, const QString& bmpPath);

// Paints the painter's clip area, or its whole device when it does not clip, white.
void FillWhite(QPainter& painter);
