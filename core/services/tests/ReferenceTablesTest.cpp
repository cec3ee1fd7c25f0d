#include "core/services/ReferenceTables.h"

#include "core/services/Language.h"
#include "core/services/tests/ProductDbFixture.h"

namespace {

// Nations and cities are stored translated; "Atlantis" translates to an empty text only
// through an empty key, so its row is the one with an empty city.
const char* const kReferenceSql = R"sql(
CREATE TABLE "_TRANSLATE" ("ID" INTEGER PRIMARY KEY, "English" TEXT, "Chinese" TEXT);
INSERT INTO "_TRANSLATE" VALUES (1, 'China', '中国'), (2, 'GuangZhou', '广州');
CREATE TABLE "_Meteorology" ("ID" INTEGER PRIMARY KEY, "Nation" TEXT, "City" TEXT,
  "Longitude" TEXT, "Latitude" TEXT, "Press" TEXT, "Velocity" TEXT, "SummeryDry" TEXT,
  "SummeryWet" TEXT, "WinterDry" TEXT, "WinterWet" TEXT);
INSERT INTO "_Meteorology" VALUES
 (1, 'China', 'GuangZhou', '113', '23', '98503', '0.7', '35', '24', '7', '6'),
 (2, 'France', 'Paris', '2.3', '48.9', '101325', '3.2', '30', '21', '-2', '-3'),
 (3, 'France', 'PARIS', '9', '9', '9', '9', '9', '9', '9', '9'),
 (4, 'Atlantis', '', '0', '0', '0', '0', '0', '0', '0', '0');
CREATE TABLE "_PipeDimension" ("ID" INTEGER PRIMARY KEY, "Gas" TEXT, "BranchPart" TEXT);
INSERT INTO "_PipeDimension" VALUES
 (1, 'Φ15.88', 'FQ01'), (2, 'Ø9.52', 'FQ01'), (3, 'Φ12.7', 'FQ02'), (4, 'Ф22.2', 'FQ02'),
 (5, 'Φ9.52', 'FQ01'), (6, '19.05', ''), (7, 'Φ12.7', 'FQ03');
)sql";

class ReferenceTablesTest : public ProductDbFixture
{
protected:
    void SetUp() override { openProductDb(QString::fromUtf8(kReferenceSql)); }
};

TEST_F(ReferenceTablesTest, CitiesAreTranslatedAndFoundInAnyCase)
{
    CLanguage chinese(QStringLiteral("Chinese"));
    g_pLanguage = &chinese;
    ASSERT_EQ(chinese.LoadTranslations(), 1);
    CCityList cities;
    cities.LoadCities();
    g_pLanguage = nullptr;

    ASSERT_EQ(cities.m_arrCity.size(), 3) << "a row with an empty city is left out";
    EXPECT_EQ(cities.m_arrCity[0].Nation, "中国");
    EXPECT_EQ(cities.m_arrCity[0].City, "广州");
    EXPECT_EQ(cities.m_arrCity[0].SummeryWet, "24");
    EXPECT_EQ(cities.m_arrCity[0].Press, "98503");

    CITY_PARAMETER found;
    found.City = QStringLiteral("untouched");
    EXPECT_EQ(cities.FindCity("france", "paris", found), 1);
    EXPECT_EQ(found.Longitude, "2.3") << "the first of two matching rows";
    EXPECT_EQ(cities.CityExists("FRANCE", "Paris"), 1);
    EXPECT_EQ(cities.NationExists("atlantis"), 0);
    CITY_PARAMETER none;
    none.City = QStringLiteral("untouched");
    EXPECT_EQ(cities.FindCity("France", "Lyon", none), 0);
    EXPECT_EQ(none.City, "untouched");
}

TEST_F(ReferenceTablesTest, PipeSizeChoicesAreDistinctAndOrdered)
{
    CPipeSizeChoices choices;
    LoadPipeSizeChoices(choices);
    QStringList sizes;
    for (const auto& pipe : choices.m_arrGasPipe) {
        sizes << pipe->m_szSize;
        EXPECT_EQ(pipe->m_dbLength, 0.0);
    }
    // Any diameter sign is one sign; a size without one is read whole (19.05, not 9.05).
    // Ø9.52 and Φ9.52 are different texts of equal value: both stay.
    EXPECT_EQ(sizes, QStringList({"Ø9.52", "Φ9.52", "Φ12.7", "Φ15.88", "19.05", "Ф22.2"}));
    QStringList parts;
    for (const auto& branch : choices.m_arrBranch)
        parts << branch->m_szPart;
    EXPECT_EQ(parts, QStringList({"FQ01", "FQ02", "", "FQ03"}));

    LoadPipeSizeChoices(choices);
    EXPECT_EQ(choices.m_arrGasPipe.size(), 6u) << "a second load adds nothing new";
    FreePipeSizeChoices(choices);
    EXPECT_TRUE(choices.m_arrGasPipe.empty());
    EXPECT_TRUE(choices.m_arrBranch.empty());
}

} // namespace
