#pragma once

#include "core/services/PipeParts.h"

#include <QString>
#include <memory>
#include <vector>

class CProject;
class CUnit;
class CUnitSystem;

// A line of units of one model, product, series and refrigerant (the four keys).
class CMUnit
{
public:
    virtual ~CMUnit() = default;
    virtual CMUnit& CopyFrom(const CMUnit& other);

    QString m_szModel;
    QString m_szProductName;
    QString m_szContents; // series
    QString m_szRefrigerant;
    int m_nCount = 0;
    QString m_szDescription; // "Outdoor Unit" or "Indoor Unit", translated
    QString m_szModules;     // an outdoor unit's modules joined by "+"
};

// Lines of MS boxes and of four-way distributors: a model and a count, as a branch-joint line.
class CMSBox : public CBranch
{
public:
    using CBranch::CBranch;
};
class CMP4 : public CBranch
{
public:
    using CBranch::CBranch;
};

// The bill of quantities of a refrigerant system (or, merged, of the whole project): units by
// model, pipe lengths by size, branch joints, MS boxes and distributors by model. Never saved
// and never kept up to date: readers build it right before use. The lists own their lines and
// keep the order in which lines were first met.
class CMaterial
{
public:
    explicit CMaterial(CUnitSystem* owner = nullptr); // not owned
    virtual ~CMaterial() = default;

    // Rebuilds the lists from the owner's piping tree and outdoor unit; returns the number of
    // lines worth printing (units, pipes longer than 0, parts counted above 0). Without an
    // owner: 0, and the lists stay.
    int BuildFromSystem();
    // Rebuilds the lists of every system of the project and merges them into the total list:
    // units, pipes and parts of equal keys summed, lines left at 0 removed. Returns the number
    // of lines.
    static int BuildTotal(const CProject& project, CMaterial& total);
    // Empties the five lists.
    void DestroyLists();

    CUnitSystem* m_pOwner;
    GasPipeList m_PipeAr;
    BranchList m_BranchAr;
    std::vector<std::unique_ptr<CMUnit>> m_UnitAr;
    std::vector<std::unique_ptr<CMSBox>> m_MSBoxAr;
    std::vector<std::unique_ptr<CMP4>> m_MP4Ar;

private:
    void AddPipe(const QString& size, double length);
    void AddUnitLine(const CUnit& unit, const QString& description);
    void CountUnit(const CUnit& unit);
};
