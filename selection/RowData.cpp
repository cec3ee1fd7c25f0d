#include "selection/RowData.h"

#include "core/base/IDPEx.h"
#include "core/base/Numbers.h"
#include "load/LoadProject.h"
#include "load/Room.h"

#include <algorithm>
#include <cmath>

namespace {

// The saved texts; m_pRoom and m_nPosition are rebuilt from the rooms.
struct TextKey
{
    const char* key;
    QString CRowData::*member;
};

constexpr TextKey kTextKeys[] = {
    {"m_szSystemName", &CRowData::m_szSystemName},
    {"m_szFloorName", &CRowData::m_szFloorName},
    {"m_szRoomName", &CRowData::m_szRoomName},
    {"m_szNoofIU", &CRowData::m_szNoofIU},
    {"m_szCoolLoad", &CRowData::m_szCoolLoad},
    {"m_szHeatLoad", &CRowData::m_szHeatLoad},
    {"m_szSCoolLoad", &CRowData::m_szSCoolLoad},
    {"m_szIUStyle", &CRowData::m_szIUStyle},
    {"m_szRoomArea", &CRowData::m_szRoomArea},
    {"m_szUnitCoolLoad", &CRowData::m_szUnitCoolLoad},
    {"m_szUnitHeatLoad", &CRowData::m_szUnitHeatLoad},
    {"m_szTemperature", &CRowData::m_szTemperature},
    {"m_szRH", &CRowData::m_szRH},
};

QString Kilowatts(double watts)
{
    return FormatNumber("%.2f", watts * 0.001);
}

} // namespace

int CRowData::CheckCapacity()
{
    if (m_Unit.m_szModel.isEmpty() || m_Unit.m_szContents.isEmpty() ||
        m_Unit.m_szProductName.isEmpty() || !m_pRoom)
        return 1;
    CRoom& room = *m_pRoom;
    room.Calculate();
    const bool rough = LoadProject().LoadCalculationMode() == 1;
    const double capacity = LeadingNumber(m_Unit.m_szCapacityCoolLoad);
    const double cool =
        rough ? LeadingNumber(room.m_szLoad) : LeadingNumber(room.FormatPeakCoolLoad());
    const double sensible =
        rough ? LeadingNumber(room.m_szSCoolLoad) : LeadingNumber(room.FormatPeakSensibleLoad());
    double ratio = 0.0;
    if (room.m_RowList.size() <= 1) {
        m_szCoolLoad = Kilowatts(cool);
        m_szHeatLoad = Kilowatts(LeadingNumber(room.m_szHeatLoad));
        m_szSCoolLoad = Kilowatts(sensible);
        ratio = capacity / LeadingNumber(m_szCoolLoad);
    } else {
        const double installed = room.GetUnitsCoolCapacity();
        // Units without a rated capacity take no share, rather than texts that are no number.
        const double share = installed > 0.0 ? capacity / installed : 0.0;
        m_szCoolLoad = Kilowatts(cool * share);
        m_szSCoolLoad = Kilowatts(sensible * share);
        m_szHeatLoad = Kilowatts(LeadingNumber(room.m_szHeatLoad) * share);
        ratio = rough ? installed * 1000.0 / cool : capacity / LeadingNumber(m_szCoolLoad);
    }
    return std::isfinite(ratio) && ratio > 0.5 && ratio < 1.5 ? 0 : 1;
}

void CRowData::CopyFrom(const CRowData& other)
{
    if (this == &other)
        return;
    if (m_pRoom && other.m_pRoom && m_pRoom != other.m_pRoom)
        m_pRoom->CopyFrom(*other.m_pRoom);
    for (const TextKey& text : kTextKeys)
        this->*text.member = other.*text.member;
    m_nPosition = other.m_nPosition;
    m_Unit.CopySelection(other.m_Unit);
}

void CRowData::Save(CIDPEx* node) const
{
    for (const TextKey& text : kTextKeys)
        node->SetString(text.key, this->*text.member);
    node->SetString("Unit", QString());
    if (CIDPEx* unit = node->GetChild("Unit"))
        m_Unit.Save(*unit);
}

void CRowData::Load(const CIDPEx* node)
{
    for (const TextKey& text : kTextKeys)
        node->GetString(text.key, this->*text.member);
    if (const CIDPEx* unit = node->GetChild("Unit"))
        m_Unit.Load(*unit);
}

double CRowData::RowIndoorTemperature() const
{
    return LeadingNumber(m_pRoom ? m_pRoom->m_szWetTemp : m_szTemperature);
}

void LinkRowToRoom(CRowData& row, CRoom* room)
{
    row.m_pRoom = room;
    row.m_Unit.m_pRoom = room;
    if (room && !room->m_RowList.contains(&row))
        room->m_RowList.append(&row);
}

void SaveRowList(const RowList& rows, CIDPEx* node)
{
    node->SetInt("", int(rows.size()));
    node->AddNumberedChildren(QStringLiteral("Row"), int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString key = FormatNumber("Row%d", int(i));
        node->SetString(key, QString());
        if (CIDPEx* child = node->GetChild(key))
            rows[i]->Save(child);
    }
}

void LoadRowList(RowList& rows, const CIDPEx* node, const RoomFinder& findRoom)
{
    int count = 0;
    node->GetInt("", count);
    // No node holds more children than the format allows; a larger count names none.
    count = std::min(count, CInterDpData::kMaxChildren);
    for (int i = 0; i < count; ++i) {
        const CIDPEx* child = node->GetChild(FormatNumber("Row%d", i));
        if (!child)
            continue;
        auto row = std::make_unique<CRowData>();
        row->Load(child);
        if (findRoom)
            LinkRowToRoom(*row, findRoom(row->m_szFloorName, row->m_szRoomName));
        rows.push_back(std::move(row));
    }
}

void ClearProjectRows(RowList& rows)
{
    for (const auto& row : rows)
        if (row->m_pRoom)
            row->m_pRoom->m_RowList.removeAll(row.get());
    rows.clear();
}

int FindFirstUnselectedRow(const RowList& rows)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->m_Unit.m_nStyle == -1 || rows[i]->m_Unit.m_szModel.isEmpty())
            return int(i);
    return -1;
}

int CheckAllRowCapacities(const RowList& rows)
{
    for (const auto& row : rows)
        if (row->CheckCapacity() != 0)
            return 0;
    return 1;
}

int FindRowByUnit(const RowList& rows, const CUnit* unit)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (&rows[i]->m_Unit == unit)
            return int(i);
    return -1;
}
