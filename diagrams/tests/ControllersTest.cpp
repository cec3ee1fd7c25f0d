#include "diagrams/Controllers.h"

#include "core/base/IDPEx.h"
#include "core/services/ProductDatabase.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"

#include <gtest/gtest.h>

namespace {

constexpr char kControlSql[] = R"(
CREATE TABLE "_ControlSystem" ("ID" INTEGER PRIMARY KEY, "Model" TEXT, "Kind" TEXT, "BMP" TEXT,
  "MaxUnitNum" TEXT, "nLinkUnitMode" TEXT, "bSelect" TEXT, "ControlName" TEXT, "Notice" TEXT,
  "ISSHOW" TEXT, "ISDRAW" TEXT, "LinkBmp" TEXT);
INSERT INTO "_ControlSystem" VALUES
 (1, 'KJR-10', 'Controller', 'w.bmp', '16', '1', '0', 'Wired', 'n1', 'YES', 'no', ''),
 (2, 'CCM-03', 'CCM NetWork', 'c.bmp', '64', 'x', '1', 'Central', 'n2', '', '', 'l.bmp'),
 (3, 'CCM-09', 'CCM NetWork', 'c9.bmp', '', '', '', 'Gateway', 'n3', 'No', '', ''),
 (4, 'BMS-1', 'BMS System', 'b.bmp', '0', '0', '0', 'BMS', 'n4', '', '', 'lb.bmp'),
 (5, 'ODD', 'controller', 'o.bmp', '0', '0', '1', 'Odd', '', '', '', '');
)";

class Controllers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = m_folder.file(QStringLiteral("Product.mdb"));
        ASSERT_TRUE(MakeFixtureDatabase(path, QString::fromLatin1(kControlSql)));
        ASSERT_EQ(m_db.AdoConnect(BuildConnectionText(path, DatabasePassword()), -1), 1);
        SetProductDb(&m_db);
        LoadControllerCatalogue(catalogue);
    }
    void TearDown() override { SetProductDb(nullptr); }

    TempProgramFolder m_folder;
    CAdoConnection m_db;
    CControllerCatalogue catalogue;
};

TEST_F(Controllers, CatalogueSortsShownRowsByExactKind)
{
    ASSERT_EQ(catalogue.m_ControllerAr.size(), 1);
    ASSERT_EQ(catalogue.m_CentrAr.size(), 1); // CCM-09 is hidden
    ASSERT_EQ(catalogue.m_NetWorkAr.size(), 1);
    const CControlStyle wired = catalogue.m_ControllerAr[0];
    EXPECT_EQ(wired.m_szModel, QStringLiteral("KJR-10"));
    EXPECT_EQ(wired.m_nMaxUnitNum, 16);
    EXPECT_EQ(wired.m_bSelect, 0);
    EXPECT_EQ(wired.m_bIsDraw, 0);
    const CControlStyle central = catalogue.m_CentrAr[0];
    EXPECT_EQ(central.m_bSelect, 1);
    EXPECT_EQ(central.m_nLinkUnitMode, 0);
    EXPECT_EQ(central.m_bIsDraw, 1);
    EXPECT_EQ(central.m_szLinkBmp, QStringLiteral("l.bmp"));
    EXPECT_EQ(FindControllerStyle(catalogue, QStringLiteral("BMS-1")).m_szControlName,
              QStringLiteral("BMS"));
    EXPECT_TRUE(FindControllerStyle(catalogue, QStringLiteral("bms-1")).m_szModel.isEmpty());

    SetProductDb(nullptr);
    LoadControllerCatalogue(catalogue);
    EXPECT_TRUE(catalogue.m_CentrAr.isEmpty());
}

TEST_F(Controllers, ListsRoundTripByPositionAndResetToTheTable)
{
    catalogue.m_CentrAr[0].m_bSelect = 0;
    catalogue.m_CentrAr[0].m_nNum = 2;
    catalogue.m_NetWorkAr[0].m_bSelect = 1;
    catalogue.m_NetWorkAr[0].m_nNum = 1;
    CIDPEx control;
    SaveControllerLists(catalogue, &control);
    int count = 0;
    EXPECT_EQ(control.GetInt("m_CentrAr", count), 1);
    EXPECT_EQ(count, 1);

    CControllerCatalogue fresh = catalogue;
    ResetControllerChoices(fresh);
    EXPECT_EQ(fresh.m_CentrAr[0].m_bSelect, 1);
    EXPECT_EQ(fresh.m_NetWorkAr[0].m_nNum, 0);
    control.SetInt("m_CentrAr\\5\\m_nNum", 9); // beyond the catalogue: ignored
    LoadControllerLists(fresh, &control);
    EXPECT_EQ(fresh.m_CentrAr[0].m_bSelect, 0);
    EXPECT_EQ(fresh.m_CentrAr[0].m_nNum, 2);
    EXPECT_EQ(fresh.m_NetWorkAr[0].m_nNum, 1);

    CIDPEx partial; // no network list and a missing key: entries keep their values
    partial.SetString("m_CentrAr\\0\\m_szControlName", QStringLiteral("中央控制器"));
    LoadControllerLists(fresh, &partial);
    EXPECT_EQ(fresh.m_CentrAr[0].m_szControlName, QStringLiteral("中央控制器"));
    EXPECT_EQ(fresh.m_CentrAr[0].m_nNum, 2);
    EXPECT_EQ(fresh.m_NetWorkAr[0].m_nNum, 1);
}

} // namespace
