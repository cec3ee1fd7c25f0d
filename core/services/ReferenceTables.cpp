#include "core/services/ReferenceTables.h"

#include "core/base/Texts.h"
#include "core/base/Translate.h"
#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"

#include <utility>

namespace {

QString PlaceNameKey(const QString& name)
{
    // Capital ı is I already; capital i of Turkish is İ.
    return name.trimmed().toUpper().replace(QChar(0x130), QLatin1Char('I'));
}

} // namespace

bool SamePlaceName(const QString& a, const QString& b)
{
    return PlaceNameKey(a) == PlaceNameKey(b);
}

void CCityList::LoadCities()
{
    if (!ProductDb())
        return;
    m_arrCity.clear();
    m_bOtherNamesRead = false;
    m_OtherNames.clear();
    CAdoRecordSet records(ProductDb());
    if (OpenTable(records, QStringLiteral("_Meteorology")) != 1)
        return;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        CITY_PARAMETER city;
        city.NationKey = ColumnText(records, QStringLiteral("Nation"));
        city.CityKey = ColumnText(records, QStringLiteral("City"));
        city.Nation = Translate(city.NationKey);
        city.City = Translate(city.CityKey);
        city.Latitude = ColumnText(records, QStringLiteral("Latitude"));
        city.Longitude = ColumnText(records, QStringLiteral("Longitude"));
        city.Press = ColumnText(records, QStringLiteral("Press"));
        city.SummeryWet = ColumnText(records, QStringLiteral("SummeryWet"));
        city.SummeryDry = ColumnText(records, QStringLiteral("SummeryDry"));
        city.WinterDry = ColumnText(records, QStringLiteral("WinterDry"));
        city.WinterWet = ColumnText(records, QStringLiteral("WinterWet"));
        city.Velocity = ColumnText(records, QStringLiteral("Velocity"));
        if (!city.Nation.isEmpty() && !city.City.isEmpty())
            m_arrCity.append(city);
    }
}

int CCityList::FindCity(const QString& nation, const QString& city, CITY_PARAMETER& found) const
{
    for (const CITY_PARAMETER& record : m_arrCity) {
        if (SamePlaceName(record.Nation, nation) && SamePlaceName(record.City, city)) {
            found.Assign(record);
            return 1;
        }
    }
    return 0;
}

int CCityList::CityExists(const QString& nation, const QString& city) const
{
    CITY_PARAMETER ignored;
    return FindCity(nation, city, ignored);
}

int CCityList::NationExists(const QString& nation) const
{
    for (const CITY_PARAMETER& record : m_arrCity)
        if (SamePlaceName(record.Nation, nation))
            return 1;
    return 0;
}

int CCityList::FindNamedCity(const QString& nation, const QString& city, CITY_PARAMETER& found)
{
    const CITY_PARAMETER* named = findNamed(nation, &city);
    if (named)
        found.Assign(*named);
    return named ? 1 : 0;
}

QString CCityList::ShownNation(const QString& nation)
{
    const CITY_PARAMETER* named = findNamed(nation, nullptr);
    return named ? named->Nation : QString();
}

int CCityList::FindCityOfNation(const QString& nation, const QString& city, CITY_PARAMETER& found)
{
    const CITY_PARAMETER* first = findNamed(nation, nullptr);
    if (!first)
        return 0;
    const QString key = first->NationKey;
    return findCity(&key, city, found) ? 1 : 0;
}

int CCityList::FindListedCity(const QString& city, CITY_PARAMETER& found)
{
    return findCity(nullptr, city, found) ? 1 : 0;
}

bool CCityList::findCity(const QString* nationKey, const QString& city, CITY_PARAMETER& found)
{
    const auto take = [&](const auto& named) {
        for (const CITY_PARAMETER& record : m_arrCity)
            if ((!nationKey || record.NationKey == *nationKey) && named(record)) {
                found.Assign(record);
                return true;
            }
        return false;
    };
    if (take([&](const CITY_PARAMETER& record) {
            return SamePlaceName(record.City, city) || SamePlaceName(record.CityKey, city);
        }))
        return true;
    for (const QHash<QString, QString>& language : otherNames())
        if (take([&](const CITY_PARAMETER& record) {
                return SamePlaceName(language.value(record.CityKey, record.CityKey), city);
            }))
            return true;
    return false;
}

const CITY_PARAMETER* CCityList::findNamed(const QString& nation, const QString* city)
{
    const auto names = [&](const QString& nationName, const QString& cityName) {
        return SamePlaceName(nationName, nation) && (!city || SamePlaceName(cityName, *city));
    };
    for (const CITY_PARAMETER& record : m_arrCity)
        if (names(record.NationKey, record.CityKey) || names(record.Nation, record.City))
            return &record;
    // A language without a text of a key shows the key.
    for (const QHash<QString, QString>& language : otherNames())
        for (const CITY_PARAMETER& record : m_arrCity)
            if (names(language.value(record.NationKey, record.NationKey),
                      language.value(record.CityKey, record.CityKey)))
                return &record;
    return nullptr;
}

const QList<QHash<QString, QString>>& CCityList::otherNames()
{
    if (!m_bOtherNamesRead) {
        m_bOtherNamesRead = true;
        QSet<QString> keys;
        for (const CITY_PARAMETER& record : m_arrCity)
            keys << record.NationKey << record.CityKey;
        m_OtherNames = LoadOfferedTexts(keys);
    }
    return m_OtherNames;
}

void LoadPipeSizeChoices(CPipeSizeChoices& choices)
{
    CAdoRecordSet records(ProductDb());
    if (OpenTable(records, QStringLiteral("_PipeDimension")) != 1)
        return;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const QString gas = ColumnText(records, QStringLiteral("Gas"));
        if (!ContainsGasSize(gas, choices.m_arrGasPipe))
            choices.m_arrGasPipe.push_back(std::make_unique<CGasPipe>(gas, 0.0));
        const QString part = ColumnText(records, QStringLiteral("BranchPart"));
        if (!ContainsBranchPart(part, choices.m_arrBranch))
            choices.m_arrBranch.push_back(std::make_unique<CBranch>(part, 0));
    }
    // Smallest size first, by the number after the diameter sign.
    GasPipeList& sizes = choices.m_arrGasPipe;
    for (size_t i = 0; i + 1 < sizes.size(); ++i) {
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            if (ParseNumberAfterFirstChar(sizes[j]->m_szSize) <
                ParseNumberAfterFirstChar(sizes[i]->m_szSize))
                std::swap(sizes[i]->m_szSize, sizes[j]->m_szSize);
        }
    }
}

void FreePipeSizeChoices(CPipeSizeChoices& choices)
{
    choices.m_arrGasPipe.clear();
    choices.m_arrBranch.clear();
}
