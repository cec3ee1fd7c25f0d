#pragma once

#include "diagrams/properties/IndoorUnitEdit.h"
#include "diagrams/properties/ui/PropertyDlg.h"

class CReportCtrl;
class CUnitPicture;
class QComboBox;
class QLabel;
class QLineEdit;

// "IU Edit": the indoor unit's picture, model and capacities, the length of its pipe, its
// height and its room's name; in projects drawn directly also its product and model, picked
// by a double-click in the product's model list.
class CIndoorUnitDlg : public CPropertyDlg
{
    Q_OBJECT
public:
    CIndoorUnitDlg(CInUnitMap& node, IPipingCalculationHost* editor, QWidget* parent = nullptr);

    const CIndoorUnitEdit& Edit() const { return m_edit; }
    // The model list's row double-clicked.
    void OnModelDblClk(int row);

protected:
    void Refresh() override;
    EditResult Apply() override;
    void ForgetNode() override { m_edit.m_node.Forget(); }

private:
    void OnSelchangeProduct();
    void FillModelList();
    void ShowPick();

    CIndoorUnitEdit m_edit;
    CUnitPicture* m_picture;
    QLabel* m_modelLine;
    QLabel* m_coolLine;
    QLabel* m_heatLine;
    QComboBox* m_products;
    CReportCtrl* m_models;
    QLabel* m_lengthLabel;
    QLineEdit* m_length;
    QLabel* m_heightLabel;
    QLineEdit* m_height;
    QLabel* m_roomLabel;
    QLineEdit* m_room;
};
