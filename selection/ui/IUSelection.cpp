#include "selection/ui/IUSelection.h"

#include "core/base/IDPEx.h"
#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "project/Project.h"
#include "selection/ModelList.h"
#include "selection/ProductGroup.h"
#include "selection/ui/StepFlags.h"

const GridTitle kIUGridTitles[kIUColumnCount] = {{"", false},
                                                 {"Room", false},
                                                 {"Floor", false},
                                                 {"No of IU", false},
                                                 {"Cooling Load", true},
                                                 {"Heating Load", true},
                                                 {"IU Type", false},
                                                 {"IU Model", false},
                                                 {"Capacity Cooling", true},
                                                 {"Capacity Heating", true},
                                                 {"Total Cooling Capacity of IUs", false},
                                                 {"Total Heating Capacity of IUs", false}};

namespace {

// A unit of the room's rows hangs in some system's piping.
bool RoomIsDrawn(const CProject& project, const CRoom* room)
{
    for (const auto& system : project.UnitSystems()) {
        for (const auto& node : system->m_EquipmentAr) {
            if (node->m_nStyle != kIndoorUnit)
                continue;
            const CUnit* unit = static_cast<const CInUnitMap&>(*node).m_pUnit;
            for (const auto& row : project.m_RowList)
                if (row->m_pRoom == room && unit == &row->m_Unit)
                    return true;
        }
    }
    return false;
}

} // namespace

int ApplyTypePicture(CRowData& row, const CProductGroup& group, int k)
{
    if (k < 0 || k >= group.m_arrIn.size())
        return 0;
    const CIndexContent& type = group.m_arrIn[k];
    CUnit& unit = row.m_Unit;
    row.m_szIUStyle = type.m_szBmp;
    int cleared = 0;
    if (group.m_szSeries != unit.m_szContents || type.m_szProductName != unit.m_szProductName ||
        type.m_szRefrigerant != unit.m_szRefrigerant) {
        unit.m_szModel.clear();
        unit.m_szCapacityCoolLoad.clear();
        unit.m_szCapacityHeatLoad.clear();
        unit.m_szCapacitySCoolLoad.clear();
        unit.m_szPrice.clear();
        cleared = 1;
    }
    unit.m_szProductName = type.m_szProductName;
    unit.m_szRefrigerant = type.m_szRefrigerant;
    unit.m_szContents = group.m_szSeries;
    unit.m_nStyle = group.m_nFamily;
    unit.m_pRoom = row.m_pRoom;
    return cleared;
}

UnitCountChange ChangeUnitCount(CProject& project, CRowData* row, const QString& typed)
{
    if (!row || !row->m_pRoom || RoomIsDrawn(project, row->m_pRoom)) {
        ShowMessage(Translate(QStringLiteral("System have been piping drawed,Cannot be modified")));
        return UnitCountChange::Refused;
    }
    const int n = LeadingInt(typed);
    if (n < 1) {
        ShowMessage(Translate(QStringLiteral("The value should be over 1.")));
        return UnitCountChange::TooSmall;
    }
    CRoom* room = row->m_pRoom;
    // The project file holds at most so many rows; more would not be saved.
    const int others = int(project.m_RowList.size()) - project.CountRoomRows(room);
    if (n > CInterDpData::kMaxChildren - others) {
        ShowMessage(Translate(QStringLiteral("The value should be at most %d."))
                        .replace(QLatin1String("%d"),
                                 FormatNumber("%d", CInterDpData::kMaxChildren - others)));
        return UnitCountChange::TooLarge;
    }
    row->m_szNoofIU = typed;
    project.SetRoomUnitCount(room, n);
    if (project.CountRoomRows(room) != n)
        return UnitCountChange::Kept;
    // Saved after the change, so the file holds it.
    project.AutoSaveAfterEdit();
    ClearStepFlags(kPipingOnwards);
    return UnitCountChange::Changed;
}

void AssignModel(CRowData& row, const ModelListItem& item, int fanSpeed)
{
    CUnit& unit = row.m_Unit;
    unit.m_szModel = item.model;
    unit.m_nFanSpeed = fanSpeed;
    unit.m_szPrice = item.price;
    unit.m_szCapacityCoolLoad = item.cool;
    unit.m_szCapacityHeatLoad = item.heat;
    unit.LoadSpecifications();
}
