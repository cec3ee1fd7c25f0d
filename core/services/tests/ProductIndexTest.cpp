#include "core/services/ProductIndex.h"

#include "core/services/Unit.h"
#include "core/services/tests/ProductDbFixture.h"

namespace {

const char* const kIndexSql = R"sql(
CREATE TABLE "_INDEX" ("ID" INTEGER PRIMARY KEY, "_TableName" TEXT, "_ProductName" TEXT,
  "_Contents" TEXT, "_Refrigerant" TEXT, "_INOROUT" TEXT, "_STYLE" TEXT, "_BMP" TEXT,
  "ISTHREEPIPE" TEXT, "ISMP4" TEXT, "MAXRATIO" TEXT, "ISWSERIES" TEXT, "ISHIDE" TEXT);
INSERT INTO "_INDEX" VALUES
 (1, 'T_OUT', 'Outdoor', 'Aero', 'R410A', 'OUT', 'VRF', 'out.bmp', 'yes', 'No', '0.5', '', 'NO'),
 (2, 'T_WALL', 'Wall', 'AERO', 'R410A', 'IN', 'VRF', 'wall.bmp', '', '', '', '', ''),
 (3, 'T_DUCT', 'Duct', 'Aero', 'R32', 'IN', 'VRF', '', '', '', '', '', 'y'),
 (4, 'T_HID', 'Hidden', 'Aero', 'R410A', 'IN', 'VRF', '', '', '', '', '', 'Yes'),
 (5, 'T_LOW', 'Lower', 'Aero', 'R410A', 'IN', 'vrf', '', '', '', '', '', '1'),
 (6, 'T_IN', 'Odd', 'aero', 'R410A', 'in', 'VRF', '', '', '', '', '', ''),
 (7, 'M_OUT1', 'MultiOutA', 'Duo', 'R410A', 'OUT', 'MULTI', '', '', '', '', '', ''),
 (8, 'M_IN', 'MultiWall', 'duo', 'R410A', 'IN', 'MULTI', '', '', '', '', '', ''),
 (9, 'M_OUT2', 'MultiOutB', 'DUO', 'R410A', 'OUT', 'MULTI', '', '', '', '', '', ''),
 (10, 'U_OUT', 'UnitOut', 'Solo', 'R22', 'OUT', 'UNIT', '', '', '', '', 'YES', ''),
 (11, 'U_IN', 'UnitWall', 'solo', 'R22', 'IN', 'UNIT', '', '', '', '', '', ''),
 (12, 'M_IN2', 'LoneWall', 'Trio', 'R32', 'IN', 'MULTI', '', '', '', '', '', 'yES');
)sql";

class ProductIndexTest : public ProductDbFixture
{
protected:
    void SetUp() override
    {
        openProductDb(QString::fromUtf8(kIndexSql));
        ASSERT_EQ(LoadProductIndex(m_index), 1);
    }
    void TearDown() override { g_pProductIndex = nullptr; }

    CProductIndex m_index;
};

TEST_F(ProductIndexTest, VisibleRowsInTableOrder)
{
    QStringList products;
    for (const CIndexContent& row : m_index.m_arrIndexContent)
        products << row.m_szProductName;
    // Only "yes" in any case hides a row; "y" and "1" do not.
    EXPECT_EQ(products, QStringList({"Outdoor", "Wall", "Duct", "Lower", "Odd", "MultiOutA",
                                     "MultiWall", "MultiOutB", "UnitOut", "UnitWall"}));
    const CIndexContent& first = m_index.m_arrIndexContent.first();
    EXPECT_EQ(first.m_szIsThreePipe, "YES");
    EXPECT_EQ(first.m_szIsMP4, "NO");
    EXPECT_DOUBLE_EQ(first.m_dbMaxRatio, 0.5);
    EXPECT_EQ(g_pProductIndex, &m_index);
}

TEST_F(ProductIndexTest, VrfFamiliesGatherSeriesInAnyCase)
{
    ASSERT_EQ(m_index.m_arrMultiProduct.size(), 2); // Aero/R410A and Aero/R32
    const CMultiProduct* aero = m_index.m_arrMultiProduct[0];
    EXPECT_EQ(aero->m_szContents, "Aero") << "spelled as its first row";
    ASSERT_EQ(aero->m_arrOut.size(), 1);
    EXPECT_EQ(aero->m_arrOut[0].m_szProductName, "Outdoor");
    ASSERT_EQ(aero->m_arrIn.size(), 1) << "lower-case style and 'in' rows stay out";
    EXPECT_EQ(aero->m_arrIn[0].m_szProductName, "Wall");
    // The look-up follows the grouping: any spelling that joined the family finds it.
    for (const char* series : {"Aero", "AERO", "aero"})
        EXPECT_EQ(FindVrfProductGroup(series, "R410A"), aero) << series;
    EXPECT_EQ(FindVrfProductGroup("Aero", "r410a"), nullptr) << "refrigerants compare exactly";
    EXPECT_EQ(FindVrfProductGroup("Aero", "R32"), m_index.m_arrMultiProduct[1]);
}

TEST_F(ProductIndexTest, MultiAndUnitFamilies)
{
    ASSERT_EQ(m_index.m_arrMultiVariableProduct.size(), 1) << "a hidden row makes no family";
    const CMultiVariableProduct* duo = m_index.m_arrMultiVariableProduct[0];
    EXPECT_EQ(duo->m_szOutProductName, "MultiOutB") << "the later outdoor row wins";
    ASSERT_EQ(duo->m_arrIn.size(), 1);
    EXPECT_EQ(FindMultiProductGroup("dUO", "R410A"), duo);

    // UNIT families take the series exactly: two families, found only as spelled.
    ASSERT_EQ(m_index.m_arrUnitary.size(), 2);
    EXPECT_EQ(m_index.m_arrUnitary[0]->m_szOutProductName, "UnitOut");
    EXPECT_TRUE(m_index.m_arrUnitary[1]->m_szOutProductName.isEmpty());
    EXPECT_EQ(m_index.FindUnitaryGroup("solo", "R22"), m_index.m_arrUnitary[1]);
    EXPECT_EQ(m_index.FindUnitaryGroup("SOLO", "R22"), nullptr);
}

TEST_F(ProductIndexTest, RowLookUps)
{
    EXPECT_EQ(m_index.Find("Wall", "AERO", "R410A").m_szTableName, "T_WALL");
    EXPECT_TRUE(m_index.Find("Wall", "Aero", "R410A").m_szTableName.isEmpty())
        << "a row is found by its own texts";
    EXPECT_TRUE(m_index.Find("Hidden", "Aero", "R410A").m_szTableName.isEmpty());

    CUnit unit;
    unit.m_szProductName = "UnitOut";
    unit.m_szContents = "Solo";
    unit.m_szRefrigerant = "R22";
    EXPECT_EQ(FindIndexContent(&unit).m_szIsWSeries, "YES");
    EXPECT_TRUE(FindIndexContent(nullptr).m_szTableName.isEmpty());
}

class EmptyIndexTest : public ProductDbFixture
{};

TEST_F(EmptyIndexTest, NoRowsOrNoTableGiveAnEmptyIndex)
{
    openProductDb(
        QStringLiteral(R"(CREATE TABLE "_INDEX" ("ID" INTEGER PRIMARY KEY, "_TableName" TEXT);)"));
    CProductIndex index;
    EXPECT_EQ(LoadProductIndex(index), 0);
    EXPECT_TRUE(index.m_arrIndexContent.isEmpty());
    ASSERT_EQ(m_db.Execute(QStringLiteral(R"(DROP TABLE "_INDEX")")), 1);
    EXPECT_EQ(index.Load(), 0);
    EXPECT_EQ(FindVrfProductGroup("Aero", "R410A"), nullptr);
    g_pProductIndex = nullptr;
}

TEST_F(ProductIndexTest, DeletedIndexIsNoLongerReached)
{
    {
        CProductIndex shortLived;
        LoadProductIndex(shortLived);
        ASSERT_EQ(g_pProductIndex, &shortLived);
    }
    EXPECT_EQ(g_pProductIndex, nullptr);
    CUnit unit;
    unit.m_szProductName = "Wall";
    unit.m_szContents = "AERO";
    unit.m_szRefrigerant = "R410A";
    EXPECT_TRUE(FindIndexContent(&unit).m_szTableName.isEmpty());
}

} // namespace
