#pragma once

#include <array>
#include <istream>
#include <string>

namespace hourly {

constexpr int kDaysPerYear = 365;
constexpr int kHoursPerYear = 8760;

// One city's typical year: the highest and lowest outdoor dry bulb of each day from
// 1 January (°C), and the design conditions the city is chosen by.
struct CityYear
{
    std::string name;
    double longitude = 0.0;
    double summerDry = 0.0; // design summer dry bulb, °C
    double winterDry = 0.0; // design winter dry bulb, °C
    std::array<double, kDaysPerYear> maxima{};
    std::array<double, kDaysPerYear> minima{};
};

// The weather file is binary, every number a little-endian 16-bit integer of tenths (°C or
// degrees): "CWD1", then one record per city: the name's length in one byte and the name
// (UTF-8), longitude, design summer and winter dry bulb, the 365 daily maxima, the 365 daily
// minima. Of the cities it holds, the one nearest the place is read: among those within 1° of
// longitude, the one whose design temperatures lie nearest the given ones; with none that
// near, the one with the nearest design temperatures anywhere. The data are read from a
// binary stream that can seek. False when they are no weather file, hold no city or end
// inside a record, or a day's minimum lies above its maximum.
bool ReadNearestCity(std::istream& data, double longitude, double summerDry, double winterDry,
                     CityYear& city);

} // namespace hourly
