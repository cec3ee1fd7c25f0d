#include "diagrams/piping/KeptResults.h"

#include "core/base/Translate.h"
#include "diagrams/piping/PipingCalculation.h"
#include "project/Project.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

CKeptResults::CKeptResults(const CProject& project, int selectionMode)
    : m_project(project), m_selectionMode(selectionMode), m_inputs(Inputs())
{}

CKeptResults::CKeptResults(const CProject& project)
    : CKeptResults(project, project.Host().SelectionMode() == 1 ? 1 : 0)
{}

QByteArray CKeptResults::Inputs() const
{
    return m_project.CalculationInputs() + QByteArray::number(TranslatorGeneration()) + '/' +
           QByteArray::number(m_selectionMode);
}

// Empty without a drawing: a drawing written or removed since tells that the result no longer
// stands.
QByteArray CKeptResults::CalculatedFrom(const CUnitSystem& system, const QByteArray& inputs) const
{
    const QFileInfo drawing(CPipingCalculation::ImagePath(system));
    if (!drawing.isFile())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(inputs);
    hash.addData(system.m_szKeyName.toUtf8());
    hash.addData(system.CalculationFingerprint());
    hash.addData(QByteArray::number(drawing.lastModified().toMSecsSinceEpoch()) + '/' +
                 QByteArray::number(drawing.size()));
    return hash.result();
}

bool CKeptResults::StillStands(const CUnitSystem& system) const
{
    const QByteArray& kept = system.m_CalculatedFrom;
    return !kept.isEmpty() && kept == CalculatedFrom(system, m_inputs);
}

bool CKeptResults::Stands(CUnitSystem& system)
{
    if (!StillStands(system)) {
        system.m_CalculatedFrom.clear();
        return false;
    }
    system.m_bCalcPassed = 1;
    m_kept.push_back(&system);
    return true;
}

void CKeptResults::Passed(CUnitSystem& system)
{
    m_calculated = true;
    m_kept.push_back(&system);
}

void CKeptResults::Failed(CUnitSystem& system)
{
    std::erase(m_kept, &system);
    system.m_bCalcPassed = 0;
    system.m_CalculatedFrom.clear();
}

void CKeptResults::Keep()
{
    const QByteArray after = m_calculated ? Inputs() : m_inputs;
    for (CUnitSystem* system : m_kept)
        system->m_CalculatedFrom = CalculatedFrom(*system, after);
}

namespace {

bool Forget(const CKeptResults& kept, CUnitSystem& system)
{
    if (!system.m_bCalcPassed || kept.StillStands(system))
        return false;
    system.m_bCalcPassed = 0;
    system.m_CalculatedFrom.clear();
    system.m_ResultLines.clear();
    return true;
}

} // namespace

bool ForgetChangedResult(const CProject& project, CUnitSystem& system)
{
    return Forget(CKeptResults(project), system);
}

bool ForgetChangedResults(const CProject& project)
{
    const CKeptResults kept(project);
    bool forgot = false;
    for (const auto& system : project.UnitSystems())
        if (system && Forget(kept, *system))
            forgot = true;
    return forgot;
}
