#pragma once

#include <QString>

// Prints an HTML page as a reader's web browser prints it: Chromium without a display, in a
// profile of its own in a temporary folder (one per test process), so tests never touch the
// user's. Tests skip with Reason() where it is absent.
namespace BrowserPrint {

// Empty when pages can be printed; otherwise why not, for GTEST_SKIP().
QString Reason();

// The page printed to a PDF on the paper its style asks for, without the browser's own header
// and footer lines; false on failure (with the browser's output in *error).
bool PrintToPdf(const QString& page, const QString& pdf, QString* error);

} // namespace BrowserPrint
