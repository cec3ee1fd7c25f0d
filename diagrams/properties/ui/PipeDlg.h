#pragma once

#include "diagrams/properties/PipeEdit.h"
#include "diagrams/properties/ui/PropertyDlg.h"

class QComboBox;
class QLabel;
class QLineEdit;

// "Pipe length Edit": the pipe's number, its length in the project's length unit and its gas,
// second gas (three-pipe systems) and liquid sizes.
class CPipeDlg : public CPropertyDlg
{
    Q_OBJECT
public:
    // node: the lower node of the pipe.
    CPipeDlg(CEquipmentMap& node, IPipingCalculationHost* editor, QWidget* parent = nullptr);

    const CPipeEdit& Edit() const { return m_edit; }

protected:
    void Refresh() override;
    EditResult Apply() override;
    void ForgetNode() override { m_edit.m_node.Forget(); }

private:
    void OnSelchange(QComboBox* box, void (CPipeEdit::*choose)(const QString&));

    CPipeEdit m_edit;
    QLabel* m_number;
    QLabel* m_lengthLabel;
    QLineEdit* m_length;
    QLabel* m_sizes;
    QLabel* m_gasLabel;
    QLabel* m_gas2Label;
    QLabel* m_liquidLabel;
    QComboBox* m_gas;
    QComboBox* m_gas1;
    QComboBox* m_liquid;
};
