#include "diagrams/properties/ui/PropertyDialogs.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/properties/ui/BranchNodeDlg.h"
#include "diagrams/properties/ui/IndoorUnitDlg.h"
#include "diagrams/properties/ui/OutdoorUnitDlg.h"
#include "diagrams/properties/ui/PipeDlg.h"

std::unique_ptr<IPropertyDialog> MakeNodePropertyDialog(CEquipmentMap& node,
                                                        IPipingCalculationHost* editor)
{
    switch (node.m_nStyle) {
    case kOutdoorUnit:
        return std::make_unique<COutdoorUnitDlg>(static_cast<COutUnitMap&>(node), editor);
    case kIndoorUnit:
        return std::make_unique<CIndoorUnitDlg>(static_cast<CInUnitMap&>(node), editor);
    case kBranchJoint:
    case kDistributor:
    case kMsBox:
        return std::make_unique<CBranchNodeDlg>(static_cast<CBranchMap&>(node), editor);
    default:
        return nullptr;
    }
}

std::unique_ptr<IPropertyDialog> MakePipePropertyDialog(CEquipmentMap& node,
                                                        IPipingCalculationHost* editor)
{
    return std::make_unique<CPipeDlg>(node, editor);
}

bool RunDroppedIndoorUnitDialog(CInUnitMap& node, IPipingCalculationHost* editor, QWidget* parent)
{
    CIndoorUnitDlg dialog(node, editor, parent);
    return dialog.RunModal() == QDialog::Accepted;
}
