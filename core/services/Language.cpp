#include "core/services/Language.h"

#include "core/base/CapacityIndex.h"
#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "core/services/ProductDatabase.h"
#include "core/services/QtTranslations.h"
#include "dbaccess/AdoRecordSet.h"

CLanguage* g_pLanguage = nullptr;

CLanguage::CLanguage(const QString& language) : m_szLanguage(language)
{
    m_Metric.Load();
    SetTranslator(
        [](const QString& key) { return g_pLanguage ? g_pLanguage->TranslateText(key) : key; });
    SetCapacityIndexLookup(
        [](double kw) { return g_pLanguage ? g_pLanguage->m_Metric.FindCapacityIndex(kw) : 0.0; });
}

CLanguage::~CLanguage()
{
    if (g_pLanguage == this)
        g_pLanguage = nullptr;
}

int CLanguage::LoadTranslations()
{
    if (!EnsureProductDbOpen()) {
        // Ending the program here would lose the user's project without a word.
        ShowMessage(ProductDbFailureText());
        return 0;
    }
    m_mapTexts.clear();
    CAdoRecordSet records(ProductDb());
    const bool read = OpenTable(records, QStringLiteral("_TRANSLATE")) == 1;
    // Qt's own texts follow the program's, which are English without the table
    LoadQtTranslations(read ? m_szLanguage : QString());
    if (!read)
        return 0;
    long textColumn = 1;
    const long fields = records.GetFieldsCount();
    for (long i = 1; i < fields; ++i) {
        if (records.GetFieldName(i) == m_szLanguage) {
            textColumn = i;
            break;
        }
    }
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        QString key;
        QString text;
        records.GetValueString(key, 1);
        records.GetValueString(text, textColumn);
        m_mapTexts.insert(key, text);
    }
    return 1;
}

int CLanguage::ChangeLanguage(const QString& language)
{
    if (!EnsureProductDbOpen()) {
        ShowMessage(ProductDbFailureText());
        return 0;
    }
    m_szLanguage = language;
    return LoadTranslations();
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
    if (OpenTable(records, QStringLiteral("_TRANSLATE_LANGUAGE")) != 1)
        return languages;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        if (ColumnText(records, QStringLiteral("ISSELECT")).toLower() == QLatin1String("yes"))
            languages.append(ColumnText(records, QStringLiteral("LANGUAGE")));
    }
    return languages;
}
