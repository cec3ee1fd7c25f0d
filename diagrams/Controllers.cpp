#include "diagrams/Controllers.h"

#include "core/base/Files.h"
#include "core/base/IDPEx.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/base/Translate.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"

#include <algorithm>

namespace {

constexpr const char* kCentral = "m_CentrAr";
constexpr const char* kNetwork = "m_NetWorkAr";

CControlStyle ReadController(CAdoRecordSet& records)
{
    CControlStyle style;
    style.m_szKind = ColumnText(records, QStringLiteral("Kind"));
    style.m_szBmp = ColumnText(records, QStringLiteral("BMP"));
    style.m_szLinkBmp = ColumnText(records, QStringLiteral("LinkBmp"));
    style.m_szModel = ColumnText(records, QStringLiteral("Model"));
    style.m_nMaxUnitNum = LeadingInt(ColumnText(records, QStringLiteral("MaxUnitNum")));
    style.m_nLinkUnitMode = LeadingInt(ColumnText(records, QStringLiteral("nLinkUnitMode")));
    style.m_bSelect = ColumnText(records, QStringLiteral("bSelect")) != QStringLiteral("0");
    style.m_bSelectDefault = style.m_bSelect;
    style.m_szControlName = ColumnText(records, QStringLiteral("ControlName"));
    style.m_szNotice = ColumnText(records, QStringLiteral("Notice"));
    style.m_bIsShow =
        !EqualsNoCase(ColumnText(records, QStringLiteral("ISSHOW")), QStringLiteral("NO"));
    style.m_bIsDraw =
        !EqualsNoCase(ColumnText(records, QStringLiteral("ISDRAW")), QStringLiteral("NO"));
    return style;
}

void SaveList(const QList<CControlStyle>& list, CIDPEx* control, const char* key)
{
    control->SetInt(key, int(list.size()));
    CIDPEx* node = control->GetChild(key);
    if (!node)
        return;
    for (int i = 0; i < list.size(); ++i) {
        const QString item = FormatNumber("%d", i);
        node->SetString(item, QString());
        CIDPEx* entry = node->GetChild(item);
        if (!entry)
            continue;
        entry->SetString("m_szControlName", list[i].m_szControlName);
        entry->SetInt("m_bSelect", list[i].m_bSelect);
        entry->SetInt("m_nNum", list[i].m_nNum);
    }
}

void LoadList(QList<CControlStyle>& list, const CIDPEx* control, const char* key)
{
    const CIDPEx* node = control->GetChild(key);
    if (!node)
        return;
    for (int i = 0; i < list.size(); ++i) {
        const CIDPEx* entry = node->GetChild(FormatNumber("%d", i));
        if (!entry)
            continue;
        entry->GetString("m_szControlName", list[i].m_szControlName);
        entry->GetInt("m_bSelect", list[i].m_bSelect);
        entry->GetInt("m_nNum", list[i].m_nNum);
    }
}

// Lookups by model search the units' controllers first, then central, then building lists.
const CControlStyle* FindEntry(const CControllerCatalogue& catalogue, const QString& model)
{
    for (const QList<CControlStyle>* list :
         {&catalogue.m_ControllerAr, &catalogue.m_CentrAr, &catalogue.m_NetWorkAr})
        for (const CControlStyle& style : *list)
            if (style.m_szModel == model)
                return &style;
    return nullptr;
}

} // namespace

void LoadControllerCatalogue(CControllerCatalogue& catalogue)
{
    catalogue = {};
    CAdoRecordSet records(ProductDb());
    if (!ProductDb() || OpenTable(records, QStringLiteral("_ControlSystem")) != 1)
        return;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const CControlStyle style = ReadController(records);
        if (!style.m_bIsShow)
            continue;
        if (style.m_szKind == QStringLiteral("Controller"))
            catalogue.m_ControllerAr.append(style);
        else if (style.m_szKind == QStringLiteral("CCM NetWork"))
            catalogue.m_CentrAr.append(style);
        else if (style.m_szKind == QStringLiteral("BMS System"))
            catalogue.m_NetWorkAr.append(style);
    }
    records.Close();
}

void ResetControllerChoices(CControllerCatalogue& catalogue)
{
    for (QList<CControlStyle>* list :
         {&catalogue.m_ControllerAr, &catalogue.m_CentrAr, &catalogue.m_NetWorkAr}) {
        for (CControlStyle& style : *list) {
            style.m_nNum = 0;
            style.m_bSelect = style.m_bSelectDefault;
        }
    }
}

void SaveControllerLists(const CControllerCatalogue& catalogue, CIDPEx* control)
{
    SaveList(catalogue.m_CentrAr, control, kCentral);
    SaveList(catalogue.m_NetWorkAr, control, kNetwork);
}

void LoadControllerLists(CControllerCatalogue& catalogue, const CIDPEx* control)
{
    LoadList(catalogue.m_CentrAr, control, kCentral);
    LoadList(catalogue.m_NetWorkAr, control, kNetwork);
}

CControlStyle FindControllerStyle(const CControllerCatalogue& catalogue, const QString& model)
{
    const CControlStyle* entry = FindEntry(catalogue, model);
    return entry ? *entry : CControlStyle();
}

QString GetControllerBmpPath(const CControllerCatalogue& catalogue, const QString& model)
{
    const CControlStyle* entry = FindEntry(catalogue, model);
    return entry ? GetBmpDirectory() + entry->m_szBmp : QString();
}

QString GetControllerPicturePath(const CControllerCatalogue& catalogue, const QString& model)
{
    const CControlStyle* entry = FindEntry(catalogue, model);
    if (!entry)
        return QString();
    const QString large = GetBmpDirectory() + QLatin1Char('_') + entry->m_szBmp;
    return FileExists(large) ? large : GetBmpDirectory() + entry->m_szBmp;
}

QString GetControllerNotice(const CControllerCatalogue& catalogue, const QString& model)
{
    const CControlStyle* entry = FindEntry(catalogue, model);
    return entry ? Translate(entry->m_szControlName) + QLatin1Char('\n') +
                       Translate(entry->m_szNotice)
                 : QString();
}

void CollectControllerPictures(QStringList& pictures, const CControllerCatalogue& catalogue)
{
    pictures.clear();
    // Building-management names compare without regard to case; only the name is lowered,
    // so the program folder's own spelling stays valid.
    auto collect = [&](const QList<CControlStyle>& list, bool lowerName) {
        for (const CControlStyle& style : list) {
            if (style.m_nNum <= 0 || !style.m_bIsShow)
                continue;
            const QString path =
                GetBmpDirectory() + (lowerName ? style.m_szLinkBmp.toLower() : style.m_szLinkBmp);
            if (!pictures.contains(path))
                pictures << path;
        }
    };
    collect(catalogue.m_NetWorkAr, true);
    collect(catalogue.m_CentrAr, false);
}

int CountUsedControllers(const CControllerCatalogue& catalogue)
{
    return int(std::count_if(catalogue.m_ControllerAr.begin(), catalogue.m_ControllerAr.end(),
                             [](const CControlStyle& s) { return s.m_nNum > 0 && s.m_bSelect; }));
}

int CountSelectedControllers(const CControllerCatalogue& catalogue)
{
    int count = 0;
    for (const QList<CControlStyle>* list :
         {&catalogue.m_CentrAr, &catalogue.m_NetWorkAr, &catalogue.m_ControllerAr})
        for (const CControlStyle& style : *list)
            if (style.m_bSelect)
                ++count;
    return count;
}

QList<const CControlStyle*> NeededControllers(const CControllerCatalogue& catalogue)
{
    QList<const CControlStyle*> needed;
    for (const QList<CControlStyle>* list :
         {&catalogue.m_ControllerAr, &catalogue.m_CentrAr, &catalogue.m_NetWorkAr})
        for (const CControlStyle& style : *list)
            if (style.m_bSelect && style.m_nNum > 0)
                needed << &style;
    return needed;
}
