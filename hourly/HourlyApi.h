#pragma once

// What Brenvi and the hourly-load library agree on. The library is a shared object; Brenvi
// unpacks it and the weather data into one private folder, loads it and calls its entry.

// The entry's name in the library.
inline constexpr const char* kHourlyEntryName = "Get_HourlyLoad";
// The weather data's file name; the library reads it from the folder it was loaded from.
inline constexpr const char* kWeatherFileName = "city_weather.dat";

// text (names nothing yet), longitude (°), design summer and winter dry bulb (°C), room
// temperature while cooling and while heating (°C), design cooling load (W, positive),
// design heating load (W, negative), the 8760 hourly loads it writes (W; cooling positive,
// heating negative), and a work area of 8760 values (left holding the hourly outdoor dry
// bulb). 1 when the loads were written; 0 when they could not be computed (weather data
// missing or damaged, design temperatures that do not make a year), the loads then
// untouched.
using HourlyLoadEntry = int (*)(const char* text, float longitude, float summerDry, float winterDry,
                                float coolingRoom, float heatingRoom, float coolLoad,
                                float heatLoad, float* hourly, float* work);
