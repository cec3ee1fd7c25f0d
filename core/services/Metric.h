#pragma once

#include <QList>
#include <QString>

// The unit tables of the product database (_Metric): metric/British pipe-size pairs,
// kW/capacity-index pairs and total/sensible cooling pairs. One row may carry any of them.

struct PIPESIZE
{
    QString szMetric;
    QString szBritish;
};

struct CAPACITY
{
    double dbKW = 0;
    double dbHorse = 0;
};

struct SHCoolLoad
{
    double dbCoolLoad = 0;
    double dbSCoolLoad = 0;
};

class CMetric
{
public:
    virtual ~CMetric() = default;

    // Reads _Metric from the product database; the lists stay empty when it has no rows.
    void Load();

    QString MetricToBritish(const QString& metric) const;
    QString BritishToMetric(const QString& british) const;
    // Capacity index of the first pair within 0.1 kW; 0 when none.
    double FindCapacityIndex(double kw) const;
    // Sensible capacity ("%.2f") of the first pair within 0.2 kW of the total; the argument
    // unchanged when none.
    QString FindSensibleLoad(const QString& coolLoad) const;
    // The nearest size above (below) the argument, as the table writes it; the argument
    // unchanged when the table has none.
    QString NextLargerSize(const QString& size) const;
    QString NextSmallerSize(const QString& size) const;

    QList<PIPESIZE> m_arrPipeSize;
    QList<CAPACITY> m_arrCapacity;
    QList<SHCoolLoad> m_arrSHCoolLoad;

private:
    QString nextSize(const QString& size, bool larger) const;
};

// The number of a pipe-size text with its diameter sign (Φ, Ø or Ф, one sign) taken out.
double PipeSizeValue(const QString& size);
