#include "vantro/lib/UnitSettings.h"

#include "core/base/AppPaths.h"
#include "core/base/Files.h"
#include "project/Project.h"

CUnitChoices CUnitChoices::FromProject(CProject& project, bool priceDatabaseExists)
{
    CUnitChoices choices;
    choices.m_nLoadUnit = project.m_nUnitIndex;
    choices.m_nLengthUnit = project.m_nUnit;
    choices.m_nOutputPrice = project.m_bPrintPrice ? 0 : 1;
    if (!priceDatabaseExists) {
        choices.m_nOutputPrice = 1;
        project.m_bPrintPrice = 0;
    }
    return choices;
}

void CUnitChoices::ApplyTo(CProject& project) const
{
    project.m_nUnitIndex = m_nLoadUnit;
    project.m_nUnit = m_nLengthUnit;
    project.m_bPrintPrice = m_nOutputPrice == 0 ? 1 : 0;
}

bool PriceDatabaseExists()
{
    return FileExists(GetAppDirectory() + QStringLiteral("\\Price.mdb"));
}
