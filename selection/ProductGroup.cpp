#include "selection/ProductGroup.h"

QStringList CProductGroup::PictureNames() const
{
    QStringList names;
    for (const CIndexContent& row : m_arrIn)
        names << row.m_szBmp;
    return names;
}

QStringList VrfSeriesNames(const CProductIndex& index)
{
    QStringList names;
    for (const CMultiProduct* family : index.m_arrMultiProduct)
        if (!names.contains(family->m_szContents))
            names << family->m_szContents;
    return names;
}

QStringList SeriesRefrigerants(const CProductIndex& index, const QString& series)
{
    QStringList refrigerants;
    for (const CIndexContent& row : index.m_arrIndexContent)
        if (row.m_szContents == series && !refrigerants.contains(row.m_szRefrigerant))
            refrigerants << row.m_szRefrigerant;
    return refrigerants;
}

CProductGroup FindProductGroup(const CProductIndex& index, const QString& series,
                               const QString& refrigerant)
{
    CProductGroup group;
    if (const CMultiProduct* vrf = index.FindVrfGroup(series, refrigerant)) {
        group = {2, vrf->m_szContents, vrf->m_arrIn};
    } else if (const CMultiVariableProduct* multi = index.FindMultiGroup(series, refrigerant)) {
        group = {1, multi->m_szContents, multi->m_arrIn};
    } else if (const CUnitary* unit = index.FindUnitaryGroup(series, refrigerant)) {
        group = {0, unit->m_szContents, unit->m_arrIn};
    }
    return group;
}
