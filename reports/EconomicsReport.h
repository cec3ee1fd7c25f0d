#pragma once

#include <QString>
#include <QStringList>

class CProject;
class WordDocument;

// Computes the annual energy of every system of the project, in list order; one line
// "<system>: <why>" for each system left without a result.
QStringList CalculateAnnualEnergy(CProject& project);

// Writes "Economics Analysis.htm" into the window's results folder: per system its annual
// energy, the cooling and heating it met in the same hours (each in kWh) and its electricity
// cost, or why it has no result; then the project's total of the systems with a result. The path of
// the page, or empty when it could not be written (the user was told).
QString WriteEconomicsPage(const CProject& project);

// The same analysis as a Word document: the title, per system a heading and its figures or
// why it has none, the project's total.
void BuildEconomicsDocument(WordDocument& document, const CProject& project);

// Writes that document from the template "result\Economics Analysis" of the current language
// into a new file in the window's results folder and opens it. Its path, or empty when
// nothing was written (the user was told why: template missing or unusable, failed write).
QString ExportEconomicsDocument(const CProject& project);
