#include "diagrams/piping/CalculationBatch.h"
#include "diagrams/piping/tests/WorkedExamples.h"

#include <functional>

namespace {

using RepeatedCalculation = WorkedExamples;

QStringList AllSizes(const CUnitSystem& system)
{
    QStringList sizes;
    for (const auto& node : system.m_EquipmentAr) {
        QString line = WorkedExamples::Sizes(node.get());
        if (node->m_nStyle >= kBranchJoint)
            line += QLatin1Char(' ') + static_cast<const CBranchMap&>(*node).m_szModel;
        sizes << line;
    }
    return sizes;
}

// Print, preview, a change of units and the later steps calculate again without resizing,
// the canvas command and the system manager with: no size, model or result moves.
TEST_F(RepeatedCalculation, LeavesEverySizeOfEveryExampleUnchanged)
{
    const std::pair<const char*, std::function<Example()>> examples[] = {
        {"heat pump",
         [this] {
             return HeatPump();
         }},
        {"combination with a distributor",
         [this] {
             return Combination();
         }},
        {"heat recovery", [this] {
             return HeatRecovery();
         }}};
    for (const auto& [what, build] : examples) {
        SCOPED_TRACE(what);
        const Example ex = build();
        ASSERT_EQ(calculation.CalculateSystem(ex.system, 1), 1);
        const QStringList sized = AllSizes(*ex.system);
        const QStringList lines = ex.system->m_ResultLines;
        for (int run = 0; run < 3; ++run) {
            ASSERT_EQ(calculation.CalculateSystem(ex.system, 0), 1);
            EXPECT_EQ(AllSizes(*ex.system), sized) << run;
        }
        calculation.OnCalculate(ex.system);
        EXPECT_EQ(ex.system->m_bCalcPassed, 1);
        EXPECT_EQ(calculation.CalculateSystem(ex.system, 1), 1);
        EXPECT_EQ(AllSizes(*ex.system), sized);
        EXPECT_EQ(ex.system->m_ResultLines, lines);
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

// A run over many systems reads the product database once; its results are those of the
// systems calculated one by one.
TEST_F(RepeatedCalculation, ABatchGivesTheResultsOfSingleCalculations)
{
    const std::function<Example()> builders[] = {[this] { return HeatPump(); },
                                                 [this] { return Combination(); },
                                                 [this] { return HeatRecovery(); },
                                                 [this] {
                                                     return Combination();
                                                 }};
    QList<QStringList> alone;
    for (const auto& build : builders) {
        const Example ex = build();
        ASSERT_EQ(calculation.CalculateSystem(ex.system, 1), 1);
        alone << AllSizes(*ex.system) + ex.system->m_ResultLines;
    }
    const CCalculationBatch batch;
    for (qsizetype i = 0; i < alone.size(); ++i) {
        const Example ex = builders[i]();
        ASSERT_EQ(calculation.CalculateSystem(ex.system, 1), 1);
        EXPECT_EQ(AllSizes(*ex.system) + ex.system->m_ResultLines, alone[i]) << i;
    }
    EXPECT_EQ(batch.m_PipeRows.size(), 2); // R410A_K7, R410A_HR3
    EXPECT_EQ(batch.m_Limits.size(), 3);   // R410A_K7, VRF_STD_DN, VRF_HR
    EXPECT_EQ(batch.m_Modules.size(), 3);  // VOA-224, VCA-670, VRR-280
}

} // namespace
