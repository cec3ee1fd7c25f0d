#pragma once

#include <QWidget>

class CProject;
class CWizard;

// The project settings page (step 1).
class CProjectSetDlg : public QWidget
{
    Q_OBJECT
public:
    CProjectSetDlg(CProject& project, CWizard& wizard, QWidget* parent);

    // "Drawing according to Load and Selection" is ticked.
    bool DrawsByLoad() const { return m_bLoad; }
    // The page's values into the project, a file chosen when it has none (always for Save
    // As), the project written: 1 saved.
    int OnSave();
    int OnSaveAs();
    // Refills the page from a project just opened.
    void OnOpened();
    void ApplyNewProjectDefaults();
    // Both selection methods offered again, drawing by load and selection ticked.
    void OfferBothMethods();
    void SetDetailedCalculation(int checked);
    void UpdateTexts();

private:
    int save(bool chooseFile, const QString& filterWord);

    CProject& m_Project;
    CWizard& m_Wizard;
    bool m_bLoad = true;
};
