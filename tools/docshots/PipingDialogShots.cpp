// piping_dialog_docshots <program folder> <out folder>
// The property dialogs of the piping drawing on a small system of the delivered catalogue, in
// English and in Chinese: piping-<dialog>-<lang>.png for the indoor unit, the joint, the
// distributor, the outdoor unit, its module pipes and a pipe.

#include "core/base/AppPaths.h"
#include "diagrams/piping/PipingCalculation.h"
#include "diagrams/properties/ui/BranchNodeDlg.h"
#include "diagrams/properties/ui/IndoorUnitDlg.h"
#include "diagrams/properties/ui/ModulePipesDlg.h"
#include "diagrams/properties/ui/OutdoorUnitDlg.h"
#include "diagrams/properties/ui/PipeDlg.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "selection/RowData.h"
#include "tools/docshots/ShotKit.h"

#include <cstdio>

namespace {

void Describe(CUnit& unit, const char* product, const char* model)
{
    unit.m_nStyle = 2;
    unit.m_szContents = QStringLiteral("VRF-A");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_szProductName = QString::fromLatin1(product);
    unit.m_szModel = QString::fromLatin1(model);
    unit.LoadSpecifications();
}

CUnitSystem* AddSystem(CProject& project, const char* product, const char* model)
{
    auto system = std::make_unique<CUnitSystem>(2);
    system->m_szSystemName = QStringLiteral("SYSTEM%1").arg(project.UnitSystems().size() + 1);
    system->m_szContents = QStringLiteral("VRF-A");
    system->m_szRefrigerant = QStringLiteral("R410A");
    Describe(system->m_OutUnit, product, model);
    system->m_bIsThree = system->m_OutUnit.IsThreePipe();
    auto root = std::make_unique<COutUnitMap>();
    root->m_pOutUnit = &system->m_OutUnit;
    system->AddEquipment(std::move(root));
    return project.AddUnitSystem(std::move(system));
}

template <typename Node>
Node* Hang(CUnitSystem* system, CEquipmentMap* parent, int slot, double length)
{
    auto node = std::make_unique<Node>();
    Node* added = node.get();
    node->m_Pipe.m_dbLength = length;
    system->AddEquipment(std::move(node));
    parent->SetChild(slot, added);
    return added;
}

CInUnitMap* Indoor(CProject& project, CUnitSystem* system, CEquipmentMap* parent, int slot,
                   const char* model, double length)
{
    auto row = std::make_unique<CRowData>();
    row->m_szSystemName = system->m_szSystemName;
    Describe(row->m_Unit, "4WAY-CASSETTE", model);
    system->m_SystemRows.append(row.get());
    CInUnitMap* node = Hang<CInUnitMap>(system, parent, slot, length);
    node->m_pUnit = &row->m_Unit;
    node->m_nNo = system->GetIndoorUnitCount();
    project.m_RowList.push_back(std::move(row));
    return node;
}

QImage Shot(QWidget& dialog)
{
    dialog.adjustSize();
    QImage image = GrabShot(dialog);
    dialog.hide();
    return image;
}

// The dialogs on a system of a heat pump, a joint, a unit and a distributor with three units,
// calculated, and on a combined outdoor unit.
bool Shots(const ShotLanguage& language, const QDir& out)
{
    CProject project;
    project.m_nSelection = 1; // drawing directly: models can be changed in the dialogs
    CUnitSystem* system = AddSystem(project, "OUTDOOR-6-22HP", "VOA-224");
    auto* joint = Hang<CMP2Map>(system, system->m_EquipmentAr.front().get(), 0, 12.0);
    CInUnitMap* office = Indoor(project, system, joint, CMP2Map::kLeft, "AC-56", 6.5);
    office->m_szRoomName = ShotText(language, "Office A", "办公室A");
    auto* distributor = Hang<CMP4Map>(system, joint, CMP2Map::kRight, 4.0);
    distributor->m_nCount = 3;
    for (int slot = 0; slot < 3; ++slot)
        Indoor(project, system, distributor, slot, "AC-36", 3.0 + slot);
    if (CPipingCalculation().CalculateSystem(system, 1) != 1)
        std::fprintf(stderr, "piping_dialog_docshots: the system's calculation did not pass\n");
    office->m_Pipe.m_nPipeNo = 2; // numbered as the editor's Calculate numbers them
    CUnitSystem* combined = AddSystem(project, "OUTDOOR-24-88HP", "VCA-728");
    combined->m_OutUnit.BuildModules();

    const auto name = [&language](const char* dialog) {
        return QStringLiteral("piping-%1-%2.png")
            .arg(QLatin1String(dialog), QLatin1String(language.suffix));
    };
    CIndoorUnitDlg indoor(*office, nullptr);
    CBranchNodeDlg branch(*joint, nullptr);
    CBranchNodeDlg four(*distributor, nullptr);
    COutdoorUnitDlg outdoor(*static_cast<COutUnitMap*>(system->m_EquipmentAr.front().get()),
                            nullptr);
    CPipeDlg pipe(*office, nullptr);
    const std::pair<CPropertyDlg*, const char*> dialogs[] = {{&indoor, "indoor-unit"},
                                                             {&branch, "joint"},
                                                             {&four, "distributor"},
                                                             {&outdoor, "outdoor-unit"},
                                                             {&pipe, "pipe"}};
    bool ok = true;
    for (const auto& [dialog, file] : dialogs) {
        dialog->ShowWindow(true);
        ok = SaveShot(Shot(*dialog), out, name(file)) && ok;
    }
    CModulePipesDlg modules(combined->m_OutUnit);
    ok = SaveShot(Shot(modules), out, name("module-pipes")) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "piping_dialog_docshots",
                       [](const QString& programFolder, const QDir& out) {
                           SetAppDirectory(programFolder);
                           return ShotsInEachLanguage("piping_dialog_docshots",
                                                      [&out](const ShotLanguage& language) {
                                                          return Shots(language, out);
                                                      });
                       });
}
