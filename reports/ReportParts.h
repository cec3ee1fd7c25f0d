#pragma once

#include <QList>
#include <QString>

class CHtmlFile;
class CMaterial;
class CTable;

// The pieces both levels of the results report write: lengths and pipe sizes in the
// project's length unit, material rows, and tables of texts and pictures.

// "%.1fm" of the metres, or "%.1fft" of them in feet when unit is 1.
QString ReportLength(double metres, int unit);
// The size as the length unit shows it.
QString ReportPipeSize(const QString& size);

// One row per line of the material list from row 1 on (units, branch joints, MS boxes,
// four-way distributors, pipes), lines of no quantity or no length left out; returns the
// next free row. Columns: model, quantity, description.
int FillMaterialRows(CTable& table, const CMaterial& material, int unit);
// Header texts of a material table in row 0.
void SetMaterialHeader(CTable& table);

// A table of texts from the template's text style; its first headerRows rows are the header,
// its columns nameColumns hold names a user typed (CHtmlTable::SetTable).
void WriteTextTable(CHtmlFile& page, const CTable& table, int headerRows,
                    const QList<int>& nameColumns = {});
// A picture of the page, src relative to the page, at width percent.
void WritePicture(CHtmlFile& page, const QString& src, int width);
// The picture at the path, shown from its copy "<name>.png" beside the page
// (ReportPictures.h); false, with nothing written, when it cannot be read or copied.
bool WritePictureCopy(CHtmlFile& page, const QString& path, const QString& name, int width);
