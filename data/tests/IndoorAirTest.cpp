#include "core/base/Numbers.h"
#include "data/tests/BuiltCatalogue.h"

#include <gtest/gtest.h>

using namespace catalogue;

namespace {

BuiltCatalogue& db()
{
    return BuiltCatalogue::Product();
}

// Heat capacity of standard air per m³: 1.2 kg/m³ × 1.005 kJ/(kg K), in kJ/(m³ K).
constexpr double kAirHeatPerM3 = 1.2 * 1.005;

// The sensible capacity the unit record gets: the table's SH column, else the unit table's
// pair nearer than 0.2 kW, else the total.
double SensibleCapacity(const Row& model)
{
    const double total = LeadingNumber(model.value("Capacity+Cooling+kW"));
    const double sh = LeadingNumber(model.value("Capacity+Cooling+kW+SH"));
    if (sh > 0)
        return sh;
    for (const Row& pair : db().rows("_Metric")) {
        if (!pair.value("COOLLOAD").isEmpty() &&
            std::abs(LeadingNumber(pair.value("COOLLOAD")) - total) < 0.2)
            return LeadingNumber(pair.value("SCOOLLOAD"));
    }
    return total;
}

// Makers' indoor units: the share of the rated cooling that is sensible, the air flow per kW
// of rated cooling, and the air temperature drop that carrying the sensible capacity takes.
// Room units cool recirculated air by 8 to 15 K at a sensible share of about 0.7 to 0.8;
// outdoor-air units dry the air they bring in, so half their capacity is latent.
TEST(CatalogueIndoorAir, SensibleShareAirFlowAndTemperatureDrop)
{
    const struct
    {
        const char* product; // empty: every other indoor product
        double shareLow, shareHigh;
        double flowPerKwLow, flowPerKwHigh; // m³/h per kW
    } kinds[] = {
        {"FRESH-AIR-DUCT", 0.45, 0.55, 80, 130},
        {"", 0.65, 0.80, 140, 320},
    };
    constexpr double kMaxDrop = 15; // K
    constexpr double kMinDrop = 6;  // K: more air than this is a fan, not a cooler
    int checked = 0;
    for (const Row& index : db().rowsWhere("_INDEX", "_INOROUT", "IN")) {
        const QString product = index.value("_ProductName");
        const auto* kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) {
            return product == QLatin1String(k.product) || !*k.product;
        });
        for (const Row& model : db().rows(index.value("_TableName"))) {
            SCOPED_TRACE(model.value(kModel).toStdString());
            const double total = LeadingNumber(model.value("Capacity+Cooling+kW"));
            const double sensible = SensibleCapacity(model);
            const double flow = LeadingNumber(model.value("Performance+AirFlowVolume+m^3/h"));
            ASSERT_GT(total, 0);
            ASSERT_GT(flow, 0);
            const double share = sensible / total;
            EXPECT_TRUE(share >= kind->shareLow && share <= kind->shareHigh) << "share " << share;
            const double perKw = flow / total;
            EXPECT_TRUE(perKw >= kind->flowPerKwLow && perKw <= kind->flowPerKwHigh)
                << perKw << " m3/h per kW";
            const double drop = sensible / (kAirHeatPerM3 * flow / 3600);
            EXPECT_TRUE(drop >= kMinDrop && drop <= kMaxDrop) << "air cooled by " << drop << " K";
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

} // namespace
