#pragma once

#include <QString>

// What the report viewers give Qt's rich text to read of an HTML page: the page with the
// style attribute of each table cell moved into a rule of one style sheet before the body,
// the cell naming the rule by its class. Qt parses a style attribute afresh for every cell,
// and a large report has tens of thousands of cells of a handful of styles; a rule is
// parsed once. The page looks the same. A cell's custom properties ("--name-width: 9.7em;"),
// which only a browser's print reads, stay out of the sheet: Qt's CSS knows none, and a sheet
// holding one loses every rule after it, every cell's borders with them. Cells whose styles
// differ only in those share one rule, however many widths the page's names have.
//
// A cell keeps its own style when it has a class already or when its style holds '&', '<',
// '{' or '}' (which read differently in a style sheet). A page without a body tag, or
// without a cell to change, is given as it is.
QString ReportViewText(const QString& page);
