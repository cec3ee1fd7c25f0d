#pragma once

#include <QString>
#include <functional>

// Conversions between the units the system computes in (W, kW, °C, metric pipe sizes) and
// the units the project shows. All take and give texts, as values travel between parts.

// The project's choice of units: m_nUnit 0 metres, else feet (British pipe sizes);
// m_nUnitIndex 0 kW, 1 W, 2 Btu/h, 3 kcal/h.
struct UnitChoice
{
    int m_nUnit = 0;
    int m_nUnitIndex = 0;
};

// The project installs where its choice is read; without one, metres and kW.
void SetUnitChoiceSource(std::function<UnitChoice()> source);
UnitChoice CurrentUnitChoice();

QString CelsiusToFahrenheitText(const QString& celsius);
QString FahrenheitToCelsiusText(const QString& fahrenheit);

// Pipe sizes as the length unit shows them. In feet a size without a British pair keeps its
// metric text, so no size disappears from the screen and writing it back loses nothing.
QString ToBritishText(const QString& metric);
QString ToMetricText(const QString& shown);

QString SensibleLoadText(const QString& coolLoad);
QString NextLargerPipeSize(const QString& size);
QString NextSmallerPipeSize(const QString& size);

// Loads in W against the power unit.
QString GetPowerUnitSuffix();
double GetPowerUnitFactor();  // W -> power unit
double GetPowerUnitInverse(); // power unit -> W
QString ParsePowerToWatts(const QString& text);
QString FormatPowerFromWatts(const QString& watts);

// Capacities in kW against the power unit.
double GetCapacityUnitFactor();  // kW -> power unit
double GetCapacityUnitInverse(); // power unit -> kW
QString CapacityFromDisplay(const QString& text);
QString CapacityToDisplay(const QString& kw); // empty stays empty: unknown, not 0
