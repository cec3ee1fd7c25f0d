// selection_docshots <program folder> <out folder>
// The equipment selection pages on a filled project of the delivered catalogue, in English
// and in Chinese: iu-selection-<lang>.png, iu-grouping-<lang>.png, ou-selection-<lang>.png.

#include "core/base/AppPaths.h"
#include "core/services/ProductIndex.h"
#include "core/ui/MyDialog.h"
#include "load/Room.h"
#include "project/Project.h"
#include "selection/ModelList.h"
#include "selection/ProductGroup.h"
#include "selection/ui/Grouping.h"
#include "selection/ui/IUGroupDlg.h"
#include "selection/ui/IUSelection.h"
#include "selection/ui/IUSelectionDlg.h"
#include "selection/ui/OUSelectionDlg.h"
#include "selection/ui/OutdoorSelection.h"
#include "tools/docshots/ShotKit.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

struct Unit
{
    const char* product; // indoor product of the VRF-A R410A family
    const char* model;
};

struct RoomPlan
{
    int floor; // 0 or 1
    const char* name;
    const char* cool; // W
    const char* heat; // W
    std::vector<Unit> units;
};

const RoomPlan kRooms[] = {
    {0, "Reception", "5200", "4300", {{"4WAY-CASSETTE", "AC-56"}}},
    {0, "Office A", "7000", "5800", {{"4WAY-CASSETTE", "AC-36"}, {"4WAY-CASSETTE", "AC-36"}}},
    {0, "Meeting", "3550", "2900", {{"COMPACT-CASSETTE", "AK-36"}}},
    {0, "Server", "2500", "800", {{"WALL-MOUNTED", "AW-28"}}},
    {1,
     "Open office",
     "14000",
     "11500",
     {{"MEDIUM-STATIC-DUCT", "AD-45"},
      {"MEDIUM-STATIC-DUCT", "AD-45"},
      {"MEDIUM-STATIC-DUCT", "AD-45"}}},
    {1, "Manager", "2600", "2300", {{"WALL-MOUNTED", "AW-28"}}},
    {1, "Lounge", "4000", "3400", {{"SLIM-DUCT", "AS-36"}}},
    {1, "Archive", "1200", "900", {{"WALL-MOUNTED", "AW-28"}}},
};

// The group's type of the product and the model of its table, given to the row.
bool ChooseUnit(CRowData& row, const CProductGroup& group, const Unit& unit)
{
    for (int k = 0; k < group.m_arrIn.size(); ++k) {
        if (group.m_arrIn[k].m_szProductName != QLatin1String(unit.product))
            continue;
        ApplyTypePicture(row, group, k);
        for (const ModelListItem& item : ReadModelList(group.m_arrIn[k].m_szTableName)) {
            if (item.model == QLatin1String(unit.model)) {
                AssignModel(row, item, 0);
                return true;
            }
        }
    }
    std::fprintf(stderr, "no %s %s\n", unit.product, unit.model);
    return false;
}

bool BuildProject(CProject& project, const CProductIndex& index)
{
    bool ok = true;
    const CProductGroup group = FindProductGroup(index, "VRF-A", "R410A");
    CFloor* floors[] = {project.AddFloor(), project.AddFloor()};
    for (const RoomPlan& plan : kRooms) {
        CRoom* room = floors[plan.floor]->AddRoom();
        room->m_szRoomName = QString::fromUtf8(plan.name);
        room->m_bLoadCalculate = 0;
        room->m_szLoad = plan.cool;
        room->m_szHeatLoad = plan.heat;
        project.SetRoomUnitCount(room, int(plan.units.size()));
        for (size_t i = 0; i < plan.units.size(); ++i)
            ok = ChooseUnit(*room->m_RowList[qsizetype(i)], group, plan.units[i]) && ok;
    }
    project.RenumberRows();
    for (const auto& row : project.m_RowList) {
        row->CheckCapacity();
        row->m_szSystemName = QStringLiteral("GROUP%1").arg(row->m_pRoom->m_pFloor->m_nFloorNo);
    }
    SyncSystemsFromRows(project);
    const char* const outdoor[] = {"VOA-224", "VOA-280"};
    for (size_t s = 0; s < project.UnitSystems().size(); ++s) {
        CUnitSystem& system = *project.UnitSystems()[s];
        for (const ModelListItem& item : OutdoorModels(index, system, "OUTDOOR-6-22HP"))
            if (item.model == QLatin1String(outdoor[s]))
                AssignOutdoorModel(system, "OUTDOOR-6-22HP", item);
        ok = !system.m_OutUnit.m_szModel.isEmpty() && ok;
    }
    return ok;
}

// The page on the light dialog face, at the size the main window gives its pages.
QImage Shot(QWidget& page)
{
    CMyDialog face;
    face.resize(980, 600);
    page.setParent(&face);
    page.setGeometry(10, 10, 960, 580);
    face.show();
    page.show();
    QApplication::processEvents();
    QImage image = face.grab().toImage();
    page.setParent(nullptr);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "selection_docshots", [](const QString& from, const QDir& out) {
        SetAppDirectory(from);
        return ShotsInEachLanguage("selection_docshots", [&out](const ShotLanguage& language) {
            CProject project;
            bool ok = BuildProject(project, *g_pProductIndex);
            const QString tail = QStringLiteral("-%1.png").arg(QLatin1String(language.suffix));
            CIUSelectionDlg selection;
            ok = SaveShot(Shot(selection), out, "iu-selection" + tail) && ok;
            CIUGroupDlg grouping;
            ok = SaveShot(Shot(grouping), out, "iu-grouping" + tail) && ok;
            COUSelectionDlg outdoor;
            return SaveShot(Shot(outdoor), out, "ou-selection" + tail) && ok;
        });
    });
}
