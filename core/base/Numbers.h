#pragma once

#include <QString>

// Numbers in texts, always in the C locale: project files, databases and reports must read
// and write "0.5" even when the desktop uses a decimal comma.

// printf-style formatting ("%g", "%.1f", "%0.0f", "%d", ...).
QString FormatNumber(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The shortest text that reads back as exactly this number, never in exponent form
// ("12345.67", "1234567", "0.000025"): for numbers the user typed and must see again as typed.
QString ExactNumber(double value);

// The leading decimal number of a text, 0 when there is none: blanks are skipped, then an
// optional sign, digits with an optional point, and an optional exponent ("12.5 kW" -> 12.5).
double LeadingNumber(const QString& text);

// The leading whole number of a text, 0 when there is none ("12.9" -> 12, "-3x" -> -3),
// limited to the range of int.
int LeadingInt(const QString& text);
