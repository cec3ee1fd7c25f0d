#include "core/services/PipeParts.h"

#include <algorithm>

CBranch& CBranch::CopyFrom(const CBranch& other)
{
    m_szPart = other.m_szPart;
    m_nCount = other.m_nCount;
    return *this;
}

int ContainsGasSize(const QString& size, const GasPipeList& list)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p->m_szSize == size; })
               ? 1
               : 0;
}

int ContainsBranchPart(const QString& part, const BranchList& list)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& b) { return b->m_szPart == part; })
               ? 1
               : 0;
}
