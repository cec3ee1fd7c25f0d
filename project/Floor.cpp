#include "project/Floor.h"

#include "core/base/IDPEx.h"
#include "core/base/Numbers.h"
#include "load/LoadProject.h"
#include "load/Room.h"

#include <algorithm>

namespace {

// Before a room goes: its rows go first, and its holders forget it.
void ReleaseRoom(CRoom* room)
{
    if (ILoadProject* project = InstalledLoadProject()) {
        project->DeleteRoomRows(room);
        project->RoomDeleting(room);
    }
}

} // namespace

CFloor::CFloor() = default;

CFloor::~CFloor()
{
    DeleteRooms();
}

void CFloor::DeleteRooms()
{
    for (const auto& room : m_Rooms)
        ReleaseRoom(room.get());
    m_Rooms.clear();
}

CRoom* CFloor::AddRoom()
{
    int n = 1;
    while (RoomNumberExists(m_nFloorNo * 1000 + n))
        ++n;
    auto room = std::make_unique<CRoom>();
    room->m_pFloor = this;
    room->m_nRoomNo = m_nFloorNo * 1000 + n;
    room->m_szRoomNo = FormatNumber("%d", room->m_nRoomNo);
    m_Rooms.push_back(std::move(room));
    return m_Rooms.back().get();
}

int CFloor::RoomNumberExists(int n) const
{
    return FindRoom(FormatNumber("%d", n)) ? 1 : 0;
}

CRoom* CFloor::FindRoom(const QString& roomNo) const
{
    for (const auto& room : m_Rooms)
        if (room->m_szRoomNo == roomNo)
            return room.get();
    return nullptr;
}

void CFloor::DeleteRoom(const QString& roomNo)
{
    const auto it = std::find_if(m_Rooms.begin(), m_Rooms.end(),
                                 [&](const auto& room) { return room->m_szRoomNo == roomNo; });
    if (it == m_Rooms.end())
        return;
    ReleaseRoom(it->get());
    m_Rooms.erase(it);
}

void CFloor::Calculate()
{
    m_dbCoolLoad.fill(0.0);
    m_dbSensibleLoad.fill(0.0);
    for (const auto& room : m_Rooms) {
        room->Calculate();
        for (int h = 0; h < HoursPerDay; ++h) {
            m_dbCoolLoad[h] += room->m_dbCoolLoad[h];
            m_dbSensibleLoad[h] += room->m_dbSensibleLoad[h];
        }
    }
}

void CFloor::CopyFrom(const CFloor& other)
{
    if (&other == this)
        return;
    m_szArea = other.m_szArea;
    m_szLoad = other.m_szLoad;
    DeleteRooms();
    for (const auto& source : other.m_Rooms)
        AddRoom()->CopyFrom(*source);
}

void CFloor::Save(CIDPEx* node) const
{
    node->SetInt("m_nFloorNo", m_nFloorNo);
    node->SetString("m_szName", m_szName);
    node->SetString("m_szArea", m_szArea);
    node->SetInt("RoomNum", int(m_Rooms.size()));
    if (CIDPEx* rooms = node->GetChild("RoomNum"))
        rooms->AddNumberedChildren(QString(), int(m_Rooms.size()));
    for (size_t i = 0; i < m_Rooms.size(); ++i) {
        const QString name = FormatNumber("%d", int(i));
        const QString path = QStringLiteral("RoomNum\\") + name;
        node->SetString(path, name);
        // Beyond what the file format holds there is no node to write into.
        if (CIDPEx* child = node->GetChild(path))
            m_Rooms[i]->Save(child);
    }
}

void CFloor::Load(const CIDPEx* node)
{
    DeleteRooms();
    node->GetInt("m_nFloorNo", m_nFloorNo);
    node->GetString("m_szName", m_szName);
    node->GetString("m_szArea", m_szArea);
    int count = 0;
    node->GetInt("RoomNum", count);
    // No node holds more children than the file layout can: a damaged count must not spin.
    count = std::min(count, CIDPEx::kMaxChildren);
    const CIDPEx* rooms = node->GetChild("RoomNum");
    for (int i = 0; rooms && i < count; ++i) {
        const CIDPEx* child = rooms->GetChild(FormatNumber("%d", i));
        if (!child)
            continue;
        auto room = std::make_unique<CRoom>();
        room->m_pFloor = this;
        room->Load(child);
        m_Rooms.push_back(std::move(room));
    }
}
