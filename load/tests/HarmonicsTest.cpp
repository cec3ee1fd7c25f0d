#include "load/Harmonics.h"

#include "load/RoomResponse.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

HourSeries Series(double (*f)(int))
{
    HourSeries x;
    for (int j = 0; j < HoursPerDay; ++j)
        x[j] = f(j);
    return x;
}

// Angles compared on the circle.
double AngleGap(double a, double b)
{
    return std::fabs(std::remainder(a - b, 2 * Pi));
}

double Rebuild(const Harmonics& h, int j)
{
    double v = h.mean;
    for (int n = 1; n <= HarmonicCount; ++n)
        v += h.amplitude[n - 1] * std::cos(n * j * Pi / 12 - h.phase[n - 1]);
    return v;
}

TEST(HarmonicsTest, AnalysisOfSimpleSeries)
{
    struct Case
    {
        const char* name;
        double (*f)(int);
        double mean, a1, phi1;
    };
    const Case cases[] = {
        {"constant", [](int) { return 7.5; }, 7.5, 0.0, 0.0},
        {"cosine", [](int j) { return std::cos(j * Pi / 12); }, 0.0, 1.0, 0.0},
        {"sine", [](int j) { return std::sin(j * Pi / 12); }, 0.0, 1.0, Pi / 2},
    };
    for (const Case& c : cases) {
        const Harmonics h = HarmonicAnalysis(Series(c.f));
        EXPECT_NEAR(h.mean, c.mean, 1e-12) << c.name;
        EXPECT_NEAR(h.amplitude[0], c.a1, 1e-12) << c.name;
        EXPECT_NEAR(AngleGap(h.phase[0], c.phi1), 0.0, 1e-9) << c.name;
        for (int n = 2; n <= HarmonicCount; ++n)
            EXPECT_NEAR(h.amplitude[n - 1], 0.0, 1e-12) << c.name << " n=" << n;
    }
    const Harmonics constant = HarmonicAnalysis(Series([](int) { return 7.5; }));
    for (int n = 1; n < HarmonicCount; ++n)
        EXPECT_EQ(constant.phase[n - 1], 0.0) << n;
    EXPECT_DOUBLE_EQ(constant.phase[HarmonicCount - 1], Pi);
}

TEST(HarmonicsTest, RebuildsAnySeriesIncludingTheAlternatingPart)
{
    // Alternating series carry a twelfth harmonic of either sign.
    const HourSeries series[] = {
        Series([](int j) { return j % 2 == 0 ? 1.0 : 0.0; }),
        Series([](int j) { return j % 2 == 0 ? 0.0 : 1.0; }),
        Series([](int j) { return j >= 7 && j <= 17 ? 300.0 + 40.0 * (j % 3) : 0.0; }),
    };
    for (const HourSeries& x : series) {
        const Harmonics h = HarmonicAnalysis(x);
        for (int j = 0; j < HoursPerDay; ++j)
            EXPECT_NEAR(Rebuild(h, j), x[j], 1e-9) << j;
    }
}

TEST(HarmonicsTest, PolarFormCorners)
{
    struct Case
    {
        double re, im, modulus, argument;
    };
    const Case cases[] = {
        {-2, 0, 2, Pi},
        {0, -1, 1, 1.5 * Pi},
        {0, 1, 1, Pi / 2},
        {1e-11, 1e-11, std::sqrt(2e-22), 0},
        {1, 1, std::sqrt(2.0), Pi / 4},
        {-1, 1, std::sqrt(2.0), 0.75 * Pi},
        {-1, -1, std::sqrt(2.0), 1.25 * Pi},
        {1, -1, std::sqrt(2.0), 1.75 * Pi},
        {3, 0, 3, 0},
    };
    for (const Case& c : cases) {
        const Polar p = PolarForm(c.re, c.im);
        EXPECT_NEAR(p.modulus, c.modulus, 1e-15) << c.re << "," << c.im;
        EXPECT_NEAR(p.argument, c.argument, 1e-12) << c.re << "," << c.im;
    }
}

TEST(RoomResponseTest, PublishedValuesOfTheMediumRoomAreKept)
{
    struct Case
    {
        int surface;
        double m1, m2, m12, p1, p2, p12, w0, w1, w2, w3;
    };
    const Case cases[] = {
        {0, 1.389272, 1.560446, 2.452384, 0.261133, 0.313689, 0.492951, 0.063375, 0.538739,
         0.093683, 0.052042},
        {4, 1.000843, 1.003369, 1.116593, 0.043409, 0.08669, 0.488396, 0.011432, 0.987031, 0.001535,
         0.0015352637125472025},
    };
    for (const Case& c : cases) {
        const RoomSurfaceData& s = RoomResponseTable[0][c.surface];
        EXPECT_EQ(s.magnitude[0], c.m1);
        EXPECT_EQ(s.magnitude[1], c.m2);
        EXPECT_EQ(s.magnitude[11], c.m12);
        EXPECT_EQ(s.phase[0], c.p1);
        EXPECT_EQ(s.phase[1], c.p2);
        EXPECT_EQ(s.phase[11], c.p12);
        EXPECT_EQ(s.weight[0], c.w0);
        EXPECT_EQ(s.weight[1], c.w1);
        EXPECT_EQ(s.weight[2], c.w2);
        EXPECT_EQ(s.weight[3], c.w3);
    }
    for (int j = 4; j < HoursPerDay; ++j)
        EXPECT_EQ(RoomResponseTable[0][4].weight[j], 0.0) << j;
    // S4 and S5 are the same in every class.
    for (int c = 1; c < RoomClassCount; ++c)
        for (int k : {3, 4})
            for (int j = 0; j < HoursPerDay; ++j)
                EXPECT_EQ(RoomResponseTable[c][k].weight[j], RoomResponseTable[0][k].weight[j]);
}

TEST(RoomResponseTest, FailsOutsideClassesAndGainTypes)
{
    RoomResponse r;
    EXPECT_TRUE(r.Compute(0, GainExteriorWall));
    EXPECT_FALSE(r.Compute(3, GainExteriorWall));
    EXPECT_FALSE(r.Compute(-1, GainPeople));
    for (int type : {-1, 5, 7, 8, 11, 12, 13})
        EXPECT_FALSE(r.Compute(0, type)) << type;
    EXPECT_EQ(RoomResponse::Find(0, 5), nullptr);
}

TEST(RoomResponseTest, WeightsOfEveryClassAndGainSumToOne)
{
    for (int c = 0; c < RoomClassCount; ++c)
        for (int type : {0, 1, 2, 3, 4, 6, 9, 10}) {
            const RoomResponse* r = RoomResponse::Find(c, type);
            ASSERT_NE(r, nullptr);
            double sum = 0.0;
            for (double w : r->m_dbWeight)
                sum += w;
            // S5's published weights sum to 1.0015.
            EXPECT_NEAR(sum, 1.0, 0.002) << c << " " << type;
        }
}

TEST(RoomResponseTest, DirectSolarGainIsAllRadiant)
{
    for (int c = 0; c < RoomClassCount; ++c) {
        const RoomResponse* r = RoomResponse::Find(c, GainDirectSolar);
        const RoomSurfaceData* s = RoomResponseTable[c];
        for (int j = 0; j < HoursPerDay; ++j)
            EXPECT_NEAR(r->m_dbWeight[j],
                        0.8 * s[0].weight[j] + 0.05 * s[1].weight[j] + 0.15 * s[2].weight[j],
                        1e-15);
    }
}

TEST(RoomResponseTest, HeavierRoomsDampMore)
{
    for (int n : {1, 2, 6}) {
        const double light = RoomResponse::Find(1, GainDiffuseSolar)->Gain(n);
        const double medium = RoomResponse::Find(0, GainDiffuseSolar)->Gain(n);
        const double heavy = RoomResponse::Find(2, GainDiffuseSolar)->Gain(n);
        EXPECT_GT(light, medium) << n;
        EXPECT_GT(medium, heavy) << n;
    }
}

TEST(RoomResponseTest, ConvolutionOfGains)
{
    const RoomResponse* r = RoomResponse::Find(0, GainPeople);
    HourSeries constant;
    constant.fill(100.0);
    for (double v : Convolve(constant, *r))
        EXPECT_NEAR(v, 100.0, 0.1);
    HourSeries impulse{};
    impulse[0] = 1.0;
    const HourSeries response = Convolve(impulse, *r);
    for (int j = 0; j < HoursPerDay; ++j)
        EXPECT_DOUBLE_EQ(response[j], r->m_dbWeight[j]);
}

} // namespace
