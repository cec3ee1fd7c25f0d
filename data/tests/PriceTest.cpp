#include "core/base/Numbers.h"
#include "core/testing/TempProgramFolder.h"
#include "data/tests/BuiltCatalogue.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace catalogue;

namespace {

TEST(CataloguePrices, RowsNameModelsAndEveryModelIsPriced)
{
    BuiltCatalogue& product = BuiltCatalogue::Product();
    const QList<Row>& prices = BuiltCatalogue::Price().rows("price");
    ASSERT_FALSE(prices.isEmpty());

    QHash<QString, Row> byKey;
    QString previousGroup;
    QSet<QString> finishedGroups;
    for (const Row& row : prices) {
        const QString key =
            row.value("Series") + '_' + row.value("Product") + '_' + row.value("Model");
        SCOPED_TRACE(key.toStdString());
        for (const char* column : {"Series", "Product", "Model"})
            EXPECT_FALSE(row.value(column).contains('_')) << "keys are joined with _";
        EXPECT_FALSE(byKey.contains(key));
        byKey.insert(key, row);
        EXPECT_GT(LeadingNumber(row.value("UnitPrice")), 0);
        EXPECT_LT(LeadingNumber(row.value("UnitPrice")), 1e6) << "printed with %g";
        EXPECT_GT(LeadingNumber(row.value("Ratio")), 0);
        // rows of one series and product stand together
        const QString group = row.value("Series") + '|' + row.value("Product");
        if (group != previousGroup) {
            EXPECT_FALSE(finishedGroups.contains(group));
            finishedGroups << previousGroup;
            previousGroup = group;
        }
        bool named = false;
        for (const Row& index : product.rowsWhere("_INDEX", "_Contents", row.value("Series"))) {
            if (index.value("_ProductName") == row.value("Product"))
                named |= ProductModels(index).contains(row.value("Model"));
        }
        EXPECT_TRUE(named) << "names no model of the catalogue";
    }

    // A combination without a row of its own is priced as the sum of its modules.
    for (const Row& index : product.rows("_INDEX")) {
        const QString prefix = index.value("_Contents") + '_' + index.value("_ProductName") + '_';
        for (const QString& model : ProductModels(index)) {
            if (byKey.contains(prefix + model))
                continue;
            const QList<Row> rows =
                product.rowsWhere(BaseTable(index.value("_TableName")), kModel, model);
            const QStringList modules =
                rows.value(0).value("_Model").split('+', Qt::SkipEmptyParts);
            EXPECT_GE(modules.size(), 2) << model.toStdString() << " has no price";
            for (const QString& m : modules)
                EXPECT_TRUE(byKey.contains(prefix + m)) << m.toStdString();
        }
    }
}

// Within one product a larger model costs more: list prices follow capacity. A combination
// without a row of its own costs what its modules cost.
TEST(CataloguePrices, PricesRiseWithCapacityWithinAProduct)
{
    BuiltCatalogue& product = BuiltCatalogue::Product();
    int products = 0;
    for (const Row& index : VisibleIndex()) {
        const QString key = index.value("_Contents") + '|' + index.value("_ProductName");
        SCOPED_TRACE(key.toStdString());
        QHash<QString, double> price; // model -> unit price
        for (const Row& row : BuiltCatalogue::Price().rows("price")) {
            if (row.value("Series") + '|' + row.value("Product") == key)
                price.insert(row.value("Model"), LeadingNumber(row.value("UnitPrice")));
        }
        QMap<double, double> byCapacity; // kW -> price
        for (const QString& table : ProductTables(index)) {
            for (const Row& row : product.rows(table)) {
                double p = price.value(row.value(kModel));
                if (p == 0) {
                    const Row own =
                        product.rowsWhere(BaseTable(table), kModel, row.value(kModel)).value(0);
                    for (const QString& m : own.value("_Model").split('+', Qt::SkipEmptyParts))
                        p += price.value(m);
                }
                ASSERT_GT(p, 0) << row.value(kModel).toStdString();
                byCapacity.insert(LeadingNumber(row.value("Capacity+Cooling+kW")), p);
            }
        }
        double previous = 0;
        for (auto it = byCapacity.cbegin(); it != byCapacity.cend(); ++it) {
            EXPECT_GT(it.value(), previous) << it.key() << " kW";
            previous = it.value();
        }
        ++products;
    }
    EXPECT_GT(products, 10);
}

TEST(CataloguePrices, TablePriceColumnAgreesWithThePriceList)
{
    BuiltCatalogue& product = BuiltCatalogue::Product();
    bool any = false;
    for (const Row& index : VisibleIndex()) {
        const QString table = index.value("_TableName");
        if (!product.columns(table).contains("_PRICE"))
            continue;
        for (const Row& row : product.rows(table)) {
            const QString key = row.value(kModel);
            const QList<Row> prices = BuiltCatalogue::Price().rowsWhere("price", "Model", key);
            ASSERT_FALSE(prices.isEmpty()) << key.toStdString();
            EXPECT_EQ(LeadingNumber(row.value("_PRICE")),
                      LeadingNumber(prices.first().value("UnitPrice")));
            any = true;
        }
    }
    EXPECT_TRUE(any);
}

// The price editor writes the unit price and the ratio as typed texts; a text that is no
// number, or a negative one, must be refused and leave the stored price as it was.
TEST(CataloguePrices, PriceAndRatioRefuseWhatIsNoPrice)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.copyFromBuild("Price.mdb"));
    CAdoConnection db;
    ASSERT_EQ(db.AdoConnect(BuildConnectionText(folder.file("Price.mdb"), DatabasePassword())), 1);
    CAdoRecordSet rs(&db);
    ASSERT_EQ(OpenTable(rs, "price"), 1);
    const struct
    {
        long field; // 4 unit price, 5 ratio
        const char* typed;
        bool accepted;
        const char* reads; // after the write
    } cases[] = {
        {4, "1234.5", true, "1234.5"}, {4, "12,5", false, "1234.5"}, {4, "abc", false, "1234.5"},
        {4, "", false, "1234.5"},      {4, "-10", false, "1234.5"},  {5, "0.9", true, "0.9"},
        {5, "x", false, "0.9"},        {5, "-1", false, "0.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " = " + c.typed);
        rs.PutCollect(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(rs.Update(), c.accepted ? 1 : 0);
        if (!c.accepted)
            rs.CancelUpdate();
        QString stored;
        rs.GetValueString(stored, c.field);
        EXPECT_EQ(stored, QString::fromLatin1(c.reads));
    }
    // and so the file holds them
    CAdoRecordSet again(&db);
    ASSERT_EQ(OpenTable(again, "price"), 1);
    QString price;
    QString ratio;
    again.GetValueString(price, 4L);
    again.GetValueString(ratio, 5L);
    EXPECT_EQ(price, "1234.5");
    EXPECT_EQ(ratio, "0.9");
}

} // namespace
