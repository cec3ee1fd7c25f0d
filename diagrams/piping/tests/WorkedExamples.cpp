#include "diagrams/piping/tests/WorkedExamples.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/DatabaseSettings.h"
#include "diagrams/piping/PipeRuleRecords.h"
#include "selection/ModelList.h"

void WorkedExamples::SetUp()
{
    DeliveredCatalogue::SetUp();
    project = std::make_unique<CProject>();
}

void WorkedExamples::TearDown()
{
    project.reset();
    DeliveredCatalogue::TearDown();
}

Example WorkedExamples::Build(const char* product, const char* series, const char* model,
                              const std::vector<NodeSpec>& nodes)
{
    auto owned = std::make_unique<CUnitSystem>(2);
    CUnitSystem* system = owned.get();
    system->m_szSystemName = QString::fromLatin1(model);
    system->m_szContents = QString::fromLatin1(series);
    system->m_szRefrigerant = QStringLiteral("R410A");
    COutUnit& outdoor = system->m_OutUnit;
    outdoor.m_szProductName = QString::fromLatin1(product);
    outdoor.m_szContents = system->m_szContents;
    outdoor.m_szRefrigerant = system->m_szRefrigerant;
    outdoor.m_szModel = QString::fromLatin1(model);
    // As the outdoor-unit page assigns it: the capacities of the model list, where
    // combinations are listed by their own rows.
    const CIndexContent row =
        m_index.Find(outdoor.m_szProductName, outdoor.m_szContents, outdoor.m_szRefrigerant);
    for (const ModelListItem& item : ReadModelList(StripCombinationSuffix(row.m_szTableName))) {
        if (item.model == outdoor.m_szModel) {
            outdoor.m_szCapacityCoolLoad = item.cool;
            outdoor.m_szCapacityHeatLoad = item.heat;
        }
    }
    EXPECT_GT(LeadingNumber(outdoor.m_szCapacityCoolLoad), 0) << model;
    system->m_bIsThree = outdoor.IsThreePipe();
    auto root = std::make_unique<COutUnitMap>();
    root->m_pOutUnit = &outdoor;
    Example example{system, {{QStringLiteral("OU"), root.get()}}};
    system->AddEquipment(std::move(root));
    project->AddUnitSystem(std::move(owned));

    for (const NodeSpec& spec : nodes) {
        std::unique_ptr<CEquipmentMap> node = CreateEquipmentNode(spec.kind);
        CEquipmentMap* added = node.get();
        node->m_Pipe.m_dbLength = spec.length;
        node->m_Pipe.m_nBowCount = spec.elbows;
        node->m_Pipe.m_nOilElbowCount = spec.oilTraps;
        node->m_Coordinate[2] = spec.height;
        if (spec.kind == kIndoorUnit) {
            auto row = std::make_unique<CRowData>();
            row->m_szSystemName = system->m_szSystemName;
            CUnit& unit = row->m_Unit;
            unit.m_szProductName = QString::fromLatin1(spec.product);
            unit.m_szContents = system->m_szContents;
            unit.m_szRefrigerant = system->m_szRefrigerant;
            unit.m_szModel = QString::fromLatin1(spec.model);
            EXPECT_EQ(unit.LoadSpecifications(), 1);
            EXPECT_GT(LeadingNumber(unit.m_szCapacityCoolLoad), 0) << spec.model;
            static_cast<CInUnitMap*>(added)->m_pUnit = &unit;
            system->m_SystemRows.append(row.get());
            project->m_RowList.push_back(std::move(row));
        }
        system->AddEquipment(std::move(node));
        CEquipmentMap* parent = example[spec.parent];
        EXPECT_TRUE(parent) << spec.name;
        if (parent)
            parent->SetChild(spec.slot, added);
        example.nodes.insert(QString::fromLatin1(spec.name), added);
    }
    project->RenumberUnitSystems();
    return example;
}

constexpr int L = CMP2Map::kLeft;
constexpr int R = CMP2Map::kRight;

// 8 HP heat pump, its first branch joint J1 and 8 indoor units of 22.8 kW in all:
//   OU - J1 - left J2 - a; J2 - J3 - b; J3 - J4 - c, d
//           - right J5 - e; J5 - J6 - f; J6 - J7 - g, h
// a to d one floor (3 m) below the outdoor unit, e to h two floors (6 m).
Example WorkedExamples::HeatPump()
{
    const char* wall = "WALL-MOUNTED";
    const char* cassette = "4WAY-CASSETTE";
    const char* slim = "SLIM-DUCT";
    const char* duct = "MEDIUM-STATIC-DUCT";
    return Build("OUTDOOR-6-22HP", "VRF-A", "VOA-224",
                 {{"J1", kBranchJoint, "OU", 0, "", "", 10, 0, 0, 1},
                  {"J2", kBranchJoint, "J1", L, "", "", 3, 0, 2},
                  {"a", kIndoorUnit, "J2", L, wall, "AW-28", 4, -3},
                  {"J3", kBranchJoint, "J2", R, "", "", 3},
                  {"b", kIndoorUnit, "J3", L, wall, "AW-22", 3, -3},
                  {"J4", kBranchJoint, "J3", R, "", "", 3},
                  {"c", kIndoorUnit, "J4", L, cassette, "AC-36", 12, -3},
                  {"d", kIndoorUnit, "J4", R, cassette, "AC-28", 3, -3},
                  {"J5", kBranchJoint, "J1", R, "", "", 3},
                  {"e", kIndoorUnit, "J5", L, slim, "AS-22", 4, -6},
                  {"J6", kBranchJoint, "J5", R, "", "", 3},
                  {"f", kIndoorUnit, "J6", L, slim, "AS-28", 3, -6},
                  {"J7", kBranchJoint, "J6", R, "", "", 3},
                  {"g", kIndoorUnit, "J7", L, duct, "AD-36", 5, -6, 0, 1},
                  {"h", kIndoorUnit, "J7", R, duct, "AD-28", 6, -6}});
}

// A 24 HP combination of two 12 HP modules, a four-way distributor on the first joint's left:
//   OU - J1 - left D - four 4.5 kW wall units (w1 to w4)
//           - right J2 - left x (14 kW); J2 - J3 - y (12.5 kW), z (7.1 kW)
// The distributor's units 3 m above the outdoor unit, the others 6 m.
Example WorkedExamples::Combination()
{
    const char* wall = "WALL-MOUNTED";
    const char* cassette = "4WAY-CASSETTE";
    return Build("OUTDOOR-24-88HP", "VRF-A", "VCA-670",
                 {{"J1", kBranchJoint, "OU", 0, "", "", 20},
                  {"D", kDistributor, "J1", L, "", "", 10},
                  {"w1", kIndoorUnit, "D", 0, wall, "AW-45", 5, 3},
                  {"w2", kIndoorUnit, "D", 1, wall, "AW-45", 5, 3},
                  {"w3", kIndoorUnit, "D", 2, wall, "AW-45", 5, 3},
                  {"w4", kIndoorUnit, "D", 3, wall, "AW-45", 5, 3},
                  {"J2", kBranchJoint, "J1", R, "", "", 15},
                  {"x", kIndoorUnit, "J2", L, cassette, "AC-140", 8, 6},
                  {"J3", kBranchJoint, "J2", R, "", "", 20},
                  {"y", kIndoorUnit, "J3", L, cassette, "AC-125", 8, 6},
                  {"z", kIndoorUnit, "J3", R, "MEDIUM-STATIC-DUCT", "AD-71", 8, 6}});
}

// A 10 HP heat-recovery (three-pipe) unit; MS boxes on J0's left and below J3, which hangs on
// the left of J1 while J1's right joint J2 feeds units without MS boxes:
//   OU - J0 - left M0 - o
//           - right J1 - right J2 - p, q
//                      - left J3 - left M1 - r; right M2 - s
// o, p and q 4 m below the outdoor unit, r and s 8 m.
Example WorkedExamples::HeatRecovery()
{
    const char* duct = "MEDIUM-STATIC-DUCT";
    const char* cassette = "4WAY-CASSETTE";
    return Build("HR-OUTDOOR-8-16HP", "VRF-R", "VRR-280",
                 {{"J0", kBranchJoint, "OU", 0, "", "", 15},
                  {"M0", kMsBox, "J0", L, "", "", 3},
                  {"o", kIndoorUnit, "M0", 0, "WALL-MOUNTED", "AW-28", 4, -4},
                  {"J1", kBranchJoint, "J0", R, "", "", 5},
                  {"J2", kBranchJoint, "J1", R, "", "", 5},
                  {"p", kIndoorUnit, "J2", L, duct, "AD-56", 4, -4},
                  {"q", kIndoorUnit, "J2", R, duct, "AD-45", 4, -4},
                  {"J3", kBranchJoint, "J1", L, "", "", 4},
                  {"M1", kMsBox, "J3", L, "", "", 3},
                  {"r", kIndoorUnit, "M1", 0, cassette, "AC-71", 5, -8},
                  {"M2", kMsBox, "J3", R, "", "", 3},
                  {"s", kIndoorUnit, "M2", 0, cassette, "AC-45", 5, -8}});
}

QString WorkedExamples::Sizes(const CEquipmentMap* node)
{
    const PIPE& p = node->m_Pipe;
    return p.m_szLiquitPipe + QLatin1Char('/') + p.m_szGasPipe + QLatin1Char('/') + p.m_szGasPipe1;
}

double WorkedExamples::Charge(const char* set, const char* style, const QString& pipetype)
{
    const CPipeFillLoadData charges(QString::fromLatin1(set));
    const QList<CPipeFill>& rows =
        QByteArray(style) == "LIQUID" ? charges.m_Liquid : charges.m_Branch;
    for (const CPipeFill& row : rows)
        if (row.m_szPipetype == pipetype)
            return LeadingNumber(row.m_szVal);
    return -1;
}

void WorkedExamples::ExpectSizes(const Example& example, const QHash<QString, QString>& sizes)
{
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        EXPECT_EQ(Sizes(example.nodes.value(it.key())), it.value()) << it.key().toStdString();
}

void WorkedExamples::ExpectModels(const Example& example, const QHash<QString, QString>& models)
{
    for (auto it = models.begin(); it != models.end(); ++it)
        EXPECT_EQ(static_cast<const CBranchMap*>(example.nodes.value(it.key()))->m_szModel,
                  it.value())
            << it.key().toStdString();
}

void WorkedExamples::ExpectOutcomes(const std::function<Example()>& build,
                                    const std::vector<LimitCase>& cases,
                                    const std::function<QString(const Example&)>& after)
{
    for (const LimitCase& k : cases) {
        SCOPED_TRACE(k.what);
        user.messages.clear();
        const Example ex = build();
        k.change(ex);
        const QString message = QString::fromUtf8(k.message);
        EXPECT_EQ(calculation.CalculateSystem(ex.system, 1), message.isEmpty() ? 1 : 0);
        EXPECT_EQ(user.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (after) {
            EXPECT_EQ(after(ex), k.after);
        }
    }
}

Change SetLength(const char* name, double metres)
{
    return [=](const Example& ex) {
        ex[name]->m_Pipe.m_dbLength = metres;
    };
}

Change SetLengths(const std::vector<std::pair<const char*, double>>& lengths)
{
    return [=](const Example& ex) {
        for (const auto& [name, metres] : lengths)
            ex[name]->m_Pipe.m_dbLength = metres;
    };
}

Change SetHeights(const std::vector<const char*>& names, double height)
{
    return [=](const Example& ex) {
        for (const char* name : names)
            ex[name]->m_Coordinate[2] = height;
    };
}

Change Both(const Change& first, const Change& second)
{
    return [=](const Example& ex) {
        first(ex);
        second(ex);
    };
}

void WorkedExamples::ExpectCharges(const char* set, const std::vector<ChargeFigure>& figures)
{
    for (const ChargeFigure& figure : figures)
        EXPECT_EQ(Charge(set, figure.style, QString::fromUtf8(figure.pipetype)), figure.kg)
            << figure.pipetype;
}

bool WorkedExamples::CalculatedQuietly(const Example& example)
{
    user.messages.clear();
    const int passed = calculation.CalculateSystem(example.system, 1);
    EXPECT_EQ(user.messageTexts(), QStringList());
    return passed == 1 && user.messages.isEmpty();
}
