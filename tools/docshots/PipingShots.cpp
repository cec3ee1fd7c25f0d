// piping_docshots <program folder> <out folder>
// Pictures of the piping drawing page with a drawn and calculated system of the delivered
// catalogue: a heat pump (piping-heatpump-<lang>.png) and a three-pipe heat-recovery system
// with MS boxes (piping-threepipe-<lang>.png), in English, Chinese, German and Russian. The program
// folder is copied, as the calculation writes its drawings below it.

#include "core/base/AppPaths.h"
#include "core/base/Texts.h"
#include "core/image/ResourceLibrary.h"
#include "core/services/ProductIndex.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/ui/pipedraw/DrawShowDialog.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "project/Project.h"
#include "project/ProjectHost.h"
#include "selection/ModelList.h"
#include "tools/docshots/ShotKit.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class ShotHost : public IProjectHost
{
public:
    IPipingCanvas* PipingCanvas() override { return page ? page->PipingCanvas() : nullptr; }
    CDrawingDlg* page = nullptr;
};

// A node of a plan: its kind, the node it hangs from (by its place in the plan, -1 the
// outdoor unit) and slot, the indoor unit's product and model, the pipe's length.
struct NodePlan
{
    int kind;
    int parent;
    int slot;
    const char* product;
    const char* model;
    double length;
};

struct SystemPlan
{
    const char* english;
    const char* chinese;
    const char* product;
    const char* series;
    const char* model;
    const char* file;
    std::vector<NodePlan> nodes;
};

constexpr int L = CMP2Map::kLeft;
constexpr int R = CMP2Map::kRight;

const SystemPlan kPlans[] = {
    {"Office floor 1",
     "办公一层",
     "OUTDOOR-6-22HP",
     "VRF-A",
     "VOA-224",
     "piping-heatpump",
     {{kBranchJoint, -1, 0, "", "", 10},
      {kIndoorUnit, 0, L, "WALL-MOUNTED", "AW-28", 4},
      {kBranchJoint, 0, R, "", "", 3},
      {kIndoorUnit, 2, L, "4WAY-CASSETTE", "AC-36", 6},
      {kBranchJoint, 2, R, "", "", 3},
      {kIndoorUnit, 4, L, "4WAY-CASSETTE", "AC-56", 5},
      {kBranchJoint, 4, R, "", "", 3},
      {kIndoorUnit, 6, L, "SLIM-DUCT", "AS-36", 4},
      {kIndoorUnit, 6, R, "MEDIUM-STATIC-DUCT", "AD-45", 6}}},
    {"Hotel wing",
     "酒店翼",
     "HR-OUTDOOR-8-16HP",
     "VRF-R",
     "VRR-280",
     "piping-threepipe",
     {{kBranchJoint, -1, 0, "", "", 15},
      {kMsBox, 0, L, "", "", 3},
      {kIndoorUnit, 1, 0, "WALL-MOUNTED", "AW-28", 4},
      {kBranchJoint, 0, R, "", "", 5},
      {kBranchJoint, 3, R, "", "", 5},
      {kIndoorUnit, 4, L, "MEDIUM-STATIC-DUCT", "AD-56", 4},
      {kIndoorUnit, 4, R, "MEDIUM-STATIC-DUCT", "AD-45", 4},
      {kBranchJoint, 3, L, "", "", 4},
      {kMsBox, 7, L, "", "", 3},
      {kIndoorUnit, 8, 0, "4WAY-CASSETTE", "AC-71", 5},
      {kMsBox, 7, R, "", "", 3},
      {kIndoorUnit, 10, 0, "4WAY-CASSETTE", "AC-45", 5}}},
};

CUnitSystem* Build(CProject& project, const SystemPlan& plan, const ShotLanguage& language)
{
    auto owned = std::make_unique<CUnitSystem>(2);
    owned->m_szSystemName = ShotText(language, plan.english, plan.chinese);
    owned->m_szContents = QString::fromLatin1(plan.series);
    owned->m_szRefrigerant = QStringLiteral("R410A");
    COutUnit& outdoor = owned->m_OutUnit;
    outdoor.m_szProductName = QString::fromLatin1(plan.product);
    outdoor.m_szContents = owned->m_szContents;
    outdoor.m_szRefrigerant = owned->m_szRefrigerant;
    outdoor.m_szModel = QString::fromLatin1(plan.model);
    const CIndexContent row = g_pProductIndex->Find(outdoor.m_szProductName, outdoor.m_szContents,
                                                    outdoor.m_szRefrigerant);
    for (const ModelListItem& item : ReadModelList(StripCombinationSuffix(row.m_szTableName)))
        if (item.model == outdoor.m_szModel) {
            outdoor.m_szCapacityCoolLoad = item.cool;
            outdoor.m_szCapacityHeatLoad = item.heat;
        }
    owned->m_bIsThree = outdoor.IsThreePipe();
    CUnitSystem* system = project.AddUnitSystem(std::move(owned));
    auto root = std::make_unique<COutUnitMap>();
    root->m_pOutUnit = &system->m_OutUnit;
    std::vector<CEquipmentMap*> nodes;
    CEquipmentMap* top = root.get();
    system->AddEquipment(std::move(root));
    for (const NodePlan& n : plan.nodes) {
        std::unique_ptr<CEquipmentMap> node = CreateEquipmentNode(n.kind);
        node->m_Pipe.m_dbLength = n.length;
        if (n.kind == kIndoorUnit) {
            auto unitRow = std::make_unique<CRowData>();
            unitRow->m_szSystemName = system->m_szSystemName;
            CUnit& unit = unitRow->m_Unit;
            unit.m_szProductName = QString::fromLatin1(n.product);
            unit.m_szContents = system->m_szContents;
            unit.m_szRefrigerant = system->m_szRefrigerant;
            unit.m_szModel = QString::fromLatin1(n.model);
            unit.LoadSpecifications();
            static_cast<CInUnitMap&>(*node).m_pUnit = &unit;
            system->m_SystemRows.append(unitRow.get());
            project.m_RowList.push_back(std::move(unitRow));
        }
        CEquipmentMap* added = node.get();
        system->AddEquipment(std::move(node));
        (n.parent < 0 ? top : nodes[size_t(n.parent)])->SetChild(n.slot, added);
        nodes.push_back(added);
    }
    return system;
}

bool ShotsIn(const ShotLanguage& language, const QDir& out)
{
    bool ok = true;
    for (const SystemPlan& plan : kPlans) {
        ShotHost host;
        CProject project;
        project.SetHost(&host);
        CUnitSystem* system = Build(project, plan, language);
        project.RenumberUnitSystems();
        {
            CDrawingDlg page;
            host.page = &page;
            // Wide enough that the panel at its place leaves the drawing in view.
            page.resize(1480, 760);
            project.CurrentSystem().Set(system);
            page.show();
            QApplication::processEvents();
            if (page.CalculateSystem(1) != 1) {
                std::fprintf(stderr, "piping_docshots: %s does not calculate\n", plan.model);
                ok = false;
            }
            // The result panel, a window of its own, where the page's Calculation Result puts
            // it and as large as its result makes it.
            QImage shot = GrabShot(page);
            page.ToggleResultPanel();
            CDrawShowDialog& panel = *page.ResultPanel();
            const QImage result = GrabShot(panel);
            QPainter painter(&shot);
            painter.drawImage(page.mapFromGlobal(panel.pos()), result);
            painter.end();
            page.HideResultPanel();
            ok &= SaveShot(
                shot, out,
                QStringLiteral("%1-%2.png")
                    .arg(QString::fromLatin1(plan.file), QString::fromLatin1(language.suffix)));
            host.page = nullptr;
        }
        project.CurrentSystem().Set(nullptr);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(
        argc, argv, "piping_docshots",
        [](const QString& from, const QDir& out) {
            // The drawings go into a program folder of its own; the delivered one is only read.
            // The page's pictures come from the delivered resource file.
            SetAppDirectory(from);
            LoadResourceLibrary();
            QTemporaryDir folder;
            if (!CopyProgramFiles(from, folder.path(), "piping_docshots"))
                return 1;
            SetAppDirectory(folder.path());
            return ShotsInEachLanguage(
                "piping_docshots",
                [&out](const ShotLanguage& language) { return ShotsIn(language, out); },
                kWithLongestWords);
        },
        QSize(1920, 1080)); // holds the page, so the panel is placed as on a desktop
}
