#include "diagrams/properties/PipeEdit.h"

#include "core/base/Messages.h"
#include "core/base/NumberInput.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/ProductDatabase.h"
#include "core/services/Units.h"
#include "dbaccess/AdoRecordSet.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/piping/PipeSizing.h"

namespace {

constexpr double kFeetPerMetre = 3.2808398950131;
constexpr double kMostLength = 10000.0;

bool InFeet()
{
    return CurrentUnitChoice().m_nUnit == 1;
}

} // namespace

QStringList PipeSizeChoices()
{
    QStringList sizes;
    CAdoRecordSet records(ProductDb());
    if (!ProductDb() || OpenTable(records, QStringLiteral("_Metric")) != 1)
        return sizes;
    const QString column = InFeet() ? QStringLiteral("British") : QStringLiteral("Metric");
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
        if (const QString size = ColumnText(records, column); !size.isEmpty())
            sizes << size;
    return sizes;
}

QString PipeSizesLine(const QString& gas, const QString& gas1, const QString& liquid)
{
    const QString unit = InFeet() ? Translate(QStringLiteral("inch")) : QStringLiteral("mm");
    QStringList sizes{gas + unit};
    if (!gas1.isEmpty())
        sizes << gas1 + unit;
    sizes << liquid + unit;
    return sizes.join(QLatin1Char(','));
}

CPipeEdit::CPipeEdit(CEquipmentMap& node) : m_node(&node) {}

void CPipeEdit::Refresh()
{
    const CEquipmentMap* node = m_node.Get();
    if (!node)
        return;
    const PIPE& pipe = node->m_Pipe;
    m_Sizes = PipeSizeChoices();
    m_szPipeNumber = FormatNumber("(%d)", pipe.m_nPipeNo);
    const bool feet = InFeet();
    m_szLengthLabel =
        Translate(feet ? QStringLiteral("Pipe length(ft)") : QStringLiteral("Pipe length(m)"));
    m_szLength = FormatNumber("%.2f", feet ? pipe.m_dbLength * kFeetPerMetre : pipe.m_dbLength);
    m_szShownGas = m_szGas = ToBritishText(pipe.m_szGasPipe);
    m_szShownGas1 = m_szGas1 = ToBritishText(pipe.m_szGasPipe1);
    m_szShownLiquid = m_szLiquid = ToBritishText(pipe.m_szLiquitPipe);
    m_bGas1 = !pipe.m_szGasPipe1.isEmpty() ||
              (node->m_pSystem && CarriesSecondGas(*node->m_pSystem, *node));
    m_szSizes = pipe.m_szGasPipe.isEmpty() || pipe.m_szLiquitPipe.isEmpty()
                    ? QString()
                    : PipeSizesLine(m_szGas, m_szGas1, m_szLiquid);
}

void CPipeEdit::ChooseGas(const QString& size)
{
    m_szGas = size;
    m_szSizes = PipeSizesLine(m_szGas, m_szGas1, m_szLiquid);
}

void CPipeEdit::ChooseGas1(const QString& size)
{
    m_szGas1 = size;
    m_szSizes = PipeSizesLine(m_szGas, m_szGas1, m_szLiquid);
}

void CPipeEdit::ChooseLiquid(const QString& size)
{
    m_szLiquid = size;
    m_szSizes = PipeSizesLine(m_szGas, m_szGas1, m_szLiquid);
}

EditResult CPipeEdit::Apply(const QString& typedLength, IPipingCalculationHost* editor)
{
    CEquipmentMap* node = m_node.Get();
    if (!node)
        return EditResult::Gone;
    QString refusal;
    const auto length = ReadNumberInput(typedLength, refusal, 0.0, kMostLength);
    if (!length) {
        ShowMessage(refusal);
        return EditResult::Refused;
    }
    PIPE& pipe = node->m_Pipe;
    if (typedLength.trimmed() != m_szLength)
        pipe.m_dbLength = InFeet() ? *length / kFeetPerMetre : *length;
    // Only the sizes the user set count as chosen by hand; the others stay the rule's.
    const auto write = [&pipe](QString& stored, const QString& chosen, const QString& shown,
                               int kind) {
        if (chosen == shown)
            return;
        stored = ToMetricText(chosen);
        pipe.m_nSizedByHand |= kind;
    };
    write(pipe.m_szGasPipe, m_szGas, m_szShownGas, kHandGas);
    write(pipe.m_szGasPipe1, m_szGas1, m_szShownGas1, kHandGas1);
    write(pipe.m_szLiquitPipe, m_szLiquid, m_szShownLiquid, kHandLiquid);
    FollowEdit(node->m_pSystem, editor, EditEffect::Repaint);
    return EditResult::Written;
}
