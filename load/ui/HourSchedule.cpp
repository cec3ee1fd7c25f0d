#include "load/ui/HourSchedule.h"

#include "core/base/Numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

ScheduleValue CheckScheduleValue(const QString& text)
{
    bool isNumber = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &isNumber);
    if (!isNumber || !std::isfinite(value))
        return {0.0, QStringLiteral("Please enter a number.")};
    if (value < ScheduleMinimum || value > ScheduleMaximum)
        return {0.0,
                QStringLiteral("Please enter a number between %1 and %2.")
                    .arg(FormatNumber("%g", ScheduleMinimum), FormatNumber("%g", ScheduleMaximum))};
    return {value, {}};
}

void SetScheduleHours(HourSeries& hours, int first, int last, double value)
{
    first = std::max(first, 0);
    last = std::min(last, HoursPerDay - 1);
    for (int h = first; h <= last; ++h)
        hours[h] = value;
}
