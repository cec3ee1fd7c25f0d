#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class CUnit;

// One visible row of _INDEX: which table holds a product's models, whether it is indoor or
// outdoor, its family kind and the features of its series.
class CIndexContent
{
public:
    void Assign(const CIndexContent& source) { *this = source; }

    QString m_szTableName;
    QString m_szProductName;
    QString m_szContents; // series
    QString m_szRefrigerant;
    QString m_szInOrOut; // "IN" or "OUT"
    QString m_szStyle;   // "VRF", "MULTI" or "UNIT"
    QString m_szBmp;
    QString m_szIsThreePipe; // upper-cased
    QString m_szIsMP4;       // upper-cased
    double m_dbMaxRatio = 0; // share limit in a system; 0 or less: none
    QString m_szIsWSeries;   // upper-cased
};

// A VRF family: indoor and outdoor products of one series and refrigerant combine freely.
class CMultiProduct
{
public:
    QString m_szContents;
    QString m_szRefrigerant;
    QList<CIndexContent> m_arrIn;
    QList<CIndexContent> m_arrOut;
};

// A MULTI family: indoor products with one outdoor product.
class CMultiVariableProduct
{
public:
    QString m_szContents;
    QString m_szRefrigerant;
    QList<CIndexContent> m_arrIn;
    QString m_szOutProductName;
};

// A UNIT family: as MULTI.
class CUnitary
{
public:
    QString m_szContents;
    QString m_szRefrigerant;
    QList<CIndexContent> m_arrIn;
    QString m_szOutProductName;
};

// The product index read once at start-up. VRF and MULTI families gather series that differ
// only in letter case (the first spelling names the family), UNIT families only equal series;
// the family look-ups follow the same rules, so a family is found by any spelling that
// joined it.
class CProductIndex
{
public:
    CProductIndex();
    ~CProductIndex();
    CProductIndex(const CProductIndex&) = delete;
    CProductIndex& operator=(const CProductIndex&) = delete;

    // Reads _INDEX from the product database: 1 read, 0 no rows.
    int Load();

    // The first row of exactly these texts; an empty row when none.
    CIndexContent Find(const QString& productName, const QString& contents,
                       const QString& refrigerant) const;
    CMultiProduct* FindVrfGroup(const QString& contents, const QString& refrigerant) const;
    CMultiVariableProduct* FindMultiGroup(const QString& contents,
                                          const QString& refrigerant) const;
    CUnitary* FindUnitaryGroup(const QString& contents, const QString& refrigerant) const;

    // The families own their records; pointers stay valid for the index's life.
    QList<CMultiProduct*> m_arrMultiProduct;
    QList<CMultiVariableProduct*> m_arrMultiVariableProduct;
    QList<CUnitary*> m_arrUnitary;
    QList<CIndexContent> m_arrIndexContent;

private:
    void buildFamilies();
    std::vector<std::unique_ptr<CMultiProduct>> m_vrfOwned;
    std::vector<std::unique_ptr<CMultiVariableProduct>> m_multiOwned;
    std::vector<std::unique_ptr<CUnitary>> m_unitaryOwned;
};

// Set by LoadProductIndex before it reads, cleared when that index is deleted; readers find
// it null before start-up.
extern CProductIndex* g_pProductIndex;

// Points g_pProductIndex at the index and loads it; 1 read, 0 not.
int LoadProductIndex(CProductIndex& index);

// The unit's index row (by product name, series, refrigerant); an empty row for no unit,
// no index or no match.
CIndexContent FindIndexContent(const CUnit* unit);
CMultiProduct* FindVrfProductGroup(const QString& contents, const QString& refrigerant);
CMultiVariableProduct* FindMultiProductGroup(const QString& contents, const QString& refrigerant);
