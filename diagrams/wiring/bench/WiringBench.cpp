// The wiring diagrams of a large project on the delivered catalogue: 100 systems, each a
// three-module combination with eight wall units, half of them with a drawn controller.
// - Laid out, wired and painted, as the system manager's Calculate All lays out every
//   system. Goal: all 100 systems under 200 ms.
// - The same with each system's drawings written (a metafile of about 1 MB and its bitmap of
//   about 4 MB), which disk and the metafile's playback bound: a figure per system.
#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/framework/Container.h"
#include "diagrams/framework/DiagramPicture.h"
#include "diagrams/wiring/WiringDiagram.h"
#include "project/tests/ProjectBuilder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSystems = 100;
constexpr int kUnits = 8;

// The delivered databases and pictures in a program folder of the benchmark's own, and a
// project of kSystems systems on them.
class WiringProject
{
public:
    WiringProject()
    {
        m_ok = m_folder.copyFromBuild(QStringLiteral("Product.mdb")) &&
               m_db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1) == 1;
        for (const QString& name :
             QDir(BuiltProgramDir() + QStringLiteral("/bmp")).entryList(QDir::Files))
            m_ok = m_ok && m_folder.copyFromBuild(QStringLiteral("bmp/") + name);
        if (!m_ok)
            return;
        SetProductDb(&m_db);
        m_language = std::make_unique<CLanguage>(QStringLiteral("English"));
        g_pLanguage = m_language.get();
        m_ok = LoadProductIndex(m_index) == 1;
        CControlStyle wired;
        wired.m_szModel = QStringLiteral("WC-01");
        wired.m_szBmp = QStringLiteral("ctrl_wired.bmp");
        m_host.catalogue.m_ControllerAr << wired;
        m_project.SetHost(&m_host);
        CRoom* room = build::Room(m_project.AddFloor(), QStringLiteral("Hall"));
        room->m_szRoomNo = QStringLiteral("101");
        for (int s = 0; s < kSystems; ++s)
            addSystem(room, QStringLiteral("S%1").arg(s + 1));
    }
    ~WiringProject()
    {
        g_pProductIndex = nullptr;
        g_pLanguage = nullptr;
        SetProductDb(nullptr);
    }
    bool ok() const { return m_ok; }
    CProject& project() { return m_project; }

private:
    void addSystem(CRoom* room, const QString& name)
    {
        CUnitSystem* system = build::System(m_project, name);
        COutUnit& outdoor = system->m_OutUnit;
        outdoor.m_szProductName = QStringLiteral("OUTDOOR-24-88HP");
        outdoor.m_szContents = QStringLiteral("VRF-A");
        outdoor.m_szRefrigerant = QStringLiteral("R410A");
        outdoor.m_szModel = QStringLiteral("VCA-1300");
        for (int i = 0; i < kUnits; ++i) {
            CUnit& unit = build::Row(m_project, room, "2.8", name)->m_Unit;
            unit.m_szProductName = QStringLiteral("WALL-MOUNTED");
            unit.m_szContents = QStringLiteral("VRF-A");
            unit.m_szRefrigerant = QStringLiteral("R410A");
            unit.m_szModel = QStringLiteral("AW-28");
            auto node = std::make_unique<CInUnitMap>();
            node->m_nNo = i + 1;
            node->m_pUnit = &unit;
            if (i % 2 == 0) {
                node->m_szControlModel = QStringLiteral("WC-01");
                node->m_bDrawController = 1;
            }
            system->AddEquipment(std::move(node));
        }
    }

    TempProgramFolder m_folder;
    CAdoConnection m_db;
    CProductIndex m_index;
    std::unique_ptr<CLanguage> m_language;
    FakeHost m_host;
    CProject m_project;
    bool m_ok = false;
};

// Every system's diagram built, its drawings written or its picture painted. Each system's
// first unit is given another number each round, so that no drawing is found current.
void DrawAll(benchmark::State& state, bool write)
{
    WiringProject fixture;
    if (!fixture.ok()) {
        state.SkipWithError("no delivered catalogue in the built program folder");
        return;
    }
    CContainer container;
    CWiringDiagram diagram(container);
    const int systems = int(state.range(0));
    const auto& all = fixture.project().UnitSystems();
    int round = 0;
    QImage picture; // a canvas kept from system to system, as a window's is
    for (auto _ : state) {
        ++round;
        for (int s = 0; s < systems; ++s) {
            CUnitSystem* system = all[size_t(s)].get();
            static_cast<CInUnitMap&>(*system->m_EquipmentAr[1]).m_nNo = round;
            diagram.SetSystem(system);
            diagram.LayoutUnits(fixture.project());
            diagram.RefreshUnits(fixture.project());
            if (write) {
                if (!diagram.BuildWires(fixture.project())) {
                    state.SkipWithError("a drawing was not written");
                    return;
                }
                continue;
            }
            diagram.RouteWires(fixture.project());
            const QSize size = DiagramPicturePixels(DiagramPictureFrame(container));
            if (picture.size() != size)
                picture = QImage(size, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            PaintDiagram(painter, container, 1.0);
            benchmark::DoNotOptimize(picture.constBits());
        }
    }
    diagram.SetSystem(nullptr);
    state.counters["per system"] =
        benchmark::Counter(double(systems), benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
}

void BM_WiringPainted(benchmark::State& state)
{
    DrawAll(state, false);
}
BENCHMARK(BM_WiringPainted)->Arg(kSystems)->Unit(benchmark::kMillisecond);

void BM_WiringWritten(benchmark::State& state)
{
    DrawAll(state, true);
}
BENCHMARK(BM_WiringWritten)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
