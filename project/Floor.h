#pragma once

#include "load/ParameterBase.h"

#include <memory>
#include <vector>

class CIDPEx;
class CRoom;

// One floor of the building: number, name, area text and its rooms, which it owns. The
// floor's hourly series are the sums of its rooms'. Rooms point back at their floor; their
// indoor-unit rows are deleted through the project (ILoadProject::DeleteRoomRows) first.
class CFloor : public CParameterBase
{
public:
    CFloor();
    ~CFloor() override;

    // Calculates every room and sums their hourly cooling and sensible series.
    void Calculate() override;
    using CParameterBase::CopyFrom;
    // Takes the other floor's area, cooling load text and copies of its rooms, numbered for
    // this floor; keeps its own number and name. Copying a floor onto itself changes nothing.
    void CopyFrom(const CFloor& other);

    // A new room numbered m_nFloorNo x 1000 + n, n the lowest free number from 1.
    CRoom* AddRoom();
    int RoomNumberExists(int n) const;
    CRoom* FindRoom(const QString& roomNo) const;
    void DeleteRoom(const QString& roomNo);

    void Save(CIDPEx* node) const;
    // Replaces the floor's rooms and data by the node's.
    void Load(const CIDPEx* node);

    const std::vector<std::unique_ptr<CRoom>>& Rooms() const { return m_Rooms; }

    int m_nFloorNo = 0;
    QString m_szName;
    QString m_szArea;

private:
    void DeleteRooms();

    std::vector<std::unique_ptr<CRoom>> m_Rooms;
};
