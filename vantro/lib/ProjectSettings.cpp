#include "vantro/lib/ProjectSettings.h"

#include "core/base/DesignRanges.h"
#include "core/base/IDPEx.h"
#include "core/base/Messages.h"
#include "core/base/NumberInput.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/ProductDatabase.h"
#include "core/services/Units.h"
#include "dbaccess/AdoRecordSet.h"
#include "project/Project.h"
#include "vantro/lib/ProjectFileDialogs.h"
#include "vantro/lib/SaveSettings.h"
#include "vantro/lib/Wizard.h"

#include <utility>

namespace {

using F = CProjectSettings::Field;

// The outdoor design texts of the project behind each outdoor field.
QString CLoadDesignData::*OutdoorMember(F field)
{
    switch (field) {
    case F::SummerDry:
        return &CLoadDesignData::m_szSummeryDry;
    case F::SummerWet:
        return &CLoadDesignData::m_szSummeryWet;
    case F::WinterDry:
        return &CLoadDesignData::m_szWinterDry;
    default:
        return &CLoadDesignData::m_szWinterWet;
    }
}

// The indoor and water temperatures of the project behind each temperature field.
double CProjectData::*TemperatureMember(F field)
{
    switch (field) {
    case F::CoolTemperature:
        return &CProjectData::m_dbCoolTemp;
    case F::HeatTemperature:
        return &CProjectData::m_dbHeatTemp;
    case F::CoolWaterInlet:
        return &CProjectData::m_dbCoolInletWaterTempature;
    default:
        return &CProjectData::m_dbHeatInletWaterTempature;
    }
}

// The outdoor design temperatures (degrees Celsius) and mean wind (m/s) the page takes: wider
// than any inhabited place's design conditions.
constexpr double kOutdoorLowest = -60;
constexpr double kOutdoorHighest = 60;
constexpr double kMostWindVelocity = 60;

constexpr F kOutdoor[] = {F::SummerDry, F::WinterDry, F::SummerWet, F::WinterWet};
// What a city's record fills.
constexpr F kWeather[] = {F::Pressure,  F::Velocity,  F::Longitude, F::Latitude,
                          F::SummerDry, F::SummerWet, F::WinterDry, F::WinterWet};
constexpr F kIndoor[] = {F::CoolTemperature, F::HeatTemperature, F::CoolWaterInlet,
                         F::HeatWaterInlet};

// The keys of default.ini the page keeps, besides the main window's.
constexpr const char* kOutdoorKeys[] = {"m_szSummeryDry", "m_szWinterDry", "m_szSummeryWet",
                                        "m_szWinterWet"};
constexpr const char* kIndoorKeys[] = {
    "m_dbCoolTemp", "m_dbHeatTemp", "m_dbCoolInletWaterTempature", "m_dbHeatInletWaterTempature"};

bool ContainsPlace(const QStringList& list, const QString& name)
{
    for (const QString& item : list)
        if (SamePlaceName(item, name))
            return true;
    return false;
}

int Checked(bool ticked)
{
    return ticked ? 1 : 0;
}

// A language's new-project values in the product database.
struct LanguageDefaults
{
    bool rows = false;    // the table holds any
    bool matched = false; // and some for the language
    QString projectName, city, nation;
};

LanguageDefaults ReadLanguageDefaults(const QString& language)
{
    LanguageDefaults found;
    CAdoConnection* db = ProductDb();
    if (!db)
        return found;
    CAdoRecordSet records(db);
    if (OpenTable(records, QStringLiteral("_TRANSLATE_DEFAULT_PARAMETER")) != 1)
        return found;
    found.rows = true;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        if (ColumnText(records, QStringLiteral("LANGUAGE")) != language)
            continue;
        found.matched = true;
        found.projectName = ColumnText(records, QStringLiteral("ProjectName"));
        found.city = ColumnText(records, QStringLiteral("City"));
        found.nation = ColumnText(records, QStringLiteral("Nation"));
    }
    return found;
}

constexpr const char* kBuiltInProjectName = "New Project";

} // namespace

CProjectSettings::CProjectSettings(CProject& project, CWizard& wizard, IProjectPageView& view)
    : m_Project(project), m_Wizard(wizard), m_View(view)
{
    setBuiltInValues();
    m_szText[CoolTemperature] = QStringLiteral("19");
    m_szText[HeatTemperature] = QStringLiteral("20");
    m_szText[CoolWaterInlet] = QStringLiteral("25");
}

bool CProjectSettings::fahrenheit() const
{
    return m_Project.m_nTempDegree == 1;
}

void CProjectSettings::setBuiltInValues()
{
    m_szText[ProjectName] = QString::fromLatin1(kBuiltInProjectName);
    m_szNation = QStringLiteral("China");
    m_szCity = QStringLiteral("GuangZhou");
    for (F field : {Address, SurName, JobTitle})
        m_szText[field].clear();
    m_szLabel.clear();
    m_szText[Pressure] = QStringLiteral("98503");
    m_szText[Velocity] = QStringLiteral("0.7");
    m_szText[Longitude] = QStringLiteral("113");
    m_szText[Latitude] = QStringLiteral("23");
    m_szText[SummerDry] = QStringLiteral("35");
    m_szText[SummerWet] = QStringLiteral("24");
    m_szText[WinterDry] = QStringLiteral("7");
    m_szText[WinterWet] = QStringLiteral("6");
    m_bDegree = true;
    m_bFahrenheit = false;
    m_bLoad = true;
    m_bDraw = false;
    m_bCheckLoad = false;
    m_bCheckGusuan = true;
}

void CProjectSettings::selectionMode(int mode)
{
    m_Wizard.m_nSelectionMode = mode;
}

void CProjectSettings::Initialise()
{
    m_bLoad = m_Wizard.m_nSelectionMode == 0;
    m_bDraw = !m_bLoad;
    m_View.RefreshControls();
    LoadDefaults();
    // The built-in place too is named as the list names it.
    FillNations(namePlace(m_szNation, m_szCity, false));
}

void CProjectSettings::OnEdit(Field field, const QString& text)
{
    m_szText[field] = text;
    CProject& p = m_Project;
    switch (field) {
    case ProjectName:
        p.m_szProjectName = text;
        m_View.MarkSubStep(0);
        p.Host().RefreshTitle();
        return;
    case Address:
        p.m_szProjectSite = text;
        return;
    case SurName:
        p.m_szSurName = text;
        return;
    case JobTitle:
        p.m_szJobTitle = text;
        return;
    case Velocity:
        p.m_szVelocity = text;
        return;
    case Pressure:
        p.m_szPress = text;
        break;
    case Longitude:
        p.m_szLongitude = text;
        break;
    case Latitude:
        p.m_szLatitude = text;
        break;
    case SummerDry:
    case SummerWet:
    case WinterDry:
    case WinterWet:
        p.*OutdoorMember(field) = fahrenheit() ? FahrenheitToCelsiusText(text) : text;
        break;
    case CoolTemperature:
    case HeatTemperature:
    case CoolWaterInlet:
    case HeatWaterInlet: {
        const double x = LeadingNumber(text);
        p.*TemperatureMember(field) = fahrenheit() ? (x - 32) * 0.5555555555555556 : x;
        return;
    }
    case FieldCount:
        return;
    }
    p.RebuildSolarData();
}

void CProjectSettings::CheckSummerDryBulb()
{
    const QString text = m_szText[SummerDry];
    const double t = LeadingNumber(fahrenheit() ? FahrenheitToCelsiusText(text) : text);
    if (t > 46)
        ShowMessage(Translate(QStringLiteral("Summer temperatures exceed 46 degrees.")));
}

void CProjectSettings::OnFieldFocus(Field field)
{
    m_szBeforeEdit[field] = m_szText[field];
}

bool CProjectSettings::CheckField(Field field)
{
    if (m_szText[field] == m_szBeforeEdit[field] || inRange(field))
        return true;
    OnEdit(field, m_szBeforeEdit[field]);
    m_View.RefreshControls();
    return false;
}

bool CProjectSettings::inRange(Field field) const
{
    if (field == Pressure)
        return CheckPressure(m_szText[Pressure]) == 1;
    const auto shown = [this](double celsius) {
        return fahrenheit() ? celsius * 1.8 + 32 : celsius;
    };
    const auto number = [this](Field other) {
        return LeadingNumber(m_szText[other]);
    };
    double low = 0, high = 0;
    switch (field) {
    case Velocity:
        low = 0, high = kMostWindVelocity;
        break;
    case Longitude:
        low = -180, high = 180;
        break;
    case Latitude:
        low = -90, high = 90;
        break;
    // A dry bulb never lies below its wet bulb.
    case SummerDry:
    case WinterDry:
        low = number(field == SummerDry ? SummerWet : WinterWet), high = shown(kOutdoorHighest);
        break;
    case SummerWet:
    case WinterWet:
        low = shown(kOutdoorLowest), high = number(field == SummerWet ? SummerDry : WinterDry);
        break;
    case CoolTemperature:
        low = shown(kIndoorWetBulbRange.low), high = shown(kIndoorWetBulbRange.high);
        break;
    case HeatTemperature:
        low = shown(kIndoorDryBulbRange.low), high = shown(kIndoorDryBulbRange.high);
        break;
    case CoolWaterInlet:
    case HeatWaterInlet:
        low = shown(kWaterInletRange.low), high = shown(kWaterInletRange.high);
        break;
    default:
        return true;
    }
    QString refusal;
    if (ReadNumberInput(m_szText[field], refusal, low, high))
        return true;
    ShowMessage(refusal);
    return false;
}

void CProjectSettings::showOutdoorTemperatures()
{
    for (F field : kOutdoor) {
        const QString celsius = m_Project.*OutdoorMember(field);
        m_szText[field] = fahrenheit() ? CelsiusToFahrenheitText(celsius) : celsius;
    }
}

void CProjectSettings::showTemperatures()
{
    showOutdoorTemperatures();
    for (F field : kIndoor) {
        const QString celsius = FormatNumber("%.1f", m_Project.*TemperatureMember(field));
        m_szText[field] = fahrenheit() ? CelsiusToFahrenheitText(celsius) : celsius;
    }
}

void CProjectSettings::OnCelsiusClicked(bool ticked)
{
    m_bDegree = ticked;
    m_bFahrenheit = !ticked;
    m_Project.m_nTempDegree = ticked ? 0 : 1;
    showTemperatures();
    m_View.RefreshControls();
    m_View.MarkSubStep(1);
}

void CProjectSettings::OnFahrenheitClicked(bool ticked)
{
    m_bFahrenheit = ticked;
    m_bDegree = !ticked;
    m_Project.m_nTempDegree = ticked ? 1 : 0;
    showTemperatures();
    m_View.RefreshControls();
    m_View.MarkSubStep(1);
}

void CProjectSettings::OnLoadMethodClicked(bool ticked)
{
    // The project's own method follows when the page is hidden.
    m_bLoad = ticked;
    m_bDraw = !ticked;
    selectionMode(ticked ? 0 : 1);
    m_bCalculationEnabled = ticked;
    m_View.EnableSelectionButton();
    methodsChosen();
}

void CProjectSettings::OnDrawDirectlyClicked(bool ticked)
{
    m_bDraw = ticked;
    m_bLoad = !ticked;
    selectionMode(ticked ? 1 : 0);
    m_Project.m_nSelection = ticked ? 1 : 0;
    m_bCalculationEnabled = !ticked;
    methodsChosen();
}

void CProjectSettings::OnDetailedClicked(bool ticked)
{
    m_bCheckLoad = ticked;
    m_bCheckGusuan = !ticked;
    m_Project.m_nLoadCalculation = ticked ? 0 : 1;
    methodsChosen();
}

void CProjectSettings::OnEstimateClicked(bool ticked)
{
    m_bCheckGusuan = ticked;
    m_bCheckLoad = !ticked;
    m_Project.m_nLoadCalculation = ticked ? 1 : 0;
    methodsChosen();
}

void CProjectSettings::FillNations(const QString& offered)
{
    m_Nations.clear();
    for (const CITY_PARAMETER& city : m_CityList.m_arrCity)
        if (!ContainsPlace(m_Nations, city.Nation))
            m_Nations.append(city.Nation);
    if (!offered.isEmpty()) {
        FillCities(offered);
    } else if (!m_Nations.isEmpty()) {
        m_szNation = m_Nations.first();
        FillCities(m_Nations.first());
    } else {
        m_View.RefreshLists();
    }
}

void CProjectSettings::FollowLanguage()
{
    // A listed place by the table's own names, which the new list knows without the other
    // languages' names.
    QString nation = m_szNation, city = m_szCity;
    CITY_PARAMETER chosen;
    if (m_CityList.FindCity(nation, city, chosen)) {
        nation = chosen.NationKey;
        city = chosen.CityKey;
    }
    m_CityList.LoadCities();
    FillNations(namePlace(nation, city, false));
}

QString CProjectSettings::namePlace(const QString& nation, const QString& city, bool typed)
{
    // Named anew, the place stands: what a name typed before passed on its way is no more
    // given back.
    m_Typed.reset();
    if (m_CityList.m_arrCity.isEmpty())
        m_CityList.LoadCities();
    m_szNation = nation;
    m_szCity = city;
    QString offered;
    CITY_PARAMETER record;
    if (m_CityList.FindNamedCity(nation, city, record) ||
        m_CityList.FindCityOfNation(nation, city, record)) {
        m_szNation = record.Nation;
        m_szCity = record.City;
    } else if (const QString shown = m_CityList.ShownNation(nation); !shown.isEmpty()) {
        m_szNation = shown;
    } else if (!nation.isEmpty() && (findOfferedCity(city, record) ||
                                     (!typed && m_CityList.FindListedCity(city, record)))) {
        // A nation of the user's own keeps its name; a listed city takes the list's.
        m_szCity = record.City;
        offered = record.Nation;
    }
    m_Project.m_szNation = m_szNation;
    m_Project.m_szLocation = m_szCity;
    return offered.isEmpty() ? m_szNation : offered;
}

void CProjectSettings::FillCities(const QString& nation)
{
    m_szCitiesOf = nation;
    m_Cities.clear();
    for (const CITY_PARAMETER& record : m_CityList.m_arrCity)
        if (SamePlaceName(record.Nation, nation) && !ContainsPlace(m_Cities, record.City))
            m_Cities.append(record.City);
    m_View.RefreshLists();
}

void CProjectSettings::OnNationSelected(const QString& nation)
{
    m_Typed.reset();
    // The box picks its own text again when the focus leaves it, and a person may pick the
    // nation shown: only another nation takes its cities and the first one's weather.
    if (nation.isEmpty() || SamePlaceName(nation, m_szNation))
        return;
    m_szNation = m_Project.m_szNation = nation;
    FillCities(nation);
    takeCity(m_Cities.isEmpty() ? QString() : m_Cities.first());
}

void CProjectSettings::OnNationEdited(const QString& nation)
{
    m_View.MarkSubStep(0);
    keepPlaceBeforeTyping(TypedBox::Nation);
    m_szNation = m_Project.m_szNation = nation;
    // A nation of the list typed in any language the program speaks is taken as chosen; the
    // box keeps what is typed until the focus leaves it.
    const QString listed = m_CityList.ShownNation(nation);
    if (listed.isEmpty()) {
        givePlaceBack();
        return;
    }
    m_Typed->taken = true;
    FillCities(listed);
    takeCity(m_Cities.isEmpty() ? QString() : m_Cities.first());
}

void CProjectSettings::OnNationFocus(const QString& nation)
{
    m_szNation = m_Project.m_szNation = nation;
}

void CProjectSettings::OnCitySelected(const QString& city)
{
    m_Typed.reset();
    takeCity(city);
}

void CProjectSettings::takeCity(const QString& city)
{
    if (city.isEmpty())
        return;
    m_szCity = m_Project.m_szLocation = city;
    CITY_PARAMETER record;
    if (findOfferedCity(m_szCity, record))
        applyCity(record);
    m_View.RefreshControls();
}

bool CProjectSettings::findOfferedCity(const QString& city, CITY_PARAMETER& record)
{
    // The list stays the last listed nation's while a nation of the user's own is typed.
    return m_CityList.FindCityOfNation(m_szCitiesOf, city, record) == 1;
}

void CProjectSettings::OnCityEdited(const QString& city)
{
    keepPlaceBeforeTyping(TypedBox::City);
    m_szCity = m_Project.m_szLocation = city;
    // The nation and the city may each be named in any language the program speaks.
    CITY_PARAMETER record;
    if (!findOfferedCity(m_szCity, record)) {
        givePlaceBack();
        return;
    }
    m_Typed->taken = true;
    applyCity(record);
    m_View.RefreshControls();
}

void CProjectSettings::keepPlaceBeforeTyping(TypedBox box)
{
    if (m_Typed && m_Typed->box == box)
        return;
    const CProject& p = m_Project;
    m_Typed = PlaceBeforeTyping{box, m_szCitiesOf, m_Cities, m_szCity, {}, {}, false};
    CITY_PARAMETER& weather = m_Typed->weather;
    weather.Press = p.m_szPress;
    weather.Velocity = p.m_szVelocity;
    weather.Longitude = p.m_szLongitude;
    weather.Latitude = p.m_szLatitude;
    weather.SummeryDry = p.m_szSummeryDry;
    weather.SummeryWet = p.m_szSummeryWet;
    weather.WinterDry = p.m_szWinterDry;
    weather.WinterWet = p.m_szWinterWet;
    for (F field : kWeather)
        m_Typed->shown[field] = m_szText[field];
}

void CProjectSettings::givePlaceBack()
{
    if (!m_Typed || !m_Typed->taken)
        return;
    m_Typed->taken = false;
    // The city the typed nation chose goes back with its list; a typed city keeps its name.
    if (m_Typed->box == TypedBox::Nation) {
        m_szCity = m_Project.m_szLocation = m_Typed->city;
        m_szCitiesOf = m_Typed->citiesOf;
        m_Cities = m_Typed->cities;
        m_View.RefreshLists();
    }
    applyCity(m_Typed->weather);
    for (F field : kWeather)
        m_szText[field] = m_Typed->shown[field];
    m_View.RefreshControls();
}

void CProjectSettings::OnNationEntered(const QString& shown)
{
    if (m_CityList.ShownNation(m_szNation).isEmpty())
        if (const QString offered = m_CityList.ShownNation(shown); !offered.isEmpty())
            OnNationSelected(offered);
    OnPlaceEdited();
}

void CProjectSettings::OnCityEntered(const QString& shown)
{
    CITY_PARAMETER record;
    if (!findOfferedCity(m_szCity, record) && findOfferedCity(shown, record))
        OnCitySelected(record.City);
    OnPlaceEdited();
}

void CProjectSettings::OnPlaceEdited()
{
    const QString nation = m_szNation, city = m_szCity;
    const QString offered = namePlace(nation, city, true);
    if (m_szNation != nation || m_szCity != city)
        FillCities(offered);
}

void CProjectSettings::applyCity(const CITY_PARAMETER& city)
{
    CProject& p = m_Project;
    m_szText[Pressure] = p.m_szPress = city.Press;
    m_szText[Velocity] = p.m_szVelocity = city.Velocity;
    m_szText[Longitude] = p.m_szLongitude = city.Longitude;
    m_szText[Latitude] = p.m_szLatitude = city.Latitude;
    p.m_szSummeryDry = city.SummeryDry;
    p.m_szSummeryWet = city.SummeryWet;
    p.m_szWinterDry = city.WinterDry;
    p.m_szWinterWet = city.WinterWet;
    m_bDegree = !fahrenheit();
    m_bFahrenheit = fahrenheit();
    showOutdoorTemperatures();
    // The loads are computed on the new city's sun and temperatures from now on.
    p.RebuildSolarData();
}

void CProjectSettings::OnShow(bool shown)
{
    CProject& p = m_Project;
    if (!shown) {
        p.m_szProjectName = m_szText[ProjectName];
        OnPlaceEdited();
    }
    if (!p.m_RowList.empty() || !p.UnitSystems().empty())
        m_bMethodEnabled = false;
    p.m_nSelection = m_bLoad ? 0 : 1;
    m_View.RefreshControls();
    p.Host().RefreshTitle();
}

void CProjectSettings::ApplyNewProjectDefaults(const QString& language)
{
    m_Typed.reset();
    setBuiltInValues();
    // The project starts from the values the page shows.
    CProject& p = m_Project;
    p.m_szProjectName = m_szText[ProjectName];
    p.m_szNation = m_szNation;
    p.m_szLocation = m_szCity;
    p.m_szPress = m_szText[Pressure];
    p.m_szVelocity = m_szText[Velocity];
    p.m_szLongitude = m_szText[Longitude];
    p.m_szLatitude = m_szText[Latitude];
    for (F field : kOutdoor)
        p.*OutdoorMember(field) = m_szText[field];
    p.m_nTempDegree = 0;
    p.m_nSelection = 0;
    p.m_nLoadCalculation = 1;
    selectionMode(0);
    m_bCalculationEnabled = true;
    p.RebuildSolarData();

    const LanguageDefaults defaults = ReadLanguageDefaults(language);
    const bool rows = defaults.rows, matched = defaults.matched;
    if (matched) {
        m_szText[ProjectName] = defaults.projectName;
        m_szCity = defaults.city;
        m_szNation = defaults.nation;
    }
    p.m_szProjectName = m_szText[ProjectName];
    p.m_szNation = m_szNation;
    p.m_szLocation = m_szCity;
    // The language's city comes with its weather, not with the built-in city's.
    CITY_PARAMETER city;
    if (matched && m_CityList.FindCity(m_szNation, m_szCity, city))
        applyCity(city);
    if (rows)
        LoadDefaults();
    // The built-in place too is named as the list names it.
    FillCities(namePlace(m_szNation, m_szCity, false));
    m_View.RefreshControls();
}

void CProjectSettings::LoadDefaults()
{
    CIDPEx ini;
    if (!ini.LoadFile(DefaultIniPath()))
        return;
    CProject& p = m_Project;
    QString nation = m_szNation, city = m_szCity;
    ini.GetString("m_szLocation", city);
    ini.GetString("m_szNation", nation);
    namePlace(nation, city, false);
    ini.GetString("m_szProjectSite", m_szText[Address]);
    p.m_szProjectSite = m_szText[Address];
    for (int i = 0; i < 4; ++i)
        ini.GetString(kOutdoorKeys[i], p.*OutdoorMember(kOutdoor[i]));
    ini.GetInt("m_nTempDegree", p.m_nTempDegree);
    for (int i = 0; i < 4; ++i)
        ini.GetDouble(kIndoorKeys[i], p.*TemperatureMember(kIndoor[i]));
    showTemperatures();
    ini.GetString("m_szPress", p.m_szPress);
    ini.GetString("m_szVelocity", p.m_szVelocity);
    ini.GetString("m_szLongitude", p.m_szLongitude);
    ini.GetString("m_szLatitude", p.m_szLatitude);
    m_szText[Pressure] = p.m_szPress;
    m_szText[Velocity] = p.m_szVelocity;
    m_szText[Longitude] = p.m_szLongitude;
    m_szText[Latitude] = p.m_szLatitude;
    int degree = Checked(m_bDegree), fahrenheit = Checked(m_bFahrenheit);
    int load = Checked(m_bLoad), draw = Checked(m_bDraw);
    ini.GetInt("m_bDegree", degree);
    ini.GetInt("m_bFahrenheit", fahrenheit);
    ini.GetInt("m_bLoad", load);
    ini.GetInt("m_bDraw", draw);
    m_bDegree = degree != 0;
    m_bFahrenheit = fahrenheit != 0;
    m_bLoad = load != 0;
    m_bDraw = draw != 0;
    p.m_nSelection = m_bLoad ? 0 : 1;
    selectionMode(p.m_nSelection);
    m_bCalculationEnabled = m_bLoad;
    int checkLoad = Checked(m_bCheckLoad), checkGusuan = Checked(m_bCheckGusuan);
    ini.GetInt("m_bCheckLoad", checkLoad);
    ini.GetInt("m_bCheckGusuan", checkGusuan);
    m_bCheckLoad = checkLoad != 0;
    m_bCheckGusuan = checkGusuan != 0;
    p.m_nLoadCalculation = m_bCheckLoad ? 0 : 1;
    // The remembered place and weather hold for the loads at once.
    p.RebuildSolarData();
    m_View.RefreshControls();
}

void CProjectSettings::SaveDefaults() const
{
    UpdateDefaultIni([this](CIDPEx& ini) { writeDefaults(ini); });
}

void CProjectSettings::writeDefaults(CIDPEx& ini) const
{
    const CProject& p = m_Project;
    ini.SetString("m_szProjectSite", m_szText[Address]);
    // A listed place by the table's own names, which the next run names in its language.
    CITY_PARAMETER place;
    const bool listed = m_CityList.FindCity(m_szNation, m_szCity, place);
    ini.SetString("m_szNation", listed ? place.NationKey : m_szNation);
    ini.SetString("m_szLocation", listed ? place.CityKey : m_szCity);
    for (int i = 0; i < 4; ++i)
        ini.SetString(kOutdoorKeys[i], p.*OutdoorMember(kOutdoor[i]));
    ini.SetInt("m_nTempDegree", p.m_nTempDegree);
    ini.SetString("m_szPress", m_szText[Pressure]);
    ini.SetString("m_szVelocity", m_szText[Velocity]);
    ini.SetString("m_szLongitude", m_szText[Longitude]);
    ini.SetString("m_szLatitude", m_szText[Latitude]);
    for (int i = 0; i < 4; ++i)
        ini.SetDouble(kIndoorKeys[i], p.*TemperatureMember(kIndoor[i]));
    ini.SetInt("m_bDegree", Checked(m_bDegree));
    ini.SetInt("m_bFahrenheit", Checked(m_bFahrenheit));
    writeMethods(ini);
}

void CProjectSettings::methodsChosen()
{
    m_View.RefreshControls();
    m_View.MarkSubStep(2);
    rememberMethods();
}

// Kept at once, not only when the run ends: a new project of the same run, and the first of
// a run after one that was killed, take the methods of the last project.
void CProjectSettings::rememberMethods() const
{
    UpdateDefaultIni([this](CIDPEx& ini) { writeMethods(ini); });
}

void CProjectSettings::writeMethods(CIDPEx& ini) const
{
    ini.SetInt("m_bLoad", Checked(m_bLoad));
    ini.SetInt("m_bDraw", Checked(m_bDraw));
    ini.SetInt("m_bCheckLoad", Checked(m_bCheckLoad));
    ini.SetInt("m_bCheckGusuan", Checked(m_bCheckGusuan));
}

void CProjectSettings::OnOpened()
{
    CProject& p = m_Project;
    m_szText[ProjectName] = p.m_szProjectName;
    m_szText[Address] = p.m_szProjectSite;
    m_szText[SurName] = p.m_szSurName;
    // A file written in another language names its place in the program's language.
    FillCities(namePlace(p.m_szNation, p.m_szLocation, false));
    m_szLabel = p.m_szLabel;
    m_szText[JobTitle] = p.m_szJobTitle;
    m_szText[Pressure] = p.m_szPress;
    m_szText[Velocity] = p.m_szVelocity;
    m_szText[Longitude] = p.m_szLongitude;
    m_szText[Latitude] = p.m_szLatitude;
    showTemperatures();
    const bool directly = m_Wizard.m_nSelectionMode == 1;
    m_bDraw = directly;
    m_bLoad = !directly;
    m_bMethodEnabled = false;
    m_bCalculationEnabled = !directly;
    m_bCheckLoad = p.m_nLoadCalculation == 0;
    m_bCheckGusuan = !m_bCheckLoad;
    m_bDegree = !fahrenheit();
    m_bFahrenheit = fahrenheit();
    m_View.RefreshControls();
    rememberMethods();
}

int CProjectSettings::save(bool alwaysChoose, const QString& filterWord)
{
    CProject& p = m_Project;
    p.m_szProjectName = m_szText[ProjectName];
    p.m_szProjectSite = m_szText[Address];
    p.m_szSummeryDry =
        fahrenheit() ? FahrenheitToCelsiusText(m_szText[SummerDry]) : m_szText[SummerDry];
    p.m_szWinterDry =
        fahrenheit() ? FahrenheitToCelsiusText(m_szText[WinterDry]) : m_szText[WinterDry];
    QString path = p.m_szFilePath;
    bool choose = alwaysChoose || path.isEmpty();
    if (!choose) {
        const MessageAnswer answer = MayOverwriteProjectFile(m_View.Owner(), p);
        if (answer == MessageAnswer::Cancel)
            return 0;
        choose = answer == MessageAnswer::No;
    }
    if (choose) {
        path = ChooseProjectFileToSave(m_View.Owner(), p, filterWord,
                                       ProposedProjectFile(p.m_szProjectName, p.m_szFilePath));
        if (path.isEmpty())
            return 0;
    }
    // Only a file that was written becomes the project's file: after a failed save the
    // title, Save and the saves after edits keep to the file the project still has.
    const QString previous = std::exchange(p.m_szFilePath, path);
    if (p.Save(path) == 1)
        return 1;
    p.m_szFilePath = previous;
    return 0;
}

int CProjectSettings::OnSave()
{
    return save(false, QStringLiteral("datafile"));
}

int CProjectSettings::OnSaveAs()
{
    return save(true, QStringLiteral("DataFile"));
}

void CProjectSettings::OfferBothMethods()
{
    m_bMethodEnabled = true;
    m_bDraw = false;
    m_bLoad = true;
    m_View.RefreshControls();
}

void CProjectSettings::SetDetailedCalculation(int checked)
{
    m_bCheckLoad = checked != 0;
}

QString NewProjectName(const QString& language)
{
    const LanguageDefaults defaults = ReadLanguageDefaults(language);
    return defaults.matched ? defaults.projectName : QString::fromLatin1(kBuiltInProjectName);
}
