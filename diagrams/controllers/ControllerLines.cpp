#include "diagrams/controllers/ControllerLines.h"

#include "core/base/Translate.h"
#include "core/services/Unit.h"
#include "diagrams/Controllers.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/wiring/UnitLabel.h"
#include "project/Project.h"

CInUnitMap* ControllerLineNode(const CProject& project, int line)
{
    if (line < 1)
        return nullptr;
    return static_cast<CInUnitMap*>(project.GetIndoorUnitNode(line - 1));
}

ControllerCells ControllerCellsOf(const CControllerCatalogue& catalogue, const QString& model)
{
    if (model.isEmpty())
        return {};
    const QString name = FindControllerStyle(catalogue, model).m_szControlName;
    return {GetControllerBmpPath(catalogue, model), model,
            name.isEmpty() ? QString() : Translate(name)};
}

QList<ControllerLine> ControllerLines(const CProject& project,
                                      const CControllerCatalogue& catalogue)
{
    QList<ControllerLine> lines;
    for (const auto& system : project.UnitSystems()) {
        for (const auto& node : system->m_EquipmentAr) {
            if (node->m_nStyle != kIndoorUnit)
                continue;
            const auto& in = static_cast<const CInUnitMap&>(*node);
            ControllerLine line;
            line.system = system->m_szSystemName;
            line.unit = IndoorUnitLabel(in, project.m_nSelection);
            if (in.m_pUnit) {
                line.typePicture = in.m_pUnit->GetIndexPicturePath();
                line.unitModel = in.m_pUnit->m_szModel;
            }
            line.controller = ControllerCellsOf(catalogue, in.m_szControlModel);
            lines << line;
        }
    }
    return lines;
}
