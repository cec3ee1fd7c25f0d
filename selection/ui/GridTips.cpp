#include "selection/ui/GridTips.h"

#include "core/base/Translate.h"
#include "diagrams/Controllers.h"
#include "platform/grid/GridCtrl.h"
#include "project/Project.h"
#include "selection/ui/IUSelection.h"

GridTip IUTypeTip(const CProject& project, int tipMode, int line, int col)
{
    if (tipMode != 3 || (col != kIUType && col != kIUModel) || line < 1 ||
        line > int(project.m_RowList.size()))
        return {};
    const CUnit& unit = project.m_RowList[size_t(line - 1)]->m_Unit;
    if (unit.m_szContents.isEmpty())
        return {};
    return {Translate(unit.m_szContents), unit.GetIndexPicturePath()};
}

GridTip ControllerTip(const CControllerCatalogue& catalogue, const CGridCtrl& grid, int tipMode,
                      int line, int col)
{
    const bool over = (tipMode == 0 && col == 5) || (tipMode == 1 && col == 1);
    if (!over || line < 1)
        return {};
    const QString model = grid.GetItemText(line, col + 1);
    return {Translate(GetControllerNotice(catalogue, model)),
            GetControllerPicturePath(catalogue, model)};
}
