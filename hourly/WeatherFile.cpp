#include "hourly/WeatherFile.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace hourly {

namespace {

constexpr char kMagic[4] = {'C', 'W', 'D', '1'};
constexpr double kSameLongitude = 1.0; // degrees
constexpr std::streamsize kDaysSize = 2 * kDaysPerYear * 2;

bool ReadTenths(std::istream& in, double& value)
{
    unsigned char bytes[2];
    if (!in.read(reinterpret_cast<char*>(bytes), 2))
        return false;
    value = std::int16_t(std::uint16_t(bytes[0] | bytes[1] << 8)) / 10.0;
    return true;
}

bool ReadHead(std::istream& in, CityYear& city)
{
    const int length = in.get();
    if (length <= 0)
        return false;
    city.name.resize(size_t(length));
    return in.read(city.name.data(), length) && ReadTenths(in, city.longitude) &&
           ReadTenths(in, city.summerDry) && ReadTenths(in, city.winterDry);
}

bool ReadDays(std::istream& in, CityYear& city)
{
    for (auto* days : {&city.maxima, &city.minima})
        for (double& value : *days)
            if (!ReadTenths(in, value))
                return false;
    for (int d = 0; d < kDaysPerYear; ++d)
        if (city.minima[size_t(d)] > city.maxima[size_t(d)])
            return false;
    return true;
}

double LongitudeApart(double a, double b)
{
    const double apart = std::fabs(std::fmod(a - b, 360.0));
    return std::min(apart, 360.0 - apart);
}

} // namespace

bool ReadNearestCity(std::istream& data, double longitude, double summerDry, double winterDry,
                     CityYear& city)
{
    char magic[sizeof kMagic];
    if (!data.read(magic, sizeof magic) || !std::equal(magic, magic + sizeof magic, kMagic))
        return false;
    std::streamoff at = sizeof magic, best = -1; // counted here: asking the stream costs a seek
    bool bestNear = false;
    double bestDistance = std::numeric_limits<double>::infinity();
    while (data.peek() != std::istream::traits_type::eof()) {
        const std::streamoff start = at;
        CityYear head;
        if (!ReadHead(data, head) || !data.ignore(kDaysSize) || data.gcount() != kDaysSize)
            return false;
        at += std::streamoff(1 + head.name.size() + 3 * 2) + kDaysSize;
        const bool near = LongitudeApart(head.longitude, longitude) <= kSameLongitude;
        const double distance =
            std::fabs(head.summerDry - summerDry) + std::fabs(head.winterDry - winterDry);
        if ((near && !bestNear) || (near == bestNear && distance < bestDistance)) {
            best = start;
            bestNear = near;
            bestDistance = distance;
        }
    }
    if (best < 0)
        return false;
    data.clear();
    return data.seekg(best) && ReadHead(data, city) && ReadDays(data, city);
}

} // namespace hourly
