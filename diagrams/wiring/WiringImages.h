#pragma once

#include <QByteArray>
#include <QString>

class CProject;
class CUnitSystem;

// The drawings of a system's wiring that the reports show: "<key>_Electric.emf" and its bitmap
// twin "<key>_Electric.bmp" in the image folder of the window's results. They are written
// whenever the diagram is built; the results step accepts a system only when the drawing on disk
// was written by this run for what the system shows now, so drawings left by another project or
// an earlier state of this one never pass for current.

// The drawing's path for a system key ("System1") and an extension (".emf", ".bmp"). Slashes
// in the key become "_"; the folders of the path are left as they are.
QString WiringImagePath(const QString& keyName, const QString& extension);

// A fingerprint of everything the system's wiring drawing shows: its units, their titles,
// pictures and controllers, and the cable's text.
QByteArray WiringSignature(const CUnitSystem& system, const CProject& project);

// The drawing at the path was just written for a system of that fingerprint.
void RecordWiringImage(const QString& emfPath, const QByteArray& signature);
// The drawing at the path is no longer taken as written for any fingerprint.
void ForgetWiringImage(const QString& emfPath);
// Whether the drawing at the path, as it is on disk, was recorded for that fingerprint.
bool IsWiringImageFresh(const QString& emfPath, const QByteArray& signature);
// Whether the system's wiring drawing on disk was written for what the system shows now.
bool IsWiringDrawingFresh(const CUnitSystem& system, const CProject& project);

// The message that the drawing could not be written to the path.
QString WiringNotWrittenText(const QString& path);

// The results step's check of the wiring drawings: for every system in order, its drawing
// must be fresh; else the user is told which system's wiring drawing is missing and the
// answer is 0. Otherwise the piping calculation's result is the answer.
int CheckWiringImages(const CProject& project, int calculation);
