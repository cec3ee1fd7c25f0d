#include "load/LoadItems.h"

#include "core/testing/InteractionRecorder.h"
#include "load/CalculationFunction.h"
#include "load/Orientation.h"
#include "load/RoomResponse.h"
#include "load/tests/LoadFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

namespace {

int PeakHour(const HourSeries& s)
{
    return int(std::max_element(s.begin(), s.end()) - s.begin());
}

double Sum(const HourSeries& s)
{
    return std::accumulate(s.begin(), s.end(), 0.0);
}

HourSeries Constant(double v)
{
    HourSeries s;
    s.fill(v);
    return s;
}

// Specific enthalpy (kJ/kg) and humidity ratio of moist air from dry and wet bulb by the
// psychrometric equations of the ASHRAE Handbook - Fundamentals (2001 and later).
double ReferenceEnthalpy(double pressure, double t, double tw)
{
    const double pws = 611.2 * std::exp(17.62 * tw / (243.12 + tw)); // Magnus over water
    const double wsStar = 0.621945 * pws / (pressure - pws);
    const double w =
        ((2501 - 2.326 * tw) * wsStar - 1.006 * (t - tw)) / (2501 + 1.86 * t - 4.186 * tw);
    return 1.006 * t + w * (2501 + 1.86 * t);
}

using LoadItems = LoadFixture;

TEST_F(LoadItems, DirectionsMapToTheirFacades)
{
    const std::pair<const char*, int> cases[] = {
        {"EAST", FacadeEast},
        {"NORTHEAST", FacadeNorthEast},
        {"NORTH", FacadeNorth},
        {"NORTHWEST", FacadeNorthWest},
        {"WEST", FacadeWest},
        {"SOUTHWEST", FacadeSouthWest},
        {"SOUTH", FacadeSouth},
        {"SOUTHEAST", FacadeSouthEast},
        // Anything else, letter case included, stands for the first entry, east.
        {"east", FacadeEast},
        {"", FacadeEast},
        {"SOUTH ", FacadeEast},
    };
    for (const auto& [text, facade] : cases)
        EXPECT_EQ(FacadeOfDirection(QString::fromLatin1(text)), facade) << text;
}

TEST_F(LoadItems, WallsAndWindowsFollowTheSunAroundTheBuilding)
{
    // A light wall passes the sol-air temperature on within the hour.
    project.m_WallAr = {{0, 8.7, 0, 0, 1}, {0.05, 0.04, 30, 1.4, 1}, {0, 18.3, 0, 0, 1}};
    auto window = [&](const char* direction) {
        auto* w = Add<CParameterWindow>();
        w->m_szArea = QStringLiteral("2");
        w->m_szK = QStringLiteral("3");
        w->m_szDirection = QString::fromLatin1(direction);
        w->m_szInShadeCo = QStringLiteral("1");
        w->Calculate();
        return w->m_dbCoolLoad;
    };
    auto wall = [&](const char* direction) {
        auto* w = Add<CParameterWall>();
        w->m_szArea = QStringLiteral("10");
        w->m_szK = QStringLiteral("0.7");
        w->m_szDirection = QString::fromLatin1(direction);
        w->Calculate();
        return w->m_dbCoolLoad;
    };
    const std::pair<const char*, std::function<HourSeries(const char*)>> kinds[] = {
        {"window", window}, {"wall", wall}};
    for (const auto& [kind, load] : kinds) {
        const HourSeries east = load("EAST"), west = load("WEST"), south = load("SOUTH");
        EXPECT_LT(PeakHour(east), 12) << kind;
        EXPECT_GT(PeakHour(west), 12) << kind;
        // In summer at 23° N the sun stands high at noon: little falls on the south side.
        EXPECT_LT(*std::max_element(south.begin(), south.end()),
                  *std::max_element(east.begin(), east.end()))
            << kind;
    }
}

TEST_F(LoadItems, HeavyWallDelaysAndDampsTheSun)
{
    auto* w = Add<CParameterWall>();
    w->m_szArea = QStringLiteral("10");
    w->m_szK = QStringLiteral("1");
    w->m_szDirection = QStringLiteral("EAST");
    w->Calculate();
    // The default wall lags about 9 h: the morning sun on the east wall arrives in the
    // afternoon; and its daily mean is K A (mean sol-air - room).
    EXPECT_GT(PeakHour(w->m_dbCoolLoad), 12);
    const CSolarData& day = *project.SolarData();
    double solAir = 0;
    for (int h = 0; h < HoursPerDay; ++h)
        solAir += 35.0 + 0.87 * day.m_dbWallTotal[FacadeEast][h] / 18.3;
    EXPECT_NEAR(Sum(w->m_dbCoolLoad) / 24, 10 * (solAir / 24 - 26), 1e-9);
    EXPECT_EQ(w->m_szHeatLoad, QStringLiteral("190")); // 1 x 10 x (26 - 7)
}

TEST_F(LoadItems, WallNeedsThreeLayers)
{
    project.m_WallAr = {{0, 8.7, 0, 0, 1}, {0, 18.3, 0, 0, 1}};
    auto* w = Add<CParameterWall>();
    w->m_szArea = QStringLiteral("10");
    w->m_szK = QStringLiteral("1");
    w->Calculate();
    EXPECT_EQ(w->m_dbCoolLoad, HourSeries{});
}

TEST_F(LoadItems, RoofScalesWithItsOwnCoefficient)
{
    auto roof = [&](const char* k) {
        auto* r = Add<CParameterRoof>();
        r->m_szArea = QStringLiteral("50");
        r->m_szK = QString::fromLatin1(k);
        r->Calculate();
        return r;
    };
    const CParameterRoof* good = roof("0.5");
    const CParameterRoof* poor = roof("1.5");
    for (int h = 0; h < HoursPerDay; ++h)
        EXPECT_NEAR(poor->m_dbCoolLoad[h], 3 * good->m_dbCoolLoad[h], 1e-9) << h;
    EXPECT_GT(good->GetPeakCoolLoad(), 0.0);
    EXPECT_EQ(good->m_szHeatLoad, QStringLiteral("475")); // 0.5 x 50 x 19
}

TEST_F(LoadItems, WindowIsConductionPlusShadedSolarGain)
{
    auto* w = Add<CParameterWindow>();
    w->m_szArea = QStringLiteral("2.4");
    w->m_szK = QStringLiteral("5.8");
    w->m_szDirection = QStringLiteral("SOUTHWEST");
    w->m_szInShadeCo = QStringLiteral("0.6");
    w->Calculate();
    const CCalculationFunction kernels(0, project.SolarData());
    HourSeries conduction{}, solar{};
    kernels.CalcWindowConductionLoad(conduction, 2.4, 5.8, 26);
    kernels.CalcWindowSolarLoad(solar, FacadeSouthWest, 2.4, 1.0);
    for (int h = 0; h < HoursPerDay; ++h) {
        EXPECT_NEAR(w->m_dbCoolLoad[h], conduction[h] + 0.6 * solar[h], 1e-9) << h;
        // The design day's outdoor temperature is flat: so is the conduction.
        EXPECT_NEAR(conduction[h], 2.4 * 5.8 * (35 - 26), 1e-6) << h;
    }
    EXPECT_GT(solar[16], solar[8]);                    // the afternoon sun
    EXPECT_EQ(w->m_szHeatLoad, QStringLiteral("264")); // 5.8 x 2.4 x (26 - 7) = 264.48
    EXPECT_TRUE(w->m_szLoad.isEmpty());
}

TEST_F(LoadItems, ConstantTemperatureDifferenceKinds)
{
    for (auto* item : std::initializer_list<CParameterGround*>{Add<CParameterGround>(),
                                                               Add<CParameterInWall>()}) {
        item->m_szArea = QStringLiteral("10");
        item->m_szK = QStringLiteral("1.5");
        item->m_szSummerDifferentTemp = QStringLiteral("10");
        item->m_szWinterDifferentTemp = QStringLiteral("8");
        item->Calculate();
        EXPECT_EQ(item->m_szLoad, QStringLiteral("150"));
        EXPECT_EQ(item->m_szHeatLoad, QStringLiteral("120"));
        EXPECT_EQ(item->m_dbCoolLoad, Constant(150.0));
    }
}

TEST_F(LoadItems, ScheduledGains)
{
    auto* people = Add<CParameterBody>();
    people->m_szBodyCount = QStringLiteral("2");
    people->m_dbSchedule = Constant(100.0);
    people->Calculate();
    // 216 W total and 140 W sensible in every hour, passed on by weights summing to 1.
    for (int h = 0; h < HoursPerDay; ++h) {
        EXPECT_NEAR(people->m_dbCoolLoad[h], 216.0, 0.5) << h;
        EXPECT_NEAR(people->m_dbSensibleLoad[h], 140.0, 0.5) << h;
    }

    auto* idle = Add<CParameterEquipment>();
    idle->m_szPower = QStringLiteral("50");
    idle->Calculate();
    EXPECT_EQ(idle->m_dbCoolLoad, HourSeries{});

    auto* lights = Add<CParameterLight>();
    lights->m_szPower = QStringLiteral("300");
    for (int h = 8; h < 18; ++h)
        lights->m_dbSchedule[h] = 100.0;
    lights->Calculate();
    // The room stores part of the light and gives it back later; none is lost.
    EXPECT_NEAR(Sum(lights->m_dbCoolLoad), 3000.0, 3000.0 * 0.002);
    EXPECT_LT(lights->GetPeakCoolLoad(), 300.0);
    EXPECT_GT(lights->m_dbCoolLoad[20], 0.0);
    EXPECT_EQ(lights->m_dbSensibleLoad, lights->m_dbCoolLoad);
}

TEST_F(LoadItems, FreshAirAgainstPsychrometricReference)
{
    auto* air = Add<CParameterNewAir>();
    air->m_szFrequencyHourly = QStringLiteral("100");
    air->Calculate();
    const double pressure = 98503, density = 1.14; // room air at 26 °C, 98.5 kPa
    const double inside = ReferenceEnthalpy(pressure, 26, 19.5);
    const double summer = ReferenceEnthalpy(pressure, 35, 24);
    const double winter = ReferenceEnthalpy(pressure, 7, 6);
    const double cooling = 100 * (summer - inside) / 3.6 * density;
    const double heating = 100 * (inside - winter) / 3.6 * density;
    EXPECT_NEAR(air->m_szLoad.toDouble(), cooling, cooling * 0.02);
    EXPECT_NEAR(air->m_szHeatLoad.toDouble(), heating, heating * 0.02);
    EXPECT_EQ(air->m_dbCoolLoad, Constant(air->m_szLoad.toDouble()));
    // Sensible: mass flow (m³/h x density) x 1.005 kJ/kgK / 3.6 x (35 - 26).
    for (double v : air->m_dbSensibleLoad)
        EXPECT_NEAR(v, 100 * density * 1.005 / 3.6 * 9, 100 * density * 1.005 / 3.6 * 9 * 0.01);
}

TEST_F(LoadItems, InfiltrationIsFreshAirOfTheRoomsVolumeAndDoors)
{
    room.m_szHeight = QStringLiteral("3");
    auto* leak = Add<CParameterAirInflitrated>();
    leak->m_szFrequencyHourly = QStringLiteral("0.5"); // 0.5 x 60 m³
    leak->m_szHourPeople = QStringLiteral("10");
    leak->m_szInflitratedAirVolumn = QStringLiteral("2");
    auto* fresh = Add<CParameterNewAir>();
    fresh->m_szFrequencyHourly = QStringLiteral("50");
    leak->Calculate();
    fresh->Calculate();
    EXPECT_EQ(leak->m_szLoad, fresh->m_szLoad);
    EXPECT_EQ(leak->m_szHeatLoad, fresh->m_szHeatLoad);
    EXPECT_EQ(leak->m_dbSensibleLoad, fresh->m_dbSensibleLoad);
}

TEST_F(LoadItems, DrierOutdoorAirGivesNegativeLoadButNoNegativePeak)
{
    project.m_szSummeryDry = QStringLiteral("22");
    project.m_szSummeryWet = QStringLiteral("12");
    auto* air = Add<CParameterNewAir>();
    air->m_szFrequencyHourly = QStringLiteral("100");
    air->Calculate();
    EXPECT_LT(air->m_szLoad.toDouble(), 0.0);
    EXPECT_EQ(air->m_dbCoolLoad, Constant(air->m_szLoad.toDouble()));
    EXPECT_EQ(air->GetPeakCoolLoad(), 0.0);
    EXPECT_EQ(air->FormatPeakCoolLoad(), QStringLiteral("0"));
}

TEST_F(LoadItems, PressureThatIsNoUsablePressureCalculatesAtStandardAtmosphere)
{
    auto load = [&](const char* pressure) {
        project.m_szPress = QString::fromLatin1(pressure);
        auto* air = Add<CParameterNewAir>();
        air->m_szFrequencyHourly = QStringLiteral("100");
        air->Calculate();
        return air->m_szLoad;
    };
    const QString standard = load("101325");
    EXPECT_EQ(load(""), standard);
    EXPECT_EQ(load("n/a"), standard);
    EXPECT_EQ(load("-1"), standard);
    // Typed in kPa or hPa, or far off: never a near-zero load or a negative humidity.
    EXPECT_EQ(load("98.5"), standard);
    EXPECT_EQ(load("985"), standard);
    EXPECT_EQ(load("250000"), standard);
    EXPECT_NE(load("85000"), standard) << "a mountain site's own pressure";
}

TEST(PressureCheck, RefusesPressuresOutsideFiftyToHundredTenKilopascals)
{
    const std::pair<const char*, int> cases[] = {
        {"98503", 1}, {"50000", 1}, {"110000", 1}, {"61640", 1}, {"98.5", 0},
        {"985", 0},   {"49999", 0}, {"110001", 0}, {"", 0},      {"kPa", 0},
    };
    for (const auto& [text, ok] : cases) {
        InteractionRecorder user;
        EXPECT_EQ(CheckPressure(QString::fromLatin1(text)), ok) << text;
        EXPECT_EQ(user.messageTexts(),
                  ok ? QStringList()
                     : QStringList{"The barometric pressure must lie between 50000 and 110000 Pa."})
            << text;
    }
}

TEST_F(LoadItems, FoodAndWater)
{
    auto* food = Add<CParameterFood>();
    food->m_szPeopleNum = QStringLiteral("10");
    food->m_szSensibleHeat = QStringLiteral("20");
    food->m_szPrecentCo = QStringLiteral("0.5");
    food->Calculate();
    EXPECT_EQ(food->m_dbCoolLoad, Constant(100.0));
    EXPECT_EQ(food->m_dbSensibleLoad, Constant(100.0));
    EXPECT_TRUE(food->m_szHeatLoad.isEmpty());

    auto* water = Add<CParameterWater>();
    water->m_szArea = QStringLiteral("1");
    water->m_szK = QStringLiteral("40");
    water->Calculate();
    EXPECT_EQ(water->m_dbCoolLoad, Constant(280.0));
    water->m_szArea = QStringLiteral("0.00001"); // 0.0005 rounds to "0.001" on its way
    water->Calculate();
    EXPECT_DOUBLE_EQ(water->m_dbCoolLoad[0], 5.6 * 0.001);
}

TEST_F(LoadItems, KindsAndCaptions)
{
    for (int kind = FirstItemKind; kind <= LastItemKind; ++kind) {
        const auto item = CreateLoadItem(kind);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_nStyle, kind);
        EXPECT_FALSE(LoadItemCaption(kind).isEmpty());
        EXPECT_EQ(item->Schedule() != nullptr,
                  kind == ItemBody || kind == ItemEquipment || kind == ItemLight);
    }
    EXPECT_EQ(CreateLoadItem(0), nullptr);
    EXPECT_EQ(CreateLoadItem(13), nullptr);
    EXPECT_EQ(LoadItemCaption(12), QStringLiteral("Air Inflitrated"));
}

TEST(CalculationFunctionTest, WindowWithTheSunBehindGetsDiffuseOnly)
{
    // At 40° S in the northern summer the sun stays north of the sky: it never faces south.
    const CSolarData day(-40, 113, 4, 35, 35);
    const CCalculationFunction kernels(0, &day);
    HourSeries south{};
    kernels.CalcWindowSolarLoad(south, FacadeSouth, 2.0, 1.0);
    const HourSeries diffuse =
        Respond(HarmonicAnalysis(day.m_dbGlassDiffuse), *RoomResponse::Find(0, GainDiffuseSolar));
    for (int h = 0; h < HoursPerDay; ++h)
        EXPECT_NEAR(south[h], 2.0 * diffuse[h], 1e-9) << h;
}

TEST(CalculationFunctionTest, WindowLoadKeepsItsPeakAndGivesBackTheStoredSun)
{
    const CSolarData day(23, 113, 4, 35, 35);
    const CCalculationFunction kernels(0, &day);
    HourSeries east{};
    kernels.CalcWindowSolarLoad(east, FacadeEast, 3.0, 1.0);
    const HourSeries D =
        Respond(HarmonicAnalysis(day.m_dbGlassDirect[FacadeEast]), *RoomResponse::Find(0, 9));
    const HourSeries F =
        Respond(HarmonicAnalysis(day.m_dbGlassDiffuse), *RoomResponse::Find(0, 10));
    double load = 0.0, gain = 0.0;
    for (int h = 0; h < HoursPerDay; ++h) {
        // While the sun is on the window: the whole window's direct and diffuse load.
        if (day.m_dbAltitude[h] > 0.0 && h < 12) {
            EXPECT_NEAR(east[h], 3.0 * (D[h] + F[h]), 1e-9) << h;
        }
        load += east[h];
        gain += 3.0 * (day.m_dbGlassDirect[FacadeEast][h] + day.m_dbGlassDiffuse[h]);
    }
    // In the afternoon the room still gives back the morning sun it stored ...
    for (int h = 13; h < 18; ++h)
        EXPECT_GT(east[h], 3.0 * F[h] + 5.0) << h;
    // ... and over the day every watt that came in reaches the room air.
    EXPECT_NEAR(load, gain, gain * 1e-9);
}

} // namespace
