#pragma once

#include "hourly/WeatherFile.h"

namespace hourly {

// The share of the day's temperature range by which each hour (0 = midnight to 1 a.m.,
// local time) lies below the day's maximum: ASHRAE's daily temperature profile, lowest at
// 5 a.m. (1.00), highest at 3 p.m. (0.00).
extern const std::array<double, 24> kDailyRangeFraction;

// Cooling starts this far below the room temperature and heating this far below it: the
// building's internal and solar gains cover the rest.
constexpr double kCoolingBalanceBelowRoom = 4.0;  // K
constexpr double kHeatingBalanceBelowRoom = 10.0; // K

// The outdoor dry bulb of each hour of the city's typical year, stretched so that its
// hottest hour is the design summer dry bulb and its coldest the design winter dry bulb.
// False when the summer value does not lie above the winter one or the year is flat.
bool DesignYear(const CityYear& city, double summerDry, double winterDry, float* temperatures);

struct LoadDesign
{
    double summerDry = 0.0;   // °C
    double winterDry = 0.0;   // °C
    double coolingRoom = 0.0; // room temperature while cooling, °C
    double heatingRoom = 0.0; // room temperature while heating, °C
    double coolLoad = 0.0;    // design cooling load, W, at the summer design hour
    double heatLoad = 0.0;    // design heating load, W, negative, at the winter design hour
};

// The load of each hour from its outdoor temperature: cooling grows in proportion from its
// balance point to the design cooling load at the summer design temperature, heating from
// its balance point to the design heating load at the winter one; no load between the two
// balance points. Temperatures and loads of 8760 hours.
void HourlyLoads(const LoadDesign& design, const float* temperatures, float* loads);

} // namespace hourly
