#include "selection/ui/Grouping.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/ui/MainDlg.h"
#include "load/Room.h"
#include "project/Project.h"
#include "selection/ui/StepFlags.h"

#include <QWidget>

namespace {

// The piping and wiring diagrams let go of every system.
void EmptyDiagrams(CProject& project)
{
    project.CurrentSystem().Set(nullptr);
    project.Host().ForgetSystems();
}

void Refuse()
{
    ShowMessage(Translate(QStringLiteral("System have been piping drawed,Cannot be modified")));
}

QString CommandName(const CProject& project, const CRowData& row, GroupingCommand command)
{
    const CRoom* room = row.m_pRoom;
    switch (command) {
    case GroupingCommand::ByRoom:
        return room ? FormatNumber("GROUP%d", GetRoomOrdinal(project, room)) : row.m_szSystemName;
    case GroupingCommand::ByFloor:
        return room && room->m_pFloor ? FormatNumber("GROUP%d", room->m_pFloor->m_nFloorNo)
                                      : row.m_szSystemName;
    case GroupingCommand::GroupAll:
        return Translate(QStringLiteral("GROUP")) + QLatin1Char('1');
    case GroupingCommand::UnGroupAll:
        break;
    }
    return {};
}

// The row leaves its system, which has no piping, for the named group.
void MoveRow(CProject& project, CUnitSystem& from, CRowData& row, const QString& name)
{
    from.RemoveRow(&row);
    row.m_szSystemName = name;
    SyncSystemsFromRows(project);
    EmptyDiagrams(project);
    ClearStepFlags(kPipingOnwards);
}

} // namespace

void SyncSystemsFromRows(CProject& project)
{
    std::vector<CUnitSystem*> unnamed;
    for (const auto& system : project.UnitSystems())
        if (!project.FindRowBySystem(system->m_szSystemName))
            unnamed.push_back(system.get());
    for (CUnitSystem* system : unnamed)
        project.DeleteUnitSystem(system);

    for (const auto& row : project.m_RowList) {
        if (row->m_szSystemName.isEmpty())
            continue;
        const CUnit& unit = row->m_Unit;
        CUnitSystem* system = project.FindUnitSystem(row->m_szSystemName);
        if (!system) {
            auto created = std::make_unique<CUnitSystem>(-1);
            created->m_szSystemName = row->m_szSystemName;
            created->m_nSystemStyle = unit.m_nStyle;
            created->m_szContents = unit.m_szContents;
            created->m_szRefrigerant = unit.m_szRefrigerant;
            system = project.AddUnitSystem(std::move(created));
        }
        if (!system->m_SystemRows.contains(row.get())) {
            system->m_SystemRows.append(row.get());
            system->m_nSystemStyle = unit.m_nStyle;
            system->m_szContents = unit.m_szContents;
        }
    }
    // Named by their places before the piping page shows them: a drawing written before then
    // would take the name every new system has ("System"), which no system keeps.
    project.RenumberUnitSystems();
}

int CheckSystemGrouping(const CProject& project)
{
    for (const auto& row : project.m_RowList) {
        if (row->m_szSystemName.isEmpty()) {
            ShowMessage(Translate(QStringLiteral("System distribution unsucessfully")));
            return 0;
        }
    }
    for (const auto& system : project.UnitSystems()) {
        if (system->m_SystemRows.isEmpty())
            continue;
        const CRowData* first = system->m_SystemRows.front();
        for (const CRowData* row : system->m_SystemRows) {
            if (row->m_Unit.m_szContents != first->m_Unit.m_szContents ||
                row->m_Unit.m_szRefrigerant != first->m_Unit.m_szRefrigerant) {
                ShowMessage(first->m_szRoomName + QLatin1Char(',') + row->m_szRoomName +
                            QLatin1Char('.') +
                            Translate(QStringLiteral("The IU series are different.")));
                return 0;
            }
        }
    }
    return 1;
}

int GetRoomOrdinal(const CProject& project, const CRoom* room)
{
    int n = 0;
    for (const auto& floor : project.Floors()) {
        for (const auto& candidate : floor->Rooms()) {
            ++n;
            if (candidate.get() == room)
                return n;
        }
    }
    return 0;
}

bool RunGroupingCommand(CProject& project, GroupingCommand command)
{
    QObject* owner = g_pMainDlg ? g_pMainDlg->Window() : nullptr;
    if (!AskOkCancel(owner, Translate(QStringLiteral("Confirm")),
                     Translate(QStringLiteral(
                         "Warning! Your group will be changed.Do you want to continue?"))))
        return false;
    ClearStepFlags(kPipingOnwards);
    project.DeleteAllUnitSystems();
    project.m_bOUSelect = 0;
    ClearStepFlags({kFlagOUSelect});
    for (const auto& row : project.m_RowList)
        row->m_szSystemName = CommandName(project, *row, command);
    SyncSystemsFromRows(project);
    EmptyDiagrams(project);
    // Saved after the change, so the file holds the new groups.
    project.AutoSaveAfterEdit();
    return true;
}

int CheckSeriesForGroup(const CProject& project, const CRowData& row, const QString& target)
{
    const CRowData* first = project.FindRowBySystem(target);
    if (!first || (first->m_Unit.m_szContents == row.m_Unit.m_szContents &&
                   first->m_Unit.m_szRefrigerant == row.m_Unit.m_szRefrigerant))
        return 1;
    ShowMessage(Translate(QStringLiteral("This IU is different from IU in ")) + QLatin1Char(' ') +
                target);
    return 0;
}

GroupChange RenameRowGroup(CProject& project, CRowData& row, const QString& name)
{
    if (!CheckSeriesForGroup(project, row, name))
        return GroupChange::Refused;
    CUnitSystem* system = project.FindUnitSystem(row.m_szSystemName);
    if (!system) {
        row.m_szSystemName = name;
        return GroupChange::Changed;
    }
    if (!system->m_EquipmentAr.empty()) {
        Refuse();
        return GroupChange::Refused;
    }
    MoveRow(project, *system, row, name);
    return GroupChange::Changed;
}

QString NewGroupName(const CProject& project)
{
    const QString word = Translate(QStringLiteral("GROUP"));
    for (int n = 1;; ++n) {
        const QString name = word + FormatNumber("%d", n);
        if (!project.FindRowBySystem(name))
            return name;
    }
}

GroupChange NewGroupForRow(CProject& project, CRowData& row)
{
    const QString name = NewGroupName(project);
    if (row.m_szSystemName.isEmpty()) {
        row.m_szSystemName = name;
        return GroupChange::Changed;
    }
    CUnitSystem* system = project.FindUnitSystem(row.m_szSystemName);
    if (!system)
        return GroupChange::Refused;
    if (!system->m_EquipmentAr.empty()) {
        // Nothing changed, so the later steps stay as they were.
        Refuse();
        return GroupChange::Refused;
    }
    MoveRow(project, *system, row, name);
    return GroupChange::Changed;
}
