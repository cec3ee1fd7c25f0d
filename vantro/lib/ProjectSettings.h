#pragma once

#include "core/services/ReferenceTables.h"

#include <QString>
#include <QStringList>
#include <optional>

class CIDPEx;
class CProject;
class CWizard;
class QObject;

// What the project page's logic asks of its widgets.
class IProjectPageView
{
public:
    virtual ~IProjectPageView() = default;
    // The controls show the page's values again (their change notices are not acted on).
    virtual void RefreshControls() = 0;
    // The nation and city lists changed.
    virtual void RefreshLists() = 0;
    // Marks a sub-step of the project step bar.
    virtual void MarkSubStep(int n) = 0;
    // The main window's A/C SELECTION step button is enabled.
    virtual void EnableSelectionButton() = 0;
    virtual QObject* Owner() = 0;
};

// The project page's values and what every command does with them and with the project,
// without widgets. The project always holds the current values; temperatures are kept in
// degrees Celsius whatever scale the page shows.
class CProjectSettings
{
public:
    CProjectSettings(CProject& project, CWizard& wizard, IProjectPageView& view);

    // The page's edits, one per field, in the order of the page.
    enum Field
    {
        ProjectName,
        Address,
        SurName,
        JobTitle,
        Pressure,
        Velocity,
        Longitude,
        Latitude,
        SummerDry,
        SummerWet,
        WinterDry,
        WinterWet,
        CoolTemperature,
        HeatTemperature,
        CoolWaterInlet,
        HeatWaterInlet,
        FieldCount
    };

    // The page's start: the selection method from the main window, the remembered values,
    // the nations.
    void Initialise();

    // A field's text changed (typed by the user): written into the project at once.
    void OnEdit(Field field, const QString& text);
    // Leaving the summer dry bulb: a warning above 46 degrees Celsius.
    void CheckSummerDryBulb();
    // Entering and leaving a field: a value outside the field's range (a pressure typed in kPa,
    // a dry bulb below its wet bulb, a wind of 1e9 m/s) is refused with a message that says
    // the range, and the value it replaced comes back. True when the field's value stands.
    void OnFieldFocus(Field field);
    bool CheckField(Field field);

    // The check boxes, with their state after the click.
    void OnCelsiusClicked(bool ticked);
    void OnFahrenheitClicked(bool ticked);
    void OnLoadMethodClicked(bool ticked);
    void OnDrawDirectlyClicked(bool ticked);
    void OnDetailedClicked(bool ticked);
    void OnEstimateClicked(bool ticked);

    // The nation list of the cities loaded, and the city list of the nation offered (where
    // none is, the first nation's, which becomes the page's).
    void FillNations(const QString& offered);
    // After a change of language: the lists in the new language, the nation and city chosen
    // named in it. The remembered and the opened place are named in it too.
    void FollowLanguage();
    // The nation's cities listed; the page's city stays as it is, even empty.
    void FillCities(const QString& nation);
    void OnNationSelected(const QString& nation);
    // Typed, key by key or pasted: a listed nation or city named in any language the program
    // speaks, in any letter case, with blanks around or none, takes its cities and weather as
    // choosing it does. A name no list holds gives back what a listed name passed on the way
    // took: the place stands as it was before the name was typed.
    void OnNationEdited(const QString& nation);
    void OnNationFocus(const QString& nation);
    void OnCitySelected(const QString& city);
    void OnCityEdited(const QString& city);
    // Return pressed in the nation or city box, or the focus left it. `shown` is the box's text
    // with the completion the box offers: a name typed is the place it names, and only a typed
    // name no list holds takes the listed place the completion offers. Then as OnPlaceEdited.
    void OnNationEntered(const QString& shown);
    void OnCityEntered(const QString& shown);
    // The page is hidden, or a box left: a listed place typed in another language or in other
    // letters is named as the list names it.
    void OnPlaceEdited();

    // The page shown or hidden.
    void OnShow(bool shown);

    // A new project's values: built-in, then the product database's for the language, then
    // those remembered in default.ini.
    void ApplyNewProjectDefaults(const QString& language);
    void LoadDefaults();
    void SaveDefaults() const;
    // The page refilled from a project just opened.
    void OnOpened();
    // Save and Save As: the page's values into the project, a file chosen when needed (always
    // for Save As), the project written. 1 saved.
    int OnSave();
    int OnSaveAs();
    // Both selection methods offered again, the load-and-selection method ticked (New).
    void OfferBothMethods();
    // The file's calculation method, as opening a project sets it.
    void SetDetailedCalculation(int checked);

    // The values the controls show.
    QString m_szText[FieldCount];
    QString m_szNation;
    QString m_szCity;
    QString m_szLabel;
    bool m_bLoad = true;          // "Drawing according to Load and Selection"
    bool m_bDraw = false;         // "Drawing Directly"
    bool m_bCheckLoad = false;    // "Detailed Calculation"
    bool m_bCheckGusuan = true;   // "Rough Calculation by estimate"
    bool m_bDegree = true;        // "degree Celsius"
    bool m_bFahrenheit = false;   // "degree Fahrenheit"
    bool m_bMethodEnabled = true; // both selection-method boxes
    bool m_bCalculationEnabled = true;
    QStringList m_Nations;
    QStringList m_Cities;
    CCityList m_CityList;

private:
    QString m_szCitiesOf; // the nation whose cities m_Cities lists
    QString m_szBeforeEdit[FieldCount];

    // The place as it stood before a name was typed into the nation or the city box, while the
    // name is typed there.
    enum class TypedBox
    {
        Nation,
        City
    };
    struct PlaceBeforeTyping
    {
        TypedBox box;
        QString citiesOf;
        QStringList cities;
        QString city;
        CITY_PARAMETER weather; // the project's
        QString shown[FieldCount];
        bool taken; // a listed place typed on the way is taken
    };
    std::optional<PlaceBeforeTyping> m_Typed;
    void keepPlaceBeforeTyping(TypedBox box);
    void givePlaceBack();
    // The city, with its weather when the city box offers it.
    void takeCity(const QString& city);
    // A city the city box offers, named in any language the program speaks, whatever the
    // nation box holds.
    bool findOfferedCity(const QString& city, CITY_PARAMETER& record);

    void setBuiltInValues();
    bool fahrenheit() const;
    bool inRange(Field field) const;
    // The eight temperatures from the project, in the page's scale.
    void showTemperatures();
    void showOutdoorTemperatures();
    void applyCity(const CITY_PARAMETER& city);
    void writeDefaults(CIDPEx& ini) const;
    // The page and default.ini follow a method the user chose.
    void methodsChosen();
    void rememberMethods() const;
    void writeMethods(CIDPEx& ini) const;
    // The page's place as the city list names it in the current language, found by the
    // table's own names or by its names in any language (a pair of one language first, then
    // the nation and its city each in any); a city of the user's own keeps its name (its
    // nation, when listed, is named in the current language), and so does a nation. A listed
    // city of a nation of the user's own is named as the list names it: one of the cities
    // offered, or, unless the place was typed on the page, of whichever nation lists it. The
    // project takes the place so named. The nation whose cities go with it: the listed nation,
    // the one that lists the city of a nation of the user's own, else the nation as named.
    QString namePlace(const QString& nation, const QString& city, bool typed);
    int save(bool alwaysChoose, const QString& filterWord);
    void selectionMode(int mode);

    CProject& m_Project;
    CWizard& m_Wizard;
    IProjectPageView& m_View;
};

// The name a new project gets in the language, as New gives it.
QString NewProjectName(const QString& language);
