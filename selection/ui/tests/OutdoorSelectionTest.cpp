#include "selection/ui/OutdoorSelection.h"

#include "core/base/tests/PrintQString.h"
#include "core/services/Units.h"
#include "selection/ModelList.h"
#include "selection/tests/DeliveredCatalogue.h"
#include "selection/ui/tests/SelectionProject.h"

namespace {

class OutdoorSelection : public DeliveredCatalogue, protected SelectionProject
{
protected:
    void SetUp() override
    {
        DeliveredCatalogue::SetUp();
        if (IsSkipped())
            return;
        floor = project.AddFloor();
    }

    // A VRF-A system of rows of the capacities on the outdoor model.
    CUnitSystem* System(const QString& name, const QStringList& capacities, const char* model,
                        const char* product = "OUTDOOR-6-22HP", const char* rated = nullptr)
    {
        CUnitSystem* system = build::System(project, name);
        system->m_szContents = "VRF-A";
        system->m_szRefrigerant = "R410A";
        system->m_nSystemStyle = 2;
        COutUnit& out = system->m_OutUnit;
        out.m_szModel = model;
        out.m_szProductName = product;
        out.m_szContents = "VRF-A";
        out.m_szRefrigerant = "R410A";
        if (rated)
            out.m_szCapacityCoolLoad = rated;
        CRoom* room = build::Room(floor, name);
        for (const QString& capacity : capacities) {
            CRowData* row = build::Row(project, room, capacity.toLatin1().constData(), name);
            row->m_Unit.m_szCapacityHeatLoad = QString::number(capacity.toDouble() * 1.1);
        }
        return system;
    }

    CFloor* floor = nullptr;
};

TEST_F(OutdoorSelection, ProductsAndModelsOfTheSystemsFamily)
{
    CUnitSystem* system = System("S1", {"2.8"}, "");
    EXPECT_EQ(OutdoorProducts(m_index, *system),
              (QStringList{"OUTDOOR-6-22HP", "OUTDOOR-24-88HP"}));
    // The combined units' index table ends in COMBINATION: its models are in the table named
    // up to that word.
    const QList<ModelListItem> combined = OutdoorModels(m_index, *system, "OUTDOOR-24-88HP");
    ASSERT_FALSE(combined.isEmpty());
    EXPECT_EQ(combined.front().model, "VCA-670");
    EXPECT_EQ(combined.front().cool, "67.0");
    EXPECT_TRUE(OutdoorModels(m_index, *system, "NO-SUCH-PRODUCT").isEmpty());

    // A system of another family gets nothing from this page, so no outdoor unit of another
    // series can be given to it.
    system->m_nSystemStyle = 1;
    EXPECT_TRUE(OutdoorProducts(m_index, *system).isEmpty());
}

TEST_F(OutdoorSelection, AssigningAModelTakesItsFeatures)
{
    CUnitSystem* system = System("S1", {"2.8"}, "");
    system->m_szContents = "VRF-R";
    const QList<ModelListItem> models = OutdoorModels(m_index, *system, "HR-OUTDOOR-8-16HP");
    ASSERT_GE(models.size(), 2);
    AssignOutdoorModel(*system, "HR-OUTDOOR-8-16HP", models[1]);
    const COutUnit& out = system->m_OutUnit;
    EXPECT_EQ(out.m_szModel, "VRR-280");
    EXPECT_EQ(out.m_szCapacityCoolLoad, "28.0");
    EXPECT_EQ(out.m_szCapacityHeatLoad, "31.5");
    EXPECT_EQ(out.m_szProductName, "HR-OUTDOOR-8-16HP");
    EXPECT_EQ(out.m_szContents, "VRF-R");
    EXPECT_EQ(out.m_szRefrigerant, "R410A");
    EXPECT_EQ(system->m_bIsThree, 1);
    EXPECT_EQ(system->m_bIsMP4, 0);
    EXPECT_EQ(out.m_nMaxInUnitCount, 16);
}

TEST_F(OutdoorSelection, KeyFiguresInThePowerUnit)
{
    CUnitSystem* system = System("S1", {"2.8", "5.6"}, "VOA-280", "OUTDOOR-6-22HP", "28.0");
    EXPECT_EQ(OutdoorInfoLines(*system),
              (QStringList{"VOA-280", "Cooling Load: 8.4 kW", "Heating Load: 9.24 kW",
                           "Capacity Cooling: 28 kW", "Max.quantity of IU connected:16",
                           "Refrigerant:R410A", "Combination Ratio:30.0%", "Power:380-415/3/50"}));
    SetUnitChoiceSource([] { return UnitChoice{0, 1}; }); // W
    EXPECT_EQ(OutdoorInfoLines(*system).value(1), "Cooling Load: 8400 W");
    SetUnitChoiceSource(nullptr);

    CUnitSystem* bare = System("S2", {"2.8"}, "", "OUTDOOR-6-22HP", "");
    EXPECT_EQ(OutdoorInfoLines(*bare).value(6), "Combination Ratio:0.0%");
}

struct RatioCase
{
    const char* what;
    QStringList capacities;
    const char* model;
    const char* rated;
    const char* message; // none: passes
};

TEST_F(OutdoorSelection, CombinationRatioAndIndoorUnitCountChecks)
{
    const QString range = "Combination Ratio has to be between 50%-130%";
    const QString most = "IU quantity exceed the max.quantity of OU connected";
    const QStringList eight(8, "1.6"), nine(9, "1.6");
    const RatioCase cases[] = {
        {"exactly 50 %", {"14.0"}, "VOA-280", "28.0", nullptr},
        // 2.8 + 5.6 + 5.6 sums to a hair below 14 in floating point
        {"exactly 50 % from three units", {"2.8", "5.6", "5.6"}, "VOA-280", "28.0", nullptr},
        {"below 50 %", {"13.9"}, "VOA-280", "28.0", "S,49.6%\n"},
        {"exactly 130 %", {"2.8", "5.6", "7.1", "9.0", "2.2", "9.7"}, "VOA-280", "28.0", nullptr},
        {"above 130 %",
         {"2.8", "5.6", "7.1", "9.0", "2.2", "9.8"},
         "VOA-280",
         "28.0",
         "S,130.4%\n"},
        {"no outdoor unit", {"2.8"}, "", "", "S,0.0%\n"},
        {"eight units on a unit for eight", eight, "VMM-140", "14.0", nullptr},
        {"nine units on a unit for eight", nine, "VMM-140", "14.0",
         "S,Max.IU quantity of OU connected is:8\n"},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.what);
        project.DeleteAllUnitSystems();
        CUnitSystem* system = System("S", c.capacities, c.model, "OUTDOOR-6-22HP", c.rated);
        if (QString::fromLatin1(c.model).startsWith("VMM")) {
            system->m_OutUnit.m_szProductName = "MINI-OUTDOOR-4-6HP";
            system->m_OutUnit.m_szContents = "VRF-M";
        }
        user.messages.clear();
        EXPECT_EQ(CheckCombinationRatio(project), c.message ? 0 : 1);
        const QString message = c.message ? QString::fromLatin1(c.message) : QString();
        EXPECT_EQ(user.messageTexts(),
                  c.message ? QStringList{message + (message.contains('%') ? range : most)}
                            : QStringList{});
    }
}

// The first failing system is named: of several, the user is told which to change.
TEST_F(OutdoorSelection, OnlyTheFirstFailingSystemIsReported)
{
    System("S1", {"14.0"}, "VOA-280", "OUTDOOR-6-22HP", "28.0");
    System("S2", {"2.8"}, "VOA-280", "OUTDOOR-6-22HP", "28.0");
    System("S3", {"1.0"}, "VOA-280", "OUTDOOR-6-22HP", "28.0");
    EXPECT_EQ(CheckCombinationRatio(project), 0);
    EXPECT_EQ(user.messageTexts(),
              QStringList{"S2,10.0%\nCombination Ratio has to be between 50%-130%"});
}

} // namespace
