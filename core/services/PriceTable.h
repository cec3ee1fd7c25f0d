#pragma once

#include <QString>
#include <map>
#include <tuple>

// One priced model of Price.mdb's table Price.
class CPriceInfo
{
public:
    QString m_szSeries;
    QString m_szProduct;
    QString m_szModel;
    QString m_szPrice;
    QString m_szRatio;
};

// The price list in memory, found by series, product and model. The three texts are kept
// apart in the key, so no two different models can share a price however they are spelled.
class CPriceTable
{
public:
    int m_bLoaded = 0; // 1 once a load read the table to its end

    // Stores a record under its three texts, replacing one stored under the same three.
    void Add(const QString& series, const QString& product, const QString& model,
             const QString& price, const QString& ratio);
    const CPriceInfo* Find(const QString& series, const QString& product,
                           const QString& model) const;
    void Clear() { m_mapPrices.clear(); }
    int Count() const { return int(m_mapPrices.size()); }

private:
    std::map<std::tuple<QString, QString, QString>, CPriceInfo> m_mapPrices;
};

// Reads Price.mdb of the program folder into the table, replacing what it held. True when the
// whole table was read; otherwise the user has been told why (in use, damaged, no table) and
// the table is empty and not loaded: prices of an earlier read never pass for today's.
bool LoadPriceTable(CPriceTable& table);

// The record of the three texts, exactly as given; none when absent.
const CPriceInfo* FindPrice(const CPriceTable& table, const QString& series, const QString& product,
                            const QString& model);
