#pragma once

#include <array>

// One value per hour 0 to 23 of the design day, in solar time (noon is hour 12).
constexpr int HoursPerDay = 24;
using HourSeries = std::array<double, HoursPerDay>;
