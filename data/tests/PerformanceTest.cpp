#include "core/base/Numbers.h"
#include "data/tests/BuiltCatalogue.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace catalogue;

namespace {

// The rating conditions of the catalogue: outdoor (or water inlet) and indoor temperature.
struct Rating
{
    double coolOutdoor;
    double heatOutdoor;
};
constexpr Rating kAir{35, 7};
constexpr Rating kWater{30, 20};
constexpr double kCoolIndoor = 19;
constexpr double kHeatIndoor = 20;

bool IsWaterSource(const Row& model)
{
    return model.value("ISWSERIES") == "YES";
}

// The column of a capacity table holding the outdoor (or water inlet) temperature.
QString OutdoorColumn(bool water)
{
    return water ? "Water_Inlet_Temperature" : "DB";
}

// A capacity table read as numbers: (pre, outdoor) -> column -> value.
struct Grid
{
    QStringList valueColumns;
    QMap<QPair<double, double>, Row> points;
    QSet<double> ratios;
    QSet<double> outdoor;
};

Grid ReadGrid(const QString& table, const QString& key)
{
    Grid grid;
    for (const QString& column : BuiltCatalogue::Product().columns(table)) {
        if (column.contains("TC") || column.contains("SC") || column.contains("PI"))
            grid.valueColumns << column;
    }
    for (const Row& row : BuiltCatalogue::Product().rows(table)) {
        const double pre = LeadingNumber(row.value("pre"));
        const double out = LeadingNumber(row.value(key));
        EXPECT_FALSE(grid.points.contains({pre, out}))
            << table.toStdString() << " repeats " << pre << "/" << out;
        grid.points.insert({pre, out}, row);
        grid.ratios << pre;
        grid.outdoor << out;
    }
    return grid;
}

QString Column(double t, const char* suffix)
{
    return QString::number(t) + QLatin1String(suffix);
}

// The capacity-table viewer heads these columns in words by their kind; a column of another
// kind would show its bare name.
TEST(CatalogueCapacityTables, EveryColumnIsOfAKindTheViewerHeadsInWords)
{
    const QRegularExpression headed(
        QStringLiteral("^(pre|DB|Water_Inlet_Temperature|Water_Flow|\\d+(TC|SC|PI))$"));
    for (const Row& model : OutdoorModelsWithTables())
        for (const char* suffix : {"_C", "_H"}) {
            const QString table = PerformanceStem(model.value(kModel)) + suffix;
            for (const QString& column : BuiltCatalogue::Product().columns(table).mid(1))
                EXPECT_TRUE(headed.match(column).hasMatch())
                    << table.toStdString() << ": " << column.toStdString();
        }
}

TEST(CatalogueCapacityTables, EveryOutdoorModelAndModuleHasCompleteGrids)
{
    const QList<Row> models = OutdoorModelsWithTables();
    ASSERT_GT(models.size(), 20);
    for (const Row& model : models) {
        const bool water = IsWaterSource(model);
        const QString key = OutdoorColumn(water);
        for (const char* suffix : {"_C", "_H"}) {
            const QString table = PerformanceStem(model.value(kModel)) + suffix;
            SCOPED_TRACE(table.toStdString());
            ASSERT_TRUE(BuiltCatalogue::Product().hasTable(table));
            const QStringList columns = BuiltCatalogue::Product().columns(table);
            EXPECT_EQ(columns.value(0), "ID");
            EXPECT_TRUE(columns.contains("pre"));
            EXPECT_TRUE(columns.contains(key));
            EXPECT_FALSE(columns.contains(OutdoorColumn(!water)));
            const Grid grid = ReadGrid(table, key);
            EXPECT_EQ(grid.points.size(), grid.ratios.size() * grid.outdoor.size())
                << "incomplete grid";
            EXPECT_TRUE(grid.ratios.contains(100));
            // every indoor temperature named reads back as %g plus TC (and SC in cooling)
            for (const QString& column : grid.valueColumns) {
                const double t = LeadingNumber(column.left(2));
                EXPECT_TRUE(columns.contains(Column(t, "TC"))) << column.toStdString();
                if (QLatin1String(suffix) == QLatin1String("_C")) {
                    EXPECT_TRUE(columns.contains(Column(t, "SC"))) << column.toStdString();
                }
            }
            for (const Row& row : grid.points) {
                for (const QString& column : grid.valueColumns)
                    EXPECT_GT(LeadingNumber(row.value(column)), 0) << column.toStdString();
            }
        }
    }
}

TEST(CatalogueCapacityTables, RatedPointsMatchNominalValuesAndEfficiencies)
{
    for (const Row& model : OutdoorModelsWithTables()) {
        SCOPED_TRACE(model.value(kModel).toStdString());
        const bool water = IsWaterSource(model);
        const Rating rating = water ? kWater : kAir;
        const QString key = OutdoorColumn(water);
        const QString stem = PerformanceStem(model.value(kModel));
        const Row cool = ReadGrid(stem + "_C", key).points.value({100, rating.coolOutdoor});
        const Row heat = ReadGrid(stem + "_H", key).points.value({100, rating.heatOutdoor});
        ASSERT_FALSE(cool.isEmpty());
        ASSERT_FALSE(heat.isEmpty());
        const double nominalCool = LeadingNumber(model.value("Capacity+Cooling+kW"));
        const double nominalHeat = LeadingNumber(model.value("Capacity+Heating+kW"));
        const double tc = LeadingNumber(cool.value(Column(kCoolIndoor, "TC")));
        const double th = LeadingNumber(heat.value(Column(kHeatIndoor, "TC")));
        EXPECT_NEAR(tc, nominalCool, 0.03 * nominalCool);
        EXPECT_NEAR(th, nominalHeat, 0.03 * nominalHeat);
        const double eer = tc / LeadingNumber(cool.value(Column(kCoolIndoor, "PI")));
        const double cop = th / LeadingNumber(heat.value(Column(kHeatIndoor, "PI")));
        EXPECT_TRUE(eer >= 2.5 && eer <= 5) << "EER " << eer;
        EXPECT_TRUE(cop >= 2.5 && cop <= 5) << "COP " << cop;
        EXPECT_LT(LeadingNumber(cool.value(Column(kCoolIndoor, "SC"))), tc);
    }
}

// Cooling capacity falls as the outdoor side warms; heating capacity rises. Checked on every
// ratio and indoor column of every table.
TEST(CatalogueCapacityTables, CapacityFollowsTheOutdoorTemperature)
{
    for (const Row& model : OutdoorModelsWithTables()) {
        const QString key = OutdoorColumn(IsWaterSource(model));
        for (const auto& [suffix, falls] : {std::pair{"_C", true}, std::pair{"_H", false}}) {
            const QString table = PerformanceStem(model.value(kModel)) + suffix;
            SCOPED_TRACE(table.toStdString());
            const Grid grid = ReadGrid(table, key);
            QList<double> outdoor = grid.outdoor.values();
            std::sort(outdoor.begin(), outdoor.end());
            QList<double> ratios = grid.ratios.values();
            std::sort(ratios.begin(), ratios.end());
            for (const QString& column : grid.valueColumns) {
                if (!column.endsWith("TC"))
                    continue;
                for (double pre : ratios) {
                    for (int i = 1; i < outdoor.size(); ++i) {
                        const double before =
                            LeadingNumber(grid.points.value({pre, outdoor[i - 1]}).value(column));
                        const double after =
                            LeadingNumber(grid.points.value({pre, outdoor[i]}).value(column));
                        if (falls) {
                            EXPECT_LT(after, before)
                                << column.toStdString() << " at " << pre << "% " << outdoor[i];
                        } else {
                            EXPECT_GT(after, before)
                                << column.toStdString() << " at " << pre << "% " << outdoor[i];
                        }
                    }
                }
                // more connected indoor capacity draws more from the outdoor unit
                for (int i = 1; i < ratios.size(); ++i) {
                    const double o = outdoor.first();
                    EXPECT_GT(LeadingNumber(grid.points.value({ratios[i], o}).value(column)),
                              LeadingNumber(grid.points.value({ratios[i - 1], o}).value(column)));
                }
            }
        }
    }
}

// The capacity reader finds a grid point by a numeric range on both keys, in SQL.
TEST(CatalogueCapacityTables, RatedPointsAreFoundByTheReadersQuery)
{
    for (const Row& model : OutdoorModelsWithTables()) {
        const bool water = IsWaterSource(model);
        const Rating rating = water ? kWater : kAir;
        const QString key = OutdoorColumn(water);
        const QString stem = PerformanceStem(model.value(kModel));
        for (const auto& [suffix, outdoor] :
             {std::pair{"_C", rating.coolOutdoor}, std::pair{"_H", rating.heatOutdoor}}) {
            const QString sql = QStringLiteral("select * From %1 where [pre] > 99.9 and [pre] < "
                                               "100.1 and [%2] > %3 and [%2] < %4")
                                    .arg(stem + suffix, key)
                                    .arg(outdoor - 0.1)
                                    .arg(outdoor + 0.1);
            EXPECT_EQ(BuiltCatalogue::Product().select(sql).size(), 1) << sql.toStdString();
        }
    }
}

// No other table may end in _C or _H: the database manager lists every such table as a
// capacity table.
TEST(CatalogueCapacityTables, OnlyCapacityTablesEndInCOrH)
{
    QSet<QString> stems;
    for (const Row& model : OutdoorModelsWithTables())
        stems << PerformanceStem(model.value(kModel));
    for (const QString& name : BuiltCatalogue::Product().tables()) {
        if (name.endsWith("_C") || name.endsWith("_H")) {
            EXPECT_TRUE(stems.contains(name.chopped(2))) << name.toStdString();
        }
    }
}

// One value column of a grid along one axis: the outdoor (or water) temperatures at a ratio and
// indoor temperature, or the indoor temperatures at a ratio and outdoor temperature.
QList<double> Sorted(const QSet<double>& values)
{
    QList<double> out = values.values();
    std::sort(out.begin(), out.end());
    return out;
}

QList<double> IndoorTemperatures(const Grid& grid, const char* suffix)
{
    QSet<double> out;
    for (const QString& column : grid.valueColumns) {
        if (column.endsWith(QLatin1String(suffix)))
            out << LeadingNumber(column.left(2));
    }
    return Sorted(out);
}

double Value(const Grid& grid, double pre, double outdoor, double indoor, const char* suffix)
{
    return LeadingNumber(grid.points.value({pre, outdoor}).value(Column(indoor, suffix)));
}

// Power input against temperature, as makers' tables show it: in cooling it rises with the
// outdoor (or water) temperature and with the indoor wet bulb; in heating it rises with the
// indoor temperature and stays nearly flat with the outdoor air, never falling as the air
// gets colder (the compressor runs faster).
TEST(CatalogueCapacityTables, PowerInputFollowsTheTemperatures)
{
    enum class Axis
    {
        Outdoor,
        Indoor
    };
    enum class Trend
    {
        Rises,
        FallsGentlyAsItWarms
    };
    const struct
    {
        const char* suffix;
        Axis axis;
        Trend trend;
        bool airOnly;
    } cases[] = {
        {"_C", Axis::Outdoor, Trend::Rises, false},
        {"_C", Axis::Indoor, Trend::Rises, false},
        {"_H", Axis::Indoor, Trend::Rises, false},
        {"_H", Axis::Outdoor, Trend::FallsGentlyAsItWarms, true},
    };
    for (const Row& model : OutdoorModelsWithTables()) {
        const QString key = OutdoorColumn(IsWaterSource(model));
        for (const auto& c : cases) {
            if (c.airOnly && IsWaterSource(model))
                continue;
            const QString table = PerformanceStem(model.value(kModel)) + c.suffix;
            SCOPED_TRACE(table.toStdString() + (c.axis == Axis::Outdoor ? " outdoor" : " indoor"));
            const Grid grid = ReadGrid(table, key);
            const QList<double> outdoor = Sorted(grid.outdoor);
            const QList<double> indoor = IndoorTemperatures(grid, "PI");
            ASSERT_GE(indoor.size(), 2);
            for (double pre : Sorted(grid.ratios)) {
                const QList<double>& along = c.axis == Axis::Outdoor ? outdoor : indoor;
                const QList<double>& across = c.axis == Axis::Outdoor ? indoor : outdoor;
                for (double fixed : across) {
                    QList<double> input;
                    for (double t : along) {
                        input << (c.axis == Axis::Outdoor ? Value(grid, pre, t, fixed, "PI")
                                                          : Value(grid, pre, fixed, t, "PI"));
                    }
                    for (int i = 1; i < input.size(); ++i) {
                        if (c.trend == Trend::Rises) {
                            EXPECT_GE(input[i], input[i - 1]) << pre << "% at " << along[i];
                        } else {
                            EXPECT_LE(input[i], input[i - 1]) << pre << "% at " << along[i];
                        }
                    }
                    const auto [low, high] = std::minmax_element(input.cbegin(), input.cend());
                    if (c.trend == Trend::Rises) {
                        EXPECT_GT(input.last(), input.first()) << pre << "%";
                    } else {
                        EXPECT_LE(*high / *low, 1.1) << pre << "%: nearly flat";
                    }
                }
            }
        }
    }
}

TEST(CatalogueCapacityTables, SensibleNeverExceedsTotal)
{
    for (const Row& model : OutdoorModelsWithTables()) {
        const QString table = PerformanceStem(model.value(kModel)) + "_C";
        SCOPED_TRACE(table.toStdString());
        const Grid grid = ReadGrid(table, OutdoorColumn(IsWaterSource(model)));
        const QList<double> indoor = IndoorTemperatures(grid, "SC");
        ASSERT_FALSE(indoor.isEmpty());
        for (auto point = grid.points.cbegin(); point != grid.points.cend(); ++point) {
            for (double t : indoor) {
                const auto [pre, outdoor] = point.key();
                EXPECT_LE(Value(grid, pre, outdoor, t, "SC"), Value(grid, pre, outdoor, t, "TC"))
                    << pre << "% " << outdoor << " / " << t;
            }
        }
    }
    for (const Row& index : BuiltCatalogue::Product().rowsWhere("_INDEX", "_INOROUT", "IN")) {
        for (const Row& row : BuiltCatalogue::Product().rows(index.value("_TableName"))) {
            if (!row.value("Capacity+Cooling+kW+SH").isEmpty()) {
                EXPECT_LE(LeadingNumber(row.value("Capacity+Cooling+kW+SH")),
                          LeadingNumber(row.value("Capacity+Cooling+kW")))
                    << row.value(kModel).toStdString();
            }
        }
    }
    for (const Row& pair : BuiltCatalogue::Product().rows("_Metric")) {
        if (!pair.value("COOLLOAD").isEmpty()) {
            EXPECT_LE(LeadingNumber(pair.value("SCOOLLOAD")),
                      LeadingNumber(pair.value("COOLLOAD")));
        }
    }
}

// An inverter unit at half its connected capacity draws about 35 to 45 % of its full input:
// the compressor slows and the coils, now oversized, run at milder pressures. So the EER (and
// COP) at a 50 % combination ratio is at least that at 100 %, at every temperature.
TEST(CatalogueCapacityTables, PartLoadRunsMoreEfficiently)
{
    for (const Row& model : OutdoorModelsWithTables()) {
        for (const char* suffix : {"_C", "_H"}) {
            const QString table = PerformanceStem(model.value(kModel)) + suffix;
            SCOPED_TRACE(table.toStdString());
            const Grid grid = ReadGrid(table, OutdoorColumn(IsWaterSource(model)));
            ASSERT_TRUE(grid.ratios.contains(50) && grid.ratios.contains(100));
            for (double outdoor : grid.outdoor) {
                for (double t : IndoorTemperatures(grid, "PI")) {
                    const double half = Value(grid, 50, outdoor, t, "PI");
                    const double full = Value(grid, 100, outdoor, t, "PI");
                    EXPECT_TRUE(half >= 0.35 * full && half <= 0.45 * full)
                        << outdoor << "/" << t << ": " << half << " of " << full << " kW";
                    EXPECT_GE(Value(grid, 50, outdoor, t, "TC") / half,
                              Value(grid, 100, outdoor, t, "TC") / full)
                        << outdoor << "/" << t;
                }
            }
        }
    }
}

// An air-source heat pump keeps about 70 % of its rated COP at -20 C (2.3 to 3 for these
// units; the R22 ones lowest), and frost on the outdoor coil takes its toll between 0 and
// +5 C: the integrated capacity there lies below the line from -10 to +7 C.
TEST(CatalogueCapacityTables, HeatingInTheColdAndThroughDefrost)
{
    int models = 0;
    for (const Row& model : OutdoorModelsWithTables()) {
        if (IsWaterSource(model))
            continue;
        const QString table = PerformanceStem(model.value(kModel)) + "_H";
        SCOPED_TRACE(table.toStdString());
        const Grid grid = ReadGrid(table, "DB");
        const double cop =
            Value(grid, 100, -20, kHeatIndoor, "TC") / Value(grid, 100, -20, kHeatIndoor, "PI");
        EXPECT_TRUE(cop >= 2.3 && cop <= 3.05) << "COP " << cop << " at -20 C";
        const double cold = Value(grid, 100, -10, kHeatIndoor, "TC");
        const double rated = Value(grid, 100, kAir.heatOutdoor, kHeatIndoor, "TC");
        for (double t : {0.0, 5.0}) {
            const double line = cold + (rated - cold) * (t + 10) / (kAir.heatOutdoor + 10);
            EXPECT_LT(Value(grid, 100, t, kHeatIndoor, "TC"), 0.97 * line) << t << " C";
        }
        ++models;
    }
    EXPECT_GT(models, 20);
}

} // namespace
