#include "load/ui/LoadTreeCommands.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/ui/MainDlg.h"
#include "load/Room.h"
#include "load/ui/PipingGuards.h"
#include "project/Project.h"

namespace {

bool AskToPaste(QObject* owner)
{
    return AskOkCancel(owner, Translate(QStringLiteral("Paste")),
                       Translate(QStringLiteral("Confirm Paste?It will cover the old data?")));
}

// Copies keep the data they were made from; their loads must follow from that data.
void Recalculate(CFloor& floor)
{
    for (const auto& room : floor.Rooms())
        room->Calculate();
}

} // namespace

CLoadTreeCommands::CLoadTreeCommands(CProject& project) : m_project(project)
{
    m_project.AddListener(this);
}

CLoadTreeCommands::~CLoadTreeCommands()
{
    m_project.RemoveListener(this);
}

CFloor* CLoadTreeCommands::floorOf(const LoadTreeItem& item) const
{
    return item.level == 1 || item.level == 2 ? m_project.FindFloor(item.floorName) : nullptr;
}

CRoom* CLoadTreeCommands::roomOf(const LoadTreeItem& item) const
{
    CFloor* floor = item.level == 2 ? floorOf(item) : nullptr;
    return floor ? floor->FindRoom(item.roomNo) : nullptr;
}

void CLoadTreeCommands::subStep(int n) const
{
    if (g_pMainDlg)
        g_pMainDlg->SetSubStep(StepBar::Load, n);
}

LoadTreeContent CLoadTreeCommands::FillTree()
{
    m_project.SortFloors();
    LoadTreeContent content{m_project.m_szProjectName, {}};
    for (const auto& floor : m_project.Floors()) {
        LoadTreeFloor shown{floor->m_szName, {}};
        for (const auto& room : floor->Rooms())
            shown.rooms << room->m_szRoomNo;
        content.floors.push_back(shown);
    }
    return content;
}

CRoom* CLoadTreeCommands::Click(const LoadTreeItem& item)
{
    if (item.level == 1) {
        m_pCurrentFloor = floorOf(item);
        subStep(1);
        return nullptr;
    }
    if (item.level == 2) {
        CRoom* room = roomOf(item);
        if (room) {
            m_pCurrentRoom = room;
            subStep(2);
        }
        return room;
    }
    subStep(0);
    return nullptr;
}

bool CLoadTreeCommands::RightClick(const LoadTreeItem& item)
{
    if (item.level == 2)
        return Click(item) != nullptr;
    if (item.level == 1) {
        Click(item);
        return true;
    }
    m_pCurrentRoom = nullptr;
    m_pCurrentFloor = nullptr;
    subStep(0);
    return item.level == 0;
}

LoadTreeItem CLoadTreeCommands::New(const LoadTreeItem& selected)
{
    if (selected.level == 0) {
        const CFloor* floor = m_project.AddFloor();
        return {1, floor->m_szName, {}};
    }
    CFloor* floor = floorOf(selected);
    if (!floor)
        return {};
    return {2, floor->m_szName, floor->AddRoom()->m_szRoomNo};
}

void CLoadTreeCommands::NewFloor()
{
    m_project.AddFloor();
}

void CLoadTreeCommands::removeSystems()
{
    if (m_project.UnitSystems().empty())
        return;
    m_project.DeleteAllUnitSystems();
    // Grouping and every step after it worked on the systems just removed.
    m_project.m_bIUGroup = m_project.m_bOUSelect = m_project.m_bPipeDraw = 0;
    m_project.m_bControlSelct = m_project.m_bElectricDraw = m_project.m_bResult = 0;
    m_project.m_bEnd = 0;
    if (g_pMainDlg) {
        for (int flag = kFlagIUGroup; flag <= kFlagEnd; ++flag)
            g_pMainDlg->SetStepEnabled(flag, 0);
        g_pMainDlg->UpdateNavButtons();
    }
}

bool CLoadTreeCommands::Delete(const LoadTreeItem& selected, QObject* owner)
{
    if (selected.level < 0)
        return false;
    if (!AskOkCancel(owner, Translate(QStringLiteral("Warning")),
                     Translate(QStringLiteral("Delete, Confirm?"))))
        return false;
    if (AnySystemHasPiping(m_project)) {
        ShowPipingRefusal();
        return false;
    }
    removeSystems();
    if (selected.level == 2) {
        if (CFloor* floor = floorOf(selected))
            floor->DeleteRoom(selected.roomNo);
    } else if (selected.level == 1) {
        m_project.DeleteFloor(selected.floorName);
    }
    return true;
}

bool CLoadTreeCommands::DeleteAndForgetMarks(const LoadTreeItem& selected, QObject* owner)
{
    const bool deleted = Delete(selected, owner);
    m_pCopiedRoom = nullptr;
    m_pCopiedFloor = nullptr;
    return deleted;
}

void CLoadTreeCommands::CopyRoom(const LoadTreeItem& selected)
{
    if (selected.level == 2)
        m_pCopiedRoom = m_pCurrentRoom;
}

void CLoadTreeCommands::CopyFloor(const LoadTreeItem& selected)
{
    if (selected.level == 1)
        m_pCopiedFloor = m_pCurrentFloor;
}

bool CLoadTreeCommands::PasteRoom(const LoadTreeItem& selected, QObject* owner)
{
    if (selected.level != 2 || !m_pCurrentRoom || !m_pCopiedRoom)
        return false;
    if (!AskToPaste(owner) || m_pCurrentRoom == m_pCopiedRoom)
        return false;
    m_pCurrentRoom->CopyFrom(*m_pCopiedRoom);
    m_pCurrentRoom->Calculate();
    return true;
}

bool CLoadTreeCommands::PasteFloor(const LoadTreeItem& selected, QObject* owner)
{
    if (selected.level != 1 || !m_pCurrentFloor || !m_pCopiedFloor)
        return false;
    if (!AskToPaste(owner) || m_pCurrentFloor == m_pCopiedFloor)
        return false;
    // Covering the floor deletes its rows, and with them units that piping shows.
    if (FloorRowsHaveDrawnPiping(m_project, *m_pCurrentFloor)) {
        ShowPipingRefusal();
        return false;
    }
    m_pCurrentFloor->CopyFrom(*m_pCopiedFloor);
    Recalculate(*m_pCurrentFloor);
    return true;
}

void CLoadTreeCommands::SortFloor()
{
    int n = 1;
    for (const auto& floor : m_project.Floors()) {
        floor->m_nFloorNo = n;
        floor->m_szName = Translate(QStringLiteral("Floor")) + FormatNumber("%d", n);
        ++n;
    }
    // Rows name their floor; a saved row finds its room again by that name.
    for (const auto& row : m_project.m_RowList)
        if (row->m_pRoom && row->m_pRoom->m_pFloor)
            row->m_szFloorName = row->m_pRoom->m_pFloor->m_szName;
}

void CLoadTreeCommands::ProjectDeleting(const ProjectDeletion& what)
{
    for (CRoom** held : {&m_pCopiedRoom, &m_pCurrentRoom})
        if (what.Covers(*held))
            *held = nullptr;
    for (CFloor** held : {&m_pCopiedFloor, &m_pCurrentFloor})
        if (what.Covers(*held))
            *held = nullptr;
}
