#pragma once

#include <QString>

// Lengths for reports in English units: inches with a fraction in steps of 1/64 inch.

// "%d-%d/%d" (whole inches, numerator, denominator), or "%d/%d" below one inch: 38.1 mm
// gives "1-1/2", 9.5 mm gives "3/8", 25.4 mm gives "1-0/1", 0 mm gives "0/1".
QString FormatInchFraction(double mm);

// Halves both while both are even (32/64 becomes 1/2, 0/64 becomes 0/1).
void ReduceFraction(int& numerator, int& denominator);

// A dimension text in mm with parts joined by "*" (width*height*depth), each part written as
// FormatInchFraction does, joined by "*" again.
QString ConvertDimensionsToInch(const QString& dimensions);

// "mm" for 0 (metric), "Inch" for 1 (English), else the empty text.
QString GetLengthUnitLabel(int unit);
