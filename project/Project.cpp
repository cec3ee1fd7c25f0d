#include "project/Project.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "diagrams/Controllers.h"
#include "load/Room.h"

#include <algorithm>
#include <climits>
#include <tuple>

CProject* g_pProject = nullptr;

bool ProjectDeletion::Covers(const CRoom* held) const
{
    return held && (everything || held == room || (floor && held->m_pFloor == floor));
}

namespace {

IProjectHost& DefaultHost()
{
    static IProjectHost host;
    return host;
}

// Rows compare by floor number, room number and position; rows drawn without a room last.
std::tuple<int, int, int> RowOrder(const CRowData& row)
{
    const CRoom* room = row.m_pRoom;
    if (!room)
        return {INT_MAX, INT_MAX, 0};
    return {room->m_pFloor ? room->m_pFloor->m_nFloorNo : 0, room->m_nRoomNo, row.m_nPosition};
}

} // namespace

CProject::CProject()
{
    g_pProject = this;
    SetLoadProject(this);
    // The piping model drops views from the canvas of the window that hosts the project.
    SetPipingCanvasSource([] { return g_pProject ? g_pProject->Host().PipingCanvas() : nullptr; });
}

CProject::~CProject()
{
    // Nobody is told of a project that goes away: its listeners may be gone already.
    m_CurrentSystem.blockSignals(true);
    m_Listeners.clear();
    DeleteContents();
    if (InstalledLoadProject() == this)
        SetLoadProject(nullptr);
    if (g_pProject == this)
        g_pProject = nullptr;
}

void CProject::SetHost(IProjectHost* host)
{
    m_pHost = host;
}

IProjectHost& CProject::Host() const
{
    return m_pHost ? *m_pHost : DefaultHost();
}

void CProject::AddListener(IProjectListener* listener)
{
    if (listener &&
        std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void CProject::RemoveListener(IProjectListener* listener)
{
    std::erase(m_Listeners, listener);
}

void CProject::NotifyDeleting(const ProjectDeletion& what) const
{
    // A copy: a listener may remove itself while it is told.
    const std::vector<IProjectListener*> listeners = m_Listeners;
    for (IProjectListener* listener : listeners)
        listener->ProjectDeleting(what);
}

void CProject::RoomDeleting(CRoom* room)
{
    NotifyDeleting({.room = room});
}

void CProject::Clear()
{
    Empty();
    m_Lock.Release();
    m_bHeldTold = false;
}

void CProject::Empty()
{
    DeleteContents();
    Host().ForgetSystems();
    ForgetOldProject();
}

void CProject::DeleteContents()
{
    NotifyDeleting({.everything = true});
    // Systems, then rows, then floors: nothing is left to unlink when the rooms go.
    m_CurrentSystem.Forget(nullptr);
    m_UnitSystemAr.clear();
    ClearProjectRows(m_RowList);
    m_FloorAr.clear();
}

void CProject::ForgetOldProject()
{
    const CProjectData fresh;
    m_szFilePath = fresh.m_szFilePath;
    m_DiskCopy.Forget();
    m_bLoad = m_bSelect = m_bIUGroup = m_bOUSelect = m_bPipeDraw = m_bControlSelct =
        m_bElectricDraw = m_bResult = m_bEnd = 0;
    m_nTempDegree = fresh.m_nTempDegree;
    m_nUnit = fresh.m_nUnit;
    const CLoadDesignData defaults;
    m_nLoadCalculation = defaults.m_nLoadCalculation;
    m_szSummeryDry = defaults.m_szSummeryDry;
    m_szSummeryWet = defaults.m_szSummeryWet;
    m_szWinterDry = defaults.m_szWinterDry;
    m_szWinterWet = defaults.m_szWinterWet;
    // The design day follows the summer dry bulb just reset.
    RebuildSolarData();
    if (CControllerCatalogue* catalogue = Host().ControllerCatalogue())
        ResetControllerChoices(*catalogue);
}

void CProject::DeleteAllUnitSystems()
{
    m_CurrentSystem.Forget(nullptr);
    m_UnitSystemAr.clear();
    Host().ForgetSystems();
}

CUnitSystem* CProject::FindUnitSystem(const QString& name) const
{
    for (const auto& system : m_UnitSystemAr)
        if (system->m_szSystemName == name)
            return system.get();
    return nullptr;
}

int CProject::UnitSystemExists(const QString& name) const
{
    return FindUnitSystem(name) ? 1 : 0;
}

CUnitSystem* CProject::AddUnitSystem(std::unique_ptr<CUnitSystem> system)
{
    m_UnitSystemAr.push_back(std::move(system));
    return m_UnitSystemAr.back().get();
}

void CProject::DeleteUnitSystem(CUnitSystem* system)
{
    const auto it = std::find_if(m_UnitSystemAr.begin(), m_UnitSystemAr.end(),
                                 [system](const auto& held) { return held.get() == system; });
    if (it == m_UnitSystemAr.end())
        return;
    m_CurrentSystem.Forget(system);
    m_UnitSystemAr.erase(it);
}

void CProject::RenumberUnitSystems()
{
    for (size_t i = 0; i < m_UnitSystemAr.size(); ++i)
        m_UnitSystemAr[i]->m_szKeyName = FormatNumber("System%d", int(i));
}

CFloor* CProject::AddFloor()
{
    int n = 1;
    while (FloorNameTaken(n))
        ++n;
    auto floor = std::make_unique<CFloor>();
    floor->m_nFloorNo = n;
    floor->m_szName = Translate(QStringLiteral("Floor")) + FormatNumber("%d", n);
    m_FloorAr.push_back(std::move(floor));
    return m_FloorAr.back().get();
}

int CProject::FloorNameTaken(int n) const
{
    return FindFloor(Translate(QStringLiteral("Floor")) + FormatNumber("%d", n)) ? 1 : 0;
}

CFloor* CProject::FindFloor(const QString& name) const
{
    for (const auto& floor : m_FloorAr)
        if (floor->m_szName == name)
            return floor.get();
    return nullptr;
}

void CProject::DeleteFloor(const QString& name)
{
    const auto it = std::find_if(m_FloorAr.begin(), m_FloorAr.end(),
                                 [&](const auto& floor) { return floor->m_szName == name; });
    if (it != m_FloorAr.end()) {
        NotifyDeleting({.floor = it->get()});
        m_FloorAr.erase(it);
    }
}

void CProject::SortFloors()
{
    std::stable_sort(m_FloorAr.begin(), m_FloorAr.end(),
                     [](const auto& a, const auto& b) { return a->m_nFloorNo < b->m_nFloorNo; });
}

CRoom* CProject::FindRoom(const QString& floorName, const QString& roomNo) const
{
    for (const auto& floor : m_FloorAr)
        if (floor->m_szName == floorName)
            if (CRoom* room = floor->FindRoom(roomNo))
                return room;
    return nullptr;
}

int CProject::HasRoomRows(const CRoom* room) const
{
    return FindRoomRow(room) ? 1 : 0;
}

CRowData* CProject::FindRoomRow(const CRoom* room) const
{
    for (const auto& row : m_RowList)
        if (room && row->m_pRoom == room)
            return row.get();
    return nullptr;
}

int CProject::CountRoomRows(const CRoom* room) const
{
    return int(std::count_if(m_RowList.begin(), m_RowList.end(),
                             [room](const auto& row) { return room && row->m_pRoom == room; }));
}

int CProject::LastRoomRowIndex(const CRoom* room) const
{
    for (size_t i = m_RowList.size(); i-- > 0;)
        if (room && m_RowList[i]->m_pRoom == room)
            return int(i);
    return -1;
}

int CProject::GetRowIndex(const CRowData* row) const
{
    for (size_t i = 0; i < m_RowList.size(); ++i)
        if (m_RowList[i].get() == row)
            return int(i);
    return -1;
}

CRowData* CProject::FindRowBySystem(const QString& systemName) const
{
    for (const auto& row : m_RowList)
        if (row->m_szSystemName == systemName)
            return row.get();
    return nullptr;
}

void CProject::RelinkRoomRows(CRoom* room)
{
    if (!room)
        return;
    room->ClearRowList();
    for (const auto& row : m_RowList) {
        if (row->m_pRoom != room)
            continue;
        room->m_RowList.append(row.get());
        row->m_nPosition = int(room->m_RowList.size());
    }
    const QString count = FormatNumber("%d", int(room->m_RowList.size()));
    for (CRowData* row : room->m_RowList)
        row->m_szNoofIU = count;
}

void CProject::RenumberRows()
{
    // One pass over the rows relinks every room, as RelinkRoomRows does room by room.
    for (const auto& floor : m_FloorAr)
        for (const auto& room : floor->Rooms())
            room->ClearRowList();
    for (const auto& row : m_RowList) {
        if (CRoom* room = row->m_pRoom) {
            room->m_RowList.append(row.get());
            row->m_nPosition = int(room->m_RowList.size());
        }
    }
    for (const auto& floor : m_FloorAr) {
        for (const auto& room : floor->Rooms()) {
            const QString count = FormatNumber("%d", int(room->m_RowList.size()));
            for (CRowData* row : room->m_RowList)
                row->m_szNoofIU = count;
        }
    }
    std::stable_sort(m_RowList.begin(), m_RowList.end(),
                     [](const auto& a, const auto& b) { return RowOrder(*a) < RowOrder(*b); });
}

void CProject::SetRoomUnitCount(CRoom* room, int n)
{
    if (!room)
        return;
    const int count = CountRoomRows(room);
    if (n > count) {
        for (int i = count; i < n; ++i) {
            auto row = std::make_unique<CRowData>();
            row->m_szNoofIU = FormatNumber("%d", n);
            row->m_szRoomName = room->m_szRoomNo;
            row->m_szFloorName = room->m_pFloor ? room->m_pFloor->m_szName : QString();
            row->m_szHeatLoad = FormatNumber("%0.1f", LeadingNumber(room->m_szHeatLoad) * 0.001);
            row->m_szCoolLoad = FormatNumber("%0.1f", LeadingNumber(room->m_szLoad) * 0.001);
            LinkRowToRoom(*row, room);
            const int last = LastRoomRowIndex(room);
            const auto at = last < 0 ? m_RowList.end() : m_RowList.begin() + last + 1;
            m_RowList.insert(at, std::move(row));
        }
        // New rows get their positions and stand with their room.
        RenumberRows();
        return;
    }
    if (n < count && AskOkCancel(nullptr, Translate(QStringLiteral("Warning")),
                                 Translate(QStringLiteral(
                                     "The equipment of this room will be deleted,Confirm?")))) {
        DeleteRoomRows(room);
        room->ClearRowList();
        SetRoomUnitCount(room, std::max(n, 1));
        return;
    }
    RenumberRows();
}

void CProject::DeleteRoomRows(CRoom* room)
{
    if (!room)
        return;
    std::vector<CRowData*> doomed;
    for (const auto& row : m_RowList)
        if (row->m_pRoom == room)
            doomed.push_back(row.get());
    for (CRowData* row : doomed)
        DeleteRow(row);
}

void CProject::RemoveRowFromSystems(CRowData* row)
{
    for (const auto& system : m_UnitSystemAr)
        system->m_SystemRows.removeAll(row);
}

void CProject::DeleteRow(CRowData* row)
{
    std::unique_ptr<CRowData> held = RemoveProjectRow(row ? &row->m_Unit : nullptr);
    RemoveRowFromSystems(row);
    if (!held)
        return;
    for (const auto& system : m_UnitSystemAr)
        system->RemoveUnitNodes(&held->m_Unit);
}

std::unique_ptr<CRowData> CProject::RemoveProjectRow(const CUnit* unit)
{
    const int i = FindRowByUnit(m_RowList, unit);
    if (i < 0)
        return nullptr;
    std::unique_ptr<CRowData> row = std::move(m_RowList[size_t(i)]);
    m_RowList.erase(m_RowList.begin() + i);
    if (row->m_pRoom)
        row->m_pRoom->m_RowList.removeAll(row.get());
    return row;
}

CEquipmentMap* CProject::GetIndoorUnitNode(int n) const
{
    for (const auto& system : m_UnitSystemAr)
        for (const auto& node : system->m_EquipmentAr)
            if (node->m_nStyle == kIndoorUnit && n-- == 0)
                return node.get();
    return nullptr;
}

int CProject::CountControllers(CControllerCatalogue& catalogue) const
{
    for (CControlStyle& style : catalogue.m_ControllerAr) {
        style.m_nNum = 0;
        style.m_bSelect = 0;
    }
    for (const auto& system : m_UnitSystemAr)
        system->AddControllers(catalogue);
    return CountUsedControllers(catalogue);
}

void CProject::AutoSaveAfterEdit()
{
    // The user's choice of saving after edits holds whatever the periodic flag says.
    if (m_szFilePath.isEmpty() || Host().SaveStyle() != 1)
        return;
    AutoSave();
}
