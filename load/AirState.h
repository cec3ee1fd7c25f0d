#pragma once

// Moist air at a given atmospheric pressure. Pressures in Pa, temperatures in °C, humidity
// ratios in g per kg of dry air, enthalpies in kJ per kg of dry air.

// Saturation pressure of water vapour: over ice at 0 °C and below, over water above
// (the formula over water holds to 200 °C; the one over ice is meaningless at 100 °C).
double SaturationPressure(double t);
double DewPointFromVapourPressure(double pv);
// The wet bulb whose saturated enthalpy is nearest h; -1 when none lies within 100 kJ/kg.
double WetBulbFromEnthalpy(double pressure, double h);
double AirDensity(double pressure, double t, double d);

// Barometric pressures the formulas are meant for, in Pa: from high mountain sites to below
// sea level. A pressure typed in kPa or hPa ("98.5", "985") lies outside.
constexpr double MinPlausiblePressure = 50000.0;
constexpr double MaxPlausiblePressure = 110000.0;
bool IsPlausiblePressure(double pressure);

// The pressure to calculate with: a value outside the plausible range (no number, a pressure in
// kPa) stands for the standard atmosphere, rather than giving negative humidities.
double UsablePressure(double pressure);

// A new state holds 101000 Pa, 20 °C and 50 %; callers set the pressure, then the state.
class CAirState
{
public:
    CAirState();
    virtual ~CAirState() = default;

    void SetDryWet(double t, double tw);
    void SetDryRH(double t, double rh);

    double m_dbPressure = 101000.0;
    double m_dbDryBulb = 0.0;
    double m_dbDewPoint = 0.0;
    double m_dbWetBulb = 0.0;
    double m_dbRH = 0.0;
    double m_dbHumidity = 0.0;
    double m_dbEnthalpy = 0.0;
    double m_dbVapourPressure = 0.0;
    double m_dbSatHumidity = 0.0;
    double m_dbSatPressure = 0.0;
    double m_dbDensity = 0.0;

private:
    // The state every new one starts from (20 °C, 50 %), searched once.
    struct Computed
    {};
    explicit CAirState(Computed);
    static const CAirState& Initial();
};
