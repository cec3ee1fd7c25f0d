#include "hourly/HourlyModel.h"

#include "brenvi/Scramble.h"
#include "core/testing/TempProgramFolder.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

using namespace hourly;

namespace {

CityYear FlatCity(double high, double low)
{
    CityYear city;
    city.maxima.fill(high);
    city.minima.fill(low);
    return city;
}

} // namespace

TEST(HourlyModel, DaysBecomeHoursStretchedToTheDesignTemperatures)
{
    // Every day from 20 to 30 °C, stretched onto -5 .. 35 °C: twice the range, 20 -> -5.
    std::vector<float> t(kHoursPerYear);
    ASSERT_TRUE(DesignYear(FlatCity(30.0, 20.0), 35.0, -5.0, t.data()));
    struct Case
    {
        int hour;
        double expected; // 30 - fraction x 10, then -5 + (that - 20) x 4
    };
    const Case cases[] = {
        {15, 35.0},                      // 3 p.m.: the day's maximum, the summer design value
        {5, -5.0},                       // 5 a.m.: the minimum, the winter design value
        {0, -5.0 + (30 - 8.2 - 20) * 4}, // midnight: 0.82 of the range below the maximum
        {12, -5.0 + (30 - 2.3 - 20) * 4},
        {8760 - 24 + 15, 35.0}, // the last day too
    };
    for (const Case& c : cases)
        EXPECT_NEAR(t[size_t(c.hour)], c.expected, 1e-4) << c.hour;

    // A year without a spread, or design values the wrong way round, makes no year.
    EXPECT_FALSE(DesignYear(FlatCity(20.0, 20.0), 35.0, -5.0, t.data()));
    EXPECT_FALSE(DesignYear(FlatCity(30.0, 20.0), 10.0, 10.0, t.data()));
    EXPECT_FALSE(DesignYear(FlatCity(30.0, 20.0), -5.0, 35.0, t.data()));
}

TEST(HourlyModel, LoadsGrowFromTheBalancePointsToTheDesignLoads)
{
    // Room 26 °C: cooling from 22 °C up to 10 kW at 35 °C, heating from 16 °C down to -6 kW
    // at -5 °C.
    const LoadDesign design{35.0, -5.0, 26.0, 26.0, 10000.0, -6000.0};
    struct Case
    {
        float outdoor;
        float load;
    };
    const Case cases[] =
        {
            {35.0f, 10000.0f}, {28.5f, 5000.0f}, {22.5f, 384.615f}, {22.0f, 0.0f},
            {19.0f, 0.0f},     {16.0f, 0.0f},    {5.5f, -3000.0f},  {-5.0f, -6000.0f},
            {40.0f, 10000.0f}, // beyond the design day the system gives no more than its design
            {-9.0f, -6000.0f},
        };
    std::vector<float> t(kHoursPerYear, 19.0f), loads(kHoursPerYear, -1.0f);
    for (size_t i = 0; i < std::size(cases); ++i)
        t[i] = cases[i].outdoor;
    HourlyLoads(design, t.data(), loads.data());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(loads[i], cases[i].load, 0.01) << cases[i].outdoor;
    EXPECT_EQ(loads[kHoursPerYear - 1], 0.0f);

    // A climate that never reaches a balance point asks for nothing on that side.
    const LoadDesign mild{21.0, 17.0, 26.0, 26.0, 10000.0, -6000.0};
    std::fill(t.begin(), t.end(), 21.0f);
    t[0] = 17.0f;
    HourlyLoads(mild, t.data(), loads.data());
    EXPECT_EQ(*std::max_element(loads.begin(), loads.end()), 0.0f);
    EXPECT_EQ(*std::min_element(loads.begin(), loads.end()), 0.0f);
}

// The delivered weather data against the heating degree days (base 18 °C) that China's
// thermal design code for buildings (GB 50176-2016) lists: about 2700 K·d for Beijing, 1540
// for Shanghai, 5030 for Harbin. The year is derived from design data only (data/README.md),
// so it may miss by a fifth; it must not miss the order of magnitude or the ranking.
TEST(HourlyModel, DeliveredYearsHaveTheHeatingDegreeDaysOfTheirCities)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("weather.dat"));
    ASSERT_TRUE(ScrambleFile((BuiltProgramDir() + QStringLiteral("/ut.dat")).toStdString(),
                             plain.toStdString(), ScrambleRule::Weather));
    std::ifstream weather(plain.toStdString(), std::ios::binary);

    struct Case
    {
        const char* city;
        double longitude, summer, winter;
        double degreeDays;
    };
    const Case cases[] = {
        {"BeiJing", 116.5, 33.5, -9.9, 2699},
        {"ShangHai", 121.4, 34.4, -2.2, 1540},
        {"HaErBin", 126.8, 30.7, -27.1, 5032},
    };
    for (const Case& c : cases) {
        CityYear city;
        weather.clear();
        weather.seekg(0);
        ASSERT_TRUE(ReadNearestCity(weather, c.longitude, c.summer, c.winter, city)) << c.city;
        EXPECT_EQ(city.name, c.city);
        std::vector<float> t(kHoursPerYear);
        ASSERT_TRUE(DesignYear(city, c.summer, c.winter, t.data()));
        double degreeDays = 0.0;
        for (int d = 0; d < kDaysPerYear; ++d) {
            double mean = 0.0;
            for (int h = 0; h < 24; ++h)
                mean += t[size_t(d * 24 + h)] / 24.0;
            degreeDays += std::max(0.0, 18.0 - mean);
        }
        EXPECT_NEAR(degreeDays, c.degreeDays, 0.25 * c.degreeDays) << c.city;
        // The design hours: 20 July at 3 p.m. and 19 January at 5 a.m.
        EXPECT_FLOAT_EQ(t[200 * 24 + 15], float(c.summer)) << c.city;
        EXPECT_FLOAT_EQ(t[18 * 24 + 5], float(c.winter)) << c.city;
    }
}
