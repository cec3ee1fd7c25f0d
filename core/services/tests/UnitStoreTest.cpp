#include "core/base/IDPEx.h"
#include "core/services/OutUnit.h"
#include "core/testing/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// A rule as the pipe calculation keeps one: the unit must copy it, not share it.
class NamedRule : public CPipeCalRuleBase
{
public:
    explicit NamedRule(QString name) : m_name(std::move(name)) {}
    std::unique_ptr<CPipeCalRuleBase> Clone() const override
    {
        return std::make_unique<NamedRule>(*this);
    }
    QString m_name;
};

COutUnit filledOutdoorUnit()
{
    COutUnit unit;
    unit.m_szModel = QStringLiteral("C18");
    unit.m_szCapacityCoolLoad = QStringLiteral("50.4");
    unit.m_szCapacitySCoolLoad = QStringLiteral("37.8");
    unit.m_szCapacityHeatLoad = QStringLiteral("56.5");
    unit.m_szContents = QStringLiteral("天际 Aero");
    unit.m_szProductName = QStringLiteral("Combi");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_nStyle = 2;
    unit.m_nFanSpeed = 1;
    unit.m_szPower = QStringLiteral("380V/3ph/50Hz");
    unit.m_szCurrent = QStringLiteral("24");
    unit.m_szRatedPower = QStringLiteral("14000");
    unit.m_szAirFlow = QStringLiteral("12000");
    unit.m_szSound = QStringLiteral("60");
    unit.m_szDimension = QStringLiteral("930*1690*765\n1240*1690*765\n");
    unit.m_szWeight = QStringLiteral("410");
    unit.m_szStaticPressure = QStringLiteral("0");
    unit.m_nMaxInUnitCount = 29;
    return unit;
}

TEST(UnitStore, OutdoorUnitRoundTripsThroughAProjectFile)
{
    const COutUnit saved = filledOutdoorUnit();
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("unit.csp"));
    {
        CIDPEx tree;
        tree.SetString(QStringLiteral("Unit"), QString());
        saved.Save(*tree.GetChild(QStringLiteral("Unit")));
        ASSERT_EQ(tree.SaveFile(path), 1);
    }
    CIDPEx tree;
    ASSERT_EQ(tree.LoadFile(path), 1);
    COutUnit loaded;
    loaded.m_szLiquidSide = QStringLiteral("not saved");
    loaded.Load(*tree.GetChild(QStringLiteral("Unit")));
    const QString CUnit::*texts[] = {&CUnit::m_szModel,
                                     &CUnit::m_szCapacityCoolLoad,
                                     &CUnit::m_szCapacitySCoolLoad,
                                     &CUnit::m_szCapacityHeatLoad,
                                     &CUnit::m_szContents,
                                     &CUnit::m_szProductName,
                                     &CUnit::m_szRefrigerant,
                                     &CUnit::m_szPower,
                                     &CUnit::m_szCurrent,
                                     &CUnit::m_szRatedPower,
                                     &CUnit::m_szAirFlow,
                                     &CUnit::m_szSound,
                                     &CUnit::m_szDimension,
                                     &CUnit::m_szWeight,
                                     &CUnit::m_szStaticPressure};
    for (const QString CUnit::*text : texts)
        EXPECT_EQ(loaded.*text, saved.*text);
    EXPECT_EQ(loaded.m_nStyle, 2);
    EXPECT_EQ(loaded.m_nFanSpeed, 1);
    EXPECT_EQ(loaded.m_nMaxInUnitCount, 29);
    EXPECT_EQ(loaded.m_szLiquidSide, "not saved");
}

TEST(UnitStore, MissingKeysLeaveMembersAsTheyWere)
{
    CIDPEx node;
    node.SetString(QStringLiteral("m_szModel"), QStringLiteral("W28"));
    COutUnit unit;
    unit.m_szSound = QStringLiteral("33");
    unit.m_nMaxInUnitCount = 8;
    unit.Load(node);
    EXPECT_EQ(unit.m_szModel, "W28");
    EXPECT_EQ(unit.m_szSound, "33");
    EXPECT_EQ(unit.m_nMaxInUnitCount, 8);
    EXPECT_EQ(unit.m_nStyle, -1);
}

TEST(UnitStore, CopySelectionKeepsFanSpeedAndDataTexts)
{
    CUnit source;
    source.m_szModel = QStringLiteral("W36");
    source.m_szGasSide = QStringLiteral("Φ12.7");
    source.m_nStyle = 2;
    source.m_nFanSpeed = 2;
    source.m_szSound = QStringLiteral("35");
    CUnit target;
    target.m_nFanSpeed = 1;
    target.m_szSound = QStringLiteral("30");
    target.CopySelection(source);
    EXPECT_EQ(target.m_szModel, "W36");
    EXPECT_EQ(target.m_szGasSide, "Φ12.7");
    EXPECT_EQ(target.m_nStyle, 2);
    EXPECT_EQ(target.m_nFanSpeed, 1);
    EXPECT_EQ(target.m_szSound, "30");
}

TEST(UnitStore, OutdoorCopyIsIndependentOfItsSource)
{
    auto source = std::make_unique<COutUnit>(filledOutdoorUnit());
    source->AddBranch(QStringLiteral("FQ1"), 1);
    source->AddBranch(QStringLiteral("FQ2"), 2);
    source->m_szModulePipe1 = QStringLiteral("Φ28.6,Φ12.7");
    source->m_szPowerSupply = QStringLiteral("380V");
    source->m_PipeCalRule = std::make_unique<NamedRule>(QStringLiteral("RULE_A"));

    COutUnit copy;
    copy.AddBranch(QStringLiteral("stale"), 9);
    copy.CopyFrom(*source);
    COutUnit constructed(*source);
    source.reset();

    for (const COutUnit* unit : {&copy, &constructed}) {
        ASSERT_EQ(unit->m_BranchAr.size(), 2u);
        EXPECT_EQ(unit->m_BranchAr[1]->m_szPart, "FQ2");
        EXPECT_EQ(unit->m_BranchAr[1]->m_nCount, 2);
        EXPECT_EQ(unit->m_szModulePipe1, "Φ28.6,Φ12.7");
        EXPECT_EQ(unit->m_szPowerSupply, "380V");
        EXPECT_EQ(unit->m_nMaxInUnitCount, 29);
        ASSERT_TRUE(unit->m_PipeCalRule);
        EXPECT_EQ(static_cast<const NamedRule&>(*unit->m_PipeCalRule).m_name, "RULE_A");
        EXPECT_EQ(unit->IsOutdoor(), 1);
    }
}

} // namespace
