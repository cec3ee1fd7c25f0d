#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/base/Translate.h"
#include "load/Room.h"
#include "project/Project.h"
#include "vantro/lib/Wizard.h"

namespace {

void RefreshRow(CRowData& row, const CRoom& room, const CFloor& floor)
{
    row.m_szRoomName = room.m_szRoomNo;
    row.m_szFloorName = floor.m_szName;
    row.m_szHeatLoad = FormatKwFromW(room.m_szHeatLoad);
    row.m_szCoolLoad = FormatKwFromW(room.m_szLoad);
}

} // namespace

int PrepareSelectionRows(CProject& project)
{
    if (project.Floors().empty()) {
        ShowMessage(Translate(
            QStringLiteral("Haven't finished load calculation,Floor quantity less than 1")));
        return 0;
    }
    for (const auto& floor : project.Floors()) {
        for (const auto& room : floor->Rooms()) {
            room->Calculate();
            if (LeadingNumber(room->m_szLoad) <= 0) {
                ShowMessage(room->m_szRoomNo + QLatin1Char(' ') +
                            Translate(QStringLiteral("Load haven't been calculated")));
                return 0;
            }
        }
    }
    for (const auto& floor : project.Floors()) {
        for (const auto& room : floor->Rooms()) {
            if (!project.HasRoomRows(room.get())) {
                auto row = std::make_unique<CRowData>();
                row->m_szNoofIU = QStringLiteral("1");
                LinkRowToRoom(*row, room.get());
                RefreshRow(*row, *room, *floor);
                project.m_RowList.push_back(std::move(row));
                continue;
            }
            // Every row of the room follows its loads, not only the first one: the capacity
            // checks and the reports read them all.
            for (const auto& row : project.m_RowList)
                if (row->m_pRoom == room.get())
                    RefreshRow(*row, *room, *floor);
        }
    }
    project.RenumberRows();
    return 1;
}
