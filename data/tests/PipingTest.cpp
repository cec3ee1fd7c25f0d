#include "core/base/Numbers.h"
#include "data/tests/BuiltCatalogue.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <numbers>

using namespace catalogue;

namespace {

BuiltCatalogue& db()
{
    return BuiltCatalogue::Product();
}

// The pipe sizes of the unit table in order, the sentinel first.
QStringList MetricSizes()
{
    QStringList sizes;
    for (const Row& row : db().rows("_Metric")) {
        if (!row.value("Metric").isEmpty() && !row.value("British").isEmpty())
            sizes << row.value("Metric");
    }
    return sizes;
}

QString OneSizeUp(const QString& size)
{
    static const QStringList sizes = MetricSizes();
    const qsizetype at = sizes.indexOf(size);
    return at >= 0 && at + 1 < sizes.size() ? sizes[at + 1] : size;
}

QList<Row> RuleRows(const QString& rule, const QString& style)
{
    QList<Row> out;
    for (const Row& row : db().rowsWhere("_PipeDimension", "PipeCalRule", rule)) {
        if (row.value("STYLE") == style)
            out << row;
    }
    return out;
}

// The indoor-style match of a capacity in W against a band.
bool InBand(const Row& row, double w)
{
    const double low = LeadingNumber(row.value("Capacity_MIN"));
    const double high = LeadingNumber(row.value("Capacity_MAX"));
    return std::abs(high - w) < 100 || (low < w && w <= high);
}

struct OutdoorProduct
{
    Row index;
    QList<Row> models;     // selectable models (base table)
    QList<double> indoorW; // rated cooling of every indoor model of the series
};

QList<OutdoorProduct> OutdoorProducts()
{
    QList<OutdoorProduct> out;
    for (const Row& index : db().rowsWhere("_INDEX", "_INOROUT", "OUT")) {
        OutdoorProduct p{index, db().rows(BaseTable(index.value("_TableName"))), {}};
        for (const Row& in : db().rowsWhere("_INDEX", "_Contents", index.value("_Contents"))) {
            if (in.value("_INOROUT") != "IN" ||
                in.value("_Refrigerant") != index.value("_Refrigerant"))
                continue;
            for (const Row& m : db().rows(in.value("_TableName")))
                p.indoorW << 1000 * LeadingNumber(m.value("Capacity+Cooling+kW"));
        }
        out << p;
    }
    return out;
}

QStringList AllSizeTexts()
{
    QStringList sizes;
    for (const Row& row : db().rows("_PipeDimension"))
        sizes << row.value("Liquid") << row.value("Gas") << row.value("Gas1");
    for (const Row& row : db().rowsWhere("_AdditionalCharge", "STYLE", "LIQUID"))
        sizes << row.value("Pipetype");
    for (const Row& index : db().rows("_INDEX")) {
        for (const QString& table : ProductTables(index)) {
            for (const Row& row : db().rows(table)) {
                sizes << row.value("PipeDiameter+LiquidSide+mm")
                      << row.value("PipeDiameter+GasSide+mm");
                for (const QString& part : row.value("PIPE").split('+', Qt::SkipEmptyParts))
                    sizes << part.split(',');
                sizes << row.value("_GasPipe").split(',');
            }
        }
    }
    sizes.removeAll(QString());
    sizes.removeDuplicates();
    return sizes;
}

TEST(CataloguePipes, EverySizeIsAUnitTableSizeInTheDataForm)
{
    const QStringList metric = MetricSizes();
    ASSERT_GT(metric.size(), 10);
    const QRegularExpression form(QStringLiteral("^\u03a6\\d+\\.\\d+\\*\\d\\.\\d$"));
    double previous = 0;
    for (const QString& size : metric) {
        EXPECT_TRUE(form.match(size).hasMatch()) << size.toStdString();
        EXPECT_GT(Diameter(size), previous) << "sizes ascend";
        previous = Diameter(size);
    }
    // feet mode looks sizes up both ways, first match winning
    QSet<QString> british;
    for (const Row& row : db().rows("_Metric")) {
        if (row.value("British").isEmpty())
            continue;
        EXPECT_FALSE(british.contains(row.value("British"))) << row.value("British").toStdString();
        british << row.value("British");
    }
    // a larger capacity never has a smaller capacity index
    QMap<double, double> horse;
    for (const Row& row : db().rows("_Metric")) {
        if (!row.value("kW").isEmpty())
            horse.insert(LeadingNumber(row.value("kW")), LeadingNumber(row.value("Horse")));
    }
    ASSERT_GT(horse.size(), 10);
    for (auto it = std::next(horse.cbegin()); it != horse.cend(); ++it)
        EXPECT_GE(it.value(), std::prev(it).value()) << it.key() << " kW";
    const QStringList used = AllSizeTexts();
    ASSERT_GT(used.size(), 5);
    for (const QString& size : used) {
        EXPECT_TRUE(metric.contains(size)) << size.toStdString();
        EXPECT_NE(metric.indexOf(size), 0) << "the first pair is never offered by a size search";
    }
}

// Gas sizes that can reach a pipe must spell the elbow and oil-trap table's keys exactly.
TEST(CataloguePipes, GasSizesMatchTheEquivalentLengthKeys)
{
    const QStringList keys = {"Φ9.52*0.8",  "Φ12.7*1.0",  "Φ15.88*1.0", "Φ19.05*1.2",
                              "Φ22.23*1.2", "Φ25.40*1.2", "Φ28.58*1.2", "Φ31.80*1.2"};
    QStringList gas;
    for (const Row& row : db().rows("_PipeDimension"))
        gas << row.value("Gas") << row.value("Gas1");
    for (const Row& index : db().rowsWhere("_INDEX", "_INOROUT", "IN")) {
        for (const Row& row : db().rows(index.value("_TableName")))
            gas << row.value("PipeDiameter+GasSide+mm");
    }
    gas.removeAll(QString());
    for (const QString& size : QStringList(gas)) {
        for (const QString& s : {size, OneSizeUp(size)}) {
            if (Diameter(s) > 9 && Diameter(s) <= 31.8) {
                EXPECT_TRUE(keys.contains(s)) << s.toStdString();
            }
        }
    }
}

TEST(CataloguePipes, RulesCoverEveryCapacityOfTheirSeries)
{
    for (const OutdoorProduct& p : OutdoorProducts()) {
        const QString rule = p.index.value("PipeCalRule");
        SCOPED_TRACE(rule.toStdString() + " / " + p.index.value("_ProductName").toStdString());
        const bool threePipe = p.index.value("ISTHREEPIPE") == "YES";
        const QList<Row> in = RuleRows(rule, "IN");
        for (double w : p.indoorW) {
            EXPECT_TRUE(std::any_of(in.cbegin(), in.cend(), [&](const Row& r) {
                return InBand(r, w);
            })) << w;
        }
        const QList<Row> out = RuleRows(rule, "OUT");
        double largest = 0;
        for (const Row& model : p.models) {
            const double kw = LeadingNumber(model.value("Capacity+Cooling+kW"));
            largest = std::max(largest, kw);
            const double c = CapacityIndex(kw);
            EXPECT_GT(c, 0) << "no capacity index for " << kw << " kW";
            // 1000 m is the longest total any rule permits, and the limit outside every band
            for (double length : {1.0, 60.0, 90.0, 150.0, 900.0, 1000.0}) {
                const auto hit = std::find_if(out.cbegin(), out.cend(), [&](const Row& r) {
                    const double lo = LeadingNumber(r.value("LiquidPipeLength_Min"));
                    const double hi = LeadingNumber(r.value("LiquidPipeLength_Max"));
                    return ((lo <= length && length < hi) || (lo == 0 && hi == 0)) &&
                           LeadingNumber(r.value("Capacity_MIN")) <= c &&
                           c <= LeadingNumber(r.value("Capacity_MAX"));
                });
                ASSERT_NE(hit, out.cend()) << kw << " kW at " << length << " m";
                EXPECT_EQ(hit->value("Gas1").isEmpty(), !threePipe);
            }
        }
        QStringList joints = {"MP2"};
        if (threePipe)
            joints << "MP2_MS";
        for (const QString& style : joints) {
            const QList<Row> rows = RuleRows(rule, style);
            ASSERT_FALSE(rows.isEmpty()) << style.toStdString();
            double low = 0;
            for (const Row& row : rows) {
                EXPECT_EQ(LeadingNumber(row.value("Capacity_MIN")), low) << "bands contiguous";
                low = LeadingNumber(row.value("Capacity_MAX"));
                EXPECT_FALSE(row.value("BranchPart").isEmpty());
                EXPECT_EQ(row.value("Gas1").isEmpty(), style == "MP2");
            }
            EXPECT_GE(low, 1300 * largest) << style.toStdString();
        }
        const QList<Row> boxes = RuleRows(rule, "MS");
        EXPECT_EQ(boxes.isEmpty(), !threePipe);
        if (threePipe) {
            double top = 0;
            for (const Row& row : boxes) {
                top = std::max(top, LeadingNumber(row.value("Capacity_MAX")));
                EXPECT_FALSE(row.value("Gas1").isEmpty());
            }
            EXPECT_GE(top, 14000);
        }
    }
}

// The main pipe of a heat-pump outdoor unit by HP class on a run of ordinary length, as VRF
// makers' installation manuals size it (e.g. Daikin VRV: 8 HP 9.5/19.1, 10 HP 9.5/22.2,
// 12-16 HP 12.7/28.6, 18-22 HP 15.9/28.6, 24 HP 15.9/34.9, 26-34 HP 19.1/34.9, 36-54 HP
// 19.1/41.3 mm liquid/gas).
TEST(CataloguePipes, MainPipesByHorsePowerAsMakersSizeThem)
{
    const struct
    {
        double hp;
        const char* liquid;
        const char* gas;
    } sizes[] = {
        {8, "Φ9.52*0.8", "Φ19.05*1.2"},   {10, "Φ9.52*0.8", "Φ22.23*1.2"},
        {12, "Φ12.7*1.0", "Φ28.58*1.2"},  {16, "Φ12.7*1.0", "Φ28.58*1.2"},
        {18, "Φ15.88*1.0", "Φ28.58*1.2"}, {22, "Φ15.88*1.0", "Φ28.58*1.2"},
        {24, "Φ15.88*1.0", "Φ34.92*1.3"}, {26, "Φ19.05*1.2", "Φ34.92*1.3"},
        {34, "Φ19.05*1.2", "Φ34.92*1.3"}, {36, "Φ19.05*1.2", "Φ41.28*1.5"},
        {54, "Φ19.05*1.2", "Φ41.28*1.5"},
    };
    const QList<Row> out = RuleRows("R410A_K7", "OUT");
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.hp);
        const auto row = std::find_if(out.cbegin(), out.cend(), [&](const Row& r) {
            return LeadingNumber(r.value("LiquidPipeLength_Min")) == 0 &&
                   LeadingNumber(r.value("Capacity_MIN")) <= c.hp &&
                   c.hp <= LeadingNumber(r.value("Capacity_MAX"));
        });
        ASSERT_NE(row, out.cend());
        EXPECT_EQ(row->value("Liquid"), QString::fromUtf8(c.liquid));
        EXPECT_EQ(row->value("Gas"), QString::fromUtf8(c.gas));
    }
}

// Within one rule and style the capacity bands follow each other without gap or overlap, and
// no pipe gets thinner as the capacity grows. Main pipes have length bands within each
// capacity class, which also follow each other from 0 to past the longest permitted total;
// a longer system never gets a thinner liquid pipe, and the gas pipes stay.
TEST(CataloguePipes, BandsAreContiguousAndSizesGrowWithCapacity)
{
    QMap<QString, QList<Row>> groups;  // rule|style -> rows in table order, one per class
    QMap<QString, QList<Row>> lengths; // rule|class -> main-pipe rows in table order
    for (const Row& row : db().rows("_PipeDimension")) {
        const QString group = row.value("PipeCalRule") + '|' + row.value("STYLE");
        if (row.value("STYLE") == "OUT") {
            const QString band = row.value("Capacity_MIN") + '-' + row.value("Capacity_MAX");
            QList<Row>& rows = lengths[group + '|' + band];
            if (rows.isEmpty())
                groups[group] << row;
            rows << row;
        } else {
            groups[group] << row;
        }
    }
    ASSERT_FALSE(groups.isEmpty());
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const Row* previous = nullptr;
        for (const Row& row : it.value()) {
            const double low = LeadingNumber(row.value("Capacity_MIN"));
            EXPECT_LT(low, LeadingNumber(row.value("Capacity_MAX")));
            EXPECT_EQ(low, previous ? LeadingNumber(previous->value("Capacity_MAX")) : 0.0)
                << "band from " << low;
            if (previous) {
                for (const char* pipe : {"Liquid", "Gas", "Gas1"})
                    EXPECT_GE(Diameter(row.value(pipe)), Diameter(previous->value(pipe)))
                        << pipe << " from " << low;
            }
            previous = &row;
        }
    }
    ASSERT_FALSE(lengths.isEmpty());
    for (auto it = lengths.cbegin(); it != lengths.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        double end = 0;
        const Row* previous = nullptr;
        for (const Row& row : it.value()) {
            EXPECT_EQ(LeadingNumber(row.value("LiquidPipeLength_Min")), end);
            end = LeadingNumber(row.value("LiquidPipeLength_Max"));
            if (previous) {
                EXPECT_GE(Diameter(row.value("Liquid")), Diameter(previous->value("Liquid")));
                EXPECT_EQ(row.value("Gas"), previous->value("Gas"));
                EXPECT_EQ(row.value("Gas1"), previous->value("Gas1"));
            }
            previous = &row;
        }
        // a band ends before its upper bound, and 1000 m is a permitted total
        EXPECT_GT(end, 1000);
    }
}

// The permitted-length rule of a model: its own, or its pipe rule's chosen by capacity.
QString PermittedRule(const Row& index, const Row& model)
{
    const QString own = model.value("PERMITTEDCALRULE");
    if (!own.isEmpty())
        return own;
    const QString rule = index.value("PipeCalRule");
    const double c = LeadingNumber(model.value("Capacity+Cooling+kW"));
    if (rule == "R22_H5")
        return c <= 13 ? "R22_H5_10" : c < 15 ? "R22_H5_14" : rule;
    if (rule == "R410A_K7" && c <= 16)
        return "R22_H5_10";
    return rule;
}

// The total piping makers permit (m): 300 to 1000 m for VRF units, 100 to 300 m for mini VRF,
// 100 to 200 m for the old R22 units, 30 to 80 m for multi-splits, up to 100 m for a split.
struct TotalOfKind
{
    const char* style;
    bool mini;
    const char* refrigerant;
    double low, high;
};
constexpr TotalOfKind kTotals[] = {
    {"VRF", false, "R410A", 300, 1000}, {"VRF", true, "R410A", 100, 300},
    {"VRF", false, "R22", 100, 200},    {"MULTI", false, "R32", 30, 80},
    {"UNIT", false, "R32", 30, 100},
};

TEST(CataloguePipes, PermittedLimitsOfEveryModelAreWellFormed)
{
    for (const OutdoorProduct& p : OutdoorProducts()) {
        const bool mini = p.index.value("PipeCalRule").contains("MINI_VRF");
        const auto* kind = std::find_if(std::begin(kTotals), std::end(kTotals), [&](const auto& k) {
            return p.index.value("_STYLE") == QLatin1String(k.style) && mini == k.mini &&
                   p.index.value("_Refrigerant") == QLatin1String(k.refrigerant);
        });
        ASSERT_NE(kind, std::end(kTotals)) << p.index.value("_ProductName").toStdString();
        double previousTotal = 0;
        double previousFarthest = 0;
        for (const Row& model : p.models) {
            const QString rule = PermittedRule(p.index, model);
            SCOPED_TRACE(model.value(kModel).toStdString() + " -> " + rule.toStdString());
            const QList<Row> rows = db().rowsWhere("_PERMITTED", "PipeCalRule", rule);
            ASSERT_EQ(rows.size(), 1);
            const Row& r = rows.first();
            // The limits of another refrigerant's units, or of the old units that a model
            // falls back to by its capacity, are not this model's.
            EXPECT_EQ(r.value("_Refrigerant"), p.index.value("_Refrigerant"));
            if (p.index.value("_Refrigerant") != "R22") {
                EXPECT_FALSE(model.value("PERMITTEDCALRULE").isEmpty() &&
                             p.index.value("PipeCalRule") == "R410A_K7")
                    << "limits by the R410A_K7 fallback";
            }
            const QStringList total = r.value("Pipe_Total_Length").split('+');
            ASSERT_EQ(total.size(), 2);
            const QStringList thresholds = total[0].split(',');
            ASSERT_EQ(thresholds.size(), total[1].split(',').size());
            const double c = CapacityIndex(LeadingNumber(model.value("Capacity+Cooling+kW")));
            EXPECT_GT(c, LeadingNumber(thresholds.first()));
            EXPECT_LE(c, LeadingNumber(thresholds.last()));
            // a larger model of a product never permits less piping than a smaller one
            const QStringList lengths = total[1].split(',');
            double permitted = 1000;
            for (int i = 0; i + 1 < thresholds.size(); ++i) {
                if (LeadingNumber(thresholds[i]) < c && c <= LeadingNumber(thresholds[i + 1])) {
                    permitted = LeadingNumber(lengths[i]);
                    break;
                }
            }
            EXPECT_GE(permitted, previousTotal) << "total piping";
            previousTotal = permitted;
            EXPECT_TRUE(permitted >= kind->low && permitted <= kind->high) << permitted << " m";
            const double farthest = LeadingNumber(r.value("Farthest_pipe_legth_actual"));
            EXPECT_GE(farthest, previousFarthest) << "farthest piping";
            previousFarthest = farthest;
            EXPECT_LE(LeadingNumber(r.value("Farthest_pipe_legth_actual")),
                      LeadingNumber(r.value("Farthest_pipe_legth_Equivalent")));
            for (const char* column :
                 {"Equivalent_length_from_first_branch", "Drop_Down", "Drop_Up", "Drop_IN_In"})
                EXPECT_GT(LeadingNumber(r.value(column)), 0) << column;
            const QString extra = r.value("PIPE_DN_CHECK");
            if (!extra.isEmpty()) {
                const QStringList parts = extra.split('+');
                ASSERT_EQ(parts.size(), 4);
                EXPECT_EQ(parts[1].split(',').size(), 2);
                EXPECT_EQ(parts[2].split(',').size(), 2);
                // the messages name 40 m and 90 m
                EXPECT_EQ(LeadingNumber(parts[0]), 40);
                EXPECT_EQ(LeadingNumber(parts[1].split(',')[1]), 90);
                // the height rule ends where the never-allowed length starts; the rise that
                // enlarges the liquid pipes lies below the rise that fails
                EXPECT_LT(LeadingNumber(parts[1].split(',')[0]),
                          LeadingNumber(parts[1].split(',')[1]));
                EXPECT_LT(LeadingNumber(parts[2].split(',')[0]),
                          LeadingNumber(parts[2].split(',')[1]));
                EXPECT_GT(LeadingNumber(parts[3]), 0);
            }
        }
    }
    const QList<Row>& all = db().rows("_PERMITTED");
    EXPECT_TRUE(std::any_of(all.cbegin(), all.cend(),
                            [](const Row& r) { return !r.value("PIPE_DN_CHECK").isEmpty(); }));
}

TEST(CataloguePipes, ChargeSetsPriceEveryLiquidSizeAndJoint)
{
    QSet<QString> seen;
    for (const Row& row : db().rows("_AdditionalCharge")) {
        const QString key =
            row.value("_AdditionalCharge") + '|' + row.value("STYLE") + '|' + row.value("Pipetype");
        EXPECT_FALSE(seen.contains(key)) << "counted twice: " << key.toStdString();
        seen << key;
        EXPECT_GE(LeadingNumber(row.value("Val")), 0);
    }
    for (const OutdoorProduct& p : OutdoorProducts()) {
        const QString set = p.index.value("_AdditionalCharge");
        const QString rule = p.index.value("PipeCalRule");
        SCOPED_TRACE(set.toStdString() + " / " + rule.toStdString());
        QStringList liquids;
        QStringList branches;
        for (const Row& row : db().rowsWhere("_PipeDimension", "PipeCalRule", rule)) {
            liquids << row.value("Liquid") << OneSizeUp(row.value("Liquid"));
            if (row.value("STYLE") == "MP2" || row.value("STYLE") == "MP2_MS")
                branches << row.value("BranchPart");
        }
        for (const Row& model : p.models) {
            for (const QString& pipe : model.value("PIPE").split('+', Qt::SkipEmptyParts))
                liquids << pipe.split(',').last();
            branches << model.value("BRANCH").split('+', Qt::SkipEmptyParts);
        }
        for (const QString& liquid : liquids)
            EXPECT_TRUE(seen.contains(set + "|LIQUID|" + liquid)) << liquid.toStdString();
        for (const QString& part : branches)
            EXPECT_TRUE(seen.contains(set + "|BRANCH|" + part)) << part.toStdString();
    }
    // the charge per metre the catalogue promises for R410A
    const struct
    {
        const char* size;
        const char* kg;
    } r410a[] = {{"Φ6.35*0.8", "0.022"}, {"Φ9.52*0.8", "0.057"}, {"Φ12.7*1.0", "0.11"},
                 {"Φ15.88*1.0", "0.17"}, {"Φ19.05*1.2", "0.26"}, {"Φ22.23*1.2", "0.36"}};
    for (const auto& c : r410a) {
        const QList<Row> rows =
            db().rowsWhere("_AdditionalCharge", "Pipetype", QString::fromUtf8(c.size));
        const auto it = std::find_if(rows.cbegin(), rows.cend(), [](const Row& r) {
            return r.value("_AdditionalCharge") == "R410A_STD" && r.value("STYLE") == "LIQUID";
        });
        ASSERT_NE(it, rows.cend()) << c.size;
        EXPECT_EQ(it->value("Val"), QString::fromLatin1(c.kg));
    }
}

// A metre of liquid pipe holds its inner volume of liquid refrigerant (about 1000 to
// 1200 kg/m3) plus the makers' margin; denser refrigerants need more.
TEST(CataloguePipes, LiquidChargeIsThePipesVolumeOfLiquid)
{
    QMap<QString, QMap<double, double>> perSet; // set -> diameter -> kg/m
    for (const Row& row : db().rowsWhere("_AdditionalCharge", "STYLE", "LIQUID")) {
        const QString size = row.value("Pipetype");
        const double outer = Diameter(size);
        const double wall = LeadingNumber(size.mid(size.indexOf('*') + 1));
        const double inner = (outer - 2 * wall) / 1000;
        const double kg = LeadingNumber(row.value("Val"));
        const double density = kg / (std::numbers::pi / 4 * inner * inner);
        EXPECT_TRUE(density > 850 && density < 1450) << size.toStdString() << " " << kg << " kg/m";
        perSet[row.value("_AdditionalCharge")].insert(outer, kg);
    }
    ASSERT_FALSE(perSet.isEmpty());
    for (auto set = perSet.cbegin(); set != perSet.cend(); ++set) {
        SCOPED_TRACE(set.key().toStdString());
        double previous = 0;
        for (const double kg : set.value()) {
            EXPECT_GT(kg, previous) << "a larger pipe holds more";
            previous = kg;
        }
    }
    const QStringList denserFirst = {"R22_STD", "R410A_STD", "R32_STD"};
    for (int i = 1; i < denserFirst.size(); ++i) {
        const auto& denser = perSet.value(denserFirst[i - 1]);
        const auto& lighter = perSet.value(denserFirst[i]);
        ASSERT_FALSE(lighter.isEmpty());
        for (auto it = lighter.cbegin(); it != lighter.cend(); ++it)
            EXPECT_GT(denser.value(it.key()), it.value()) << denserFirst[i].toStdString();
    }
}

// Units without a sensible column fall back on the unit table's cooling pairs nearer than 0.2 kW.
TEST(CataloguePipes, SensiblePairsCoverUnitsWithoutASensibleColumn)
{
    for (const Row& index : db().rowsWhere("_INDEX", "_INOROUT", "IN")) {
        const QString table = index.value("_TableName");
        if (db().columns(table).contains("Capacity+Cooling+kW+SH"))
            continue;
        for (const Row& model : db().rows(table)) {
            const double kw = LeadingNumber(model.value("Capacity+Cooling+kW"));
            const QList<Row>& metric = db().rows("_Metric");
            EXPECT_TRUE(std::any_of(metric.cbegin(), metric.cend(), [&](const Row& r) {
                return !r.value("COOLLOAD").isEmpty() &&
                       std::abs(LeadingNumber(r.value("COOLLOAD")) - kw) < 0.2 &&
                       LeadingNumber(r.value("SCOOLLOAD")) < kw;
            })) << model.value(kModel).toStdString();
        }
    }
}

} // namespace
