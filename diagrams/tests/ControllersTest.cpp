#include "diagrams/Controllers.h"

#include "core/base/Files.h"
#include "core/base/IDPEx.h"
#include "core/services/ProductDatabase.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"

#include <QDir>
#include <QFile>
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

CControlStyle Entry(const char* model, const char* bmp, const char* link, int num, int select)
{
    CControlStyle style;
    style.m_szModel = QString::fromLatin1(model);
    style.m_szBmp = QString::fromLatin1(bmp);
    style.m_szLinkBmp = QString::fromLatin1(link);
    style.m_szControlName = style.m_szModel + QStringLiteral(" name");
    style.m_szNotice = style.m_szModel + QStringLiteral(" notice");
    style.m_nNum = num;
    style.m_bSelect = select;
    return style;
}

TEST(ControllerLookups, PicturesNoticesAndCountsByModel)
{
    TempProgramFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("bmp"))));
    QFile large(folder.file(QStringLiteral("bmp/_w.bmp")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.close();

    CControllerCatalogue catalogue;
    catalogue.m_ControllerAr << Entry("KJR-10", "w.bmp", "", 0, 0);
    catalogue.m_CentrAr << Entry("CCM-03", "c.bmp", "Link.BMP", 2, 1)
                        << Entry("CCM-04", "c4.bmp", "Link.BMP", 1, 0)
                        << Entry("CCM-05", "c5.bmp", "unused.bmp", 0, 1);
    catalogue.m_NetWorkAr << Entry("KJR-10", "b.bmp", "BMS.Bmp", 1, 1)
                          << Entry("BMS-2", "b2.bmp", "hidden.bmp", 1, 0);
    catalogue.m_NetWorkAr.back().m_bIsShow = 0;

    const QString bmp = GetBmpDirectory();
    struct Case
    {
        const char* model;
        QString bmpPath;
        QString picture;
        QString notice;
    };
    const Case cases[] = {
        // The units' list wins over a building entry of the same model.
        {"KJR-10", bmp + "w.bmp", bmp + "_w.bmp", "KJR-10 name\nKJR-10 notice"},
        {"CCM-03", bmp + "c.bmp", bmp + "c.bmp", "CCM-03 name\nCCM-03 notice"},
        {"kjr-10", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const QString model = QString::fromLatin1(c.model);
        EXPECT_EQ(GetControllerBmpPath(catalogue, model), c.bmpPath) << c.model;
        EXPECT_EQ(GetControllerPicturePath(catalogue, model), c.picture) << c.model;
        EXPECT_EQ(GetControllerNotice(catalogue, model), c.notice) << c.model;
    }

    QStringList pictures{QStringLiteral("stale")};
    CollectControllerPictures(pictures, catalogue);
    EXPECT_EQ(pictures, (QStringList{bmp + "bms.bmp", bmp + "Link.BMP"}));
    EXPECT_EQ(CountSelectedControllers(catalogue), 3);
}

} // namespace
