#include "load/SolarData.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degree = Pi / 180.0;
// Declination of the design day (late July).
constexpr double DesignDeclination = 20.109;

// The textbook solar position: sin(alt) = sin(lat) sin(dec) + cos(lat) cos(dec) cos(hour
// angle); azimuth from south, positive west, from atan2.
struct SunPosition
{
    double altitude, azimuth; // degrees
};
SunPosition StandardSunPosition(double latitude, int hour)
{
    const double phi = latitude * Degree, delta = DesignDeclination * Degree;
    const double omega = (hour - 12) * 15.0 * Degree;
    const double altitude = std::asin(std::sin(phi) * std::sin(delta) +
                                      std::cos(phi) * std::cos(delta) * std::cos(omega));
    const double azimuth = std::atan2(std::sin(omega) * std::cos(delta),
                                      std::sin(phi) * std::cos(delta) * std::cos(omega) -
                                          std::cos(phi) * std::sin(delta));
    return {altitude / Degree, azimuth / Degree};
}

TEST(SolarDataTest, DeclinationOfTheDesignDay)
{
    const CSolarData day(23, 113, 4, 35, 35);
    EXPECT_NEAR(day.m_dbDeclination / Degree, DesignDeclination, 0.001);
}

TEST(SolarDataTest, SunPositionMatchesStandardFormula)
{
    for (double latitude : {0.0, 23.0, 40.0, -30.0}) {
        const CSolarData day(latitude, 0, 4, 30, 30);
        for (int hour : {6, 8, 10, 13, 15, 18}) {
            const SunPosition sun = StandardSunPosition(latitude, hour);
            // The reference declination is rounded to 0.001°.
            EXPECT_NEAR(day.m_dbAltitude[hour] / Degree, sun.altitude, 1e-3)
                << latitude << " " << hour;
            if (sun.altitude > 0.0) {
                EXPECT_NEAR(day.m_dbAzimuth[hour] / Degree, sun.azimuth, 1e-3)
                    << latitude << " " << hour;
            }
        }
    }
    const CSolarData guangzhou(23, 113, 4, 35, 35);
    EXPECT_NEAR(guangzhou.m_dbAltitude[12] / Degree, 87.1, 0.05);
    EXPECT_NEAR(guangzhou.m_dbAltitude[6] / Degree, 7.7, 0.05);
}

TEST(SolarDataTest, SunInTheZenithHasAUsableAzimuth)
{
    // At a latitude equal to the declination the noon sun stands in the zenith.
    const double declination = CSolarData(0, 0, 4, 30, 30).m_dbDeclination / Degree;
    const CSolarData day(declination, 0, 4, 30, 30);
    for (int h = 0; h < HoursPerDay; ++h) {
        EXPECT_TRUE(std::isfinite(day.m_dbAzimuth[h])) << h;
        for (int k = 0; k < FacadeCount; ++k)
            EXPECT_TRUE(std::isfinite(day.m_dbWallTotal[k][h])) << h;
    }
    EXPECT_NEAR(day.m_dbAltitude[12], Pi / 2, 1e-4);
}

TEST(SolarDataTest, OutdoorTemperatureFollowsDailyVariation)
{
    const CSolarData flat(23, 113, 4, 35, 35);
    for (double t : flat.m_dbOutdoorTemp)
        EXPECT_DOUBLE_EQ(t, 35.0);
    const CSolarData varied(23, 113, 4, 30, 35.2);
    EXPECT_NEAR(varied.m_dbOutdoorTemp[14], 35.2, 1e-9);
    EXPECT_NEAR(varied.m_dbOutdoorTemp[5], 25.3, 1e-9);
}

TEST(SolarDataTest, LowSunGivesNoDirectOrGlobalIrradiance)
{
    const CSolarData day(23, 113, 4, 35, 35);
    for (int h = 0; h < HoursPerDay; ++h) {
        if (day.m_dbAltitude[h] / Degree > 6.0)
            continue;
        EXPECT_EQ(day.m_dbDirectNormal[h], 0.0) << h;
        EXPECT_EQ(day.m_dbGlobalHorizontal[h], 0.0) << h;
        EXPECT_EQ(day.m_dbGlassDirect[FacadeEast][h], 0.0) << h;
        EXPECT_EQ(day.m_dbGlassDiffuse[h], 0.0) << h;
    }
}

TEST(SolarDataTest, EastAndWestMirrorAroundNoon)
{
    const CSolarData day(23, 113, 4, 35, 35);
    for (int h = 1; h < 12; ++h)
        EXPECT_NEAR(day.m_dbWallTotal[FacadeEast][h], day.m_dbWallTotal[FacadeWest][24 - h], 1e-6);
    // Facades the sun is behind receive only the diffuse part.
    EXPECT_DOUBLE_EQ(day.m_dbWallTotal[FacadeWest][8], day.m_dbWallDiffuse[8]);
    EXPECT_GT(day.m_dbWallTotal[FacadeEast][8], day.m_dbWallDiffuse[8]);
}

TEST(SolarDataTest, IrradianceFromTheFactorTable)
{
    // Clearness 4 reads the third line of the table; between its altitude points the
    // factors are linear, below 7° the 7-10° segment goes on down to 6°.
    constexpr double Solar = 1353.0 * 1.03 * 0.5;
    struct Case
    {
        double latitude;
        int hour;
        double from, to;             // altitude points, degrees
        double directFrom, directTo; // factors at those points
        double globalFrom, globalTo;
    };
    const Case cases[] = {
        {50, 5, 7, 10, 0.35, 0.49, 0.10, 0.17}, // 6.2°
        {23, 6, 7, 10, 0.35, 0.49, 0.10, 0.17},
        {23, 8, 30, 40, 0.96, 1.08, 0.63, 0.86},
        {23, 12, 75, 90, 1.25, 1.27, 1.41, 1.47},
    };
    for (const Case& c : cases) {
        const CSolarData day(c.latitude, 113, 4, 35, 35);
        const double beta = day.m_dbAltitude[c.hour];
        const double share = (beta / Degree - c.from) / (c.to - c.from);
        const double direct = Solar * (c.directFrom + (c.directTo - c.directFrom) * share);
        const double global = Solar * (c.globalFrom + (c.globalTo - c.globalFrom) * share);
        EXPECT_NEAR(day.m_dbDirectNormal[c.hour], direct, 1e-9) << c.hour;
        EXPECT_NEAR(day.m_dbGlobalHorizontal[c.hour], global, 1e-9) << c.hour;
        // Half the sky's diffuse part and half the ground's reflection (0.2) reach a wall.
        const double skyDiffuse = global - direct * std::sin(beta);
        EXPECT_NEAR(day.m_dbWallDiffuse[c.hour], 0.5 * skyDiffuse + 0.5 * 0.2 * global, 1e-9)
            << c.hour;
        EXPECT_NEAR(day.m_dbRoofTotal[c.hour], global, 1e-9) << c.hour;
        EXPECT_NEAR(day.m_dbRoofDiffuse[c.hour], skyDiffuse, 1e-9) << c.hour;
        EXPECT_NEAR(day.m_dbGlassDiffuse[c.hour],
                    day.m_dbWallDiffuse[c.hour] *
                        (GlassTransmittance(45) + GlassAbsorptance(45) * 8.7 / 27.3),
                    1e-9)
            << c.hour;
    }
}

TEST(SolarDataTest, ClearnessOutsideTheTableUsesTheClearestLine)
{
    const CSolarData clearest(23, 113, 7, 35, 35);
    const CSolarData beyond(23, 113, 9, 35, 35);
    const CSolarData low(23, 113, 1, 35, 35);
    EXPECT_DOUBLE_EQ(beyond.m_dbDirectNormal[12], clearest.m_dbDirectNormal[12]);
    EXPECT_DOUBLE_EQ(low.m_dbDirectNormal[12], clearest.m_dbDirectNormal[12]);
    const CSolarData project(23, 113, 4, 35, 35);
    EXPECT_LT(project.m_dbDirectNormal[12], clearest.m_dbDirectNormal[12]);
}

// The sun through a window: the beam on the facade times the glass's transmittance plus the
// inward-flowing share (8.7 of 27.3 W/m²K) of what the glass absorbs, both at the beam's angle
// of incidence. Ordinary clear glass passes about 80 % of a beam near the normal, less as the
// beam grazes.
TEST(SolarDataTest, GlassDirectGainIsTheBeamTimesTheGlassGainFactor)
{
    const CSolarData day(23, 113, 4, 35, 35);
    int sunlit = 0;
    for (int k : {FacadeEast, FacadeSouthEast, FacadeWest}) {
        for (int h = 0; h < HoursPerDay; ++h) {
            const double beam = day.m_dbWallTotal[k][h] - day.m_dbWallDiffuse[h];
            if (beam < 50.0)
                continue;
            ++sunlit;
            const double degrees = std::acos(beam / day.m_dbDirectNormal[h]) / Degree;
            const double factor =
                GlassTransmittance(degrees) + GlassAbsorptance(degrees) * 8.7 / 27.3;
            EXPECT_NEAR(day.m_dbGlassDirect[k][h], factor * beam, 1e-9) << k << " " << h;
            EXPECT_TRUE(factor > 0.3 && factor < 0.86) << factor;
            if (degrees < 45) {
                EXPECT_GT(factor, 0.8) << degrees;
            }
        }
    }
    EXPECT_GT(sunlit, 6);
}

TEST(SolarDataTest, GlassFactors)
{
    EXPECT_EQ(GlassTransmittance(0.0), 0.0);
    EXPECT_NEAR(GlassTransmittance(37.5), (0.802 + 0.781) / 2, 1e-12);
    EXPECT_NEAR(GlassAbsorptance(75.0), (0.143 + 0.139) / 2, 1e-12);
    EXPECT_EQ(GlassTransmittance(91.0), 0.0);
}

} // namespace
