#include "core/base/Numbers.h"
#include "data/tests/BuiltCatalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace catalogue;

namespace {

BuiltCatalogue& db()
{
    return BuiltCatalogue::Product();
}

double Horse(const Row& model)
{
    return CapacityIndex(LeadingNumber(model.value("Capacity+Cooling+kW")));
}

// A combination product offers a model every 2 HP over the range its name gives, built from
// its modules, and uses every module it lists.
TEST(CatalogueOutdoorUnits, CombinationsStepByTwoHpOverTheirRange)
{
    const QRegularExpression range(QStringLiteral("-(\\d+)-(\\d+)HP$"));
    int products = 0;
    for (const Row& index : db().rowsWhere("_INDEX", "_INOROUT", "OUT")) {
        const QString table = index.value("_TableName");
        if (!IsCombinationTable(table))
            continue;
        SCOPED_TRACE(index.value("_ProductName").toStdString());
        const auto name = range.match(index.value("_ProductName"));
        ASSERT_TRUE(name.hasMatch());
        QHash<QString, double> moduleHorse;
        for (const Row& module : db().rows(table)) {
            if (!CombinationModels(table).contains(module.value(kModel)))
                moduleHorse.insert(module.value(kModel), Horse(module));
        }
        QList<double> ladder;
        QSet<QString> used;
        for (const Row& row : db().rows(BaseTable(table))) {
            double sum = 0;
            for (const QString& part : row.value("_Model").split('+', Qt::SkipEmptyParts)) {
                EXPECT_TRUE(moduleHorse.contains(part)) << part.toStdString();
                sum += moduleHorse.value(part);
                used << part;
            }
            EXPECT_EQ(Horse(row), sum) << row.value(kModel).toStdString();
            ladder << Horse(row);
        }
        ASSERT_FALSE(ladder.isEmpty());
        EXPECT_EQ(ladder.first(), name.captured(1).toDouble());
        EXPECT_EQ(ladder.last(), name.captured(2).toDouble());
        for (int i = 1; i < ladder.size(); ++i)
            EXPECT_EQ(ladder[i] - ladder[i - 1], 2) << "after " << ladder[i - 1] << " HP";
        for (auto it = moduleHorse.cbegin(); it != moduleHorse.cend(); ++it)
            EXPECT_TRUE(used.contains(it.key())) << it.key().toStdString() << " is in no set";
        ++products;
    }
    EXPECT_GT(products, 0);
}

// Makers' connection sizes of outdoor units: a split unit of 7 to 14 kW has one pair of
// 3/8" and 5/8" valves; a multi-split unit a 1/4" liquid and a 3/8" or 1/2" gas valve per
// room; a VRF unit the main pipe of its class, at least 3/8" and 3/4".
TEST(CatalogueOutdoorUnits, ConnectionSizesOfTheirKind)
{
    const struct
    {
        const char* style;
        double liquidLow, liquidHigh, gasLow, gasHigh; // mm
    } kinds[] = {
        {"UNIT", 9.52, 9.52, 15.88, 15.88},
        {"MULTI", 6.35, 6.35, 9.52, 12.7},
        {"VRF", 9.52, 22.23, 19.05, 53.98},
    };
    const auto within = [](double d, double low, double high) {
        return d > low - 0.01 && d < high + 0.01;
    };
    for (const auto& kind : kinds) {
        int models = 0;
        for (const Row& index : db().rowsWhere("_INDEX", "_STYLE", kind.style)) {
            if (index.value("_INOROUT") != "OUT")
                continue;
            for (const Row& model : db().rows(BaseTable(index.value("_TableName")))) {
                SCOPED_TRACE(model.value(kModel).toStdString());
                const double liquid = Diameter(model.value("PipeDiameter+LiquidSide+mm"));
                const double gas = Diameter(model.value("PipeDiameter+GasSide+mm"));
                EXPECT_TRUE(within(liquid, kind.liquidLow, kind.liquidHigh)) << "liquid " << liquid;
                EXPECT_TRUE(within(gas, kind.gasLow, kind.gasHigh)) << "gas " << gas;
                ++models;
            }
        }
        EXPECT_GT(models, 0) << kind.style;
    }
}

} // namespace
