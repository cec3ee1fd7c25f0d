#include "core/base/EnglishUnits.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MmPerInch = 25.4;
constexpr double MmPerSixtyFourth = MmPerInch / 64; // 0.396875
// Far beyond any real dimension; keeps the conversions to int defined for odd data.
constexpr double MaxMm = 1e9;

} // namespace

QString FormatInchFraction(double mm)
{
    mm = std::isnan(mm) ? 0 : std::clamp(mm, -MaxMm, MaxMm);
    int inches = static_cast<int>(mm / MmPerInch);
    int numerator = static_cast<int>(std::lround((mm - inches * MmPerInch) / MmPerSixtyFourth));
    // A remainder that rounds up to a whole inch (or x / 25.4 falling just short of a whole
    // number) carries into the inches, so 76.2 mm reads 3-0/1 and not 2-1/1.
    if (numerator >= 64) {
        inches += numerator / 64;
        numerator %= 64;
    }
    int denominator = 64;
    ReduceFraction(numerator, denominator);
    if (inches != 0)
        return FormatNumber("%d-%d/%d", inches, numerator, denominator);
    return FormatNumber("%d/%d", numerator, denominator);
}

void ReduceFraction(int& numerator, int& denominator)
{
    // A zero denominator would halve forever.
    while (denominator != 0 && numerator % 2 == 0 && denominator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
}

QString ConvertDimensionsToInch(const QString& dimensions)
{
    QStringList parts;
    SplitString(parts, dimensions, QStringLiteral("*"));
    for (QString& part : parts)
        part = FormatInchFraction(LeadingNumber(part));
    return parts.join(QLatin1Char('*'));
}

QString GetLengthUnitLabel(int unit)
{
    switch (unit) {
    case 0:
        return QStringLiteral("mm");
    case 1:
        return QStringLiteral("Inch");
    default:
        return QString();
    }
}
