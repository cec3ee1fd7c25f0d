#include "diagrams/piping/PipingCalculation.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Translate.h"
#include "core/services/HeldProductTables.h"
#include "diagrams/piping/AdditionalCharge.h"
#include "diagrams/piping/CalculationBatch.h"
#include "diagrams/piping/KeptResults.h"
#include "diagrams/piping/LengthRules.h"
#include "diagrams/piping/PipeMeasures.h"
#include "diagrams/piping/PipeRuleRecords.h"
#include "diagrams/piping/PipeSizing.h"
#include "diagrams/piping/PipingCalculationHost.h"
#include "diagrams/piping/PipingTexts.h"
#include "diagrams/piping/ResultLines.h"
#include "project/Project.h"

#include <cmath>
#include <memory>

namespace {

int g_started = 0; // calculations of a system

IPipingCalculationHost& NoHost()
{
    static IPipingCalculationHost none;
    return none;
}

QString T(const char* key)
{
    return Translate(QString::fromLatin1(key));
}

// "label:value m", "label:limit m", and the closing line when there is one.
QString LimitMessage(const char* measured, double value, const char* limitLabel, double limit,
                     const char* closing)
{
    QString text =
        T(measured) + FormatNumber(":%gm\n", value) + T(limitLabel) + FormatNumber(":%gm\n", limit);
    return closing ? text + T(closing) : text;
}

// Shown once, for the first distributor with outlets left unused; never stops the calculation.
bool WarnUnusedOutlets(const CUnitSystem& system)
{
    for (const auto& node : system.m_EquipmentAr) {
        if (node->m_nStyle == kDistributor && static_cast<const CMP4Map&>(*node).m_nCount < 4) {
            ShowMessage(T("The indoor units below the Four divergence box are less than "
                          "foursets,theun-connected inlet pipe needs to be sealed up when "
                          "installation."));
            break;
        }
    }
    return true;
}

} // namespace

// One calculation of one system: the checks in the order a caller asks for them, each
// showing its message and answering false when it fails, and the work that follows them.
class CPipingCalculation::Run
{
public:
    Run(CUnitSystem& system, IPipingCalculationHost& host)
        : m_System(system), m_Host(host), m_Measures(&system)
    {}

    bool PipeLengthsSet()
    {
        for (const auto& node : m_System.m_EquipmentAr) {
            if (node->m_nStyle == kOutdoorUnit || node->m_Pipe.m_dbLength > 0)
                continue;
            if (node->m_nStyle == kIndoorUnit || node->m_nStyle == kBranchJoint)
                m_Host.SelectNode(node.get());
            return Refuse(T("Pls input pipe length"));
        }
        return true;
    }

    // Both outlets of a joint, the outlet of an MS box and the outlets a distributor uses:
    // every way into the calculation refuses the same unfinished drawings, so a system
    // never passes from one button that the other refuses.
    bool OutletsFilled()
    {
        for (const auto& node : m_System.m_EquipmentAr) {
            int used = 0;
            if (node->m_nStyle == kBranchJoint)
                used = 2;
            else if (node->m_nStyle == kMsBox)
                used = 1;
            else if (node->m_nStyle == kDistributor)
                used = static_cast<const CMP4Map&>(*node).m_nCount;
            for (int slot = 0; slot < used; ++slot)
                if (node->Child(slot) && node->Child(slot)->m_nStyle == kEmptySlot)
                    return Refuse(T("IU haven't been collocated fully"));
        }
        return true;
    }

    bool PipesReachHeights()
    {
        const double rootHeight = m_System.m_EquipmentAr[0]->m_Coordinate[2];
        for (const auto& node : m_System.m_EquipmentAr) {
            const int kind = node->m_nStyle;
            if (kind == kOutdoorUnit || kind == kBranchJoint || kind == kDistributor ||
                kind == kMsBox)
                continue;
            const double height = std::fabs(rootHeight - node->m_Coordinate[2]);
            if (m_Measures.GetActualLengthToOU(node.get()) < height) {
                if (kind == kIndoorUnit)
                    m_Host.SelectNode(node.get());
                return Refuse(T("The pipe length less than height between IU and OU"));
            }
        }
        return true;
    }

    bool DistributorSupported()
    {
        return !m_System.HasFourWayDistributor() || m_System.m_OutUnit.SupportsFourWay() ||
               Refuse(T("This series isn't support MP4."));
    }

    bool ThreePipeSupported()
    {
        return !m_System.HasMsBox() || m_System.m_OutUnit.IsThreePipe() ||
               Refuse(T("This series isn't support three pipe."));
    }

    bool IndoorCountAllowed()
    {
        // Drawn directly, the outdoor unit may not be chosen yet: that, not its limits, is why.
        if (m_System.m_OutUnit.m_szModel.isEmpty())
            return Refuse(T("Pls select equipment model"));
        m_nMaxUnits = MaxIndoorUnitsOf(m_System.m_OutUnit);
        // Without the limit no count can pass for checked: -1 would read as a limit of its own.
        if (m_nMaxUnits <= 0)
            return Refuse(TranslateWithText(
                "The largest number of indoor units of the outdoor unit %s cannot be read.",
                m_System.m_OutUnit.m_szModel));
        if (m_System.GetIndoorUnitCount() <= m_nMaxUnits)
            return true;
        return Refuse(T("Max.IU quantity of OU connected is:") + FormatNumber("%d\n", m_nMaxUnits) +
                      T("IU quantity exceed the max.quantity of OU connected"));
    }

    bool CapacityRatiosKept()
    {
        QStringList texts;
        if (!m_System.CheckCapacityRatios(texts))
            return true;
        return Refuse(texts.join(QLatin1Char('\n')));
    }

    bool LimitsKept()
    {
        if (!m_Limits) {
            const QString ruleName = ChoosePermittedRuleName(m_System.m_OutUnit);
            m_Limits = std::make_unique<CPipePermittedPara>(ruleName);
            // Without its row every limit would read 1000 m and every layout would pass.
            if (m_Limits->m_nRows == 0)
                return Refuse(TranslateWithText(
                    "The permitted lengths \"%s\" of the outdoor unit were not found.", ruleName));
        }
        const CPipePermittedPara& limits = *m_Limits;
        m_Values.total = m_Measures.GetTotalPipeLength();
        m_Values.totalLimit =
            limits.GetPermittedTotalLength(m_System.m_OutUnit.m_szCapacityCoolLoad);
        if (m_Values.total > m_Values.totalLimit)
            return Refuse(LimitMessage("Total pipe length", m_Values.total, "Limited length",
                                       m_Values.totalLimit, "Total pipe length exceed the limit"));
        m_Values.farthestActual = m_Measures.GetFarthestActualLength();
        if (m_Values.farthestActual > limits.m_dbFarthestActual)
            return Refuse(LimitMessage("Farthest pipe actual length", m_Values.farthestActual,
                                       "Limited length", limits.m_dbFarthestActual,
                                       "Farthest pipe length exceed limit"));
        m_Values.farthestEquivalent = m_Measures.GetFarthestEquivalentLength();
        if (m_Values.farthestEquivalent > limits.m_dbFarthestEquivalent)
            return Refuse(LimitMessage(
                "Farthest pipe equivalent length", m_Values.farthestEquivalent, "Limited length",
                limits.m_dbFarthestEquivalent, "Farthest pipe length exceed limit"));
        m_Values.spread = m_Measures.GetMaxIUHeightSpread();
        if (m_Values.spread > limits.m_dbDropInIn)
            return Refuse(LimitMessage("IU drop height", m_Values.spread, "Max.drop height",
                                       limits.m_dbDropInIn, "IU drop height exceed the limit"));
        m_Values.afterFirstBranch = m_Measures.GetLengthAfterFirstBranch();
        if (!limits.m_bDnCheck && m_Values.afterFirstBranch > limits.m_dbFromFirstBranch)
            return Refuse(
                LimitMessage("Equivalent pipe length from 1st distributor to the farthest one",
                             m_Values.afterFirstBranch, "Max.pipe length",
                             limits.m_dbFromFirstBranch, "Pipe length exceed limit"));
        m_Values.rise = std::fabs(m_Measures.GetMaxRiseAboveOU());
        if (m_Values.rise > limits.m_dbDropDown)
            return Refuse(LimitMessage("OU lower than IU", m_Values.rise, "Max.drop height",
                                       limits.m_dbDropDown, nullptr));
        m_Values.drop = std::fabs(m_Measures.GetMaxDropBelowOU());
        m_Values.dropLimit =
            m_System.HasFourWayDistributor() ? limits.m_dbDropDown : limits.m_dbDropUp;
        if (m_Values.drop > m_Values.dropLimit)
            return Refuse(LimitMessage("OU higher than IU", m_Values.drop, "Max.drop height",
                                       m_Values.dropLimit, nullptr));
        return true;
    }

    bool CombinationRatioKept()
    {
        m_Values.ratio = m_System.GetCombinationRatio();
        if (m_Values.ratio >= 0.5 && m_Values.ratio <= 1.3)
            return true;
        return Refuse(FormatNumber("%.1f%%\n", m_Values.ratio * 100) +
                      T("Combination Ratio has to be between 50%-130%"));
    }

    // Sizes, the extra length rules, the charge, the result lines and the images. A failure
    // leaves the choices the user made by hand as they were, as far as the tree still takes
    // them, also those a full sizing was to replace.
    bool Finish(Sizing how)
    {
        CHandChoices hand(m_System);
        if (how == Sizing::All)
            ForgetHandChoices(m_System);
        SizePipes(m_System);
        // On the rule's sizes of the tree as it is now, also for the put-back after a failure.
        hand.FitToTree(m_System);
        // Before the extra length rules, which limit each joint by what its parent has.
        if (how == Sizing::KeepHandChoices)
            hand.Restore();
        if (ConcludeSized())
            return true;
        if (how == Sizing::All)
            hand.Restore();
        return false;
    }

private:
    bool ConcludeSized()
    {
        if (CEquipmentMap* unsized = FindUnsizedPipe(m_System)) {
            m_Host.SelectNode(unsized);
            return Refuse(
                TranslateWithText("The pipe rule \"%s\" has no size for some pipes of this system.",
                                  PipeRuleNameOf(m_System.m_OutUnit)));
        }
        if (m_Limits->m_bDnCheck) {
            QString lines;
            if (!CheckPipeLengthRules(m_System, *m_Limits, lines, Enlarge::Yes)) {
                ClearPipeSizes(m_System); // the sizes chosen by hand stay
                m_Host.RebuildCanvas();
                return false;
            }
        }
        // Equivalent lengths follow the gas sizes: measured again on the sizes now in the tree,
        // so neither the checks nor the result lines stand on sizes of an earlier run.
        if (!LimitsKept())
            return false;
        // After the last change of any size, so the charge is that of the pipes drawn.
        const std::optional<double> charge = CalcAdditionalCharge(&m_System, &m_Host);
        if (!charge)
            return false;
        m_Values.charge = *charge;
        m_Values.unitCount = m_System.GetIndoorUnitCount();
        m_Values.maxUnits = m_nMaxUnits;
        m_Host.CalcAvailableCapacity(m_System, m_System.m_OutUnit.IsWaterSourceSeries());
        const QStringList lines = BuildResultLines(m_System, m_Values, *m_Limits);
        m_Host.ShowSystemSummary(lines.value(0), lines.value(1));
        m_System.m_ResultLines = lines;
        const QString path = CPipingCalculation::ImagePath(m_System);
        if (!m_Host.ExportImages(path))
            return Refuse(CPipingCalculation::ImageNotWrittenText(path));
        m_Host.ShowResult(lines);
        return true;
    }

    static bool Refuse(const QString& message)
    {
        ShowMessage(message);
        return false;
    }

    CUnitSystem& m_System;
    IPipingCalculationHost& m_Host;
    const CPipeMeasures m_Measures;
    std::unique_ptr<CPipePermittedPara> m_Limits;
    int m_nMaxUnits = 0;
    ResultValues m_Values;
};

CPipingCalculation::CPipingCalculation(IPipingCalculationHost* host) : m_pHost(host) {}

IPipingCalculationHost& CPipingCalculation::Host() const
{
    return m_pHost ? *m_pHost : NoHost();
}

QString CPipingCalculation::ImagePath(const CUnitSystem& system)
{
    QString name = system.m_szKeyName;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return ResultImagePath(name + QStringLiteral(".emf"));
}

QString CPipingCalculation::ImageNotWrittenText(const QString& path)
{
    return TranslateWithText("The piping drawing could not be written to %s.", ShownPath(path));
}

int CPipingCalculation::CalculateSystem(CUnitSystem* system, int resize)
{
    return Calculate(system, resize ? Sizing::All : Sizing::KeepHandChoices);
}

int CPipingCalculation::CalculationsStarted()
{
    return g_started;
}

int CPipingCalculation::Calculate(CUnitSystem* system, Sizing sizing)
{
    ++g_started;
    // The outdoor unit's model is looked up by each check and by each painting of the drawing.
    const CHeldProductTables productTables;
    if (g_pProject)
        g_pProject->RenumberUnitSystems();
    ReloadUnitTables();
    Host().MarkCalculationStep();
    if (!system)
        return 0;
    bool passed = false;
    if (system->m_EquipmentAr.size() >= 2) {
        Run run(*system, Host());
        passed = run.PipeLengthsSet() && run.OutletsFilled() && run.PipesReachHeights() &&
                 run.DistributorSupported() && run.ThreePipeSupported() &&
                 run.IndoorCountAllowed() && run.CapacityRatiosKept() && run.LimitsKept() &&
                 run.CombinationRatioKept() && run.Finish(sizing);
    }
    Conclude(*system, passed);
    return passed ? 1 : 0;
}

void CPipingCalculation::OnCalculate(CUnitSystem* system)
{
    ReloadUnitTables();
    if (g_pProject)
        g_pProject->AutoSaveAfterEdit();
    if (!system)
        return;
    bool passed = false;
    if (!system->m_EquipmentAr.empty()) {
        NumberPipes(*system);
        Run run(*system, Host());
        if (system->m_EquipmentAr.size() < 2)
            ShowMessage(T("Pls finish the piping drawing firstly"));
        else
            passed = run.DistributorSupported() && run.ThreePipeSupported() &&
                     run.PipeLengthsSet() && run.CapacityRatiosKept() &&
                     WarnUnusedOutlets(*system) && run.OutletsFilled() && run.PipesReachHeights() &&
                     run.IndoorCountAllowed() && run.LimitsKept() && run.CombinationRatioKept() &&
                     run.Finish(Sizing::All);
    }
    if (passed)
        Host().RepaintNow();
    Conclude(*system, passed);
}

// A failure also ends what an earlier pass kept as calculated, and the result shown with it; a
// pass is kept, so that a calculation of every system need not do it again.
void CPipingCalculation::Conclude(CUnitSystem& system, bool passed)
{
    system.m_bCalcPassed = passed ? 1 : 0;
    system.m_CalculatedFrom.clear();
    if (!passed) {
        system.m_ResultLines.clear();
        Host().ShowResult({});
    } else if (g_pProject) {
        CKeptResults kept(*g_pProject);
        kept.Passed(system);
        kept.Keep();
    }
    Host().RefillSystemList();
}
