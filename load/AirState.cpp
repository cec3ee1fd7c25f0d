#include "load/AirState.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double StandardAtmosphere = 101325.0;

// Saturated enthalpy at theta, used by the wet-bulb search.
double SaturatedEnthalpy(double pressure, double theta)
{
    const double ps = SaturationPressure(theta);
    const double ds = std::max(0.622 * ps / (pressure - ps) * 1000.0, 0.00001);
    return (1.84 * theta + 2500.0) * ds / 1000.0 + 1.01 * theta;
}

double VapourPressureOf(double pressure, double d)
{
    const double dd = std::max(d, 0.00001);
    return dd * pressure / (dd + 622.0);
}

} // namespace

double SaturationPressure(double t)
{
    const double T = t + 273.15;
    double x;
    if (t > 0.0)
        x = -5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T -
            1.4452093e-8 * T * T * T + 6.5459673 * std::log(T);
    else
        x = -5674.5359 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
            2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
    return std::pow(2.718282, x);
}

double DewPointFromVapourPressure(double pv)
{
    if (pv <= 0.0)
        return 0.0;
    const double a = std::log(pv);
    if (pv > 611.17)
        return -35.957 - 1.8726 * a + 1.1689 * a * a;
    return -60.45 + 7.0322 * a + 0.37 * a * a;
}

double WetBulbFromEnthalpy(double pressure, double h)
{
    double start = 70.0;
    for (double theta = -40.0; theta <= 60.0; theta += 10.0) {
        if (SaturatedEnthalpy(pressure, theta) <= h &&
            h <= SaturatedEnthalpy(pressure, theta + 10.0)) {
            start = theta;
            break;
        }
    }
    const double end = start + 10.0;
    double best = -1.0;
    double bestDiff = 100.0;
    for (double theta = start; theta <= end; theta += 0.1) {
        const double diff = std::fabs(SaturatedEnthalpy(pressure, theta) - h);
        if (diff < bestDiff) {
            bestDiff = diff;
            best = theta;
        }
    }
    return best;
}

double AirDensity(double pressure, double t, double d)
{
    const double pv = VapourPressureOf(pressure, d);
    return (0.00348 * pressure - 0.00132 * pv) / (t + 273.13);
}

bool IsPlausiblePressure(double pressure)
{
    return pressure >= MinPlausiblePressure && pressure <= MaxPlausiblePressure;
}

double UsablePressure(double pressure)
{
    return IsPlausiblePressure(pressure) ? pressure : StandardAtmosphere;
}

// Every state starts at 20 °C and 50 %; its wet-bulb search is done once.
CAirState::CAirState() : CAirState(Initial()) {}

CAirState::CAirState(Computed)
{
    SetDryRH(20.0, 0.5);
}

const CAirState& CAirState::Initial()
{
    static const CAirState state{Computed{}};
    return state;
}

void CAirState::SetDryWet(double t, double tw)
{
    const double B = UsablePressure(m_dbPressure);
    m_dbPressure = B;
    m_dbDryBulb = t;
    m_dbWetBulb = tw;
    const double ps = SaturationPressure(t);
    const double psw = SaturationPressure(tw);
    m_dbSatPressure = ps;
    // Below freezing the wick of the wet bulb is ice: the heat of sublimation takes the place of
    // the heat of evaporation, and the ice's specific heat that of the water.
    const bool ice = tw < 0.0;
    const double latent = ice ? 2830.0 - 0.24 * tw : 2501.0 - 2.381 * tw;
    const double gained = ice ? 1.805 * t + 2830.0 - 2.1 * tw : 1.805 * t + 2501.0 - 4.186 * tw;
    m_dbHumidity = (621.98 * psw / (B - psw) * latent * 0.001 - (t - tw)) / gained * 1000.0;
    m_dbEnthalpy = m_dbHumidity * (1.84 * t + 2500.0) / 1000.0 + 1.01 * t;
    const double dd = std::max(m_dbHumidity, 0.00001);
    m_dbVapourPressure = VapourPressureOf(B, m_dbHumidity);
    m_dbRH = (dd / 1000.0) * B / (ps * (dd / 1000.0) + ps * 0.622);
    m_dbDewPoint = DewPointFromVapourPressure(m_dbVapourPressure);
    m_dbSatHumidity = 0.622 * ps / (B - ps) * 1000.0;
    m_dbDensity = AirDensity(B, t, m_dbHumidity);
}

void CAirState::SetDryRH(double t, double rh)
{
    const double B = UsablePressure(m_dbPressure);
    m_dbPressure = B;
    m_dbRH = rh;
    m_dbDryBulb = t;
    const double ps = SaturationPressure(t);
    m_dbSatPressure = ps;
    const double pv = rh * ps;
    m_dbVapourPressure = pv;
    m_dbHumidity = ps * rh * 0.622 / (B - pv) * 1000.0;
    m_dbSatHumidity = 0.622 * ps / (B - ps) * 1000.0;
    m_dbEnthalpy = (1.84 * t + 2500.0) * std::max(m_dbHumidity, 0.00001) / 1000.0 + 1.01 * t;
    m_dbDewPoint = DewPointFromVapourPressure(pv);
    m_dbWetBulb = WetBulbFromEnthalpy(B, m_dbEnthalpy);
    m_dbDensity = AirDensity(B, t, m_dbHumidity);
}
