#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CIndexContent;

// A unit's key in _3To2_INDEX: product name, series, model and "IN" or "OUT".
struct CModelKey
{
    QString m_szProductName;
    QString m_szContents;
    QString m_szModel;
    QString m_szInOrOut;
    bool operator==(const CModelKey&) const = default;
};

// One row of _3To2_INDEX: a three-pipe unit and its two-pipe equivalent.
struct CCompare
{
    CModelKey m_Three;
    CModelKey m_Two;
};

using CCompareList = QList<CCompare>;

// The rows of _3To2_INDEX in table order; empty without a product database or rows.
CCompareList LoadThreeToTwoMap();
// 1 with the first matching row's two-pipe half in `two`; 0 with `two` unchanged.
int FindTwoPipeModel(const CCompareList& list, const CModelKey& three, CModelKey& two);
// The first seven texts of two index rows are equal.
int IsSameIndexContent(const CIndexContent& a, const CIndexContent& b);
// 1 when the text stands more than once in the list.
int IsRepeatedText(const QString& text, const QStringList& list);
