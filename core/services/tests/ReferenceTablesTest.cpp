#include "core/services/ReferenceTables.h"

#include "core/base/tests/PrintQString.h"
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

// London lies in the United Kingdom and in Canada; German names London as English does (an
// empty text) and Canada "Kanada", as Turkish does; Spanish is a column of the table but not
// offered.
const char* const kPlacesSql = R"sql(
CREATE TABLE "_TRANSLATE" ("ID" INTEGER PRIMARY KEY, "English" TEXT, "German" TEXT,
  "Chinese" TEXT, "Russian" TEXT, "Spanish" TEXT, "Turkish" TEXT);
INSERT INTO "_TRANSLATE" VALUES
 (1, 'United Kingdom', 'Vereinigtes Königreich', '英国', 'Великобритания', 'Reino Unido',
  'İngiltere'),
 (2, 'London', '', '伦敦', 'Лондон', 'Londres', 'Londra'),
 (3, 'Leeds', 'Leeds', '利兹', 'Лидс', 'Leeds', 'Leeds'),
 (4, 'Canada', 'Kanada', '加拿大', 'Канада', 'Canadá', 'Kanada');
CREATE TABLE "_TRANSLATE_LANGUAGE" ("ID" INTEGER PRIMARY KEY, "LANGUAGE" TEXT, "ISSELECT" TEXT);
INSERT INTO "_TRANSLATE_LANGUAGE" VALUES (1, 'English', 'YES'), (2, 'German', 'yes'),
 (3, 'Chinese', 'YES'), (4, 'Russian', 'YES'), (5, 'Spanish', 'NO'), (6, 'Turkish', 'YES');
CREATE TABLE "_Meteorology" ("ID" INTEGER PRIMARY KEY, "Nation" TEXT, "City" TEXT,
  "Longitude" TEXT, "Latitude" TEXT, "Press" TEXT, "Velocity" TEXT, "SummeryDry" TEXT,
  "SummeryWet" TEXT, "WinterDry" TEXT, "WinterWet" TEXT);
INSERT INTO "_Meteorology" VALUES
 (1, 'United Kingdom', 'Leeds', '-1.6', '53.8', '1004', '4.5', '25.5', '17.5', '-4.8', '-5'),
 (2, 'United Kingdom', 'London', '-0.5', '51.5', '1010', '4.5', '28.2', '18.6', '-2.8', '-3'),
 (3, 'Canada', 'London', '-81.2', '43.0', '980', '4.0', '29.0', '22.0', '-18.0', '-19');
)sql";

// The city found, named as the list shows it (empty: none found), and its longitude.
void ExpectCity(int named, const CITY_PARAMETER& found, const char* city, const char* longitude)
{
    EXPECT_EQ(named, *city ? 1 : 0);
    EXPECT_EQ(found.City, QString::fromUtf8(city));
    EXPECT_EQ(found.Longitude, QString::fromUtf8(longitude));
}

// The places' names shown in Russian.
class PlaceNamesTest : public ProductDbFixture
{
protected:
    void SetUp() override
    {
        openProductDb(QString::fromUtf8(kPlacesSql));
        g_pLanguage = &russian;
        ASSERT_EQ(russian.LoadTranslations(), 1);
        cities.LoadCities();
    }
    void TearDown() override { g_pLanguage = nullptr; }

    CLanguage russian{QStringLiteral("Russian")};
    CCityList cities;
};

// A file names its place as the language it was saved in showed it: the city is found by the
// nation and city named in one language, and shown in the running one.
TEST_F(PlaceNamesTest, APlaceNamedInAnyLanguageOfferedIsFoundAsAPair)
{
    const struct
    {
        const char* nation;
        const char* city;
        const char* shownNation; // empty: not found
        const char* shownCity;
        const char* longitude;
    } cases[] = {
        {"Vereinigtes Königreich", "London", "Великобритания", "Лондон", "-0.5"},
        {"KANADA", "london", "Канада", "Лондон", "-81.2"},
        {"英国", "伦敦", "Великобритания", "Лондон", "-0.5"},
        {"加拿大", "伦敦", "Канада", "Лондон", "-81.2"},
        {"Canada", "London", "Канада", "Лондон", "-81.2"},
        {"Канада", "Лондон", "Канада", "Лондон", "-81.2"},
        // A pair of two languages names no city; nor does a language not offered.
        {"Vereinigtes Königreich", "伦敦", "", "", ""},
        {"Reino Unido", "Londres", "", "", ""},
        {"Kanada", "Leeds", "", "", ""},
        {"Atlantis", "Poseidonia", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nation) + " / " + c.city);
        CITY_PARAMETER found;
        const int named =
            cities.FindNamedCity(QString::fromUtf8(c.nation), QString::fromUtf8(c.city), found);
        EXPECT_EQ(found.Nation, QString::fromUtf8(c.shownNation));
        ExpectCity(named, found, c.shownCity, c.longitude);
    }
    // A nation alone, as the list shows it; an unknown one stays unnamed.
    EXPECT_EQ(cities.ShownNation(QStringLiteral("vereinigtes königreich")), "Великобритания");
    EXPECT_EQ(cities.ShownNation(QStringLiteral("加拿大")), "Канада");
    EXPECT_EQ(cities.ShownNation(QStringLiteral("Reino Unido")), "");
}

// A place typed on the project page: the nation, in any language offered, holds the city, in
// any language offered; the page shows the nation in its own language while the city may be
// typed in another.
TEST_F(PlaceNamesTest, ATypedCityIsFoundAmongTheCitiesOfItsNation)
{
    const struct
    {
        const char* nation;
        const char* city;
        const char* shownCity; // empty: not found
        const char* longitude;
    } cases[] = {
        {"Великобритания", "伦敦", "Лондон", "-0.5"},
        {"Vereinigtes Königreich", "伦敦", "Лондон", "-0.5"},
        {"united kingdom", "лидс", "Лидс", "-1.6"},
        {"Kanada", "LONDON", "Лондон", "-81.2"},
        {"加拿大", "Лондон", "Лондон", "-81.2"},
        // Leeds lies in no other nation; an unknown nation and a language not offered hold
        // no city; an empty city is none.
        {"Канада", "Leeds", "", ""},
        {"Atlantis", "London", "", ""},
        {"Reino Unido", "London", "", ""},
        {"Канада", "Londres", "", ""},
        {"Великобритания", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nation) + " / " + c.city);
        CITY_PARAMETER found;
        const int named =
            cities.FindCityOfNation(QString::fromUtf8(c.nation), QString::fromUtf8(c.city), found);
        ExpectCity(named, found, c.shownCity, c.longitude);
    }
}

// Two names of a place are one without regard to letter case, as a Turkish keyboard types
// capital i (İ) and small dotless i (ı), and with blanks typed around either.
TEST(PlaceName, ComparesWithoutCaseTurkishIOrBlanksAround)
{
    const struct
    {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"PEKİN", "Pekin", true},
        {"ÇİN", "Çin", true},
        {"italya", "İtalya", true},
        {"ıSTANBUL", "İstanbul", true},
        {"İZMİR", "izmir", true},
        {" München", "MÜNCHEN", true},
        {"Vereinigtes Königreich ", "vereinigtes königreich", true},
        {"  China  ", "china", true},
        {"\tLondon\n", "London", true},
        {"Chine", "China", false},
        {"Pekin", "Pekinx", false},
        {"Bristol Harbourside", "Bristol", false},
        {"New York", "NewYork", false},
        {"", " ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(SamePlaceName(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same);
        EXPECT_EQ(SamePlaceName(QString::fromUtf8(c.b), QString::fromUtf8(c.a)), c.same);
    }
}

// A city named without its nation, in any language offered: of the nation that lists it first,
// the names shown before the other languages'.
TEST_F(PlaceNamesTest, ACityAloneIsFoundInTheFirstNationThatListsIt)
{
    const struct
    {
        const char* city;
        const char* shownCity; // empty: not found
        const char* longitude;
    } cases[] = {
        {"лидс", "Лидс", "-1.6"},
        {"LONDON", "Лондон", "-0.5"},
        {" 伦敦", "Лондон", "-0.5"},
        {"Londra", "Лондон", "-0.5"},
        {"Londres", "", ""},
        {"Canada", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        CITY_PARAMETER found;
        ExpectCity(cities.FindListedCity(QString::fromUtf8(c.city), found), found, c.shownCity,
                   c.longitude);
        EXPECT_EQ(found.Nation, *c.shownCity ? "Великобритания" : "");
    }
}

// The city list finds a place so typed, in the names shown and in every language offered.
TEST_F(PlaceNamesTest, APlaceTypedWithBlanksAroundOrTurkishCapitalsIsFound)
{
    EXPECT_EQ(cities.ShownNation(QStringLiteral("  united kingdom ")), "Великобритания");
    EXPECT_EQ(cities.ShownNation(QStringLiteral("İNGİLTERE")), "Великобритания");
    EXPECT_EQ(cities.ShownNation(QStringLiteral("ingiltere ")), "Великобритания");
    CITY_PARAMETER found;
    ExpectCity(cities.FindCityOfNation(QStringLiteral(" Kanada"), QStringLiteral("LONDRA "), found),
               found, "Лондон", "-81.2");
    found = {};
    ExpectCity(cities.FindNamedCity(QStringLiteral("İngiltere"), QStringLiteral(" LONDRA"), found),
               found, "Лондон", "-0.5");
    found = {};
    ExpectCity(
        cities.FindCity(QStringLiteral(" Великобритания"), QStringLiteral("лондон  "), found),
        found, "Лондон", "-0.5");
    EXPECT_EQ(cities.NationExists(QStringLiteral("КАНАДА ")), 1);
}

} // namespace
