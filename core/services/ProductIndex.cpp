#include "core/services/ProductIndex.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/services/ProductDatabase.h"
#include "core/services/Unit.h"
#include "dbaccess/AdoRecordSet.h"

CProductIndex* g_pProductIndex = nullptr;

namespace {

// VRF and MULTI families gather series without regard to case, UNIT families only equal
// ones; the refrigerant always compares exactly.
template <class Family>
bool sameFamily(const Family& family, const QString& contents, const QString& refrigerant,
                bool seriesIgnoresCase)
{
    const bool series = seriesIgnoresCase ? EqualsNoCase(family.m_szContents, contents)
                                          : family.m_szContents == contents;
    return series && family.m_szRefrigerant == refrigerant;
}

template <class Family>
Family* findFamily(const QList<Family*>& families, const QString& contents,
                   const QString& refrigerant, bool seriesIgnoresCase)
{
    for (Family* family : families)
        if (sameFamily(*family, contents, refrigerant, seriesIgnoresCase))
            return family;
    return nullptr;
}

// The two passes of one kind: families in order of first appearance, then their rows.
template <class Family>
void groupRows(const QList<CIndexContent>& rows, const QString& kind, QList<Family*>& families,
               std::vector<std::unique_ptr<Family>>& owned, bool seriesIgnoresCase,
               void (*addRow)(Family&, const CIndexContent&))
{
    for (const CIndexContent& row : rows) {
        if (row.m_szStyle != kind ||
            findFamily(families, row.m_szContents, row.m_szRefrigerant, seriesIgnoresCase))
            continue;
        auto family = std::make_unique<Family>();
        family->m_szContents = row.m_szContents;
        family->m_szRefrigerant = row.m_szRefrigerant;
        families.append(family.get());
        owned.push_back(std::move(family));
    }
    for (const CIndexContent& row : rows) {
        if (row.m_szStyle != kind)
            continue;
        if (Family* family =
                findFamily(families, row.m_szContents, row.m_szRefrigerant, seriesIgnoresCase))
            addRow(*family, row);
    }
}

template <class Family> void addIndoorOrOutdoorName(Family& family, const CIndexContent& row)
{
    if (row.m_szInOrOut == QLatin1String("OUT"))
        family.m_szOutProductName = row.m_szProductName;
    else if (row.m_szInOrOut == QLatin1String("IN"))
        family.m_arrIn.append(row);
}

void addVrfRow(CMultiProduct& family, const CIndexContent& row)
{
    if (row.m_szInOrOut == QLatin1String("OUT"))
        family.m_arrOut.append(row);
    else if (row.m_szInOrOut == QLatin1String("IN"))
        family.m_arrIn.append(row);
}

CIndexContent readRow(CAdoRecordSet& records)
{
    CIndexContent row;
    row.m_szTableName = ColumnText(records, QStringLiteral("_TableName"));
    row.m_szProductName = ColumnText(records, QStringLiteral("_ProductName"));
    row.m_szContents = ColumnText(records, QStringLiteral("_Contents"));
    row.m_szRefrigerant = ColumnText(records, QStringLiteral("_Refrigerant"));
    row.m_szInOrOut = ColumnText(records, QStringLiteral("_INOROUT"));
    row.m_szStyle = ColumnText(records, QStringLiteral("_STYLE"));
    row.m_szBmp = ColumnText(records, QStringLiteral("_BMP"));
    row.m_szIsThreePipe = ColumnText(records, QStringLiteral("ISTHREEPIPE")).toUpper();
    row.m_szIsMP4 = ColumnText(records, QStringLiteral("ISMP4")).toUpper();
    row.m_dbMaxRatio = LeadingNumber(ColumnText(records, QStringLiteral("MAXRATIO")));
    row.m_szIsWSeries = ColumnText(records, QStringLiteral("ISWSERIES")).toUpper();
    return row;
}

} // namespace

CProductIndex::CProductIndex() = default;

CProductIndex::~CProductIndex()
{
    // Readers that outlive the index find no index rather than a freed one.
    if (g_pProductIndex == this)
        g_pProductIndex = nullptr;
}

int CProductIndex::Load()
{
    // A second load starts afresh rather than doubling every family.
    m_arrMultiProduct.clear();
    m_arrMultiVariableProduct.clear();
    m_arrUnitary.clear();
    m_arrIndexContent.clear();
    m_vrfOwned.clear();
    m_multiOwned.clear();
    m_unitaryOwned.clear();
    CAdoRecordSet records(ProductDb());
    if (OpenTable(records, QStringLiteral("_INDEX")) != 1)
        return 0;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        if (ColumnText(records, QStringLiteral("ISHIDE")).toUpper() == QLatin1String("YES"))
            continue;
        m_arrIndexContent.append(readRow(records));
    }
    buildFamilies();
    return 1;
}

void CProductIndex::buildFamilies()
{
    groupRows(m_arrIndexContent, QStringLiteral("VRF"), m_arrMultiProduct, m_vrfOwned, true,
              &addVrfRow);
    groupRows(m_arrIndexContent, QStringLiteral("MULTI"), m_arrMultiVariableProduct, m_multiOwned,
              true, &addIndoorOrOutdoorName<CMultiVariableProduct>);
    groupRows(m_arrIndexContent, QStringLiteral("UNIT"), m_arrUnitary, m_unitaryOwned, false,
              &addIndoorOrOutdoorName<CUnitary>);
}

CIndexContent CProductIndex::Find(const QString& productName, const QString& contents,
                                  const QString& refrigerant) const
{
    for (const CIndexContent& row : m_arrIndexContent)
        if (row.m_szProductName == productName && row.m_szContents == contents &&
            row.m_szRefrigerant == refrigerant)
            return row;
    return {};
}

CMultiProduct* CProductIndex::FindVrfGroup(const QString& contents,
                                           const QString& refrigerant) const
{
    return findFamily(m_arrMultiProduct, contents, refrigerant, true);
}

CMultiVariableProduct* CProductIndex::FindMultiGroup(const QString& contents,
                                                     const QString& refrigerant) const
{
    return findFamily(m_arrMultiVariableProduct, contents, refrigerant, true);
}

CUnitary* CProductIndex::FindUnitaryGroup(const QString& contents, const QString& refrigerant) const
{
    return findFamily(m_arrUnitary, contents, refrigerant, false);
}

int LoadProductIndex(CProductIndex& index)
{
    g_pProductIndex = &index;
    return index.Load();
}

CIndexContent FindIndexContent(const CUnit* unit)
{
    if (!unit || !g_pProductIndex)
        return {};
    return g_pProductIndex->Find(unit->m_szProductName, unit->m_szContents, unit->m_szRefrigerant);
}

CMultiProduct* FindVrfProductGroup(const QString& contents, const QString& refrigerant)
{
    return g_pProductIndex ? g_pProductIndex->FindVrfGroup(contents, refrigerant) : nullptr;
}

CMultiVariableProduct* FindMultiProductGroup(const QString& contents, const QString& refrigerant)
{
    return g_pProductIndex ? g_pProductIndex->FindMultiGroup(contents, refrigerant) : nullptr;
}
