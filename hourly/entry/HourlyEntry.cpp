// The library's one entry. It keeps nothing between calls; it finds the weather data beside
// its own file, so the caller never has to change the process's current folder.
#include "hourly/HourlyApi.h"
#include "hourly/HourlyModel.h"

#include <cmath>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace {

// The weather file in the folder of this library's file; empty when that cannot be told.
std::filesystem::path WeatherFilePath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&WeatherFilePath), &info) || !info.dli_fname)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path() / kWeatherFileName;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
Get_HourlyLoad(const char* text, float longitude, float summerDry, float winterDry,
               float coolingRoom, float heatingRoom, float coolLoad, float heatLoad, float* hourly,
               float* work)
{
    for (const float value :
         {longitude, summerDry, winterDry, coolingRoom, heatingRoom, coolLoad, heatLoad})
        if (!std::isfinite(value))
            return 0;
    if (!hourly || !work)
        return 0;
    const std::filesystem::path path = WeatherFilePath();
    if (path.empty())
        return 0;
    std::ifstream weather(path, std::ios::binary);
    hourly::CityYear city;
    if (!weather || !hourly::ReadNearestCity(weather, longitude, summerDry, winterDry, city) ||
        !hourly::DesignYear(city, summerDry, winterDry, work))
        return 0;
    hourly::HourlyLoads({summerDry, winterDry, coolingRoom, heatingRoom, coolLoad, heatLoad}, work,
                        hourly);
    return 1;
}
