#pragma once

#include <QString>

class CProject;
class CRoom;
class CRowData;

// The grouping of the project's rows into refrigerant systems: every row names its system
// (m_szSystemName, compared exactly; empty for none) and the project's systems follow the
// names. The grouping page runs these; the outdoor-unit page synchronises too.

// The columns of the grouping grid; line i shows row i - 1 of the project's row list.
enum GroupColumn
{
    kGroupName = 1,
    kGroupRoomNo,
    kGroupRoomName,
    kGroupCoolLoad,
    kGroupHeatLoad,
    kGroupType,
    kGroupModel,
    kGroupCapacityCool,
    kGroupCapacityHeat,
    kGroupColumnCount
};

// Deletes the systems no row names, then creates a system for every name without one, in the
// order of the rows, and lists each named row in its system; the systems are then named by
// their places ("System0"...), as their drawings' files are.
void SyncSystemsFromRows(CProject& project);

// 1 when every row has a system and the rows of each system share series and refrigerant;
// else shows why and answers 0. Reads the systems as they stand.
int CheckSystemGrouping(const CProject& project);

// The room's 1-based position over all floors, floor by floor; 0 when not found.
int GetRoomOrdinal(const CProject& project, const CRoom* room);

enum class GroupingCommand
{
    ByRoom,
    ByFloor,
    GroupAll,
    UnGroupAll
};

// Regroups every row after the user confirmed: every system with its outdoor unit and piping
// is deleted and the systems are built again from the new names. Rows without a room keep
// their name when grouping by room or floor. False when the user cancelled.
bool RunGroupingCommand(CProject& project, GroupingCommand command);

// 1 when the row may join the target group: no row has that name yet, or its first row's unit
// has the row's series and refrigerant; else shows why and answers 0.
int CheckSeriesForGroup(const CProject& project, const CRowData& row, const QString& target);

enum class GroupChange
{
    Changed,
    Refused // another series, or the row's system has piping
};

// The row's group typed in the grid.
GroupChange RenameRowGroup(CProject& project, CRowData& row, const QString& name);

// "GROUP" (translated) with the smallest number no row carries.
QString NewGroupName(const CProject& project);
// The row alone in a new group.
GroupChange NewGroupForRow(CProject& project, CRowData& row);
