#include "reports/testing/SampleProject.h"

#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "diagrams/Controllers.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/piping/CalculationBatch.h"
#include "diagrams/piping/PipingCalculation.h"
#include "diagrams/piping/PipingCalculationHost.h"
#include "load/Room.h"
#include "project/Floor.h"
#include "project/Project.h"

#include <iterator>

struct SampleCatalogue::Parts
{
    CAdoConnection db;
    CProductIndex index;
    std::unique_ptr<CLanguage> language;
    bool ok = false;
};

SampleCatalogue::SampleCatalogue() : m_parts(std::make_unique<Parts>())
{
    m_parts->ok =
        m_parts->db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1) == 1;
    if (!m_parts->ok)
        return;
    SetProductDb(&m_parts->db);
    m_parts->language = std::make_unique<CLanguage>(QStringLiteral("English"));
    g_pLanguage = m_parts->language.get();
    m_parts->ok = LoadProductIndex(m_parts->index) == 1;
}

SampleCatalogue::~SampleCatalogue()
{
    g_pProductIndex = nullptr;
    g_pLanguage = nullptr;
    SetProductDb(nullptr);
}

bool SampleCatalogue::ok() const
{
    return m_parts->ok;
}

namespace {

struct Product
{
    const char* model;
    const char* product;
    const char* contents;
};

CUnitSystem* AddSystem(CProject& project, const QString& name, const Product& outdoor)
{
    CUnitSystem* system = project.AddUnitSystem(std::make_unique<CUnitSystem>(2));
    system->m_szSystemName = name;
    system->m_szContents = QString::fromLatin1(outdoor.contents);
    system->m_szRefrigerant = QStringLiteral("R410A");
    COutUnit& unit = system->m_OutUnit;
    unit.m_szModel = QString::fromLatin1(outdoor.model);
    unit.m_szProductName = QString::fromLatin1(outdoor.product);
    unit.m_szContents = system->m_szContents;
    unit.m_szRefrigerant = system->m_szRefrigerant;
    unit.LoadSpecifications();
    auto root = std::make_unique<COutUnitMap>();
    root->m_pOutUnit = &unit;
    system->AddEquipment(std::move(root));
    return system;
}

// A row of the room with its unit, in the system.
CRowData* AddRow(CProject& project, CRoom* room, CUnitSystem& system, const Product& indoor,
                 double coolKw, double heatKw)
{
    project.SetRoomUnitCount(room, project.CountRoomRows(room) + 1);
    CRowData* row = room->m_RowList.back();
    row->m_szSystemName = system.m_szSystemName;
    row->m_szCoolLoad = QString::number(coolKw, 'f', 1);
    row->m_szHeatLoad = QString::number(heatKw, 'f', 1);
    CUnit& unit = row->m_Unit;
    unit.m_szModel = QString::fromLatin1(indoor.model);
    unit.m_szProductName = QString::fromLatin1(indoor.product);
    unit.m_szContents = QString::fromLatin1(indoor.contents);
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_pRoom = room;
    unit.m_nStyle = 2; // a VRF unit, as the indoor-unit page chooses it
    unit.LoadSpecifications();
    row->m_szIUStyle = FindIndexContent(&unit).m_szBmp;
    system.m_SystemRows.append(row);
    return row;
}

CInUnitMap* HangUnit(CUnitSystem& system, CEquipmentMap* parent, int slot, CRowData* row,
                     double length)
{
    auto node = std::make_unique<CInUnitMap>();
    CInUnitMap* added = node.get();
    node->m_pUnit = &row->m_Unit;
    node->m_Pipe.m_dbLength = length;
    system.AddEquipment(std::move(node));
    parent->SetChild(slot, added);
    return added;
}

template <typename Node>
Node* HangPart(CUnitSystem& system, CEquipmentMap* parent, int slot, double length)
{
    auto node = std::make_unique<Node>();
    Node* added = node.get();
    node->m_Pipe.m_dbLength = length;
    system.AddEquipment(std::move(node));
    parent->SetChild(slot, added);
    return added;
}

// The rows on a chain of joints below the parent: each joint's left slot a unit, the last
// joint's right slot the last unit.
void Chain(CUnitSystem& system, CEquipmentMap* parent, int slot, const QList<CRowData*>& rows)
{
    CEquipmentMap* at = parent;
    int into = slot;
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        auto* joint = HangPart<CMP2Map>(system, at, into, i == 0 ? 10.0 : 4.0);
        HangUnit(system, joint, CMP2Map::kLeft, rows[i], 3.0);
        at = joint;
        into = CMP2Map::kRight;
    }
    HangUnit(system, at, into, rows.back(), 3.0);
}

// The rows on a balanced tree of joints below the parent's slot.
void Tree(CUnitSystem& system, CEquipmentMap* parent, int slot, const QList<CRowData*>& rows)
{
    if (rows.size() == 1) {
        HangUnit(system, parent, slot, rows.front(), 3.0);
        return;
    }
    auto* joint = HangPart<CMP2Map>(system, parent, slot, 3.0);
    const qsizetype half = rows.size() / 2;
    Tree(system, joint, CMP2Map::kLeft, rows.mid(0, half));
    Tree(system, joint, CMP2Map::kRight, rows.mid(half));
}

CRoom* AddRoom(CFloor* floor, const char* number, const char* name)
{
    CRoom* room = floor->AddRoom();
    room->m_szRoomNo = QString::fromLatin1(number);
    room->m_szRoomName = QString::fromLatin1(name);
    room->m_bLoadCalculate = 0;
    return room;
}

// Sizes and checks only: the available capacities come from the units' rated ones.
class SizingHost : public IPipingCalculationHost
{
public:
    void CalcAvailableCapacity(CUnitSystem& system, bool) override
    {
        for (CRowData* row : system.m_SystemRows) {
            row->m_Unit.m_szAvailableCoolLoad = row->m_Unit.m_szCapacityCoolLoad;
            row->m_Unit.m_szAvailableHeatLoad = row->m_Unit.m_szCapacityHeatLoad;
        }
        system.m_OutUnit.m_szAvailableCoolLoad = system.m_OutUnit.m_szCapacityCoolLoad;
        system.m_OutUnit.m_szAvailableHeatLoad = system.m_OutUnit.m_szCapacityHeatLoad;
    }
};

} // namespace

void BuildSampleProject(CProject& project)
{
    project.m_szProjectName = QStringLiteral("Harbour Offices");
    project.m_szProjectSite = QStringLiteral("12 Quay Road");
    project.m_szSurName = QStringLiteral("L. Chen");
    project.m_szJobTitle = QStringLiteral("HVAC engineer");
    project.m_szLocation = QStringLiteral("ShangHai");
    CFloor* ground = project.AddFloor();
    CFloor* first = project.AddFloor();

    const Product cassette{"AC-36", "4WAY-CASSETTE", "VRF-A"};
    const Product duct{"AD-28", "MEDIUM-STATIC-DUCT", "VRF-A"};
    const Product bigCassette{"AC-45", "4WAY-CASSETTE", "VRF-A"};
    const Product bigDuct{"AD-56", "MEDIUM-STATIC-DUCT", "VRF-A"};
    CUnitSystem* pump =
        AddSystem(project, QStringLiteral("Ground floor"), {"VOA-224", "OUTDOOR-6-22HP", "VRF-A"});
    QList<CRowData*> rows;
    rows << AddRow(project, AddRoom(ground, "G01", "Reception"), *pump, cassette, 3.4, 3.6);
    CRoom* open = AddRoom(ground, "G02", "Open office");
    rows << AddRow(project, open, *pump, cassette, 3.5, 3.8);
    rows << AddRow(project, open, *pump, cassette, 3.5, 3.8);
    rows << AddRow(project, AddRoom(ground, "G03", "Meeting room"), *pump, duct, 2.6, 2.9);
    Chain(*pump, pump->m_EquipmentAr.front().get(), 0, rows);

    CUnitSystem* recovery = AddSystem(project, QStringLiteral("First floor"),
                                      {"VRR-224", "HR-OUTDOOR-8-16HP", "VRF-R"});
    recovery->m_bIsThree = 1;
    rows.clear();
    for (const auto& [number, name] :
         {std::pair{"101", "Manager"}, std::pair{"102", "Server room"}, std::pair{"103", "Office"}})
        rows << AddRow(project, AddRoom(first, number, name), *recovery, bigCassette, 4.2, 4.6);
    CEquipmentMap* joint =
        HangPart<CMP2Map>(*recovery, recovery->m_EquipmentAr.front().get(), 0, 12.0);
    auto* box = HangPart<CMSMap>(*recovery, joint, CMP2Map::kLeft, 5.0);
    HangUnit(*recovery, box, 0, rows[0], 3.0);
    auto* second = HangPart<CMSMap>(*recovery, joint, CMP2Map::kRight, 6.0);
    Chain(*recovery, second, 0, rows.mid(1));

    CUnitSystem* water =
        AddSystem(project, QStringLiteral("Annex"), {"VWA-224", "WS-OUTDOOR-8-12HP", "VRF-W"});
    water->m_dbCoolInletWaterTempature = 30.0;
    water->m_dbHeatInletWaterTempature = 20.0;
    rows.clear();
    for (const auto& [number, name] :
         {std::pair{"104", "Archive"}, std::pair{"105", "Kitchen"}, std::pair{"106", "Lounge"}})
        rows << AddRow(project, AddRoom(first, number, name), *water, bigDuct, 5.1, 5.6);
    Chain(*water, water->m_EquipmentAr.front().get(), 0, rows);
    project.RenumberUnitSystems();
}

void AddCombinedSystem(CProject& project)
{
    CFloor* floor = project.AddFloor();
    CUnitSystem* system =
        AddSystem(project, QStringLiteral("Second floor"), {"VCA-728", "OUTDOOR-24-88HP", "VRF-A"});
    const Product duct{"AD-56", "MEDIUM-STATIC-DUCT", "VRF-A"};
    QList<CRowData*> rows;
    for (int n = 1; n <= 12; ++n) {
        const QByteArray number = QByteArray::number(200 + n);
        rows << AddRow(project, AddRoom(floor, number.constData(), "Studio"), *system, duct, 5.2,
                       5.8);
        rows.back()->m_szSCoolLoad = QStringLiteral("4.1"); // the sensible columns shown
    }
    Tree(*system, system->m_EquipmentAr.front().get(), 0, rows);
    project.RenumberUnitSystems();
}

void BuildLargeProject(CProject& project, int systems, int units)
{
    constexpr int kRoomsPerFloor = 100;
    const Product cassette{"AC-36", "4WAY-CASSETTE", "VRF-A"};
    // The smallest outdoor unit of the series that covers the cassettes' 3.6 kW each.
    const struct
    {
        const char* model;
        double coolKw;
    } outdoors[] = {{"VOA-400", 40.0},
                    {"VOA-450", 45.0},
                    {"VOA-504", 50.4},
                    {"VOA-560", 56.0},
                    {"VOA-615", 61.5}};
    const char* outdoor = outdoors[std::size(outdoors) - 1].model;
    for (const auto& [model, coolKw] : outdoors)
        if (coolKw >= 3.6 * units) {
            outdoor = model;
            break;
        }
    CFloor* floor = nullptr;
    int rooms = 0;
    for (int s = 0; s < systems; ++s) {
        CUnitSystem* system = AddSystem(project, QStringLiteral("System %1").arg(s + 1),
                                        {outdoor, "OUTDOOR-6-22HP", "VRF-A"});
        QList<CRowData*> rows;
        for (int u = 0; u < units; ++u, ++rooms) {
            if (rooms % kRoomsPerFloor == 0)
                floor = project.AddFloor();
            const QByteArray number = QByteArray::number((rooms / kRoomsPerFloor + 1) * 1000 +
                                                         rooms % kRoomsPerFloor + 1);
            CRoom* room = AddRoom(floor, number.constData(), "Office");
            // 28 m2 by the load indices of 120 W/m2 cooling and 130 W/m2 heating.
            room->m_bLoadCalculate = 1;
            room->m_szEstimateArea = QStringLiteral("28");
            room->m_szIndex = QStringLiteral("120");
            room->m_szHeatIndex = QStringLiteral("130");
            room->Calculate();
            rows << AddRow(project, room, *system, cassette, 3.4, 3.6);
        }
        Tree(*system, system->m_EquipmentAr.front().get(), 0, rows);
        for (const auto& node : system->m_EquipmentAr)
            if (node->m_nStyle == kIndoorUnit) {
                auto& unit = static_cast<CInUnitMap&>(*node);
                unit.m_szControlModel = QStringLiteral("WC-01");
                unit.m_bDrawController = 1;
            }
    }
    project.RenumberUnitSystems();
}

int CalculateSampleProject(CProject& project)
{
    SizingHost host;
    CPipingCalculation calculation(&host);
    const CCalculationBatch batch;
    int passed = 0;
    for (const auto& system : project.UnitSystems())
        passed += calculation.CalculateSystem(system.get(), 1);
    return passed;
}

void ChooseSampleControllers(CProject& project, CControllerCatalogue& catalogue)
{
    LoadControllerCatalogue(catalogue);
    for (const auto& system : project.UnitSystems())
        for (const auto& node : system->m_EquipmentAr)
            if (node->m_nStyle == kIndoorUnit) {
                auto& unit = static_cast<CInUnitMap&>(*node);
                unit.m_szControlModel =
                    unit.m_pUnit && unit.m_pUnit->m_szModel == QLatin1String("AD-28")
                        ? QStringLiteral("WC-02T")
                        : QStringLiteral("WC-01");
                unit.m_bDrawController = 1;
            }
    if (!catalogue.m_CentrAr.isEmpty())
        catalogue.m_CentrAr[0].m_nNum = 1;
    if (!catalogue.m_NetWorkAr.isEmpty())
        catalogue.m_NetWorkAr[0].m_nNum = 1;
}
