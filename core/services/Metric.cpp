/*
 * Reads the _Metric table into three lists of pairs and answers from them: metric and British pipe
 * sizes, kW and Horse, cooling and sensible load. Load fills the lists and can be called again;
 * while they are empty, the lookups find nothing. The pair lookups return the first matching row
 * in table order, whereas nextSize goes through all sizes for the nearest one. Without a match the
 * answer is an empty text, 0 or the input itself, depending on the method.
 */
#include "core/services/Metric.h"

#include "core/base/Numbers.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"

#include <cmath>

double PipeSizeValue(const QString& size)
{
    // Φ, Ø and Ф are one diameter sign in the data and in the pieces that write sizes.
    QString digits = size;
    // The sign would stand before the digits, so it is taken out first: Φ12.7 is read as 12.7.
    digits.remove(QChar(0x03A6)).remove(QChar(0x00D8)).remove(QChar(0x0424));
    return LeadingNumber(digits);
}

void CMetric::Load()
{
    // Clearing first keeps a second Load from doubling the pairs; if the table then cannot be
    // read, the lists stay empty.
    m_arrPipeSize.clear();
    m_arrCapacity.clear();
    m_arrSHCoolLoad.clear();
    CAdoRecordSet records(ProductDb());
    if (OpenTable(records, QStringLiteral("_Metric")) != 1)
        return;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const QString metric = ColumnText(records, QStringLiteral("Metric"));
        const QString british = ColumnText(records, QStringLiteral("British"));
        // The three pairs of a row are judged separately, so a row may fill one list and leave out
        // the others.
        if (!metric.isEmpty() && !british.isEmpty())
            m_arrPipeSize.append({metric, british});
        const double kw = LeadingNumber(ColumnText(records, QStringLiteral("kW")));
        const double horse = LeadingNumber(ColumnText(records, QStringLiteral("Horse")));
        if (kw > 0 && horse > 0)
            m_arrCapacity.append({kw, horse});
        const double cool = LeadingNumber(ColumnText(records, QStringLiteral("COOLLOAD")));
        const double sensible = LeadingNumber(ColumnText(records, QStringLiteral("SCOOLLOAD")));
        if (cool > 0 && sensible > 0)
            m_arrSHCoolLoad.append({cool, sensible});
    }
}

QString CMetric::MetricToBritish(const QString& metric) const
{
    // Sizes are compared as text, so 12.7 does not find a row written as Φ12.7.
    for (const PIPESIZE& pair : m_arrPipeSize)
        if (pair.szMetric == metric)
            return pair.szBritish;
    return {};
}

QString CMetric::BritishToMetric(const QString& british) const
{
    for (const PIPESIZE& pair : m_arrPipeSize)
        if (pair.szBritish == british)
            return pair.szMetric;
    return {};
}

double CMetric::FindCapacityIndex(double kw) const
{
    // A stored 2.8 answers for 2.75 but not for 2.95. The first row within reach wins, even if a
    // later one is nearer.
    for (const CAPACITY& pair : m_arrCapacity)
        if (std::fabs(pair.dbKW - kw) < 0.1)
            return pair.dbHorse;
    return 0;
}

QString CMetric::FindSensibleLoad(const QString& coolLoad) const
{
    const double x = LeadingNumber(coolLoad);
    // A stored 5.6 answers for 5.5. Only a match is formatted to two decimals; otherwise the
    // caller's text comes back unchanged.
    for (const SHCoolLoad& pair : m_arrSHCoolLoad)
        if (std::fabs(pair.dbCoolLoad - x) < 0.2)
            return FormatNumber("%.2f", pair.dbSCoolLoad);
    return coolLoad;
}

QString CMetric::NextLargerSize(const QString& size) const
{
    return nextSize(size, true);
}

QString CMetric::NextSmallerSize(const QString& size) const
{
    return nextSize(size, false);
}

QString CMetric::nextSize(const QString& size, bool larger) const
{
    const double x = PipeSizeValue(size);
    int best = -1;
    // Also the limit of the search: a size 10000 or more away is not found.
    double gap = 10000;
    for (int i = 0; i < m_arrPipeSize.size(); ++i) {
        const double step = PipeSizeValue(m_arrPipeSize[i].szMetric) - x;
        // Strict comparisons: of equal sizes the first wins, the size itself never does.
        const double distance = larger ? step : -step;
        // With 6.35, 9.52 and 12.7 in the list and 9.52 given, the larger search sees -3.17, 0 and
        // 3.18 and picks 12.7; the smaller one sees the signs reversed and picks 6.35. From 12.7
        // upwards nothing is positive, so the size given is returned.
        if (distance > 0 && distance < gap) {
            best = i;
            gap = distance;
        }
    }
    // The first row is a size like any other: the smallest size must be reachable.
    return best < 0 ? size : m_arrPipeSize[best].szMetric;
}
