#pragma once

#include "diagrams/properties/OutdoorUnitEdit.h"
#include "diagrams/properties/ui/PropertyDlg.h"

class CReportCtrl;
class CUnitPicture;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "OU Edit": the system's outdoor unit with its picture, model and capacities, its height, the
// water inlet temperatures of a water-source series and what the product supports; in
// projects drawn directly also another product of the series and one of its models, picked by
// a double-click. "Detailed" opens the connection pipes of a combined unit.
class COutdoorUnitDlg : public CPropertyDlg
{
    Q_OBJECT
public:
    COutdoorUnitDlg(COutUnitMap& node, IPipingCalculationHost* editor, QWidget* parent = nullptr);

    const COutdoorUnitEdit& Edit() const { return m_edit; }
    void OnDblclkModelList(int row);
    void OnDetailed();

protected:
    void Refresh() override;
    EditResult Apply() override;
    void ForgetNode() override { m_edit.m_node.Forget(); }

private:
    void OnSelchangeProduct();
    void FillModelList();
    void ShowPick();

    COutdoorUnitEdit m_edit;
    CUnitPicture* m_picture;
    QPushButton* m_detailed;
    QLabel* m_modelLine;
    QLabel* m_coolLine;
    QLabel* m_heatLine;
    QLabel* m_heightLabel;
    QLineEdit* m_height;
    QLabel* m_coolWaterLabel;
    QLineEdit* m_coolWater;
    QLabel* m_heatWaterLabel;
    QLineEdit* m_heatWater;
    QLabel* m_support;
    QComboBox* m_products;
    CReportCtrl* m_models;
};
