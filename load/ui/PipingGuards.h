#pragma once

class CFloor;
class CProject;

// What refuses the load pages' deletions while piping is drawn.

// Some system has a piping node: rooms and floors are not deleted then.
bool AnySystemHasPiping(const CProject& project);
// Some indoor-unit node of a system shows the unit of a row of a room of the floor: the floor's
// rooms are not replaced then (pasting or copying a floor over it).
bool FloorRowsHaveDrawnPiping(const CProject& project, const CFloor& floor);
// The message of both refusals, shown to the user.
void ShowPipingRefusal();
