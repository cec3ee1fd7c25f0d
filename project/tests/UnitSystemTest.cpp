#include "core/services/ProductIndex.h"
#include "core/testing/InteractionRecorder.h"
#include "project/tests/ProjectBuilder.h"

#include <gtest/gtest.h>

namespace {

class UnitSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.SetHost(&host);
        room = build::Room(project.AddFloor(), QStringLiteral("Hall"));
        system = build::System(project, QStringLiteral("S1"));
    }

    InteractionRecorder user;
    FakeHost host;
    CProject project;
    CRoom* room = nullptr;
    CUnitSystem* system = nullptr;
};

TEST_F(UnitSystem, ScheduleHoldsTheWorkingHoursOf2001)
{
    const YearSeries& schedule = *system->m_dbSchedule;
    EXPECT_EQ(std::count(schedule.begin(), schedule.end(), 1.0), 2349);
    EXPECT_EQ(schedule[8], 1.0);
    EXPECT_EQ(schedule[16], 1.0);
    EXPECT_EQ(schedule[7], 0.0);
    EXPECT_EQ(schedule[17], 0.0);
    for (int h = 5 * 24; h < 7 * 24; ++h) // 6 and 7 January: a weekend
        EXPECT_EQ(schedule[size_t(h)], 0.0);
    EXPECT_EQ((*system->m_dbPrice)[4000], 0.7);
    EXPECT_EQ(system->m_dbCoolInletWaterTempature, 25.0);
}

TEST_F(UnitSystem, DrawingDirectlyGivesEachIndoorUnitARowWithoutRoom)
{
    host.selectionMode = 1;
    CUnit picked;
    picked.m_szModel = QStringLiteral("MI-28");
    picked.m_szCapacityCoolLoad = QStringLiteral("2.8");
    for (int i = 0; i < 2; ++i) {
        auto node = std::make_unique<CInUnitMap>();
        node->m_pUnit = &picked;
        system->AddEquipment(std::move(node));
    }
    ASSERT_EQ(system->m_SystemRows.size(), 2);
    const CRowData* second = system->m_SystemRows[1];
    EXPECT_EQ(second->m_szRoomName, QStringLiteral("Room2"));
    EXPECT_EQ(second->m_szFloorName, QStringLiteral("1"));
    EXPECT_EQ(second->m_szUnitCoolLoad, QStringLiteral("2.8"));
    EXPECT_EQ(system->m_EquipmentAr[2]->m_nTemp, 2);
    auto* node = static_cast<CInUnitMap*>(system->m_EquipmentAr[2].get());
    EXPECT_EQ(node->m_pUnit, &second->m_Unit);
    EXPECT_EQ(project.GetRowIndex(second), 1);

    build::Root(system)->SetChild(0, node);
    EXPECT_EQ(system->RemoveEquipment(node), 2);
    EXPECT_EQ(system->m_SystemRows.size(), 1);
    EXPECT_EQ(project.m_RowList.size(), 1u);
    EXPECT_EQ(build::Root(system)->Child(0)->m_nStyle, kEmptySlot);

    // A file may have another system list the same row and show its unit: it lets go too.
    CRowData* shared = system->m_SystemRows[0];
    CUnitSystem* other = build::System(project, QStringLiteral("S2"));
    build::Unit(other, build::Root(other), 0, shared);
    other->m_SystemRows.append(shared);
    auto* first = static_cast<CInUnitMap*>(system->m_EquipmentAr[1].get());
    ASSERT_EQ(first->m_pUnit, &shared->m_Unit);
    EXPECT_EQ(system->RemoveEquipment(first), 1);
    EXPECT_TRUE(project.m_RowList.empty());
    EXPECT_TRUE(other->m_SystemRows.isEmpty());
    EXPECT_EQ(other->GetIndoorUnitCount(), 0);
    EXPECT_EQ(build::Root(other)->Child(0)->m_nStyle, kEmptySlot);
}

TEST_F(UnitSystem, RemovingASubtreeFreesExactlyItAndLeavesAnEmptySlot)
{
    auto* joint = build::Hang<CMP2Map>(system, build::Root(system), 0);
    auto* lower = build::Hang<CMP2Map>(system, joint, CMP2Map::kLeft);
    build::Unit(system, joint, CMP2Map::kRight, build::Row(project, room));
    build::Unit(system, lower, CMP2Map::kRight, build::Row(project, room));
    auto* later = build::Hang<CMSMap>(system, lower, CMP2Map::kLeft);
    ASSERT_EQ(system->m_EquipmentAr.size(), 6u);

    EXPECT_EQ(system->RemoveEquipment(build::Root(system)), 6); // the outdoor unit stays
    EXPECT_EQ(system->RemoveEquipment(lower), 3);
    EXPECT_EQ(system->GetEquipmentIndex(later), -1);
    EXPECT_EQ(joint->Child(CMP2Map::kLeft)->m_nStyle, kEmptySlot);
    EXPECT_EQ(project.m_RowList.size(), 2u); // rows belong to the project
    EXPECT_EQ(system->RemoveEquipment(nullptr), 3);
    EXPECT_EQ(system->RemoveEquipmentNode(joint), 2);
    EXPECT_EQ(build::Root(system)->Child(0)->m_nStyle, kEmptySlot);
}

// One rule for every node the model frees, an empty slot included: its view leaves the
// window's canvas first, whether a node takes the slot's place or the slot's node is removed.
TEST_F(UnitSystem, FreedNodesAndSlotsTakeTheirViewsOffTheCanvas)
{
    auto* joint = build::Hang<CMP2Map>(system, build::Root(system), 0);
    joint->m_pView = FakeView(1);
    joint->Child(CMP2Map::kRight)->m_pView = FakeView(2);
    joint->Child(CMP2Map::kLeft)->m_pView = FakeView(3);
    build::Unit(system, joint, CMP2Map::kRight, build::Row(project, room));
    EXPECT_EQ(host.canvas.removed, std::vector<CNodeView*>{FakeView(2)});
    system->RemoveEquipment(joint);
    EXPECT_EQ(host.canvas.removed,
              (std::vector<CNodeView*>{FakeView(2), FakeView(1), FakeView(3)}));
}

TEST_F(UnitSystem, ControllersAreCountedAfreshEachTime)
{
    CControllerCatalogue catalogue;
    for (const char* model : {"KJR-10", "KJR-29", "KJR-90"}) {
        CControlStyle style;
        style.m_szModel = QString::fromLatin1(model);
        catalogue.m_ControllerAr.append(style);
    }
    auto* mp4 = build::Hang<CMP4Map>(system, build::Root(system), 0);
    const char* used[] = {"KJR-10", "KJR-10", "KJR-29"};
    for (int i = 0; i < 3; ++i)
        build::Unit(system, mp4, i, build::Row(project, room))->m_szControlModel =
            QString::fromLatin1(used[i]);
    EXPECT_EQ(system->CountControllers(catalogue), 2);
    EXPECT_EQ(system->CountControllers(catalogue), 2);
    EXPECT_EQ(catalogue.m_ControllerAr[0].m_nNum, 2);
    EXPECT_EQ(catalogue.m_ControllerAr[1].m_nNum, 1);
    EXPECT_EQ(catalogue.m_ControllerAr[2].m_nNum, 0);

    // The project's totals take every system, however often they are counted.
    CUnitSystem* second = build::System(project, QStringLiteral("S2"));
    build::Unit(second, build::Root(second), 0, build::Row(project, room))->m_szControlModel =
        QStringLiteral("KJR-29");
    catalogue.m_ControllerAr[2].m_bSelect = 1; // no unit uses it: not selected any more
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(project.CountControllers(catalogue), 2);
        EXPECT_EQ(catalogue.m_ControllerAr[0].m_nNum, 2);
        EXPECT_EQ(catalogue.m_ControllerAr[1].m_nNum, 2);
        EXPECT_EQ(catalogue.m_ControllerAr[2].m_bSelect, 0);
    }
}

TEST_F(UnitSystem, CandidatesAreTheSeriesIndoorVrfProductsInIndexOrder)
{
    auto indexRow = [](const char* product, const char* series, const char* refrigerant,
                       const char* inOrOut, const char* style) {
        CIndexContent row;
        row.m_szProductName = QString::fromLatin1(product);
        row.m_szContents = QString::fromLatin1(series);
        row.m_szRefrigerant = QString::fromLatin1(refrigerant);
        row.m_szInOrOut = QString::fromLatin1(inOrOut);
        row.m_szStyle = QString::fromLatin1(style);
        return row;
    };
    CProductIndex index;
    index.m_arrIndexContent = {indexRow("Duct", "V4+", "R410A", "IN", "VRF"),
                               indexRow("Cassette", "V4+", "R410A", "IN", "MULTI"),
                               indexRow("Outdoor", "V4+", "R410A", "OUT", "VRF"),
                               indexRow("Console", "v4+", "R410A", "IN", "VRF"),
                               indexRow("Floor", "V4+", "R22", "IN", "VRF"),
                               indexRow("Wall", "V4+", "R410A", "IN", "VRF")};
    g_pProductIndex = &index;
    system->m_szContents = QStringLiteral("V4+");
    system->m_szRefrigerant = QStringLiteral("R410A");
    system->BuildCandidateUnits();
    system->BuildCandidateUnits(); // rebuilt, not added to
    CUnitSystem* pasted = build::System(project, QStringLiteral("S2"));
    pasted->CopyFrom(*system);
    g_pProductIndex = nullptr;

    for (const CUnitSystem* held : {system, pasted}) {
        QStringList products;
        for (const auto& unit : held->m_CandidateAr) {
            products << unit->m_szProductName;
            EXPECT_EQ(unit->m_nStyle, 2);
            EXPECT_EQ(unit->m_szContents, QStringLiteral("V4+"));
            EXPECT_EQ(unit->m_szRefrigerant, QStringLiteral("R410A"));
        }
        EXPECT_EQ(products, (QStringList{"Duct", "Wall"}));
    }
}

TEST_F(UnitSystem, SumsSkipRowsWithoutUnitsAndCountEachRowOnce)
{
    CRowData* a = build::Row(project, room, "2.8", QStringLiteral("S1"));
    CRowData* b = build::Row(project, room, "5.6", QStringLiteral("S1"));
    a->m_szCoolLoad = QStringLiteral("2.5");
    b->m_szCoolLoad = QStringLiteral("4.5");
    b->m_szNoofIU = QStringLiteral("9");
    build::Unit(system, build::Root(system), 0, a)->m_LeftPt = {120, 0};
    EXPECT_DOUBLE_EQ(system->GetRowsCoolLoad(), 7.0);
    EXPECT_DOUBLE_EQ(system->GetRowsUnitCoolCapacity(), 8.4);
    EXPECT_DOUBLE_EQ(system->GetNodesCoolCapacity(), 2.8);
    EXPECT_EQ(system->GetMaxIndoorUnitLeft(), 120);
    EXPECT_EQ(system->GetRowIndexByUnit(&b->m_Unit), 1);
    EXPECT_EQ(system->ContainsUnit(&b->m_Unit), 0);
    system->RemoveRowByUnit(&a->m_Unit);
    EXPECT_EQ(system->FindRowByUnit(&a->m_Unit), nullptr);
}

TEST_F(UnitSystem, CopyBuildsItsOwnTreeAndRowsAndFreesOldRowsEverywhere)
{
    auto* mp4 = build::Hang<CMP4Map>(system, build::Root(system), 0);
    mp4->m_nCount = 3;
    auto* joint = build::Hang<CMP2Map>(system, mp4, 3);
    for (int i = 0; i < 3; ++i)
        build::Unit(system, mp4, i, build::Row(project, room, "2.2", QStringLiteral("S1")));
    build::Unit(system, joint, CMP2Map::kRight, build::Row(project, room, "2.2"));

    CUnitSystem* target = build::System(project, QStringLiteral("S2"));
    build::Row(project, room, "9.0", QStringLiteral("S2"));
    target->CopyFrom(*system);
    // The old row is gone from the project and its room; the copies have rows of their own.
    EXPECT_EQ(room->m_RowList.size(), 4);
    for (const auto& row : project.m_RowList)
        EXPECT_NE(row->m_Unit.m_szCapacityCoolLoad, QStringLiteral("9.0"));
    EXPECT_EQ(project.m_RowList.size(), 4u + 4u);
    ASSERT_EQ(target->m_EquipmentAr.size(), 7u);
    auto* copied = static_cast<CMP4Map*>(target->m_EquipmentAr[1].get());
    EXPECT_EQ(copied->m_nCount, 3);
    EXPECT_EQ(copied->m_pParent, target->m_EquipmentAr[0].get());
    for (int i = 0; i < 3; ++i) {
        auto* unit = static_cast<CInUnitMap*>(copied->Child(i));
        ASSERT_EQ(unit->m_nStyle, kIndoorUnit);
        EXPECT_EQ(unit->m_pParent, copied);
        EXPECT_EQ(unit->m_pSystem, target);
        EXPECT_EQ(target->FindRowByUnit(unit->m_pUnit)->m_Unit.m_szCapacityCoolLoad,
                  QStringLiteral("2.2"));
    }
    EXPECT_EQ(copied->Child(3)->m_pParent, copied); // a joint below a distributor too
    EXPECT_DOUBLE_EQ(target->GetNodesCoolCapacity(), 8.8);
}

// Without a project no row can own a copied unit, so the copy shows none rather than one freed.
TEST(UnitSystemWithoutProject, CopiedIndoorUnitsPointAtNoFreedUnit)
{
    ASSERT_EQ(g_pProject, nullptr);
    CRowData row;
    row.m_Unit.m_szCapacityCoolLoad = QStringLiteral("2.2");
    CUnitSystem source(2);
    source.AddEquipment(std::make_unique<COutUnitMap>());
    auto unit = std::make_unique<CInUnitMap>();
    unit->m_pUnit = &row.m_Unit;
    CInUnitMap* placed = unit.get();
    source.AddEquipment(std::move(unit));
    source.m_EquipmentAr[0]->SetChild(0, placed);

    CUnitSystem target(2);
    target.CopyFrom(source);
    ASSERT_EQ(target.m_EquipmentAr.size(), 2u);
    const auto* copied = static_cast<const CInUnitMap*>(target.m_EquipmentAr[1].get());
    EXPECT_EQ(copied->m_pUnit, nullptr);
    EXPECT_EQ(copied->m_pParent, target.m_EquipmentAr[0].get());
    EXPECT_TRUE(target.m_SystemRows.isEmpty());
}

} // namespace
