// Moist-air properties against published psychrometric values (ASHRAE Handbook -
// Fundamentals, psychrometric tables and equations).
#include "load/AirState.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct SaturationCase
{
    double t;
    double pascal; // published saturation pressure
};

TEST(AirStateTest, SaturationPressureMatchesPublishedTable)
{
    const SaturationCase cases[] = {
        {-10.0, 259.9}, {0.0, 611.2},    {10.0, 1228.1},  {20.0, 2338.8},
        {30.0, 4246.9}, {50.0, 12352.0}, {90.0, 70183.0},
    };
    for (const SaturationCase& c : cases)
        EXPECT_NEAR(SaturationPressure(c.t), c.pascal, c.pascal * 0.001) << c.t << " °C";
}

TEST(AirStateTest, SaturationPressureAtAndAboveBoilingFollowsWater)
{
    // 101.42 kPa at 100 °C and 198.7 kPa at 120 °C (steam tables); over ice it would be
    // 244 kPa at 100 °C.
    EXPECT_NEAR(SaturationPressure(100.0), 101418.0, 200.0);
    EXPECT_NEAR(SaturationPressure(120.0), 198670.0, 1000.0);
}

TEST(AirStateTest, DryAndWetBulbGivePublishedHumidityRatio)
{
    // 20 °C dry, 18 °C wet bulb at 101325 Pa: W = 12.10 g/kg, RH 83 %, h 50.8 kJ/kg.
    CAirState air;
    air.m_dbPressure = 101325.0;
    air.SetDryWet(20.0, 18.0);
    EXPECT_NEAR(air.m_dbHumidity, 12.10, 0.12);
    EXPECT_NEAR(air.m_dbRH, 0.83, 0.01);
    EXPECT_NEAR(air.m_dbEnthalpy, 50.8, 0.5);
    EXPECT_NEAR(air.m_dbDensity, 1.19, 0.01);
    EXPECT_DOUBLE_EQ(air.m_dbWetBulb, 18.0);
}

TEST(AirStateTest, WetBulbBelowFreezingIsOverIce)
{
    // Humidity ratio by the psychrometric equation over ice (ASHRAE Handbook - Fundamentals,
    // 2017, Psychrometrics, Eq. 35) with the published saturation pressure over ice at the wet
    // bulb. The equation over water gives 2 % to 13 % less.
    struct Case
    {
        double t, tw, pws; // °C, °C, Pa
    };
    const Case cases[] = {{-5, -6, 368.56}, {2, -1, 562.92}, {-10, -12, 217.32}, {0, -2, 517.72}};
    for (const Case& c : cases) {
        const double B = 101325.0;
        const double ws = 0.621945 * c.pws / (B - c.pws);
        const double w = ((2830 - 0.24 * c.tw) * ws - 1.006 * (c.t - c.tw)) /
                         (2830 + 1.86 * c.t - 2.1 * c.tw) * 1000.0;
        CAirState air;
        air.m_dbPressure = B;
        air.SetDryWet(c.t, c.tw);
        EXPECT_NEAR(air.m_dbHumidity, w, w * 0.01) << c.t << " / " << c.tw << " °C";
    }
}

TEST(AirStateTest, DryBulbAndHumidityFindTheWetBulb)
{
    // 30 °C, 50 % at 101325 Pa: wet bulb 22.0 °C, W 13.3 g/kg.
    CAirState air;
    air.m_dbPressure = 101325.0;
    air.SetDryRH(30.0, 0.5);
    EXPECT_NEAR(air.m_dbWetBulb, 22.0, 0.15);
    EXPECT_NEAR(air.m_dbHumidity, 13.3, 0.15);
}

TEST(AirStateTest, NewStateIsTwentyDegreesHalfSaturated)
{
    const CAirState air;
    EXPECT_DOUBLE_EQ(air.m_dbPressure, 101000.0);
    EXPECT_DOUBLE_EQ(air.m_dbDryBulb, 20.0);
    EXPECT_DOUBLE_EQ(air.m_dbRH, 0.5);
    EXPECT_NEAR(air.m_dbWetBulb, 13.7, 0.11);
}

TEST(AirStateTest, PressureOutsideThePlausibleRangeMeansStandardAtmosphere)
{
    CAirState reference;
    reference.m_dbPressure = 101325.0;
    reference.SetDryWet(30.0, 24.0);
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), 98.5, 985.0, 2e5}) {
        CAirState air;
        air.m_dbPressure = bad;
        air.SetDryWet(30.0, 24.0);
        EXPECT_DOUBLE_EQ(air.m_dbHumidity, reference.m_dbHumidity) << bad;
        EXPECT_DOUBLE_EQ(air.m_dbDensity, reference.m_dbDensity) << bad;
        EXPECT_DOUBLE_EQ(air.m_dbPressure, 101325.0) << bad;
    }
}

TEST(AirStateTest, EdgesOfTheHelpers)
{
    EXPECT_EQ(DewPointFromVapourPressure(0.0), 0.0);
    // Dew point of 20 °C / 50 % (pv 1169 Pa) is 9.3 °C.
    EXPECT_NEAR(DewPointFromVapourPressure(1169.4), 9.3, 0.2);
    // Far above the saturated enthalpy at 80 °C nothing lies within 100 kJ/kg.
    EXPECT_EQ(WetBulbFromEnthalpy(101325.0, 5000.0), -1.0);
    // A wet bulb above the dry bulb still gives a humidity ratio, beyond saturation.
    CAirState air;
    air.SetDryWet(20.0, 22.0);
    EXPECT_GT(air.m_dbRH, 1.0);
}

} // namespace
