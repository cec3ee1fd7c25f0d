// Opens arbitrary node trees as projects. Whatever opens must hold together (every placed
// unit is a row's, every child knows its parent), survive the model's calculations and a
// row deletion, and save to a file that opens to the same file again.
#include "core/base/IDPEx.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"

#include <cstdlib>

namespace {

// Headless; a small catalogue so controller lists are read too.
class FuzzHost : public IProjectHost
{
public:
    FuzzHost() { catalogue.m_CentrAr.resize(2); }
    CControllerCatalogue* ControllerCatalogue() override { return &catalogue; }
    CControllerCatalogue catalogue;
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckAndExercise(CProject& project)
{
    for (const auto& system : project.UnitSystems()) {
        for (const auto& node : system->m_EquipmentAr) {
            Require(node->m_pSystem == system.get());
            if (node->m_nStyle == kIndoorUnit)
                Require(FindRowByUnit(project.m_RowList, static_cast<CInUnitMap&>(*node).m_pUnit) >=
                        0);
            for (CEquipmentMap* child : node->RealChildren())
                Require(child->m_pParent == node.get() && system->GetEquipmentIndex(child) >= 0);
            node->GetConnectedCapacity();
            node->GetEquivalentLength();
        }
        QStringList messages;
        system->CheckCapacityRatios(messages);
        system->GetCombinationRatio();
    }
    for (const auto& row : project.m_RowList)
        row->CheckCapacity();
    project.RenumberRows();
}

QByteArray Image(const CProject& project)
{
    CIDPEx tree;
    project.WriteTree(tree);
    QByteArray image;
    Require(tree.Serialize(image) != 0);
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzHost host;
    CIDPEx tree;
    if (!tree.ReadImage(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    tree.SetString("VER", QStringLiteral("QJ1.0")); // reach past the version check
    QByteArray first;
    {
        CProject project;
        project.SetHost(&host);
        if (!project.ReadTree(tree))
            return 0;
        CheckAndExercise(project);
        first = Image(project);
    }
    CIDPEx saved;
    Require(saved.Parse(first) != 0);
    CProject reopened;
    reopened.SetHost(&host);
    Require(reopened.ReadTree(saved) != 0);
    Require(Image(reopened) == first);

    if (!reopened.m_RowList.empty()) {
        reopened.DeleteRow(reopened.m_RowList.front().get());
        CheckAndExercise(reopened);
    }
    return 0;
}
