// Opens arbitrary node trees as projects and edits them. Whatever opens must hold together
// (every placed unit is a row's, every child knows its parent, no node hangs below the depth
// cap), survive the model's calculations and its edits (removing a subtree, copying a
// system, two-pipe conversion, unit counts, row deletion, in both selection methods), and
// save to a file that opens to the same file again.
//
// An input is the image of a node tree, or, when it begins with "GROW", a recipe for one
// system that a few bytes turn into hundreds of nodes: see Grow.
#include "core/base/IDPEx.h"
#include "core/base/Interaction.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/cipher/DatabaseBuilder.h"
#include "diagrams/Controllers.h"
#include "load/Room.h"
#include "project/Project.h"
#include "project/tests/ProjectBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Headless; a small catalogue so controller lists are read too; the selection method is the
// input's choice.
class FuzzHost : public IProjectHost
{
public:
    FuzzHost() { catalogue.m_CentrAr.resize(2); }
    int SelectionMode() const override { return selectionMode; }
    void SetSelectionMode(int) override {} // the input's choice holds
    CControllerCatalogue* ControllerCatalogue() override { return &catalogue; }
    CControllerCatalogue catalogue;
    int selectionMode = 0;
};

// Answers every question with OK, so that lowering a unit count deletes rows, and shows
// nothing.
class FuzzUser : public UserInteraction
{
public:
    MessageAnswer message(const MessageRequest&) override { return MessageAnswer::Ok; }
    QStringList chooseFiles(const FileRequest&) override { return {}; }
    bool choosePrinter(QObject*, QPrinter*) override { return false; }
    bool openWithDesktop(const QString&) override { return false; }
};

// Two-pipe models for the units that grown systems carry, so that conversions go through.
const char* const kTwoPipeMap = R"sql(
CREATE TABLE "_3To2_INDEX" (ID INTEGER PRIMARY KEY, "_3ProductName" TEXT, "_3Contents" TEXT,
    "_3Model" TEXT, "_INOROUT" TEXT, "_2ProductName" TEXT, "_2Contents" TEXT, "_2Model" TEXT);
INSERT INTO "_3To2_INDEX" ("_3ProductName", "_3Contents", "_3Model", "_INOROUT",
    "_2ProductName", "_2Contents", "_2Model") VALUES
    ('Duct', 'V3', 'IU-28', 'IN', 'Duct', 'V2', 'IU-28B'),
    ('Outdoor', 'V3', 'OU-280', 'OUT', 'Outdoor', 'V2', 'OU-280B');
)sql";

struct World
{
    World()
    {
        SetInteraction(&user);
        const QString path = folder.filePath(QStringLiteral("Product.mdb"));
        const QString key = QStringLiteral("fuzz"); // the fuzzer's own database
        Require(BuildDatabase(QFile::encodeName(path).toStdString(), key.toStdString(),
                              {{"map", kTwoPipeMap}})
                    .empty());
        Require(db.AdoConnect(BuildConnectionText(path, key), -1) == 1);
        SetProductDb(&db);
    }
    FuzzUser user;
    FuzzHost host;
    QTemporaryDir folder;
    CAdoConnection db;
};

// The recipe after "GROW": steps of four bytes, each appending (1 + the fourth byte) nodes of
// one kind (first byte: outdoor unit, indoor unit, branch joint, distributor, MS box, or a
// kind no node has), whose first two links (second and third bytes, signed) point that far
// from the node itself, 0 for none. Units show rows whose units the two-pipe map knows.
// Growth stops at kMaxGrownNodes, still past the depth cap, so that many inputs run each
// second; larger trees come as images.
constexpr int kMaxGrownNodes = 400;
static_assert(kMaxGrownNodes > kMaxPipingDepth + 1);

bool Grow(const uint8_t* data, size_t size, CIDPEx& tree)
{
    if (size < 4 || std::memcmp(data, "GROW", 4) != 0)
        return false;
    std::vector<build::SavedNode> nodes;
    for (size_t at = 4; at + 4 <= size; at += 4) {
        static const int kinds[] = {kOutdoorUnit, kIndoorUnit, kBranchJoint,
                                    kDistributor, kMsBox,      7};
        const int style = kinds[data[at] % std::size(kinds)];
        for (int n = 0; n <= data[at + 3] && int(nodes.size()) < kMaxGrownNodes; ++n) {
            const int here = int(nodes.size());
            auto link = [here](uint8_t offset) {
                return offset == 0 ? -1 : here + int(int8_t(offset));
            };
            nodes.push_back({style, {link(data[at + 1]), link(data[at + 2])}});
        }
    }
    build::SystemByHand(tree, nodes);
    int rows = 0;
    tree.GetInt("RowListContent", rows);
    auto unit = [&tree](const QString& node, const char* product, const char* model) {
        tree.SetString(node + QStringLiteral("\\m_szProductName"), QString::fromLatin1(product));
        tree.SetString(node + QStringLiteral("\\m_szContents"), QStringLiteral("V3"));
        tree.SetString(node + QStringLiteral("\\m_szModel"), QString::fromLatin1(model));
        tree.SetString(node + QStringLiteral("\\m_szCapacityCoolLoad"), QStringLiteral("2.8"));
    };
    for (int i = 0; i < rows; ++i)
        unit(QStringLiteral("RowListContent\\Row%1\\Unit").arg(i), "Duct", "IU-28");
    unit(QStringLiteral("UnitSystem\\System0\\Unit"), "Outdoor", "OU-280");
    tree.SetInt("UnitSystem\\System0\\m_bIsThree", 1);
    return true;
}

// The tree holds together, walked once from each node without a parent: every node is met
// once (no loop), no deeper than the cap, its children know it and are the system's own.
void Check(const CProject& project)
{
    std::unordered_set<const CUnit*> rowUnits;
    for (const auto& row : project.m_RowList)
        rowUnits.insert(&row->m_Unit);
    for (const auto& system : project.UnitSystems()) {
        std::unordered_set<const CEquipmentMap*> listed;
        for (const auto& node : system->m_EquipmentAr) {
            listed.insert(node.get());
            Require(node->m_pSystem == system.get());
            if (node->m_nStyle == kIndoorUnit)
                Require(rowUnits.count(static_cast<CInUnitMap&>(*node).m_pUnit) == 1);
            node->GetEquivalentLength();
        }
        size_t met = 0;
        for (const auto& top : system->m_EquipmentAr) {
            if (top->m_pParent)
                continue;
            top->GetConnectedCapacity();
            if (top->m_nStyle == kBranchJoint)
                static_cast<CMP2Map&>(*top).GetRowCount();
            std::vector<std::pair<const CEquipmentMap*, int>> pending{{top.get(), 0}};
            while (!pending.empty()) {
                const auto [node, depth] = pending.back();
                pending.pop_back();
                Require(depth <= kMaxPipingDepth && ++met <= listed.size());
                for (CEquipmentMap* child : node->RealChildren()) {
                    Require(child->m_pParent == node && listed.count(child) == 1);
                    pending.emplace_back(child, depth + 1);
                }
            }
        }
        Require(met == listed.size());
        QStringList messages;
        system->CheckCapacityRatios(messages);
        system->GetCombinationRatio();
    }
}

void Calculate(CProject& project)
{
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

// The editing operations of the pages and the system manager, each followed by the checks.
void Edit(CProject& project)
{
    const size_t systems = project.UnitSystems().size();
    for (size_t i = 0; i < systems && i < 2; ++i) {
        auto copy = std::make_unique<CUnitSystem>(2);
        copy->CopyFrom(*project.UnitSystems()[i]);
        project.AddUnitSystem(std::move(copy));
        Check(project);
    }
    if (systems > 0) {
        CUnitSystem& first = *project.UnitSystems().front();
        first.ConvertToTwoPipe();
        Check(project);
        if (first.m_EquipmentAr.size() > 1) {
            first.RemoveEquipment(first.m_EquipmentAr[first.m_EquipmentAr.size() / 2].get());
            Check(project);
            first.RemoveEquipment(first.m_EquipmentAr.back().get());
            Check(project);
        }
    }
    for (const auto& floor : project.Floors()) {
        if (floor->Rooms().empty())
            continue;
        CRoom* room = floor->Rooms().front().get();
        project.SetRoomUnitCount(room, project.CountRoomRows(room) + 2);
        Check(project);
        project.SetRoomUnitCount(room, 1);
        Check(project);
        break;
    }
    if (!project.m_RowList.empty()) {
        project.DeleteRow(project.m_RowList.front().get());
        Check(project);
    }
    Calculate(project);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static World world;
    CIDPEx tree;
    if (!Grow(data, size, tree) &&
        !tree.ReadImage(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    tree.SetString("VER", QStringLiteral("QJ1.0")); // reach past the version check
    world.host.selectionMode = size > 0 && data[size - 1] % 2 ? 1 : 0;
    QByteArray first;
    {
        CProject project;
        project.SetHost(&world.host);
        if (!project.ReadTree(tree))
            return 0;
        Check(project);
        Calculate(project);
        first = Image(project);
    }
    CIDPEx saved;
    Require(saved.Parse(first) != 0);
    CProject reopened;
    reopened.SetHost(&world.host);
    Require(reopened.ReadTree(saved) != 0);
    Require(Image(reopened) == first);
    Edit(reopened);
    return 0;
}
