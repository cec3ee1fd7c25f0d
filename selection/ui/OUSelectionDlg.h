#pragma once

#include "core/ui/WizardPages.h"
#include "selection/ModelList.h"

class CGridCtrl;
class COutWnd;
class CReportCtrl;
class CUnitSystem;
class QComboBox;

// Wizard step 6: an outdoor unit for every refrigerant system. The systems list makes a
// system the project's current one; for it the page shows the indoor units of its rows, the
// outdoor products of its series with their models, and its key figures with a picture of
// the outdoor unit. A double click on a model gives it to the system. The logic is in
// OutdoorSelection.h.
class COUSelectionDlg : public COUSelectionPage
{
    Q_OBJECT

public:
    explicit COUSelectionDlg(QWidget* parent = nullptr);

    void UpdateTexts() override;
    void UpdateUnitTexts() override;
    int CheckCombinationRatio() override;

    // What the lists and the combo box do.
    void OnClickSystemList(int row);
    void OnSelchangeSeries();
    void OnDblclkModelList(int row);

    CReportCtrl* SystemList() const { return m_pSystems; }
    CReportCtrl* ModelList() const { return m_pModels; }
    QComboBox* SeriesList() const { return m_pSeries; }
    CGridCtrl* Grid() const { return m_pGrid; }
    COutWnd* Info() const { return m_pInfo; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CUnitSystem* current() const;
    void setTitles();
    void fillSystemList();
    void fillGrid();
    void fillSeriesCombo();
    void fillModelList();
    void updateInfo();
    void markModel(bool plain);
    // Everything shown of the current system, after it changed.
    void showCurrent();
    void layOut();

    QComboBox* m_pSeries;
    CReportCtrl* m_pSystems;
    CReportCtrl* m_pModels;
    CGridCtrl* m_pGrid;
    COutWnd* m_pInfo;
    QList<ModelListItem> m_Models;
};
