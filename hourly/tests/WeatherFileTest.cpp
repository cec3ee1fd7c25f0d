#include "hourly/WeatherFile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

std::string Tenths(double value)
{
    const auto raw = std::uint16_t(std::int16_t(std::lround(value * 10)));
    return {char(raw & 0xFF), char(raw >> 8)};
}

// A city record whose days all run from `low` to `high`.
std::string City(const std::string& name, double longitude, double summer, double winter,
                 double high = 30.0, double low = 20.0)
{
    std::string record =
        char(name.size()) + name + Tenths(longitude) + Tenths(summer) + Tenths(winter);
    for (int d = 0; d < hourly::kDaysPerYear; ++d)
        record += Tenths(high);
    for (int d = 0; d < hourly::kDaysPerYear; ++d)
        record += Tenths(low);
    return record;
}

// Two cities on one meridian, one of another climate nearby, one across the date line, and
// one far away with the climate the cases below ask for.
const std::string kFile = "CWD1" + City("Hot", 113.3, 34.2, 5.2) +
                          City("Cold", 113.3, 30.9, -18.9) + City("Near", 113.9, 35.0, 6.0) +
                          City("Dateline", -179.9, 25.0, 15.0) + City("Far", 60.0, 33.0, -5.0);

} // namespace

TEST(WeatherFile, TheNearestCityIsRead)
{
    struct Case
    {
        double longitude, summer, winter;
        const char* city;
    };
    const Case cases[] = {
        {113.3, 34.2, 5.2, "Hot"},       // exact
        {113.3, 31.0, -19.0, "Cold"},    // same meridian: the design temperatures decide
        {114.2, 34.9, 6.0, "Near"},      // within 1°, nearer in climate than "Hot"
        {112.5, 35.0, 6.0, "Hot"},       // "Near" lies more than 1° away
        {113.3, 33.0, -5.0, "Hot"},      // a city within 1° before a better climate far away
        {179.8, 33.0, -5.0, "Dateline"}, // 0.3° apart across the date line
        {10.0, 30.0, -17.0, "Cold"},     // nothing within 1°: the nearest climate anywhere
    };
    for (const Case& c : cases) {
        hourly::CityYear city;
        std::istringstream in(kFile);
        ASSERT_TRUE(hourly::ReadNearestCity(in, c.longitude, c.summer, c.winter, city)) << c.city;
        EXPECT_EQ(city.name, c.city) << c.longitude;
    }
    hourly::CityYear city;
    std::istringstream in(kFile);
    ASSERT_TRUE(hourly::ReadNearestCity(in, -179.9, 25.0, 15.0, city));
    EXPECT_DOUBLE_EQ(city.longitude, -179.9);
    EXPECT_DOUBLE_EQ(city.summerDry, 25.0);
    EXPECT_DOUBLE_EQ(city.winterDry, 15.0);
    EXPECT_DOUBLE_EQ(city.maxima[364], 30.0);
    EXPECT_DOUBLE_EQ(city.minima[0], 20.0);
}

TEST(WeatherFile, DamagedFilesAreRefused)
{
    const std::string hot = City("Hot", 113.3, 34.2, 5.2);
    const struct
    {
        const char* what;
        std::string data;
    } cases[] = {
        {"empty", ""},
        {"no tag", hot},
        {"another tag", "CWD2" + hot},
        {"no city", "CWD1"},
        {"a day missing", "CWD1" + hot.substr(0, hot.size() - 2)},
        {"a byte more", "CWD1" + hot + "x"},
        {"a name without letters", "CWD1" + City("", 113.3, 34.2, 5.2)},
        {"a damaged city after a good one",
         "CWD1" + hot + City("Cold", 113.3, 30.9, -18.9).substr(0, 12)},
        {"minimum above maximum", "CWD1" + City("Hot", 113.3, 34.2, 5.2, 20.0, 30.0)},
    };
    for (const auto& c : cases) {
        hourly::CityYear city;
        std::istringstream in(c.data);
        EXPECT_FALSE(hourly::ReadNearestCity(in, 113.3, 34.2, 5.2, city)) << c.what;
    }
}
