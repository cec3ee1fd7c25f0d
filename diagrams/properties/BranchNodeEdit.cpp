#include "diagrams/properties/BranchNodeEdit.h"

#include "core/base/Messages.h"
#include "core/base/NumberInput.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "core/services/Units.h"
#include "diagrams/piping/PipeCalRule.h"
#include "diagrams/piping/PipeSizing.h"
#include "project/UnitSystem.h"

namespace {

constexpr double kMostLength = 10000.0; // metres, as the pipe dialog takes

CBranchMap* Branch(const CEditedNode& node)
{
    return static_cast<CBranchMap*>(node.Get());
}

} // namespace

QStringList NeighbourModels(const QStringList& models, const QString& current)
{
    const qsizetype i = current.isEmpty() ? -1 : models.lastIndexOf(current);
    if (i < 0) {
        QStringList all;
        for (const QString& model : models)
            if (!model.isEmpty())
                all << model;
        return all;
    }
    return models.mid(std::max<qsizetype>(i - 1, 0), i > 0 ? 3 : 2);
}

QString ConnectedCapacityLine(const CEquipmentMap& node)
{
    return Translate(QStringLiteral("IU connected capacity")) +
           FormatNumber(": %g", node.GetConnectedCapacity() * GetCapacityUnitFactor()) +
           GetPowerUnitSuffix(); // the unit's text brings its own space
}

QStringList BranchModelList(const CBranchMap& node)
{
    if (node.m_nStyle == kDistributor)
        return {CMP4Map().m_szModel};
    if (!node.m_pSystem)
        return {};
    CPipeCalRule rule;
    rule.LoadPipeDimensions(node.m_pSystem->m_OutUnit.GetPipeCalRuleName());
    if (node.m_nStyle == kMsBox)
        return rule.m_MsBranchParts;
    return rule.BranchParts(JointRowStyle(static_cast<const CMP2Map&>(node)));
}

CBranchNodeEdit::CBranchNodeEdit(CBranchMap& node) : m_node(&node), m_nStyle(node.m_nStyle)
{
    if (m_nStyle == kDistributor)
        m_nCount = static_cast<CMP4Map&>(node).m_nCount;
}

bool CBranchNodeEdit::HasLength() const
{
    return m_nStyle != kMsBox;
}

bool CBranchNodeEdit::HasCount() const
{
    return m_nStyle == kDistributor;
}

void CBranchNodeEdit::Refresh()
{
    CBranchMap* node = Branch(m_node);
    if (!node)
        return;
    m_szBranchModel = node->m_szModel;
    m_Choices = NeighbourModels(BranchModelList(*node), m_szBranchModel);
    m_szCapacity = ConnectedCapacityLine(*node);
    m_szLength = FormatNumber("%.2f", node->m_Pipe.m_dbLength);
    if (HasCount())
        m_nCount = static_cast<CMP4Map*>(node)->m_nCount;
}

int CBranchNodeEdit::NodesBeyondCount() const
{
    const CEquipmentMap* node = m_node.Get();
    if (!node || !HasCount())
        return 0;
    int n = 0;
    for (int slot = m_nCount; slot < node->SlotCount(); ++slot)
        if (node->Child(slot) && node->Child(slot)->m_nStyle != kEmptySlot)
            ++n;
    return n;
}

EditResult CBranchNodeEdit::Apply(const QString& typedLength, IPipingCalculationHost* editor)
{
    CBranchMap* node = Branch(m_node);
    if (!node)
        return EditResult::Gone;
    std::optional<double> length;
    if (HasLength() && typedLength.trimmed() != m_szLength) {
        QString refusal;
        length = ReadNumberInput(typedLength, refusal, 0.0, kMostLength);
        if (!length) {
            ShowMessage(refusal);
            return EditResult::Refused;
        }
    }
    if (NodesBeyondCount() > 0 &&
        !AskOkCancel(nullptr, Translate(QStringLiteral("Warning")),
                     Translate(QStringLiteral("The outlets beyond the unit count lose what is "
                                              "connected to them. Continue?"))))
        return EditResult::Refused;

    if (node->m_szModel != m_szBranchModel) {
        node->m_szModel = m_szBranchModel;
        node->m_bModelByHand = true;
    }
    if (length)
        node->m_Pipe.m_dbLength = *length;
    EditEffect effect = EditEffect::Repaint;
    if (HasCount()) {
        auto* distributor = static_cast<CMP4Map*>(node);
        effect = distributor->m_nCount != m_nCount ? EditEffect::Layout : EditEffect::Repaint;
        distributor->m_nCount = m_nCount;
        for (int slot = m_nCount; node->m_pSystem && slot < node->SlotCount(); ++slot)
            if (CEquipmentMap* child = node->Child(slot); child && child->m_nStyle != kEmptySlot)
                node->m_pSystem->RemoveEquipment(child);
    }
    FollowEdit(node->m_pSystem, editor, effect);
    return EditResult::Written;
}
