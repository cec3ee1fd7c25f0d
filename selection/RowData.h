#pragma once

#include "core/services/Unit.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CIDPEx;
class CRoom;

// One indoor unit of the project: the room it serves, the system it is grouped into, its
// share of the room's loads (kW texts) and the unit chosen for it. The project's row list
// owns every row; rooms and systems only list them. Piping nodes point at m_Unit, so a row
// must be deleted through the project, which unlinks it everywhere first.
class CRowData
{
public:
    CRowData() = default;
    CRowData(const CRowData&) = delete;
    CRowData& operator=(const CRowData&) = delete;
    virtual ~CRowData() = default;

    // 0 when the unit suits the row's share of its room's load, 1 to flag it. Refreshes the
    // share texts from the room, which it recalculates.
    int CheckCapacity();
    // Copies everything but the room link; the rooms' data too when both rows have a room.
    virtual void CopyFrom(const CRowData& other);

    void Save(CIDPEx* node) const;
    // Keys that are missing leave their member as it was; the room is linked by the caller.
    void Load(const CIDPEx* node);

    // The room's wet-bulb value, or the typed temperature of a row without a room.
    double RowIndoorTemperature() const;

    CRoom* m_pRoom = nullptr; // not owned
    QString m_szSystemName;
    QString m_szFloorName;
    QString m_szRoomName = QStringLiteral("Room1"); // the room's number text
    QString m_szNoofIU;
    QString m_szCoolLoad;
    QString m_szHeatLoad;
    QString m_szSCoolLoad;
    QString m_szIUStyle;
    int m_nPosition = 1; // 1-based among the rows of its room
    CUnit m_Unit;
    QString m_szRoomArea;
    QString m_szUnitCoolLoad;
    QString m_szUnitHeatLoad;
    QString m_szTemperature;
    QString m_szRH;
};

using RowList = std::vector<std::unique_ptr<CRowData>>;
// Finds the room of a loaded row by floor name and room number text; none for rows drawn
// without a room.
using RoomFinder = std::function<CRoom*(const QString& floorName, const QString& roomNo)>;

// Points the row and its unit at the room and lists the row in the room.
void LinkRowToRoom(CRowData& row, CRoom* room);

// The node's value is the row count; one child "Row%d" per row in list order.
void SaveRowList(const RowList& rows, CIDPEx* node);
// Appends the node's rows to the list, each linked to its room; a missing child adds no row.
void LoadRowList(RowList& rows, const CIDPEx* node, const RoomFinder& findRoom);

// Deletes every row and empties the list; each row leaves its room's list first.
void ClearProjectRows(RowList& rows);

// Position of the first row without a chosen unit, -1 when every row has one.
int FindFirstUnselectedRow(const RowList& rows);
// 1 when no row is flagged by its capacity check; stops at the first flagged row.
int CheckAllRowCapacities(const RowList& rows);
// Position of the first row whose embedded unit is the unit, -1 when none.
int FindRowByUnit(const RowList& rows, const CUnit* unit);
