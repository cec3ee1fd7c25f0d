#include "load/testing/ReferenceLoads.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <numeric>

namespace reference {

namespace {

constexpr double StepSeconds = 3600.0 / StepsPerHour;
constexpr double MaxCell = 0.002; // m
constexpr int MaxDays = 200;

// A slab of layers with a node on every cell face, between a front and a back surface that
// exchange heat with their surroundings by surface coefficients (0: insulated).
class Slab
{
public:
    Slab(const std::vector<Layer>& layers, double front, double back) : m_front(front), m_back(back)
    {
        m_capacity.push_back(0.0);
        for (const Layer& layer : layers) {
            const int cells = std::max(1, int(std::ceil(layer.thickness / MaxCell)));
            const double dx = layer.thickness / cells;
            for (int i = 0; i < cells; ++i) {
                const double half = layer.density * layer.specificHeat * dx / 2.0;
                m_capacity.back() += half;
                m_capacity.push_back(half);
                m_conductance.push_back(layer.conductivity / dx);
            }
        }
    }

    // The front surface's temperature at the end of each step of the periodic day, for the
    // temperatures around the front and the back and the heat flux absorbed at the front.
    Day FrontTemperature(const Day& frontTemp, const Day& frontFlux, const Day& backTemp) const
    {
        const size_t n = m_capacity.size();
        auto mean = [](const Day& d) {
            double s = 0.0;
            for (double v : d)
                s += v;
            return s / double(d.size());
        };
        auto load = [&](std::vector<double>& rhs, size_t step) {
            rhs.front() += m_front * frontTemp[step] + frontFlux[step];
            rhs.back() += m_back * backTemp[step];
        };
        // Start from the steady state of the daily means, then repeat the day until it repeats.
        std::vector<double> t(n, 0.0);
        t.front() = m_front * mean(frontTemp) + mean(frontFlux);
        t.back() = m_back * mean(backTemp);
        Solve(t, 0.0);
        Day surface(StepsPerDay, 0.0), previous;
        std::vector<double> rhs(n);
        for (int day = 0; day < MaxDays; ++day) {
            for (size_t step = 0; step < size_t(StepsPerDay); ++step) {
                for (size_t i = 0; i < n; ++i)
                    rhs[i] = m_capacity[i] / StepSeconds * t[i];
                load(rhs, step);
                Solve(rhs, 1.0 / StepSeconds);
                t = rhs;
                surface[step] = t.front();
            }
            if (!previous.empty()) {
                double change = 0.0, size = 1.0;
                for (size_t i = 0; i < surface.size(); ++i) {
                    change = std::max(change, std::abs(surface[i] - previous[i]));
                    size = std::max(size, std::abs(surface[i]));
                }
                if (change < 1e-7 * size)
                    break;
            }
            previous = surface;
        }
        return surface;
    }

private:
    // Solves (C rate + K) x = rhs in place; K holds the conductances and the surfaces.
    void Solve(std::vector<double>& x, double rate) const
    {
        const size_t n = x.size();
        std::vector<double> diagonal(n), upper(n, 0.0);
        for (size_t i = 0; i < n; ++i) {
            diagonal[i] = m_capacity[i] * rate + (i > 0 ? m_conductance[i - 1] : 0.0) +
                          (i + 1 < n ? m_conductance[i] : 0.0);
        }
        diagonal.front() += m_front;
        diagonal.back() += m_back;
        // Thomas algorithm: the matrix is tridiagonal with -conductance beside the diagonal.
        for (size_t i = 0; i + 1 < n; ++i) {
            upper[i] = -m_conductance[i] / diagonal[i];
            x[i] /= diagonal[i];
            diagonal[i + 1] += m_conductance[i] * upper[i];
            x[i + 1] += m_conductance[i] * x[i];
        }
        x.back() /= diagonal.back();
        for (size_t i = n - 1; i-- > 0;)
            x[i] -= upper[i] * x[i + 1];
    }

    std::vector<double> m_capacity;
    std::vector<double> m_conductance; // between node i and i + 1, W/m²K
    double m_front, m_back;
};

// The surfaces of the medium-weight room, from the surface to the insulated back, and their
// one surface coefficient.
constexpr double SurfaceCoefficient = 8.3128; // W/m²K
Layer Timber(double d)
{
    return {d, 0.14, 600.0, 2500.0};
}
const std::array<std::vector<Layer>, 5>& Surfaces()
{
    static const std::array<std::vector<Layer>, 5> surfaces = {{
        {Timber(0.18562)},
        {{0.015, 0.76, 1600.0, 1050.0}, {0.10, 1.74, 2500.0, 920.0}},
        {{0.02, 0.76, 1600.0, 1050.0}, {0.12, 0.81, 1800.0, 879.2}},
        {{0.0125, 0.25, 900.0, 1000.0}},
        {Timber(0.00343)},
    }};
    return surfaces;
}

} // namespace

const GainKind ExteriorWall{0.37, 0.63, {0.2, 0.2, 0.6, 0, 0}};
const GainKind Roof{0.16, 0.84, {0.35, 0, 0.5, 0.1, 0.05}};
const GainKind Lights{0.33, 0.67, {0.35, 0, 0.5, 0.1, 0.05}};
const GainKind People{0.45, 0.55, {0.3, 0.1, 0.5, 0.05, 0.05}};
const GainKind Equipment{0.75, 0.25, {0.2, 0.25, 0.45, 0.05, 0.05}};
const GainKind WindowConduction{0.37, 0.63, {0.2, 0.15, 0.65, 0, 0}};
const GainKind DirectSolar{0.0, 1.0, {0.8, 0.05, 0.15, 0, 0}};
const GainKind DiffuseSolar{0.0, 1.0, {0.2, 0.15, 0.65, 0, 0}};

Day Smooth(const HourSeries& hourly)
{
    constexpr double w = std::numbers::pi / 12.0;
    double mean = 0.0, nyquist = 0.0;
    double a[12] = {}, b[12] = {};
    for (int j = 0; j < HoursPerDay; ++j) {
        mean += hourly[j] / HoursPerDay;
        nyquist += hourly[j] * (j % 2 ? -1.0 : 1.0) / HoursPerDay;
        for (int n = 1; n < 12; ++n) {
            a[n] += hourly[j] * std::cos(n * w * j) / 12.0;
            b[n] += hourly[j] * std::sin(n * w * j) / 12.0;
        }
    }
    Day day(StepsPerDay);
    for (int s = 0; s < StepsPerDay; ++s) {
        const double t = (s + 0.5) / StepsPerHour;
        double v = mean + nyquist * std::cos(12 * w * t);
        for (int n = 1; n < 12; ++n)
            v += a[n] * std::cos(n * w * t) + b[n] * std::sin(n * w * t);
        day[s] = v;
    }
    return day;
}

Day Held(const HourSeries& hourly)
{
    Day day(StepsPerDay);
    for (int s = 0; s < StepsPerDay; ++s)
        day[s] = hourly[s / StepsPerHour];
    return day;
}

double SteadyTransmittance(const WallLayers& layers)
{
    double r = 1.0 / layers.front().m_dbConductivity + 1.0 / layers.back().m_dbConductivity;
    for (size_t i = 1; i + 1 < layers.size(); ++i)
        r += layers[i].m_dbThickness / layers[i].m_dbConductivity;
    return 1.0 / r;
}

Day WallHeatGain(const WallLayers& layers, const Day& outside, double roomTemp)
{
    std::vector<Layer> inner;
    for (size_t i = 1; i + 1 < layers.size(); ++i) {
        const WALLSTRUCT& l = layers[i];
        inner.push_back(
            {l.m_dbThickness, l.m_dbConductivity, l.m_dbLayerDensity, l.m_dbSpecificHeat * 1000.0});
    }
    const double inside = layers.front().m_dbConductivity;
    const Slab wall(inner, inside, layers.back().m_dbConductivity);
    const Day surface =
        wall.FrontTemperature(Day(StepsPerDay, roomTemp), Day(StepsPerDay, 0.0), outside);
    // The flow at the middle of each step, from the surface temperatures at its ends.
    Day gain(StepsPerDay);
    for (int s = 0; s < StepsPerDay; ++s) {
        const double before = surface[(s + StepsPerDay - 1) % StepsPerDay];
        gain[s] = inside * ((before + surface[s]) / 2.0 - roomTemp);
    }
    return gain;
}

void Room::Add(const Day& gain, const GainKind& kind)
{
    for (int s = 0; s < StepsPerDay; ++s) {
        m_convective[s] += kind.convective * gain[s];
        for (size_t k = 0; k < m_absorbed.size(); ++k)
            m_absorbed[k][s] += kind.radiant * kind.shares[k] * gain[s];
    }
}

HourSeries Room::Load() const
{
    HourSeries load{};
    const Day zero(StepsPerDay, 0.0);
    for (size_t k = 0; k < m_absorbed.size(); ++k) {
        const Slab surface(Surfaces()[k], SurfaceCoefficient, 0.0);
        const Day t = surface.FrontTemperature(zero, m_absorbed[k], zero);
        // The surfaces' heat at the hour itself; the last step of the hour before ends there.
        for (int h = 0; h < HoursPerDay; ++h)
            load[h] += SurfaceCoefficient * t[(h * StepsPerHour + StepsPerDay - 1) % StepsPerDay];
    }
    for (int h = 0; h < HoursPerDay; ++h)
        load[h] += m_convective[h * StepsPerHour];
    return load;
}

void ExpectLike(const HourSeries& got, const HourSeries& want, double share,
                const std::string& what)
{
    const double gotMean = std::accumulate(got.begin(), got.end(), 0.0) / HoursPerDay;
    const double wantMean = std::accumulate(want.begin(), want.end(), 0.0) / HoursPerDay;
    EXPECT_NEAR(gotMean, wantMean, std::abs(wantMean) * 0.01 + 0.5) << what << ": daily mean";
    double swing = 0.0;
    for (double v : want)
        swing = std::max(swing, std::abs(v - wantMean));
    for (int h = 0; h < HoursPerDay; ++h)
        EXPECT_NEAR(got[h] - gotMean, want[h] - wantMean, share * swing)
            << what << " at hour " << h << ": " << got[h] << " against " << want[h];
}

} // namespace reference
