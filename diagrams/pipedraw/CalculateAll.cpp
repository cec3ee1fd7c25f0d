#include "diagrams/pipedraw/CalculateAll.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "diagrams/piping/PipingCalculation.h"
#include "project/Project.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

namespace {

// Closes the progress window whichever way the pass ends.
class ProgressScope
{
public:
    explicit ProgressScope(ICalculateAllHost& host) : m_Host(host) {}
    ~ProgressScope() { m_Host.Finish(); }

private:
    ICalculateAllHost& m_Host;
};

// Why the system may not leave the step, or empty.
QString DrawingFault(const CUnitSystem& system, int selectionMode)
{
    if (selectionMode == 0 && system.GetIndoorUnitCount() != system.m_SystemRows.size())
        return Translate(QStringLiteral("IU haven't been collocated fully"));
    // A tree of the outdoor unit alone is not calculated, and says nothing itself.
    if (system.m_EquipmentAr.size() < 2 ||
        !QFileInfo::exists(CPipingCalculation::ImagePath(system)))
        return system.m_szSystemName +
               Translate(QStringLiteral("system haven't finished piping drawing"));
    return {};
}

// What every calculation of a pass reads besides its system: the project, the language of
// the texts it writes and the selection method.
QByteArray PassInputs(const CProject& project, int selectionMode)
{
    return project.CalculationFingerprint() + QByteArray::number(TranslatorGeneration()) + '/' +
           QByteArray::number(selectionMode);
}

// A passed calculation of the system from those inputs, with its drawing as it is on disk:
// a drawing written or removed since tells that the result no longer stands.
QByteArray CalculatedFrom(const CUnitSystem& system, const QByteArray& inputs)
{
    const QFileInfo drawing(CPipingCalculation::ImagePath(system));
    if (!drawing.isFile())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(inputs);
    hash.addData(system.m_szKeyName.toUtf8());
    hash.addData(QByteArray::number(drawing.lastModified().toMSecsSinceEpoch()) + '/' +
                 QByteArray::number(drawing.size()));
    return hash.result();
}

bool StillCalculated(const CUnitSystem& system, const QByteArray& inputs)
{
    return !system.m_CalculatedFrom.isEmpty() &&
           system.m_CalculatedFrom == CalculatedFrom(system, inputs);
}

} // namespace

int CalculateAllSystems(CProject& project, ICalculateAllHost& host, int selectionMode)
{
    const auto& systems = project.UnitSystems();
    const int count = int(systems.size());
    const QByteArray inputs = PassInputs(project, selectionMode);
    int passed = 1;
    {
        ProgressScope progress(host);
        const QString calculating = Translate(QStringLiteral("Calculating"));
        std::vector<CUnitSystem*> standing; // passed before from these inputs, or now
        CUnitSystem* lastSkipped = nullptr;
        bool calculated = false;
        for (int i = 0; i < count; ++i) {
            CUnitSystem* system = systems[size_t(i)].get();
            if (!system)
                continue;
            if (!host.Progress(calculating + QStringLiteral(": ") + system->m_szSystemName, i + 1,
                               count))
                return 0;
            // Nothing it reads changed since it passed: the same result and drawing again.
            lastSkipped = StillCalculated(*system, inputs) ? system : nullptr;
            if (lastSkipped) {
                // Its mark too, which a calculation of another system shown may have taken.
                system->m_bCalcPassed = 1;
                standing.push_back(system);
                continue;
            }
            system->m_CalculatedFrom.clear();
            calculated = true;
            host.MakeCurrent(*system);
            if (host.CalculateCurrent())
                standing.push_back(system);
            else
                passed = 0;
        }
        // The last system ends current, whether calculated again or not.
        if (lastSkipped)
            host.MakeCurrent(*lastSkipped);
        const QByteArray after = calculated ? PassInputs(project, selectionMode) : inputs;
        for (CUnitSystem* system : standing)
            system->m_CalculatedFrom = CalculatedFrom(*system, after);
        if (count == 0) {
            ShowMessage(Translate(QStringLiteral("Current system is blank")));
            return 0;
        }
        for (const auto& system : systems) {
            if (!system)
                continue;
            if (const QString fault = DrawingFault(*system, selectionMode); !fault.isEmpty()) {
                ShowMessage(fault);
                return 0;
            }
        }
    }
    return passed;
}
