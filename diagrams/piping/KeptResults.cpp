#include "diagrams/piping/KeptResults.h"

#include "core/base/Translate.h"
#include "diagrams/piping/PipingCalculation.h"
#include "project/Project.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

namespace {

// The first byte of a kept result: how the calculation it came from sized the pipes.
constexpr char kSizedAgain = 'S';
constexpr char kSizesKept = 'K';

} // namespace

CKeptResults::CKeptResults(const CProject& project, int selectionMode, bool resizing)
    : m_project(project), m_selectionMode(selectionMode),
      m_sizing(resizing ? kSizedAgain : kSizesKept), m_inputs(Inputs())
{}

QByteArray CKeptResults::Inputs() const
{
    return m_project.CalculationFingerprint() + QByteArray::number(TranslatorGeneration()) + '/' +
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

bool CKeptResults::Stands(CUnitSystem& system)
{
    const QByteArray& kept = system.m_CalculatedFrom;
    const bool stands = !kept.isEmpty() && (kept[0] == kSizedAgain || kept[0] == m_sizing) &&
                        kept.mid(1) == CalculatedFrom(system, m_inputs);
    if (!stands) {
        system.m_CalculatedFrom.clear();
        return false;
    }
    system.m_bCalcPassed = 1;
    m_kept.emplace_back(&system, kept[0]);
    return true;
}

void CKeptResults::Passed(CUnitSystem& system)
{
    m_calculated = true;
    m_kept.emplace_back(&system, m_sizing);
}

void CKeptResults::Failed(CUnitSystem& system)
{
    std::erase_if(m_kept, [&](const auto& kept) { return kept.first == &system; });
    system.m_bCalcPassed = 0;
    system.m_CalculatedFrom.clear();
}

void CKeptResults::Keep()
{
    const QByteArray after = m_calculated ? Inputs() : m_inputs;
    for (const auto& [system, sizing] : m_kept) {
        const QByteArray from = CalculatedFrom(*system, after);
        system->m_CalculatedFrom = from.isEmpty() ? QByteArray() : sizing + from;
    }
}
