#include "core/services/Units.h"

#include "core/services/Language.h"
#include "core/services/tests/ProductDbFixture.h"

#include <gtest/gtest.h>

namespace {

// Installs a project's unit choice and a unit table for one test.
class UnitsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUnitChoiceSource([this] { return m_choice; });
        m_language.m_Metric.m_arrPipeSize = {{QStringLiteral("Φ6.35"), QStringLiteral("1/4")},
                                             {QStringLiteral("Φ9.52"), QStringLiteral("3/8")},
                                             {QStringLiteral("Φ12.7"), QStringLiteral("1/2")},
                                             {QStringLiteral("Φ15.88"), QStringLiteral("5/8")}};
        m_language.m_Metric.m_arrSHCoolLoad = {{2.8, 2.1}, {3.6, 2.7}};
        g_pLanguage = &m_language;
    }
    void TearDown() override
    {
        g_pLanguage = nullptr;
        SetUnitChoiceSource(nullptr);
    }

    UnitChoice m_choice;
    CLanguage m_language{QStringLiteral("English")};
};

TEST_F(UnitsTest, TemperatureTexts)
{
    EXPECT_EQ(CelsiusToFahrenheitText("26"), "78.8");
    EXPECT_EQ(FahrenheitToCelsiusText("78.8"), "26.0");
    EXPECT_EQ(CelsiusToFahrenheitText(""), "32.0");
    EXPECT_EQ(FahrenheitToCelsiusText(""), "-17.8");
    EXPECT_EQ(CelsiusToFahrenheitText("-40"), "-40.0");
}

struct PowerCase
{
    int unit;
    const char* suffix;
    const char* capacityShown; // CapacityToDisplay("2.8")
    const char* capacityBack;  // CapacityFromDisplay(capacityShown)
    const char* wattsFromTen;  // ParsePowerToWatts("10")
    const char* fromThousandW; // FormatPowerFromWatts("1000")
};

TEST_F(UnitsTest, PowerUnitsBothWays)
{
    const PowerCase cases[] = {
        {0, " kW", "2.8", "2.8", "10000", "1"},
        {1, " W", "2800", "2.8", "10", "1000"},
        {2, " Btu/h", "9600", "2.81368", "2.93092", "3411.9"},
        {3, " Kcal/h", "2407.58", "2.8", "11.6299", "859.85"},
        {7, "", "0", "0", "0", "0"},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.unit);
        m_choice.m_nUnitIndex = c.unit;
        EXPECT_EQ(GetPowerUnitSuffix(), c.suffix);
        EXPECT_EQ(CapacityToDisplay("2.8"), c.capacityShown);
        EXPECT_EQ(CapacityToDisplay(""), "");
        EXPECT_EQ(CapacityToDisplay(" "), "");
        EXPECT_EQ(CapacityFromDisplay(c.capacityShown), c.capacityBack);
        EXPECT_EQ(ParsePowerToWatts("10"), c.wattsFromTen);
        EXPECT_EQ(FormatPowerFromWatts("1000"), c.fromThousandW);
    }
}

TEST_F(UnitsTest, FactorsAreInverses)
{
    for (int unit = 0; unit < 4; ++unit) {
        m_choice.m_nUnitIndex = unit;
        EXPECT_NEAR(GetPowerUnitFactor() * GetPowerUnitInverse(), 1.0, 1e-12) << unit;
        EXPECT_NEAR(GetCapacityUnitFactor() * GetCapacityUnitInverse(), 1.0, 1e-12) << unit;
    }
}

TEST_F(UnitsTest, PipeSizeSteps)
{
    struct Case
    {
        const char* size;
        const char* larger;
        const char* smaller;
    } cases[] = {
        {"Φ9.52", "Φ12.7", "Φ6.35"},   // the first row is reachable
        {"Ø6.35", "Φ9.52", "Ø6.35"},   // any diameter sign; nothing below the smallest
        {"Ф15.88", "Ф15.88", "Φ12.7"}, // nothing above the largest
        {"Φ5", "Φ6.35", "Φ5"},         // below the table steps up to its first row
        {"Φ13", "Φ15.88", "Φ12.7"},    // between two rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(NextLargerPipeSize(QString::fromUtf8(c.size)), QString::fromUtf8(c.larger));
        EXPECT_EQ(NextSmallerPipeSize(QString::fromUtf8(c.size)), QString::fromUtf8(c.smaller));
    }
}

TEST_F(UnitsTest, BritishTexts)
{
    const QString paired = QStringLiteral("Φ9.52");
    const QString unpaired = QStringLiteral("Φ19.05");
    EXPECT_EQ(ToBritishText(paired), paired) << "metres show the metric text";
    EXPECT_EQ(ToBritishText(unpaired), unpaired);
    m_choice.m_nUnit = 1;
    EXPECT_EQ(ToBritishText(paired), "3/8");
    EXPECT_EQ(ToMetricText("3/8"), paired);
    // An unpaired size stays visible in feet and comes back unchanged.
    EXPECT_EQ(ToBritishText(unpaired), unpaired);
    EXPECT_EQ(ToMetricText(ToBritishText(unpaired)), unpaired);
}

TEST_F(UnitsTest, SensibleLoadFromPairs)
{
    EXPECT_EQ(SensibleLoadText("2.9"), "2.10");
    EXPECT_EQ(SensibleLoadText("3.0"), "3.0") << "no pair within 0.2 kW";
    g_pLanguage = nullptr;
    EXPECT_EQ(SensibleLoadText("2.8"), "2.8");
    EXPECT_EQ(NextLargerPipeSize("Φ9.52"), "Φ9.52");
}

TEST_F(UnitsTest, CapacityIndexTakesFirstPairWithinATenth)
{
    m_language.m_Metric.m_arrCapacity = {{2.8, 1.0}, {2.9, 1.2}};
    EXPECT_EQ(m_language.m_Metric.FindCapacityIndex(2.85), 1.0);
    EXPECT_EQ(m_language.m_Metric.FindCapacityIndex(3.5), 0.0);
}

// The unit tables as the product database gives them: a row carries any of the three pairs,
// and a pair counts only when both of its values are there.
class MetricTableTest : public ProductDbFixture
{};

TEST_F(MetricTableTest, EachPairNeedsBothValues)
{
    openProductDb(QString::fromUtf8(R"sql(
CREATE TABLE "_Metric" ("ID" INTEGER PRIMARY KEY, "Metric" TEXT, "British" TEXT, "kW" REAL,
  "Horse" REAL, "COOLLOAD" REAL, "SCOOLLOAD" REAL);
INSERT INTO "_Metric" VALUES
 (1, 'Φ6.35', '1/4', 2.8, 1.0, NULL, NULL),
 (2, 'Φ9.52', '', 3.6, 0, 2.8, 2.1),
 (3, '', '3/8', NULL, 1.2, 3.6, 0),
 (4, 'Φ12.7', '1/2', 4.5, 1.7, 4.5, 3.4),
 (5, 'Φ12.7', '1/2 in', -1, 2, 0, 0);
)sql"));
    CMetric metric;
    metric.Load();
    ASSERT_EQ(metric.m_arrPipeSize.size(), 3);
    EXPECT_EQ(metric.MetricToBritish(QStringLiteral("Φ12.7")), "1/2") << "the first pair wins";
    EXPECT_EQ(metric.BritishToMetric(QStringLiteral("1/2 in")), "Φ12.7");
    EXPECT_TRUE(metric.MetricToBritish(QStringLiteral("Φ9.52")).isEmpty());
    ASSERT_EQ(metric.m_arrCapacity.size(), 2);
    EXPECT_EQ(metric.FindCapacityIndex(4.45), 1.7);
    ASSERT_EQ(metric.m_arrSHCoolLoad.size(), 2);
    EXPECT_EQ(metric.FindSensibleLoad(QStringLiteral("4.4")), "3.40");

    ASSERT_EQ(m_db.Execute(QStringLiteral(R"(DROP TABLE "_Metric")")), 1);
    metric.Load();
    EXPECT_TRUE(metric.m_arrPipeSize.isEmpty());
    EXPECT_TRUE(metric.m_arrCapacity.isEmpty());
    EXPECT_TRUE(metric.m_arrSHCoolLoad.isEmpty());
}

} // namespace
