#include "core/base/Calendar.h"

namespace {

constexpr int DaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int DaysInYear = 365;

} // namespace

bool HourOfYear(int month, int day, int& hour)
{
    if (month < 1 || month > 12)
        return false;
    const int before = DaysBeforeMonth[month - 1];
    if (day < 1 - before || day > DaysInYear - before)
        return false;
    hour = 24 * (before + day) - 24;
    return true;
}
