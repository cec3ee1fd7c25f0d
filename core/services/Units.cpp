#include "core/services/Units.h"

#include "core/base/Numbers.h"
#include "core/services/Language.h"

namespace {

std::function<UnitChoice()>& unitSource()
{
    static std::function<UnitChoice()> source;
    return source;
}

const CMetric* metric()
{
    return g_pLanguage ? &g_pLanguage->m_Metric : nullptr;
}

int powerUnit()
{
    return CurrentUnitChoice().m_nUnitIndex;
}

double byPowerUnit(double kw, double w, double btu, double kcal)
{
    switch (powerUnit()) {
    case 0:
        return kw;
    case 1:
        return w;
    case 2:
        return btu;
    case 3:
        return kcal;
    default:
        return 0;
    }
}

} // namespace

void SetUnitChoiceSource(std::function<UnitChoice()> source)
{
    unitSource() = std::move(source);
}

UnitChoice CurrentUnitChoice()
{
    return unitSource() ? unitSource()() : UnitChoice{};
}

QString CelsiusToFahrenheitText(const QString& celsius)
{
    return FormatNumber("%.1f", LeadingNumber(celsius) * 1.8 + 32);
}

QString FahrenheitToCelsiusText(const QString& fahrenheit)
{
    return FormatNumber("%.1f", (LeadingNumber(fahrenheit) - 32) * 0.5555555555555556);
}

QString ToBritishText(const QString& metric)
{
    if (CurrentUnitChoice().m_nUnit == 0)
        return metric;
    const QString british = ::metric() ? ::metric()->MetricToBritish(metric) : QString();
    return british.isEmpty() ? metric : british;
}

QString ToMetricText(const QString& shown)
{
    if (CurrentUnitChoice().m_nUnit == 0)
        return shown;
    const QString metricText = metric() ? metric()->BritishToMetric(shown) : QString();
    // An unpaired size was shown in its metric text (ToBritishText) and comes back as it is.
    return metricText.isEmpty() ? shown : metricText;
}

QString SensibleLoadText(const QString& coolLoad)
{
    return metric() ? metric()->FindSensibleLoad(coolLoad) : coolLoad;
}

QString NextLargerPipeSize(const QString& size)
{
    return metric() ? metric()->NextLargerSize(size) : size;
}

QString NextSmallerPipeSize(const QString& size)
{
    return metric() ? metric()->NextSmallerSize(size) : size;
}

QString GetPowerUnitSuffix()
{
    switch (powerUnit()) {
    case 0:
        return QStringLiteral(" kW");
    case 1:
        return QStringLiteral(" W");
    case 2:
        return QStringLiteral(" Btu/h");
    case 3:
        return QStringLiteral(" Kcal/h");
    default:
        return {};
    }
}

double GetPowerUnitFactor()
{
    return byPowerUnit(0.001, 1, 3.4119, 0.85985);
}

double GetPowerUnitInverse()
{
    return byPowerUnit(1000, 1, 0.29309182566898206, 1.1629935453858231);
}

QString ParsePowerToWatts(const QString& text)
{
    return FormatNumber("%g", LeadingNumber(text) * GetPowerUnitInverse());
}

QString FormatPowerFromWatts(const QString& watts)
{
    return FormatNumber("%g", LeadingNumber(watts) * GetPowerUnitFactor());
}

double GetCapacityUnitFactor()
{
    return byPowerUnit(1, 1000, 3411.9, 859.85);
}

double GetCapacityUnitInverse()
{
    return byPowerUnit(1, 0.001, 1 / 3411.9, 1 / 859.85);
}

QString CapacityFromDisplay(const QString& text)
{
    return FormatNumber("%g", LeadingNumber(text) * GetCapacityUnitInverse());
}

QString CapacityToDisplay(const QString& kw)
{
    // An unknown capacity (no performance figure) must not read as 0 kW.
    if (kw.trimmed().isEmpty())
        return {};
    QString shown = FormatNumber("%g", LeadingNumber(kw) * GetCapacityUnitFactor());
    if (powerUnit() == 2) {
        // Btu/h is shown in whole hundreds.
        shown = FormatNumber("%.0f", LeadingNumber(shown) / 100);
        shown = FormatNumber("%.0f", LeadingNumber(shown) * 100);
    }
    return shown;
}
