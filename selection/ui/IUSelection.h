#pragma once

#include "selection/ui/SelectionGrid.h"

#include <QString>

class CProject;
class CRowData;
struct CProductGroup;
struct ModelListItem;

// The columns of the indoor-unit grid; line i shows row i - 1 of the project's row list.
enum IUColumn
{
    kIUFlag = 0,
    kIURoom,
    kIUFloor,
    kIUCount,
    kIUCoolLoad,
    kIUHeatLoad,
    kIUType,
    kIUModel,
    kIUCapacityCool,
    kIUCapacityHeat,
    kIUTotalCool,
    kIUTotalHeat,
    kIUColumnCount
};
// Their titles; the outdoor-unit page's grid has the first ten.
extern const GridTitle kIUGridTitles[kIUColumnCount];

// What the indoor-unit page's commands change in the project; the page shows the result.

// Gives the row the type of the group's k-th indoor row. 1 when the row's model had to go
// because the type belongs to another series, product or refrigerant; its capacities and price
// go with it, so the room's totals count no unit that is not chosen. Nothing (0) for an index
// outside the group.
int ApplyTypePicture(CRowData& row, const CProductGroup& group, int k);

enum class UnitCountChange
{
    Changed,
    Kept,     // the user kept the room's rows when asked about deleting them
    Refused,  // no such row, a row without room, or a room whose units are drawn in a piping
    TooSmall, // below 1
    TooLarge, // more rows than a project file holds
};

// The number of indoor units of the row's room, typed on the page. Refusals and the question
// about deleting rows are shown; a change is saved (when the user saves after every edit)
// and clears the steps from piping on.
UnitCountChange ChangeUnitCount(CProject& project, CRowData* row, const QString& typed);

// The model picked in the model list becomes the row's unit, with the data of its table row.
void AssignModel(CRowData& row, const ModelListItem& item, int fanSpeed);
