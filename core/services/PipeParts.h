#pragma once

#include <QString>
#include <memory>
#include <vector>

// Small line records shared by the outdoor unit's modules, the pipe-size choices of the pipe
// dialog and the material list.

// A pipe size with a length in metres.
class CGasPipe
{
public:
    CGasPipe() = default;
    CGasPipe(const QString& size, double length) : m_szSize(size), m_dbLength(length) {}

    QString m_szSize;
    double m_dbLength = 0;
};

// A part (branch joint, module branch) with a count.
class CBranch
{
public:
    CBranch() = default;
    CBranch(const QString& part, int count) : m_szPart(part), m_nCount(count) {}
    virtual ~CBranch() = default;

    virtual CBranch& CopyFrom(const CBranch& other);

    QString m_szPart;
    int m_nCount = 0;
};

// The lists own their lines.
using GasPipeList = std::vector<std::unique_ptr<CGasPipe>>;
using BranchList = std::vector<std::unique_ptr<CBranch>>;

// 1 when a line of the list has exactly this size (part), else 0.
int ContainsGasSize(const QString& size, const GasPipeList& list);
int ContainsBranchPart(const QString& part, const BranchList& list);
