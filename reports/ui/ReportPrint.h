#pragma once

#include <memory>

class QPageLayout;
class QPrinter;
class QTextDocument;

// Printing of the HTML reports as the viewers show them.

// The report's paper until the user chooses another: A4 across, so that the sixteen columns of
// the units' specifications stay legible; 15 mm at the top and bottom, 12 mm at the sides.
void SetReportPage(QPrinter& printer);

// What the pages are printed on: paper (a printer, the preview) or a file whose text is read
// back (a PDF). Lines break where they do on either; a file's pages are also rid of the marks
// that steer line breaking, which a PDF carries as glyphs that readers take for gaps inside
// words. That costs laying the pages out once more, so only a file pays for it.
enum class PrintedOn
{
    Paper,
    File,
};

// A copy of the report laid out in pages of the paper's printed area (table heads stay with
// their first rows and repeat on each page a table runs onto, no table row is split over two
// pages, no column is narrower than its lines), its pictures no larger than a page takes them,
// drawn from all their pixels. Where a table is too wide for the paper even with its long names
// broken, the pages are larger, in the printed area's proportions, to be printed smaller (as
// QTextDocument::print scales them).
std::unique_ptr<QTextDocument> PagedReport(const QTextDocument& report, const QPageLayout& page,
                                           PrintedOn on = PrintedOn::Paper);

// The report on the printer's paper within its margins (an unpaged document would get two
// centimetres of Qt's own on top of them), named after the page's title.
void PrintReport(const QTextDocument& report, QPrinter& printer);
