#include "core/services/PriceTable.h"

#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/AdoRecordSet.h"
#include "dbaccess/DatabaseSettings.h"

void CPriceTable::Add(const QString& series, const QString& product, const QString& model,
                      const QString& price, const QString& ratio)
{
    m_mapPrices[{series, product, model}] = CPriceInfo{series, product, model, price, ratio};
}

const CPriceInfo* CPriceTable::Find(const QString& series, const QString& product,
                                    const QString& model) const
{
    const auto found = m_mapPrices.find({series, product, model});
    return found == m_mapPrices.end() ? nullptr : &found->second;
}

bool LoadPriceTable(CPriceTable& table)
{
    table.Clear();
    table.m_bLoaded = 0;
    CAdoConnection db;
    // The quotation asked with prices stops here: the user learns which file and the ways on.
    db.SetUnreadableText(QStringLiteral(
        "The price list cannot be read:\n%1\nRestore the price list, or choose NO for \"Output "
        "price\" in the main menu's \"Unit selection\" to write the quotation without prices."));
    CAdoRecordSet records(&db);
    if (!db.AdoConnect(DatabaseConnectionText(QStringLiteral("Price.mdb")), -1) ||
        OpenTable(records, QStringLiteral("Price")) < 0) {
        db.ShowFailure();
        return false;
    }
    // Prices as typed in the price editor: the quotation must not use a rounded "%g" text.
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
        table.Add(ExactValueString(records, 1), ExactValueString(records, 2),
                  ExactValueString(records, 3), ExactValueString(records, 4),
                  ExactValueString(records, 5));
    table.m_bLoaded = 1;
    return true;
}

const CPriceInfo* FindPrice(const CPriceTable& table, const QString& series, const QString& product,
                            const QString& model)
{
    return table.Find(series, product, model);
}
