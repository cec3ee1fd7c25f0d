#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/services/Language.h"
#include "core/services/OutUnit.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/services/ReferenceTables.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/DatabaseSettings.h"

#include <gtest/gtest.h>

namespace {

// The services on the catalogue delivered beside the programs: every visible product's
// table answers the look-ups the pages make.
class DeliveredCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_folder.copyFromBuild(QStringLiteral("Product.mdb")))
            GTEST_SKIP() << "no Product.mdb in the built program folder";
        ASSERT_EQ(m_db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1), 1);
        SetProductDb(&m_db);
        m_language = std::make_unique<CLanguage>(QStringLiteral("English"));
        g_pLanguage = m_language.get();
        ASSERT_EQ(m_language->LoadTranslations(), 1);
        ASSERT_EQ(LoadProductIndex(m_index), 1);
    }
    void TearDown() override
    {
        g_pProductIndex = nullptr;
        m_language.reset();
        SetProductDb(nullptr);
    }

    TempProgramFolder m_folder;
    CAdoConnection m_db;
    InteractionRecorder m_user;
    CProductIndex m_index;
    std::unique_ptr<CLanguage> m_language;
};

TEST_F(DeliveredCatalogueTest, StartUpTablesAreFilled)
{
    EXPECT_FALSE(m_language->m_mapTexts.isEmpty());
    EXPECT_FALSE(m_language->m_Metric.m_arrPipeSize.isEmpty());
    EXPECT_FALSE(m_language->m_Metric.m_arrCapacity.isEmpty());
    EXPECT_FALSE(m_index.m_arrMultiProduct.isEmpty());
    CCityList cities;
    cities.LoadCities();
    EXPECT_FALSE(cities.m_arrCity.isEmpty());
    for (const QString& language : LoadOfferedLanguages()) {
        CLanguage other(language);
        EXPECT_EQ(other.LoadTranslations(), 1) << language.toStdString();
    }
}

// The outdoor products the program offers: those of every VRF family, and the one of each
// multi-split and split family.
QList<CIndexContent> OfferedOutdoorProducts(const CProductIndex& index)
{
    QList<CIndexContent> rows;
    for (const CMultiProduct* family : index.m_arrMultiProduct)
        rows += family->m_arrOut;
    for (const CMultiVariableProduct* family : index.m_arrMultiVariableProduct)
        rows << index.Find(family->m_szOutProductName, family->m_szContents,
                           family->m_szRefrigerant);
    for (const CUnitary* family : index.m_arrUnitary)
        rows << index.Find(family->m_szOutProductName, family->m_szContents,
                           family->m_szRefrigerant);
    return rows;
}

// Every outdoor model of the delivered catalogue loads its whole record, as the selection
// pages, the piping calculation and the reports read it: a combination's own data come from
// its index table, its modules and pipes from its base table.
TEST_F(DeliveredCatalogueTest, EveryOfferedOutdoorModelLoadsItsWholeRecord)
{
    int models = 0;
    int combinations = 0;
    const QList<CIndexContent> products = OfferedOutdoorProducts(m_index);
    ASSERT_GT(products.size(), 5);
    for (const CIndexContent& row : products) {
        SCOPED_TRACE(row.m_szProductName.toStdString());
        ASSERT_FALSE(row.m_szTableName.isEmpty());
        CAdoRecordSet records(&m_db);
        ASSERT_EQ(OpenTable(records, StripCombinationSuffix(row.m_szTableName)), 1);
        for (; !records.IsEOF(); records.MoveNext()) {
            COutUnit unit;
            unit.m_szProductName = row.m_szProductName;
            unit.m_szContents = row.m_szContents;
            unit.m_szRefrigerant = row.m_szRefrigerant;
            unit.m_szModel = ColumnText(records, QStringLiteral("Model+Model+Model"));
            SCOPED_TRACE(unit.m_szModel.toStdString());
            ASSERT_EQ(unit.LoadSpecifications(), 1);
            for (const QString* number :
                 {&unit.m_szCapacityCoolLoad, &unit.m_szCapacityHeatLoad,
                  &unit.m_szCapacitySCoolLoad, &unit.m_szSound, &unit.m_szWeight, &unit.m_szCurrent,
                  &unit.m_szRatedPower})
                EXPECT_GT(LeadingNumber(*number), 0) << "'" << number->toStdString() << "'";
            // a water-source unit moves water, not air
            EXPECT_EQ(unit.m_szAirFlow.isEmpty(), row.m_szIsWSeries == QLatin1String("YES"));
            EXPECT_FALSE(unit.m_szDimension.isEmpty());
            EXPECT_FALSE(unit.m_szPower.isEmpty());
            EXPECT_FALSE(unit.LoadPowerData().isEmpty());
            EXPECT_FALSE(unit.GetPicturePath().isEmpty());
            EXPECT_FALSE(unit.GetTablePicturePath().isEmpty());
            EXPECT_EQ(unit.GetPipeDiameters(), 1);
            EXPECT_FALSE(unit.m_szLiquidSide.isEmpty());
            EXPECT_FALSE(unit.m_szGasSide.isEmpty());
            EXPECT_GT(unit.GetMaxIndoorUnitCount(), 0);
            EXPECT_FALSE(unit.GetPipeCalRuleName().isEmpty());
            if (unit.GetModuleCount() >= 2) {
                // the detail dialog lists the modules, read from the same index table
                unit.SumModuleSpecifications();
                EXPECT_EQ(unit.m_szDimension.split(QLatin1Char('\n')).size(),
                          unit.GetModuleCount());
                EXPECT_GT(LeadingNumber(unit.m_szWeight), 0);
                ++combinations;
            }
            ++models;
        }
    }
    EXPECT_GT(models, 40);
    EXPECT_GT(combinations, 20);
    EXPECT_TRUE(m_user.messages.isEmpty());
}

} // namespace
