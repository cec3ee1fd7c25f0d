#pragma once

#include <QList>
#include <QString>

// The pictures a report shows lie beside it, in the image\ of its window's results folder
// (ResultsFolder.h), as PNG files: the results folder then holds everything its pages show and
// can be sent on as it is, and a drawing takes a small part of the room its bitmap takes.

// Writes the picture at the path as "<name>.png" into the results' image\; returns its address
// relative to the report's page ("image/<name>.png"), or the empty text when the picture
// cannot be read or its copy cannot be written.
QString PublishPicture(const QString& path, const QString& name);

struct PictureCopy
{
    QString path, name;
};

// Makes the copies PublishPicture makes of these pictures, several at once on the machine's
// cores; PublishPicture then finds them made.
void PublishPictures(const QList<PictureCopy>& pictures);

// The PNG copy of the picture at the path that this run made, when neither has changed
// since; the empty text otherwise.
QString CurrentPictureCopy(const QString& path);

// The name a picture of the catalogue keeps beside the report: its file's name without the
// extension.
QString PictureName(const QString& path);
