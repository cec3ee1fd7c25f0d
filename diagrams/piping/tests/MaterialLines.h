#pragma once

#include "diagrams/piping/Material.h"

#include <QStringList>

// The lines of a material list as texts, for comparing whole lists in tests.

// "size length" per pipe line.
inline QStringList PipeLines(const CMaterial& list)
{
    QStringList lines;
    for (const auto& line : list.m_PipeAr)
        lines << line->m_szSize + QStringLiteral(" %1").arg(line->m_dbLength);
    return lines;
}

// "model count" per line of parts.
template <typename Lines> QStringList CountLines(const Lines& lines)
{
    QStringList out;
    for (const auto& line : lines)
        out << line->m_szPart + QStringLiteral(" %1").arg(line->m_nCount);
    return out;
}

// "model|series|count|description|modules" per unit line.
inline QStringList UnitLines(const CMaterial& list)
{
    QStringList out;
    for (const auto& line : list.m_UnitAr)
        out << QStringList{line->m_szModel, line->m_szContents, QString::number(line->m_nCount),
                           line->m_szDescription, line->m_szModules}
                   .join(QLatin1Char('|'));
    return out;
}
