#include "selection/PerformanceTable.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/base/Translate.h"
#include "core/services/OutUnit.h"
#include "core/services/PerformanceTableName.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"

#include <algorithm>
#include <cmath>
#include <limits>

void FindBracket(std::vector<double>& values, double x, double& lower, double& upper)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    lower = upper = x;
    if (x < values.front()) {
        lower = upper = values.front();
        return;
    }
    if (x > values.back()) {
        lower = upper = values.back();
        return;
    }
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        if (values[i] == x || values[i + 1] == x)
            return;
        if (values[i] < x && x < values[i + 1]) {
            lower = values[i];
            upper = values[i + 1];
            return;
        }
    }
}

int ContainsValue(const std::vector<double>& values, double x)
{
    return std::find(values.begin(), values.end(), x) != values.end() ? 1 : 0;
}

namespace {

constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();

QString KeyColumn(OutdoorAxis axis)
{
    return axis == OutdoorAxis::DryBulb ? QStringLiteral("DB")
                                        : QStringLiteral("Water_Inlet_Temperature");
}

// A stored value as a number: a text by its leading number, nothing for an empty cell.
double Figure(const StoredValue& value)
{
    switch (value.kind) {
    case StoredValue::Integer:
        return double(value.integer);
    case StoredValue::Real:
        return value.real;
    case StoredValue::Text: {
        const QString text = QString::fromUtf8(value.bytes, value.length);
        return text.trimmed().isEmpty() ? kNoFigure : LeadingNumber(text);
    }
    default:
        return kNoFigure;
    }
}

bool IsValueColumn(const QString& field)
{
    return field.contains(QLatin1String("TC")) || field.contains(QLatin1String("PI")) ||
           field.contains(QLatin1String("SC"));
}

std::unique_ptr<CPerformanceTable> ReadTable(const QString& name)
{
    auto table = std::make_unique<CPerformanceTable>();
    table->m_szName = name;
    CAdoRecordSet records(ProductDb());
    if (!ProductDb() || OpenTable(records, name) != 1)
        return table;
    const long fields = records.GetFieldsCount();
    for (long i = 0; i < fields; ++i)
        table->m_Fields << records.GetFieldName(i);
    // The column at position 0 is the key, never a figure.
    for (long i = 1; i < fields; ++i) {
        if (!IsValueColumn(table->m_Fields[int(i)]))
            continue;
        const double t = LeadingNumber(table->m_Fields[int(i)].left(2));
        if (!ContainsValue(table->m_Temperatures, t))
            table->m_Temperatures.push_back(t);
    }
    // Figures are taken as stored: the texts they would show parse back to the same numbers.
    const AdoRows& rows = records.GetRecordset()->rows;
    for (long r = 0; r < rows.size(); ++r) {
        std::vector<double> row(size_t(fields), kNoFigure);
        for (long i = 0; i < fields; ++i)
            row[size_t(i)] = Figure(rows.stored(r, i));
        table->m_Rows.push_back(std::move(row));
    }
    table->m_State = table->m_Temperatures.empty() ? CPerformanceTable::State::NoValueColumns
                                                   : CPerformanceTable::State::Read;
    return table;
}

// The figure of a row in a field, none for a missing field or an empty cell.
std::optional<double> Cell(const std::vector<double>& row, int field)
{
    if (field < 0 || std::isnan(row[size_t(field)]))
        return std::nullopt;
    return row[size_t(field)];
}

// Straight-line value at x through (x1, y1) and (x2, y2); the value at x1 when the ends meet.
double Line(double y1, double y2, double x1, double x2, double x)
{
    return x1 == x2 ? y1 : y1 + (y1 - y2) / (x1 - x2) * (x - x1);
}

} // namespace

std::optional<double> CPerformanceTables::ReadCoolingCapacity(const QString& model, double ratio,
                                                              double outdoor, double indoor,
                                                              OutdoorAxis axis)
{
    return read(PerformanceTableName(model, PerformanceKind::Cooling), "TC", ratio, outdoor, indoor,
                axis);
}

std::optional<double> CPerformanceTables::ReadCoolingSensibleCapacity(const QString& model,
                                                                      double ratio, double outdoor,
                                                                      double indoor,
                                                                      OutdoorAxis axis)
{
    return read(PerformanceTableName(model, PerformanceKind::Cooling), "SC", ratio, outdoor, indoor,
                axis);
}

std::optional<double> CPerformanceTables::ReadHeatingCapacity(const QString& model, double ratio,
                                                              double outdoor, double indoor,
                                                              OutdoorAxis axis)
{
    return read(PerformanceTableName(model, PerformanceKind::Heating), "TC", ratio, outdoor, indoor,
                axis);
}

const CPerformanceTable& CPerformanceTables::table(const QString& name)
{
    auto& held = m_Tables[name];
    if (!held)
        held = ReadTable(name);
    return *held;
}

void CPerformanceTables::problem(const QString& table, const QString& line)
{
    if (m_ProblemTables.contains(table))
        return;
    m_ProblemTables << table;
    m_Problems << line;
}

std::optional<double> CPerformanceTables::read(const QString& name, const char* suffix,
                                               double ratio, double outdoor, double indoor,
                                               OutdoorAxis axis)
{
    const CPerformanceTable& t = table(name);
    if (t.m_State == CPerformanceTable::State::Missing) {
        problem(name, Translate(QStringLiteral("The performance table %s is missing or empty."))
                          .replace(QLatin1String("%s"), name));
        return std::nullopt;
    }
    if (t.m_State == CPerformanceTable::State::NoValueColumns) {
        problem(name, Translate(QStringLiteral("pls check %s table of prodct.mdb."))
                          .replace(QLatin1String("%s"), name));
        return std::nullopt;
    }
    const auto incomplete = [&] {
        problem(name, Translate(QStringLiteral("The performance table %s is incomplete."))
                          .replace(QLatin1String("%s"), name));
        return std::nullopt;
    };

    const int preField = t.Field(QStringLiteral("pre"));
    const int outField = t.Field(KeyColumn(axis));
    if (preField < 1 || outField < 1)
        return incomplete();
    // An empty key cell reads as 0, as a text that is no number does.
    const auto key = [](const std::vector<double>& row, int field) {
        return std::isnan(row[size_t(field)]) ? 0.0 : row[size_t(field)];
    };
    std::vector<double> ratios, outdoors;
    for (const auto& row : t.m_Rows) {
        const double p = key(row, preField);
        const double o = key(row, outField);
        if (!ContainsValue(ratios, p))
            ratios.push_back(p);
        if (!ContainsValue(outdoors, o))
            outdoors.push_back(o);
    }
    double p1 = 0, p2 = 0, o1 = 0, o2 = 0;
    FindBracket(ratios, ratio, p1, p2);
    FindBracket(outdoors, outdoor, o1, o2);

    // The first row of the grid point, matched within 0.1 on both keys.
    const auto rowAt = [&](double p, double o) -> const std::vector<double>* {
        for (const auto& row : t.m_Rows) {
            const double rp = key(row, preField);
            const double ro = key(row, outField);
            if (rp > p - 0.1 && rp < p + 0.1 && ro > o - 0.1 && ro < o + 0.1)
                return &row;
        }
        return nullptr;
    };
    const auto* a = rowAt(p1, o1);
    const auto* b = rowAt(p1, o2);
    const auto* c = rowAt(p2, o1);
    const auto* d = rowAt(p2, o2);
    if (!a || !b || !c || !d)
        return incomplete();

    // The figures are looked up by temperature, never by position in the sorted list.
    std::vector<double> temperatures = t.m_Temperatures;
    double t1 = 0, t2 = 0;
    FindBracket(temperatures, indoor, t1, t2);
    const auto atTemperature = [&](double temperature) -> std::optional<double> {
        const int field = t.Field(FormatNumber("%g%s", temperature, suffix));
        const auto va = Cell(*a, field);
        const auto vb = Cell(*b, field);
        const auto vc = Cell(*c, field);
        const auto vd = Cell(*d, field);
        if (!va || !vb || !vc || !vd)
            return std::nullopt;
        const double e = Line(*va, *vb, o1, o2, outdoor);
        const double f = Line(*vc, *vd, o1, o2, outdoor);
        return Line(e, f, p1, p2, ratio);
    };
    const auto g1 = atTemperature(t1);
    const auto g2 = atTemperature(t2);
    if (!g1 || !g2)
        return incomplete();
    return Line(*g1, *g2, t1, t2, indoor);
}

QStringList CPerformanceTables::ModulesOf(const COutUnit& unit)
{
    const QString key = unit.m_szProductName + QLatin1Char('\n') + unit.m_szContents +
                        QLatin1Char('\n') + unit.m_szRefrigerant + QLatin1Char('\n') +
                        unit.m_szModel;
    const auto held = m_Modules.find(key);
    if (held != m_Modules.end())
        return held->second;
    QStringList modules;
    SplitString(modules, unit.GetModelList(), QStringLiteral("+"));
    if (modules.size() < 2)
        modules = QStringList{unit.m_szModel};
    m_Modules[key] = modules;
    return modules;
}

void CPerformanceTables::ReportProblems()
{
    if (m_Problems.isEmpty())
        return;
    ShowMessage(m_Problems.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                Translate(QStringLiteral("The available capacity is unknown.")));
    m_Problems.clear();
    m_ProblemTables.clear();
}
