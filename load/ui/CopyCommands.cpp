#include "load/ui/CopyCommands.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "load/Room.h"
#include "load/ui/PipingGuards.h"
#include "project/Project.h"

namespace {

QString Translated(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

// A new room of the target floor with the source's data and items; the new room keeps its own
// design temperatures and height.
void AddCopiedRoom(CFloor& target, const CRoom& source)
{
    CRoom* room = target.AddRoom();
    const QString wet = room->m_szWetTemp, dry = room->m_szDryTemp, height = room->m_szHeight;
    room->CopyFrom(source);
    room->m_szWetTemp = wet;
    room->m_szDryTemp = dry;
    room->m_szHeight = height;
    room->Calculate();
}

} // namespace

QList<RoomName> RoomsLastFirst(const CProject& project)
{
    QList<RoomName> rooms;
    for (const auto& floor : project.Floors())
        for (const auto& room : floor->Rooms())
            rooms.prepend({floor->m_szName, room->m_szRoomNo});
    return rooms;
}

void CopyFloorTo(CProject& project, CFloor* source, const QStringList& targets, QObject* owner)
{
    if (!source) {
        ShowMessage(Translated("Pls choose the floor which will be copied"));
        return;
    }
    if (targets.isEmpty())
        return;
    for (const QString& name : targets) {
        CFloor* target = project.FindFloor(name);
        if (!target || target == source)
            continue;
        if (!target->Rooms().empty()) {
            if (!AskOkCancel(owner, Translated("Warning"),
                             Translated("This floor have rooms presently, Cover?")))
                return;
            if (FloorRowsHaveDrawnPiping(project, *target)) {
                ShowPipingRefusal();
                return;
            }
            while (!target->Rooms().empty())
                target->DeleteRoom(target->Rooms().front()->m_szRoomNo);
        }
        for (const auto& room : source->Rooms())
            AddCopiedRoom(*target, *room);
    }
    ShowMessage(Translated("Floor copy finished"));
}

void CopyRoomTo(CProject& project, const RoomName& source, const QList<RoomName>& targets)
{
    const CRoom* from = project.FindRoom(source.floor, source.room);
    if (!from) {
        ShowMessage(Translated("Pls choose the room which will be copied"));
        return;
    }
    if (targets.isEmpty())
        return;
    for (const RoomName& name : targets) {
        CRoom* target = project.FindRoom(name.floor, name.room);
        if (!target || target == from)
            continue;
        target->CopyFrom(*from);
        target->Calculate();
    }
    ShowMessage(Translated("Room copy finished"));
}

void DeleteRooms(CProject& project, const QList<RoomName>& rooms, QObject* owner)
{
    if (!AskOkCancel(owner, Translated("Warning"), Translated("Delete, Confirm?")))
        return;
    if (AnySystemHasPiping(project)) {
        ShowPipingRefusal();
        return;
    }
    if (rooms.isEmpty())
        return;
    for (const RoomName& name : rooms)
        if (CFloor* floor = project.FindFloor(name.floor))
            floor->DeleteRoom(name.room);
    ShowMessage(Translated("Room delete finished"));
}

QString UnitLabel(const CProject& project, const CRowData& row)
{
    if (!row.m_pRoom)
        return {};
    if (project.CountRoomRows(row.m_pRoom) < 2)
        return row.m_szRoomName;
    return row.m_szRoomName + FormatNumber("-%d", row.m_nPosition);
}

void CopyUnitTo(const CRowData& source, const QList<CRowData*>& targets)
{
    if (targets.isEmpty())
        return;
    for (CRowData* target : targets) {
        if (!target || target == &source)
            continue;
        target->m_szIUStyle = source.m_szIUStyle;
        // The whole unit of the copied model, fan speed and data included, then its data
        // read again from the product table.
        target->m_Unit = source.m_Unit;
        target->m_Unit.m_pRoom = target->m_pRoom;
        target->m_Unit.LoadSpecifications();
        target->m_Unit.GetPipeDiameters();
    }
    ShowMessage(Translated("Unit copy finished"));
}
