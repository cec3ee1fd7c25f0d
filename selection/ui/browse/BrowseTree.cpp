#include "selection/ui/browse/BrowseTree.h"

#include "core/base/Translate.h"
#include "core/services/ProductIndex.h"

namespace {

BrowseTreeItem Product(const CIndexContent& row)
{
    return {row.m_szProductName, row.m_szTableName, {}};
}

// A MULTI or UNIT family knows its outdoor product by name only: its table is that of the
// first visible row of the family's series, refrigerant and kind with that name.
BrowseTreeItem OutdoorProduct(const CProductIndex& index, const QString& style,
                              const QString& series, const QString& refrigerant,
                              const QString& name)
{
    for (const CIndexContent& row : index.m_arrIndexContent)
        if (row.m_szStyle == style && row.m_szInOrOut == QLatin1String("OUT") &&
            row.m_szContents == series && row.m_szRefrigerant == refrigerant &&
            row.m_szProductName == name)
            return Product(row);
    return {name, QString(), {}};
}

BrowseTreeItem Series(const QString& series, std::vector<BrowseTreeItem> outdoor,
                      std::vector<BrowseTreeItem> indoor)
{
    return {series,
            QString(),
            {{Translate(QStringLiteral("Outdoor Units")), QString(), std::move(outdoor)},
             {Translate(QStringLiteral("Indoor Units")), QString(), std::move(indoor)}}};
}

std::vector<BrowseTreeItem> Products(const QList<CIndexContent>& rows)
{
    std::vector<BrowseTreeItem> items;
    for (const CIndexContent& row : rows)
        items.push_back(Product(row));
    return items;
}

// MULTI and UNIT families: their indoor rows and their single outdoor product.
template <class Family>
BrowseTreeItem SingleOutdoorFamilies(const CProductIndex& index, const char* root,
                                     const char* style, const QList<Family*>& families)
{
    BrowseTreeItem item{QString::fromLatin1(root), QString(), {}};
    for (const Family* family : families)
        item.children.push_back(
            Series(family->m_szContents,
                   {OutdoorProduct(index, QString::fromLatin1(style), family->m_szContents,
                                   family->m_szRefrigerant, family->m_szOutProductName)},
                   Products(family->m_arrIn)));
    return item;
}

} // namespace

std::vector<BrowseTreeItem> BuildBrowseTree(const CProductIndex& index)
{
    std::vector<BrowseTreeItem> roots;
    BrowseTreeItem vrf{QStringLiteral("VRF"), QString(), {}};
    for (const CMultiProduct* family : index.m_arrMultiProduct)
        vrf.children.push_back(
            Series(family->m_szContents, Products(family->m_arrOut), Products(family->m_arrIn)));
    roots.push_back(std::move(vrf));
    if (!index.m_arrMultiVariableProduct.isEmpty())
        roots.push_back(
            SingleOutdoorFamilies(index, "MULTI", "MULTI", index.m_arrMultiVariableProduct));
    if (!index.m_arrUnitary.isEmpty())
        roots.push_back(SingleOutdoorFamilies(index, "UNITARY", "UNIT", index.m_arrUnitary));
    return roots;
}
