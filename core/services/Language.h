#pragma once

#include "core/services/Metric.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The one translation service: English texts are the keys of _TRANSLATE, the column named
// like the current language holds their texts. It also carries the unit tables, so one object
// holds everything that depends on the product database's language and units.
class CLanguage
{
public:
    // Loads the unit tables at once; the texts are loaded by LoadTranslations.
    explicit CLanguage(const QString& language);
    virtual ~CLanguage();

    // Refills the texts of m_szLanguage: 1 read, 0 not. Texts already loaded stay when they
    // cannot be read again (none at start-up: every text then shows in English); when the
    // product database is closed and cannot be opened again, the user is told.
    int LoadTranslations();

    // The main window's language change: 1 when the new language is loaded. When its texts
    // cannot be read whole, the user is told, every time, and the current language stays
    // with all its texts.
    int ChangeLanguage(const QString& language);

    // The text of a key; the key itself when there is none or it is empty.
    QString TranslateText(const QString& key) const;

    QString m_szLanguage;
    CMetric m_Metric;
    QHash<QString, QString> m_mapTexts;

private:
    // Reads every text of `language`, then shows them (Qt's own too); false, with nothing
    // changed, when the table cannot be read.
    bool load(const QString& language);
};

// Set by the main window before any page exists; cleared when the service is deleted.
extern CLanguage* g_pLanguage;

// The languages _TRANSLATE_LANGUAGE offers (ISSELECT "yes" in any case), in table order.
QStringList LoadOfferedLanguages();

// The texts of the keys in each language offered, in the languages' order; a key without a
// text of a language is missing from its map, as the language then shows the key itself.
QList<QHash<QString, QString>> LoadOfferedTexts(const QSet<QString>& keys);
