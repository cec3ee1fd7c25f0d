#pragma once

#include <QList>
#include <QString>

// The permitted lengths and heights of one rule: the _PERMITTED rows of its PipeCalRule,
// read when constructed. Without a row every limit stays 1000 m.
class CPipePermittedPara
{
public:
    explicit CPipePermittedPara(const QString& ruleName);
    virtual ~CPipePermittedPara() = default;

    // The permitted total pipe length (m) of the band (t[i], t[i+1]] that holds the capacity
    // index of the capacity (kW text); 1000 when no band does.
    double GetPermittedTotalLength(const QString& capacity) const;

    QString m_szRuleName;
    int m_nRows = 0; // rows of the rule found
    QList<double> m_TotalLengths;
    QList<double> m_TotalThresholds;
    double m_dbFarthestActual = 1000.0;     // Farthest_pipe_legth_actual
    double m_dbFarthestEquivalent = 1000.0; // Farthest_pipe_legth_Equivalent
    double m_dbFromFirstBranch = 1000.0;    // Equivalent_length_from_first_branch
    double m_dbDropDown = 1000.0;           // outdoor unit below indoor units
    double m_dbDropUp = 1000.0;             // outdoor unit above indoor units
    double m_dbDropInIn = 1000.0;           // between indoor units
    int m_bDoubleCalMp2Length = 0;          // IsDoubleCalPipeLengthBetweenMP2
    // The extra length rules of PIPE_DN_CHECK "p0+p1a,p1b+p2a,p2b+p3", when in force.
    int m_bDnCheck = 0;
    double m_dbDn[6] = {0, 0, 0, 0, 0, 0};

private:
    void Load(); // once a batch of calculations
    void Read();
};

// The extra length rules by meaning.
struct PipeDnLimits
{
    double p0;  // longest pipe from an indoor unit to its parent
    double p1a; // length after the first branch up to which only the height rule applies
    double p1b; // length after the first branch never allowed
    double p2a; // rise of indoor units above the outdoor unit that changes nothing
    double p2b; // rise from which the layout fails
    double p3;  // farthest less nearest indoor unit after the first branch
};
PipeDnLimits DnLimitsOf(const CPipePermittedPara& limits);

// One row of an additional-charge set: a pipe size or a part, and kg per metre or per part.
struct CPipeFill
{
    QString m_szPipetype;
    QString m_szVal;
};

// The _AdditionalCharge rows of one charge set, read when constructed, by STYLE.
class CPipeFillLoadData
{
public:
    explicit CPipeFillLoadData(const QString& setName);
    virtual ~CPipeFillLoadData() = default;

    // True when the set has no row at all.
    bool IsEmpty() const;

    QString m_szName;
    QList<CPipeFill> m_Liquid; // kg per metre of a liquid size
    QList<CPipeFill> m_Branch; // kg per branch part
    QList<CPipeFill> m_TShape; // loaded, never charged

private:
    void Load(); // once a batch of calculations
    void Read();
};
