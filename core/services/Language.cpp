/*
 * Loads one language's texts from _TRANSLATE into a map, answers lookups from it, and reads which
 * languages are offered. Constructing a CLanguage also installs the hooks for translation and
 * capacity lookup; both go through g_pLanguage, so they find nothing until that pointer is set.
 * LoadTranslations and ChangeLanguage first see that the product database is open and then share
 * load. The two free functions read the tables anew and leave the current language alone.
 */
#include "core/services/Language.h"

#include "core/base/CapacityIndex.h"
#include "core/base/Translate.h"
#include "core/services/ProductDatabase.h"
#include "core/services/QtTranslations.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"

CLanguage* g_pLanguage = nullptr;

CLanguage::CLanguage(const QString& language) : m_szLanguage(language)
{
    m_Metric.Load();
    // The hooks hold no object and look at g_pLanguage on each call. After the service is deleted
    // they still work: a text comes back as its own key, a capacity as 0.0.
    SetTranslator(
        [](const QString& key) { return g_pLanguage ? g_pLanguage->TranslateText(key) : key; });
    SetCapacityIndexLookup(
        [](double kw) { return g_pLanguage ? g_pLanguage->m_Metric.FindCapacityIndex(kw) : 0.0; });
}

CLanguage::~CLanguage()
{
    // Deleting an instance that is not the current one leaves the pointer as it is.
    if (g_pLanguage == this)
        g_pLanguage = nullptr;
}

int CLanguage::LoadTranslations()
{
    // Ending the program here would lose the user's project without a word.
    if (!ProductDbOpenOrTold())
        return 0;
    return load(m_szLanguage) ? 1 : 0;
}

int CLanguage::ChangeLanguage(const QString& language)
{
    if (!ProductDbOpenOrTold())
        return 0;
    // Must come before load, since it concerns the failure that load may meet.
    ProductDb()->TellNextFailure();
    if (load(language))
        return 1;
    // A table that is gone fails quietly where a held or damaged file is told at once.
    ProductDb()->ShowFailure();
    return 0;
}

bool CLanguage::load(const QString& language)
{
    CAdoRecordSet records(ProductDb());
    if (OpenTable(records, QStringLiteral("_TRANSLATE")) != 1)
        return false;
    // Column 1 holds the keys. A language without a column of its own therefore shows the keys as
    // texts, and load still succeeds.
    long textColumn = 1;
    const long fields = records.GetFieldsCount();
    for (long i = 1; i < fields; ++i) {
        // The match is exact, upper and lower case included.
        if (records.GetFieldName(i) == language) {
            textColumn = i;
            break;
        }
    }
    // The texts shown change only once the new ones are read whole.
    QHash<QString, QString> texts;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        QString key;
        QString text;
        records.GetValueString(key, 1);
        records.GetValueString(text, textColumn);
        // When a key occurs twice, the later row replaces the earlier one.
        texts.insert(key, text);
    }
    m_mapTexts.swap(texts);
    m_szLanguage = language;
    LoadQtTranslations(language);
    return true;
}

QString CLanguage::TranslateText(const QString& key) const
{
    const auto found = m_mapTexts.constFind(key);
    return found != m_mapTexts.constEnd() && !found->isEmpty() ? *found : key;
}

QStringList LoadOfferedLanguages()
{
    QStringList languages;
    CAdoRecordSet records(ProductDb());
    // The empty list stands both for a table that cannot be read and for one that offers no
    // language.
    if (OpenTable(records, QStringLiteral("_TRANSLATE_LANGUAGE")) != 1)
        return languages;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        if (ColumnText(records, QStringLiteral("ISSELECT")).toLower() == QLatin1String("yes"))
            languages.append(ColumnText(records, QStringLiteral("LANGUAGE")));
    }
    return languages;
}

QList<QHash<QString, QString>> LoadOfferedTexts(const QSet<QString>& keys)
{
    // The order of this list fixes the indexes of both texts and columns below.
    const QStringList languages = LoadOfferedLanguages();
    CAdoRecordSet records(ProductDb());
    if (OpenTable(records, QStringLiteral("_TRANSLATE")) != 1)
        return {};
    QList<QHash<QString, QString>> texts(languages.size());
    // Each language's column by its exact name, as the language itself is read.
    QList<long> columns(languages.size(), -1);
    // With French and German offered and the fields ID, key, German, French, columns becomes 3, 2.
    // A language without a column keeps -1 and its map stays empty.
    for (long i = 1; i < records.GetFieldsCount(); ++i)
        if (const qsizetype at = languages.indexOf(records.GetFieldName(i)); at >= 0)
            columns[at] = i;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        QString key;
        records.GetValueString(key, 1);
        // Rows of other keys are passed over before their texts are read.
        if (!keys.contains(key))
            continue;
        for (qsizetype at = 0; at < languages.size(); ++at) {
            QString text;
            if (columns[at] >= 0 && records.GetValueString(text, columns[at]) && !text.isEmpty())
                texts[at].insert(key, text);
        }
    }
    return texts;
}
