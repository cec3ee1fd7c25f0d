#pragma once

#include "vantro/lib/ProjectSettings.h"
#include "vantro/ui/PlaceBox.h"

#include <QFont>
#include <QWidget>
#include <array>

class CProject;
class CProjectPageLayout;
class CWizard;
class QLabel;
class QLineEdit;
class QToolButton;

// The project settings page (step 1): the project's name and place, the outdoor design
// conditions and indoor temperatures, the temperature scale, the selection and calculation
// methods. Its logic is CProjectSettings; this class only wires the controls to it.
class CProjectSetDlg : public QWidget, public IProjectPageView
{
    Q_OBJECT
public:
    CProjectSetDlg(CProject& project, CWizard& wizard, QWidget* parent);
    ~CProjectSetDlg() override;

    // The page's start, once the main window has read its settings.
    void OnInitDialog();
    void UpdateTexts();

    CProjectSettings& Settings() { return m_Settings; }
    bool DrawsByLoad() const { return m_Settings.m_bLoad; }
    int OnSave() { return m_Settings.OnSave(); }
    int OnSaveAs() { return m_Settings.OnSaveAs(); }
    void OnOpened() { m_Settings.OnOpened(); }
    void ApplyNewProjectDefaults(const QString& language);
    void OfferBothMethods() { m_Settings.OfferBothMethods(); }
    void SetDetailedCalculation(int checked) { m_Settings.SetDetailedCalculation(checked); }

    // IProjectPageView
    void RefreshControls() override;
    void RefreshLists() override;
    void MarkSubStep(int n) override;
    void EnableSelectionButton() override;
    QObject* Owner() override { return this; }

    QLineEdit* Edit(CProjectSettings::Field field) const { return m_Edits[field]; }
    QComboBox* NationBox() const { return m_pNation; }
    QComboBox* CityBox() const { return m_pCity; }
    // The six icon check boxes, by their control's key.
    enum Check
    {
        LoadMethod,
        DrawDirectly,
        Detailed,
        Estimate,
        Celsius,
        Fahrenheit,
        CheckCount
    };
    QToolButton* CheckBox(Check check) const { return m_Checks[check]; }

signals:
    // The user chose a selection method: the main window enables its A/C SELECTION button.
    void selectionButtonEnabled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showLabels();
    void build();
    void onCheckClicked(Check check, bool ticked);
    // The room the nation and city boxes have for a long name.
    void fitPlaceBoxes();

    CProjectSettings m_Settings;
    QFont m_TitleFont;
    CProjectPageLayout* m_pGrid = nullptr;
    std::array<QLineEdit*, CProjectSettings::FieldCount> m_Edits{};
    std::array<QToolButton*, CheckCount> m_Checks{};
    CPlaceBox* m_pNation = nullptr;
    CPlaceBox* m_pCity = nullptr;
    QLineEdit* m_pLabel = nullptr;
    std::vector<std::pair<QLabel*, const char*>> m_Labels;
    std::vector<std::pair<QLabel*, const char*>> m_Titles;
    bool m_bInitialised = false;
};
