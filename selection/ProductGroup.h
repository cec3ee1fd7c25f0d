#pragma once

#include "core/services/ProductIndex.h"

#include <QStringList>

// The product group whose indoor-unit types the indoor-unit page offers: the VRF family of
// the chosen series and refrigerant, else its MULTI family, else its UNIT family.
struct CProductGroup
{
    int m_nFamily = -1; // 2 VRF, 1 MULTI, 0 UNIT, -1 none
    QString m_szSeries; // the family's own spelling
    QList<CIndexContent> m_arrIn;

    // The type pictures (_BMP) of the indoor rows, in the group's order.
    QStringList PictureNames() const;
};

// The series of every VRF family, in index order, each once.
QStringList VrfSeriesNames(const CProductIndex& index);
// The refrigerants of the visible index rows of exactly this series, each once.
QStringList SeriesRefrigerants(const CProductIndex& index, const QString& series);
CProductGroup FindProductGroup(const CProductIndex& index, const QString& series,
                               const QString& refrigerant);
