// Save and open speed of a large project: 1,000 rooms on 10 floors, 1,500 rows, 100 systems
// of 15 units each on a chain of branch joints. And a file no real system makes: a chain of
// 32,766 joints, which must open, and lose its deepest part, in about the time of a real one.
#include "load/Room.h"
#include "project/Project.h"
#include "project/tests/ProjectBuilder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BuildProject(CProject& project)
{
    std::vector<CRoom*> rooms;
    for (int f = 0; f < 10; ++f) {
        CFloor* floor = project.AddFloor();
        for (int r = 0; r < 100; ++r) {
            CRoom* room = floor->AddRoom();
            room->m_szRoomName = QStringLiteral("Room %1").arg(room->m_nRoomNo);
            room->m_szLoad = QStringLiteral("3550");
            rooms.push_back(room);
        }
    }
    for (size_t i = 0; i < rooms.size(); ++i)
        project.SetRoomUnitCount(rooms[i], i % 2 ? 2 : 1); // 1,500 rows
    for (int s = 0; s < 100; ++s) {
        auto owned = std::make_unique<CUnitSystem>(2);
        CUnitSystem* system = project.AddUnitSystem(std::move(owned));
        system->m_szSystemName = QStringLiteral("System %1").arg(s + 1);
        system->m_OutUnit.m_szModel = QStringLiteral("OU-450");
        system->m_OutUnit.m_szCapacityCoolLoad = QStringLiteral("45.0");
        auto root = std::make_unique<COutUnitMap>();
        root->m_pOutUnit = &system->m_OutUnit;
        CEquipmentMap* parent = root.get();
        int slot = 0;
        system->AddEquipment(std::move(root));
        for (int u = 0; u < 15; ++u) {
            CRowData* row = project.m_RowList[size_t(s * 15 + u)].get();
            row->m_szSystemName = system->m_szSystemName;
            row->m_Unit.m_szModel = QStringLiteral("IU-28");
            row->m_Unit.m_szCapacityCoolLoad = QStringLiteral("2.8");
            system->m_SystemRows.append(row);
            auto joint = std::make_unique<CMP2Map>();
            auto unit = std::make_unique<CInUnitMap>();
            unit->m_pUnit = &row->m_Unit;
            unit->m_Pipe.m_szGasPipe = QStringLiteral("Φ12.7*1.0");
            parent->SetChild(slot, joint.get());
            joint->SetChild(CMP2Map::kLeft, unit.get());
            parent = joint.get();
            slot = CMP2Map::kRight;
            system->AddEquipment(std::move(joint));
            system->AddEquipment(std::move(unit));
        }
    }
    project.RenumberUnitSystems();
}

struct Fixture
{
    Fixture()
    {
        BuildProject(project);
        path = dir.filePath(QStringLiteral("large.csp"));
        project.Save(path);
    }
    QTemporaryDir dir;
    CProject project;
    QString path;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void BM_SaveProject(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.project.Save(f.path));
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

// The timer's save: it looks whether another program changed the file before it writes.
void BM_AutoSaveProject(benchmark::State& state)
{
    Fixture& f = Shared();
    f.project.m_szFilePath = f.path;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.project.AutoSave());
}
BENCHMARK(BM_AutoSaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state)
{
    Fixture& f = Shared();
    CProject opened;
    for (auto _ : state)
        benchmark::DoNotOptimize(opened.Load(f.path));
    state.counters["rows"] = double(opened.m_RowList.size());
    state.counters["lastIndoorNodeFound"] = double(opened.GetIndoorUnitNode(1499) != nullptr);
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

// Taken by every calculation of all systems, before and after, to tell which results stand:
// the project's settings once and each system's own.
void BM_CalculationFingerprint(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.project.CalculationInputs());
        for (const auto& system : f.project.UnitSystems())
            benchmark::DoNotOptimize(system->CalculationFingerprint());
    }
}
BENCHMARK(BM_CalculationFingerprint)->Unit(benchmark::kMillisecond);

// The chain's file, written by hand.
QString DeepChainFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("chain.csp"));
    CIDPEx tree;
    build::SystemByHand(tree, build::JointChain(CInterDpData::kMaxChildren - 2));
    tree.SaveFile(path);
    return path;
}

void BM_OpenDeepChain(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = DeepChainFile(dir);
    CProject opened;
    for (auto _ : state) {
        benchmark::DoNotOptimize(opened.Load(path));
        CUnitSystem& system = *opened.UnitSystems().front();
        benchmark::DoNotOptimize(system.m_EquipmentAr.front()->GetConnectedCapacity());
        benchmark::DoNotOptimize(system.RemoveEquipment(system.m_EquipmentAr[1].get()));
    }
    state.counters["nodes"] = double(opened.UnitSystems().front()->m_EquipmentAr.size());
}
BENCHMARK(BM_OpenDeepChain)->Unit(benchmark::kMillisecond);

void BM_SaveDeepChain(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = DeepChainFile(dir);
    CProject project;
    project.Load(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(project.Save(path));
}
BENCHMARK(BM_SaveDeepChain)->Unit(benchmark::kMillisecond);

} // namespace
