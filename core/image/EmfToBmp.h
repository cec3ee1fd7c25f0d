#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

// Bitmap twins of the drawings' metafiles: the picture at its natural size on the reference
// screen (the metafile's frame), on white, as a 24-bit Windows bitmap file.

// Writes "<name>.bmp" beside "<name>.emf". Only the file's final extension is replaced, and
// only when it is ".emf" (any case): a path without it would name the metafile itself, so
// nothing is written then. False when nothing was written.
bool ConvertEmfFileToBmp(const QString& emfPath);

// Writes a drawing's metafile (atomically) and its bitmap twin beside it, as ConvertEmfFileToBmp
// names it, both painted by paint on a picture of the size: the twin is painted straight into
// the bitmap, at the metafile's frame size, rather than played from the metafile, which takes
// far longer. A metafile that holds these bytes already, with a whole twin made after it, is
// left as it is: the drawings are written again on every calculation. Neither file is forced
// to disk (DiskSync::Deferred). While copies are ahead
// (CopyTwinsAhead) the twin's PNG copy is started beside it. Inside a TwinsWrittenAhead scope
// the twin and its copy are left to a worker, and only a twin that cannot take its place (a
// folder in the way) is known as failed on return; the scope tells the others at its end.
// False when either could not be written.
bool WriteDrawingWithBmp(QSize size, const std::function<void(QPainter&)>& paint,
                         const QString& emfPath);

// True when the bitmap file was written.
bool ConvertEmfToBmp(const QString& emfPath, const QString& bmpPath);

// 1 when the picture was converted and its file written, else 0; a bitmap file that could not
// be written counts as a failure.
int RenderEmfToBmp(const QString& emfPath, const QString& bmpPath);

// Paints the painter's clip area, or its whole device when it does not clip, white.
void FillWhite(QPainter& painter);
