#pragma once

#include <QByteArray>
#include <QString>

class CProject;
struct CControllerCatalogue;

// The results report: the page result.htm of the window's results folder, of the whole
// project: its data, its bill of quantities with the chosen controllers, a chapter per
// refrigerant system (SystemChapter.h) and the pictures of the central controllers in use. It
// is written afresh every time, with a progress window of five steps per system and two more.
// The catalogue's first list is left with the project's controller counts.
//
// Returns the page's path, or the empty text when it could not be written (the old page
// stays, and the user has been told).
QString WriteResultReport(CProject& project, CControllerCatalogue& catalogue);

// Where the report is written.
QString ResultReportPath();

// What a viewer of the report at the path shows: its text and the pictures beside it in its
// image folder (names, sizes, times). Equal states show the same; empty when there is no
// report.
QByteArray ResultReportState(const QString& path);
