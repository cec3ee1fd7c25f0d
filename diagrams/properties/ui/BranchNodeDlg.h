#pragma once

#include "diagrams/properties/ui/PropertyDlg.h"

class QComboBox;
class QLabel;
class QLineEdit;

// The dialog of a branch joint ("Distributor Edit"), a four-way distributor ("Four divergence
// box Edit", with its unit count) or an MS box ("MS Edit", without a length): the connected
// capacity, the model among its neighbours in the pipe rule and the length of the node's pipe
// in metres.
class CBranchNodeDlg : public CPropertyDlg
{
    Q_OBJECT
public:
    CBranchNodeDlg(CBranchMap& node, IPipingCalculationHost* editor, QWidget* parent = nullptr);

    const CBranchNodeEdit& Edit() const { return m_edit; }

protected:
    void Refresh() override;
    EditResult Apply() override;
    void ForgetNode() override { m_edit.m_node.Forget(); }

private:
    void OnSelchangeModel();
    void OnSelchangeCount();

    CBranchNodeEdit m_edit;
    QLabel* m_capacity;
    QLabel* m_model;
    QComboBox* m_models;
    QComboBox* m_count = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_lengthLabel = nullptr;
    QLineEdit* m_length = nullptr;
};
