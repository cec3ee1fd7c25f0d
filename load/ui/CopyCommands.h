#pragma once

#include <QList>
#include <QString>

class CFloor;
class CProject;
class CRoom;
class CRowData;
class QObject;

// The commands of the floor, room and unit copy dialogs and of the delete rooms dialog. Rows of
// the lists name floors and rooms by their texts; a text that no longer names one is skipped.

struct RoomName
{
    QString floor;
    QString room; // number text
};

// Every room of the project, from the last room of the last floor to the first of the first.
QList<RoomName> RoomsLastFirst(const CProject& project);

// Copy Floor To: each target floor, in order, gets a copy of every room of the source. A
// target that has rooms is covered only after the user agreed and while no piping shows its
// rows; Cancel or that refusal ends the command, the floors done before staying done.
void CopyFloorTo(CProject& project, CFloor* source, const QStringList& targets, QObject* owner);
// Copy Room To: each target room takes the source's data and copies of its items.
void CopyRoomTo(CProject& project, const RoomName& source, const QList<RoomName>& targets);
// Delete Multi Room: asks, refuses while piping is drawn, deletes the rooms with their rows.
void DeleteRooms(CProject& project, const QList<RoomName>& rooms, QObject* owner);

// The unit copy list's label of a row: its room number text, with its place among the room's
// rows when the room has several; empty for a row without a room.
QString UnitLabel(const CProject& project, const CRowData& row);
// Copy Unit To: each target row gets the source row's unit and its picture, with the copied
// model's specification data.
void CopyUnitTo(const CRowData& source, const QList<CRowData*>& targets);
