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

TEST_F(DeliveredCatalogueTest, EveryVrfFamilyHasOutdoorUnitsWithData)
{
    for (const CMultiProduct* family : m_index.m_arrMultiProduct) {
        SCOPED_TRACE(family->m_szContents.toStdString());
        ASSERT_FALSE(family->m_arrOut.isEmpty());
        for (const CIndexContent& row : family->m_arrOut) {
            COutUnit unit;
            unit.m_szProductName = row.m_szProductName;
            unit.m_szContents = row.m_szContents;
            unit.m_szRefrigerant = row.m_szRefrigerant;
            // The first model of the product's table.
            CAdoRecordSet records(&m_db);
            ASSERT_EQ(OpenTable(records, unit.BaseTableName()), 1)
                << row.m_szTableName.toStdString();
            unit.m_szModel = ColumnText(records, QStringLiteral("Model+Model+Model"));
            ASSERT_EQ(unit.LoadSpecifications(), 1);
            if (unit.IndexTableName() == unit.BaseTableName()) {
                EXPECT_GT(unit.m_szCapacityCoolLoad.toDouble(), 0) << unit.m_szModel.toStdString();
            } else {
                // A combination is specified by its modules.
                EXPECT_GE(unit.GetModuleCount(), 2) << unit.m_szModel.toStdString();
                unit.SumModuleSpecifications();
                EXPECT_GT(unit.m_szWeight.toDouble(), 0) << unit.m_szModel.toStdString();
                EXPECT_GT(unit.m_szSound.toDouble(), 0) << unit.m_szModel.toStdString();
            }
            EXPECT_GT(unit.GetMaxIndoorUnitCount(), 0) << unit.m_szModel.toStdString();
            EXPECT_FALSE(unit.GetPipeCalRuleName().isEmpty());
        }
    }
    EXPECT_TRUE(m_user.messages.isEmpty());
}

} // namespace
