#include "vantro/lib/ProjectSettings.h"

#include "core/base/IDPEx.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/ProductDatabase.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/NoWriteRight.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"
#include "load/SolarData.h"
#include "project/Project.h"
#include "vantro/lib/ProjectFileDialogs.h"
#include "vantro/lib/SaveSettings.h"
#include "vantro/lib/Wizard.h"
#include "vantro/lib/tests/FakeWizardView.h"

#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

using F = CProjectSettings::Field;

class FakePageView : public IProjectPageView
{
public:
    QList<int> marks;
    int refreshes = 0;
    int selectionButton = 0;
    void RefreshControls() override { ++refreshes; }
    void RefreshLists() override {}
    void MarkSubStep(int n) override { marks << n; }
    void EnableSelectionButton() override { ++selectionButton; }
    QObject* Owner() override { return nullptr; }
};

// Three cities in two nations, their Chinese names (Oslo's left empty: Oslo); two default rows
// for English, the later one wins.
const char* kDatabase = R"(
    CREATE TABLE _TRANSLATE (ID INTEGER PRIMARY KEY, English TEXT, Chinese TEXT);
    INSERT INTO _TRANSLATE VALUES (1, 'China', '中国'), (2, 'GuangZhou', '广州'),
        (3, 'Harbin', '哈尔滨'), (4, 'Norway', '挪威'), (5, 'Oslo', '');
    CREATE TABLE _TRANSLATE_LANGUAGE (ID INTEGER PRIMARY KEY, LANGUAGE TEXT, ISSELECT TEXT);
    INSERT INTO _TRANSLATE_LANGUAGE VALUES (1, 'English', 'YES'), (2, 'Chinese', 'YES');
    CREATE TABLE _Meteorology (ID INTEGER PRIMARY KEY, Nation TEXT, City TEXT, Longitude TEXT,
        Latitude TEXT, Press TEXT, Velocity TEXT, SummeryDry TEXT, SummeryWet TEXT,
        WinterDry TEXT, WinterWet TEXT);
    INSERT INTO _Meteorology VALUES (1, 'China', 'GuangZhou', '113.3', '23.1', '100450', '1.5',
        '34.2', '27.8', '8.0', '5.1');
    INSERT INTO _Meteorology VALUES (2, 'China', 'Harbin', '126.8', '45.8', '98790', '3.2',
        '30.7', '23.9', '-27.1', '-27.5');
    INSERT INTO _Meteorology VALUES (3, 'Norway', 'Oslo', '10.7', '59.9', '101000', '3.0',
        '27.1', '18.2', '-15.5', '-16.0');
    CREATE TABLE _TRANSLATE_DEFAULT_PARAMETER (ID INTEGER PRIMARY KEY, LANGUAGE TEXT,
        Nation TEXT, ProjectName TEXT, City TEXT);
    INSERT INTO _TRANSLATE_DEFAULT_PARAMETER VALUES (1, 'English', 'China', 'First', 'GuangZhou');
    INSERT INTO _TRANSLATE_DEFAULT_PARAMETER VALUES (2, 'English', 'Norway', 'Later', 'Oslo');
    INSERT INTO _TRANSLATE_DEFAULT_PARAMETER VALUES (3, 'Chinese', 'China', 'Chinese', 'Harbin');
)";

// The places' names in Chinese, as the program shows them in Chinese.
QString InChinese(const QString& key)
{
    static const QHash<QString, QString> names{
        {"China", "中国"}, {"GuangZhou", "广州"}, {"Harbin", "哈尔滨"}, {"Norway", "挪威"}};
    return names.value(key, key);
}

class ProjectPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeFixtureDatabase(folder.file("Product.mdb"), kDatabase));
        ASSERT_EQ(db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb"))), 1);
        SetProductDb(&db);
        page.Initialise();
    }
    void TearDown() override { SetProductDb(nullptr); }

    void type(F field, const QString& text) { page.OnEdit(field, text); }
    double solarLatitude() const { return project.SolarData()->m_dbLatitude; }
    void writeIni(const std::function<void(CIDPEx&)>& fill)
    {
        CIDPEx ini;
        fill(ini);
        ASSERT_TRUE(ini.SaveFile(DefaultIniPath()));
    }

    TempProgramFolder folder;
    InteractionRecorder recorder;
    CAdoConnection db;
    CProject project;
    FakeWizardView wizardView;
    CWizard wizard{project, wizardView};
    FakePageView view;
    CProjectSettings page{project, wizard, view};
};

TEST_F(ProjectPage, AValueOutsideItsFieldsRangeIsRefusedOnLeavingTheField)
{
    const char* pressure = "The barometric pressure must lie between 50000 and 110000 Pa.";
    struct Case
    {
        F field;
        const char* before;
        const char* typed;
        const char* refusal; // empty: accepted
    };
    // The other fields as the page starts: summer 35 / 24, winter 7 / 6 (degrees Celsius).
    const Case cases[] = {
        // A pressure typed in kPa or hPa would make fresh-air loads vanish.
        {F::Pressure, "100000", "98.5", pressure},
        {F::Pressure, "100000", "985", pressure},
        {F::Pressure, "100000", "49999", pressure},
        {F::Pressure, "100000", "110001", pressure},
        {F::Pressure, "100000", "", pressure},
        {F::Pressure, "100000", "50000", ""},
        {F::Pressure, "100000", "101325", ""},
        {F::Pressure, "100000", "110000", ""},
        {F::Pressure, "100000", "98503", ""},
        {F::Velocity, "0.7", "1e9", "Please enter a number between 0 and 60."},
        {F::Velocity, "0.7", "-1", "Please enter a number between 0 and 60."},
        {F::Velocity, "0.7", "fast", "Please enter a number."},
        {F::Velocity, "0.7", "60", ""},
        {F::Velocity, "0.7", "0", ""},
        {F::Longitude, "113", "181", "Please enter a number between -180 and 180."},
        {F::Longitude, "113", "-180", ""},
        {F::Latitude, "23", "-90.5", "Please enter a number between -90 and 90."},
        {F::Latitude, "23", "90", ""},
        {F::SummerDry, "35", "-999", "Please enter a number between 24 and 60."},
        {F::SummerDry, "35", "23.9", "Please enter a number between 24 and 60."},
        {F::SummerDry, "35", "60.5", "Please enter a number between 24 and 60."},
        {F::SummerDry, "35", "24", ""},
        {F::SummerDry, "35", "44", ""},
        {F::SummerWet, "24", "35.5", "Please enter a number between -60 and 35."},
        {F::SummerWet, "24", "-61", "Please enter a number between -60 and 35."},
        {F::SummerWet, "24", "35", ""},
        {F::WinterDry, "7", "5", "Please enter a number between 6 and 60."},
        {F::WinterDry, "7", "6", ""},
        {F::WinterWet, "6", "8", "Please enter a number between -60 and 7."},
        {F::WinterWet, "6", "-60", ""},
        // The indoor wet bulb while cooling, the dry bulb while heating, the water inlets.
        {F::CoolTemperature, "19", "-80", "Please enter a number between 10 and 30."},
        {F::CoolTemperature, "19", "30.1", "Please enter a number between 10 and 30."},
        {F::CoolTemperature, "19", "10", ""},
        {F::HeatTemperature, "20", "4.9", "Please enter a number between 5 and 35."},
        {F::HeatTemperature, "20", "35", ""},
        {F::CoolWaterInlet, "25", "999", "Please enter a number between -10 and 50."},
        {F::CoolWaterInlet, "25", "warm", "Please enter a number."},
        {F::CoolWaterInlet, "25", "50", ""},
        {F::HeatWaterInlet, "20", "-10.5", "Please enter a number between -10 and 50."},
        {F::HeatWaterInlet, "20", "-10", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString refusal = QString::fromUtf8(c.refusal);
        type(c.field, c.before);
        page.OnFieldFocus(c.field);
        type(c.field, c.typed);
        recorder.messages.clear();
        EXPECT_EQ(page.CheckField(c.field), refusal.isEmpty());
        const QString kept = refusal.isEmpty() ? QString(c.typed) : QString(c.before);
        EXPECT_EQ(page.m_szText[c.field], kept);
        EXPECT_EQ(recorder.messageTexts(),
                  refusal.isEmpty() ? QStringList() : QStringList{refusal});
        type(c.field, c.before);
    }
    EXPECT_EQ(project.m_szPress, "100000");
    EXPECT_EQ(project.m_szVelocity, "0.7");
    EXPECT_EQ(project.m_szSummeryDry, "35");
    EXPECT_EQ(project.m_szWinterWet, "6");
    EXPECT_EQ(project.m_dbCoolTemp, 19.0);
    EXPECT_EQ(project.m_dbHeatTemp, 20.0);
    EXPECT_EQ(project.m_dbCoolInletWaterTempature, 25.0);
    EXPECT_EQ(project.m_dbHeatInletWaterTempature, 20.0);
}

TEST_F(ProjectPage, InFahrenheitTheTemperatureRangesAreShownInFahrenheit)
{
    page.OnFahrenheitClicked(true);
    page.OnFieldFocus(F::SummerDry);
    type(F::SummerDry, "141");
    EXPECT_FALSE(page.CheckField(F::SummerDry));
    EXPECT_EQ(recorder.messageTexts(), QStringList{"Please enter a number between 75.2 and 140."});
    EXPECT_EQ(project.m_szSummeryDry, "35.0");
    recorder.messages.clear();
    page.OnFieldFocus(F::SummerWet);
    type(F::SummerWet, "-77");
    EXPECT_FALSE(page.CheckField(F::SummerWet));
    EXPECT_EQ(recorder.messageTexts(), QStringList{"Please enter a number between -76 and 95."});
    recorder.messages.clear();
    page.OnFieldFocus(F::CoolTemperature);
    type(F::CoolTemperature, "87");
    EXPECT_FALSE(page.CheckField(F::CoolTemperature));
    EXPECT_EQ(recorder.messageTexts(), QStringList{"Please enter a number between 50 and 86."});
}

TEST_F(ProjectPage, PressureLeftUnchangedIsNotCheckedAgain)
{
    // A value from an older file is calculated at the standard atmosphere; only a new entry is
    // refused, so merely passing through the field shows nothing.
    type(F::Pressure, "98.5");
    page.OnFieldFocus(F::Pressure);
    EXPECT_TRUE(page.CheckField(F::Pressure));
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_EQ(project.m_szPress, "98.5");
}

TEST_F(ProjectPage, TemperaturesTypedInFahrenheitAreKeptInCelsius)
{
    page.OnFahrenheitClicked(true);
    type(F::SummerDry, "95");
    EXPECT_EQ(project.m_szSummeryDry, "35.0");
    page.CheckSummerDryBulb();
    type(F::CoolTemperature, "68");
    EXPECT_NEAR(project.m_dbCoolTemp, 20.0, 1e-12);
    type(F::HeatWaterInlet, "104");
    EXPECT_NEAR(project.m_dbHeatInletWaterTempature, 40.0, 1e-12);
    type(F::WinterWet, "abc");
    EXPECT_EQ(project.m_szWinterWet, "-17.8");
    EXPECT_TRUE(recorder.messages.isEmpty());

    struct Case
    {
        bool fahrenheit;
        const char* typed;
        bool warned;
    };
    const Case cases[] = {{true, "116", true},
                          {true, "114.8", false},
                          {false, "46", false},
                          {false, "46.1", true},
                          {false, "x", false}};
    for (const Case& c : cases) {
        page.OnFahrenheitClicked(c.fahrenheit);
        type(F::SummerDry, c.typed);
        recorder.messages.clear();
        page.CheckSummerDryBulb();
        EXPECT_EQ(recorder.messageTexts(),
                  c.warned ? QStringList({"Summer temperatures exceed 46 degrees."})
                           : QStringList())
            << c.typed;
    }
}

TEST_F(ProjectPage, SwitchingTheScaleChangesOnlyWhatThePageShows)
{
    type(F::SummerDry, "35");
    type(F::CoolTemperature, "19");
    page.OnFahrenheitClicked(true);
    EXPECT_EQ(page.m_szText[F::SummerDry], "95.0");
    EXPECT_EQ(page.m_szText[F::CoolTemperature], "66.2");
    EXPECT_TRUE(page.m_bFahrenheit);
    EXPECT_FALSE(page.m_bDegree);
    EXPECT_EQ(project.m_nTempDegree, 1);
    page.OnCelsiusClicked(true);
    EXPECT_EQ(page.m_szText[F::SummerDry], "35");
    EXPECT_EQ(page.m_szText[F::CoolTemperature], "19.0");
    EXPECT_EQ(project.m_szSummeryDry, "35");
    EXPECT_EQ(project.m_dbCoolTemp, 19.0);
    EXPECT_EQ(view.marks.last(), 1);
}

// A city's weather becomes the project's, and the design day follows at once.
TEST_F(ProjectPage, ChoosingANationTakesItsFirstCitysWeather)
{
    page.OnNationSelected("Norway");
    EXPECT_EQ(page.m_Cities, QStringList({"Oslo"}));
    EXPECT_EQ(project.m_szLocation, "Oslo");
    EXPECT_EQ(project.m_szPress, "101000");
    EXPECT_EQ(project.m_szSummeryDry, "27.1");
    EXPECT_EQ(project.m_szWinterWet, "-16.0");
    EXPECT_EQ(page.m_szText[F::Latitude], "59.9");
    EXPECT_DOUBLE_EQ(solarLatitude(), 59.9);

    // Typed in other letters, the nation still finds its cities; it is kept as typed.
    page.OnNationEdited("china");
    EXPECT_EQ(project.m_szNation, "china");
    EXPECT_EQ(page.m_Cities, QStringList({"GuangZhou", "Harbin"}));
    EXPECT_EQ(project.m_szLocation, "GuangZhou");
    EXPECT_DOUBLE_EQ(solarLatitude(), 23.1);

    page.OnCityEdited("HARBIN");
    EXPECT_EQ(project.m_szWinterDry, "-27.1");
    EXPECT_DOUBLE_EQ(solarLatitude(), 45.8);

    // A place without a record changes only the names.
    page.OnNationEdited("Atlantis");
    page.OnCityEdited("Poseidonia");
    EXPECT_EQ(project.m_szNation, "Atlantis");
    EXPECT_EQ(project.m_szLocation, "Poseidonia");
    EXPECT_EQ(project.m_szWinterDry, "-27.1");

    // Nor is a city that only a nation not offered lists, however the box is left.
    page.OnCityEdited("oslo");
    page.OnPlaceEdited();
    EXPECT_EQ(project.m_szLocation, "oslo");
    EXPECT_EQ(page.m_Cities, QStringList({"GuangZhou", "Harbin"}));
    EXPECT_EQ(project.m_szWinterDry, "-27.1");
}

TEST_F(ProjectPage, AfterAChangeOfLanguageTheChosenPlaceIsNamedInTheNewLanguage)
{
    page.OnNationSelected("China");
    page.OnCitySelected("Harbin");
    SetTranslator(InChinese);
    page.FollowLanguage();
    SetTranslator({});
    EXPECT_EQ(page.m_szNation, "中国");
    EXPECT_EQ(page.m_szCity, "哈尔滨");
    EXPECT_EQ(project.m_szNation, "中国");
    EXPECT_EQ(project.m_szLocation, "哈尔滨");
    EXPECT_EQ(page.m_Nations, QStringList({"中国", "挪威"}));
    EXPECT_EQ(page.m_Cities, QStringList({"广州", "哈尔滨"}));
    EXPECT_EQ(project.m_szWinterDry, "-27.1");

    // The remembered place, and an opened project's, named in the language of the run.
    SetTranslator(InChinese);
    page.SaveDefaults();
    CIDPEx ini;
    ASSERT_TRUE(ini.LoadFile(DefaultIniPath()));
    QString remembered;
    ini.GetString("m_szLocation", remembered);
    EXPECT_EQ(remembered, "Harbin");
    CProjectSettings next{project, wizard, view};
    next.Initialise();
    EXPECT_EQ(next.m_szCity, "哈尔滨");
    project.m_szNation = "China";
    project.m_szLocation = "GuangZhou";
    next.OnOpened();
    EXPECT_EQ(next.m_szNation, "中国");
    EXPECT_EQ(project.m_szLocation, "广州");
    EXPECT_EQ(next.m_Cities, QStringList({"广州", "哈尔滨"}));
    SetTranslator({});

    // Back in English; a place of the user's own keeps its name.
    page.FollowLanguage();
    EXPECT_EQ(project.m_szLocation, "Harbin");
    page.OnCityEdited("Poseidonia");
    page.FollowLanguage();
    EXPECT_EQ(project.m_szNation, "China");
    EXPECT_EQ(project.m_szLocation, "Poseidonia");
}

// A place named in another language than the program's, by a file, by default.ini or by the
// language just left, is named in the program's: a listed city with its nation's cities, also
// under a nation of the user's own, and the nation of a city of the user's own; names no
// language knows stay as they are.
TEST_F(ProjectPage, APlaceNamedInAnotherLanguageIsNamedInTheProgramsLanguage)
{
    const struct
    {
        const char* nation;
        const char* city;
        const char* shownNation;
        const char* shownCity;
        QStringList cities;
    } opened[] = {
        {"中国", "哈尔滨", "China", "Harbin", {"GuangZhou", "Harbin"}},
        {"挪威", "oslo", "Norway", "Oslo", {"Oslo"}},
        {"中国", "Poseidonia", "China", "Poseidonia", {"GuangZhou", "Harbin"}},
        {"Atlantis", "哈尔滨", "Atlantis", "Harbin", {"GuangZhou", "Harbin"}},
        {"Atlantis", " oslo", "Atlantis", "Oslo", {"Oslo"}},
        {"Atlantis", "Poseidonia", "Atlantis", "Poseidonia", {}},
    };
    for (const auto& c : opened) {
        SCOPED_TRACE(c.city);
        project.m_szNation = QString::fromUtf8(c.nation);
        project.m_szLocation = QString::fromUtf8(c.city);
        page.OnOpened();
        EXPECT_EQ(page.m_szNation, QString::fromUtf8(c.shownNation));
        EXPECT_EQ(page.m_szCity, QString::fromUtf8(c.shownCity));
        EXPECT_EQ(project.m_szNation, page.m_szNation);
        EXPECT_EQ(project.m_szLocation, page.m_szCity);
        EXPECT_EQ(page.m_Cities, c.cities);
    }

    // The remembered place, a listed city of a nation of the user's own too.
    const struct
    {
        const char* nation;
        const char* city;
        const char* shownNation;
        const char* shownCity;
    } remembered[] = {
        {"中国", "广州", "China", "GuangZhou"},
        {"Atlantis", "哈尔滨", "Atlantis", "Harbin"},
    };
    for (const auto& c : remembered) {
        SCOPED_TRACE(c.city);
        writeIni([&](CIDPEx& ini) {
            ini.SetString("m_szNation", QString::fromUtf8(c.nation));
            ini.SetString("m_szLocation", QString::fromUtf8(c.city));
        });
        CProjectSettings next{project, wizard, view};
        next.Initialise();
        EXPECT_EQ(next.m_szNation, QString::fromUtf8(c.shownNation));
        EXPECT_EQ(next.m_szCity, QString::fromUtf8(c.shownCity));
        EXPECT_EQ(project.m_szLocation, next.m_szCity);
        EXPECT_EQ(next.m_Cities, QStringList({"GuangZhou", "Harbin"}));
    }

    // The last remembered, through Chinese and back: its nation's cities stay offered, and a
    // city typed among them brings its weather.
    CProjectSettings next{project, wizard, view};
    next.Initialise();
    SetTranslator(InChinese);
    next.FollowLanguage();
    SetTranslator({});
    EXPECT_EQ(project.m_szNation, "Atlantis");
    EXPECT_EQ(project.m_szLocation, "哈尔滨");
    EXPECT_EQ(next.m_Cities, QStringList({"广州", "哈尔滨"}));
    next.FollowLanguage();
    EXPECT_EQ(project.m_szLocation, "Harbin");
    EXPECT_EQ(next.m_Cities, QStringList({"GuangZhou", "Harbin"}));
    next.OnCityEdited("guangzhou");
    EXPECT_EQ(project.m_szWinterDry, "8.0");

    // A city of the user's own, through Chinese and back: its nation's cities stay listed.
    page.OnNationSelected("China");
    page.OnCityEdited("Poseidonia");
    SetTranslator(InChinese);
    page.FollowLanguage();
    SetTranslator({});
    EXPECT_EQ(project.m_szNation, "中国");
    EXPECT_EQ(page.m_Cities, QStringList({"广州", "哈尔滨"}));
    page.FollowLanguage();
    EXPECT_EQ(project.m_szNation, "China");
    EXPECT_EQ(project.m_szLocation, "Poseidonia");
    EXPECT_EQ(page.m_Cities, QStringList({"GuangZhou", "Harbin"}));
}

// A nation or city typed in any language the program speaks is the listed place, with its
// nation's cities and its weather, as choosing it from the list is; once the focus leaves the
// box it is named as the list names it. A name of the user's own keeps the weather.
TEST_F(ProjectPage, APlaceTypedInAnotherLanguageIsTheListedPlace)
{
    const struct
    {
        const char* nation;
        const char* city; // empty: the nation's first city, as the nation chose it
        const char* shownNation;
        const char* shownCity;
        const char* winterDry;
    } cases[] = {
        {"中国", "", "China", "GuangZhou", "8.0"},
        {"中国", "哈尔滨", "China", "Harbin", "-27.1"},
        {"china", "哈尔滨", "China", "Harbin", "-27.1"},
        {"中国", "harbin", "China", "Harbin", "-27.1"},
        {"挪威", "Oslo", "Norway", "Oslo", "-15.5"},
        // Oslo lies in no other nation: the nation's first city's weather stays.
        {"中国", "Oslo", "China", "Oslo", "8.0"},
        {"中国", "Poseidonia", "China", "Poseidonia", "8.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nation) + " / " + c.city);
        page.OnNationSelected("Norway");
        page.OnNationEdited(QString::fromUtf8(c.nation));
        // Kept as typed while the box has the focus.
        EXPECT_EQ(project.m_szNation, QString::fromUtf8(c.nation));
        if (*c.city)
            page.OnCityEdited(QString::fromUtf8(c.city));
        page.OnPlaceEdited();
        EXPECT_EQ(page.m_szNation, QString::fromUtf8(c.shownNation));
        EXPECT_EQ(page.m_szCity, QString::fromUtf8(c.shownCity));
        EXPECT_EQ(project.m_szNation, page.m_szNation);
        EXPECT_EQ(project.m_szLocation, page.m_szCity);
        EXPECT_EQ(page.m_Cities, QString::fromUtf8(c.shownNation) == "China"
                                     ? QStringList({"GuangZhou", "Harbin"})
                                     : QStringList({"Oslo"}));
        EXPECT_EQ(project.m_szWinterDry, QString::fromUtf8(c.winterDry));
        EXPECT_EQ(page.m_szText[F::WinterDry], QString::fromUtf8(c.winterDry));
    }

    // A city chosen from the list of a nation still typed in another language.
    page.OnNationEdited(QStringLiteral("中国"));
    page.OnCitySelected(QStringLiteral("Harbin"));
    EXPECT_EQ(project.m_szLatitude, "45.8");
    EXPECT_DOUBLE_EQ(solarLatitude(), 45.8);
    // Hiding the page names the place as the list does.
    page.OnShow(false);
    EXPECT_EQ(project.m_szNation, "China");
    EXPECT_EQ(project.m_szLocation, "Harbin");
}

// What the page holds of the place: the names, the cities listed, every field, the project's
// place and design weather and its sun.
QStringList PlaceOfPage(const CProjectSettings& page, const CProject& project)
{
    QStringList held = {
        page.m_szNation,         page.m_szCity,
        page.m_Cities.join('|'), project.m_szNation,
        project.m_szLocation,    project.m_szPress,
        project.m_szVelocity,    project.m_szLongitude,
        project.m_szLatitude,    project.m_szSummeryDry,
        project.m_szSummeryWet,  project.m_szWinterDry,
        project.m_szWinterWet,   QString::number(project.SolarData()->m_dbLatitude)};
    for (const QString& text : page.m_szText)
        held << text;
    return held;
}

// A name typed key by key passes through the names its first letters spell ("Norwayland"
// through "Norway"); it ends as the same name pasted whole does: a listed name, in any
// language, in any letters, with blanks around, is its place as choosing it from the list is,
// and a name no list holds leaves the place as it stood before the name was typed, the other
// box and the weather included, with the name as typed. Return or leaving the box takes the
// listed place of the completion the box offers only for a typed name that no list holds.
TEST_F(ProjectPage, ANameEndsAsItsPlaceHoweverItCame)
{
    const struct
    {
        bool nation; // typed into the nation box, else into the city box
        const char* typed;
        const char* listed;          // the entry it is as chosen from the list; empty: none
        const char* shown = nullptr; // the box's text with its completion; none: as typed
    } cases[] = {
        {true, "Norwayland", ""},
        {true, "挪威人", ""},
        {true, "  norway  ", "Norway"},
        {true, "挪威 ", "Norway"},
        {true, "Nor", "Norway", "Norway"},
        {true, "Chinatown", ""},
        {false, "GuangZhou Airport", ""},
        {false, "广州机场", ""},
        {false, " 广州 ", "GuangZhou"},
        {false, "guangz", "GuangZhou", "guangzHou"},
        {false, "HARBIN", "Harbin"},
        // A name typed that names a place is that place, whatever else the box shows.
        {false, "广州", "GuangZhou", "Harbin"},
    };
    const auto start = [this] {
        page.OnNationSelected("China");
        page.OnCitySelected("Harbin");
        page.OnPlaceEdited();
        type(F::SummerDry, "30.5"); // the user's own weather: kept for a name of the user's own
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(std::string(c.nation ? "nation " : "city ") + c.typed);
        start();
        QStringList expected;
        if (*c.listed) {
            if (c.nation)
                page.OnNationSelected(c.listed);
            else
                page.OnCitySelected(c.listed);
            page.OnPlaceEdited();
            expected = PlaceOfPage(page, project);
        } else {
            expected = PlaceOfPage(page, project);
            expected[c.nation ? 0 : 1] = expected[c.nation ? 3 : 4] = typed;
        }
        for (const bool keyByKey : {true, false}) {
            SCOPED_TRACE(keyByKey ? "typed" : "pasted");
            start();
            for (qsizetype n = keyByKey ? 1 : typed.size(); n <= typed.size(); ++n)
                c.nation ? page.OnNationEdited(typed.left(n)) : page.OnCityEdited(typed.left(n));
            const QString shown = c.shown ? QString::fromUtf8(c.shown) : typed;
            c.nation ? page.OnNationEntered(shown) : page.OnCityEntered(shown);
            EXPECT_EQ(PlaceOfPage(page, project), expected);
        }
    }
}

// A project whose city is empty (the page saves it so when the box was cleared) keeps it empty,
// as any name the list lacks, with the file's weather; so do the remembered values.
TEST_F(ProjectPage, AnEmptyCityIsKept)
{
    for (const char* nation : {"China", "中国"}) {
        SCOPED_TRACE(nation);
        project.m_szNation = QString::fromUtf8(nation);
        project.m_szLocation.clear();
        project.m_szWinterDry = QStringLiteral("-3.5");
        page.OnOpened();
        EXPECT_EQ(page.m_szNation, "China");
        EXPECT_EQ(page.m_szCity, QString());
        EXPECT_EQ(page.m_Cities, QStringList({"GuangZhou", "Harbin"}));
        page.OnShow(true);
        page.OnShow(false);
        EXPECT_EQ(project.m_szNation, "China");
        EXPECT_EQ(project.m_szLocation, QString());
        EXPECT_EQ(project.m_szWinterDry, "-3.5");
    }

    writeIni([](CIDPEx& ini) {
        ini.SetString("m_szNation", QStringLiteral("Norway"));
        ini.SetString("m_szLocation", QString());
    });
    CProjectSettings next{project, wizard, view};
    next.Initialise();
    EXPECT_EQ(next.m_szNation, "Norway");
    EXPECT_EQ(next.m_szCity, QString());
    EXPECT_EQ(project.m_szLocation, QString());
}

TEST_F(ProjectPage, TheMethodBoxes)
{
    page.OnDrawDirectlyClicked(true);
    EXPECT_FALSE(page.m_bLoad);
    EXPECT_FALSE(page.m_bCalculationEnabled);
    EXPECT_EQ(wizard.m_nSelectionMode, 1);
    EXPECT_EQ(project.m_nSelection, 1);
    page.OnDrawDirectlyClicked(false);
    EXPECT_TRUE(page.m_bLoad);
    EXPECT_TRUE(page.m_bCalculationEnabled);
    EXPECT_EQ(project.m_nSelection, 0);

    // The load method's box leaves the project's method to the page's hiding.
    page.OnLoadMethodClicked(false);
    EXPECT_EQ(wizard.m_nSelectionMode, 1);
    EXPECT_EQ(project.m_nSelection, 0);
    EXPECT_EQ(view.selectionButton, 1);
    page.OnShow(false);
    EXPECT_EQ(project.m_nSelection, 1);

    page.OnDetailedClicked(true);
    EXPECT_EQ(project.m_nLoadCalculation, 0);
    EXPECT_FALSE(page.m_bCheckGusuan);
    page.OnEstimateClicked(true);
    EXPECT_EQ(project.m_nLoadCalculation, 1);
    EXPECT_FALSE(page.m_bCheckLoad);
}

TEST_F(ProjectPage, OnceThereAreRowsTheMethodStaysAndHidingSyncsTheNames)
{
    page.OnShow(true);
    EXPECT_TRUE(page.m_bMethodEnabled);
    project.m_RowList.push_back(std::make_unique<CRowData>());
    page.m_szText[F::ProjectName] = "Hotel";
    page.OnShow(false);
    EXPECT_FALSE(page.m_bMethodEnabled);
    EXPECT_EQ(project.m_szProjectName, "Hotel");
}

TEST_F(ProjectPage, NewProjectValuesComeFromBuiltInsTheDatabaseAndTheLastRun)
{
    struct Case
    {
        const char* name;
        const char* language;
        bool ini;
        const char* projectName;
        const char* nation;
        const char* city;
        const char* press;
    };
    const Case cases[] = {
        // The later English row wins; the city's weather comes with it.
        {"English", "English", false, "Later", "Norway", "Oslo", "101000"},
        {"Chinese", "Chinese", false, "Chinese", "China", "Harbin", "98790"},
        // No row for the language: the built-in values, even where the database knows the
        // built-in city otherwise.
        {"German", "German", false, "New Project", "China", "GuangZhou", "98503"},
        // The last run's place and weather replace the language's, not its project name.
        {"English, remembered", "English", true, "Later", "China", "GuangZhou", "99000"},
    };
    for (const Case& c : cases) {
        QFile::remove(DefaultIniPath());
        if (c.ini)
            writeIni([](CIDPEx& ini) {
                ini.SetString("m_szNation", "China");
                ini.SetString("m_szLocation", "GuangZhou");
                ini.SetString("m_szPress", "99000");
                ini.SetString("m_szLatitude", "30");
            });
        page.ApplyNewProjectDefaults(c.language);
        EXPECT_EQ(page.m_szText[F::ProjectName], c.projectName) << c.name;
        EXPECT_EQ(page.m_szNation, c.nation) << c.name;
        EXPECT_EQ(page.m_szCity, c.city) << c.name;
        EXPECT_EQ(page.m_szText[F::Pressure], c.press) << c.name;
        EXPECT_EQ(project.m_szPress, c.press) << c.name;
        EXPECT_EQ(project.m_szNation, c.nation) << c.name;
        EXPECT_EQ(project.m_szLocation, c.city) << c.name;
        EXPECT_DOUBLE_EQ(solarLatitude(), LeadingNumber(project.m_szLatitude)) << c.name;
    }
}

TEST_F(ProjectPage, RememberedMethodAndDesignDay)
{
    writeIni([](CIDPEx& ini) {
        ini.SetInt("m_bLoad", 0);
        ini.SetInt("m_bDraw", 1);
        ini.SetString("m_szLatitude", "40");
        ini.SetString("m_szSummeryDry", "31");
        ini.SetInt("m_nTempDegree", 1);
    });
    page.LoadDefaults();
    EXPECT_TRUE(page.m_bDraw);
    EXPECT_FALSE(page.m_bCalculationEnabled);
    EXPECT_EQ(wizard.m_nSelectionMode, 1);
    EXPECT_EQ(project.m_nSelection, 1);
    EXPECT_EQ(page.m_szText[F::SummerDry], "87.8");
    EXPECT_DOUBLE_EQ(solarLatitude(), 40.0);
    EXPECT_DOUBLE_EQ(project.SolarData()->m_dbMaxTemp, 31.0);
}

// Defaults the user made read-only are told as not saved, with their path, and stay as they were.
TEST_F(ProjectPage, ReadOnlyDefaultsStayAsTheyWere)
{
    writeIni([](CIDPEx& ini) { ini.SetString("m_szProjectSite", "Pier 4"); });
    QFile file(DefaultIniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    page.m_szText[F::Address] = "Quay 7";
    NoWriteRight readOnly(DefaultIniPath());
    if (!readOnly.taken())
        GTEST_SKIP() << readOnly.reason().toStdString();
    page.SaveDefaults();
    EXPECT_EQ(recorder.messageTexts(), QStringList{"File save failed\n" + DefaultIniPath()});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The page's 22 keys go beside the main window's; each writer keeps the other's.
TEST_F(ProjectPage, TheLastRunsValuesAreKeptBesideTheMainWindowsKeys)
{
    writeIni([](CIDPEx& ini) {
        CMainSettings main;
        main.m_szLanguage = "Chinese";
        main.Write(ini);
    });
    page.m_szText[F::Address] = "Pier 4";
    page.OnFahrenheitClicked(true);
    type(F::SummerDry, "95");
    page.SaveDefaults();
    CIDPEx ini;
    ASSERT_TRUE(ini.LoadFile(DefaultIniPath()));
    QString language, site, dry;
    int degree = -1, fahrenheit = -1, tempDegree = -1;
    EXPECT_TRUE(ini.GetString("Language", language));
    EXPECT_EQ(language, "Chinese");
    EXPECT_TRUE(ini.GetString("m_szProjectSite", site));
    EXPECT_EQ(site, "Pier 4");
    EXPECT_TRUE(ini.GetString("m_szSummeryDry", dry));
    EXPECT_EQ(dry, "35.0"); // degrees Celsius in the file
    EXPECT_TRUE(ini.GetInt("m_bDegree", degree));
    EXPECT_TRUE(ini.GetInt("m_bFahrenheit", fahrenheit));
    EXPECT_TRUE(ini.GetInt("m_nTempDegree", tempDegree));
    EXPECT_EQ(degree, 0);
    EXPECT_EQ(fahrenheit, 1);
    EXPECT_EQ(tempDegree, 1);
    for (const char* key :
         {"m_szNation", "m_szLocation", "m_szWinterDry", "m_szSummeryWet", "m_szWinterWet",
          "m_szPress", "m_szVelocity", "m_szLongitude", "m_szLatitude"}) {
        QString text;
        EXPECT_TRUE(ini.GetString(key, text)) << key;
    }
    for (const char* key : {"m_dbCoolTemp", "m_dbHeatTemp", "m_dbCoolInletWaterTempature",
                            "m_dbHeatInletWaterTempature"}) {
        double value = 0;
        EXPECT_TRUE(ini.GetDouble(key, value)) << key;
    }
    for (const char* key : {"m_bLoad", "m_bDraw", "m_bCheckLoad", "m_bCheckGusuan"}) {
        int value = -1;
        EXPECT_TRUE(ini.GetInt(key, value)) << key;
    }
}

TEST_F(ProjectPage, SavingWritesTheDryBulbsInCelsius)
{
    page.OnFahrenheitClicked(true);
    page.m_szText[F::SummerDry] = "95";
    page.m_szText[F::WinterDry] = "32";
    const QString path = folder.file("f.csp");
    recorder.files = {{path}};
    ASSERT_EQ(page.OnSave(), 1);
    CIDPEx file;
    ASSERT_TRUE(file.LoadFile(path));
    QString summer, winter;
    file.GetString("m_szSummeryDry", summer);
    file.GetString("m_szWinterDry", winter);
    EXPECT_EQ(summer, "35.0");
    EXPECT_EQ(winter, "0.0");
}

TEST_F(ProjectPage, SaveAsOntoAFileTheUserKeepsWritesNothing)
{
    const QString existing = folder.file("keep.csp");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    recorder.files = {{existing}};
    recorder.answers = {MessageAnswer::Cancel};
    EXPECT_EQ(page.OnSaveAs(), 0);
    EXPECT_EQ(recorder.messages[0].text, "This file have been existed,Cover?");
    EXPECT_EQ(recorder.messages[0].caption, "Notice");
    EXPECT_EQ(recorder.fileRequests[0].filter, "DataFile(*.csp);;All Files(*.*)");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep");
    EXPECT_TRUE(project.m_szFilePath.isEmpty());
    // The next Save still asks for a file.
    recorder.files = {{}};
    EXPECT_EQ(page.OnSave(), 0);
    EXPECT_EQ(recorder.fileRequests.size(), 2);
    EXPECT_EQ(recorder.fileRequests[1].filter, "datafile(*.csp);;All Files(*.*)");
}

// Save As onto a file another window has open says so, and names who has it; a file this
// window has open is asked about as any other.
TEST_F(ProjectPage, SaveAsOntoAFileAnotherWindowHasOpenSaysSo)
{
    const QString held = folder.file("held.csp");
    CProject other; // another window, holding its file
    ASSERT_EQ(other.Save(held), 1);
    g_pProject = &project;
    const QString mine = folder.file("mine.csp");
    recorder.files = {{mine}};
    ASSERT_EQ(page.OnSaveAs(), 1);

    struct Case
    {
        QString chosen;
        QString text;
        QString caption;
    };
    const Case cases[] = {
        {held,
         QStringLiteral("This file is open in another window of this program (user %2, computer "
                        "%3, process %4):\n%1\nOverwrite it with this project?")
             .arg(held, QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name),
                  QSysInfo::machineHostName(), QString::number(::getpid())),
         "Warning"},
        {mine, "This file have been existed,Cover?", "Notice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        recorder.messages.clear();
        recorder.files = {{c.chosen}};
        recorder.answers = {MessageAnswer::Cancel};
        EXPECT_EQ(page.OnSaveAs(), 0);
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_EQ(recorder.messages[0].text, c.text);
        EXPECT_EQ(recorder.messages[0].caption, c.caption);
        EXPECT_EQ(recorder.messages[0].buttons, MessageButtons::OkCancel);
        EXPECT_EQ(project.m_szFilePath, mine);
    }
}

TEST_F(ProjectPage, AFileThatCouldNotBeWrittenDoesNotBecomeTheProjectsFile)
{
    const QString unwritable = folder.file("missing folder/elsewhere.csp");
    // A first save that fails leaves the project without a file: the next Save asks again.
    recorder.files = {{unwritable}};
    EXPECT_EQ(page.OnSave(), 0);
    EXPECT_TRUE(recorder.messageTexts().last().startsWith("File save failed"));
    EXPECT_TRUE(project.m_szFilePath.isEmpty());
    const QString kept = folder.file("kept.csp");
    recorder.files = {{kept}};
    ASSERT_EQ(page.OnSave(), 1);
    ASSERT_EQ(recorder.fileRequests.size(), 2);
    EXPECT_EQ(project.m_szFilePath, kept);

    // A Save As that fails keeps the file the project has, and Save writes there.
    recorder.files = {{unwritable}};
    EXPECT_EQ(page.OnSaveAs(), 0);
    EXPECT_EQ(project.m_szFilePath, kept);
    QFile(kept).remove();
    type(F::ProjectName, "After the failed save");
    ASSERT_EQ(page.OnSave(), 1);
    EXPECT_EQ(recorder.fileRequests.size(), 3);
    CIDPEx file;
    ASSERT_TRUE(file.LoadFile(kept));
    QString name;
    file.GetString("ProjectName", name);
    EXPECT_EQ(name, "After the failed save");
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(ProjectPage, TheSaveDialogOffersTheProjectsNameThenItsFile)
{
    type(F::ProjectName, "Office Tower");
    recorder.files = {{}};
    EXPECT_EQ(page.OnSave(), 0);
    ASSERT_EQ(recorder.fileRequests.size(), 1);
    EXPECT_EQ(recorder.fileRequests[0].fileName, "Office Tower.csp");
    const QString path = folder.file("tower.csp");
    recorder.files = {{path}};
    ASSERT_EQ(page.OnSaveAs(), 1);
    recorder.files = {{}};
    EXPECT_EQ(page.OnSaveAs(), 0);
    EXPECT_EQ(recorder.fileRequests.last().fileName, path);
}

TEST(ProposedProjectFile, TheNameWithoutSeparators)
{
    struct Case
    {
        const char* name;
        const char* path;
        const char* proposed;
    };
    const Case cases[] = {
        {"Office", "", "Office.csp"},
        {" Block A/B\\C ", "", "Block A_B_C.csp"},
        {"", "", "*.csp"},
        {"  ", "", "*.csp"},
        {"Office", "/home/u/old.csp", "/home/u/old.csp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedProjectFile(c.name, c.path), c.proposed) << c.name;
}

TEST_F(ProjectPage, AnOpenedProjectFillsThePageAndLocksItsMethod)
{
    project.m_szProjectName = "Opened";
    project.m_szLocation = "Harbin";
    project.m_szNation = "China";
    project.m_nLoadCalculation = 0;
    project.m_nTempDegree = 1;
    project.m_dbCoolTemp = 20;
    wizard.m_nSelectionMode = 1;
    page.OnOpened();
    EXPECT_EQ(page.m_szText[F::ProjectName], "Opened");
    EXPECT_EQ(page.m_szCity, "Harbin");
    EXPECT_EQ(page.m_Cities, QStringList({"GuangZhou", "Harbin"}));
    EXPECT_EQ(page.m_szText[F::CoolTemperature], "68.0");
    EXPECT_TRUE(page.m_bDraw);
    EXPECT_FALSE(page.m_bMethodEnabled);
    EXPECT_FALSE(page.m_bCalculationEnabled);
    EXPECT_TRUE(page.m_bCheckLoad);
    EXPECT_FALSE(page.m_bCheckGusuan);
    EXPECT_TRUE(page.m_bFahrenheit);
}

// The methods of a project opened are the last project's: a new one takes them, in the same
// run as in the next.
TEST_F(ProjectPage, ANewProjectTakesTheMethodsOfTheProjectOpened)
{
    project.m_nLoadCalculation = 0;
    wizard.m_nSelectionMode = 1;
    page.OnOpened();
    project.Clear();
    page.OfferBothMethods();
    page.ApplyNewProjectDefaults(QStringLiteral("English"));
    EXPECT_TRUE(page.m_bDraw);
    EXPECT_FALSE(page.m_bLoad);
    EXPECT_TRUE(page.m_bCheckLoad);
    EXPECT_EQ(wizard.m_nSelectionMode, 1);
    EXPECT_EQ(project.m_nSelection, 1);
    EXPECT_EQ(project.m_nLoadCalculation, 0);
}

} // namespace
