#include "load/ui/PipingGuards.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "load/Room.h"
#include "project/Project.h"

bool AnySystemHasPiping(const CProject& project)
{
    for (const auto& system : project.UnitSystems())
        if (!system->m_EquipmentAr.empty())
            return true;
    return false;
}

bool FloorRowsHaveDrawnPiping(const CProject& project, const CFloor& floor)
{
    for (const auto& row : project.m_RowList) {
        if (!row->m_pRoom || row->m_pRoom->m_pFloor != &floor)
            continue;
        for (const auto& system : project.UnitSystems())
            if (system->ContainsUnit(&row->m_Unit))
                return true;
    }
    return false;
}

void ShowPipingRefusal()
{
    ShowMessage(Translate(QStringLiteral("System have been piping drawed,Cannot be modified")));
}
