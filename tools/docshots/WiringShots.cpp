// wiring_docshots <program folder> <out folder>
// Pictures of the controller page and of a system's wiring diagram on a project of two
// systems of the delivered catalogue: controllers-<lang>.png in English and in Chinese, and
// wiring.png. The program folder is copied, as the wiring page writes its drawings
// below it.

#include "core/base/AppPaths.h"
#include "core/ui/DialogUnits.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/ui/controllers/ElectricSelectionDlg.h"
#include "diagrams/ui/wiring/ElectricDrawDlg.h"
#include "load/Room.h"
#include "project/Project.h"
#include "project/ProjectHost.h"
#include "tools/docshots/ShotKit.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

// The controller page's catalogue, for the wiring diagram's controller pictures.
class ShotHost : public IProjectHost
{
public:
    CControllerCatalogue* ControllerCatalogue() override { return catalogue; }
    CControllerCatalogue* catalogue = nullptr;
};

struct Unit
{
    const char* room;
    const char* product;
    const char* model;
    const char* controller; // "" for none
};

struct SystemPlan
{
    const char* english;
    const char* chinese;
    std::vector<Unit> units;
};

const SystemPlan kSystems[] = {
    {"North wing",
     "北翼",
     {{"101", "4WAY-CASSETTE", "AC-36", "WC-01"},
      {"101", "4WAY-CASSETTE", "AC-36", "WC-01"},
      {"102", "WALL-MOUNTED", "AW-28", "RC-01"},
      {"103", "MEDIUM-STATIC-DUCT", "AD-45", "WC-02T"},
      {"103", "MEDIUM-STATIC-DUCT", "AD-45", "WC-02T"},
      {"104", "SLIM-DUCT", "AS-36", "WC-01"},
      {"105", "WALL-MOUNTED", "AW-28", ""}}},
    {"South wing",
     "南翼",
     {{"201", "4WAY-CASSETTE", "AC-56", "WC-01"},
      {"202", "WALL-MOUNTED", "AW-28", "RC-01"},
      {"203", "WALL-MOUNTED", "AW-28", "RC-01"}}},
};

void BuildProject(CProject& project, const ShotLanguage& language)
{
    CFloor* floor = project.AddFloor();
    for (const SystemPlan& plan : kSystems) {
        auto owned = std::make_unique<CUnitSystem>(2);
        owned->m_szSystemName = ShotText(language, plan.english, plan.chinese);
        COutUnit& outdoor = owned->m_OutUnit;
        outdoor.m_szProductName = QStringLiteral("OUTDOOR-24-88HP");
        outdoor.m_szContents = QStringLiteral("VRF-A");
        outdoor.m_szRefrigerant = QStringLiteral("R410A");
        outdoor.m_szModel = QStringLiteral("VCA-1300");
        auto root = std::make_unique<COutUnitMap>();
        root->m_pOutUnit = &outdoor;
        root->m_nNo = 1;
        owned->AddEquipment(std::move(root));
        CUnitSystem* system = project.AddUnitSystem(std::move(owned));
        int number = 0;
        for (const Unit& u : plan.units) {
            CRoom* room = nullptr;
            for (const auto& r : floor->Rooms())
                if (r->m_szRoomNo == QLatin1String(u.room))
                    room = r.get();
            if (!room) {
                room = floor->AddRoom();
                room->m_szRoomNo = QString::fromLatin1(u.room);
            }
            project.SetRoomUnitCount(room, project.CountRoomRows(room) + 1);
            CRowData* row = room->m_RowList.back();
            row->m_szSystemName = system->m_szSystemName;
            CUnit& unit = row->m_Unit;
            unit.m_szProductName = QString::fromLatin1(u.product);
            unit.m_szContents = QStringLiteral("VRF-A");
            unit.m_szRefrigerant = QStringLiteral("R410A");
            unit.m_szModel = QString::fromLatin1(u.model);
            system->m_SystemRows.append(row);
            auto node = std::make_unique<CInUnitMap>();
            node->m_nNo = ++number;
            node->m_pUnit = &unit;
            node->m_szControlModel = QString::fromLatin1(u.controller);
            node->m_bDrawController = node->m_szControlModel != QLatin1String("RC-01");
            system->AddEquipment(std::move(node));
        }
    }
    project.RenumberUnitSystems();
}

bool ShotsIn(const ShotLanguage& language, const QDir& out)
{
    ShotHost host;
    CProject project;
    project.SetHost(&host);
    BuildProject(project, language);
    const QString suffix = QString::fromLatin1(language.suffix);
    bool ok = true;

    CElectricSelectionDlg controllers;
    host.catalogue = controllers.ControllerCatalogue();
    // One central controller and one Modbus gateway in the project.
    host.catalogue->m_CentrAr[0].m_nNum = 1;
    host.catalogue->m_NetWorkAr[0].m_nNum = 1;
    controllers.Refill();
    controllers.resize(DialogUnitsToPixels(controllers.font(), QSize(552, 282)));
    // Shown, the page fills its units' grid and needs room for every column of it.
    controllers.show();
    QApplication::processEvents();
    controllers.resize(controllers.size().expandedTo(controllers.minimumSizeHint()));
    ok &= SaveShot(GrabShot(controllers), out, QStringLiteral("controllers-%1.png").arg(suffix));

    // The diagram holds no translated text: one picture.
    if (!language.chinese) {
        project.CurrentSystem().Set(project.UnitSystems().front().get());
        CElectricDrawDlg wiring;
        wiring.resize(820, 930);
        ok &= SaveShot(GrabShot(wiring), out, QStringLiteral("wiring.png"));
        project.CurrentSystem().Set(nullptr);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "wiring_docshots", [](const QString& from, const QDir& out) {
        // The drawings go into a program folder of its own; the delivered one is only read.
        QTemporaryDir folder;
        if (!CopyProgramFiles(from, folder.path(), "wiring_docshots"))
            return 1;
        SetAppDirectory(folder.path());
        return ShotsInEachLanguage("wiring_docshots", [&out](const ShotLanguage& language) {
            return ShotsIn(language, out);
        });
    });
}
