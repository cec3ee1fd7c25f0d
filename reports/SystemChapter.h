#pragma once

#include "reports/ReportPictures.h"

class CHtmlFile;
class CProject;
class CUnitSystem;
class IProgress;

// The results report's chapter of one refrigerant system, numbered chapter: its bill of
// quantities, the specifications of its units against the loads they serve, its pipes and
// distributors, its piping drawing and its wiring drawing; one progress step after each of the
// five sections. Units' specifications are read again from the product database and the
// system's material list is rebuilt. A system without a piping tree gets a note in place of
// its specifications and the sections after them; a drawing not written for the system as
// it is now is named as missing rather than shown.
void WriteSystemChapter(CHtmlFile& page, const CProject& project, CUnitSystem& system, int chapter,
                        IProgress& progress);

// The drawings the system's chapter shows from their copies, as PublishPictures takes them.
QList<PictureCopy> SystemChapterDrawings(const CProject& project, const CUnitSystem& system);

// The section of the units' specifications (SystemUnitTable.cpp): the table, the water
// temperatures and the legend. 0 when the system has no piping tree (nothing written).
int WriteSpecifications(CHtmlFile& page, const CProject& project, CUnitSystem& system);
