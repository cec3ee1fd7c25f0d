#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Performance tables of outdoor models: per combination ratio ("pre", %) and outdoor dry bulb
// ("DB", or "Water_Inlet_Temperature" for water-source series, °C) one row, and per indoor
// temperature a column of total ("TC"), sensible ("SC") and power input ("PI") figures, the
// column named by the temperature ("19TC"). Capacities are kW.

// Sorts the values ascending and brackets x: equal ends at an exact hit and, as nothing is
// extrapolated, at the nearest edge outside the range. An empty list leaves both as they are.
void FindBracket(std::vector<double>& values, double x, double& lower, double& upper);
// 1 when a value equals x exactly.
int ContainsValue(const std::vector<double>& values, double x);

enum class OutdoorAxis
{
    DryBulb,    // "DB"
    WaterInlet, // "Water_Inlet_Temperature"
};

// One table read whole into memory.
class CPerformanceTable
{
public:
    enum class State
    {
        Read,
        Missing,       // no such table, or no rows
        NoValueColumns // no column of TC, SC or PI figures
    };

    // The position of a field, -1 when the table has none of that name.
    int Field(const QString& name) const { return int(m_Fields.indexOf(name)); }

    State m_State = State::Missing;
    QString m_szName;
    // Indoor temperatures of the value columns, in the order of the header.
    std::vector<double> m_Temperatures;
    QStringList m_Fields;
    // The figures by field position; NaN for an empty cell.
    std::vector<std::vector<double>> m_Rows;
};

// The value of one quantity at a combination ratio (%), an outdoor and an indoor temperature,
// interpolated linearly in the outdoor temperature, then the ratio, then the indoor
// temperature between the nearest table values, and clamped to the table's edges. None when
// the table cannot give it: the reader then names the table among its problems.
class COutUnit;

class CPerformanceTables
{
public:
    // Reads the tables of the installed product database; each table once in the reader's life.
    CPerformanceTables() = default;
    CPerformanceTables(const CPerformanceTables&) = delete;
    CPerformanceTables& operator=(const CPerformanceTables&) = delete;

    std::optional<double> ReadCoolingCapacity(const QString& model, double ratio, double outdoor,
                                              double indoor, OutdoorAxis axis);
    std::optional<double> ReadCoolingSensibleCapacity(const QString& model, double ratio,
                                                      double outdoor, double indoor,
                                                      OutdoorAxis axis);
    std::optional<double> ReadHeatingCapacity(const QString& model, double ratio, double outdoor,
                                              double indoor, OutdoorAxis axis);

    // The models whose tables hold the outdoor unit's figures: its modules, or the model itself.
    QStringList ModulesOf(const COutUnit& unit);

    // One line per table that could not give a value, each table once, in the order met.
    const QStringList& Problems() const { return m_Problems; }
    // Shows the problems in one message, and forgets them; nothing when there are none.
    void ReportProblems();

private:
    std::optional<double> read(const QString& table, const char* suffix, double ratio,
                               double outdoor, double indoor, OutdoorAxis axis);
    const CPerformanceTable& table(const QString& name);
    void problem(const QString& table, const QString& line);

    std::map<QString, std::unique_ptr<CPerformanceTable>> m_Tables;
    std::map<QString, QStringList> m_Modules;
    QStringList m_Problems;
    QStringList m_ProblemTables;
};
