#pragma once

#include "core/services/PipeParts.h"

#include <QHash>
#include <QList>
#include <QString>

// The outdoor design weather of one city of _Meteorology, texts as the table holds them;
// nation and city are stored translated.
struct CITY_PARAMETER
{
    void Assign(const CITY_PARAMETER& source) { *this = source; }

    QString Nation; // translated
    QString City;   // translated
    // As the table spells them, the same in every language.
    QString NationKey;
    QString CityKey;
    QString Longitude;
    QString Latitude;
    QString Press;
    QString Velocity;
    QString SummeryDry;
    QString SummeryWet;
    QString WinterDry;
    QString WinterWet;
};

// Whether two names of a place are one: without regard to letter case, Turkish dotted and
// dotless i (İ, ı) taken as i as a Turkish keyboard types them, and blanks around either ignored.
bool SamePlaceName(const QString& a, const QString& b);

// The cities of _Meteorology in table order; names compare as SamePlaceName does.
class CCityList
{
public:
    // Refills the list; rows whose translated nation or city is empty are left out.
    void LoadCities();
    int FindCity(const QString& nation, const QString& city, CITY_PARAMETER& found) const;
    int CityExists(const QString& nation, const QString& city) const;
    int NationExists(const QString& nation) const;

    // The city a file names, in whatever language it was written: by the table's own names,
    // the names shown, or its names in one language offered (nation and city together, since a
    // city's name may be another city's in another nation or language). 1 found.
    int FindNamedCity(const QString& nation, const QString& city, CITY_PARAMETER& found);
    // A nation so named, as the list shows it; empty when no language names it so.
    QString ShownNation(const QString& nation);
    // A city the user typed: of the nation named in any language offered, the city named in
    // any language offered, the names shown first, since a nation shown in the program's
    // language may be given a city typed in another. 1 found.
    int FindCityOfNation(const QString& nation, const QString& city, CITY_PARAMETER& found);
    // A city so named in whichever nation lists it first, as FindCityOfNation names it. 1 found.
    int FindListedCity(const QString& city, CITY_PARAMETER& found);

    QList<CITY_PARAMETER> m_arrCity;

private:
    // The first city of the nation and, when `city` is given, of the city so named.
    const CITY_PARAMETER* findNamed(const QString& nation, const QString* city);
    // The city so named, of the nation of that key when one is given.
    bool findCity(const QString* nationKey, const QString& city, CITY_PARAMETER& found);
    const QList<QHash<QString, QString>>& otherNames();

    // The cities' names in every language offered: read when a name is first not found among
    // the names shown, and again only after the list is.
    bool m_bOtherNamesRead = false;
    QList<QHash<QString, QString>> m_OtherNames;
};

// The distinct gas sizes (ordered by their number) and branch parts of _PipeDimension, for
// the pipe dialog.
class CPipeSizeChoices
{
public:
    GasPipeList m_arrGasPipe;
    BranchList m_arrBranch;
};

// Appends the sizes and parts not yet in the lists; the lists are not emptied first.
void LoadPipeSizeChoices(CPipeSizeChoices& choices);
void FreePipeSizeChoices(CPipeSizeChoices& choices);
